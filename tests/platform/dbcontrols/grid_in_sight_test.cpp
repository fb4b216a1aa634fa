// A data grid keeps its current row in sight: the keys never make a row
// the horizontal bar covers current, and the wheel moves the record a row
// a notch, with the open cell written first, as the keys do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

constexpr int kBar = 16;  // the scroll bars' thickness
constexpr int kRows = 40;
constexpr int NameCol = 3;  // past the indicator, ABREV and N

class GridInSightTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    std::vector<std::tuple<std::string, int, std::string>> rows;
    for (int n = 1; n <= kRows; ++n) rows.emplace_back("A" + std::to_string(n), n, "Nombre" + std::to_string(n));
    MakeNames("names", rows);
    names = OpenTable("names", "N");
    source.SetDataSet(names.get());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 420, 260);
    edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 8, 120, 24);
    grid = new TDBGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(0, 40, 400, 200);
    grid->ReadOnly = false;
    grid->SetDataSource(&source);
    ShowForInput(*form);
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
  }
  int N() const { return names->FieldByName("N")->AsInteger(); }
  // As a fresh look at the file.
  std::string SavedName(int n, const char* field = "NOMBRE") {
    auto saved = OpenTable("names", "N");
    saved->First();
    while (!saved->Eof() && saved->FieldByName("N")->AsInteger() != n) saved->Next();
    return saved->Eof() ? "" : saved->FieldByName(field)->AsString();
  }
  // The room the columns up to `last` take, with their lines.
  int ColumnsWidth(int last) const {
    int width = 0;
    for (int c = 0; c <= last; ++c) width += grid->ColWidths(c) + grid->GridLineWidth();
    return width;
  }
  // The current row shows whole above `bottom`.
  void ExpectCurrentRowInSight(int bottom, const std::string& when) {
    const TRect cell = grid->CellRect(grid->Col(), grid->Row());
    EXPECT_GT(cell.Height(), 0) << when;
    EXPECT_LE(cell.Bottom, bottom) << when;
  }

  std::unique_ptr<TTable> names;
  TDataSource source;
  std::unique_ptr<TForm> form;
  TEdit* edit = nullptr;
  TDBGrid* grid = nullptr;
};

// The focus elsewhere, the wheel over the grid takes it there first; at
// the last record the wheel appends no row.
TEST_F(GridInSightTest, EachNotchOfTheWheelMovesTheRecordARowAndTheGridFollows) {
  RealClick(*edit);
  const struct {
    int notches;
    int n;
  } turns[] = {{-1, 2}, {-3, 5}, {2, 3}, {-20, 23}, {-30, kRows}, {-1, kRows}, {50, 1}};
  for (const auto& t : turns) {
    const std::string when = std::to_string(t.notches) + " notches";
    RealWheel(*grid, 100, 60, t.notches);
    EXPECT_EQ(RealFocusedControl(), grid) << when;
    EXPECT_EQ(N(), t.n) << when;
    EXPECT_EQ(grid->Row(), t.n) << when;
    ExpectCurrentRowInSight(grid->Height(), when);
  }
  EXPECT_EQ(names->RecordCount(), kRows);
  EXPECT_EQ(names->State(), dsBrowse);
}

TEST_F(GridInSightTest, TheWheelWritesTheOpenCellAsTheKeysDo) {
  ASSERT_TRUE(RealClickCell(*grid, NameCol, 2));
  ASSERT_EQ(N(), 2);
  RealType("Zoe");
  ASSERT_TRUE(grid->EditorMode());
  RealWheel(*grid, 100, 60, -1);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(N(), 3);
  EXPECT_EQ(SavedName(2), "Zoe");
  EXPECT_EQ(SavedName(3), "Nombre3");
}

// A grid narrower than its columns shows the horizontal bar: each row the
// keys reach is whole above it, and what is typed there goes into the
// record of that row, in the file.
TEST_F(GridInSightTest, WithTheHorizontalBarTheKeysNeverStopOnACoveredRow) {
  grid->SetWidth(120);
  ProcessInput();
  int columns = 0;
  for (int c = 0; c < grid->ColCount(); ++c) columns += grid->ColWidths(c) + grid->GridLineWidth();
  ASSERT_GT(columns, grid->Width());
  const struct {
    const char* what;
    int key;
    int presses;
  } ways[] = {{"Down", VK_DOWN, kRows / 2}, {"PgDn", VK_NEXT, 4}};
  for (const auto& w : ways) {
    names->First();
    grid->SetTopRow(1);
    grid->SetLeftCol(1);
    ASSERT_TRUE(RealClickCell(*grid, 1, 1)) << w.what;
    for (int i = 1; i <= w.presses; ++i) {
      RealKey(w.key);
      ExpectCurrentRowInSight(grid->Height() - kBar, std::string(w.what) + " " + std::to_string(i));
    }
    const int n = N();
    RealKey(VK_END);
    ASSERT_EQ(grid->SelectedFieldName(), "NOMBRE") << w.what;
    ExpectCurrentRowInSight(grid->Height() - kBar, w.what);
    RealType(w.what);
    RealKey(VK_UP);
    EXPECT_EQ(SavedName(n), w.what);
  }
}

// The current cell is the last column, or the first one, of a row, its
// text being typed; the grid gets narrower than its columns: a cell out of
// sight scrolls in with its editor, the least that shows it whole, a cell
// in sight stays where it was, and what is typed lands in that cell, in
// the file. Made wide again, the grid
// scrolls back: no blank room while columns before are hidden.
TEST_F(GridInSightTest, AGridMadeNarrowerKeepsTheCurrentColumnInSight) {
  ASSERT_LE(ColumnsWidth(NameCol), 400 - kBar) << "the columns fit the wide grid";
  const struct {
    int col;
    const char* field;
    const char* typed;
    bool scrolls;
  } cells[] = {{NameCol, "NOMBRE", "Zoe", true}, {1, "ABREV", "Z9", false}};
  for (const auto& c : cells) {
    SCOPED_TRACE(c.field);
    ASSERT_TRUE(RealClickCell(*grid, c.col, 5));
    ASSERT_EQ(N(), 5);
    RealType(c.typed);
    ASSERT_TRUE(grid->EditorMode());
    grid->SetWidth(ColumnsWidth(NameCol - 1) + 20 + kBar);
    ProcessInput();
    const TRect cell = grid->CellRect(grid->Col(), grid->Row());
    EXPECT_EQ(grid->ActiveEditor()->Left(), cell.Left) << "the open cell's editor goes with it";
    EXPECT_EQ(cell.Width(), grid->ColWidths(c.col));
    EXPECT_LE(cell.Right, grid->ClientWidth());
    EXPECT_EQ(grid->LeftCol() > grid->FixedCols(), c.scrolls);
    if (c.scrolls) {
      EXPECT_GT(cell.Right + grid->ColWidths(grid->LeftCol() - 1) + grid->GridLineWidth(), grid->ClientWidth())
          << "scrolled no more than needed";
    }
    EXPECT_GT(grid->CellRect(0, grid->Row()).Width(), 0) << "the indicator stays";
    RealKey(VK_UP);
    EXPECT_EQ(SavedName(5, c.field), c.typed);
    grid->SetWidth(400);
    ProcessInput();
    EXPECT_EQ(grid->LeftCol(), grid->FixedCols());
  }
}

// At the last row the grid gets taller: the rows above come back into the
// room below the last one, and the current row stays in sight.
TEST_F(GridInSightTest, AGridMadeTallerShowsNoBlankRoomBelowTheLastRow) {
  ASSERT_TRUE(RealClickCell(*grid, NameCol, 2));
  RealKey(VK_END, ssCtrl);
  ASSERT_EQ(N(), kRows);
  ASSERT_GT(grid->TopRow(), grid->FixedRows());
  grid->SetHeight(grid->Height() + 150);
  ProcessInput();
  const TRect last = grid->CellRect(NameCol, kRows);
  EXPECT_GT(last.Height(), 0);
  EXPECT_GT(last.Bottom + grid->GridLineWidth() + grid->RowHeights(kRows), grid->ClientHeight()) << "no blank row";
  EXPECT_EQ(grid->Row(), kRows);
}

}  // namespace
