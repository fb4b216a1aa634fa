// The data tool panel of the whole program: with a project open it shows
// over the data window, and its font boxes reach the window's own grids.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

// Starts a new project from the menu, brings its data window to the front and changes the font
// size in the main form's tool panel, then reads the size back from the window's controls. The
// data module is created before the form and freed after it, and the shared globals are reset
// last.
class DataToolsProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CreateDataModule();
    RegisterDataWindow();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 1100, 700);
    main->Show();
  }
  void TearDown() override {
    main.reset();
    FreeDataModule();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  std::unique_ptr<TMainForm> main;
};

TEST_F(DataToolsProgramTest, TheSizeBoxReachesTheDataWindowsGridsAndMemo) {
  // Must be in place before the menu click, which opens the parameters dialog and waits for its
  // OK.
  Application->OnModalShow = [](TForm& dialog) { dynamic_cast<TFormParaGen&>(dialog).BOK->Click(); };
  static_cast<TMenuItem*>(main->FindComponent("MNuevosdatos0"))->Click();
  TMarcoDatos* window = DataEntryWindow();
  ASSERT_NE(window, nullptr);
  window->Activate();  // the user turns to the data
  EXPECT_TRUE(main->PanelSBDatos->Visible());
  main->OvcComboSizeFontBox->SetText("11");
  // The handler is called directly with the box as sender, so the check does not depend on SetText
  // raising the event.
  main->OvcComboSizeFontBox->OnChange(main->OvcComboSizeFontBox);
  for (TControl* control : {static_cast<TControl*>(window->DBGridNomAsg), static_cast<TControl*>(window->DBGridAsig),
                            static_cast<TControl*>(window->DBGridConex), static_cast<TControl*>(window->MemoComent)}) {
    SCOPED_TRACE(control->Name);
    EXPECT_EQ(control->Font().Size(), 11);
  }
  // The titles have a font of their own, apart from the one checked in the loop.
  EXPECT_EQ(window->DBGridAsig->TitleFont.Size(), 11);
  main->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm-datos.png");
}

}  // namespace
