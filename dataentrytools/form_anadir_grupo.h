// The dialog that makes a group with its lines from a curriculum template:
// the template course's common subjects become the group's lines at once,
// its optional ones are offered beside them; existing groups can be shown,
// their lines replaced, or deleted. It writes the working tables only; the
// data window copies them into the model afterwards.
#pragma once

#include <string>

#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/std_controls.h"

class TFormAnadirGrupo : public TForm {
 public:
  explicit TFormAnadirGrupo(TComponent* owner);
  ~TFormAnadirGrupo() override;

  static constexpr int OptionalRows = 100;

  TLabel* LExplica;
  TButton* BCrearGrupo;
  TButton* BSalir;
  TPanel* PanelDatos;
  TLabel* LPlantilla;
  TComboBox* cbPlantillas;
  TLabel* LNivelCurso;
  TDBLookupCombo* wwDBLookupComboNivCur;
  TLabel* lnivelcur;
  TLabel* LTurno;
  TEdit* EdTurno;
  TLabel* LGrupo;
  TEdit* EdGrupo;
  TLabel* LAbrev;
  TEdit* EdAbrev;
  TLabel* LOptativas;
  TLabel* LAsigGrupo;
  TLabel* LGruposCreados;
  TStringGrid* SGOptativas;
  TButton* SBDer;
  TButton* SBDerTodo;
  TButton* SBIzq;
  TButton* SIzqTodo;
  TDBNavigator* wwDBNavigatorAsig;
  TDBGrid* DBGridAsigGrup;
  TLookupComboDlg* wwDBLookupComboDlgAsig;
  TLookupComboDlg* wwDBLookupComboDlgProf;
  TDBNavigator* wwDBNavigatorGrupos;
  TDBGrid* wwDBGridGrupos;
  TTable* TablaGrup2;
  TDataSource* DataSourceAsigTemp;
  TDataSource* DataSourceGrup2;

  void FormCreate(TComponent* Sender);
  void cbPlantillasChange(TComponent* Sender);
  void wwDBLookupComboNivCurChange(TComponent* Sender);
  void EdGrupoChange(TComponent* Sender);
  void EdAbrevChange(TComponent* Sender);
  void SBDerClick(TComponent* Sender);
  void SBDerTodoClick(TComponent* Sender);
  void SBIzqClick(TComponent* Sender);
  void SIzqTodoClick(TComponent* Sender);
  void BCrearGrupoClick(TComponent* Sender);
  void wwDBGridGruposRowChanged(TComponent* Sender);
  void TablaGrup2BeforeDelete(TDataSet* DataSet);
  void wwDBEditSesionesKeyPress(TComponent* Sender, char& Key);

  void ClearSubjectLists();
  void SetGridTitles();
  void ShowGroupSubjects();
  void LoadTemplateSubjects();

 private:
  void BuildComponents();
  void BuildLists();
  void BuildGroupsGrid();
  // The next empty row of the optional list; OptionalRows when it is full.
  int FreeOptionalRow() const;
  void OfferSubject(int row, const std::string& abbrev);
  std::string CurrentCourse(const char* field) const;
  bool CreateGroupRecord(const std::string& abbrev);
  bool CreateLines(const std::string& abbrev, std::string& missing);
  void RenumberSubjectNames();
  void ReopenGroups(const std::string& abbrev);
  bool opened_ = false;
};

extern TFormAnadirGrupo* FormAnadirGrupo;

// Kept between openings: the group whose subjects are shown and its course.
extern std::string ShownGroupAbbrev;
extern std::string ShownCourseKey;

// The model slots this dialog has given out since it was opened; free
// entries hold NoneId.
extern int TakenGroupIds[1000];
extern int TakenLineIds[10000];
extern int TakenSubjectNameIds[2000];
extern int TakenGroupCount;
extern int TakenLineCount;
extern int TakenSubjectNameCount;

// The dialog as the data window's button makes it: null, after a message,
// when no template opens.
TForm* MakeAddGroupDialog(TComponent* owner);
