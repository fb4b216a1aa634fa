// A free text dragged or pasted onto a cell where the row has a text
// already takes that text's place: the cell shows the text put there, in
// the model and in the file saved, and keeps no second text behind it; a
// text the row shared with a group stays the group's.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generation/window/form_informe.h"
#include "kernel/field_text.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "solution_window_fixture.h"

namespace {

struct TOverCase {
  const char* name;
  bool drag;    // else copied in the panel and pasted with Ctrl+V
  bool shared;  // the text there is a group's too
};

class TextOverTextTest : public SolutionWindowTest, public ::testing::WithParamInterface<TOverCase> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    window = &OpenSampleForClicks();
    ShowForInput(*main);
    teacher = window->CurrentRow;
    const int* week = GridOf(Teachers[teacher]);
    const TShownHours shown = ShownHours(*window->Layout);
    for (int d = 0; d < DayCount && moved < 0; ++d)
      for (int h = shown.First - 1; h < shown.Last && moved < 0; ++h)
        if (week[d * HourCount * 2 + h * 2] < 0) (kept < 0 ? kept : moved) = d * HourCount * 2 + h * 2;
    ASSERT_GE(moved, 0);
    PutText(kept, "Guardia");
    PutText(moved, "Biblioteca");
    if (GetParam().shared) ShareWithAGroup();
    Application->OnModalShow = [](TForm& form) {
      if (auto* report = dynamic_cast<TFormInforme*>(&form)) RealClick(*report->BPoner);
    };
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }

  void PutText(int slot, const char* line) {
    const int text = NewFreeText();
    FreeTexts[text] = {static_cast<int16_t>(slot), {}, teacher, NoneId, NoneId, {}, {}};
    std::strcpy(FreeTexts[text].Lines[0], line);
  }

  // The text at the kept cell named for a group free at that hour too.
  void ShareWithAGroup() {
    for (int g = 0; g < GroupCount && group < 0; ++g)
      if (GridOf(Groups[g])[kept] < 0) group = g;
    ASSERT_GE(group, 0);
    FreeTexts[FindFreeText(kept / (HourCount * 2), kept % (HourCount * 2), Teachers, teacher)].Group = group;
  }

  TPoint Centre(int slot) {
    TDrawGrid& grid = *window->ActiveGrid;
    grid.SetTopRow(1);
    grid.SetLeftCol(1);
    ProcessInput();
    const int row = slot % (HourCount * 2) / 2 - ShownHours(*window->Layout).First + 2;
    const TRect cell = grid.CellRect(slot / (HourCount * 2) + 1, row);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  }

  void Drag(int from, int to) {
    TDrawGrid& grid = *window->ActiveGrid;
    const TPoint a = Centre(from), b = Centre(to);
    ASSERT_GT(b.X, 0);
    RealMouseDown(grid, a.X, a.Y);
    RealMouseMove(grid, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
    RealMouseMove(grid, b.X, b.Y);
    RealMouseUp(grid, b.X, b.Y);
  }

  void CopyAndPaste(int from, int to) {
    const TPoint a = Centre(from);
    RealClick(*window->ActiveGrid, a.X, a.Y);
    TFormInfoSesion& panel = *SessionPanel();
    ASSERT_EQ(panel.PageControl->ActivePage(), panel.TabTextoLibre);
    RealClick(*panel.BCopiarTexto);
    const TPoint b = Centre(to);
    RealClick(*window->ActiveGrid, b.X, b.Y);
    RealKey('V', ssCtrl);
  }

  // The teacher's texts at the slot: their first lines.
  std::vector<std::string> TextsAt(int slot) const {
    std::vector<std::string> lines;
    for (int i = 0; i < FreeTextCapacity; ++i)
      if (FreeTexts[i].Slot == slot && FreeTexts[i].Teacher == teacher)
        lines.emplace_back(FieldText(FreeTexts[i].Lines[0]).c_str());
    return lines;
  }

  TMarcoSoluc* window = nullptr;
  int teacher = -1;
  int kept = -1;
  int moved = -1;
  int group = -1;
};

TEST_P(TextOverTextTest, TheTextPutThereIsTheCellsOnlyText) {
  const TOverCase& c = GetParam();
  c.drag ? Drag(moved, kept) : CopyAndPaste(moved, kept);
  const std::vector<std::string> left = c.drag ? std::vector<std::string>{} : std::vector<std::string>{"Biblioteca"};
  for (int saved = 0; saved < 2; ++saved) {
    EXPECT_EQ(TextsAt(kept), std::vector<std::string>{"Biblioteca"});
    const int shown = FindFreeText(kept / (HourCount * 2), kept % (HourCount * 2), Teachers, teacher);
    ASSERT_GE(shown, 0);
    EXPECT_TRUE(FieldIs(FreeTexts[shown].Lines[0], "Biblioteca"));
    EXPECT_EQ(TextsAt(moved), left);
    if (c.shared) {
      const int groups = FindFreeText(kept / (HourCount * 2), kept % (HourCount * 2), Groups, group);
      ASSERT_GE(groups, 0);
      EXPECT_TRUE(FieldIs(FreeTexts[groups].Lines[0], "Guardia"));
      EXPECT_EQ(FreeTexts[groups].Teacher, NoneId);
    }
    if (saved) break;
    main->MSalvarDatosClick(nullptr);
    ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Puts, TextOverTextTest,
                         ::testing::Values(TOverCase{"Dragged", true, false}, TOverCase{"Pasted", false, false},
                                           TOverCase{"DraggedOverAGroupsToo", true, true},
                                           TOverCase{"PastedOverAGroupsToo", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
