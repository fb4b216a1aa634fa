// The row search and the unit moves of a flexible connection's grid.
#include "dataentrytools/row_arrangement.h"

#include <algorithm>
#include <map>
#include <vector>

#include "dataentrytools/connection_edit_state.h"
#include "kernel/grid_building.h"
#include "tests/kernel/school_fixture.h"

namespace {

// Exercises the search for new arrangements of one row and the dragging of units in a flexible
// connection's grid. Each test puts lines into cells, calls Ready to count the used positions,
// prepare the search and start the history, and then presses or drags and compares whole rows.
// Grid, edited row, pair counters and history are globals shared with the code under test, so
// cells must be placed before Ready. A move may not cut a run, disturb placed cells or put a
// teacher or room twice in a column.
constexpr int Flex = 3;
constexpr int Normal = 7;

class RowArrangementTest : public SchoolTest {
 protected:
  void SetUp() override {
    SchoolTest::SetUp();
    Grid(3);
  }
  // Also called inside a test to replace the three rows of SetUp with another number of levels.
  static void Grid(int rows) {
    Connections[Flex].Kind = 1;
    ASSERT_TRUE(AllocateConnectionGrid(Flex, rows));
    EditedConnection = Flex;
    GridRows = rows;
    EditedRow = 0;
  }
  // Subject and group are the same for all lines, so two lines count as different only by teacher,
  // room or connection.
  static int Line(int teacher, int room = NoneId, int connection = NoneId) {
    TAssignmentRec& a = AddLine("MA", "G1", "T1", "1", "1");
    a.Subject = a.Group = 0;
    a.Teacher = teacher;
    a.Room = room;
    a.Connection = static_cast<int16_t>(connection);
    return a.Id;
  }
  // A run of count units of line a from column on.
  static void Put(int row, int column, int a, int count = 1) {
    for (int i = 0; i < count; ++i) {
      TDistributionCell& cell = Cell(Flex, row, column + i);
      cell.Assignment = a;
      cell.UnitIndex = static_cast<int16_t>(i);
      cell.UnitCount = static_cast<int16_t>(count);
      cell.Connection = Assignments[a].Connection;
    }
  }
  static void Ready() {
    // Counted first, because the number of pairs to try depends on the used positions.
    UsedColumns = CountUsedColumns(Flex);
    PrepareRowSearch();
    StartArrangementHistory();
  }
  static std::vector<int> Row(int row) {
    std::vector<int> members;
    // Two positions past the used ones are included, so a unit moved beyond the end is seen too.
    for (int p = 0; p < UsedColumns + 2; ++p) members.push_back(Member(Flex, row, p));
    return members;
  }
  static std::vector<std::vector<int>> Rows() {
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < GridRows; ++r) rows.push_back(Row(r));
    return rows;
  }
};

constexpr int E = NoneId;

TEST_F(RowArrangementTest, RowCanPermuteAsATable) {
  const int a = Line(1), b = Line(2), twin = Line(1), joined = Line(3, NoneId, Normal), run = Line(4);
  Put(0, 0, a);
  Put(0, 1, b);
  Put(0, 2, twin);
  Put(0, 3, joined);
  Put(0, 4, run, 2);
  const struct {
    int p0, p1;
    bool can;
  } cases[] = {{0, 1, true},  {0, 2, false},  // same subject, group, teacher and room
               {0, 6, true},  {6, 7, false},  // a line and an empty cell; two empty cells
               {0, 3, false},                 // a member of a normal connection
               {0, 4, true},  {0, 5, false}};  // a run's first unit; its second
  for (const auto& c : cases) {
    // RowCanPermute takes its two positions from RowPair, so the table sets them directly without
    // running a search.
    RowPair[0][0] = static_cast<unsigned char>(c.p0);
    RowPair[0][1] = static_cast<unsigned char>(c.p1);
    EXPECT_EQ(RowCanPermute(0), c.can) << c.p0 << "," << c.p1;
  }
}

TEST_F(RowArrangementTest, ColumnFreeForAsATable) {
  const int moving = Line(1, 5);
  Put(0, 0, moving);
  Put(1, 1, Line(1));        // the same teacher in another row
  Put(2, 2, Line(2, 5));     // the same room
  Put(1, 3, Line(2));        // nothing shared
  Put(2, 4, Line(3));
  Cell(Flex, 2, 4).Start = 12;  // placed
  Put(0, 5, Line(1));        // the same teacher in the edited row itself
  // Only other rows count: column 5 is free although the same teacher stands there in the edited
  // row. Column 4 is closed by a placed unit that shares nothing with the moving line.
  const bool free[] = {true, false, false, true, false, true, true};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(ColumnFreeFor(moving, c), free[c]) << c;
  const int nobody = Line(NoneId, NoneId);
  Put(1, 6, Line(NoneId, NoneId));
  EXPECT_TRUE(ColumnFreeFor(nobody, 6));  // no teacher and no room meet nothing
}

TEST_F(RowArrangementTest, PairsComeInOrderAndEachPressShowsANewArrangement) {
  const int a = Line(1), b = Line(2), c = Line(3), d = Line(4);
  Put(0, 0, a);
  Put(0, 1, b);
  Put(0, 2, c);
  Put(0, 3, d);
  Ready();
  EXPECT_EQ(PairLimit[0], 6);
  EXPECT_EQ(PermutationLimit[0], 2);
  // Pairs run by their second position: 0-1, 0-2, 1-2, 0-3. Each exchange works on the row left by
  // the one before, so a b c d becomes b a c d, and exchanging 0 and 2 then gives c a b d.
  const struct {
    int p0, p1;
    std::vector<int> row;
  } presses[] = {{0, 1, {b, a, c, d, E, E}}, {0, 2, {c, a, b, d, E, E}},
                 {1, 2, {c, b, a, d, E, E}}, {0, 3, {d, b, a, c, E, E}}};
  for (const auto& press : presses) {
    ASSERT_TRUE(NextArrangementOfRow(0));
    EXPECT_EQ(RowPair[0][0], press.p0);
    EXPECT_EQ(RowPair[0][1], press.p1);
    EXPECT_EQ(Row(0), press.row);
  }
  // The start took entry 0 and the four presses took entries 1 to 4.
  EXPECT_EQ(HistoryNext, 5);
}

TEST_F(RowArrangementTest, OneUsedPositionFindsNothing) {
  Put(1, 0, Line(1));
  Ready();
  // One used position makes 1 * 0 / 2 = 0 pairs.
  EXPECT_EQ(PairLimit[0], 0);
  const auto before = Rows();
  EXPECT_FALSE(NextArrangementOfRow(0));
  // A second press must also end without a find, now that the first has already run through the
  // search.
  EXPECT_FALSE(NextArrangementOfRow(0));
  EXPECT_EQ(Rows(), before);
}

// A single unit and a two-unit run next to it: exchanging them would make
// the windows overlap; every other pair cuts the run. Nothing moves.
TEST_F(RowArrangementTest, OverlappingWindowsAreSkippedAndAFruitlessPressChangesNothing) {
  Put(0, 0, Line(1));
  Put(0, 1, Line(2), 2);
  Ready();
  const auto before = Rows();
  EXPECT_FALSE(NextArrangementOfRow(0));
  EXPECT_EQ(Rows(), before);
  // Only the starting arrangement is in the history, as a press without a find adds none.
  EXPECT_EQ(HistoryNext, 1);
}

// Every run whole, every line with its units, no teacher or room twice in
// a column, placed cells where they were.
void CheckGrid(const std::map<int, int>& units, const std::vector<std::pair<int, int>>& placed) {
  std::map<int, int> counted;
  // Goes over the whole width of the grid and not just the used positions, so a unit pushed past
  // them is still counted.
  for (int p = 0; p < Connections[Flex].Columns; ++p) {
    std::vector<int> teachers, rooms;
    for (int r = 0; r < GridRows; ++r) {
      const TDistributionCell* cell = ConnectionCellAt(Flex, r, p);
      if (cell->Assignment == NoneId) continue;
      ++counted[cell->Assignment];
      // The unit's index leads back to the start of its run: index 2 at position 7 means the run
      // starts at 5. From there each unit must have the same line and the next index.
      const int first = p - cell->UnitIndex;
      for (int i = 0; i < cell->UnitCount; ++i) {
        const TDistributionCell* unit = ConnectionCellAt(Flex, r, first + i);
        ASSERT_EQ(unit->Assignment, cell->Assignment) << "run cut at " << p;
        ASSERT_EQ(unit->UnitIndex, i);
      }
      const TAssignmentRec& a = Assignments[cell->Assignment];
      if (a.Teacher != NoneId) teachers.push_back(a.Teacher);
      if (a.Room != NoneId) rooms.push_back(a.Room);
    }
    // Sorting brings equal numbers together, so one pass over neighbours finds a teacher or room
    // used twice.
    std::sort(teachers.begin(), teachers.end());
    std::sort(rooms.begin(), rooms.end());
    ASSERT_EQ(std::adjacent_find(teachers.begin(), teachers.end()), teachers.end()) << "teacher twice at " << p;
    ASSERT_EQ(std::adjacent_find(rooms.begin(), rooms.end()), rooms.end()) << "room twice at " << p;
  }
  // Comparing the whole maps finds lost units, doubled units and lines that should not be there.
  ASSERT_EQ(counted, units);
  for (const auto& [row, column] : placed) ASSERT_GE(ConnectionCellAt(Flex, row, column)->Start, 0);
}

TEST_F(RowArrangementTest, TwoHundredPressesNeverRepeatAnArrangementAndKeepTheGridSound) {
  const int a = Line(1, 1), b = Line(2), c = Line(3, 2), d = Line(4), e = Line(5);
  Put(0, 0, a, 2);
  Put(0, 2, b);
  Put(0, 4, c);
  Put(0, 5, d, 3);
  Put(0, 8, e);
  // Line f shares teacher 1 with a, and g shares room 2 with c, so some exchanges in row 0 would
  // clash in columns 3 and 6 and have to be passed over.
  const int f = Line(1), g = Line(6, 2), h = Line(7);
  Put(1, 3, f);
  Put(1, 6, g);
  Put(2, 1, h);
  Cell(Flex, 2, 1).Start = 40;
  const std::map<int, int> units = {{a, 2}, {b, 1}, {c, 1}, {d, 3}, {e, 1}, {f, 1}, {g, 1}, {h, 1}};
  Ready();
  // The start counts as shown, so coming back to it is a repeat as well.
  std::vector<std::vector<int>> shown{Row(0)};
  int found = 0;
  for (int press = 0; press < 200; ++press) {
    const bool moved = NextArrangementOfRow(0);
    // Checked after fruitless presses too, since trying and undoing exchanges must leave the grid
    // whole.
    CheckGrid(units, {{2, 1}});
    if (!moved) continue;
    ++found;
    const std::vector<int> now = Row(0);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), now), shown.end()) << "press " << press;
    shown.push_back(now);
  }
  // Without this the test would pass even if no press ever found anything.
  EXPECT_GT(found, 5);
}

TEST_F(RowArrangementTest, TheLastOfTwentyOneLevelsSearchesToo) {
  Grid(21);
  // Levels count from 0, so 20 is the last of 21.
  EditedRow = 20;
  const int a = Line(1), b = Line(2);
  Put(20, 0, a);
  Put(20, 1, b);
  Ready();
  EXPECT_EQ(PairLimit[20], 1);
  ASSERT_TRUE(NextArrangementOfRow(20));
  EXPECT_EQ(Member(Flex, 20, 0), b);
  EXPECT_EQ(Member(Flex, 20, 1), a);
}

TEST_F(RowArrangementTest, ARunIsPickedUpByItsMiddleAndDroppedAfterTheUsedPositions) {
  const int run = Line(1), other = Line(2);
  Put(0, 1, run, 3);
  Put(1, 4, other);
  Ready();
  // Position 2 is the middle of the run at 1 to 3; picking it up takes the whole run from its
  // first unit.
  PickUpUnit(2);
  EXPECT_EQ(DragColumn, 1);
  EXPECT_EQ(DragWidth, 3);
  // Five positions are used, so a target of 40 is brought back to 5 and the run lands on 5 to 7.
  // Row ends at position 6, which is why the third unit is checked by itself.
  ASSERT_TRUE(DropUnit(40));
  EXPECT_EQ(Row(0), (std::vector<int>{E, E, E, E, E, run, run}));
  EXPECT_EQ(Member(Flex, 0, 7), run);
  EXPECT_EQ(Cell(Flex, 0, 7).UnitIndex, 2);
}

TEST_F(RowArrangementTest, AUnitOfANormalConnectionMovesInEveryRow) {
  const int x = Line(1, NoneId, Normal), y = Line(2, NoneId, Normal), loose = Line(3);
  Put(0, 0, x, 2);
  Put(1, 0, y, 2);
  Put(2, 0, loose);
  Put(2, 5, Line(4));
  Ready();
  // Taken by its second unit in row 0, yet the target below is where the first unit goes. Lines x
  // and y belong to the same normal connection and must keep the same positions, so y moves along;
  // loose belongs to none and stays.
  PickUpUnit(1);
  EXPECT_EQ(DragColumn, 0);
  EXPECT_EQ(DragWidth, 2);
  ASSERT_TRUE(DropUnit(2));
  EXPECT_EQ(Row(0), (std::vector<int>{E, E, x, x, E, E, E, E}));
  EXPECT_EQ(Row(1), (std::vector<int>{E, E, y, y, E, E, E, E}));
  EXPECT_EQ(Member(Flex, 2, 0), loose);
}

TEST_F(RowArrangementTest, RefusedDropsChangeNothing) {
  const int moving = Line(1), other = Line(2), sameTeacher = Line(1);
  Put(0, 0, moving);
  Put(0, 2, other);
  Put(1, 3, sameTeacher);
  Put(2, 4, Line(3));
  Cell(Flex, 2, 4).Start = 7;
  Ready();
  const auto before = Rows();
  const int columns = Connections[Flex].Columns;
  for (const int target : {2, 3, 4, 0, -1}) {  // full, teacher clash, placed, own place, left of 0
    // Picked up anew for each target, so no drop depends on what the refused one before it left
    // behind.
    PickUpUnit(0);
    EXPECT_FALSE(DropUnit(target)) << target;
    EXPECT_EQ(Rows(), before);
  }
  EditedRow = 2;
  PickUpUnit(4);
  EXPECT_EQ(DragColumn, -1);  // placed units stay
  EditedRow = 0;
  Put(0, 1, Line(5), 2);
  // Raised so that the target is brought back to columns - 1 only. A run of two would then need
  // position columns, one past the last.
  UsedColumns = columns - 1;
  PickUpUnit(1);
  EXPECT_EQ(DragWidth, 2);
  EXPECT_FALSE(DropUnit(columns));  // it would reach past the grid's last position
}

}  // namespace
