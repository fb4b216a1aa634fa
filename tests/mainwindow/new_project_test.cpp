// "Nuevos datos": the save question first, then an empty project shaped
// by the general parameters, in the project state and saved like any
// other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/system/ini_file.h"
#include "storage/project_digest.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

class NewProjectTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    // The user makes a six-day week and accepts it.
    Application->OnModalShow = [](TForm& dialog) {
      // Casting to a reference throws if another dialog opens, so an unexpected form cannot pass
      // unnoticed. The handler is installed after the base SetUp, which creates Application and
      // clears its script.
      auto& parameters = dynamic_cast<TFormParaGen&>(dialog);
      parameters.EdDias->SetValue(6);
      parameters.BOK->Click();
    };
  }
  void TearDown() override {
    MainFormTest::TearDown();
    // A global that may still name a folder of this test; it is emptied so that the next test does
    // not start there.
    DataFolder.clear();
  }
};

TEST_F(NewProjectTest, ANewProjectIsAnonymousInTheDataFolderAndReady) {
  fs::create_directory(folder.Path() + "/datos");
  // The main form already exists at this point, so the data folder has to be picked up when the
  // new project is made.
  TIniFile(folder.Path() + "/Tesselar.ini").WriteString("Path", "Path", folder.Path() + "/datos");
  // Values of an earlier project. The new one must replace both: the days with the 6 from the
  // dialog, the half-hour mode with 0.
  DayCount = 3;
  HalfHourMode = 1;
  form->FileNew(nullptr);

  EXPECT_EQ(CurrentDataPath, folder.Path() + "/datos/anonimo.dat");
  EXPECT_EQ(DayCount, 6);
  EXPECT_EQ(HourCount, 6);
  EXPECT_EQ(HalfHourMode, 0);
  EXPECT_EQ(DefaultMaxPerDay, 5);
  EXPECT_EQ(DefaultMinPerDay, 2);
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(SolutionExists, 1);
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(SolutionModified, 0);
  // The project counts as unmodified, but its keys are marked for rebuilding.
  EXPECT_EQ(KeysDirty, 1);
  EXPECT_EQ(form->Menu(), form->MenuDatos);
  EXPECT_EQ(form->SolutionSlotInUse[0], 1);
  // A single box, the notice about the file name: with no project loaded there is nothing to ask
  // about saving.
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("ANONIMO.DAT"), std::string::npos);
  EXPECT_EQ(Application->MessageBoxes[0].Icon(), MB_ICONEXCLAMATION);
}

// A new project is saved and read back like any other.
TEST_F(NewProjectTest, ANewProjectSavesAndReadsBack) {
  form->FileNew(nullptr);
  const std::string path = folder.Path() + "/centro.dat";
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  // Noted after the write and compared after the read, so the session number has to come back
  // unchanged.
  const int lastSession = LastSession;
  // Both values are spoiled on purpose; otherwise the checks would pass without anything being
  // read.
  DayCount = 5;
  DefaultMaxPerDay = 0;
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(DayCount, 6);
  EXPECT_EQ(HourCount, 6);
  EXPECT_EQ(DefaultMaxPerDay, 5);
  EXPECT_EQ(TeacherCount, 0);
  EXPECT_EQ(LastSession, lastSession);
}

TEST_F(NewProjectTest, CancelToTheSaveQuestionKeepsTheProject) {
  // Editing the data or the timetable alone must be enough to bring the question.
  for (const bool dataEdited : {true, false}) {
    CurrentDataPath = folder.Path() + "/centro.dat";
    DayCount = 4;
    DataLoaded = 1;
    // Taken once the path and the day count are set, so the comment below is the only difference
    // from the saved state.
    TakeSavedDigest();
    (dataEdited ? DataComment : SolutionComment)[0] = 'x';
    Application->ClearScript();
    Application->MessageBoxAnswers = {IDCANCEL};
    form->FileNew(nullptr);
    EXPECT_EQ(CurrentDataPath, folder.Path() + "/centro.dat");
    EXPECT_EQ(DayCount, 4);
    // Cancel has to stop before the parameters dialog opens, not only before the model changes.
    EXPECT_TRUE(Application->ModalForms.empty());
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Application->MessageBoxes[0].Buttons(), MB_YESNOCANCEL);
  }
}

// Nothing edited since the last new project: no question, a new one.
TEST_F(NewProjectTest, AnUneditedProjectIsReplacedWithoutAQuestion) {
  form->FileNew(nullptr);
  // The first call left its own notice. With the list emptied, the one box counted below belongs
  // to the second call.
  Application->MessageBoxes.clear();
  form->FileNew(nullptr);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("ANONIMO.DAT"), std::string::npos);
}

}  // namespace
