// Opening, closing and laying out the data window, the solution windows
// and the docked tool windows.
#include "mainwindow/child_windows.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/key_resolution.h"

#include "mainwindow/main_form.h"
#include "mainwindow/pending_globals.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/typed_texts.h"
#include "storage/data_module.h"

TDataWindow* MarcoDatos = nullptr;
TSolutionWindow* MarcoSoluc = nullptr;
TSolutionWindow* ListaMarcoSoluc[10] = {};
TForm* FormPref = nullptr;
TForm* FormInfoSesion = nullptr;
TForm* FormColorNomAsg = nullptr;
TForm* FormDistriConex = nullptr;
TForm* FormBuscar = nullptr;
std::function<TDataWindow*(TComponent* owner)> DataWindowFactory;
std::function<TSolutionWindow*(TComponent* owner)> SolutionWindowFactory;

namespace {

void Dock(TForm* window, TWinControl* site) {
  window->SetBorderStyle(bsNone);
  window->SetParent(site);
  window->SetAlign(alClient);
}

// Freed here and now, with every table it opened, even when its close
// handler released it for later and cleared the pointer it was held by.
template <class T>
void CloseAndFree(T*& window) {
  T* closing = window;
  if (!closing) return;
  closing->Close();
  window = nullptr;
  delete closing;
}

// Collapsed while no project was open (or dragged shut): the panels the
// data window docks there need room to be seen.
void OpenInfoPane(TMainForm& main) {
  const int fallback = DefaultInfoPaneWidth(main.Width());
  const int usable = std::min(UsableInfoPaneWidth, fallback);
  if (main.PanelInfo->Width() >= usable) return;
  if (InfoPaneWidth < usable || InfoPaneWidth >= main.Width()) InfoPaneWidth = fallback;
  main.PanelInfo->SetWidth(InfoPaneWidth);
}

// A floating window opens clear of the others: each one it would cover
// moves it down and to the right.
void Cascade(TMainForm& main, TSolutionWindow& window, int slot) {
  constexpr int step = 24;
  int left = window.Left(), top = window.Top();
  for (bool covers = true; covers;) {
    covers = false;
    for (int other = 1; other < 10; ++other) {
      const TSolutionWindow* w = other != slot && main.SolutionSlotInUse[other] ? ListaMarcoSoluc[other] : nullptr;
      if (!w || std::abs(w->Left() - left) >= step || std::abs(w->Top() - top) >= step) continue;
      left += step;
      top += step;
      covers = true;
    }
  }
  window.SetBounds(left, top, window.Width(), window.Height());
}

}  // namespace

void OpenDataWindow(int fromTables) {
  TMainForm* main = MainForm;
  if (!main) return;
  if (MarcoDatos) {
    MarcoDatos->SetWindowState(wsNormal);
    AdjustPanes();
    MarcoDatos->BringToFront();
    return;
  }
  main->PanelSBGuardar->Show();
  main->SetMenu(main->MenuDatos);
  const int errors = HasErrors;
  if (fromTables == 0) ResolveAssignmentKeys();
  main->Tag = fromTables;
  if (!DataWindowFactory) return;
  MarcoDatos = DataWindowFactory(main);
  Dock(MarcoDatos, main->PanelDat);
  OpenInfoPane(*main);
  HasErrors = errors;
  AdjustPanes();
  MarcoDatos->Show();
}

void OpenSolutionWindow() {
  TMainForm* main = MainForm;
  if (!main) return;
  if (!MarcoDatos) OpenDataWindow(0);
  main->MSoluciones->SetEnabled(true);
  main->MMarcoSoluciones->SetEnabled(true);
  main->MExportar->SetEnabled(true);
  int slot = 0;
  while (slot < 10 && main->SolutionSlotInUse[slot]) ++slot;
  if (slot == 10) return;
  TSolutionWindow* window = SolutionWindowFactory ? SolutionWindowFactory(main) : nullptr;
  ListaMarcoSoluc[slot] = window;
  main->SolutionSlotInUse[slot] = 1;
  if (!window) return;
  if (slot == 0) Dock(window, main->PanelSol);
  TranslateForm(window);
  window->Tag = slot;
  MarcoSoluc = window;
  window->UpdateSummaryLine();
  if (slot > 0) {
    window->SetFormStyle(fsStayOnTop);
    Cascade(*main, *window, slot);
  }
  window->Show();
}

void CloseAllWindows() {
  for (TForm** tool : {&FormPref, &FormInfoSesion, &FormColorNomAsg, &FormDistriConex})
    CloseAndFree(*tool);
  CloseAndFree(MarcoDatos);
  // The windows' own close handlers free their slots; a slot is freed here
  // too, so that a window without that handler cannot keep it forever.
  for (int slot = 0; slot < 10; ++slot) {
    if (MainForm && !MainForm->SolutionSlotInUse[slot]) continue;
    CloseAndFree(ListaMarcoSoluc[slot]);
    if (MainForm) MainForm->SolutionSlotInUse[slot] = 0;
  }
  MarcoSoluc = nullptr;
}

bool StoreWindowEdits() {
  if (!WriteTypedTexts()) return false;
  if (DataMod) DataMod->DropUntouchedRows();
  return true;
}

void CloseSolutionWindows() {
  TMainForm* main = MainForm;
  if (!main) return;
  for (int slot = 0; slot < 10; ++slot) {
    if (!main->SolutionSlotInUse[slot]) continue;
    CloseAndFree(ListaMarcoSoluc[slot]);
    main->SolutionSlotInUse[slot] = 0;
  }
  MarcoSoluc = nullptr;
}

void InvalidateSolutionWindows(const TSolutionWindow* except) {
  if (!MainForm) return;
  for (int slot = 0; slot < 10; ++slot)
    if (MainForm->SolutionSlotInUse[slot] && ListaMarcoSoluc[slot] && ListaMarcoSoluc[slot] != except)
      ListaMarcoSoluc[slot]->Invalidate();
}

void AdjustPanes() {
  TMainForm* main = MainForm;
  if (!main || !MarcoDatos) return;
  if (HasErrors) {
    SolutionPaneHeight = 0;
    main->PanelSol->SetHeight(0);
    const int bottom = MarcoDatos->Height();
    if (MarcoDatos->ErrorSplitterTop() > bottom - 50) MarcoDatos->SetErrorSplitterTop(bottom - 150);
  } else {
    SolutionPaneHeight = SolutionPaneHeightSaved;
    main->PanelSol->SetHeight(SolutionPaneHeightSaved);
    MarcoDatos->SetErrorSplitterTop(MarcoDatos->Height());
  }
}

void SyncSolutionToData() {
  if (!SyncEnabled || !MarcoDatos || !MarcoSoluc || HasErrors) return;
  struct TPair {
    const char* dataPage;
    const char* solutionPage;
    TEntityKind kind;
  };
  static const TPair pairs[] = {{"TabProfes", "TabProfe", ekTeacher},
                                {"TabGrupos", "TabGrupo", ekGroup},
                                {"TabAulas", "TabAula", ekRoom}};
  for (const TPair& p : pairs)
    if (MarcoDatos->ActivePageName() == p.dataPage && MarcoSoluc->ActivePageName() == p.solutionPage)
      MarcoSoluc->FollowEntity(p.kind, MarcoDatos->CurrentAbbrev(p.kind));
}
