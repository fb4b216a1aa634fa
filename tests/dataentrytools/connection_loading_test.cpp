// The editor's model side: loading a connection, the day and hour of a
// placed cell, and the look of each cell of the shown grid.
#include "dataentrytools/connection_loading.h"

#include "dataentrytools/connection_edit_state.h"
#include "dataentrytools/row_arrangement.h"
#include "kernel/grid_building.h"
#include "platform/text/cp1252.h"
#include "tests/kernel/school_fixture.h"

namespace {

// Checks the model side of the connection editor on two small grids: a flexible one of three
// levels and a normal one of one level. Each test fills cells, lines and sessions by hand, then
// LoadConnectionState measures the grid, resets the row search and copies session starts into the
// cells. CellDayHourText and ConexCellLook read that shared state, so they are called after a
// load. Level and position count from 0, while the shown grid adds a heading column on the left
// and two heading rows on top.
constexpr int Flex = 4;
constexpr int Normal = 6;
constexpr int White = 0xFFFFFF, Gray = 0x808080, Black = 0, Red = 0xFF;

class ConnectionLoadingTest : public SchoolTest {
 protected:
  void SetUp() override {
    SchoolTest::SetUp();
    HourCount = 6;
    const int maths = AddSubject("MAT");
    SubjectNames[maths].BackColor = 0x00FF00;
    SubjectNames[maths].FontColor = 0x000080;
    Connections[Flex].Kind = 1;
    ASSERT_TRUE(AllocateConnectionGrid(Flex, 3));
    // Level 0: a two-unit run at 0-1; level 2: a unit at 3 placed in the week.
    a = Line(maths);
    b = Line(maths);
    Put(Flex, 0, 0, a, 2);
    Put(Flex, 2, 3, b, 1);
    // Row 3 lies below the three levels and holds a block number per position in Length. Positions
    // 0 and 1 share block 1, position 2 has none and position 3 is block 2.
    Cell(Flex, 3, 0).Length = Cell(Flex, 3, 1).Length = 1;
    Cell(Flex, 3, 3).Length = 2;
    Sessions[0].FlexConnection = Flex;
    Sessions[0].Connection = NoneId;
    Sessions[0].GridRow = 2;
    Sessions[0].GridColumn = 3;
    // With six hours a day in half-hour steps a day takes 12 starts, so 13 is one full day and one
    // half hour: day 2, hour 1.5.
    Sessions[0].Start = 13;
    LastSession = 0;
    ASSERT_TRUE(AllocateConnectionGrid(Normal, 1));
    Put(Normal, 0, 0, Line(maths), 1);
    EditedRow = 0;
  }
  static int Line(int subject) {
    TAssignmentRec& line = AddLine("MAT", "G1", "T1", "1", "1");
    line.Subject = subject;
    return line.Id;
  }
  static void Put(int connection, int row, int column, int line, int count) {
    for (int i = 0; i < count; ++i) {
      TDistributionCell& cell = Cell(connection, row, column + i);
      cell.Assignment = line;
      cell.UnitIndex = static_cast<int16_t>(i);
      cell.UnitCount = static_cast<int16_t>(count);
    }
  }
  int a = 0, b = 0;
};

TEST_F(ConnectionLoadingTest, LoadingCountsTheGridAndMarksPlacedCells) {
  EditedRow = 7;  // left from a connection with more rows
  LoadConnectionState(Flex);
  EXPECT_EQ(EditedConnection, Flex);
  EXPECT_EQ(UsedColumns, 4);
  EXPECT_EQ(GridRows, 3);
  // The stale row 7 is brought down to the last of the three levels.
  EXPECT_EQ(EditedRow, 2);
  EXPECT_EQ(RowSearchReady, 1);
  // The four used positions give 4 * 3 / 2 = 6 pairs to try.
  EXPECT_EQ(PairLimit[2], 6);
  // The arrangement just loaded is entry 0 of the history, so the next one goes to entry 1.
  EXPECT_EQ(HistoryNext, 1);
  EXPECT_EQ(ArrangementHistory[0][3], b);
  EXPECT_EQ(Cell(Flex, 2, 3).Start, 13);
  EXPECT_EQ(Cell(Flex, 2, 3).Session, 0);
  EXPECT_EQ(Cell(Flex, 0, 0).Start, -1);
}

TEST_F(ConnectionLoadingTest, ANumberOutsideTheConnectionsReadsNothing) {
  LoadConnectionState(Flex);
  // Cleared by hand, so a load that prepared the search for a bad number would show up as 1.
  RowSearchReady = 0;
  for (int n : {0, 1000, NoneId}) {
    LoadConnectionState(n);
    EXPECT_EQ(EditedConnection, n);
    EXPECT_EQ(RowSearchReady, 0);
    EXPECT_EQ(CellDayHourText(2, 3), "");
  }
}

TEST_F(ConnectionLoadingTest, DayAndHourOfAPlacedCell) {
  LoadConnectionState(Flex);
  EXPECT_EQ(CellDayHourText(2, 3), SourceText("Día: 2, Hora: 1.5"));
  EXPECT_EQ(CellDayHourText(0, 0), "");   // unplaced
  EXPECT_EQ(CellDayHourText(-1, 0), "");  // no cell
}

TEST_F(ConnectionLoadingTest, TheLookOfEachCell) {
  EditedRow = 2;
  LoadConnectionState(Flex);
  // The heading column, the four used positions and one empty position after them.
  const int columns = UsedColumns + 2;
  const struct {
    int column, row, back, text;
    const char* caption;
    bool widened, placed;
  } cells[] = {
      {0, 0, White, Gray, "", false, false},     {1, 0, Gray, White, " 1", false, false},
      {2, 0, White, Gray, " 2", false, false},   {1, 1, White, Black, "", true, false},   // block 1 joined
      {2, 1, White, Black, "", false, false},    {3, 1, Gray, Black, "", false, false},   // no block
      {4, 1, Black, Black, "", false, false},    {0, 2, White, Gray, "1", false, false},
      {0, 4, White, Red, "3", false, false},     // the edited row's header
      {1, 2, 0x00FF00, 0x000080, "MA", true, false}, {2, 2, 0x00FF00, 0x000080, "MA", false, false},
      {4, 4, 0x000080, 0x00FF00, "MA", false, true},  // selected and placed
      {5, 2, White, Black, "", false, false},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    // The selected cell is column 4, row 4, which is position 3 of level 2: the placed unit b. Its
    // two colours are therefore swapped.
    const TConexCellLook look = ConexCellLook(c.column, c.row, 4, 4, columns);
    EXPECT_EQ(look.Back, c.back);
    EXPECT_EQ(look.TextColor, c.text);
    EXPECT_EQ(look.Text, c.caption);
    EXPECT_EQ(look.Widened, c.widened);
    EXPECT_EQ(look.Placed, c.placed);
  }
  // Column headings have two characters: 1 reads " 1", and 100 keeps only its first two digits.
  // Column 123 lies past the 122 columns given and stays blank.
  UsedColumns = 120;
  EXPECT_EQ(ConexCellLook(10, 0, 0, 0, 122).Text, "10");
  EXPECT_EQ(ConexCellLook(100, 0, 0, 0, 122).Text, "10");
  EXPECT_EQ(ConexCellLook(123, 0, 0, 0, 122).Text, "");
}

TEST_F(ConnectionLoadingTest, ANormalCellStandingForAFlexibleSessionHasNoMark) {
  // The copy keeps FlexConnection, so the normal cell gets the start of a session that also
  // belongs to the flexible connection. Its start is loaded, yet it is not marked as placed.
  Sessions[1] = Sessions[0];
  Sessions[1].Connection = Normal;
  Sessions[1].GridRow = Sessions[1].GridColumn = 0;
  LastSession = 1;
  LoadConnectionState(Normal);
  EXPECT_EQ(Cell(Normal, 0, 0).Start, 13);
  EXPECT_FALSE(ConexCellLook(1, 2, 1, 2, 2).Placed);
  EXPECT_EQ(ConexCellLook(1, 2, 1, 2, 2).Back, 0x00FF00);  // a normal grid shows no selection
  // Level 0 is the edited row here, but the red heading belongs to flexible grids only.
  EXPECT_EQ(ConexCellLook(0, 2, 0, 0, 2).TextColor, Gray);
}

}  // namespace
