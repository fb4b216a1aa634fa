// The mouse wheel over a timetable moves its current cell a row a notch,
// as Up and Down do: the cell stays in sight and the session panel shows
// the cell the grid highlights, in a teacher's week and in the overview of
// all groups (where the row is the group).
#include <gtest/gtest.h>

#include "platform/forms/real_input/real_input.h"
#include "solution/manual_placement.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

class TimetableWheelTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    ShowForInput(*main);
  }
  // The panel's cell and lesson are those of the grid's current cell.
  void ExpectPanelOnCurrentCell(const char* what) {
    int day = -1, half = -1, row = -1;
    ASSERT_TRUE(w->CurrentCell(day, half, row)) << what;
    ASSERT_NE(SessionPanel(), nullptr) << what;
    EXPECT_EQ(SessionPanel()->CellRow, row) << what;
    EXPECT_EQ(SessionPanel()->CellDay, day) << what;
    EXPECT_EQ(SessionPanel()->CellHalf, half) << what;
    EXPECT_EQ(PanelSession, GridOf(w->Rows[row])[day * HourCount * 2 + half]) << what;
    TDrawGrid& grid = *w->ActiveGrid;
    const TRect cell = grid.CellRect(grid.Col(), grid.Row());
    EXPECT_GT(cell.Height(), 0) << what;
    EXPECT_LE(cell.Bottom, grid.ClientHeight()) << what;
  }

  TMarcoSoluc* w = nullptr;
};

TEST_F(TimetableWheelTest, EachNotchMovesTheCurrentCellARowAndThePanelFollows) {
  const struct {
    const char* what;
    TTabSheet* page;
  } views[] = {{"a teacher's week", w->TabProfe}, {"all groups", w->TabGrupos}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.what);
    if (w->PageControl->ActivePage() != v.page) {
      ASSERT_TRUE(RealClickTab(*w->PageControl, *v.page));
    }
    TDrawGrid& grid = *w->ActiveGrid;
    grid.SetTopRow(1);
    grid.SetLeftCol(1);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(grid, 2, 1));
    const TRect cell = grid.CellRect(2, 1);
    RealWheel(grid, cell.Left + 5, cell.Top + 5, -3);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);
    ExpectPanelOnCurrentCell("three notches down");
    RealWheel(grid, cell.Left + 5, cell.Top + 5, 1);
    EXPECT_EQ(grid.Row(), 3);
    ExpectPanelOnCurrentCell("one notch up");
    if (v.page == w->TabGrupos) {
      EXPECT_EQ(w->CurrentRow, RowListEntry(2));
    }
    const int last = grid.RowCount() - 1;
    RealWheel(grid, cell.Left + 5, cell.Top + 5, -(last + 2));
    EXPECT_EQ(grid.Row(), last);
    ExpectPanelOnCurrentCell("past the last row");
  }
}

}  // namespace
