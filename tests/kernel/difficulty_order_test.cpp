/*
 * Checks the weights by which assignment lines are ordered before sessions are built, and the
 * tables made on the way. The tests add lines through the school fixture, run OrderByDifficulty
 * and read AssignmentOrder and the hour and level tables, while SessionWeight is also tried
 * directly after Resolve. The last tests make the data check or single allocations fail and look
 * at what stays allocated, what the user is told and whether the window is left busy.
 */
#include "kernel/difficulty_order.h"

#include <cstring>
#include <string>
#include <vector>

#include "kernel/check_data.h"
#include "kernel/difficulty_tables.h"
#include "tests/kernel/school_fixture.h"

namespace {

class DifficultyOrderTest : public SchoolTest {
 protected:
  void TearDown() override {
    // One test swaps in a failing check, and the pointer is global, so it is put back before the
    // model goes.
    CheckDataRoutine = FillCheckTables;
    SchoolTest::TearDown();
  }

  // The order is sorted by weight, so a line must be searched for by its index. A missing line
  // fails the test, and the 0 merely lets it go on.
  static float WeightOf(int assignment) {
    for (int i = 0; i < AssignmentCount; ++i)
      if (AssignmentOrder[i].Assignment == assignment) return AssignmentOrder[i].Weight;
    ADD_FAILURE() << "line " << assignment << " is not in the order";
    return 0;
  }
  static std::vector<int> OrderedLines() {
    std::vector<int> lines;
    for (int i = 0; i < AssignmentCount; ++i) lines.push_back(AssignmentOrder[i].Assignment);
    return lines;
  }
};

int CheckDataFails() { return 0; }

// The longest session counts, not their sum: "11" gives 2 / 5 + 2 * 5 * 2 = 20.4, while a single
// "2" gives 40.2. A half hour in a session multiplies the weight by 10 and a grouped connection by
// 50, so "11" with "(11)" comes to 1020.
TEST_F(DifficultyOrderTest, SessionWeightGrowsWithLongHalfAndGroupedLessons) {
  struct Case {
    const char* sessions;
    const char* connSessions;
    float weight;
  };
  const Case cases[] = {
      {"1", "", 1 / 5.0f + 2 * 5 * 2},
      {"11", "", 2 / 5.0f + 2 * 5 * 2},
      {"2", "", 1 / 5.0f + 4 * 5 * 2},
      {"1\xBD", "", (1 / 5.0f + 3 * 5 * 2) * 10},
      {"11", "(11)", (2 / 5.0f + 2 * 5 * 2) * 50},
  };
  for (const Case& c : cases) {
    // Starting over makes the new line number 0, the one SessionWeight is asked for.
    AssignmentCount = 0;
    Connect(AddLine("MA", "G1", "T1", "1", c.sessions), 4, c.connSessions);
    ASSERT_EQ(Resolve(), 1);
    EXPECT_FLOAT_EQ(SessionWeight(0), c.weight) << c.sessions << " " << c.connSessions;
  }
}

TEST_F(DifficultyOrderTest, TheOrderRunsFromTheLightestAndKeepsTiesAsTheSortLeavesThem) {
  AddGroup("G1");
  AddLine("MA", "G1", "T1", "2", "11");
  AddLine("LE", "G1", "T1", "1", "1");
  AddLine("IN", "G1", "T1", "2", "11");
  AddLine("FR", "G1", "T1", "1", "1");
  ASSERT_EQ(OrderByDifficulty(), 1);
  EXPECT_EQ(OrderedLines(), (std::vector<int>{1, 3, 0, 2}));
  // The session weight of one "1" is 20.2. Its 2 half hours over the 60 free slots, doubled, add
  // about 0.07.
  EXPECT_FLOAT_EQ(WeightOf(1), 20.2f + 2 / 60.0f * 2);
  EXPECT_FLOAT_EQ(WeightOf(0), 20.4f + 4 / 60.0f * 2);
  EXPECT_EQ(AssignmentOrder[0].FreeSlots, 60);
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "-Un momento... organizando 2");
  EXPECT_TRUE(HeadlessKernelWindow().Busy);  // the session building follows
  // The ratio and connection tables are working storage and gone after the run, while the level
  // table is kept.
  EXPECT_EQ(GroupLoadRatio, nullptr);
  EXPECT_EQ(ConnectionSizeWeight, nullptr);
  EXPECT_NE(GroupWeightLevel, nullptr);
}

TEST_F(DifficultyOrderTest, ChosenTeachersRoomListsAndConnectionsWeighMore) {
  AddGroup("G1");
  AddTeacher("T1");
  AddRoom("R1");
  AddRoom("R2");
  AddLine("MA", "G1", "T1", "1", "1", "R1");
  AddLine("MA", "G1", "*", "1", "1", "R1");
  TAssignmentRec& rooms = AddLine("MA", "G1", "T1", "1", "1", "R1");
  std::strcpy(rooms.RoomCodes[1], "R2");
  for (int i = 0; i < 3; ++i) Connect(AddLine("LE", "G1", "T1", "1", "1", "R1"), 4, "1");
  ASSERT_EQ(OrderByDifficulty(), 1);
  const float plain = WeightOf(0);
  EXPECT_FLOAT_EQ(WeightOf(1), plain + 0.5f);
  EXPECT_FLOAT_EQ(WeightOf(2), plain + 0.5f);
  EXPECT_FLOAT_EQ(WeightOf(3), plain + 3);  // three members in the connection
}

TEST_F(DifficultyOrderTest, TheTablesHoldClassHoursAndWeightLevels) {
  AddGroup("G1");
  const int t = AddTeacher("T1");
  AddSubject("MA", 2);
  AddSubject("LE", 3);
  AddLine("MA", "G1", "T1", "4", "1111");
  AddLine("LE", "G1", "T2", "2", "11");
  ASSERT_EQ(OrderByDifficulty(), 1);
  // Hours are held in halves: 4 and 2 hours give 8 + 4 = 12 for the group, and T1 teaches the
  // first 8 of them.
  EXPECT_EQ(GroupHoursTable[0], 12);
  EXPECT_EQ(TeacherHoursTable[t], 8);
  // The 28 is 2 * 8 + 3 * 4, the half hours times the number given to each subject. The division
  // is whole, so the level is 1 + 2 = 3.
  EXPECT_EQ(GroupWeightLevel[0], 1 + 28 / 12);
  EXPECT_EQ(KeysDirty, 1);  // the next resolution rebuilds everything
}

// No rooms, teachers or groups: the tables of no entries are no lack of memory.
TEST_F(DifficultyOrderTest, AnEmptySchoolOrdersWithoutComplaint) {
  EXPECT_EQ(OrderByDifficulty(), 1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_NE(RoomUseTable, nullptr);
  EXPECT_NE(TeacherHoursTable, nullptr);
  EXPECT_NE(GroupWeightLevel, nullptr);
  EXPECT_NE(AssignmentOrder, nullptr);
}

TEST_F(DifficultyOrderTest, FailedChecksFreeEveryTable) {
  AddLine("MA", "G1", "T1", "1", "1");
  CheckDataRoutine = CheckDataFails;
  EXPECT_EQ(OrderByDifficulty(), 0);
  EXPECT_EQ(AssignmentOrder, nullptr);
  EXPECT_EQ(GroupHoursTable, nullptr);
  EXPECT_EQ(RoomUseTable, nullptr);
  EXPECT_EQ(ConnectionSizeWeight, nullptr);
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);
}

TEST_F(DifficultyOrderTest, LackOfMemoryNamesEachTable) {
  AddGroup("G1");
  AddLine("MA", "G1", "T1", "1", "1");
  ASSERT_EQ(Resolve(), 1);
  KeysDirty = 0;  // the resolution allocates nothing more
  const int blocks = LiveModelBlocks();
  // Entry n - 1 is the number in the message when allocation n fails; the first six allocations
  // report 6 to 11, the later five 1 to 5.
  const int places[] = {6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5};
  for (int n = 1; n <= 11; ++n) {
    HeadlessKernelWindow().Clear();
    FailModelAllocAt(n);
    EXPECT_EQ(OrderByDifficulty(), 0) << n;
    FailModelAllocAt(0);
    ASSERT_EQ(Boxes().size(), 1u) << n;
    EXPECT_EQ(Boxes()[0].Text, "MEMORIA INSUFICIENTE EN NUMERAR " + std::to_string(places[n - 1]));
    // Six tables outlive a failed run and the later ones are released: n = 3 leaves two blocks
    // more, n = 11 leaves six. Each run replaces the tables kept by the one before, or the count
    // would grow.
    EXPECT_EQ(LiveModelBlocks(), blocks + std::min(n - 1, 6)) << n;  // the kept tables stay
    EXPECT_EQ(AssignmentOrder, nullptr);
    EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
    EXPECT_FALSE(HeadlessKernelWindow().Busy);
  }
  EXPECT_EQ(OrderByDifficulty(), 1);
}

}  // namespace
