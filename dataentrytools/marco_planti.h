// The curriculum templates editor: the subject names of a template, its
// levels and courses and the subjects of each course, edited in the
// template tables of the data module; new templates made from the seed
// tables of the templates folder.
#pragma once

#include <string>

#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/dbcontrols/search_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"

class TMarcoPlanti : public TForm {
 public:
  explicit TMarcoPlanti(TComponent* owner);
  ~TMarcoPlanti() override;

  TPanel* PanelPlantilla;
  TLabel* LPlantilla;
  TComboBox* cbPlantillas;
  TButton* BCrearPlantilla;
  TButton* BSalir;
  TPageControl* PageControl;
  TTabSheet* TabNomAsg;
  TDBGrid* DBGridNomAsgPl;
  TSplitter* SplitNomAsgPl;
  TPanel* PanelColor;
  TButton* BColorAsig;
  TPanel* PanelMuestra;
  TShape* ShapeMuestra;
  TShape* ShapeMuestraSolido;
  TLabel* LabelMuestra;
  TLabel* LabelMuestraSolido;
  TTabSheet* TabCursos;
  TPanel* PanelCursos;
  TDBNavigator* wwDBNavigatorNivCur;
  TSearchDialog* wwSearchDialogNivCur;
  TLabel* LNivel;
  TDBEdit* EditNivel;
  TLabel* LCurso;
  TDBEdit* EditCurso;
  TDBGrid* DBGridAsigCurPl;
  TSplitter* SplitCursosPl;
  TPanel* PanelAsigCur;
  TLookupComboDlg* wwDBLookupComboDlgAsig;
  TComboBox* wwDBComboBoxBloque;
  TEdit* wwDBEditSesiones;
  TPopupMenu* PopupMenuPl;
  TMenuItem* MInsertar;
  TMenuItem* MSuprimirLinea;
  TDataSource* DataSourceNomAsgPl;
  TDataSource* DatSourceNivCurPl;
  TDataSource* DataSourceAsigCurPl;

  void FormCreate(TComponent* Sender);
  void FormDestroy(TComponent* Sender);
  void cbPlantillasChange(TComponent* Sender);
  void BCrearPlantillaClick(TComponent* Sender);
  void TabNomAsgShow(TComponent* Sender);
  void TabCursosShow(TComponent* Sender);
  void TabNomAsgEnter(TComponent* Sender);
  void TabCursosEnter(TComponent* Sender);
  void DataSourceNomAsgPlDataChange(TComponent* Sender, TField* Field);
  void DatSourceNivCurPlDataChange(TComponent* Sender, TField* Field);
  void DBGridPlTitleButtonClick(TComponent* Sender, const std::string& FieldName);
  void DBGridPlCalcTitleAttributes(TComponent* Sender, const std::string& FieldName, TFont& Font);
  void DBGridPlCellChanged(TComponent* Sender);
  void MInsertarClick(TComponent* Sender);
  void MSuprimirLineaClick(TComponent* Sender);
  void BColorAsigClick(TComponent* Sender);
  void DBGridAsigCurPlEnter(TComponent* Sender);
  void wwDBEditSesionesKeyPress(TComponent* Sender, char& Key);
  void EditNivelChange(TComponent* Sender);

  void RenumberTemplateTable();
  void SetTemplateTitles();

 private:
  void BuildComponents();
  void BuildNamesTab();
  void BuildCoursesTab();
  void BuildMenu();
  TDBGrid* MakeTemplateGrid(TWinControl* parent, const char* name, TDataSource* source);
  void OpenTemplateTables();
  void FilterCourseSubjects();
  void ShowColourSample();
  // The editor links the course subjects to the current course; the
  // add-group dialog reads them by key alone, so the link goes with it.
  void UnlinkCourseSubjects();
};

extern TMarcoPlanti* MarcoPlanti;

// The table the line commands, the renumbering, the title click and the
// colour command act on; kept for the whole run.
extern TTable* CurrentTemplateTable;
// Component name + field name of the column title last clicked.
extern std::string TemplateSortColumn;

// The editor as the menu command makes it: null, after a message, when
// the templates folder holds no template that opens.
std::unique_ptr<TForm> MakeTemplateEditor(TComponent* owner);
