/*
 * Checks how a week of half slots is built from availability strings and condition lists, and what
 * is then counted on it: usable slots, room capacity, gaps and violations. The fixture allocates
 * the global model for each test and frees it afterwards, so tests write straight into Teachers,
 * Groups, Rooms and Assignments. Expected weeks are written as runs of characters over an open
 * week. The model here has 5 days of 12 half slots, so slots 0 to 59 are in use and the rest of
 * the string stays untouched.
 */
#include "kernel/availability.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/model.h"

namespace {

class AvailabilityTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(AllocateModel(), 1); }
  void TearDown() override { FreeModel(); }
};

// A 280-character string: '.' everywhere, then runs of one character.
struct CharRun {
  // The run includes from and excludes to: {26, 30, 'x'} marks slots 26 to 29.
  int from;
  int to;
  char c;
};

std::string Week(std::vector<CharRun> runs = {}) {
  std::string s(SlotsPerWeek, '.');
  for (const CharRun& r : runs)
    for (int i = r.from; i < r.to; ++i) s[i] = r.c;
  return s;
}

// A condition list field of 41 bytes holding the given entries.
std::string List(const char* entries) {
  // The zero fill ends the list after its last entry. The copy has no bound of its own, so entries
  // must be shorter than 41 characters.
  std::string list(41, '\0');
  std::memcpy(list.data(), entries, std::strlen(entries));
  return list;
}

TEST_F(AvailabilityTest, SessionLengthReadsEachItem) {
  const char text[] = "2\xBD(1).1";
  // Lengths are in half hours and the half sign belongs to the number before it: "2½" is the
  // single item 5, "1" is 2. Brackets and dots come back as themselves, and items past the end
  // give 0.
  const std::vector<int> expected = {5, '(', 2, ')', '.', 2, 0, 0};
  for (int i = 0; i < static_cast<int>(expected.size()); ++i)
    EXPECT_EQ(SessionLengthAt(text, i), expected[i]) << "item " << i;
}

TEST_F(AvailabilityTest, SessionLengthStopsAtTheEndOfAFullField) {
  TAssignmentRec& a = Assignments[0];
  std::memset(a.Sessions, '1', sizeof a.Sessions);
  // Without these bytes a reader running past the field could meet a zero and still pass; with
  // them item 29 would read as a lesson.
  std::memset(&a.Pupils, '1', sizeof a.Pupils);  // the bytes after the field
  EXPECT_EQ(SessionLengthAt(a.Sessions, 28), 2);
  EXPECT_EQ(SessionLengthAt(a.Sessions, 29), 0);
  EXPECT_EQ(SessionLengthAt(nullptr, 0), 0);
}

TEST_F(AvailabilityTest, ApplyConditionsWritesDayRanges) {
  // 5 days of 6 hours: a day is 12 half slots.
  struct Case {
    const char* entries;
    int withMarks;
    std::vector<CharRun> written;
  };
  // An entry is a day letter or '@' for every day, a mark, and two bounds counted from '0'. "Cx26"
  // is the third day, 2 * 12 + 2 = 26 up to 24 + 6 = 30; '<' is '0' + 12, the end of the day. The
  // 'a' mark is written only when withMarks is 1.
  const Case cases[] = {
      {"Cx26", 0, {{26, 30, 'x'}}},
      {"@a0<", 0, {}},
      {"@a0<", 1, {{0, 60, 'a'}}},
      {"@p0z", 0, {{0, 60, 'p'}}},                  // a bound past the day stops at its end
      {"Fx02", 0, {}},                              // Saturday is outside a 5-day week
      {"3x02AB1@AI02Ai46T@@@", 0, {}},              // counting, block, either-or, alternation
      {"Ax04Ap24", 0, {{0, 2, 'x'}, {2, 4, 'p'}}},  // later entries overwrite
      {"Ax4\x01", 0, {}},                           // a reversed range writes nothing
  };
  for (const Case& c : cases) {
    std::string s = Week();
    ApplyConditions(s.data(), List(c.entries).c_str(), c.withMarks);
    EXPECT_EQ(s, Week(c.written)) << c.entries << " marks " << c.withMarks;
  }
}

TEST_F(AvailabilityTest, MergeAvailabilityByLayer) {
  struct Case {
    char dst;
    char src;
    int layer;
    char expected;
  };
  // Layer 0 carries the strict marks and ignores 'o'; layer 1 carries 'o', 'a' and 'd', and
  // ignores 'x'. In layer 1 a 'd' replaces an 'a' but leaves an open slot open.
  const Case cases[] = {
      {'x', 'p', 0, 'x'}, {'o', 'x', 0, 'x'}, {'p', '.', 0, 'p'}, {'.', 'z', 0, 'z'},
      {'.', 'o', 0, '.'}, {'x', 'o', 1, 'x'}, {'p', 'o', 1, 'o'}, {'.', 'a', 1, 'a'},
      {'d', 'a', 1, 'a'}, {'a', 'd', 1, 'd'}, {'.', 'd', 1, '.'}, {'.', 'x', 1, '.'},
      {'.', 'z', 2, '.'},
  };
  for (const Case& c : cases) {
    std::string dst(SlotsPerWeek, c.dst);
    const std::string src(SlotsPerWeek, c.src);
    MergeAvailability(dst.data(), src.data(), c.layer);
    EXPECT_EQ(dst[0], c.expected) << c.src << " into " << c.dst << " layer " << c.layer;
    EXPECT_EQ(dst[59], c.expected);
    EXPECT_EQ(dst[60], c.dst) << "past the week";
  }
}

TEST_F(AvailabilityTest, AssignmentAvailabilityMergesItsEntitiesAndOwnConditions) {
  Teachers[1].Availability[0] = 'p';
  std::memcpy(Groups[2].Conditions, "Bx24", 4);
  Rooms[3].Availability[5] = 'z';
  TAssignmentRec& a = Assignments[0];
  a.Teacher = 1;
  a.Group = 2;
  a.Room = 3;
  std::memcpy(a.Conditions, "Ep02@a02", 8);
  AssignmentCount = 1;

  std::string s = Week();
  BuildAssignmentAvailability(&a, s.data(), 0);
  // Slot 0 comes from the teacher, 5 from the room, 14 and 15 from the group's "Bx24", 48 and 49
  // from the line's own "Ep02". The "@a02" entry waits for layer 1.
  EXPECT_EQ(s, Week({{0, 1, 'p'}, {5, 6, 'z'}, {14, 16, 'x'}, {48, 50, 'p'}}));
  BuildAssignmentAvailability(&a, s.data(), 1);
  EXPECT_EQ(s[1], 'a');
  EXPECT_EQ(s[0], 'p');  // marks do not replace 'p'
}

TEST_F(AvailabilityTest, ConnectedAssignmentTakesEveryLineOfItsConnection) {
  Teachers[1].Availability[0] = 'x';
  Teachers[2].Availability[1] = 'x';
  Teachers[3].Availability[2] = 'x';
  for (int i : {0, 1, 2}) {
    Assignments[i].Teacher = i + 1;
    Assignments[i].Connection = 7;
  }
  Assignments[2].Connection = 8;
  Assignments[1].Room = ChooseId;  // not a real room: skipped
  AssignmentCount = 3;

  std::string s = Week();
  BuildAssignmentAvailability(&Assignments[0], s.data(), 0);
  EXPECT_EQ(s, Week({{0, 2, 'x'}}));
}

TEST_F(AvailabilityTest, UsableSlots) {
  struct Case {
    std::string availability;
    const char* entries;  // null: no list
    int expected;
  };
  const std::string earlyHoursClosed =
      Week({{0, 4, 'x'}, {12, 16, 'x'}, {24, 28, 'x'}, {36, 40, 'x'}, {48, 52, 'x'}});
  // "2x04" takes 2 days of 4 slots, so 60 - 8 = 52. With one slot already closed it is 59 - 8 + 1
  // = 52, and with 20 closed 40 - 8 + 8 = 40. In the digit case two '3' slots count 6 and two '0'
  // slots nothing.
  const Case cases[] = {
      {Week(), nullptr, 60},
      {Week(), "2x04", 52},
      {Week({{0, 1, 'x'}}), "2x04", 52},  // a forbidden slot in the range is given back
      {earlyHoursClosed, "2x04", 40},     // but no more than the condition took
      {Week({{0, 2, '3'}, {2, 4, '0'}, {4, 5, 'z'}, {5, 6, 'o'}}), nullptr, 61},
      {Week(), "Ax06", 54},
  };
  for (const Case& c : cases) {
    const std::string list = c.entries ? List(c.entries) : std::string();
    EXPECT_EQ(CountUsableSlots(c.availability.data(), c.entries ? list.c_str() : nullptr),
              c.expected)
        << (c.entries ? c.entries : "no list");
  }
}

TEST_F(AvailabilityTest, RoomCapacityIsTheSmallestOverTheRun) {
  struct Case {
    const char* run;
    int start;
    int length;
    int expected;
  };
  // The search starts from 9, which an empty run returns unchanged. An open slot and an 'x' each
  // limit the room to 1, 'z' to 0, and '?' sets no limit.
  const Case cases[] = {
      {"33z", 0, 3, 0}, {"3.3", 0, 3, 1}, {"99", 0, 2, 9}, {"33", 0, 0, 9},
      {"505", 0, 3, 0}, {"75", 0, 2, 5},  {"?3", 0, 2, 3}, {"x3", 0, 2, 1},
  };
  for (const Case& c : cases) {
    std::string s = Week();
    std::memcpy(s.data(), c.run, std::strlen(c.run));
    EXPECT_EQ(RoomCapacityAt(s.data(), c.start, c.length), c.expected) << c.run;
  }
  std::string s = Week({{278, 280, '4'}});
  EXPECT_EQ(RoomCapacityAt(s.data(), 278, 100), 4);  // stops at the end of the string
  EXPECT_EQ(RoomCapacityAt(s.data(), -5, 3), 9);
}

class GapsTest : public AvailabilityTest {
 protected:
  void Occupy(std::initializer_list<int> slots) {
    for (int s : slots) GridOf(Teachers[4])[s] = 1;
  }
  std::vector<int> Count(const TEntityRec* array = Teachers, int index = 4) {
    // Starting at -1 shows up an output that was never written, since 0 is a valid count.
    int gaps = -1, forbidden = -1, preference = -1;
    CountGapsAndViolations(array, index, &gaps, &forbidden, &preference);
    return {gaps, forbidden, preference};
  }
};

TEST_F(GapsTest, FreeWeekHasNoGaps) { EXPECT_EQ(Count(), (std::vector<int>{0, 0, 0})); }

TEST_F(GapsTest, GapsLieBetweenLessonsOfOneBlock) {
  // Slots 2 and 3 are the two gaps. Slot 23 lies on the second day, so the free slots before it
  // count for nothing.
  Occupy({0, 1, 4, 12 + 11});
  EXPECT_EQ(Count()[0], 2);
  BreakHours[3] = 2;  // slot 4 now starts a block of its own
  EXPECT_EQ(Count()[0], 0);
}

TEST_F(GapsTest, LessonsOnForbiddenAndUnwantedSlots) {
  TEntityRec& t = Teachers[4];
  t.Availability[0] = 'x';
  t.Availability[1] = 'p';
  t.Availability[2] = 'o';
  std::memcpy(t.Conditions, "Az45", 4);
  Occupy({0, 1, 2, 3, 4});
  EXPECT_EQ(Count(), (std::vector<int>{0, 2, 3}));
}

TEST_F(GapsTest, RoomsUseTheirFirstLayer) {
  GridOf(Rooms[2])[0] = 1;
  // If layer 1 were read too, slot 2 would look taken and only slot 1 would remain as a gap.
  GridOf(Rooms[2])[SlotsPerWeek + 2] = 1;  // layer 1
  GridOf(Rooms[2])[3] = 1;
  EXPECT_EQ(Count(Rooms, 2)[0], 2);
}

TEST_F(GapsTest, IndexOutsideTheArrayCountsNothing) {
  Occupy({0, 4});
  EXPECT_EQ(Count(Teachers, TeacherCapacity), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Count(Teachers, -1), (std::vector<int>{0, 0, 0}));
}

}  // namespace
