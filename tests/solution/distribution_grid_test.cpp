// The distribution grid of a lesson or a connection: its size, the
// colours and joins of its cells, the marker row's runs and the placed
// units.
#include <vector>

#include "generation/search_fixture.h"
#include "kernel/handles.h"
#include "solution/distribution_grid.h"
#include "solution/reassignment.h"

namespace {

// Neither colour is the black, white or grey expected elsewhere in these tests, so a match can
// only come from the subject.
constexpr int32_t MatBack = 0x00FF00;
constexpr int32_t MatText = 0x0000FF;

class DistributionGridTest : public OneLessonTest {
 public:
  // Its units have consecutive indices, so three + 1 is the middle one.
  int three = 0;  // first unit of a three-unit lesson of MAT

  void SetUp() override {
    OneLessonTest::SetUp();
    SubjectNames[mat].BackColor = MatBack;
    SubjectNames[mat].FontColor = MatText;
    const int a = AddLine(mat, g2, t2, r2);
    CopyField(Assignments[a].Hours, sizeof Assignments[a].Hours, "3");
    three = Place(a, Slot(1, 0), 0, 3);
  }

  // Connection 7: two member rows of `columns` columns, every member cell
  // of the line, the marker row with the given run numbers.
  void MakeConnection(const std::vector<uint8_t>& runs) {
    const int columns = static_cast<int>(runs.size());
    TConnectionRec& c = Connections[7];
    c.Rows = 2;
    c.Columns = columns;
    // Three rows of cells: the two member rows and, at row index 2, the marker row.
    c.Grid = NewHandleBlock(3 * columns * sizeof(TDistributionCell));
    for (int k = 0; k < columns; ++k) {
      for (int r = 0; r < 2; ++r) {
        TDistributionCell* cell = ConnectionCellAt(7, r, k);
        cell->Assignment = line;
        cell->UnitCount = 1;
        cell->Start = -1;
      }
      // In the marker row, Length holds the run number.
      ConnectionCellAt(7, 2, k)->Length = runs[k];
    }
  }
};

TEST_F(DistributionGridTest, ALessonsUnitsJoinUntilItIsSplitAndKeepTheirPlace) {
  const TDistributionGridSize size = DistributionGridSize(three, NoneId);
  EXPECT_EQ(size.Columns, 3);
  EXPECT_EQ(size.Rows, 1);
  // The unsplit pass must come first, because the split is not undone.
  for (const bool split : {false, true}) {
    if (split) SplitLesson(three);
    for (int column = 0; column < 3; ++column) {
      // The middle unit is passed, yet column 0 is still the lesson's first unit. Before the split
      // columns 0 and 1 join the next one; column 2 has none to its right.
      const TDistributionCellLook look = DistributionCellLook(three + 1, NoneId, column, 0);
      EXPECT_EQ(look.Back, MatBack);
      EXPECT_EQ(look.TextColor, MatText);
      EXPECT_EQ(look.Text, "MA");
      EXPECT_EQ(look.Widen, !split && column < 2) << column << split;
      EXPECT_TRUE(look.Placed) << column;
    }
  }
  EXPECT_FALSE(DistributionCellLook(three, NoneId, 3, 0).Placed);  // no fourth unit
}

TEST_F(DistributionGridTest, TheMarkerRowPaintsRunsInBlackAndWhite) {
  // Columns 0 and 1 share run 0, so they are black and the first widens into the second. Run 1 is
  // white, and 255 gives a grey cell that joins nothing.
  MakeConnection({0, 0, 1, 255});
  Sessions[lesson].Connection = 7;
  struct Case {
    int column;
    int32_t back;
    bool widen;
  } cases[] = {{0, 0x000000, true}, {1, 0x000000, false}, {2, 0xFFFFFF, false}, {3, 0x808080, false}};
  for (const Case& c : cases) {
    // The marker row is drawn as row 0 although it is stored last.
    const TDistributionCellLook look = DistributionCellLook(lesson, 7, c.column, 0);
    EXPECT_EQ(look.Back, c.back) << c.column;
    EXPECT_EQ(look.Widen, c.widen) << c.column;
    EXPECT_FALSE(look.Placed);
  }
  EXPECT_EQ(DistributionConnection(lesson), 7);
}

TEST_F(DistributionGridTest, MemberCellsShowTheirSubjectAndTheCachedStart) {
  MakeConnection({0, 1});
  Sessions[lesson].Connection = 7;
  Sessions[lesson].GridRow = 1;
  Sessions[lesson].GridColumn = 1;
  PlaceChain(lesson, Slot(2, 3));
  // Called after the lesson is placed, so the cell at its GridRow and GridColumn can take its
  // session and start.
  CacheDistributionCells(7, false, false);
  EXPECT_EQ(ConnectionCellAt(7, 1, 1)->Session, lesson);
  // Drawn rows lie one below the stored ones because the marker row is on top: stored row 1 is
  // drawn as row 2. Column 0 has the same subject, but no session points there, so it is not
  // placed.
  const TDistributionCellLook placed = DistributionCellLook(lesson, 7, 1, 2);
  EXPECT_EQ(placed.Back, MatBack);
  EXPECT_EQ(placed.Text, "MA");
  EXPECT_TRUE(placed.Placed);
  EXPECT_FALSE(DistributionCellLook(lesson, 7, 0, 2).Placed);
  EXPECT_EQ(DistributionCellLook(lesson, 7, 0, 3).Back, 0xFFFFFF);  // below the member rows
}

// Column 3 loses both member cells and drops out, though its marker still has a run number. Column
// 2 keeps one of its two, which is enough to count. The three rows are the marker row and two
// member rows.
TEST_F(DistributionGridTest, AConnectionsColumnsEndAtItsLastMemberCell) {
  MakeConnection({0, 0, 1, 1});
  for (int r = 0; r < 2; ++r) ConnectionCellAt(7, r, 3)->Assignment = NoneId;
  ConnectionCellAt(7, 1, 2)->Assignment = NoneId;
  TDistributionGridSize size = DistributionGridSize(lesson, 7);
  EXPECT_EQ(size.Columns, 3);
  EXPECT_EQ(size.Rows, 3);
  // With no member cell left in any column, the width falls to 0.
  for (int k = 0; k < 4; ++k)
    for (int r = 0; r < 2; ++r) ConnectionCellAt(7, r, k)->Assignment = NoneId;
  size = DistributionGridSize(lesson, 7);
  EXPECT_EQ(size.Columns, 0);
}

}  // namespace
