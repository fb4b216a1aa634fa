// The session editor "Editar": the modal counterpart of the session
// panel. Its "Sesión" tab shows the edited session, the assignment lines
// of its lesson or connection and their distribution; it reassigns an
// unplaced session, steps to another one, searches one and splits a
// lesson. Its "Texto libre" tab edits the free text of the cell it was
// opened on. It works on the stored selection (SelectedSession,
// SelectedFreeText) and the description of solution/selection.h.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/model_records.h"
#include "platform/db/data_source.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "solution/window/session_fields.h"

class TFormEditarSesion1 : public TForm, public TSessionFields {
 public:
  explicit TFormEditarSesion1(TComponent* owner);
  ~TFormEditarSesion1() override;

  TPageControl* PageControl;
  TTabSheet* TabSesion;
  TTabSheet* TabTextoLibre;
  // The "Sesión" tab.
  TLabel* LSesion;
  TLabel* LTipo;
  TLabel* LDistribucion;
  TLabel* labSesion;
  TLabel* labTipo;
  TPanel* Panel1;
  TDataSource* DataSourceAsigEditSes;
  TDBGrid* DBGridAsig;
  TShapeButton* BOtraSesion;
  TShapeButton* BLimpiar;
  TShapeButton* BBuscaSesion;
  TShapeButton* BCerrar;
  TShapeButton* BDisgregar;
  TShapeButton* BAyuda;
  TDrawGrid* DGConex;
  // The "Texto libre" tab.
  TLabel* LTexto[5];
  TLookupComboDlg* wwDBLookupComboDlgTexto[5];
  TBitBtn* BOKTextos;
  TBitBtn* BCancelarTextos;

  // The session of the "Sesión" tab; -1 none.
  int EditedSession = -1;
  // The view that opened the editor: its row array and row, and the
  // cell's day and half-hour slot of the day (0 from a session list).
  TEntityRec* Rows = nullptr;
  int CellRow = 0;
  int CellDay = 0;
  int CellHalf = 0;

  void LoadEditor();
  void ShowSessionTab();
  void ShowFreeTextTab();
  void SetEditorTexts();

  void FormActivate(TComponent* Sender);
  void FormDestroy(TComponent* Sender);
  void DataSourceAsigEditSesDataChange(TComponent* Sender, TField* Field);
  void DBGridAsigCalcCellColors(TComponent* Sender, const std::string& FieldName, const std::string& Text,
                                TCellColors& Colors);
  void BOtraSesionClick(TComponent* Sender);
  void BLimpiarClick(TComponent* Sender);
  void BOtraAsigClick(TComponent* Sender);
  void BCerrarClick(TComponent* Sender);
  void FormCloseQuery(TComponent* Sender, bool& CanClose);
  void BDisgregarClick(TComponent* Sender);
  void BAyudaClick(TComponent* Sender);
  void DGConexDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void TextFieldExit(TComponent* Sender);
  void BOKTextosClick(TComponent* Sender);

 private:
  bool loaded_ = false;

  void BuildComponents();
  void BuildSessionTab();
  void BuildReassignPanel();
  void BuildAssignmentGrid();
  void BuildSessionButtons();
  void BuildFreeTextTab();
  void BindHandlers();
  // ShowSessionTab without describing the stored selection again.
  void ShowSessionFields();
  TLookupComboDlg* MakeLookup(TWinControl* parent, const char* name, int left, int top, int width);
  // Set by the buttons that close the editor: the close box alone writes
  // on closing.
  bool closedByButton_ = false;

  // CheckReassignment for EditedSession when it exists and is unplaced;
  // false, told and with the field focused, when a name of nobody stops it.
  bool WritePendingReassignment();
  // A "Reasignar a" field holds something else than what was loaded.
  bool ReassignmentEdited() const;
  bool EditedIsSession() const;
  void ChooseLineSession();
  void SelectAssignmentLines();
  void SizeDistributionGrid(int session);
  void GoToDescribedLine();
  void PrefillViewTarget();
  void ReportFreeTextLimit();
};

extern TFormEditarSesion1* FormEditarSesion1;
// Set while the editor loads: its grid's line choice does nothing.
extern uint8_t EditorLoading;
