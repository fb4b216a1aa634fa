// "Archivos > Asistentes > Combinar horarios" in the main window with the
// merge wizard registered.
#include <cstdlib>
#include <memory>

#include "dataentry/marco_datos.h"
#include "exchange/merge_wizard.h"
#include "exchange/register_merge.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "merge_fixture.h"
#include "platform/forms/dialogs.h"
#include "solution/window/marco_soluc.h"
#include "storage/create_tables.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

class MergeCommandTest : public MergeTest {
 protected:
  TScopedTempFolder drive;
  std::unique_ptr<TMainForm> main;

  void SetUp() override {
    MergeTest::SetUp();
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
  }
  void TearDown() override {
    CloseAllWindows();
    main.reset();
    FreeDataModule();
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    DataFolder.clear();
    unsetenv("MIRTAL_DRIVE");
    MergeTest::TearDown();
  }

  // The main window over the two schools, the wizard driven to its end.
  void MergeThroughTheMenu() {
    ASSERT_TRUE(CreateDataModule());
    CreateTables();
    RegisterDataWindow();
    RegisterSolutionWindow();
    RegisterMerge();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 1100, 760);
    main->Show();
    DialogAnswers.push_back(FileAnswer(morning));
    DialogAnswers.push_back(FileAnswer(afternoon));
    Application->OnModalShow = [](TForm& form) {
      auto* wizard = dynamic_cast<TFormAsistenteFundirHorarios*>(&form);
      if (!wizard) return;
      wizard->BHorario1->Click();
      wizard->BHorario2->Click();
      wizard->BSiguiente->Click();
      wizard->BSiguiente->Click();
    };
    Application->MessageBoxes.clear();
    main->MAsistenteCombinarHorarios1Click(main.get());
  }
};

TEST_F(MergeCommandTest, TheMergedProjectOpensAsANewProject) {
  WriteBothSchools();
  MergeThroughTheMenu();
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(HourCount, 14);
  EXPECT_NE(CurrentDataPath.find("anonimo.dat"), std::string::npos);
  auto* data = dynamic_cast<TMarcoDatos*>(MarcoDatos);
  ASSERT_NE(data, nullptr);
  data->PageControl->SetActivePage(data->TabProfes);
  EXPECT_TRUE(main->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm-merge.png"));
}

TEST_F(MergeCommandTest, AFailedMergeShowsTheStartMenu) {
  WriteBothSchools();
  Cut(afternoon, 5000);
  MergeThroughTheMenu();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, "Archivo incompatible.");
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(main->Menu(), main->MenuInicio);
  EXPECT_FALSE(main->PanelSBDatos->Visible());
  EXPECT_FALSE(main->PanelSBSoluc->Visible());
}

}  // namespace
