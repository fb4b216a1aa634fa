/*
 * Checks how the rows of a flexible connection are moved to other columns of its grid. The tests
 * build a small grid by hand from MakeGrid, Line and Put, then call NextFlexibleArrangement for
 * the next valid arrangement or TryShiftRow for a single row. Both work on the global grid, with
 * ShiftState holding a counter per row and ShiftMask the columns that may be used, so these are
 * set before the calls that depend on them.
 */
#include "kernel/flexible_arrangements.h"

#include <algorithm>

#include "kernel/grid_building.h"
#include "tests/kernel/school_fixture.h"

namespace {

constexpr int Flex = 3;

class FlexibleArrangementsTest : public SchoolTest {
 protected:
  void SetUp() override {
    SchoolTest::SetUp();
    std::fill(ShiftState, ShiftState + 10, 0);
  }

  // A flexible grid of the given rows, empty; lines are added with a
  // teacher of their own index unless told otherwise.
  static void MakeGrid(int rows) {
    Connections[Flex].Kind = 1;
    ASSERT_TRUE(AllocateConnectionGrid(Flex, rows));
  }
  // The keys are not resolved here, so the teacher and connection indices are written directly.
  // Two lines with the same teacher index clash when they share a column.
  static int Line(int teacher, int connection = NoneId) {
    TAssignmentRec& a = AddLine("MA", "G1", "T1", "1", "1");
    a.Teacher = teacher;
    a.Connection = static_cast<int16_t>(connection);
    return a.Id;
  }
  static void Put(int row, int column, int assignment) {
    TDistributionCell& cell = Cell(Flex, row, column);
    cell.Assignment = assignment;
    cell.Length = 2;
    cell.UnitIndex = 0;
    cell.UnitCount = 1;
    cell.Connection = Assignments[assignment].Connection;
  }
};

TEST_F(FlexibleArrangementsTest, CountersWalkThroughTheArrangementsOfARow) {
  MakeGrid(2);
  Put(0, 0, Line(1));
  Put(0, 1, Line(2));
  const int c = Line(3);
  Put(1, 1, c);

  EXPECT_EQ(NextFlexibleArrangement(Flex), 1);
  EXPECT_EQ(Member(Flex, 1, 0), c);
  EXPECT_EQ(Member(Flex, 1, 1), NoneId);
  EXPECT_EQ(ShiftState[1], 1);
  // Row 2 is the marker row below the two rows of lines.
  EXPECT_EQ(Cell(Flex, 2, 0).Length, 1);  // the runs numbered again
  EXPECT_EQ(Cell(Flex, 2, 1).Length, 2);

  EXPECT_EQ(NextFlexibleArrangement(Flex), 1);
  EXPECT_EQ(Member(Flex, 1, 1), c);
  EXPECT_EQ(ShiftState[1], 2);

  // Row 1 has two columns to try, and both have been used.
  EXPECT_EQ(NextFlexibleArrangement(Flex), 0);  // every counter has run out
  EXPECT_EQ(Member(Flex, 1, 1), c);
}

TEST_F(FlexibleArrangementsTest, AWalkThatFindsNothingLeavesTheGridAsItWas) {
  MakeGrid(3);
  Put(0, 0, Line(1));
  Put(0, 1, Line(2));
  Put(0, 2, Line(5));
  Cell(Flex, 0, 2).Start = 10;  // placed: only columns 0 and 1 may move
  // Both lines have teacher 1, whom row 0 already holds in column 0. That leaves column 1 for the
  // two of them, so no arrangement is valid.
  const int c = Line(1);
  const int e = Line(1);
  Put(1, 1, c);
  Put(2, 1, e);
  // Row 2 meets teacher 1 in both columns; its rotations end one place on.
  std::fill(ShiftMask, ShiftMask + SlotsPerWeek, 0);
  ShiftMask[0] = ShiftMask[1] = 1;
  // The result is the row index plus one, here 2 + 1.
  EXPECT_EQ(TryShiftRow(Flex, 2), 3);
  EXPECT_EQ(Member(Flex, 2, 0), e);
  // Undoes the direct shift, so that the walk below starts from the grid as it was put together.
  std::swap(Cell(Flex, 2, 0), Cell(Flex, 2, 1));

  EXPECT_EQ(NextFlexibleArrangement(Flex), 0);
  EXPECT_EQ(Member(Flex, 1, 1), c);
  EXPECT_EQ(Member(Flex, 2, 1), e);
  EXPECT_EQ(Member(Flex, 2, 0), NoneId);
  EXPECT_EQ(NextFlexibleArrangement(Flex), 0);
}

TEST_F(FlexibleArrangementsTest, SomeGridsHaveNoOtherArrangement) {
  MakeGrid(1);  // a single row
  Put(0, 0, Line(1));
  EXPECT_EQ(NextFlexibleArrangement(Flex), 0);

  MakeGrid(2);
  Put(0, 0, Line(1));
  const int b = Line(2);
  Put(1, 1, b);
  // With column 0 fixed, one free column remains and row 1 has nowhere else to go.
  Cell(Flex, 0, 0).Start = 0;  // the first column is placed
  EXPECT_EQ(NextFlexibleArrangement(Flex), 0);
  EXPECT_EQ(Member(Flex, 1, 1), b);

  // Freeing the column again leaves the kind as the reason for the next refusal.
  Cell(Flex, 0, 0).Start = -1;
  Connections[Flex].Kind = 0;  // a normal connection
  EXPECT_EQ(NextFlexibleArrangement(Flex), 0);
  EXPECT_EQ(TryShiftRow(Flex, 2), 0);  // no such row
}

TEST_F(FlexibleArrangementsTest, ARowTiedToARowAboveMovesOnlyWithIt) {
  MakeGrid(2);
  // Lines a and c share connection 5 and stand in the same column, which ties row 1 to row 0.
  const int a = Line(1, 5);
  const int b = Line(2);
  const int c = Line(3, 5);
  Put(0, 0, a);
  Put(0, 1, b);
  Put(1, 0, c);
  std::fill(ShiftMask, ShiftMask + SlotsPerWeek, 1);
  // The row is reported as handled, yet c stays, since moving it alone would part it from a.
  EXPECT_EQ(TryShiftRow(Flex, 1), 2);
  EXPECT_EQ(Member(Flex, 1, 0), c);
  // Moving the upper row swaps a and b and takes c along to column 1.
  EXPECT_EQ(TryShiftRow(Flex, 0), 1);
  EXPECT_EQ(Member(Flex, 0, 1), a);
  EXPECT_EQ(Member(Flex, 0, 0), b);
  EXPECT_EQ(Member(Flex, 1, 1), c);
}

}  // namespace
