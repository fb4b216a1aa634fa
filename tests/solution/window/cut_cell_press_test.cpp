// A lesson in a row the grid's bottom edge cuts: a press on its visible
// part scrolls the row into sight, and the cell the grid then highlights
// is the one the window acts on, whether the press was a click (the
// session panel), a right press (the pop-up's commands), a double click
// (the session editor) or the end of a drag (the drop).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/forms/real_input/real_input.h"
#include "solution/manual_placement.h"
#include "solution/session_flags.h"
#include "solution/shown_hours.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

class CutCellPressTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    PlacementReportDialog = [](const TPlacementReport&) { return 1; };
    ShowForInput(*main);
    grid = w->ActiveGrid;
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    PlacementReportDialog = nullptr;
    SolutionWindowTest::TearDown();
  }

  int RowOfSlot(int slot) const { return slot % (HourCount * 2) / 2 - ShownHours(*w->Layout).First + 2; }
  int ColOfSlot(int slot) const { return slot / (HourCount * 2) + 1; }
  int SlotOf(int col, int row) const {
    return (col - 1) * HourCount * 2 + (row + ShownHours(*w->Layout).First - 2) * 2;
  }
  const int* Week() const { return GridOf(Teachers[w->CurrentRow]); }
  // A one-hour lesson of the teacher in view starting at its slot, in a
  // row below the first; -1 none.
  int LessonSlotBelowFirstRow() const {
    for (int slot = 0; slot < DayCount * HourCount * 2; slot += 2) {
      const int s = Week()[slot];
      if (s >= 0 && Sessions[s].Start == slot && Sessions[s].Length == 2 && Sessions[s].Next == s &&
          RowOfSlot(slot) >= 3)
        return slot;
    }
    return -1;
  }
  // The grid shows the rows from the first, the row given cut in half by
  // its bottom edge.
  void CutRow(int row) {
    grid->SetTopRow(1);
    const TRect cell = grid->CellRect(1, row);
    const int bars = grid->Height() - grid->ClientHeight();
    grid->Parent()->SetHeight(grid->Parent()->Height() - grid->Height() + cell.Top + cell.Height() / 2 + bars);
    w->Realign();
    ProcessInput();
    grid->SetTopRow(1);
    ASSERT_GT(grid->CellRect(1, row).Height(), 0);
    ASSERT_GT(grid->CellRect(1, row).Bottom, grid->ClientHeight()) << "the row shows whole";
  }
  // A point in the visible part of the cut cell.
  void PointIn(int col, int row, int& x, int& y) const {
    const TRect cell = grid->CellRect(col, row);
    x = cell.Left + cell.Width() / 2;
    y = cell.Top + 3;
  }

  TMarcoSoluc* w = nullptr;
  TDrawGrid* grid = nullptr;
};

// Each press on the cut cell leaves it current and whole, the layout's
// current lesson that cell's, and acts on it.
TEST_F(CutCellPressTest, APressOnACutRowActsOnTheCellItScrollsIntoSight) {
  const int slot = LessonSlotBelowFirstRow();
  ASSERT_GE(slot, 0);
  const int lesson = Week()[slot];
  const int col = ColOfSlot(slot), row = RowOfSlot(slot);
  int earlier = -1;
  for (int s = 0; s < slot && earlier < 0; s += 2)
    if (Week()[s] >= 0 && Week()[s] != lesson) earlier = s;
  ASSERT_GE(earlier, 0);
  int edited = -1;
  const struct {
    const char* what;
    std::function<void(int, int)> press;
    std::function<bool()> acted;
  } cases[] = {
      {"a click shows the lesson in the session panel",
       [&](int x, int y) { RealClick(*grid, x, y); },
       [&] {
         return PanelSession == lesson && SessionPanel()->CellDay == col - 1 &&
                SessionPanel()->CellHalf == slot % (HourCount * 2);
       }},
      {"the pop-up of a right press marks the lesson",
       [&](int x, int y) {
         RealClick(*grid, x, y, 0, mbRight);
         w->MMarcar->Click();  // the pop-up's item, which the scripted run does not show
       },
       [&] { return (Sessions[lesson].Flags & MarkedFlag) != 0; }},
      {"a double click edits the lesson",
       [&](int x, int y) {
         Application->OnModalShow = [&](TForm& form) {
           edited = static_cast<TFormEditarSesion1&>(form).EditedSession;
           form.SetModalResult(mrCancel);
         };
         RealDblClick(*grid, x, y);
         Application->OnModalShow = nullptr;
       },
       [&] { return edited == lesson; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(RealClickCell(*grid, ColOfSlot(earlier), RowOfSlot(earlier)));
    CutRow(row);
    int x = 0, y = 0;
    PointIn(col, row, x, y);
    c.press(x, y);
    EXPECT_EQ(grid->Col(), col);
    EXPECT_EQ(grid->Row(), row);
    EXPECT_LE(grid->CellRect(col, row).Bottom, grid->ClientHeight());
    EXPECT_EQ(w->Layout->CurrentSession, lesson);
    EXPECT_EQ(w->Layout->CurrentHourSlot, slot % (HourCount * 2));
    EXPECT_TRUE(c.acted());
  }
}

// A lesson dragged onto the visible part of a cut empty cell goes to that
// cell, the one the grid highlights once it has scrolled.
TEST_F(CutCellPressTest, ALessonDroppedOnACutRowGoesToTheCellItScrollsIntoSight) {
  int target = -1;
  for (int slot = 0; slot < DayCount * HourCount * 2 && target < 0; slot += 2)
    if (Week()[slot] < 0 && Week()[slot + 1] < 0 && RowOfSlot(slot) >= 3 &&
        static_cast<unsigned char>(Teachers[w->CurrentRow].Availability[slot]) < 'p')
      target = slot;
  ASSERT_GE(target, 0);
  int source = -1;
  for (int slot = 0; slot < DayCount * HourCount * 2 && source < 0; slot += 2) {
    const int s = Week()[slot];
    if (s >= 0 && Sessions[s].Start == slot && Sessions[s].Length == 2 && Sessions[s].Next == s &&
        RowOfSlot(slot) < RowOfSlot(target) - 1 && !(Sessions[s].Flags & FixedFlag))
      source = slot;
  }
  ASSERT_GE(source, 0);
  const int lesson = Week()[source];
  CutRow(RowOfSlot(target));
  const TRect from = grid->CellRect(ColOfSlot(source), RowOfSlot(source));
  int x = 0, y = 0;
  PointIn(ColOfSlot(target), RowOfSlot(target), x, y);
  RealMouseDown(*grid, from.Left + 5, from.Top + 5);
  RealMouseMove(*grid, x, y);
  RealMouseUp(*grid, x, y);
  EXPECT_EQ(SlotOf(grid->Col(), grid->Row()), target);
  EXPECT_EQ(Sessions[lesson].Start, target);
  EXPECT_EQ(Week()[target], lesson);
}

}  // namespace
