// A free text's line holds 25 characters: the line fields of the session
// panel and of the session editor take no more, so what the cell keeps is
// what the field shows.
#include <gtest/gtest.h>

#include <string>

#include "kernel/field_text.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

// No character repeats, so a line cut at the wrong end or with one missing can't look right. Typed
// must stay above Kept, which is built from it: constants in one file are initialised in order of
// definition.
const std::string Typed = "abcdefghijklmnopqrstuvwxyz0123";  // 30
const std::string Kept = Typed.substr(0, 25);

// Runs one check through two ways of entering the text, chosen by the parameter: false types in
// the panel, true in the editor. Each way leaves the field's text in shown, and the test then
// compares that and the stored record with the first 25 characters.
class FreeTextLineLengthTest : public SolutionWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    ShowForInput(*main);
    const int* week = GridOf(Teachers[w->CurrentRow]);
    for (int at = 0; at < DayCount * HourCount * 2 && slot < 0; at += 2)
      if (week[at] < 0 && FindFreeText(at / (HourCount * 2), at % (HourCount * 2), Teachers, w->CurrentRow) < 0)
        slot = at;
    ASSERT_GE(slot, 0);
    // Real mouse input needs the cell on screen, so the grid is scrolled to it and pending
    // messages are handled first.
    w->ActiveGrid->SetTopRow(Row());
    w->ActiveGrid->SetLeftCol(Col());
    ProcessInput();
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }
  int Col() const { return slot / (HourCount * 2) + 1; }
  // First counts hours from 1: with First 3, the third hour has index 2 and lands on row 1, below
  // the heading.
  int Row() const { return slot % (HourCount * 2) / 2 - ShownHours(*w->Layout).First + 2; }

  // The 30 characters typed into the panel's first line, then "Poner".
  void TypeInPanel() {
    ASSERT_TRUE(RealClickCell(*w->ActiveGrid, Col(), Row()));
    TFormInfoSesion& panel = *SessionPanel();
    ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabTextoLibre));
    RealClick(*panel.DBLookupComboDlgTexto[0]);
    RealType(Typed);
    // Read before the button is pressed, since placing the text may refill the fields.
    shown = panel.DBLookupComboDlgTexto[0]->Text();
    RealClick(*panel.BPonerTexto);
  }

  // The same in the session editor's free-text page, then its "OK".
  void TypeInEditor() {
    // The editor is modal, so its typing is set up before the double click that opens it.
    Application->OnModalShow = [this](TForm& form) {
      auto& editor = dynamic_cast<TFormEditarSesion1&>(form);
      ShowForInput(editor);
      ASSERT_TRUE(RealClickTab(*editor.PageControl, *editor.TabTextoLibre));
      RealClick(*editor.wwDBLookupComboDlgTexto[0]->Edit());
      RealType(Typed);
      shown = editor.wwDBLookupComboDlgTexto[0]->Text();
      RealClick(*editor.BOKTextos);
    };
    ASSERT_TRUE(RealDblClickCell(*w->ActiveGrid, Col(), Row()));
  }

  TMarcoSoluc* w = nullptr;
  int slot = -1;
  std::string shown;
};

TEST_P(FreeTextLineLengthTest, TheLineFieldTakesWhatTheCellKeeps) {
  GetParam() ? TypeInEditor() : TypeInPanel();
  EXPECT_EQ(shown, Kept);
  const TFreeTextRec* text = FreeTextAt(FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), Teachers, w->CurrentRow));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(FieldText(text->Lines[0]).c_str()), Kept);
}

INSTANTIATE_TEST_SUITE_P(Fields, FreeTextLineLengthTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Editor" : "Panel"); });

}  // namespace
