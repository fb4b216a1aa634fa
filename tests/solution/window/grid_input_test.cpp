// The cell under the mouse and under the grid's cursor, and the half-hour
// keys at the edges of the shown hours.
#include <gtest/gtest.h>

#include "solution_window_fixture.h"

namespace {

class GridInputTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleLaidOut();
    grid = w->DrawGridProf;
    savedHalfHour_ = HalfHourMode;
  }
  void TearDown() override {
    HalfHourMode = savedHalfHour_;
    SolutionWindowTest::TearDown();
  }
  TMarcoSoluc* w = nullptr;
  TDrawGrid* grid = nullptr;

 private:
  int savedHalfHour_ = 0;
};

TEST_F(GridInputTest, HeadingsStandForTheFirstCellAndPartlyShownCellsAreNone) {
  const TRect first = grid->CellRect(1, 1);
  const TRect heading = grid->CellRect(0, 0);
  struct TCase {
    const char* what;
    int x, y;
    int result, day, hourSlot, half;
  };
  const int firstSlot = (w->Layout->FirstHour - 1) * 2;
  const std::vector<TCase> cases = {
      {"the corner heading", heading.Left + 2, heading.Top + 2, 1, 0, firstSlot, 0},
      {"the upper half of the first cell", first.Left + 2, first.Top + 2, 1, 0, firstSlot, 0},
      {"the lower half", first.Left + 2, first.Bottom - 2, 1, 0, firstSlot, 1},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(w->CellHitTest(grid, *w->Layout, c.y, c.x), c.result) << c.what;
    EXPECT_EQ(w->Layout->CurrentDay, c.day) << c.what;
    EXPECT_EQ(w->Layout->CurrentHourSlot, c.hourSlot) << c.what;
    EXPECT_EQ(w->Layout->CurrentHalf, c.half) << c.what;
  }
  // A narrow grid shows its last day only in part.
  grid->Parent()->SetWidth(grid->ColWidths(0) + grid->ColWidths(1) + 20);
  w->Realign();
  const TRect partial = grid->CellRect(2, 1);
  ASSERT_GT(partial.Width(), 0);
  EXPECT_EQ(w->CellHitTest(grid, *w->Layout, partial.Top + 2, partial.Left + 2), 0);
}

TEST_F(GridInputTest, TheGridsCursorGivesTheCellOfTheModel) {
  grid->MoveTo(3, 2);
  int day = -1, halfSlot = -1, row = -1;
  ASSERT_EQ(w->CurrentCell(day, halfSlot, row), 1);
  EXPECT_EQ(day, 2);
  EXPECT_EQ(halfSlot, (w->Layout->FirstHour) * 2);
  EXPECT_EQ(row, w->CurrentRow);
  w->CurrentRow = TeacherCount;  // no such teacher
  EXPECT_EQ(w->CurrentCell(day, halfSlot, row), 0);
}

// Up and down step through both halves of each hour; at the first and the
// last shown hour the grid cannot move and only the half changes.
TEST_F(GridInputTest, HalfHourKeysStayInsideTheShownHours) {
  HalfHourMode = 1;
  w->GridLayout(grid, *w->Layout);
  grid->SetFocus();
  const int last = grid->RowCount() - 1;
  struct TCase {
    const char* what;
    int row, half, key;
    int expectedRow, expectedHalf;
  };
  const std::vector<TCase> cases = {
      {"up from a second half", 2, 1, VK_UP, 2, 0},
      {"up from a first half", 2, 0, VK_UP, 1, 1},
      {"down from a first half", 2, 0, VK_DOWN, 2, 1},
      {"down from a second half", 2, 1, VK_DOWN, 3, 0},
      {"up on the first half of the first hour", 1, 0, VK_UP, 1, 1},
      {"up on the second half of the last hour", last, 1, VK_UP, last, 0},
      {"down on the second half of the last hour", last, 1, VK_DOWN, last, 0},
      {"down on the first half of the first hour", 1, 0, VK_DOWN, 1, 1},
  };
  for (const TCase& c : cases) {
    grid->MoveTo(1, c.row);
    w->Layout->CurrentHalf = c.half;
    DispatchKey(grid, c.key, 0, 0);
    DispatchKeyUp(grid, c.key, 0);
    EXPECT_EQ(grid->Row(), c.expectedRow) << c.what;
    EXPECT_EQ(w->Layout->CurrentHalf, c.expectedHalf) << c.what;
  }
}

}  // namespace
