// A new project in the whole program: the data window of the empty
// project, its first save under a name, and the file read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "storage/data_module.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

class NewProjectProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DialogAnswers.clear();
    CreateDataModule();
    RegisterDataWindow();
    main = std::make_unique<TMainForm>(nullptr);
  }
  void TearDown() override {
    main.reset();
    FreeDataModule();
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  void Click(const char* item) { static_cast<TMenuItem*>(main->FindComponent(item))->Click(); }

  std::unique_ptr<TMainForm> main;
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

  HourCount = 5;  // a change the open asks about: No
  DialogAnswers.push_back(answer);
  Application->MessageBoxAnswers = {IDNO};
  main->FileOpen(nullptr);
  EXPECT_EQ(HourCount, 7);
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_NE(MarcoDatos, nullptr);
}

}  // namespace
