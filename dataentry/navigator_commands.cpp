// The record panels' navigators (their search dialogs, the moves that
// enable the record's edits and show its preferences) and the buttons that
// add teachers, rooms or a group from a template.
#include <functional>
#include <memory>

#include "dataentry/marco_datos.h"
#include "dataentry/template_dialogs.h"
#include "kernel/model.h"
#include "mainwindow/translate_form.h"
#include "storage/data_entry_state.h"
#include "platform/text/cp1252.h"
#include "storage/settings.h"

// The three factories start empty, and RunTemplateDialog then returns false before touching the
// table, so a template button does nothing until its factory has been assigned.
TTemplateDialogFactory AddTeachersDialogFactory;
TTemplateDialogFactory AddRoomsDialogFactory;
TTemplateDialogFactory AddGroupDialogFactory;

namespace {

constexpr TNavButtonSet PageButtons = NavButton(nbPriorPage) | NavButton(nbNextPage);

void FocusIfPossible(TWinControl* control) {
  if (control->CanFocus()) control->SetFocus();
}

// The tests run from left to right, so the field is read only from an open table that has a row. A
// null, closed or empty table counts as not pseudo, and wwDBNavigatorClick then treats it like a
// real record.
bool PseudoRow(const TDataSet* table) {
  return table && table->Active() && !table->IsEmpty() && table->FieldByName("ABREV")->AsString() == "*";
}

// The dialog owned by the window, translated, shown and freed; the table's
// controls are quiet meanwhile. False when no dialog is registered or the
// factory made none (it has said why).
bool RunTemplateDialog(const TTemplateDialogFactory& factory, TMarcoDatos& window, TTable* table,
                       const std::function<void()>& before = {}) {
  if (!factory) return false;
  table->DisableControls();
  // Runs after the factory test, with the controls already quiet but before the dialog exists, so
  // the dialog's constructor sees the result.
  if (before) before();
  std::unique_ptr<TForm> dialog(factory(&window));
  if (dialog) {
    TranslateForm(dialog.get());
    dialog->ShowModal();
  }
  // Noted before the reset, which clears the pointer. The dialog is destroyed before
  // EnableControls, so the window's controls wake up only once it is gone.
  const bool shown = dialog != nullptr;
  dialog.reset();
  table->EnableControls();
  if (!shown) return false;
  // Raised whenever a dialog was shown, whatever ShowModal returned, so closing it without adding
  // anything also marks the data as modified.
  DataModified = LinesChanged = EditsUnchecked = 1;
  return true;
}

}  // namespace

// Needs the navigators and template buttons of the pages, so it runs after BuildPages. It creates
// the search dialogs, widens the navigators' button sets and hooks the clicks.
void TMarcoDatos::BuildSearchDialogs() {
  struct TSearch {
    TSearchDialog* TMarcoDatos::*member;
    const char* name;
    TTable* TDataMod::*shadow;
    TDataSource* TMarcoDatos::*source;
    std::vector<std::string> fields;
    const char* caption;
  };
  // Teachers, groups and rooms are searched in their list tables, apart from the table being
  // edited. Connections and departments name their own table as the shadow.
  const TSearch searches[] = {
      {&TMarcoDatos::wwSearchDialogProf, "wwSearchDialogProf", &TDataMod::TablaProfList, &TMarcoDatos::DataSourceProf,
       {"ABREV", "NOMBRE"}, "Lista de profesores"},
      {&TMarcoDatos::wwSearchDialogGrup, "wwSearchDialogGrup", &TDataMod::TablaGrupList, &TMarcoDatos::DataSourceGrup,
       {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}, "Lista de grupos"},
      {&TMarcoDatos::wwSearchDialogAula, "wwSearchDialogAula", &TDataMod::TablaAulaList, &TMarcoDatos::DataSourceAula,
       {"ABREV", "NOMBRE"}, "Lista de aulas"},
      {&TMarcoDatos::wwSearchDialogConex, "wwSearchDialogConex", &TDataMod::TablaConex, &TMarcoDatos::DataSourceConex,
       {"ABREV"}, "Conexiones"},
      {&TMarcoDatos::wwSearchDialogDepart, "wwSearchDialogDepart", &TDataMod::TablaDepart,
       &TMarcoDatos::DataSourceDepart, {"DEP"}, "Buscar departamento"},
  };
  for (const TSearch& s : searches) {
    auto* dialog = new TSearchDialog(this);
    dialog->Name = s.name;
    dialog->ShadowTable = DataMod->*s.shadow;
    dialog->DataSource = this->*s.source;
    dialog->SearchFields = s.fields;
    dialog->Caption = SourceText(s.caption);
    this->*s.member = dialog;
  }
  wwDBNavigator1->SetVisibleButtons(wwDBNavigator1->VisibleButtons() | PageButtons | NavButton(nbSearch));
  wwDBNavigator1->SearchDialog = wwSearchDialogProf;
  for (TDBNavigator* navigator : {wwDBNavigator2, wwDBNavigator3})
    navigator->SetVisibleButtons(navigator->VisibleButtons() | PageButtons);
  wwDBNavigatorConex->SetVisibleButtons(wwDBNavigatorConex->VisibleButtons() | NavButton(nbSearch));
  wwDBNavigatorConex->SearchDialog = wwSearchDialogConex;
  // One handler serves three navigators and tells them apart by the sender pointer. An insert goes
  // to its page's own method and any move or search to wwDBNavigatorClick; delete, post and cancel
  // are not handled here.
  for (TDBNavigator* navigator : {wwDBNavigator1, wwDBNavigator2, wwDBNavigator3})
    navigator->OnNavClick = [this](TComponent* s, TNavigateBtn b) {
      if (b == nbInsert && s == wwDBNavigator1) wwDBNavigator1InsertClick(s);
      if (b == nbInsert && s == wwDBNavigator2) wwNavButton7Click(s);
      if (b == nbInsert && s == wwDBNavigator3) wwNavButton21Click(s);
      if (b == nbFirst || b == nbPriorPage || b == nbPrior || b == nbNext || b == nbNextPage || b == nbLast ||
          b == nbSearch)
        wwDBNavigatorClick(s, b);
    };
  BAnadirProfes->OnClick = [this](TComponent* s) { BAnadirProfesClick(s); };
  BAnadirAulas->OnClick = [this](TComponent* s) { BAnadirAulasClick(s); };
  BAnadirGrupo->OnClick = [this](TComponent* s) { BAnadirGrupoClick(s); };
}

// On the "*" row the focus stays where it is. Otherwise it goes to the number, not to the
// abbreviation that comes first in the panel.
void TMarcoDatos::wwDBNavigator1InsertClick(TComponent*) {
  if (wwDBEditAbrevProf->Text() != "*") FocusIfPossible(wwDBEditNumProf);
}

void TMarcoDatos::wwNavButton7Click(TComponent*) { FocusIfPossible(wwDBEditNumGrup); }

void TMarcoDatos::wwNavButton21Click(TComponent*) {
  if (wwDBEditAbrevAula->Text() != "*") FocusIfPossible(wwDBEditNumAula);
}

// A move onto a real record opens its edits (unless names are locked) and
// its preferences; the "*" row opens neither.
void TMarcoDatos::wwDBNavigatorClick(TComponent*, TNavigateBtn) {
  TTabSheet* page = PageControl->ActivePage();
  const bool pseudo = PseudoRow(PrefOwnerTable);
  if (page == TabProfes && !pseudo) {
    TControl* edits[] = {wwDBEditAbrevProf, wwDBEditNumProf,  wwDBEditNomProf,
                         wwDBEditMaxHProf,  wwDBEditMinHProf, wwDBLookupDepartProf};
    // This only ever enables: with LockNames set the edits keep the state they had, and the focus
    // call below skips a control that cannot take it.
    if (!LockNames)
      for (TControl* edit : edits) edit->SetEnabled(true);
    FocusIfPossible(wwDBEditNumProf);
  } else if (page == TabGrupos) {
    FocusIfPossible(wwDBEditNumGrup);
  } else if (page == TabAulas && !pseudo) {
    TControl* edits[] = {wwDBEditAbrevAula, wwDBEditNumAula, wwDBEditNomAula, wwDBEditMaxAAula, wwDBEditEdif};
    if (!LockNames)
      for (TControl* edit : edits) edit->SetEnabled(true);
    FocusIfPossible(wwDBEditNumAula);
  }
  if (FormPref) FormPref->SetVisible(!pseudo);
}

// The panel shows the page's record once the model has what the dialog
// added.
void TMarcoDatos::BAnadirProfesClick(TComponent*) {
  // TableToTeachers runs twice: as the step before the dialog, so that the model matches the table
  // when it opens, and again below to take in what the dialog added.
  if (!RunTemplateDialog(AddTeachersDialogFactory, *this, DataMod->TablaProf, [this] { TableToTeachers(); })) return;
  TableToTeachers();
  ShowLinePreferences();
}

void TMarcoDatos::BAnadirAulasClick(TComponent*) {
  if (!RunTemplateDialog(AddRoomsDialogFactory, *this, DataMod->TablaAula)) return;
  TableToRooms();
  ShowLinePreferences();
}

void TMarcoDatos::BAnadirGrupoClick(TComponent*) {
  if (!RunTemplateDialog(AddGroupDialogFactory, *this, DataMod->TablaGrup)) return;
  // A new group can bring subjects and assignment lines with it, so all three tables are read
  // back. TablaAsig is put on its N index before TableToAssignments goes through it; keep those
  // two steps in that order.
  TableToSubjects();
  DataMod->TablaAsig->SetIndexName("N");
  TableToAssignments();
  TableToGroups();
  ShowLinePreferences();
}
