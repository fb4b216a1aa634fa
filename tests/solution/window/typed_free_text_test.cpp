// A placed free text's line retyped in the session panel through real keys
// and clicks, then the program closed or the project saved: the line
// typed is the one the model and the file hold, or the close asks first.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/field_text.h"
#include "platform/core/message_box.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "solution_window_fixture.h"

namespace {

class TypedFreeTextTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    ShowForInput(*main);
    const int* week = GridOf(Teachers[w->CurrentRow]);
    for (int at = 0; at < DayCount * HourCount * 2 && slot < 0; at += 2)
      if (week[at] < 0) slot = at;
    ASSERT_GE(slot, 0);
    text = NewFreeText();
    FreeTexts[text].Slot = static_cast<int16_t>(slot);
    FreeTexts[text].Teacher = static_cast<int16_t>(w->CurrentRow);
    std::strcpy(FreeTexts[text].Lines[0], "Guardia");
    main->MSalvarDatosClick(nullptr);  // the file holds the text
  }

  void ClickSlot(int at) {
    const int col = at / (HourCount * 2) + 1;
    const int row = at % (HourCount * 2) / 2 - ShownHours(*w->Layout).First + 2;
    w->ActiveGrid->SetTopRow(row);
    w->ActiveGrid->SetLeftCol(col);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(*w->ActiveGrid, col, row)) << at;
  }
  // "Reunion" typed over the first line of the text shown in the panel.
  void RetypeFirstLine() {
    ClickSlot(slot);
    TFormInfoSesion& panel = *SessionPanel();
    ASSERT_EQ(panel.PageControl->ActivePage(), panel.TabTextoLibre);
    TDBLookupCombo& line = *panel.DBLookupComboDlgTexto[0];
    ASSERT_EQ(line.Text(), "Guardia");
    RealClick(line);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType("Reunion");
    ASSERT_EQ(line.Text(), "Reunion");
  }

  TMarcoSoluc* w = nullptr;
  int slot = -1;
  int text = -1;
};

TEST_F(TypedFreeTextTest, ClosingAsksAboutTheRetypedLine) {
  RetypeFirstLine();
  Application->MessageBoxes.clear();
  Application->MessageBoxAnswers.assign(1, IDCANCEL);
  main->FileExit(nullptr);
  Application->MessageBoxAnswers.clear();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u) << "the save question";
  EXPECT_FALSE(Application->Terminated());
  EXPECT_STREQ(FreeTexts[text].Lines[0], "Reunion");
}

TEST_F(TypedFreeTextTest, SavingWritesTheRetypedLine) {
  RetypeFirstLine();
  main->MSalvarDatosClick(nullptr);
  const int row = w->CurrentRow;
  std::memset(FreeTexts[text].Lines[0], 0, sizeof FreeTexts[text].Lines[0]);
  ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  const int read = FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), Teachers, row);
  ASSERT_GE(read, 0);
  EXPECT_STREQ(FreeTexts[read].Lines[0], "Reunion");
}

}  // namespace
