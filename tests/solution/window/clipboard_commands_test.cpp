// The clipboard copies from a window on the generated sample school,
// through the main window's clipboard button and the selection dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "kernel/field_text.h"
#include "mainwindow/form_selec_clip.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "solution_window_fixture.h"

namespace {

class ClipboardCommandsTest : public SolutionWindowTest {
 protected:
  // The button pressed on the view's page with the dialog set by `choose`
  // (OK), or cancelled when choose is null.
  std::string Copy(TMarcoSoluc& w, int kind, const std::function<void(TFormSelecClip&)>& choose) {
    w.PageControl->SelectPage(w.ViewPage(kind));
    // The handler plays the user while the dialog is open. It must be set before the button is
    // clicked, and the clipboard is read only after that click has returned. It is removed
    // afterwards because it refers to this call's own arguments.
    Application->OnModalShow = [&](TForm& form) {
      auto& f = dynamic_cast<TFormSelecClip&>(form);
      // Read before either button is pressed, while the dialog is still showing.
      shownMarks = f.CBMarcas->Visible();
      if (!choose) return f.BCancelar->Click();
      choose(f);
      f.BOK->Click();
    };
    dynamic_cast<TControl*>(main->FindComponent("SpeedButtonCopiaClip"))->Click();
    Application->OnModalShow = nullptr;
    return ClipboardText();
  }
  static int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  }
  bool shownMarks = false;
};

TEST_F(ClipboardCommandsTest, ACancelledDialogLeavesTheClipboardAsItWas) {
  TMarcoSoluc& w = OpenGeneratedSample();
  SetClipboardText("antes");
  EXPECT_EQ(Copy(w, 1, nullptr), "antes");
}

TEST_F(ClipboardCommandsTest, TheRangeIsReadByItsLeadingDigits) {
  TMarcoSoluc& w = OpenGeneratedSample();
  // "2º" has to count as 2, so the range 2 to 3 covers two timetables, each with one start mark
  // and one end mark.
  const std::string text = Copy(w, 2, [](TFormSelecClip& f) {
    f.EdDesde->SetText("2º");
    f.EdHasta->SetText("3");
  });
  EXPECT_TRUE(shownMarks);
  EXPECT_EQ(Count(text, "MINICIO"), 2);
  EXPECT_EQ(Count(text, "MFIN"), 2);
  EXPECT_EQ(text.substr(0, 8), "MINICIO\t");
  // The copy ends in a row of empty cells: with five days, its last five characters are four tabs
  // and a newline.
  EXPECT_EQ(text.substr(text.size() - DayCount), std::string(DayCount - 1, '\t') + "\n");
}

TEST_F(ClipboardCommandsTest, ALongCopyIsWrittenWhole) {
  TMarcoSoluc& w = OpenGeneratedSample();
  TCellLayout& teacher = CellLayouts[2];
  // Filling every item with the same code swells the text past 100,000 characters. One end mark
  // per teacher and the intact last row then show that nothing was cut off.
  for (auto& code : teacher.ItemCodes) std::strcpy(code, "As40");
  const std::string text = Copy(w, 1, [](TFormSelecClip&) {});
  EXPECT_GT(text.size(), 100000u);
  EXPECT_EQ(Count(text, "MFIN"), TeacherCount);
  EXPECT_EQ(text.substr(text.size() - DayCount), std::string(DayCount - 1, '\t') + "\n");
}

TEST_F(ClipboardCommandsTest, TheOverviewFollowsTheTableOrder) {
  TMarcoSoluc& w = OpenGeneratedSample();
  TTable& table = *DataMod->TablaProf;
  // The first record of a teacher: the placeholder "*" stands for none.
  for (table.First(); table.FieldByName("ABREV")->AsString() == "*";) table.Next();
  const std::string first = table.FieldByName("NOMBRE")->AsString();
  // The overview has no start marks, and its first field, up to the first tab, must be the full
  // name from the first real record of the table.
  const std::string text = Copy(w, 4, [](TFormSelecClip& f) { f.CBDias->SetChecked(false); });
  EXPECT_FALSE(shownMarks);
  EXPECT_EQ(text.substr(0, text.find('\t')), first);
  EXPECT_EQ(text.find("MINICIO"), std::string::npos);
}

}  // namespace
