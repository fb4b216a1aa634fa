// A saved state brought back in the whole program is the project in memory,
// while the project's file keeps what it held: closing asks to save exactly
// when the two differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bench/generation_driver.h"
#include "mainwindow/state_dialogs.h"
#include "platform/core/message_box.h"
#include "solution/window/solution_window_fixture.h"
#include "storage/project_digest.h"

namespace {

class SavedStatesTest : public SolutionWindowTest {
 protected:
  void Restore(int index) {
    Application->OnModalShow = [index](TForm& dialog) {
      auto& states = dynamic_cast<TFormEstados&>(dialog);
      states.ListBoxEstados->SetItemIndex(index);
      states.BRecuperar->Click();
    };
    main->MRecuperarEstadosAnterioresClick(main.get());
    Application->OnModalShow = nullptr;
  }
  // The boxes that closing showed, answered Cancel.
  int CloseQuestions() {
    Application->ClearScript();
    Application->MessageBoxAnswers = {IDCANCEL};
    main->FileExit(main.get());
    return static_cast<int>(Application->MessageBoxes.size());
  }
};

TEST_F(SavedStatesTest, ClosingAfterARestoreAsksWhenTheStateDiffersFromTheFile) {
  OpenGeneratedSample(1);
  main->MSalvarDatosClick(main.get());
  main->MSalvarestadoactualClick(main.get());
  RunDrivenGeneration(2);  // another timetable, saved over the first
  main->MSalvarDatosClick(main.get());
  ASSERT_FALSE(ProjectChangedSinceSaved());

  Application->ClearScript();
  Restore(0);
  ASSERT_TRUE(Application->MessageBoxes.empty()) << "nothing to ask before the restore";
  EXPECT_EQ(CloseQuestions(), 1) << "the first timetable is not in the file";
  EXPECT_FALSE(Application->Terminated()) << "Cancel keeps the program";
  EXPECT_TRUE(main->Visible());

  main->MSalvarDatosClick(main.get());  // the file holds the state now
  Restore(0);
  EXPECT_EQ(CloseQuestions(), 0);
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
