// "Importar Datos" and "Exportar": the wizards and routines of the data
// exchange, run in the order that replaces the project by the imported one.
#include "kernel/checks/regeneration.h"
#include "kernel/difficulty_order.h"
#include "kernel/model.h"
#include "kernel/session_building.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/import_end.h"
#include "mainwindow/main_form.h"
#include "mainwindow/project_steps.h"
#include "mainwindow/wizard_entries.h"
#include "platform/system/paths.h"
#include "storage/data_entry_state.h"
#include "storage/project_digest.h"
#include "storage/settings.h"

namespace {

int Run(const std::function<int()>& routine) { return routine ? routine() : 0; }

// A source the wizard ran a converter for counts only when the converter
// said it succeeded.
bool ConverterSucceeded() { return ProgramIni().ReadInteger("Transformadores", "Transformado", 0) >= 1; }

}  // namespace

int TMainForm::ImportardatosGestion() { return Run(ExchangeRoutines.ImportardatosGestion); }
int TMainForm::ImportarDatosGestionP10() { return Run(ExchangeRoutines.ImportarDatosGestionP10); }
int TMainForm::ImportarDatosGrupos() { return Run(ExchangeRoutines.ImportarDatosGrupos); }
int TMainForm::Exportar() { return Run(ExchangeRoutines.Exportar); }
int TMainForm::Exportar2() { return Run(ExchangeRoutines.Exportar2); }

void TMainForm::MImportardatosClick(TComponent*) {
  if (!ImportWizardFactory) return;
  if (!AskToSave(true)) return;
  FileVersion = 'M';
  if (!CloseWindowsAndTables()) return;
  DataFolder = ProgramIni().ReadString("Path", "Path", StartFolder);
  CurrentDataPath = JoinPath(DataFolder, "anonimo.dat");
  HasErrors = 0;
  ResetModel();
  const int source = RunModalWindow(ImportWizardFactory, this);
  if (source < 0) return EndImportWithoutData();
  LockNames = 1;
  int imported;
  switch (source) {
    case 0: case 3: case 6: imported = ImportardatosGestion(); break;
    case 1: imported = ImportarDatosGestionP10(); break;
    case 2: imported = ImportarDatosGrupos(); break;
    default: imported = ConverterSucceeded() ? ImportardatosGestion() : 0; break;
  }
  if (!imported) return EndImportWithoutData();
  ResetSessions(1);
  DataLoaded = SolutionExists = 1;
  SolutionModified = 0;
  SessionsInStep = 0;
  DataModified = 0;
  KeysDirty = 1;
  OpenDataWindow(1);
  DataModified = 1;
  ForgetSavedDigest();
  UpdateCaption();
  LayoutClick(SBLayout1);
  if (MarcoDatos) MarcoDatos->Activate();
  AskBeforeChecks = 0;
  ResetSessions(0);
  const bool built = OrderByDifficulty() && BuildSessions();
  if (built) {
    AskBeforeChecks = 1;
    OpenSolutionWindow();
  }
  TellImportEnd(built);
}

// Nothing was imported: the emptied model is no project, so neither a
// save question nor the automatic backup can put it over a file.
void TMainForm::EndImportWithoutData() {
  ResetModel();
  RemakeTables();
  DataLoaded = SolutionExists = 0;
  DataModified = SolutionModified = 0;
  ShowStartCommands();
}

// The export reads the sessions: line edits that the data window has not
// handed on yet put them out of step, as leaving the window would, and
// they are rebuilt as entering a timetable would. Data the rebuild
// refuses are not exported: the error list shows why.
void TMainForm::MExportarClick(TComponent*) {
  if (!ExportWizardFactory || !StoreWindowEdits()) return;
  if (LinesChanged || EditsUnchecked) SessionsInStep = 0;
  if (!RegenerateWhenOutOfStep()) return AdjustPanes();
  if (!Exportar() || !Exportar2()) return;
  RunModalWindow(ExportWizardFactory, this);
}
