#include "exchange/import_run.h"

#include <exception>

#include "exchange/import_week.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/main_form.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "storage/data_entry_state.h"

namespace {

void EndImport() {
  KernelWindow().SetStatusText("");
  KernelWindow().SetBusyCursor(false);
}

}  // namespace

void PrepareImport(const std::vector<std::string>& dayHours) {
  HasErrors = 0;
  ResetModel();
  ResetSessions(1);
  HalfHourMode = 0;
  AskImportWeek(dayHours);
  DataLoaded = 1;
  SolutionExists = SolutionModified = 0;
  SessionsInStep = 0;
  DataModified = 0;
  KeysDirty = 1;
  if (MainForm) MainForm->UpdateCaption();
}

int RunImport(const std::function<void()>& copy) {
  KernelWindow().SetStatusText(LookupText("SImportando", "Importando", nullptr));
  KernelWindow().SetBusyCursor(true);
  try {
    copy();
  } catch (const std::exception& error) {
    EndImport();
    KernelWindow().MessageBox(error.what(), CaptionWarning, MB_OK | MB_ICONSTOP);
    return 0;
  }
  EndImport();
  return 1;
}
