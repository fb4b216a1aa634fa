/*
 * Drives a drawn grid, and once a string grid, on an in-memory form and checks hit testing,
 * selection, painting, key and mouse handling and cell storage. Each test starts from the same
 * small grid, changes sizes, options or handlers, sends input straight to the control, then reads
 * back the current cell, the cell rectangles or a saved picture. Expected coordinates are worked
 * out from the fixture's sizes, so changing those sizes means reworking the numbers in the tests.
 */
#include <map>
#include <set>
#include <vector>

#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"

namespace {

// With the one-pixel lines the tests count on, a column takes 51 pixels and a row 21, so the cells
// cover 204 x 105 of the 300 x 200 grid and leave empty room to hit. The fixed row and column are
// left at their defaults, one of each, which makes (1,1) the first cell the cursor can stand on.
struct GridTest : FormsTest {
  TForm form{nullptr};
  TDrawGrid* grid = nullptr;
  void SetUp() override {
    FormsTest::SetUp();
    grid = new TDrawGrid(&form);  // made and parented at run time
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 300, 200);
    grid->SetColCount(4);
    grid->SetRowCount(5);
    grid->SetDefaultColWidth(50);
    grid->SetDefaultRowHeight(20);
  }
};

TEST_F(GridTest, HitTestsFollowWidthsAndGridLines) {
  struct TCase {
    int lines, fixedRows, x, y, col, row;
  };
  // A line belongs to the cell before it: with one-pixel lines x 50 is still column 0 and x 51
  // starts column 1, while without lines x 50 is already column 1. A point past the last cell
  // gives -1 for both.
  const std::vector<TCase> cases = {
      {1, 1, 0, 0, 0, 0},    {1, 1, 50, 20, 0, 0},   {1, 1, 51, 21, 1, 1},
      {0, 1, 50, 20, 1, 1},  {0, 0, 10, 5, 0, 0},    {1, 1, 299, 199, -1, -1},
  };
  for (const TCase& c : cases) {
    grid->SetGridLineWidth(c.lines);
    grid->SetFixedRows(c.fixedRows);
    int col = 0, row = 0;
    grid->MouseToCell(c.x, c.y, col, row);
    EXPECT_EQ(col, c.col) << c.x << "," << c.y << " lines " << c.lines;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y << " lines " << c.lines;
  }
  grid->SetGridLineWidth(1);
  grid->SetFixedRows(1);
  grid->SetColWidth(1, 80);
  // Column 2 starts after 50 + 1 + 80 + 1 = 132, and the rectangle leaves out the grid lines. A
  // cell outside the grid gives an empty rectangle.
  EXPECT_EQ(grid->CellRect(2, 1), (TRect{132, 21, 182, 41}));
  EXPECT_EQ(grid->CellRect(9, 9), TRect{});
}

TEST_F(GridTest, SelectCellMayRefuseAndOneHandlerServesTwoGridsBySender) {
  auto* other = new TDrawGrid(&form);
  other->SetParent(&form);
  std::vector<TComponent*> senders;
  auto handler = [&](TComponent* sender, int col, int, bool& can) {
    senders.push_back(sender);
    can = col != 3;
  };
  grid->OnSelectCell = handler;
  other->OnSelectCell = handler;
  EXPECT_TRUE(grid->MoveTo(2, 2));
  EXPECT_FALSE(grid->MoveTo(3, 2));
  EXPECT_EQ(grid->Col(), 2);
  other->MoveTo(2, 3);
  // The refused move is in the list too: the handler is asked before the current cell changes, and
  // its answer leaves column 2 current.
  EXPECT_EQ(senders, (std::vector<TComponent*>{grid, grid, other}));
}

TEST_F(GridTest, OwnerDrawingPaintsEachCellWithItsState) {
  grid->DefaultDrawing = false;
  // A set, so a cell painted more than once still counts once.
  std::set<std::pair<int, int>> fixedCells;
  grid->OnDrawCell = [&](TComponent* sender, int col, int row, TRect r, TGridDrawState state) {
    auto* g = static_cast<TDrawGrid*>(sender);
    g->Canvas().Brush.Color = (state & gdFixed) ? clGray : clLime;
    g->Canvas().FillRect(r);
    if (state & gdFixed) fixedCells.insert({col, row});
  };
  form.Show();
  const std::string path = ScreenshotPath("TDrawGridSample");
  ASSERT_TRUE(form.SaveScreenshot(path));
  TBitmap shot;
  ASSERT_TRUE(shot.LoadFromFile(path));
  // Column 1 spans x 51 to 100 and row 1 y 21 to 40, so this point lies in an unfixed cell; the
  // grid sits at the form's origin, so picture and grid coordinates agree.
  EXPECT_EQ(shot.Pixel(60, 30), clLime);
  EXPECT_EQ(shot.Pixel(10, 10), clGray);
  // 4 cells in the row and 5 in the column, less the corner they share.
  EXPECT_EQ(fixedCells.size(), 8u);  // row 0 and column 0
}

TEST_F(GridTest, AScrolledGridPaintsTheCellsItShowsWhereCellRectPutsThem) {
  grid->SetColCount(8);
  grid->SetRowCount(30);
  grid->SetFixedCols(1);
  // Every column gets a width of its own, so a rectangle computed from the wrong column cannot
  // match by chance.
  for (int c = 0; c < 8; ++c) grid->SetColWidth(c, 30 + 7 * c);
  grid->SetRowHeight(3, 33);
  grid->SetTopRow(2);
  grid->SetLeftCol(3);
  std::map<std::pair<int, int>, TRect> drawn;
  grid->OnDrawCell = [&](TComponent*, int col, int row, TRect r, TGridDrawState) { drawn[{col, row}] = r; };
  form.Show();
  ASSERT_TRUE(form.SaveScreenshot(ScreenshotPath("TDrawGridScrolled")));
  std::map<std::pair<int, int>, TRect> shown;
  for (int r = 0; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c)
      if (const TRect rect = grid->CellRect(c, r); rect.Width() > 0 && rect.Height() > 0) shown[{c, r}] = rect;
  EXPECT_FALSE(shown.count({1, 1}));  // scrolled out
  EXPECT_TRUE(shown.count({0, 0}));
  // Comparing whole maps catches a shown cell left unpainted, a hidden one painted, and a
  // rectangle that differs from CellRect.
  EXPECT_EQ(drawn, shown);
}

TEST_F(GridTest, StringCellsBeyondTheGridAreKept) {
  TStringGrid strings(&form);
  strings.SetRowCount(2);
  strings.SetCell(1, 10, "tarde");
  // A negative column is ignored rather than stored in a neighbouring cell.
  strings.SetCell(-1, 0, "nada");
  EXPECT_EQ(strings.Cells(1, 10), "tarde");
  EXPECT_EQ(strings.Cells(0, 0), "");
  strings.SetRowCount(11);
  EXPECT_EQ(strings.Cells(1, 10), "tarde");
}

TEST_F(GridTest, ArrowKeysMoveTheCurrentCellWithinTheGrid) {
  grid->SetFocus();
  int clicks = 0;
  grid->OnClick = [&](TComponent*) { ++clicks; };
  DispatchKey(grid, VK_DOWN, 0, 0);
  DispatchKey(grid, VK_RIGHT, 0, 0);
  DispatchKey(grid, VK_UP, 0, 0);
  DispatchKey(grid, VK_UP, 0, 0);  // already on the first row
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
  // The fourth key moves nothing, so it raises no click.
  EXPECT_EQ(clicks, 3);
}

// A column or row of size 0 is passed over: the cursor never stands on a
// cell nobody sees.
TEST_F(GridTest, KeysPassOverHiddenColumnsAndRows) {
  grid->SetColCount(6);
  grid->SetColWidth(2, 0);
  grid->SetColWidth(5, 0);
  grid->SetRowHeight(3, 0);
  grid->SetOptions(grid->Options() | goTabs);
  grid->SetFocus();
  grid->MoveTo(3, 2);
  struct TCase {
    int key;
    TShiftState shift;
    int col, row;
  };
  // Each case starts where the one before ended. Columns 1, 3 and 4 and rows 1, 2 and 4 are the
  // ones to stand on, so Tab from (4,1) passes hidden column 5 and wraps to (1,2).
  const std::vector<TCase> cases = {
      {VK_LEFT, 0, 1, 2},       {VK_LEFT, 0, 1, 2},  // no shown column left of the first
      {VK_RIGHT, 0, 3, 2},      {VK_END, 0, 4, 2},  {VK_RIGHT, 0, 4, 2},  {VK_HOME, 0, 1, 2},
      {VK_DOWN, 0, 1, 4},       {VK_UP, 0, 1, 2},   {VK_END, ssCtrl, 1, 4}, {VK_HOME, ssCtrl, 1, 1},
      {VK_TAB, ssShift, 1, 1},  // the first cell: the key is left alone
      {VK_TAB, 0, 3, 1},        {VK_END, 0, 4, 1},  {VK_TAB, 0, 1, 2},    {VK_TAB, ssShift, 4, 1},
  };
  for (const TCase& c : cases) {
    DispatchKey(grid, c.key, c.shift, 0);
    EXPECT_EQ(grid->Col(), c.col) << "key " << c.key;
    EXPECT_EQ(grid->Row(), c.row) << "key " << c.key;
  }
}

TEST_F(GridTest, TheUserSizesColumnsAndRowsByTheLinesBetweenHeadings) {
  struct TCase {
    TGridOptions options;
    int downX, downY, upX, upY;
    int col1Width, row1Height;
  };
  // Column 1 ends at x 101 (50 + 1 + 50), row 1 at y 41 in the headings.
  const std::vector<TCase> cases = {
      {goColSizing, 101, 5, 131, 5, 80, 20},   // widened from the heading row
      {goColSizing, 101, 30, 131, 30, 50, 20},  // not in the heading row
      {goRowSizing, 10, 41, 10, 61, 50, 40},
      {0, 101, 5, 131, 5, 50, 20},             // sizing not allowed
  };
  for (const TCase& c : cases) {
    // Setting the default again, even to the same value, drops the sizes the previous case
    // dragged; without it column 1 would still be 80 wide in the second case.
    grid->SetDefaultColWidth(50);
    grid->SetDefaultRowHeight(20);
    grid->SetOptions(goFixedVertLine | goFixedHorzLine | c.options);
    DispatchMouse(grid, maDown, c.downX, c.downY);
    DispatchMouse(grid, maMove, c.upX, c.upY);
    DispatchMouse(grid, maUp, c.upX, c.upY);
    EXPECT_EQ(grid->ColWidths(1), c.col1Width) << c.options << " at " << c.downX << "," << c.downY;
    EXPECT_EQ(grid->RowHeights(1), c.row1Height) << c.options << " at " << c.downX << "," << c.downY;
  }
}

TEST_F(GridTest, ACellPressedAndDraggedMovesTheCurrentCellAlong) {
  DispatchMouse(grid, maDown, 60, 30);  // column 1, row 1
  // Column 3 spans x 153 to 202 and row 3 y 63 to 82, so the drag ends inside cell (3,3).
  DispatchMouse(grid, maMove, 170, 75, mbLeft, ssLeft);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 3);
  DispatchMouse(grid, maUp, 170, 75);
  DispatchMouse(grid, maMove, 60, 30);  // the button is up
  EXPECT_EQ(grid->Col(), 3);
}

TEST_F(GridTest, TabMovesBetweenCellsOnlyWhenTheGridWantsIt) {
  grid->SetFocus();
  grid->MoveTo(3, 1);
  EXPECT_TRUE(DispatchKey(grid, VK_TAB, 0, 0));  // used to move the focus on
  EXPECT_EQ(grid->Col(), 3);
  grid->SetOptions(grid->Options() | goTabs);
  EXPECT_TRUE(DispatchKey(grid, VK_TAB, 0, 0));
  EXPECT_EQ(grid->Col(), 1);  // the next row's first cell
  EXPECT_EQ(grid->Row(), 2);
  DispatchKey(grid, VK_TAB, ssShift, 0);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 1);
  grid->MoveTo(3, 4);
  EXPECT_TRUE(DispatchKey(grid, VK_TAB, 0, 0));  // the last cell: the focus goes on
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 4);
}

TEST_F(GridTest, ALetGoKeyReachesOnKeyUp) {
  std::vector<int> keys;
  grid->OnKeyUp = [&](TComponent*, int& key, TShiftState) { keys.push_back(key); };
  DispatchKeyUp(grid, VK_DOWN, 0);
  // Key code 0 stands for no key and must not reach the handler.
  DispatchKeyUp(grid, 0, 0);
  EXPECT_EQ(keys, (std::vector<int>{VK_DOWN}));
}

}  // namespace
