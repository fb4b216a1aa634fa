/*
 * Checks when two timetable cells count as equal. A cell is a ring of sessions linked through
 * Next, and any member can stand for it. The plain comparison looks at the assignments in both
 * rings, while the variants for an entity look only at the sessions of one group, teacher or room.
 * AddCell lays each ring behind the previous one in the global Sessions array.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"

#include <algorithm>
#include <vector>

#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

struct Member {
  int assignment;
  int group = NoneId;
  int teacher = NoneId;
  int room = NoneId;
};

class CellCompareTest : public ModelFixture {
 protected:

  // A ring at consecutive indices whose members all start at `start`, as
  // the parallel units of a connection block do; returns its first index.
  int AddCell(std::vector<Member> members, int start) {
    // Each member points to the one before it and the first to the last: three members from index
    // 0 link as 0, 2, 1, 0. A single member points to itself. LastSession must follow, as it marks
    // the end of the filled part.
    int first = next_;
    int size = static_cast<int>(members.size());
    for (int k = 0; k < size; ++k) {
      TSessionRec& s = Sessions[first + k];
      s.Assignment = members[k].assignment;
      s.Group = members[k].group;
      s.Teacher = members[k].teacher;
      s.Room = members[k].room;
      s.Start = start;
      s.Next = k == 0 ? first + size - 1 : first + k - 1;
    }
    next_ += size;
    LastSession = next_ - 1;
    return first;
  }

  int next_ = 0;
};

TEST_F(CellCompareTest, CellsMatchWhenTheirRingsHoldTheSameAssignmentsAtTheSlots) {
  int a = AddCell({{10}, {11}}, 8);
  int b = AddCell({{11}, {10}}, 20);
  int other = AddCell({{10}, {12}}, 8);
  int longer = AddCell({{10}, {11}, {11}}, 8);
  struct Case {
    int sessionA, sessionB, slotA, slotB, expected;
  };
  const Case cases[] = {
      {a, b, 8, 20, 1},
      {a + 1, b + 1, 8, 20, 1},  // any member stands for its ring
      {a, other, 8, 8, 0},
      {a, longer, 8, 8, 0},  // same assignments, but one more session
      {a, b, 8, 21, 0},      // nothing of b starts at 21
      {a, b, -1, 20, 0},
      {-1, b, 8, 20, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SameCellContent(c.sessionA, c.sessionB, c.slotA, c.slotB), c.expected) << (&c - cases);
}

TEST_F(CellCompareTest, ReassignedSessionBelongsToBothTeachersButTeachesAsTheNewOne) {
  int moved = AddCell({{20, NoneId, 3}}, 8);
  // Teacher 3 still owns the session, but it is compared as taught by 5. It therefore differs from
  // withThree for teacher 3, while the plain comparison, which sees the same assignment, finds
  // them equal.
  Sessions[moved].ReassignedTeacher = 5;
  int withFive = AddCell({{20, NoneId, 5}}, 8);
  int withThree = AddCell({{20, NoneId, 3}}, 8);
  EXPECT_EQ(SameCellContentFor(moved, withFive, 8, 8, Teachers, 5), 1);
  EXPECT_EQ(SameCellContentFor(moved, withThree, 8, 8, Teachers, 3), 0);
  EXPECT_EQ(SameCellContentFor(moved, withFive, 8, 8, Teachers, 3), 0);  // withFive is not 3's
  EXPECT_EQ(SameCellTeachingFor(moved, withFive, 8, 8, Teachers, 5), 1);
  EXPECT_EQ(SameCellContent(moved, withThree, 8, 8), 1);
}

TEST_F(CellCompareTest, ContentComparesTheRoomAndTeachingDoesNot) {
  int a = AddCell({{20, 1, 5, 2}}, 8);
  int b = AddCell({{20, 1, 5, 3}}, 14);
  int chosen = AddCell({{20, 1, 5, ChooseId}}, 14);
  // ChooseId in Room defers to ChosenRoom, so this session counts as held in room 2.
  Sessions[chosen].ChosenRoom = 2;
  EXPECT_EQ(SameCellContentFor(a, b, 8, 14, Groups, 1), 0);
  EXPECT_EQ(SameCellTeachingFor(a, b, 8, 14, Groups, 1), 1);
  EXPECT_EQ(SameCellContentFor(a, chosen, 8, 14, Rooms, 2), 1);
}

TEST_F(CellCompareTest, ForAnEntityOnlyItsOwnSessionsCount) {
  int block = AddCell({{30, 1}, {31, 2}}, 8);
  int single = AddCell({{30, 1}}, 8);
  EXPECT_EQ(SameCellContent(block, single, 8, 8), 0);
  EXPECT_EQ(SameCellContentFor(block, single, 8, 8, Groups, 1), 1);
  // Group 2 has assignment 31 in the block and nothing in the single cell, so the two differ.
  EXPECT_EQ(SameCellTeachingFor(block, single, 8, 8, Groups, 2), 0);
}

}  // namespace
