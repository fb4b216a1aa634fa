// The solution window: six timetable views of the one timetable in memory
// (a teacher, a group, a room, and the overviews of all of each) in owner-
// drawn grids, the pages of the session lists, and the moving of a session
// or free text by drag and drop. Up to ten exist; the first is docked in
// the main window, the others float.
#pragma once

#include <functional>
#include <string>

#include "mainwindow/child_windows.h"
#include "kernel/model_records.h"
#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/dbcontrols/search_dialog.h"
#include "platform/forms/grids.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"

class TFormInfoSesion;

class TMarcoSoluc : public TSolutionWindow {
 public:
  explicit TMarcoSoluc(TComponent* owner);
  ~TMarcoSoluc() override;

  TPageControl* PageControl;
  TTabSheet* TabProfe;
  TTabSheet* TabGrupo;
  TTabSheet* TabAula;
  TTabSheet* TabProfes;
  TTabSheet* TabGrupos;
  TTabSheet* TabAulas;
  TTabSheet* TabSinColocar;
  TTabSheet* TabColocadas;
  TTabSheet* TabOtros;
  TTabSheet* TabComent;
  TPageControl* PageControlOtros;
  TTabSheet* TabFijas;
  TTabSheet* TabMarcadas;
  TTabSheet* TabLibres;
  TTabSheet* TabNoProhib;
  TTabSheet* TabNoPrefer;
  TTabSheet* TabNoAlter;
  TTabSheet* TabInfHorProf;
  TTabSheet* TabProfDisp;
  TDrawGrid* DrawGridProf;
  TDrawGrid* DrawGridGrup;
  TDrawGrid* DrawGridAula;
  TDrawGrid* DrawGridProfes;
  TDrawGrid* DrawGridGrupos;
  TDrawGrid* DrawGridAulas;
  TPanel* PanelProf;
  TPanel* PanelGrup;
  TPanel* PanelAula;
  TDBNavigator* wwDBNavigatorProf;
  TDBNavigator* wwDBNavigatorGrup;
  TDBNavigator* wwDBNavigatorAula;
  TTable* TablaProf;
  TTable* TablaGrup;
  TTable* TablaAula;
  TDataSource* DataSourceProf;
  TDataSource* DataSourceGrup;
  TDataSource* DataSourceAula;
  TSearchDialog* wwSearchDialogProf;
  TSearchDialog* wwSearchDialogGrup;
  TSearchDialog* wwSearchDialogAula;
  TPopupMenu* PopupMenuSol;
  TMenuItem* MCopiar;
  TMenuItem* MQuitar;
  TMenuItem* MPoner;
  TMenuItem* MEditar;
  TMenuItem* MFijar;
  TMenuItem* MFijarTodo;
  TMenuItem* MFijarHorario;
  TMenuItem* MMarcar;
  TMenuItem* MMarcarTodo;
  TMenuItem* MPermutar;
  TMenuItem* MIntercambiar;
  TMenuItem* MConfigurarcelda;
  TMenuItem* MMoverGenerar;
  TMenuItem* MAsistenteMoverGenerar2;
  // The list pages: a grid over a list table of the data module each, their
  // pop-up menus, and the comments page.
  TDBGrid* DBGridSinColocar;
  TDBGrid* DBGridColocadas;
  TDBGrid* DBGridFijas;
  TDBGrid* DBGridMarcadas;
  TDBGrid* DBGridReasig;
  TDBGrid* DBGridNoProhib;
  TDBGrid* DBGridNoPref;
  TDBGrid* DBGridNoAlter;
  TDBGrid* DBGridInfoProf;
  TDBGrid* DBGridProfDisp;
  TDataSource* DataSourceSinColocar;
  TDataSource* DataSourceColocadas;
  TDataSource* DataSourceFijas;
  TDataSource* DataSourceMarcadas;
  TDataSource* DataSourceReasig;
  TDataSource* DataSourceNoProhib;
  TDataSource* DataSourceNoPref;
  TDataSource* DataSourceNoAlter;
  TDataSource* DataSourceInfoProf;
  TDataSource* DataSourceProfDisp;
  TPopupMenu* PopupMenuSinColocar;
  TMenuItem* MCopiar1;
  TMenuItem* MEditar2;
  TMenuItem* MPonerGenerar;
  TMenuItem* MAsistentePonerGenerar;
  TPopupMenu* PopupMenuOtrosInformes;
  TMenuItem* MCopiar2;
  TMenuItem* MEditar1;
  TMenuItem* MMoverGenerar1;
  TMenuItem* MAsistenteMoverGenerar;
  TMemo* MemoComent;
  TMemo* MemoComentIndiv;
  TEdit* EdAplicar;

  // The model array the current view shows: Teachers, Groups or Rooms.
  TEntityRec* Rows = nullptr;
  // The row of a single view; in an overview the row of the current cell.
  int CurrentRow = 0;
  int ShownHours = 1;
  TCellLayout* Layout = nullptr;
  TDrawGrid* ActiveGrid = nullptr;
  // 1 teacher, 2 group, 3 room, 4 all teachers, 5 all groups, 6 all rooms.
  int ViewKind = 1;
  int CurrentViewKind() const override { return ViewKind; }
  TCellLayout* CurrentLayout() override { return Layout; }
  int HeaderHeight = 0;
  // 0 idle, 1 a cell was pressed and a drop may follow, -1 a double click
  // happened and the next press is ignored.
  int DragState = 0;
  std::string ListName;

  // Handlers of the form, the pages, the grids and the tables.
  void FormCreate(TComponent* Sender);
  void FormActivate(TComponent* Sender);
  void FormDeactivate(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void FormDestroy(TComponent* Sender);
  void PageControlChange(TComponent* Sender);
  void PageControlOtrosChange(TComponent* Sender);
  void PageControlEnter(TComponent* Sender);
  void PageControlExit(TComponent* Sender);
  void DrawGridDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void DrawGridMouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DrawGridMouseUp(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DrawGridDblClick(TComponent* Sender);
  void DrawGridKeyDown(TComponent* Sender, int& Key, TShiftState Shift);
  void DrawGridKeyUp(TComponent* Sender, int& Key, TShiftState Shift);
  void DataSourceProfDataChange(TComponent* Sender, TField* Field);
  void DataSourceGrupDataChange(TComponent* Sender, TField* Field);
  void DataSourceAulaDataChange(TComponent* Sender, TField* Field);
  void MConfCeldaClick(TComponent* Sender);
  void PopupMenuSolPopup(TComponent* Sender);
  void MAsistenteMoverGenerarClick(TComponent* Sender);

  // The list pages: filled from the model each time they are shown.
  void TabSinColocarShow(TComponent* Sender);
  void TabColocadasShow(TComponent* Sender);
  void TabFijasShow(TComponent* Sender);
  void TabMarcadasShow(TComponent* Sender);
  void TabLibresShow(TComponent* Sender);
  void TabNoProhibShow(TComponent* Sender);
  void TabNoPreferShow(TComponent* Sender);
  void TabNoAlterShow(TComponent* Sender);
  void TabInfHorProfShow(TComponent* Sender);
  void TabProfDispShow(TComponent* Sender);
  void TabComentShow(TComponent* Sender);
  void TabComentExit(TComponent* Sender);
  // Appends and posts the row of session with NUM k + 1 to the table
  // ListName names; nothing for a name of no session list.
  void AppendSessionRow(int session, int k);
  // The commands on the current row of a session list.
  void MEditar2Click(TComponent* Sender) override;
  void MCopiar1Click(TComponent* Sender) override;
  void MPonerGenerarClick(TComponent* Sender) override;
  void MMoverGenerarClick(TComponent* Sender) override;
  void MAsistentePonerGenerarClick(TComponent* Sender);
  void PopupMenuSinColocarPopup(TComponent* Sender);
  void PopupMenuOtrosInformesPopup(TComponent* Sender);
  // Sorting by a title click, and the red title of the last sort.
  void DBGridSinColocarTitleButtonClick(TComponent* Sender, const std::string& FieldName);
  void DBGridSinColocarCalcTitleAttributes(TComponent* Sender, const std::string& FieldName, TFont& Font);
  void DataSourceInformesDataChange(TComponent* Sender, TField* Field);
  void DBGridInformesEnter(TComponent* Sender);
  void ShowListRowInPanel();
  // The list of the page in front filled again as its page fills it, at
  // the same session (or teacher) and in the same order; without
  // handToPanel its current row does not go to the session panel.
  void RefillShownList(bool handToPanel);
  // The list table and grid of a list name; null for any other name.
  TTable* ListTable(const std::string& listName) const;
  TDBGrid* ListGrid(const std::string& listName) const;

  // The cell commands of the pop-up menu (also the main window's tools).
  void MFijarClick(TComponent* Sender) override;
  void MFijartodoClick(TComponent* Sender) override;
  void MFijarhorarioClick(TComponent* Sender) override;
  void MMarcarClick(TComponent* Sender) override;
  void MMarcartodoClick(TComponent* Sender) override;
  void MCopiarClick(TComponent* Sender) override;
  void MQuitarClick(TComponent* Sender) override;
  void MPonerClick(TComponent* Sender) override;
  void MEditarClick(TComponent* Sender) override;
  // The permutation of marked cells and the exchanges (also tool buttons).
  void MPermutarClick(TComponent* Sender) override;
  void MIntercambiarClick(TComponent* Sender) override;
  // The session editor on a cell of row `row`, modal; SelectedSession and
  // SelectedFreeText say what it edits.
  void OpenSessionEditor(int row, int day, int half);

  void EditCellLayout() override;
  // The timetables or the overview of the view as text on the clipboard.
  void CopyTimetablesToClipboard() override;
  void CopyOverviewToClipboard() override;
  void TranslateSolutionWindow() override;
  void ShowSessionPanel(int session, int freeText);

  // Grid layout, painting and the cell under the mouse or the cursor.
  void GridLayout(TDrawGrid* grid, TCellLayout& layout);
  void DrawTimetableCell(TCanvas& canvas, int column, int row, const TRect& rect);
  int DrawSessionLines(TCanvas& canvas, const TRect& band, int gridRow, int bandIndex, int halfSlot,
                       int day, int session);
  int CellHitTest(TDrawGrid* grid, TCellLayout& layout, int y, int x);
  int CurrentCell(int& day, int& halfSlot, int& row);
  // A placed session's cell becomes the view's current cell, the panel's
  // cell too; a single view turns to the session's row first. Nothing
  // happens off the timetable pages or for a cell the view does not show.
  void ShowSessionCell(int session);

  // The window as the main window sees it.
  void UpdateSummaryLine() override;
  // The comments page keeps its texts when it is left: before a command
  // they are kept as leaving it would.
  bool WriteTyped() override;
  std::string ActivePageName() const override;
  std::string OtherPageName() const override;
  void FollowEntity(TEntityKind kind, const std::string& abbrev) override;
  void SortEntityTable(TEntityKind kind, const std::string& indexName) override;

  // The page of each timetable view kind 1..6; its grid; its table.
  TTabSheet* ViewPage(int kind) const;
  TDrawGrid* ViewGrid(int kind) const;
  TTable* ViewTable(int kind) const;
  // 1..6 for a timetable page, else 0.
  int PageViewKind(const TTabSheet* page) const;

 private:
  // One half-hour area of a data cell being painted.
  struct TArea {
    TRect rect;
    TColor back = clWhite;
    int session = -1;  // CellLayers[0] at the area's half slot
    int freeText = -1;
    int modelSlot = 0;
    int halfSlot = 0;  // of the day
    int lines = 0;
    bool second = false;
  };
  TArea* currentArea_ = nullptr;  // the area being painted
  bool leavingPlaceholder_ = false;
  // An activation a command put off, taken at the user's next input here.
  bool activationDue_ = false;
  void PaintArea(TCanvas& canvas, TArea& area, int row, int day, int entity, const TRect& cell, int hourSlot);
  void AreaColours(TArea& area);
  void PaintBreakLine(TCanvas& canvas, const TRect& cell, int slot);
  void PaintFocus(TCanvas& canvas, const TRect& cell, int mid, int day, int slot, int entity);
  std::string ItemText(const std::string& code, int session, int halfSlot, int day, int entity,
                       char pref);
  int DurationMinutes(int session, int halfSlot, int day, int entity);
  void BuildComponents();
  void BuildPages();
  TDrawGrid* BuildGrid(TTabSheet* page, const char* name);
  TPanel* BuildHeading(TTabSheet* page, const char* name);
  void BuildHeadings();
  void BuildTables();
  void BuildPopupMenu();
  void BuildListPages();
  void BuildListMenus();
  void BuildCommentsPage();
  void FillList(const char* listName, const std::function<void(TTable&)>& appendRows);
  void FillSessionList(const char* listName);
  // The session of the current row of the session list of the active page; -1 none.
  int CurrentListSession() const;
  // The cell of the last timetable view's cursor, whichever page is shown.
  int GridCursorCell(int& day, int& halfSlot, int& row);
  void BindCellCommands();
  void BindExchangeCommands();
  void FlagCommand(void (*command)(const TEntityRec*, int, int, int));
  void TakeCell(bool cut);
  void ShowView(int kind);
  void BuildRowList(TTable& table, bool skipPlaceholder);
  void FollowTable(TTable& table, TEntityRec* rows, int count, bool skipPlaceholder);
  void SetMainWindowForSolutions();
  void ActivationSteps();
  bool MoveByDrop(int day, int halfSlot);
  void ActOnPermutation(int result, int session, int slot);
  void ShowCellInPanel(int row, int day, int half, TFormInfoSesion* panel);
  void ShowCursorCell();
};

// The list table component's name and the field of the last sort by a
// title click, for every window; empty until the first.
extern std::string SortKey;

// Hides the docked side panels that exist: connection distribution,
// subject colours, session information and preferences.
void HideDockedTools();

// After a change of the timetable (the sessions or free texts differ from
// what was shown last): the windows repaint, the status line describes the
// selection anew, every list in front is filled again and the session
// panel shows its cell or session as they are now. Nothing otherwise.
void ShowTimetableAsItIs();

// The solution window of the active slot as a TMarcoSoluc; null when none.
TMarcoSoluc* ActiveSolutionWindow();
// Makes OpenSolutionWindow create TMarcoSoluc.
void RegisterSolutionWindow();
