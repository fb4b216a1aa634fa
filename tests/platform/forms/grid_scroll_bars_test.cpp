// The room a grid's cells have is what its scroll bars leave: the current
// cell moved by a key or a click is scrolled whole into that room, never
// left under a bar.
#include <string>

#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/real_input/real_input.h"

namespace {

constexpr int kBar = 16;  // the scroll bars' thickness

// A grid of 300 x 200 in a window, cells of 48 x 20 and one-pixel lines.
struct GridScrollBarsTest : FormsTest {
  TForm form{nullptr};
  TDrawGrid* grid = nullptr;
  void SetUp() override {
    FormsTest::SetUp();
    form.SetBounds(0, 0, 320, 220);
    grid = new TDrawGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 300, 200);
    grid->SetDefaultColWidth(48);
    grid->SetDefaultRowHeight(20);
  }
  void Shape(int cols, int rows) {
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
  }
  // The current cell shows whole, left of and above the bars.
  void ExpectCurrentWhole(const std::string& when) {
    const TRect cell = grid->CellRect(grid->Col(), grid->Row());
    EXPECT_GT(cell.Width(), 0) << when;
    EXPECT_LE(cell.Right, grid->Width() - kBar) << when;
    EXPECT_LE(cell.Bottom, grid->Height() - kBar) << when;
  }
};

TEST_F(GridScrollBarsTest, TheClientAreaIsWhatTheBarsOnShowLeave) {
  const struct {
    const char* what;
    int cols, rows, width, height;
  } cases[] = {
      {"all cells fit", 4, 5, 300, 200},
      {"rows too many", 4, 20, 300 - kBar, 200},
      {"columns too many", 12, 5, 300, 200 - kBar},
      {"both", 12, 20, 300 - kBar, 200 - kBar},
      {"the columns fit only beside no vertical bar", 6, 20, 300 - kBar, 200 - kBar},
      {"the rows fit only above no horizontal bar", 12, 9, 300 - kBar, 200 - kBar},
  };
  for (const auto& c : cases) {
    Shape(c.cols, c.rows);
    EXPECT_EQ(grid->ClientWidth(), c.width) << c.what;
    EXPECT_EQ(grid->ClientHeight(), c.height) << c.what;
  }
}

// Row 8 and column 5 are the first ones the bars cut.
TEST_F(GridScrollBarsTest, KeysAndAClickOnACutCellBringItWholeIntoSight) {
  Shape(12, 20);
  ShowForInput(form);
  const struct {
    const char* what;
    int col, row;
    int key;
    int newCol, newRow;
  } keys[] = {
      {"Down from the last whole row", 1, 7, VK_DOWN, 1, 8},
      {"PgDn from the top", 1, 1, VK_NEXT, 1, 7},
      {"Right from the last whole column", 4, 1, VK_RIGHT, 5, 1},
  };
  for (const auto& k : keys) {
    grid->SetTopRow(1);
    grid->SetLeftCol(1);
    grid->MoveTo(k.col, k.row);
    RealClickCell(*grid, k.col, k.row);
    RealKey(k.key);
    EXPECT_EQ(grid->Col(), k.newCol) << k.what;
    EXPECT_EQ(grid->Row(), k.newRow) << k.what;
    ExpectCurrentWhole(k.what);
  }
  grid->SetTopRow(1);
  grid->SetLeftCol(1);
  ProcessInput();
  const TRect cut = grid->CellRect(1, 8);
  ASSERT_LT(cut.Top + 2, grid->Height() - kBar);
  RealClick(*grid, cut.Left + 5, cut.Top + 2);
  EXPECT_EQ(grid->Row(), 8);
  ExpectCurrentWhole("a click on the row the bar cuts");
}

// The handlers of a press, a drag and a release on a cut cell read a point
// on the cell the grid made current and scrolled into sight, not on the
// one the scroll brought under the pointer.
TEST_F(GridScrollBarsTest, MouseHandlersReadThePointOnTheCellTheGridScrolledTo) {
  Shape(12, 20);
  ShowForInput(form);
  std::string seen;
  const auto cellOf = [&](const char* what, int x, int y) {
    int col = -1, row = -1;
    grid->MouseToCell(x, y, col, row);
    seen += std::string(what) + " " + std::to_string(col) + "," + std::to_string(row) + "; ";
  };
  grid->OnMouseDown = [&](TComponent*, TMouseButton, TShiftState, int x, int y) { cellOf("down", x, y); };
  grid->OnMouseUp = [&](TComponent*, TMouseButton, TShiftState, int x, int y) { cellOf("up", x, y); };
  const struct {
    const char* what;
    int fromRow;  // the row pressed first, dragged from
    int row;      // the cut row released on
    const char* seen;
  } cases[] = {
      {"a click", 8, 8, "down 1,8; up 1,8; "},
      {"a drag from a whole row", 3, 8, "down 1,3; up 1,8; "},
  };
  for (const auto& c : cases) {
    grid->SetTopRow(1);
    grid->MoveTo(1, 1);
    ProcessInput();
    seen.clear();
    const TRect from = grid->CellRect(1, c.fromRow);
    RealMouseDown(*grid, from.Left + 5, from.Top + 2);
    const TRect cut = grid->CellRect(1, c.row);
    ASSERT_LT(cut.Top + 2, grid->ClientHeight()) << c.what;
    RealMouseMove(*grid, cut.Left + 5, cut.Top + 2);
    RealMouseUp(*grid, cut.Left + 5, cut.Top + 2);
    EXPECT_EQ(seen, c.seen) << c.what;
    EXPECT_EQ(grid->Row(), c.row) << c.what;
    ExpectCurrentWhole(c.what);
  }
}

}  // namespace
