/*
 * Opens a project, runs the generation and closes everything again with no one at the screen.
 * Dialog and message answers are queued before the command that will ask for them, and a modal
 * hook presses the buttons.
 */
#include "bench/generation_driver.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "dataentry/marco_datos.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/dialogs.h"
#include "platform/system/sound.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"

#include "generation/run_control.h"
#include "generation/window/form_generar.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"

void DriveGenerationWindow(TForm& form) {
  if (form.Name != "FormGenerar") return;
  FormGenerar->BGenerar->Click();
  // A stop stamp that the user did not cause means a restart is due; it is done here at once. The
  // bound of LastSession + 1 restarts ends the loop even if every run stops again.
  for (int restarts = 0; restarts <= LastSession && StopStamp != NoStopStamp && StoppedByUser == 0; ++restarts) {
    StopStamp = NoStopStamp;
    GenerationState = RunStop;
    FormGenerar->BGenerarClick(FormGenerar);
  }
}

void RunDrivenGeneration(std::uint32_t seed) {
  FixedGenerationSeed = seed;
  Application->OnModalShow = DriveGenerationWindow;
  Application->MessageBoxAnswers = {IDNO};
  RunGeneration("PonerTodas");
  Application->OnModalShow = nullptr;
}

TMainForm* OpenProjectWithoutScreen(const std::string& project, const char* tool) {
  InitApplication();
  Application->Scripted = true;
  SoundEnabled = false;
  CreateDataModule();
  RegisterDataWindow();
  RegisterGenerationWindow();
  // The main window makes the working tables, as at the program's start.
  auto* main = new TMainForm(nullptr);
  TDialogAnswer chosen;
  chosen.Text = Utf8ToCp1252(std::filesystem::absolute(project).string());
  // The open dialog takes its answer from this queue, so it must be there before FileOpen runs.
  DialogAnswers.push_back(chosen);
  main->FileOpen(main);
  // The existence of the data window is the sign that the project opened.
  if (DataEntryWindow()) return main;
  const auto& boxes = Application->MessageBoxes;
  std::string shown = boxes.empty() ? "" : ": " + Cp1252ToUtf8(boxes.back().Text);
  // Line breaks become blanks to keep the report on one line.
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  std::fprintf(stderr, "%s: cannot open %s%s\n", tool, project.c_str(), shown.c_str());
  CloseProjectWithoutScreen(main);
  return nullptr;
}

void CloseProjectWithoutScreen(TMainForm* main) {
  CloseAllWindows();
  delete main;
  FreeDataModule();
}
