// The template editor and the merge wizard of the Archivos menus.
#include <filesystem>
#include <string>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/project_steps.h"
#include "mainwindow/translate_form.h"
#include "mainwindow/wizard_entries.h"
#include "platform/system/paths.h"
#include "storage/data_entry_state.h"
#include "storage/project_digest.h"
#include "storage/settings.h"

// These stay empty until a module registers its window. Calling an empty std::function throws, so
// commands test the factory first.
TWindowFactory TemplateEditorFactory;
TWindowFactory MergeWizardFactory;
TWindowFactory ImportWizardFactory;
TWindowFactory ExportWizardFactory;
TWindowFactory DataEntryGuideFactory;
TExchangeRoutines ExchangeRoutines;

// The Tag is read while the window still exists; the unique_ptr frees it on return. A result of 0
// can mean either no window or a Tag of 0.
int RunModalWindow(const TWindowFactory& factory, TComponent* owner) {
  std::unique_ptr<TForm> window = factory(owner);
  if (!window) return 0;  // the factory has said why
  TranslateForm(window.get());
  window->ShowModal();
  return window->Tag;
}

namespace {

std::string WithoutDrive(const std::string& path) { return path.substr(SplitPath(path).Drive.size()); }

// A lone separator is kept, since it names the root: "/data//" becomes "/data", but "/" stays "/".
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

// A merged project is anonymous, in the data folder (the current folder
// when none is set) on the current drive.
void NameMergedProject() {
  // The drive written in DataFolder is replaced by the current one in CurrentDataPath only;
  // DataFolder itself keeps its drive.
  const std::string current = std::filesystem::current_path().string();
  if (DataFolder.empty()) DataFolder = WithoutTrailingSeparator(current);
  CurrentDataPath = JoinPath(SplitPath(current).Drive + WithoutDrive(DataFolder), "anonimo.dat");
}

}  // namespace

void TMainForm::MConfigurarplantillas0Click(TComponent*) {
  if (TemplateEditorFactory) RunModalWindow(TemplateEditorFactory, this);
}

void TMainForm::MAsistenteCombinarHorarios1Click(TComponent*) { RunMergeWizard(); }

void TMainForm::MAsistenteCombinarHorarios2Click(TComponent*) {
  // Tested before anything else, so that nobody is asked to save or loses the open windows for a
  // wizard that is not registered.
  if (!MergeWizardFactory) return;
  if (!AskToSave(true)) return;
  ChecksEnabled = 0;
  CloseAllWindows();
  ChecksEnabled = 1;
  RunMergeWizard();
}

// The working tables are made anew before the wizard runs, and a failure there brings the
// project's windows back. A Tag of 0 means nothing was merged, so the flags, layouts and project
// name below stay untouched.
void TMainForm::RunMergeWizard() {
  if (!MergeWizardFactory) return;
  if (!RemakeTables()) return ShowProjectAgain();
  if (RunModalWindow(MergeWizardFactory, this) == 0) return;
  DataLoaded = SolutionExists = SolutionModified = 1;
  SessionsInStep = 0;
  DataModified = KeysDirty = 1;
  // The merged model matches no saved file, so the digest of the former project must not stand for
  // it.
  ForgetSavedDigest();
  // Every layout is reset to the whole day of the merged model: with an HourCount of 8 it shows
  // hours 1 to 8, one line each. This comes before the solution window opens.
  for (TCellLayout& layout : CellLayouts) {
    layout.Lines = 1;
    layout.FirstHour = 1;
    layout.LastHour = HourCount;
  }
  OpenSolutionWindow();
  NameMergedProject();
  UpdateCaption();
  if (MarcoDatos) MarcoDatos->Activate();
  if (AutoReorganize) MReorganizarAutomat->SetChecked(true);
}
