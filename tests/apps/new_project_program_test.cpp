// A new project in the whole program: the data window of the empty
// project, its first save under a name, and the file read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dataentry/marco_datos.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/data_module.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

class NewProjectProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("MIRTAL_DRIVE")) savedDrive_ = old;
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
    savedFolder_ = fs::current_path();
    fs::current_path(start.Path());
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswers.clear();
    CreateDataModule();
    RegisterDataWindow();
    main = std::make_unique<TMainForm>(nullptr);
  }
  void TearDown() override {
    main.reset();
    FreeDataModule();
    Application->ClearScript();
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    fs::current_path(savedFolder_);
    if (savedDrive_)
      setenv("MIRTAL_DRIVE", savedDrive_->c_str(), 1);
    else
      unsetenv("MIRTAL_DRIVE");
  }

  void Click(const char* item) { static_cast<TMenuItem*>(main->FindComponent(item))->Click(); }

  TScopedTempFolder start;
  TScopedTempFolder drive;
  std::unique_ptr<TMainForm> main;

 private:
  fs::path savedFolder_;
  std::optional<std::string> savedDrive_;
};

TEST_F(NewProjectProgramTest, ANewProjectIsSavedUnderItsNameAndOpensAgain) {
  Application->OnModalShow = [](TForm& dialog) {
    auto& parameters = dynamic_cast<TFormParaGen&>(dialog);
    parameters.EdHoras->SetValue(7);
    parameters.BOK->Click();
  };
  Click("MNuevosdatos0");
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(main->Menu(), main->MenuDatos);
  EXPECT_EQ(HourCount, 7);

  // Its first save asks for a name.
  TDialogAnswer answer;
  answer.Text = start.Path() + "/centro.dat";
  DialogAnswers.push_back(answer);
  main->MSalvarDatosClick(nullptr);
  ASSERT_TRUE(fs::exists(start.Path() + "/centro.DAT"));
  EXPECT_EQ(DataModified, 0);

  HourCount = 5;
  DialogAnswers.push_back(answer);
  main->FileOpen(nullptr);
  EXPECT_EQ(HourCount, 7);
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_NE(MarcoDatos, nullptr);
}

}  // namespace
