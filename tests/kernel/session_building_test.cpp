/*
 * Tests how the ordered lines of a timetable are turned into the session list. Order resolves the
 * keys and fills AssignmentOrder; BuildSessions then walks that order, writes one record per
 * lesson unit or connection cell, links them into rings and gives up the order table. A test
 * therefore has to call Order before each build. The results are read from Sessions and
 * LastSession, and failures from the boxes recorded by the headless window.
 */
#include "kernel/session_building.h"

#include <cstring>

#include "kernel/difficulty_tables.h"
#include "tests/kernel/school_fixture.h"

namespace {

class SessionBuildingTest : public SchoolTest {
 protected:
  void TearDown() override {
    // One test lowers this global, which outlives the fixture, so it is put back even when an
    // ASSERT ends the test early.
    SessionCapacity = 20000;
    SchoolTest::TearDown();
  }

  // Resolves the keys and lists the lines in the given order.
  static void Order(std::initializer_list<int> lines) {
    ResetSessions(0);
    // A failed ASSERT leaves only this helper; the test that called it carries on.
    ASSERT_EQ(Resolve(), 1);
    ASSERT_EQ(AllocateOrderTables(), 1);
    int i = 0;
    for (int a : lines) AssignmentOrder[i++].Assignment = a;
  }

  // Two plain lines and a connection of two lines; the last one has one
  // lesson outside the connection.
  static void TwoPlainLinesAndAConnection() {
    AddRoom("R1");
    CopyField(Rooms[0].Text, sizeof Rooms[0].Text, "B aulario");
    AddLine("MA", "G1", "T1", "2", "2", "R1");
    AddLine("LE", "G1", "T2", "1", "1");
    Connect(AddLine("IN", "G1", "T3", "1", "1"), 9, "1");
    // "11" means two lessons of one hour, and "1" puts one of them in connection 9, which leaves
    // one outside.
    Connect(AddLine("FR", "G2", "T4", "2", "11"), 9, "1");
  }
};

struct TExpected {
  int assignment;
  int next;
  int unitIndex;
  int unitCount;
  bool block;
  int gridRow;
  int gridColumn;
};

TEST_F(SessionBuildingTest, LessonsAndConnectionRunsBecomeRingsInOrder) {
  TwoPlainLinesAndAConnection();
  Order({2, 0, 1, 3});
  ASSERT_EQ(BuildSessions(), 1);
  const TExpected expected[] = {
      {2, 1, 0, 1, false, 0, 0},  // the connection's run: both rows of column 0
      {3, 0, 0, 1, false, 1, 0},
      {0, 3, 0, 2, true, 0, 0},   // the two-hour lesson
      {0, 2, 1, 2, true, 0, 1},
      {1, 4, 0, 1, false, 0, 0},
      {3, 5, 0, 1, false, 0, 0},  // the lesson outside the connection
  };
  // Must hold before the loop, which reads one expected row per session.
  ASSERT_EQ(LastSession, 5);
  for (int i = 0; i <= LastSession; ++i) {
    const TSessionRec& s = Sessions[i];
    const TExpected& e = expected[i];
    EXPECT_EQ(s.Assignment, e.assignment) << i;
    EXPECT_EQ(s.Next, e.next) << i;
    EXPECT_EQ(s.UnitIndex, e.unitIndex) << i;
    EXPECT_EQ(s.UnitCount, e.unitCount) << i;
    EXPECT_EQ(s.Block != NoneId, e.block) << i;
    EXPECT_EQ(s.GridRow, e.gridRow) << i;
    EXPECT_EQ(s.GridColumn, e.gridColumn) << i;
    EXPECT_EQ(s.Start, -1) << i;
    EXPECT_EQ(s.Length, 2) << i;
    EXPECT_EQ(s.Connection, i < 2 ? 9 : NoneId) << i;
  }
  EXPECT_EQ(Sessions[2].Block, Sessions[3].Block);
  EXPECT_EQ(Sessions[2].Building, 'B');  // from the room's building
  EXPECT_EQ(Sessions[2].Room, 0);
  EXPECT_EQ(AssignmentOrder, nullptr);
  EXPECT_EQ(SolutionExists, 1);
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);
}

TEST_F(SessionBuildingTest, AnEmptyCellOfARunKeepsItsPlaceInTheRing) {
  Connect(AddLine("MA", "G1", "T1", "2", "11"), 9, "(1.1)");
  Connect(AddLine("LE", "G2", "T2", "3", "111"), 9, "111");
  Order({0, 1});
  ASSERT_EQ(BuildSessions(), 1);
  ASSERT_EQ(LastSession, 5);
  // Records run column by column, so with two rows the empty cell at row 0, column 1 is session 1
  // * 2 + 0 = 2. It stays a link of the first ring, 0 -> 3 -> 2 -> 1 -> 0.
  const int nexts[] = {3, 0, 1, 2, 5, 4};  // columns 0-1, then column 2
  for (int i = 0; i <= LastSession; ++i) EXPECT_EQ(Sessions[i].Next, nexts[i]) << i;
  const TSessionRec& placeholder = Sessions[2];
  EXPECT_EQ(placeholder.Assignment, NoneId);
  EXPECT_EQ(placeholder.Connection, 9);
  EXPECT_EQ(placeholder.GridRow, 0);
  EXPECT_EQ(placeholder.GridColumn, 1);
  EXPECT_EQ(placeholder.Length, 0);
  EXPECT_EQ(placeholder.Start, -1);
}

TEST_F(SessionBuildingTest, ALineInBothConnectionsBringsUpOnlyTheFlexibleGrid) {
  // The line belongs to connection 3 and to flexible connection 8. Two sessions in all show that
  // connection 3 adds no ring of its own, though its number is still kept in the record.
  ConnectFlexible(Connect(AddLine("MA", "G1", "T1", "1", "1"), 3, "1"), 8, 1, "1");
  ConnectFlexible(AddLine("LE", "G2", "T2", "1", "1"), 8, 2, "1");
  Order({0, 1});
  ASSERT_EQ(BuildSessions(), 1);
  ASSERT_EQ(LastSession, 1);
  EXPECT_EQ(Sessions[0].FlexConnection, 8);
  EXPECT_EQ(Sessions[0].Connection, 3);
  EXPECT_EQ(Sessions[1].GridRow, 1);
}

TEST_F(SessionBuildingTest, NoLessonsLeaveAnEmptyList) {
  Order({});
  ASSERT_EQ(BuildSessions(), 1);
  EXPECT_EQ(LastSession, -1);
}

TEST_F(SessionBuildingTest, AListBeyondTheCapacityStopsTheBuild) {
  TwoPlainLinesAndAConnection();
  // Five lessons fit the estimate; the two-hour lesson makes six records.
  SessionCapacity = 5;
  Order({2, 0, 1, 3});
  EXPECT_EQ(BuildSessions(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "MEMORIA INSUFICIENTE EN APILA");
  // A build broken off half-way leaves a list of one blank record, not the part already written.
  EXPECT_EQ(LastSession, 0);
  EXPECT_EQ(Sessions[0].Assignment, NoneId);
  EXPECT_EQ(AssignmentOrder, nullptr);
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);

  // Above the estimate nothing is written at all.
  HeadlessKernelWindow().Clear();
  SessionCapacity = 4;
  // The failed build has already released the order table, so it has to be filled again. The
  // estimate of five lessons is now above the capacity of 4.
  Order({2, 0, 1, 3});
  EXPECT_EQ(BuildSessions(), 0);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Sessions[0].Start, 0);  // as ResetSessions left it
  EXPECT_EQ(AssignmentOrder, nullptr);
}

}  // namespace
