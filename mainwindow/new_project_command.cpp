// "Nuevos datos": an empty project named anonimo.dat in the data folder,
// shaped by the general parameters dialog, with its data and solution
// windows open.
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/project_steps.h"
#include "mainwindow/translate_form.h"
#include "platform/core/message_box.h"
#include "platform/system/paths.h"
#include "storage/data_entry_state.h"
#include "storage/project_digest.h"
#include "storage/settings.h"

namespace {

// Puts the week at five days of six hours, without breaks and with the optional features off. It
// writes the globals directly, so it must run before the parameters dialog, which then opens on
// these values.
void DefaultWeekAndOptions() {
  DayCount = 5;
  HourCount = 6;
  for (int& b : BreakHours) b = 0;
  DefaultMaxPerDay = 5;
  DefaultMinPerDay = 2;
  HalfHourMode = 0;
  UsePrGrAsView = HasUndeterminedTeachers = HasRoomLists = HasFlexibleConnections = 0;
  UsePreferenceMacros = LockNames = 0;
}

}  // namespace

// Shows the dialog, again and again while it ends with 3, and returns the first other result. The
// same dialog object is reused for each round. A proposed hour count of 0 or less leaves the field
// as the dialog set it.
int ShowGeneralParameters(TComponent* owner, int proposedHours) {
  TFormParaGen dialog(owner);
  ::TranslateForm(&dialog);
  if (proposedHours > 0) dialog.EdHoras->SetValue(proposedHours);
  int result;
  do result = dialog.ShowModal();
  while (result == 3);
  return result;
}

// Both early returns come before the model is reset, so a refusal keeps the current project's
// data. The dialog's result is ignored: giving it up still leaves a new project, with the default
// week.
void TMainForm::FileNew(TComponent*) {
  if (!AskToSave(true)) return;
  FileVersion = 'M';
  if (!CloseWindowsAndTables()) return;
  DataFolder = ProgramIni().ReadString("Path", "Path", StartFolder);
  CurrentDataPath = JoinPath(DataFolder, "anonimo.dat");
  HasErrors = 0;
  ResetModel();
  ResetSessions(1);
  DefaultWeekAndOptions();
  ShowGeneralParameters(this);
  // The state flags are set after the dialog, so nothing it marks as modified survives into the
  // new project.
  DataLoaded = SolutionExists = 1;
  SolutionModified = 0;
  SessionsInStep = 0;
  DataModified = 0;
  KeysDirty = 1;
  LookupText("SHabilDatos", "Se ha habilitado espacio para un nuevo conjunto de datos. Su nombre es 'ANONIMO.DAT'",
             TextBuffer);
  KernelWindow().MessageBox(TextBuffer, CaptionInformation, MB_OK | MB_ICONEXCLAMATION);
  OpenDataWindow(0);
  OpenSolutionWindow();
  // Comes after the dialog and the opening of both windows, so the digest covers whatever they put
  // into the model.
  TakeSavedDigest();  // nothing in it is worth a question yet
  UpdateCaption();
  LayoutClick(SBLayout1);
  if (MarcoDatos) MarcoDatos->TakeFocus();
}
