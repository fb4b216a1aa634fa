// A saved state brought back in the whole program is the project in memory,
// while the project's file keeps what it held: closing asks to save exactly
// when the two differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/generation_driver.h"
#include "mainwindow/state_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/forms/real_input/real_input.h"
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
  static std::vector<int> Starts() {
    std::vector<int> starts;
    for (int i = 0; i <= LastSession; ++i) starts.push_back(Sessions[i].Start);
    return starts;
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

// The row the list shows chosen as the dialog opens, or after a deletion,
// is the state "Recuperar" brings back, with no click on a row.
TEST_F(SavedStatesTest, TheHighlightedStateIsTheOneRestored) {
  OpenGeneratedSample(1);
  const std::vector<int> first = Starts();
  main->MSalvarestadoactualClick(main.get());
  RunDrivenGeneration(2);
  std::vector<int> second = Starts();
  ASSERT_NE(first, second);
  const struct {
    const char* how;
    bool secondSaved;
    std::function<void(TFormEstados&)> act;
  } ways[] = {
      {"the one state, as the dialog opens", false, [](TFormEstados&) {}},
      {"the one left after Borrar", true, [](TFormEstados& states) { RealClick(*states.BBorrar); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    if (way.secondSaved) {
      second = Starts();
      main->MSalvarestadoactualClick(main.get());
    }
    std::string listed;
    Application->OnModalShow = [&](TForm& dialog) {
      auto& states = dynamic_cast<TFormEstados&>(dialog);
      ShowForInput(states);
      way.act(states);
      TListBox& list = *states.ListBoxEstados;
      if (list.Items().Count() == 1 && list.Selected(0)) listed = list.Items()[0].substr(0, 2);
      RealClick(*states.BRecuperar);
    };
    Application->MessageBoxAnswers = {IDNO};
    main->MRecuperarEstadosAnterioresClick(main.get());
    Application->OnModalShow = nullptr;
    ASSERT_FALSE(listed.empty()) << "one state left in the list, shown chosen";
    EXPECT_EQ(Starts(), listed == "01" ? first : second);
    RunDrivenGeneration(2);  // the second timetable again for the next way
  }
}

}  // namespace
