// The clash removal after a rebuild: which later rings go, in which order,
// and which rings go for a room chosen twice, on a session list laid out by
// hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"
#include "tests/kernel/school_fixture.h"

namespace {

constexpr int None = NoneId;
constexpr int Choose = ChooseId;

// One session: its ring (a letter; the members of a ring, in index order,
// are linked as the session list links them: the first to the last, each
// other to the one before), its line, group, teacher and room (indices or
// None), start and length in half slots.
struct TMember {
  char ring;
  int line, group, teacher, room;
  int start, length = 2;
  int chosenTeacher = None;
  unsigned char flags = 0;
  int chosenRoom = None;
};

struct TCase {
  const char* what;
  std::vector<TMember> members;
  const char* placed;  // '1' for each session left placed
};

class ClashRemovalTest : public SchoolTest, public ::testing::WithParamInterface<TCase> {
 protected:
  void SetUp() override {
    SchoolTest::SetUp();
    DayCount = 5;
    HourCount = 6;
    for (const char* g : {"G0", "G1", "G2", "G3"}) AddGroup(g);
    for (const char* t : {"T0", "T1", "T2", "T3"}) AddTeacher(t);
    for (const char* r : {"R0", "R1", "R2"}) AddRoom(r);
    for (int r = 0; r < RoomCount; ++r) std::memset(Rooms[r].Availability, '.', SlotsPerWeek);
    std::memset(Rooms[2].Availability, '2', SlotsPerWeek);  // R2 holds two rings at a time
  }

  static void LayOut(const std::vector<TMember>& members) {
    const int n = static_cast<int>(members.size());
    for (int i = 0; i < n; ++i) {
      const TMember& m = members[i];
      TSessionRec& s = Sessions[i];
      ResetSessionRecord(s);
      s.Assignment = m.line;
      s.Group = m.group;
      s.Teacher = m.teacher;
      s.Room = m.room;
      s.ChosenTeacher = m.chosenTeacher;
      s.ChosenRoom = m.chosenRoom;
      s.Start = m.start;
      s.Length = static_cast<uint8_t>(m.length);
      s.Flags = m.flags;
      int first = i, previous = -1;
      for (int j = 0; j < i; ++j)
        if (members[j].ring == m.ring) {
          first = std::min(first, j);
          previous = j;
        }
      s.Next = previous < 0 ? i : previous;
      Sessions[first].Next = i;  // the last so far
    }
    LastSession = n - 1;
  }

  static std::string Placed() {
    std::string placed;
    for (int i = 0; i <= LastSession; ++i) placed += Sessions[i].Start >= 0 ? '1' : '0';
    return placed;
  }
};

TEST_P(ClashRemovalTest, LeavesTheRingsTheRuleKeeps) {
  const TCase& c = GetParam();
  LayOut(c.members);
  RemoveClashes();
  EXPECT_EQ(Placed(), c.placed) << c.what;
}

// Groups G0..G3 are 0..3, teachers T0..T3 0..3, rooms R0..R2 0..2 (R2 of
// two rings at a time); lines are numbered as they come.
const TCase Cases[] = {
    {"a later ring meeting a member on a group goes out whole",
     {{'a', 0, 0, 0, None, 0}, {'a', 1, 1, 1, None, 0}, {'b', 2, 1, 2, None, 0}, {'b', 3, 3, 3, None, 8}},
     "1100"},
    {"a teacher over part of a longer lesson",
     {{'a', 0, 0, 0, None, 0, 4}, {'b', 1, 1, 0, None, 2}},
     "10"},
    {"one lesson after another is no clash",
     {{'a', 0, 0, 0, 0, 0}, {'b', 1, 0, 0, 0, 2}},
     "11"},
    {"an earlier session's handling ends at the first ring it drops",
     {{'a', 0, 0, 0, None, 0}, {'b', 1, 0, 1, None, 0}, {'c', 2, 1, 0, None, 0}},
     "101"},
    {"each member of a ring drops at most one later ring",
     {{'a', 0, 0, 0, None, 0}, {'a', 1, 1, 1, None, 0}, {'b', 2, 0, 2, None, 0}, {'c', 3, 1, 3, None, 0},
      {'d', 4, 0, 2, None, 0}},
     "11001"},
    {"a ring dropped meets nothing after",
     {{'a', 0, 0, 0, None, 0}, {'b', 1, 0, 1, None, 0, 4}, {'c', 2, 1, 1, None, 2}},
     "101"},
    {"the same line at the same time goes, and the search goes on",
     {{'a', 0, 0, 0, None, 0}, {'b', 0, 1, 1, None, 0}, {'c', 2, 2, 0, None, 0}},
     "100"},
    {"the same line at another time is passed, its ring's other members are not",
     {{'a', 0, 0, 0, None, 0}, {'b', 0, 1, 1, None, 4}, {'b', 2, 2, 0, None, 0}},
     "100"},
    {"the same line after the dropped ring stays",
     {{'a', 0, 0, 0, None, 0}, {'b', 1, 0, 1, None, 0}, {'c', 0, 2, 2, None, 0}},
     "101"},
    {"a room of one ring at a time",
     {{'a', 0, 0, 0, 0, 0}, {'b', 1, 1, 1, 0, 0}, {'c', 2, 2, 2, 1, 0}},
     "101"},
    {"a room of two rings at a time drops the third",
     {{'a', 0, 0, 0, 2, 0}, {'b', 1, 1, 1, 2, 0}, {'c', 2, 2, 2, 2, 0}},
     "110"},
    {"the room counts every ring over the earlier member's whole length",
     {{'a', 0, 0, 0, 2, 0}, {'b', 1, 1, 1, 2, 0, 4}, {'c', 2, 2, 2, 2, 2}},
     "110"},
    {"the room counts rings from ring to ring, past members lying inside another's span",
     {{'a', 0, 0, 0, 2, 0}, {'b', 1, 1, 1, 2, 0}, {'a', 2, 3, 3, None, 8}, {'c', 3, 2, 2, 2, 0}},
     "1111"},
    {"members of one ring share a group and a room",
     {{'a', 0, 0, 0, 0, 0}, {'a', 1, 0, 1, 0, 0}},
     "11"},
    {"a chosen teacher counts whatever the plain one",
     {{'a', 0, 0, Choose, None, 0, 2, 0}, {'b', 1, 1, None, None, 0, 2, 0}, {'c', 2, 2, 1, None, 0, 2, 0}},
     "101"},
    {"a fixed later ring goes as any other",
     {{'a', 0, 0, 0, None, 0}, {'b', 1, 0, 1, None, 0, 2, None, 1}},
     "10"},
    {"an unplaced session meets nothing",
     {{'a', 0, 0, 0, None, 0}, {'b', 1, 0, 1, None, -1}, {'c', 2, 1, 0, None, 0}},
     "100"},
    {"a session of no length meets the lesson over its start",
     {{'a', 0, 0, 0, None, 0, 4}, {'b', 1, 0, 1, None, 2, 0}},
     "10"},
    {"a teacher never chosen is taken out",
     {{'a', 0, 0, Choose, None, 0}, {'b', 1, 1, 1, None, 0}},
     "01"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClashRemovalTest, ::testing::ValuesIn(Cases));

class SharedChosenRoomTest : public ClashRemovalTest {};

TEST_P(SharedChosenRoomTest, LeavesTheRingsTheRuleKeeps) {
  const TCase& c = GetParam();
  LayOut(c.members);
  RemoveSharedChosenRooms();
  EXPECT_EQ(Placed(), c.placed) << c.what;
}

// Every member on its own group and teacher, all at one time: only the
// chosen rooms (the last field) matter.
const TCase ChosenRoomCases[] = {
    {"two teachers of a ring in one chosen room",
     {{'a', 0, 0, 0, None, 0, 2, None, 0, 1}, {'a', 1, 1, 1, None, 0, 2, None, 0, 1}, {'b', 2, 2, 2, None, 0}},
     "001"},
    {"one teacher twice in one chosen room",
     {{'a', 0, 0, 0, None, 0, 2, None, 0, 1}, {'a', 1, 1, 0, None, 4, 2, None, 0, 1}},
     "11"},
    {"a third member under another teacher",
     {{'a', 0, 0, 0, None, 0, 2, None, 0, 1}, {'a', 1, 1, 0, None, 0, 2, None, 0, 1},
      {'a', 2, 2, 1, None, 0, 2, None, 0, 1}},
     "000"},
    {"other chosen rooms",
     {{'a', 0, 0, 0, None, 0, 2, None, 0, 1}, {'a', 1, 1, 1, None, 0, 2, None, 0, 2}},
     "11"},
    {"a member without a teacher",
     {{'a', 0, 0, 0, None, 0, 2, None, 0, 1}, {'a', 1, 1, None, None, 0, 2, None, 0, 1}},
     "11"},
    {"the chosen teacher where none is plain",
     {{'a', 0, 0, Choose, None, 0, 2, 3, 0, 1}, {'a', 1, 1, 1, None, 0, 2, None, 0, 1}},
     "00"},
    {"the same chosen room in two rings",
     {{'a', 0, 0, 0, None, 0, 2, None, 0, 1}, {'b', 1, 1, 1, None, 0, 2, None, 0, 1}},
     "11"},
    {"no room chosen",
     {{'a', 0, 0, 0, None, 0, 2, None, 0, None}, {'a', 1, 1, 1, None, 0, 2, None, 0, None}},
     "11"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SharedChosenRoomTest, ::testing::ValuesIn(ChosenRoomCases));

}  // namespace
