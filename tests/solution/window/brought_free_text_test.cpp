// The stored free text brought into the session panel with "Editar" on
// another cell, changed there and put with "Poner": the clicked cell gets
// the changed text and the cell the text came from keeps its own, in the
// model and in the file saved. Brought in on its own cell, the change is
// that text's.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/field_text.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "solution_window_fixture.h"

namespace {

struct TBroughtCase {
  const char* name;
  bool ownCell;  // "Editar" pressed on the text's own cell
};

class BroughtFreeTextTest : public SolutionWindowTest, public ::testing::WithParamInterface<TBroughtCase> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    window = &OpenSampleForClicks();
    ShowForInput(*main);
    teacher = window->CurrentRow;
    const int* week = GridOf(Teachers[teacher]);
    for (int d = 0; d < DayCount && target < 0; ++d)
      for (int h = Shown().First - 1; h < Shown().Last && target < 0; ++h)
        if (week[d * HourCount * 2 + h * 2] < 0) (source < 0 ? source : target) = d * HourCount * 2 + h * 2;
    ASSERT_GE(target, 0);
    const int text = NewFreeText();
    FreeTexts[text] = {static_cast<int16_t>(source), {}, teacher, NoneId, NoneId, {}, {}};
    std::strcpy(FreeTexts[text].Lines[0], "Reunion");
  }

  TShownHours Shown() const { return ShownHours(*window->Layout); }

  void Click(int slot) {
    const int row = slot % (HourCount * 2) / 2 - Shown().First + 2;
    window->ActiveGrid->SetTopRow(row);
    window->ActiveGrid->SetLeftCol(1);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(*window->ActiveGrid, slot / (HourCount * 2) + 1, row));
  }

  // The first line of the teacher's text at the slot; "" for none.
  std::string LineAt(int slot) const {
    const int text = FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), Teachers, teacher);
    return text < 0 ? "" : FieldText(FreeTexts[text].Lines[0]).c_str();
  }

  TMarcoSoluc* window = nullptr;
  int teacher = -1;
  int source = -1;
  int target = -1;
};

TEST_P(BroughtFreeTextTest, TheChangedTextGoesToTheClickedCellOnly) {
  const TBroughtCase& c = GetParam();
  Click(source);
  TFormInfoSesion& panel = *SessionPanel();
  RealClick(*panel.BCopiarTexto);
  const int clicked = c.ownCell ? source : target;
  Click(clicked);
  RealClick(*panel.BEditar);
  ASSERT_EQ(panel.DBLookupComboDlgTexto[0]->Text(), "Reunion");
  RealClick(*panel.DBLookupComboDlgTexto[0]);
  RealType(" Lengua");
  RealClick(*panel.BPonerTexto);

  for (int saved = 0; saved < 2; ++saved) {
    EXPECT_EQ(LineAt(clicked), "Reunion Lengua");
    EXPECT_EQ(LineAt(c.ownCell ? target : source), c.ownCell ? "" : "Reunion");
    if (saved) break;
    main->MSalvarDatosClick(nullptr);
    ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, BroughtFreeTextTest,
                         ::testing::Values(TBroughtCase{"AnotherCell", false}, TBroughtCase{"ItsOwnCell", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
