// The assignment lines of the generated sample in a data pane narrower
// than their columns, so that the grid shows its horizontal bar: Down and
// the wheel keep the current line whole above the bar, on the record the
// data set is on.
#include <gtest/gtest.h>

#include <string>

#include "data_pane_fixture.h"

namespace {

constexpr int kBar = 16;  // the scroll bars' thickness

TEST_F(DataPaneTest, DownAndTheWheelKeepTheCurrentLineAboveTheHorizontalBar) {
  TDBGrid& grid = *data->DBGridAsig;
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabAsig));
  ASSERT_TRUE(RealClickCell(grid, grid.FixedCols(), grid.FixedRows()));
  int columns = 0;
  for (int c = 0; c < grid.ColCount(); ++c) columns += grid.ColWidths(c) + grid.GridLineWidth();
  ASSERT_GT(columns, grid.Width()) << "the horizontal bar shows";
  ASSERT_GT(grid.RecordRows(), 40);
  const auto inSight = [&](const std::string& when) {
    const TRect cell = grid.CellRect(grid.Col(), grid.Row());
    EXPECT_GT(cell.Height(), 0) << when;
    EXPECT_LE(cell.Bottom, grid.Height() - kBar) << when;
    EXPECT_EQ(grid.DataSet()->RecNo(), grid.Row() - grid.FixedRows() + 1) << when;
  };
  for (int i = 1; i <= 30; ++i) {
    RealKey(VK_DOWN);
    inSight("Down " + std::to_string(i));
  }
  const int at = grid.DataSet()->RecNo();
  const TRect cell = grid.CellRect(grid.Col(), grid.Row());
  for (const int notches : {-2, -5, 3}) {
    const int before = grid.DataSet()->RecNo();
    RealWheel(grid, cell.Left + 5, cell.Top + 5, notches);
    EXPECT_EQ(grid.DataSet()->RecNo(), before - notches) << notches;
    inSight("the wheel " + std::to_string(notches));
  }
  EXPECT_EQ(grid.DataSet()->RecNo(), at + 4);
}

}  // namespace
