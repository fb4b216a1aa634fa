/*
 * Drives the general parameters command with a scripted dialog and checks the model globals and
 * the child windows afterwards. Both window factories add to one counter, which is cleared after
 * set-up so that it holds only what the command itself makes. The script in
 * Application->OnModalShow plays the user: it fills the edits of the shown dialog and clicks a
 * button, and the test compares the globals once the command returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/forms/application.h"

namespace {

struct TCountedSolutionWindow : TSolutionWindow {
  explicit TCountedSolutionWindow(TComponent* owner) : TSolutionWindow(owner) {
    // Closing marks the window's slot, numbered by its Tag, as free in the main form.
    OnClose = [this](TComponent*, TCloseAction&) { MainForm->SolutionSlotInUse[Tag] = 0; };
  }
};

class ParametersCommandTest : public MainFormTest {
 protected:
  void SetUp() override {
    // The factories go in before the base set-up, so windows made from there on are counted.
    DataWindowFactory = [this](TComponent* owner) {
      ++windowsMade;
      return new TDataWindow(owner);
    };
    SolutionWindowFactory = [this](TComponent* owner) {
      ++windowsMade;
      return new TCountedSolutionWindow(owner);
    };
    MainFormTest::SetUp();
    OpenSolutionWindow();
    windowsMade = 0;
  }
  void TearDown() override {
    MainFormTest::TearDown();
    // The factories capture this fixture, so they must not outlive it; they stay until the base
    // tear-down is done.
    DataWindowFactory = nullptr;
    SolutionWindowFactory = nullptr;
  }

  int windowsMade = 0;
};

TEST_F(ParametersCommandTest, CancelChangesNothingAndKeepsTheWindows) {
  TDataWindow* data = MarcoDatos;
  TSolutionWindow* solution = MarcoSoluc;
  Application->OnModalShow = [](TForm& dialog) {
    auto& parameters = dynamic_cast<TFormParaGen&>(dialog);
    // Both values differ from the 5 expected below, so a Cancel that stored either one would show.
    parameters.EdDias->SetValue(7);
    parameters.EdMaxHoras->SetValue(9);
    parameters.BCancelar->Click();
  };
  form->MParametrosGeneralesClick(nullptr);
  EXPECT_EQ(Application->ModalForms.size(), 1u);
  EXPECT_EQ(DayCount, 5);
  EXPECT_EQ(DefaultMaxPerDay, 5);
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(MarcoDatos, data);
  EXPECT_EQ(MarcoSoluc, solution);
  EXPECT_EQ(windowsMade, 0);
}

// A refused input shows the dialog again with what was typed; OK then
// reshapes the week and the windows are made again from the model.
TEST_F(ParametersCommandTest, TheDialogIsShownAgainUntilAcceptedThenTheWindowsAreRemade) {
  int shown = 0;
  Application->OnModalShow = [&](TForm& dialog) {
    auto& parameters = dynamic_cast<TFormParaGen&>(dialog);
    // The first showing asks for 6 days with a 3 in EdCorte[1] and is refused; the second must
    // still hold the 6, and setting the 3 to 0 lets OK through.
    if (++shown == 1) {
      parameters.EdDias->SetValue(6);
      parameters.EdCorte[1]->SetValue(3);
    } else {
      EXPECT_EQ(parameters.EdDias->IntValue(), 6);
      parameters.EdCorte[1]->SetValue(0);
    }
    parameters.BOK->Click();
  };
  form->MParametrosGeneralesClick(nullptr);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(DayCount, 6);
  // The shared counter reaches 2 for the data and the solution window together.
  EXPECT_EQ(windowsMade, 2);
  EXPECT_NE(MarcoDatos, nullptr);
  EXPECT_NE(MarcoSoluc, nullptr);
}

}  // namespace
