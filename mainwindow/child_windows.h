// The windows the main window hosts: the data window (docked in PanelDat)
// and up to ten solution windows (slot 0 docked in PanelSol, the others
// floating above). Their modules register factories here; until then the
// main window opens none.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/form.h"

enum TEntityKind { ekTeacher, ekGroup, ekRoom };
struct TCellLayout;

class TDataWindow : public TForm {
 public:
  using TForm::TForm;
  // The top of the error splitter, from the window's top.
  virtual int ErrorSplitterTop() const { return Height(); }
  virtual void SetErrorSplitterTop(int) {}
  virtual std::string ActivePageName() const { return ""; }
  // ABREV of the current record of that kind.
  virtual std::string CurrentAbbrev(TEntityKind) const { return ""; }
  virtual void CheckAllData() {}
  virtual void HideFindDialog() {}
  // The focus entered the window's pages (its page-enter handler).
  virtual void PageEnter() {}
  // The window takes the focus: the grid of its page, where typing goes.
  virtual void TakeFocus() { Activate(); }
  virtual void TranslateDataWindow() {}
  // The edit commands of the active grid, passed on by the main window's
  // Editar menu and tool buttons.
  virtual void CutSelection() {}
  virtual void CopySelection() {}
  virtual void PasteSelection() {}
  virtual void DeleteSelection() {}
  virtual void InsertLine() {}
  virtual void DeleteLine() {}
  virtual void RecoverLine() {}
  virtual void FilterAssignments() {}
  virtual void MBuscarClick(TComponent*) {}
  // The print command's view of the window.
  virtual bool ErrorGridFocused() const { return false; }
  virtual void ShowPreferencesPanel() {}
};

class TSolutionWindow : public TForm {
 public:
  using TForm::TForm;
  virtual void UpdateSummaryLine() {}
  virtual std::string ActivePageName() const { return ""; }
  // The page of the "Otros informes" page control.
  virtual std::string OtherPageName() const { return ""; }
  // Moves the window to the entity of that abbreviation (the solution
  // window's own table, keyed on ABREV, with the data module's Syncing set).
  virtual void FollowEntity(TEntityKind, const std::string&) {}
  // Orders the window's own table of that kind by the index of that name.
  virtual void SortEntityTable(TEntityKind, const std::string&) {}
  // The commands on the current cell of a timetable page that the main
  // window's tool buttons pass on.
  virtual void MFijarClick(TComponent*) {}
  virtual void MFijartodoClick(TComponent*) {}
  virtual void MFijarhorarioClick(TComponent*) {}
  virtual void MMarcarClick(TComponent*) {}
  virtual void MMarcartodoClick(TComponent*) {}
  virtual void MCopiarClick(TComponent*) {}
  virtual void MQuitarClick(TComponent*) {}
  virtual void MPonerClick(TComponent*) {}
  virtual void MEditarClick(TComponent*) {}
  virtual void MPermutarClick(TComponent*) {}
  virtual void MIntercambiarClick(TComponent*) {}
  // The same on the current row of a list page.
  virtual void MEditar2Click(TComponent*) {}
  virtual void MCopiar1Click(TComponent*) {}
  // 1..3 single timetables, 4..6 overviews of the last timetable page shown.
  virtual int CurrentViewKind() const { return 0; }
  // The cell layout of that view kind, with its print settings.
  virtual TCellLayout* CurrentLayout() { return nullptr; }
  virtual void EditCellLayout() {}
  virtual void CopyTimetablesToClipboard() {}
  virtual void CopyOverviewToClipboard() {}
  // The session-list commands of the main menu.
  virtual void MPonerGenerarClick(TComponent*) {}
  virtual void MMoverGenerarClick(TComponent*) {}
  virtual void TranslateSolutionWindow() {}
};

extern TDataWindow* MarcoDatos;
extern TSolutionWindow* MarcoSoluc;
extern TSolutionWindow* ListaMarcoSoluc[10];
// The docked tool windows, made by the data and solution windows.
extern TForm* FormPref;
extern TForm* FormInfoSesion;
extern TForm* FormColorNomAsg;
extern TForm* FormDistriConex;
extern TForm* FormBuscar;

extern std::function<TDataWindow*(TComponent* owner)> DataWindowFactory;
extern std::function<TSolutionWindow*(TComponent* owner)> SolutionWindowFactory;

void OpenDataWindow(int fromTables);
void OpenSolutionWindow();
void CloseAllWindows();
// What is typed anywhere and not yet stored goes into the model now: a
// command that reads, writes or replaces the project needs it. False when
// a value is refused: its message is shown, the text is kept for
// correction and the command must stop. A new record nothing was typed
// into goes.
bool StoreWindowEdits();
// Closes and frees every solution window whose slot is in use.
void CloseSolutionWindows();
void AdjustPanes();
// Every solution window in use repaints, all but `except`.
void InvalidateSolutionWindows(const TSolutionWindow* except = nullptr);
void SyncSolutionToData();
