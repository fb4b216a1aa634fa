// Entering and leaving the data window's pages: the window's texts the
// first time, the main window's data commands, the page's docked panel;
// on leaving, the find dialog goes and an edited project rebuilds the
// solution view's sessions.
#include "dataentry/main_window_parts.h"
#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/translate_form.h"
#include "storage/data_entry_state.h"

// Runs whenever the focus enters PageControl, not only when the window opens, so whatever it does
// must bear repeating. The work that must happen once is guarded by WasActivated.
void TMarcoDatos::PageEnter() {
  if (WasActivated == 0) {
    TranslateForm(this);
    TranslateDataWindow();
    WasActivated = 1;
  }
  // The commands get true only with a solution present and HasErrors at zero; one of the two alone
  // is not enough.
  MainWindowParts::ShowDataCommands(SolutionExists != 0 && HasErrors == 0);
  TTabSheet* page = PageControl->ActivePage();
  if (page == TabNomAsg) {
    ShowSubjectColourPanel();
  } else if (page == TabProfes || page == TabGrupos || page == TabAulas || page == TabAsig || page == TabDepart ||
             page == TabAsigProf) {
    ShowPreferencesPanel();
    // Coming back to a page whose grid is still current costs little: ShowEntityPage and
    // TabAsigProfShow return at once then. The handler is tested first because a page need not
    // have one.
    if (page->OnShow) page->OnShow(page);
    if (page == TabAsig) ShowPreferencesPanel();  // its show handler hid it
  } else if (page == TabConex) {
    ShowConnectionPanel();
    if (page->OnShow) page->OnShow(page);
  }
  // Comes last, when the panel that belongs to the page has been chosen.
  AdjustPanes();
}

void TMarcoDatos::PageControlExit(TComponent*) {
  HideFindDialog();
  // One of the three flags is enough to put the sessions out of step. The flags are left as they
  // are, since CommitActivePage still reads EditsUnchecked and LinesChanged and clears them
  // itself.
  if (EditsUnchecked || LinesChanged || DataModified) SessionsInStep = 0;
  MainWindowParts::EnableCommands({"SBLayout3"}, HasErrors == 0);
}

// The teacher-assignment rows are never filtered; the docked panels have
// nothing to say about them.
void TMarcoDatos::TabAsigProfEnter(TComponent*) {
  // CurrentDataSet is null after TabComentShow and stays so until another page sets it.
  if (CurrentDataSet) CurrentDataSet->SetFilter("");
  HideDockedPanels();
}

// Handlers the pages' components have that need do nothing here.
void TMarcoDatos::DBGridConexFieldChanged(TComponent*, TField*) {}
void TMarcoDatos::TabAsigExit(TComponent*) {}
void TMarcoDatos::wwDBLookupComboDlgGruposExit(TComponent*) {}
void TMarcoDatos::wwDBLookupComboDlgProfesExit(TComponent*) {}
void TMarcoDatos::wwDBLookupComboDlgAulas00Exit(TComponent*) {}

// The components must exist already, as each is dereferenced here. The handlers capture this, so
// none may fire once the window is gone.
void TMarcoDatos::BindPageHandlers() {
  MBuscar->OnClick = [this](TComponent* s) { MBuscarClick(s); };
  PageControl->OnEnter = [this](TComponent*) { PageEnter(); };
  PageControl->OnExit = [this](TComponent* s) { PageControlExit(s); };
  gridErrores->OnEnter = [this](TComponent* s) { gridErroresEnter(s); };
  gridErrores->OnDblClick = [this](TComponent* s) { gridErroresDblClick(s); };
  TabAsigProf->OnEnter = [this](TComponent* s) { TabAsigProfEnter(s); };
  TabDepart->OnShow = [this](TComponent* s) { TabDepartShow(s); };
  TabAsig->OnExit = [this](TComponent* s) { TabAsigExit(s); };
  DBGridConex->OnFieldChanged = [this](TComponent* s, TField* f) { DBGridConexFieldChanged(s, f); };
  DBGridNomAsg->OnFieldChanged = [this](TComponent* s, TField* f) { DBGridNomAsgFieldChanged(s, f); };
  wwDBLookupComboDlgGrupos->OnExit = [this](TComponent* s) { wwDBLookupComboDlgGruposExit(s); };
  wwDBLookupComboDlgProfes->OnExit = [this](TComponent* s) { wwDBLookupComboDlgProfesExit(s); };
  for (TLookupComboDlg* lookup : wwDBLookupComboDlgAulas)
    lookup->OnExit = [this](TComponent* s) { wwDBLookupComboDlgAulas00Exit(s); };
  wwDBLookupComboDlgNomAsg->OnEnter = [this](TComponent* s) { wwDBLookupComboDlgNomAsgEnter(s); };
  wwDBLookupComboDlgNomAsg2->OnEnter = [this](TComponent* s) { wwDBLookupComboDlgNomAsg2Enter(s); };
  wwDBLookupComboDlgNomActiv->OnEnter = [this](TComponent* s) { wwDBLookupComboDlgNomActivEnter(s); };
  wwDBLookupComboDlgProfes2->OnEnter = [this](TComponent* s) { wwDBLookupComboDlgProfes2Enter(s); };
  DBGridAsig->OnCellChanged = [this](TComponent* s) { DBGridAsigCellChanged(s); };
  // These four grids share one handler because they all show TablaAsigEstruct, each page with its
  // own filter.
  for (TDBGrid* grid : {DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridConex})
    grid->OnCellChanged = [this](TComponent* s) { DBGridAsigEstructCellChanged(s); };
  DBGridAsigDeProf->OnCellChanged = [this](TComponent* s) { DBGridAsigDeProfCellChanged(s); };
  BindDepartmentPage();
}
