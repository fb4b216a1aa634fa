// The right pane of the main window, collapsed while no project is open,
// opens wide enough for its panels when a project is, whatever width the
// settings stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "bench/sample_school.h"
#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "platform/forms/dialogs.h"
#include "solution/window/marco_soluc.h"
#include "storage/config_file.h"
#include "storage/data_module.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

// A width in the start folder's TESSELAR.CFG, in the project's own .CFG;
// 0 leaves that file out.
struct TStoredWidths {
  const char* name;
  int global;
  int project;
};

class InfoPaneProgramTest : public ProgramTest, public ::testing::WithParamInterface<TStoredWidths> {
 protected:
  // The window goes first, while the data module still exists; the module and the globals follow,
  // so that no project, flag or path is carried into the next test. The base class closes last.
  void TearDown() override {
    main.reset();
    FreeDataModule();
    SolutionWindowFactory = nullptr;
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The project file, with its .CFG storing `width` or none; the width the
  // program holds stays.
  std::string WriteProject(int width) {
    const std::string path = start.Path() + "/CENTRO.DAT";
    // Writing the project stores the global InfoPaneWidth, so the program's own value is set aside
    // here and put back below; otherwise the test's width would already be in memory before the
    // project is opened.
    const int held = InfoPaneWidth;
    BuildSampleSchool(2);
    // With width 0 the 520 is only a filler: the .CFG that receives it is removed a few lines
    // down.
    InfoPaneWidth = width > 0 ? width : 520;
    CurrentDataPath = path;  // the project's settings go beside it
    // EXPECT, since ASSERT returns no value and would not compile in a function returning a
    // string.
    EXPECT_EQ(WriteDataFile(path.c_str()), 1);
    EXPECT_TRUE(fs::exists(start.Path() + "/CENTRO.CFG"));
    if (width == 0) fs::remove(start.Path() + "/CENTRO.CFG");
    InfoPaneWidth = held;
    // The model is emptied and its flags cleared so that the later open starts with no project
    // loaded and no changes pending.
    ResetModel();
    DataLoaded = DataModified = 0;
    CurrentDataPath.clear();
    return path;
  }

  void WriteGlobalConfig(int width) {
    StartFolder = start.Path();
    InfoPaneWidth = width;
    WriteConfig(1);
    ASSERT_TRUE(fs::exists(start.Path() + "/TESSELAR.CFG"));
  }

  void StartProgram() {
    CreateDataModule();
    RegisterDataWindow();
    RegisterSolutionWindow();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1366, 740);
    main->Show();
  }

  void Open(const std::string& path) {
    TDialogAnswer answer;
    answer.Text = path;
    // Queued before the command runs, which takes its file name from here; cleared afterwards so
    // that no later dialog finds a leftover answer.
    DialogAnswers.push_back(answer);
    main->FileOpen(main.get());
    DialogAnswers.clear();
  }

  std::unique_ptr<TMainForm> main;
};

TEST_P(InfoPaneProgramTest, TheProjectOpensWithTheRightPaneWideEnoughForItsPanels) {
  const TStoredWidths stored = GetParam();
  // Written before the program starts, so that the start finds it; the project follows the start
  // because WriteProject keeps the width held by then.
  if (stored.global > 0) WriteGlobalConfig(stored.global);
  StartProgram();
  const std::string project = WriteProject(stored.project);
  EXPECT_LE(main->PanelInfo->Width(), 5) << "collapsed without a project";

  Open(project);
  ASSERT_EQ(DataLoaded, 1);
  ASSERT_NE(DataEntryWindow(), nullptr);
  EXPECT_GE(main->PanelInfo->Width(), UsableInfoPaneWidth);
  // At the 1366 set in StartProgram, the pane must stay under 766.
  EXPECT_LT(main->PanelInfo->Width(), main->Width() - 600) << "the data window keeps its room";
  EXPECT_EQ(InfoPaneWidth, main->PanelInfo->Width()) << "the width stored next";
  // A stored width that is already usable must be kept exactly, not merely raised to the minimum.
  if (stored.project >= UsableInfoPaneWidth) {
    EXPECT_EQ(main->PanelInfo->Width(), stored.project);
  }
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(StoredWidths, InfoPaneProgramTest,
                         ::testing::Values(TStoredWidths{"FirstStartProjectWithoutSettings", 0, 0},
                                           TStoredWidths{"NarrowGlobalProjectWithoutSettings", 5, 0},
                                           TStoredWidths{"ProjectStoringANarrowPane", 0, 5},
                                           TStoredWidths{"ProjectStoringAUsablePane", 0, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
