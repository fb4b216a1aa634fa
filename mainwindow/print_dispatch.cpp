// The print command: the window and page in front decide which report form
// or timetable printout runs.
#include <string>

#include "kernel/window_services.h"
#include "kernel/text_lookup.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "mainwindow/print_entries.h"
#include "platform/core/message_box.h"

// Starts with every entry empty; callers must test an entry before using it, as RunReportForm and
// Run do.
TPrintEntries PrintEntries;

void SayNothingToPrint() {
  ShowMessageBox(LookupText("SNadaQueImprimir", "No hay nada que imprimir.", TextBuffer), CaptionInformation,
                 MB_OK | MB_ICONINFORMATION);
}

namespace {

void SayNoWindowToPrint() {
  const char* text = LookupText("SNingunaVentana", "No hay ninguna ventana abierta cuyo contenido imprimir.",
                                TextBuffer);
  ShowMessageBox(text, CaptionInformation, MB_OK | MB_ICONINFORMATION);
}

// Made, previewed when confirmed, freed; an unregistered form does nothing.
void RunReportForm(const TPrintFormFactory& factory, TComponent* owner, bool withTables = false) {
  if (!factory) return;
  std::unique_ptr<TPrintForm> form = factory(owner);
  if (withTables) form->OpenTables();
  if (form->Tag == 1) form->PreviewReport();
  if (withTables) form->CloseTables();
}

void Run(const std::function<void()>& routine) {
  if (routine) routine();
}

bool OneOf(const std::string& page, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (page == name) return true;
  return false;
}

// False when the page has no printout.
bool PrintDataPage(TDataWindow& data, TComponent* owner) {
  const TPrintEntries& e = PrintEntries;
  // A focused error grid takes precedence over the page: the list printed is the errors, whichever
  // page is active.
  if (data.ErrorGridFocused()) {
    RunReportForm(e.Listas, owner);
    data.ShowPreferencesPanel();
    return true;
  }
  const std::string page = data.ActivePageName();
  if (page == "TabConex") {
    RunReportForm(e.ConexPrint, owner, true);
  } else if (OneOf(page, {"TabNomAsg", "TabAsig", "TabAsigProf"})) {
    RunReportForm(e.Listas, owner);
  } else if (OneOf(page, {"TabProfes", "TabGrupos", "TabAulas"})) {
    // Leaves before the question, since a yes would have no form to run. Returning true means the
    // page does have a printout, so no message appears.
    if (!e.EstructPr) return true;
    const char* question = LookupText("SIncluirListAsig", "¿Incluir lista de asignaturas?", TextBuffer);
    if (ShowMessageBox(question, CaptionAttention, MB_YESNO | MB_ICONQUESTION) == IDYES)
      RunReportForm(e.EstructPr, owner);
    else
      RunReportForm(e.Listas, owner);
  } else if (page == "TabResPref") {
    RunReportForm(e.Listasb, owner);
  } else if (page == "TabPGA") {
    RunReportForm(e.Listasc, owner);
  } else {
    return false;
  }
  return true;
}

// Picks by the active page first: single timetables, overviews, then session lists. Any other name
// falls through to the page reported by OtherPageName, and false comes back when that is unknown
// too.
bool PrintSolutionPage(const TSolutionWindow& solution, TComponent* owner) {
  const TPrintEntries& e = PrintEntries;
  const std::string page = solution.ActivePageName();
  if (OneOf(page, {"TabProfe", "TabGrupo", "TabAula"})) {
    Run(e.PrintTimetables);
  } else if (OneOf(page, {"TabProfes", "TabGrupos", "TabAulas"})) {
    Run(e.PrintOverviewTimetables);
  } else if (OneOf(page, {"TabSinColocar", "TabColocadas"})) {
    RunReportForm(e.Listasd, owner);
  } else {
    const std::string other = solution.OtherPageName();
    if (OneOf(other, {"TabFijas", "TabMarcadas", "TabNoProhib", "TabNoPrefer", "TabNoAlter", "TabLibres"}))
      RunReportForm(e.Listasd, owner);
    else if (OneOf(other, {"TabInfHorProf", "TabProfDisp"}))
      RunReportForm(e.ListasE, owner);
    else
      return false;
  }
  return true;
}

}  // namespace

// A window or page without a printout says so rather than doing nothing.
void TMainForm::FilePrint(TComponent*) {
  // Edits still held in the windows are stored first, so that the printout shows them; if storing
  // fails, nothing is printed.
  if (!StoreWindowEdits()) return;
  bool printed = true;
  // The first test guards against an unset function. The incidents window comes before the panels,
  // so it is printed even while a data or solution panel is visible.
  if (IncidentsWindowActive && IncidentsWindowActive()) {
    RunReportForm(PrintEntries.Listas, this);
    if (MarcoDatos) MarcoDatos->ShowPreferencesPanel();
  } else if (PanelSBDatos->Visible() && MarcoDatos) {
    printed = PrintDataPage(*MarcoDatos, this);
  } else if (PanelSBSoluc->Visible() && MarcoSoluc) {
    printed = PrintSolutionPage(*MarcoSoluc, this);
  } else {
    // Returns directly, so the user does not also get the message about nothing to print.
    return SayNoWindowToPrint();
  }
  if (!printed) SayNothingToPrint();
}
