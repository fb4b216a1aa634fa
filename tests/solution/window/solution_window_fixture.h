// The whole program on a copy of the sample school: the data module, the
// main window with the data, generation and solution windows registered,
// the project opened as the open command opens it, and a driven
// generation that leaves a timetable and the first solution window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "bench/generation_driver.h"
#include "dataentry/marco_datos.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/dialogs.h"
#include "platform/system/sound.h"
#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"
#include "storage/create_tables.h"
#include "storage/data_module.h"
#include "storage/settings.h"

class SolutionWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DialogAnswers.clear();
    SoundEnabled = false;
    CreateDataModule();
    RegisterDataWindow();
    RegisterGenerationWindow();
    RegisterSolutionWindow();
    main = std::make_unique<TMainForm>(nullptr);
    CreateTables();
  }
  void TearDown() override {
    CloseAllWindows();
    Application->ProcessMessages();
    main.reset();
    FreeDataModule();
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The sample school opened and generated; the docked window shown.
  TMarcoSoluc& OpenGeneratedSample(std::uint32_t seed = 1) {
    namespace fs = std::filesystem;
    const fs::path source(MIRTAL_SAMPLE_SCHOOL);
    for (const auto& entry : fs::directory_iterator(source.parent_path()))
      fs::copy_file(entry.path(), fs::path(start.Path()) / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    TDialogAnswer chosen;
    chosen.Text = Utf8ToCp1252(start.Path() + "/" + source.filename().string());
    DialogAnswers.push_back(chosen);
    main->FileOpen(main.get());
    RunDrivenGeneration(seed);
    main->Show();
    return *Window(0);
  }

  // The generated sample in a main window of 1200 x 800 with the third
  // layout, as the window tests see it.
  TMarcoSoluc& OpenSampleLaidOut() {
    TMarcoSoluc& window = OpenGeneratedSample();
    main->SetBounds(0, 0, 1200, 800);
    main->LayoutClick(main->SBLayout3);
    return window;
  }

  // The generated sample inside the offscreen screen, where real clicks
  // land: 800 x 600, third layout, the session panel 330 wide.
  TMarcoSoluc& OpenSampleForClicks() {
    TMarcoSoluc& window = OpenGeneratedSample();
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 800, 600);
    main->LayoutClick(main->SBLayout3);
    main->PanelInfo->SetWidth(330);
    return window;
  }

  static TMarcoSoluc* Window(int slot) {
    return MainForm && MainForm->SolutionSlotInUse[slot] ? dynamic_cast<TMarcoSoluc*>(ListaMarcoSoluc[slot])
                                                         : nullptr;
  }

  static std::string Screenshots() { return MIRTAL_SCREENSHOTS; }

  std::unique_ptr<TMainForm> main;
};
