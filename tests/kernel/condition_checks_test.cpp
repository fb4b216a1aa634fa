#include <gtest/gtest.h>

#include "model_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "kernel/availability.h"
#include "kernel/handles.h"
#include "kernel/model.h"

namespace {

// 5 days of 6 hours: a day is 12 half slots. One break at hour 3 cuts
// each day into the blocks 0..5 and 6..11.
class ConditionChecksTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    BreakHours[0] = 3;
    DeriveDayBlocks();
  }

  static int* Grid(const TEntityRec& e) { return GridOf(e); }
  static void Occupy(int* grid, const std::vector<int>& slots, int session = 1) {
    for (int s : slots) grid[s] = session;
  }
};

std::string List(const char* entries) {
  std::string list(41, '\0');
  std::memcpy(list.data(), entries, std::strlen(entries));
  return list;
}

TEST_F(ConditionChecksTest, EntityConditionsForACandidateSlot) {
  struct Case {
    const char* entries;
    std::vector<int> occupied;
    int slot;
    char minKind;
    int expected;
  };
  const Case cases[] = {
      // counting: on 3 days the half slots 2..3 stay free
      {"3x24", {2, 15, 26}, 5, '.', 1},
      {"3x24", {2, 14}, 27, '.', 1},  // the candidate takes the third free day
      {"3x24", {2, 14}, 30, '.', 0},
      {"3x24", {2, 15, 26}, 5, 'z', 0},  // kind below the asked one: not checked
      {"3z24", {2, 15, 26}, 5, 'x', 1},
      // block: 2 free blocks on Monday
      {"AB2@", {1}, 2, '.', 1},
      {"AB2@", {1}, 7, '.', 2},
      {"AB2@", {1}, 13, '.', 0},
      {"@B2@", {}, 13, '.', 1},
      {"AB9@", {}, 0, '.', 0},  // more blocks than the day has: one less than it has
      {"AB9@", {7}, 0, '.', 1},
      // either-or: Monday 2..3 and Wednesday 6..7 not both used
      {"AI24Ci68", {30}, 2, '.', 2},
      {"AI24Ci68", {30}, 8, '.', 0},
      {"AI24Ci68", {2}, 30, '.', 2},
      {"AI24Ci68", {2, 30}, 14, '.', 0},  // Tuesday is not concerned
      {"@I24@i68", {18}, 14, '.', 2},
      {"@I24@i68", {18}, 2, '.', 0},
      {"Ax00Ax00Ax00Ax00Ax00Ax00Ax00Ax00Ax00@I24", {6}, 2, '.', 0},  // no second range
      // the first failing entry answers
      {"AB2@3x24", {1, 2, 15, 26}, 7, '.', 2},
      {"3x24AB2@", {1, 2, 15, 26}, 7, '.', 1},
      {"", {0, 1, 2}, 3, '.', 0},
  };
  for (const Case& c : cases) {
    int* grid = Grid(Teachers[0]);
    std::fill(grid, grid + SlotsPerWeek, -1);
    Occupy(grid, c.occupied);
    EXPECT_EQ(CheckEntityConditions(grid, List(c.entries).c_str(), c.slot, c.minKind), c.expected)
        << c.entries << " slot " << c.slot;
  }
}

// The decoded list holds, in order, the entries of the coded list that a
// check can fail on, each as the list's own decoder reads it.
TEST_F(ConditionChecksTest, DecodedListKeepsTheEntriesChecksReadInOrder) {
  struct Case {
    const char* entries;
    std::vector<int> kept;  // positions in the coded list
  };
  const Case cases[] = {
      {"", {}},
      {"Cx26", {}},      // a day range: written into strings, never checked
      {"@a0<", {}},      // a mark
      {"T   ", {}},      // the alternation entry
      {"3x24", {0}},     // counting
      {"AB2@", {0}},     // block
      {"AI24Ci68", {0}},  // either-or with its partner
      {"Cx26AI24", {}},  // an either-or with nothing after it
      {"AI24Cx68", {}},  // ... or no 'i' entry after it
      {"2I24", {0}},     // a day digit makes any kind a counting condition
      {"3x24Cx26AB2@AI24Ci68@a0<1z02GB1@BI24Ai02", {0, 2, 3, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    const std::string list = List(c.entries);
    const TConditionSet set = DecodeConditions(list.c_str());
    ASSERT_EQ(set.count, static_cast<int>(c.kept.size()));
    EXPECT_EQ(set.Empty(), c.kept.empty());
    auto same = [](const ConditionEntry& a, const ConditionEntry& b) {
      return a.day == b.day && a.kind == b.kind && a.from == b.from && a.to == b.to;
    };
    for (int i = 0; i < set.count; ++i) {
      const ConditionEntry e = ConditionEntryAt(list.c_str(), c.kept[i]);
      EXPECT_TRUE(same(set.entries[i], e)) << i;
      if (!e.IsCounting() && e.kind == 'I') {
        EXPECT_TRUE(same(set.partners[i], ConditionEntryAt(list.c_str(), c.kept[i] + 1))) << i;
      }
    }
  }
  EXPECT_TRUE(DecodeConditions(nullptr).Empty());
}

TEST_F(ConditionChecksTest, MissingGridIsFreeEverywhere) {
  EXPECT_EQ(CheckEntityConditions(nullptr, List("4x24").c_str(), 2, '.'), 0);
  EXPECT_EQ(CheckEntityConditions(nullptr, List("5x24").c_str(), 2, '.'), 1);
  EXPECT_EQ(CountConditionViolations(nullptr, List("AB2@").c_str()), 0);
}

TEST_F(ConditionChecksTest, BlockConditionsFollowTheBreaks) {
  int* grid = Grid(Teachers[0]);
  Occupy(grid, {1});
  const std::string list = List("AB2@");
  EXPECT_EQ(CheckEntityConditions(grid, list.c_str(), 4, '.'), 1);
  BreakHours[0] = 2;  // slot 4 now lies in the second block
  DeriveDayBlocks();
  EXPECT_EQ(CheckEntityConditions(grid, list.c_str(), 4, '.'), 2);
}

TEST_F(ConditionChecksTest, ViolationScore) {
  struct Case {
    const char* entries;
    std::vector<int> occupied;
    int expected;
  };
  const Case cases[] = {
      {"3x24", {2, 15, 26}, 1},
      {"3x24", {}, 0},  // -2 is not a score
      {"AB2@", {1}, 1},
      {"@B1@", {1, 7, 13}, 0},
      {"3x24AB2@", {1, 2, 15, 26}, 2},
      {"@I24@i68", {2, 6, 14}, 3},  // used ranges over the week
      {"AI24Ci68", {2, 30}, 2},
      {"AI24Ci68", {2, 6}, 1},
      {"2x24@I24@i68", {2, 6, 14}, 2},  // 2 - 3 free days, plus 3 used ranges
      {"", {0, 1}, 0},
  };
  for (const Case& c : cases) {
    int* grid = Grid(Groups[0]);
    std::fill(grid, grid + SlotsPerWeek, -1);
    Occupy(grid, c.occupied);
    EXPECT_EQ(CountConditionViolations(grid, List(c.entries).c_str()), c.expected) << c.entries;
  }
}

void MakeSession(int i, int assignment) {
  TSessionRec& s = Sessions[i];
  s.Assignment = assignment;
  s.Next = i;
}

TEST_F(ConditionChecksTest, AssignmentConditionsCountOnlyItsOwnSessions) {
  MakeSession(0, 0);
  MakeSession(1, 0);
  MakeSession(2, 1);
  LastSession = 2;
  Sessions[0].Group = 2;
  int* grid = Grid(Groups[2]);
  const std::string list = List("4x02");
  Occupy(grid, {0}, 1);
  Occupy(grid, {12}, 2);  // another assignment's lesson
  EXPECT_EQ(CheckAssignmentConditions(&Sessions[0], list.c_str(), 30, '.'), 0);
  Occupy(grid, {12}, 1);
  EXPECT_EQ(CheckAssignmentConditions(&Sessions[0], list.c_str(), 30, '.'), 1);
}

TEST_F(ConditionChecksTest, AssignmentConditionsPickGroupThenTeacherThenRoom) {
  MakeSession(0, 0);
  MakeSession(1, 0);
  LastSession = 1;
  const std::string list = List("4x02");
  Occupy(Grid(Teachers[3]), {0, 12}, 1);
  Occupy(Grid(Rooms[4]), {0}, 1);
  TSessionRec& s = Sessions[0];

  EXPECT_EQ(CheckAssignmentConditions(&s, list.c_str(), 30, '.'), 0);  // names nothing
  s.Room = ChooseId;
  s.ChosenRoom = 4;
  EXPECT_EQ(CheckAssignmentConditions(&s, list.c_str(), 30, '.'), 0);
  EXPECT_EQ(CheckAssignmentConditions(&s, list.c_str(), 12, '.'), 1);
  s.Teacher = ChooseId;
  s.ChosenTeacher = 3;
  EXPECT_EQ(CheckAssignmentConditions(&s, list.c_str(), 30, '.'), 1);
  s.Group = 5;  // a free group grid comes first
  EXPECT_EQ(CheckAssignmentConditions(&s, list.c_str(), 30, '.'), 0);
  EXPECT_EQ(CheckAssignmentConditions(nullptr, list.c_str(), 30, '.'), 0);
}

// One assignment (subject 3, group 2) whose lessons sit on given days.
class AlternationTest : public ConditionChecksTest {
 protected:
  void SetUp() override {
    ConditionChecksTest::SetUp();
    AssignmentWork = static_cast<TAssignmentWork*>(
        ModelAlloc(sizeof(TAssignmentWork) * (AssignmentCapacity + 5)));
    ASSERT_NE(AssignmentWork, nullptr);
    for (int i : {0, 1}) {
      MakeSession(i, 0);
      Sessions[i].Subject = 3;
      Sessions[i].Group = 2;
    }
    LastSession = 1;
  }

  void Prepare(const char* conditions, int total, int hours, const std::vector<int>& days) {
    std::memcpy(Assignments[0].Conditions, List(conditions).data(), 41);
    AssignmentWork[0].TotalSessions = total;
    HourCount = hours;
    int* grid = Grid(Groups[2]);
    std::fill(grid, grid + SlotsPerWeek, -1);
    for (int d : days) Occupy(grid, {d * hours * 2, d * hours * 2 + 1}, 1);
  }
  int At(int day, unsigned char mode) {
    return CheckAlternation(&Sessions[0], day * HourCount * 2 + 2, mode);
  }
};

TEST_F(AlternationTest, NeighbouringDays) {
  struct Case {
    const char* conditions;
    int total;
    int hours;
    std::vector<int> days;
    unsigned char mode;
    int day;
    int expected;
  };
  const Case cases[] = {
      {"T@@@", 2, 6, {0}, 0, 1, -1},
      {"T@@@", 2, 6, {0}, 0, 3, 2},
      {"T@@@", 4, 6, {0}, 0, 1, 3},  // too few free days to spread
      {"T@@@", 1, 6, {0}, 0, 1, 3},
      {"T@@@", 3, 6, {}, 0, 1, -1},  // odd week with two days to spare: odd days refused
      {"T@@@", 3, 6, {}, 0, 2, 0},
      {"Ax24T@@@", 2, 6, {0}, 1, 1, -1},
      {"", 2, 6, {0}, 0, 1, 3},  // mode 0 asks only for the entry
      {"", 2, 6, {0}, 2, 1, 0},
      {"", 2, 6, {0}, 2, 3, 3},
      {"", 2, 6, {0}, 1, 1, 1},
      {"", 2, 6, {0, 1}, 1, 2, 0},
      {"", 2, 6, {0, 1}, 1, 3, 1},
      {"", 2, 6, {0, 2}, 1, 1, 0},
      {"Ax0T", 2, 18, {0}, 0, 1, 3},  // a bound 'T' is no alternation entry
      {"Ax0T", 2, 18, {0}, 2, 1, 0},
  };
  for (const Case& c : cases) {
    Prepare(c.conditions, c.total, c.hours, c.days);
    EXPECT_EQ(At(c.day, c.mode), c.expected)
        << c.conditions << " total " << c.total << " mode " << int(c.mode) << " day " << c.day;
  }
}

TEST_F(AlternationTest, RuleDoesNotApply) {
  Prepare("T@@@", 2, 6, {0});
  ASSERT_EQ(At(1, 0), -1);
  Sessions[0].Type = 'G';
  EXPECT_EQ(At(1, 0), 3);
  Sessions[0].Type = 0;
  DayCount = 2;
  EXPECT_EQ(At(1, 0), 3);
  DayCount = 5;
  EXPECT_EQ(CheckAlternation(&Sessions[0], -1, 0), 3);
  Sessions[0].Assignment = NoneId;
  EXPECT_EQ(At(1, 0), 3);
  Sessions[0].Assignment = 0;
  FreeAssignmentWork();
  EXPECT_EQ(At(1, 0), 3);
}

TEST_F(AlternationTest, LooksThroughTheWholeRingInTheGrid) {
  Prepare("T@@@", 2, 6, {});
  // Monday holds a ring whose first member is another subject.
  MakeSession(5, 1);
  MakeSession(6, 1);
  Sessions[5].Subject = 9;
  Sessions[5].Next = 6;
  Sessions[6].Subject = 3;
  Sessions[6].Group = 2;
  Sessions[6].Next = 5;
  LastSession = 6;
  Occupy(Grid(Groups[2]), {0}, 5);
  EXPECT_EQ(At(1, 0), -1);
  Sessions[6].Subject = 8;
  EXPECT_EQ(At(1, 0), 2);
  Sessions[6].Next = 6;  // broken ring that never comes back
  EXPECT_EQ(At(1, 0), 2);
}

TEST_F(AlternationTest, UsesTheTeacherGridWithoutAGroup) {
  Prepare("T@@@", 2, 6, {});
  for (int i : {0, 1}) {
    Sessions[i].Group = NoneId;
    Sessions[i].Teacher = 4;
  }
  Occupy(Grid(Teachers[4]), {0}, 1);
  EXPECT_EQ(At(1, 0), -1);
}

}  // namespace
