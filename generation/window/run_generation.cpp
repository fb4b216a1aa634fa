/*
 * Takes a generation request through to its results and gives the main window the function
 * pointers it calls for this. A run refreshes the model, prepares the mode and clears the incident
 * table, then blocks in the modal generation window; the incident table is read back only after
 * that window is gone. The pointers to the open windows are set before each is shown and cleared
 * after it is destroyed.
 */
#include "generation/window/run_generation.h"

#include <memory>

#include "dataentry/marco_datos.h"
#include "generation/run_control.h"
#include "generation/run_loops.h"
#include "generation/window/form_asistente_generar.h"
#include "generation/window/form_generar.h"
#include "generation/window/form_incidencias.h"
#include "generation/window/form_informe.h"
#include "kernel/random.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/db/db_errors.h"
#include "platform/forms/application.h"
#include "solution/manual_placement.h"
#include "solution/room_choice_dialog.h"
#include "platform/db/table.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

TFormGenerar* FormGenerar = nullptr;
TFormIncidencias* FormIncidencias = nullptr;
std::vector<int> MiniGridGroups;
int MiniGridRows = 0;
std::optional<uint32_t> FixedGenerationSeed;

namespace {

void EmptyIncidentTable(TComponent* owner) {
  if (!DataMod) return;
  TTable table(owner);
  table.SetDatabaseName("Mirtal");
  table.SetTableType(ttDBase);
  table.SetTableName("Inciden.dbf");
  try {
    DataMod->EmptyTable(&table);
  } catch (const EDatabaseError&) {
    // Without the table there are no incidents to show either.
  }
  table.Close();
}

bool SolutionWindowOpen() {
  if (!MainForm) return false;
  for (int used : MainForm->SolutionSlotInUse)
    if (used) return true;
  return false;
}

// The answer comes from the table's rows, not from IncidentLogged. A table that cannot be opened
// counts as having none, so no incident window follows.
bool RunHadIncidents() {
  TTable table(MainForm);
  table.SetDatabaseName("Mirtal");
  table.SetTableType(ttDBase);
  table.SetIndexName("NASIG");
  table.SetTableName("Inciden.dbf");
  try {
    table.Open();
  } catch (const EDatabaseError&) {
    return false;
  }
  const bool any = table.RecordCount() > 0;
  table.Close();
  return any;
}

void ShowIncidents() {
  std::unique_ptr<TFormIncidencias> window(new TFormIncidencias(MainForm));
  FormIncidencias = window.get();
  TranslateForm(window.get());
  window->ShowModal();
  window.reset();
  FormIncidencias = nullptr;
}

// The report of a manual placement, over the active solution window.
int ShowPlacementReport(const TPlacementReport& report) {
  TFormInforme dialog(MarcoSoluc ? static_cast<TComponent*>(MarcoSoluc) : MainForm);
  TranslateForm(&dialog);
  // The dialog also derives from TPlacementReport, so this assigns just that base part and leaves
  // the form itself alone. It has to come before ShowModal for the report to be on show.
  static_cast<TPlacementReport&>(dialog) = report;
  return dialog.ShowModal();
}

}  // namespace

// Without the data window (a failed read, a cancelled merge) there is no
// data to generate from.
void RunGeneration(const char* mode) {
  TMarcoDatos* data = DataEntryWindow();
  if (!data) return;
  data->KeepActivePageLine();
  data->LoadAllTables();
  data->AssignmentsToTable();
  data->PageControl->SetActivePage(data->TabNomAsg);
  // Comes after the data window's steps, so the mode is prepared on the refreshed model.
  PrepareGenerationRun(mode);
  // Tests whether a seed is present, not its value, so a seed of 0 is used too.
  if (FixedGenerationSeed) SeedRandom(*FixedGenerationSeed);
  AskBeforeChecks = ModeName == "PonerTodas" ? 1 : 0;
  {
    std::unique_ptr<TFormGenerar> window(new TFormGenerar(MainForm));
    FormGenerar = window.get();
    TranslateForm(window.get());
    if (MainForm && MainForm->FromGenerationWizard) window->ApplyWizardPreset();
    // The flag and the table are both reset before the window is shown, so that earlier incidents
    // are not taken for those of this run.
    IncidentLogged = 0;
    EmptyIncidentTable(window.get());
    window->ShowModal();
    window.reset();
    FormGenerar = nullptr;
  }
  InvalidateSolutionWindows();
  // A solution window is opened only after a run without errors and when none is open yet. The
  // incidents below are shown whether or not there were errors.
  if (HasErrors == 0 && !SolutionWindowOpen()) OpenSolutionWindow();
  if (RunHadIncidents()) ShowIncidents();
}

void RegisterGenerationWindow() {
  GenerationEntry = RunGeneration;
  PlacementReportDialog = ShowPlacementReport;
  TranslateRoomChoiceDialog = [](TWinControl* dialog) { TranslateForm(dialog); };
  ReorganizeEntry = CheckAndReorganize;
  // The null test matters: with no incident window and no active form, the two null pointers would
  // compare equal.
  IncidentsWindowActive = [] { return FormIncidencias && Screen->ActiveForm() == FormIncidencias; };
  GenerationWizardFactory = [](TComponent* owner) -> std::unique_ptr<TForm> {
    return std::make_unique<TFormAsistenteGenerar>(owner);
  };
}

// Clears the same six pointers that registration sets; one added there has to be added here as
// well.
void UnregisterGenerationWindow() {
  GenerationEntry = nullptr;
  PlacementReportDialog = nullptr;
  TranslateRoomChoiceDialog = nullptr;
  ReorganizeEntry = nullptr;
  IncidentsWindowActive = nullptr;
  GenerationWizardFactory = nullptr;
}
