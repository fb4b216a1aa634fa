// The assignment lines of the generated sample in a data pane narrower
// than their columns, so that the grid shows its horizontal bar: Down and
// the wheel keep the current line whole above the bar, on the record the
// data set is on.
#include <gtest/gtest.h>

#include <string>

#include "data_pane_fixture.h"
#include "kernel/model.h"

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

// A cell of "Asignaturas" clicked, then the data pane made narrower: by the
// splitter before the right panel, dragged with the mouse, or with the
// window. A cell that leaves the pane scrolls back in whole, past the
// fixed N column, and takes what is typed; a cell still in sight stays
// where the user clicked it.
TEST_F(DataPaneTest, TheCurrentCellStaysInSightOfAPaneMadeNarrower) {
  const struct {
    const char* name;
    void (*narrow)(TMainForm& main, int pixels);
  } paths[] = {
      {"the splitter dragged",
       [](TMainForm& m, int pixels) {
         RealMouseDown(*m.SplitVert, 2, 40);
         RealMouseMove(*m.SplitVert, 2 - pixels, 40, ssLeft);
         RealMouseUp(*m.SplitVert, 2 - pixels, 40);
       }},
      {"the window narrower", [](TMainForm& m, int pixels) { m.SetBounds(m.Left(), m.Top(), m.Width() - pixels, m.Height()); }},
  };
  const struct {
    const char* field;
    const char* typed;
    int pupils;  // in the model's line
  } cells[] = {{"NALUM", "31", 31}, {"ASIG", nullptr, 0}};
  TDBGrid& grid = *data->DBGridAsig;
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabAsig));
  ASSERT_EQ(grid.FixedCols(), 2) << "the indicator and N stay";
  for (const auto& path : paths)
    for (const auto& c : cells) {
      SCOPED_TRACE(std::string(path.name) + " " + c.field);
      ASSERT_TRUE(RealClickCell(grid, Column(grid, c.field), grid.FixedRows() + 3));
      const TRect clicked = grid.CellRect(grid.Col(), grid.Row());
      ASSERT_LE(clicked.Right, grid.ClientWidth());
      const int id = Id(grid.DataSet());
      const int width = grid.Width();
      const int pixels = clicked.Right - grid.CellRect(1, grid.Row()).Right;  // the room the cell needs
      path.narrow(*main, pixels);
      ProcessInput();
      ASSERT_LT(grid.Width(), width);
      const TRect cell = grid.CellRect(grid.Col(), grid.Row());
      EXPECT_EQ(cell.Width(), grid.ColWidths(grid.Col()));
      EXPECT_LE(cell.Right, grid.ClientWidth());
      EXPECT_GE(cell.Left, grid.CellRect(1, grid.Row()).Right) << "right of the fixed columns";
      if (!c.typed) {
        EXPECT_EQ(cell.Left, clicked.Left) << "a cell in sight stays";
      } else {
        EXPECT_GT(grid.LeftCol(), grid.FixedCols());
        RealType(std::string(c.typed) + "\t");
        EXPECT_EQ(Id(grid.DataSet()), id);
        EXPECT_EQ(Assignments[id].Pupils, c.pupils);
        EXPECT_EQ(Text(grid.DataSet(), c.field), c.typed);
      }
      path.narrow(*main, -pixels);
      ProcessInput();
      grid.SetLeftCol(grid.FixedCols());  // the bar back at its start
    }
}

}  // namespace
