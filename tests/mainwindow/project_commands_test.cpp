#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "mainwindow/pending_globals.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

TDialogAnswer Answer(const std::string& file) {
  TDialogAnswer answer;
  answer.Text = file;
  return answer;
}

class ProjectCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswers.clear();
    DialogsShown.clear();
    saved_ = fs::current_path();
    fs::current_path(folder.Path());
    form = std::make_unique<TMainForm>(nullptr);
  }
  void TearDown() override {
    form.reset();
    DataModified = SolutionModified = DataLoaded = 0;
    CurrentDataPath.clear();
    DialogAnswers.clear();
    fs::current_path(saved_);
  }

  TScopedTempFolder folder;
  std::unique_ptr<TMainForm> form;

 private:
  fs::path saved_;
};

// Yes to the save question, then No to saving under "anonimo": nothing was
// saved, so the command ends before anything is closed or read.
TEST_F(ProjectCommandsTest, AYesWhoseSaveIsDeclinedEndsTheCommand) {
  CurrentDataPath = folder.Path() + "/anonimo.dat";
  DataModified = 1;
  Application->MessageBoxAnswers = {IDYES, IDNO};
  form->FileOpen(nullptr);
  EXPECT_TRUE(DialogsShown.empty());
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(Application->MessageBoxes.size(), 2u);
  Application->MessageBoxAnswers = {IDYES, IDNO};
  form->NuevaSolucClick(nullptr);
  EXPECT_EQ(Application->MessageBoxes.size(), 4u) << "no question about the solution";
}

// A file that cannot be read leaves an empty project that is anonymous,
// so a save cannot put it over the file.
TEST_F(ProjectCommandsTest, AFailedOpenLeavesAnAnonymousProject) {
  std::ofstream(folder.Path() + "/CURSO.DAT") << "not a project";
  DialogAnswers.push_back(Answer(folder.Path() + "/curso.dat"));
  form->FileOpen(nullptr);
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(fs::path(CurrentDataPath).filename().string().find("anonimo.dat") != std::string::npos, true)
      << CurrentDataPath;
  std::ifstream file(folder.Path() + "/CURSO.DAT");
  std::string text;
  std::getline(file, text);
  EXPECT_EQ(text, "not a project");
}

TEST_F(ProjectCommandsTest, OpeningAnotherExtensionIsRefused) {
  CurrentDataPath = "C:\\DATOS\\VIEJO.DAT";
  DialogAnswers.push_back(Answer(folder.Path() + "/curso.txt"));
  form->FileOpen(nullptr);
  ASSERT_FALSE(Application->MessageBoxes.empty());
  EXPECT_EQ(Application->MessageBoxes.back().Text, "La extensi\xF3n debe ser  'DAT'");
  EXPECT_EQ(CurrentDataPath, "C:\\DATOS\\VIEJO.DAT");
}

// Saving a state writes the next free number beside the project.
TEST_F(ProjectCommandsTest, SavingAStateTakesTheLowestFreeNumber) {
  CurrentDataPath = folder.Path() + "/CENTRO.DAT";
  for (const char* name : {"CENTRO.M01", "CENTRO.MOM"}) std::ofstream(folder.Path() + "/" + name) << "x";
  form->MSalvarestadoactualClick(nullptr);
  EXPECT_TRUE(fs::exists(folder.Path() + "/CENTRO.M02"));
  EXPECT_EQ(CurrentDataPath, folder.Path() + "/CENTRO.DAT");
}

}  // namespace
