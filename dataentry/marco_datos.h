// The data-entry window: a page control whose pages edit the working
// tables of the data module, the filter bar of the assignment page and the
// error list below. Edits reach the model through the data sources'
// change handlers; leaving a page commits it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dataentry/cross_table.h"
#include "mainwindow/child_windows.h"
#include "platform/db/data_source.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/dbcontrols/filter_dialog.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/dbcontrols/search_dialog.h"
#include "platform/forms/menus.h"
#include "platform/forms/grids.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

struct TEntityRec;
struct TSlotCounts;
class TFormPref;
struct TEntitySource;

// The field each page sorts its table by.
enum TSortEntry { seSubjects, seTeacherAssignments, seAssignments, seTeachers, seGroups, seRooms,
                  seConnections, seDepartments, seCount };
extern std::string TabSortFields[seCount];

class TMarcoDatos : public TDataWindow, public TDataEntryLink, public TCrossTablePage {
 public:
  // The owner's Tag tells the direction of the first copy: 0 the model
  // into the tables (a project was read or made), else the tables into
  // the model (an import filled them).
  explicit TMarcoDatos(TComponent* owner);
  ~TMarcoDatos() override;

  TPanel* PanelPaginas;  // the pages, above the splitter
  TSplitter* SplitErrores;
  TDBGrid* gridErrores;
  TPageControl* PageControl;
  TTabSheet* TabNomAsg;
  TTabSheet* TabProfes;
  TTabSheet* TabGrupos;
  TTabSheet* TabAulas;
  TTabSheet* TabDepart;
  TTabSheet* TabPGA;
  TTabSheet* TabAsig;
  TTabSheet* TabAsigProf;
  TTabSheet* TabConex;
  TTabSheet* TabResPref;
  TTabSheet* TabComent;
  // Subject names.
  TDBGrid* DBGridNomAsg;
  // Teachers.
  TPanel* PanelProf;
  TDBEdit* wwDBEditAbrevProf;
  TDBEdit* wwDBEditNumProf;
  TDBEdit* wwDBEditNomProf;
  TDBEdit* wwDBEditMaxHProf;
  TDBEdit* wwDBEditMinHProf;
  TDBLookupCombo* wwDBLookupDepartProf;
  TListBox* LBAsigProf;
  TDBNavigator* wwDBNavigator1;
  TButton* BAnadirProfes;
  TDBGrid* DBGridAsigProf;
  // Departments.
  TPanel* PanelDepart;
  TLabel* LDepartDepart2;
  TLabel* LNumProfDepart2;
  TLabel* LTotalHorasDepart2;
  TDBNavigator* wwDBNavigator4;
  TButton* BCrearAsignaturas;
  TButton* BExportarDepart;
  TButton* BImportarDepart;
  TButton* BMarcarDepart;
  TButton* BDesmarcarDepart;
  TDBGrid* DBGridProfesDepart;
  TDBGrid* DBGridAsigDepart;
  TLookupComboDlg* wwDBLookupComboDlgProfes3;  // PR1..PR10 of the department lines
  TComboBox* wwDBComboBoxTipoHora3;
  // Groups.
  TPanel* PanelGrup;
  TDBEdit* wwDBEditAbrevGrup;
  TDBEdit* wwDBEditNumGrup;
  TDBEdit* wwDBEditTurnoGrup;
  TDBEdit* wwDBEditAlumGrup;
  TDBEdit* wwDBEditNivelGrup;
  TDBEdit* wwDBEditCursoGrup;
  TDBEdit* wwDBEditLetraGrup;
  TDBEdit* wwDBEditDescGrup;
  TLookupComboDlg* wwDBLookupComboDlgProfes4;
  TDBNavigator* wwDBNavigator2;
  TButton* BAnadirGrupo;
  TDBGrid* DBGridAsigGrup;
  // Rooms.
  TPanel* PanelAula;
  TDBEdit* wwDBEditAbrevAula;
  TDBEdit* wwDBEditNumAula;
  TDBEdit* wwDBEditNomAula;
  TDBEdit* wwDBEditMaxAAula;
  TDBEdit* wwDBEditEdif;
  TDBNavigator* wwDBNavigator3;
  TButton* BAnadirAulas;
  TDBGrid* DBGridAsigAula;
  // Assignment lines and their filter bar.
  TPanel* Draw3D8;
  TComboBox* CBAsigFiltro;
  TComboBox* CBGrupFiltro;
  TComboBox* CBProfFiltro;
  TComboBox* CBAulaFiltro;
  TComboBox* CBConexFiltro;
  TDBGrid* DBGridAsig;
  // Teacher assignments, connections, comment.
  TDBGrid* DBGridAsigDeProf;
  TPanel* PanelConex;
  TLabel* LFlex;
  TDBNavigator* wwDBNavigatorConex;
  TDBGrid* DBGridConex;
  TLabel* LComent;
  TMemo* MemoComent;
  // The in-grid editors of the assignment columns.
  TLookupComboDlg* wwDBLookupComboDlgNomAsg;
  TLookupComboDlg* wwDBLookupComboDlgGrupos;
  TLookupComboDlg* wwDBLookupComboDlgProfes;
  TLookupComboDlg* wwDBLookupComboDlgAulas[5];  // wwDBLookupComboDlgAulas00..04
  TLookupComboDlg* wwDBLookupComboDlgProfes2;   // PR1..PR10 of the teacher-assignment rows
  TLookupComboDlg* wwDBLookupComboDlgNomActiv;  // ACTIV of the assignment lines
  TLookupComboDlg* wwDBLookupComboDlgNomAsg2;   // ASIG of the department lines
  // The sort buttons of the record panels and the navigators' search dialogs.
  TPanel* OrdenarProf;
  TPanel* fcButtonGroup1;
  TPanel* fcButtonGroup2;
  TSearchDialog* wwSearchDialogProf;
  TSearchDialog* wwSearchDialogGrup;
  TSearchDialog* wwSearchDialogAula;
  TSearchDialog* wwSearchDialogConex;
  TSearchDialog* wwSearchDialogDepart;
  TPopupMenu* PopupMenu1;
  TMenuItem* MCortar;
  TMenuItem* MCopiar;
  TMenuItem* MPegar;
  TMenuItem* MBorrar;
  TMenuItem* MInsertar;
  TMenuItem* MSuprimirLinea;
  TMenuItem* MRecuperarLinea;
  TMenuItem* MFiltro;
  TMenuItem* MBuscar;
  TPopupMenu* PopupMenu2;
  TMenuItem* MCortar0;
  TMenuItem* MCopiar0;
  TMenuItem* MPegar0;
  TMenuItem* MBorrar0;
  TDataSource* DataSourceNomAsg;
  TDataSource* DataSourceProf;
  TDataSource* DataSourceGrup;
  TDataSource* DataSourceAula;
  TDataSource* DataSourceAsig;
  TDataSource* DataSourceAsigEstruct;
  TDataSource* DataSourceAsigProf;
  TDataSource* DataSourceConex;
  TDataSource* DataSourceDepart;
  TDataSource* DataSourceAsigDepart;
  TDataSource* DataSourceNomAsgList;
  TDataSource* DataSourceProfList;
  TFilterDialog* wwFilterDialogAsig;  // the assignment grid's filter

  TDBGrid* CurrentGrid = nullptr;      // the grid of the active page
  TDataSet* CurrentDataSet = nullptr;  // the table the active page edits
  TDataSet* PrefOwnerTable = nullptr;  // the table of the record shown in the page's panel
  TEntityRec* CurrentEntities = nullptr;
  TTable* ExchangeSubjectTable = nullptr;  // MatIB.dbf of the exchange folder, when there is one
  int WasActivated = 0;
  // While the data-entry guide shows its one page: the pages the data ask
  // for wait until it gives the window back.
  bool PagesHeld = false;
  // The line the user was on in the active page's grid, taken back when
  // the page is next shown (after another page, a generation).
  void KeepActivePageLine();

  void FormCreate(TComponent* Sender);
  void FormActivate(TComponent* Sender);
  void FormDeactivate(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void FormDestroy(TComponent* Sender);
  void FormResize(TComponent* Sender);
  void SplitErroresResize(TComponent* Sender);
  void PageControlChanging(TComponent* Sender, bool& AllowChange);
  void PageControlChange(TComponent* Sender);
  void wwDBEditSesionesKeyPress(TComponent* Sender, char& Key);
  // Every table into the model, with the comment.
  void LoadAllTables();
  // Brings the model and the error list up to date for the active page;
  // a value an open row refuses leaves everything as it was.
  void CommitActivePage();
  // Posts the open rows of the data tables; false when one refused a value
  // (its message shown, the text kept where it was typed).
  bool PostOpenRows();
  // The commit with the error list written afresh; false when an open row
  // refused a value (nothing was committed).
  bool RecheckActivePage();
  void RenumberLines();
  // The connections page's lines filtered again and numbered after a rebuild.
  void RenumberConnectionLines();
  void ListConnectionLinesInOrder();
  void KeepConnectionLinesOrder();
  void FilterConnectionLines(const std::string& abrev);
  void HideUnusedAssignmentColumns();
  void TranslateDataWindow() override;
  void DisableEditCommands();

  // The edit commands on the active page's grid (edit_commands.cpp), their
  // handlers and deposit.
  TTable* DepositTable = nullptr;  // "Deposito.dbf", made on first use
  void CutSelection() override;
  void CopySelection() override;
  void PasteSelection() override;
  void DeleteSelection() override;
  void InsertLine() override;
  void DeleteLine() override;
  void RecoverLine() override;
  void FilterAssignments() override;
  void OpenDepositTable();
  int DepositStructureDiffers();
  void MCortarClick(TComponent* Sender);
  void MCopiarClick(TComponent* Sender);
  void MPegarClick(TComponent* Sender);
  void MBorrarClick(TComponent* Sender);
  void MInsertarClick(TComponent* Sender);
  void MSuprimirLineaClick(TComponent* Sender);
  void MRecuperarLineaClick(TComponent* Sender);
  void MFiltroClick(TComponent* Sender);

  // The pages' show handlers.
  void TabNomAsgShow(TComponent* Sender);
  void TabNomAsgExit(TComponent* Sender);
  void TabProfesShow(TComponent* Sender);
  void TabGruposShow(TComponent* Sender);
  void TabAulasShow(TComponent* Sender);
  void TabAsigShow(TComponent* Sender);
  void TabAsigProfShow(TComponent* Sender);
  void TabConexShow(TComponent* Sender);
  void TabComentShow(TComponent* Sender);
  void DBGridAsigEnter(TComponent* Sender);
  void DBGridAsigExit(TComponent* Sender);
  void DBGridAsigEstructEnter(TComponent* Sender);
  void DBGridAsigEstructExit(TComponent* Sender);
  // The filter bar.
  void CBFiltroChange(TComponent* Sender);
  bool BuildAssignmentFilter();

  // The grids' shared handlers.
  void DBGridCalcTitleAttributes(TComponent* Sender, const std::string& FieldName, TFont& Font);
  void DBGridTitleButtonClick(TComponent* Sender, const std::string& FieldName);
  void DBGridMouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DBGridKeyUp(TComponent* Sender, int& Key, TShiftState Shift);
  void DBGridCalcCellColors(TComponent* Sender, const std::string& FieldName, const std::string& Text,
                            TCellColors& Colors);

  // The data sources' change handlers.
  void DataSourceNomAsgDataChange(TComponent* Sender, TField* Field);
  void DataSourceProfDataChange(TComponent* Sender, TField* Field);
  void DataSourceGrupDataChange(TComponent* Sender, TField* Field);
  void DataSourceAulaDataChange(TComponent* Sender, TField* Field);
  void DataSourceAsigDataChange(TComponent* Sender, TField* Field);
  void DataSourceAsigEstructDataChange(TComponent* Sender, TField* Field);
  void DataSourceAsigProfDataChange(TComponent* Sender, TField* Field);
  void DataSourceConexDataChange(TComponent* Sender, TField* Field);
  void DataSourceEstructUpdateData(TComponent* Sender);
  void DataSourcesUpdateData(TComponent* Sender);
  void ShowTeacherAssignmentRows();

  // Subject names, teachers, groups and rooms: writer, driver, reader.
  void SubjectsToTable();
  void TableToSubjects();
  void SubjectRecordToModel(int n);
  void TeachersToTable();
  void TableToTeachers();
  void TeacherRecordToModel(int n) override;
  void GroupsToTable();
  void TableToGroups();
  void GroupRecordToModel(int n) override;
  void RoomsToTable();
  void TableToRooms();
  void RoomRecordToModel(int n) override;
  // Assignment lines, teacher-assignment rows, connections.
  void AssignmentsToTable() override;
  void TableToAssignments();
  void AssignmentRecordToModel(int n) override;
  // A new line not typed into goes when its grid is left.
  void DropUntouchedLine();
  void WriteAssignmentKeys(int n, int reread);
  void TeacherAssignmentsToTable() override;
  void TableToTeacherAssignments();
  void TeacherAssignmentRecordToModel(int n);
  void ConnectionsToTable();
  // Department planning lines.
  void DepartmentLinesToTable();
  void TableToDepartmentLines();
  void DepartmentLineRecordToModel(int slot);

  // The docked panels come with their own window.
  void ShowLinePreferences() override;
  void ShowPreferencesPanel() override;
  bool ErrorGridFocused() const override;
  void ShowSubjectColourPanel();
  void ShowConnectionPanel();
  // Puts the owner of the preferences shown into the panel's members.
  void CollectLinePreferences();
  // The line of that model slot as the panel's owner; nothing for a slot
  // not in use.
  void LoadLineIntoPanel(TFormPref* panel, int assignment);
  // The panel's totals again, after a line reached the model.
  void ShowPanelTotals();
  // The preference summary page (preference_summary.cpp).
  TPanel* PanelResPref;
  TLookupComboDlg* wwDBLookupComboDlgNomAsg1;
  TLookupComboDlg* wwDBLookupComboDlgProfes1;
  TLookupComboDlg* wwDBLookupComboDlgGrupos1;
  TLookupComboDlg* wwDBLookupComboDlgAulas1;
  TButton* BPrefAsig;
  TButton* BPrefProf;
  TButton* BPrefGrup;
  TButton* BPrefAula;
  TStringGrid* SGResPref;
  void TabResPrefShow(TComponent* Sender);
  void BResPrefClick(TComponent* Sender);
  // The cell-changed checks of the assignment grids (cell_changed.cpp).
  void DBGridAsigCellChanged(TComponent* Sender);
  void DBGridAsigEstructCellChanged(TComponent* Sender);
  void DBGridAsigDeProfCellChanged(TComponent* Sender);
  void DBGridAsigDepartCellChanged(TComponent* Sender);
  void ComputeDepartmentTotals();
  // The sessions a line of those hours gets when none are typed.
  static std::string DefaultSessions(const std::string& hoursText);
  // Gives every assignment line whose teacher is "*" a teacher-assignment
  // row for its subject and its group's level and course, when none exists.
  void AddUndeterminedTeacherRows() override;
  void ShowTeacherAssignmentPage() override;
  void AfterAssignmentChecks(bool lineErrors) override;
  // Rather than a button of the side panel shown with the page.
  void TakeFocus() override;
  std::string ActivePageName() const override;
  std::string FilterText(TAssignmentFilter box) const override;

  // The data window as the main window sees it.
  int ErrorSplitterTop() const override;
  void SetErrorSplitterTop(int top) override;
  std::string CurrentAbbrev(TEntityKind kind) const override;
  void CheckAllData() override;

  // Find and replace.
  void MBuscarClick(TComponent* Sender) override;
  void UpdateFindCaption();
  // Selects the field's column, after EDIFICIO where the grid has one, so
  // that the grid scrolls to show the cell.
  static void SelectFoundColumn(TDBGrid* grid, const std::string& field);
  void HideFindDialog() override;
  // The error list, the sort buttons, the navigators and the add buttons.
  void gridErroresDblClick(TComponent* Sender);
  void gridErroresEnter(TComponent* Sender);
  void BOrdenarProfClick(TComponent* Sender);
  void BOrdenarGruposClick(TComponent* Sender);
  void BOrdenarAulasClick(TComponent* Sender);
  void wwDBNavigator1InsertClick(TComponent* Sender);
  void wwNavButton7Click(TComponent* Sender);
  void wwNavButton21Click(TComponent* Sender);
  void wwDBNavigatorClick(TComponent* Sender, TNavigateBtn Button);
  void BAnadirProfesClick(TComponent* Sender);
  void BAnadirAulasClick(TComponent* Sender);
  void BAnadirGrupoClick(TComponent* Sender);
  // The departments page.
  void BCrearAsignaturasClick(TComponent* Sender);
  void BExportarDepartClick(TComponent* Sender);
  void BImportarDepartClick(TComponent* Sender);
  void DataSourceDepartDataChange(TComponent* Sender, TField* Field);
  void DataSourceAsigDepartDataChange(TComponent* Sender, TField* Field);
  void DBGridAsigDepartEnter(TComponent* Sender);
  void DBGridAsigDepartExit(TComponent* Sender);
  void wwDBLookupComboDlgProfes3Enter(TComponent* Sender);
  void BMarcarDepartClick(TComponent* Sender);
  void BDesmarcarDepartClick(TComponent* Sender);
  void wwNavButton42Click(TComponent* Sender);
  // Entering and leaving the pages; the lookup lists of the in-grid editors.
  void PageEnter() override;  // the page control's enter handler
  void PageControlExit(TComponent* Sender);
  void TabAsigProfEnter(TComponent* Sender);
  void TabDepartShow(TComponent* Sender);
  void wwDBLookupComboDlgProfes2Enter(TComponent* Sender);
  void wwDBLookupComboDlgNomActivEnter(TComponent* Sender);
  void wwDBLookupComboDlgNomAsgEnter(TComponent* Sender);
  void wwDBLookupComboDlgNomAsg2Enter(TComponent* Sender);
  void DBGridNomAsgFieldChanged(TComponent* Sender, TField* Field);
  void DBGridConexFieldChanged(TComponent* Sender, TField* Field);
  void TabAsigExit(TComponent* Sender);
  void wwDBLookupComboDlgGruposExit(TComponent* Sender);
  void wwDBLookupComboDlgProfesExit(TComponent* Sender);
  void wwDBLookupComboDlgAulas00Exit(TComponent* Sender);

  // The grid of a page, its table and its sort entry.
  TDBGrid* PageGrid(const TTabSheet* page) const;
  TSortEntry PageSortEntry(const TTabSheet* page) const;
  // Makes the field the table's order: an index that leads with it, or the
  // field itself.
  static void SortBy(TDataSet* table, const std::string& field);

 private:
  // Set while the window is left: its commit leaves the info pane to the
  // control taking the focus (the session panel of a floating solution
  // window, say).
  bool leaving_ = false;
  // asig.dbf numbered as a whole in the assignment page's order, from
  // any view of its lines.
  void NumberEveryLine(TTable* view);
  void BuildComponents();
  void BuildPages();
  void BuildSubjectPage();
  void BuildTeacherPage();
  void BuildGroupPage();
  void BuildRoomPage();
  void BuildAssignmentPage();
  void BuildConnectionPage();
  void BuildCommentPage();
  void BuildSummaryPage();
  void BuildDepartmentPage();
  void BuildDepartmentExchangeButtons(TPanel* panel);
  void BuildDepartmentEditors();
  void BindDepartmentPage();
  void TranslateDepartmentPage();
  // The lines of the department shown and its teachers; their totals.
  void FilterOnDepartment();
  void MarkDepartmentLines(bool marked);
  void ShowSummaryCounts(const TSlotCounts* counts);
  void CollectAssignmentColumn(TFormPref* panel);
  bool PanelShows(const std::string& abbrev) const;
  void ShowFilterBar();
  void ShowRecordControls(bool teachers, bool real, bool lockAbbrev);
  void BuildFilterBar();
  void BuildDataSources();
  void BuildLookupEditors();
  void BuildSortButtons();
  void BuildSearchDialogs();
  void BindPageHandlers();
  void BuildListEditors();
  void ShowErrorLines();
  bool UseExchangeSubjects(TLookupComboDlg* editor);
  void OfferSubjectsOf(TLookupComboDlg* editor, const std::string& level, const std::string& course);
  void BuildMenus();
  void BindEditCommands();
  // Puts the deposit's rows (or only its first) into CurrentDataSet at the
  // current row, each with a model slot of its own.
  void InsertDepositRows(bool firstOnly);
  bool GiveModelSlot();
  TDBGrid* MakeGrid(TWinControl* parent, const char* name, TDataSource* source);
  TDBGrid* MakeAssignmentGrid(TWinControl* parent, const char* name, TDataSource* source);
  TDBNavigator* MakeNavigator(TWinControl* parent, const char* name, TDataSource* source, const char* insertName,
                              const char* deleteName);
  TDBEdit* MakeEdit(TWinControl* parent, const char* name, const char* label, const char* field,
                    TDataSource* source, int left, int top, int width);
  void CopyModelIntoTables();
  void CopyTablesIntoModel();
  void CommentToMemo();
  void MemoToComment();
  void EnableFilterCommands(bool enabled);
  void LiftAssignmentFilter();
  // The filter bar's boxes emptied: no filter of theirs holds.
  void ClearFilterBar();
  // The error jump's row: the assignment line numbered line + 1, or the
  // row at that place of a table.
  void GoToNumberedLine(int line);
  void EnterGridColumn(TDBGrid* grid);
  static void GoToPosition(TDataSet* table, int line);
  void ShowEntityPage(int kind);
  void FilterAssignmentView(const std::string& filter);
  void SetCodeTitles(TDBGrid* grid, const std::string& sortField);
  void ResortActivePage();
  void RereadAfterSort();
  void HideDockedPanels();
  void SetEntityControls(TControl* const* controls, int count, bool enabled, bool lockFirst);
  bool EntityDataChange(const TEntitySource& source);
  void ReturnToKeptLine(TTabSheet* page);

  // By page: the ID of the line its grid stood on, and that line's
  // distance from the grid's top row.
  struct TKeptLine {
    int Id;
    int FromTop;
  };
  std::map<const TTabSheet*, TKeptLine> keptLines_;
};

// The entity handlers refresh the window for the next record they see.
void ForgetRefreshedRecords();
// The data window while it exists, else null.
TMarcoDatos* DataEntryWindow();
// Makes OpenDataWindow create TMarcoDatos.
void RegisterDataWindow();
