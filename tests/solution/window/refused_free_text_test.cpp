// "No poner" in the report of the session panel's "Poner texto" keeps what
// was typed, the lines and the targets, for the planner to change, in the
// docked window and in a floating one (whose activation as the report
// closes shows the panel afresh); the timetable keeps the text in the way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generation/window/form_informe.h"
#include "kernel/field_text.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

class RefusedFreeTextTest : public SolutionWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    OpenSampleForClicks();
    ShowForInput(*main);
    w = Window(0);
    if (GetParam()) {
      main->MMarcoSolucionesClick(main.get());
      w = Window(1);
      ASSERT_NE(w, nullptr);
      w->SetBounds(0, 90, 460, 480);  // clear of the session panel
      Application->Scripted = false;
      ShowForInput(*w);
      Application->Scripted = true;
    }
    const int* week = GridOf(Teachers[w->CurrentRow]);
    for (int at = 0; at < DayCount * HourCount * 2 && slot < 0; at += 2)
      if (week[at] < 0) slot = at;
    ASSERT_GE(slot, 0);
    for (int g = 0; g < GroupCount && group.empty(); ++g)
      if (Groups[g].Id == g && !FieldIs(Groups[g].Abbrev, "*") && GridOf(Groups[g])[slot] < 0)
        group = FieldText(Groups[g].Abbrev).c_str();
    ASSERT_FALSE(group.empty());
    const int text = NewFreeText();
    FreeTexts[text].Slot = static_cast<int16_t>(slot);
    FreeTexts[text].Teacher = w->CurrentRow;
    std::strcpy(FreeTexts[text].Lines[0], "Guardia");
    Application->OnModalShow = [this](TForm& form) {
      if (auto* report = dynamic_cast<TFormInforme*>(&form)) {
        reported = true;
        RealClick(*report->BNoPoner);
      }
    };
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }

  void ClickSlot() {
    const int col = slot / (HourCount * 2) + 1;
    const int row = slot % (HourCount * 2) / 2 - ShownHours(*w->Layout).First + 2;
    w->ActiveGrid->SetTopRow(row);
    w->ActiveGrid->SetLeftCol(col);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(*w->ActiveGrid, col, row));
  }

  TMarcoSoluc* w = nullptr;
  int slot = -1;
  std::string group;  // free at the slot: the typed text is put there too
  bool reported = false;
};

TEST_P(RefusedFreeTextTest, NoPonerKeepsTheTypedTextAndTargets) {
  ClickSlot();
  TFormInfoSesion& panel = *SessionPanel();
  ASSERT_EQ(panel.PageControl->ActivePage(), panel.TabTextoLibre);
  RealClick(*panel.BLimpiarTexto);
  RealClick(*panel.DBLookupComboDlgTexto[0]);
  RealType("Reunion");
  RealClick(*panel.wwDBLookupComboDlgGruposTexto->Edit());
  RealType(group);
  RealClick(*panel.BPonerTexto);
  ASSERT_TRUE(reported);
  EXPECT_EQ(panel.PageControl->ActivePage(), panel.TabTextoLibre);
  EXPECT_EQ(panel.DBLookupComboDlgTexto[0]->Text(), "Reunion");
  EXPECT_EQ(panel.wwDBLookupComboDlgProfesTexto->Text(), FieldText(Teachers[w->CurrentRow].Abbrev).c_str());
  EXPECT_EQ(panel.wwDBLookupComboDlgGruposTexto->Text(), group);
  const TFreeTextRec* kept = FreeTextAt(FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), Teachers, w->CurrentRow));
  ASSERT_NE(kept, nullptr);
  EXPECT_STREQ(kept->Lines[0], "Guardia");
  for (int i = 0; i < FreeTextCapacity; ++i)
    EXPECT_FALSE(FreeTexts[i].Slot >= 0 && FieldIs(FreeTexts[i].Lines[0], "Reunion")) << i;
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedFreeTextTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Floating" : "Docked"; });

}  // namespace
