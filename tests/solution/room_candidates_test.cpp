/*
 * Checks the steps that come before a placement: which rooms a lesson may take, whether
 * availability marks and conditions allow a slot, what lies under a free text, and how stored
 * combinations are emptied. The two fixtures build a small school in the global tables and call
 * StartRun last. The tests then change those tables directly and ask again, so later expectations
 * in a test depend on the marks set before them. Slots are half hours, so an hour covers two
 * neighbouring slots and either half can rule it out.
 */
#include <vector>

#include "generation/combinations.h"
#include "generation/search_fixture.h"
#include "solution/placement_rules.h"

namespace {

// A lesson of G1 by T1 whose room is chosen from the codes "R*" and "LAB".
class RoomCandidatesTest : public SearchTest {
 protected:
  int t1 = 0, line = 0, lesson = 0, r1 = 0, r2 = 0, lab = 0;

  void SetUp() override {
    SearchTest::SetUp();
    // LAB is added between R1 and R2 on purpose: room order gives R1, LAB, R2, while going code by
    // code would give R1, R2, LAB.
    r1 = AddRoom("R1");
    lab = AddRoom("LAB");
    r2 = AddRoom("R2");
    t1 = AddTeacher("T1");
    line = AddLine(AddSubject("MAT"), AddGroup("G1"), t1, ChooseId, "R*");
    CopyField(Assignments[line].RoomCodes[1], 5, "LAB");
    lesson = AddLesson(line);
    StartRun();
  }
  // Returns the rooms found for a lesson of two half slots. The array is read to its end, whatever
  // the count, so CandidateRooms has to leave unused and dropped entries negative; the raw count
  // goes to written.
  std::vector<int> Candidates(int slot, int* written = nullptr) {
    int list[CandidateRoomSlots];
    const int n = CandidateRooms(lesson, slot, 2, list);
    if (written) *written = n;
    std::vector<int> rooms;
    for (int r : list)
      if (r >= 0) rooms.push_back(r);
    return rooms;
  }
};

TEST_F(RoomCandidatesTest, RoomsOfTheCodesInRoomOrder) {
  int written = 0;
  EXPECT_EQ(Candidates(0, &written), std::vector<int>({r1, lab, r2}));
  EXPECT_EQ(written, 3);
}

TEST_F(RoomCandidatesTest, ThePlacedSistersRoomComesFirstAndOnlyOnce) {
  const int sister = AddLesson(line);
  Sessions[sister].ChosenRoom = r2;
  PlaceChain(sister, Slot(3, 0));
  int written = 0;
  EXPECT_EQ(Candidates(0, &written), std::vector<int>({r2, r1, lab}));
  // R2 is entered first for the sister and again through "R*", which makes 2 + 2 = 4 entries; the
  // repeat is then blanked, leaving three rooms.
  EXPECT_EQ(written, 4) << "counted before its repeat is dropped";
}

TEST_F(RoomCandidatesTest, FullRoomsAndRoomsOfAnotherTeacherInTheRingAreDropped) {
  // The other lesson starts at half slot 1, while the search covers slots 0 and 1, so an overlap
  // of one half slot is enough to lose R1.
  PlaceChain(AddLesson(AddLine(AddSubject("LEN"), AddGroup("G2"), AddTeacher("T2"), r1)), 1);
  EXPECT_EQ(Candidates(0), std::vector<int>({lab, r2})) << "R1 taken in the second half";
  // A second member of the ring, taught by T3, has chosen LAB.
  const int other = AddLesson(AddLine(AddSubject("FIS"), AddGroup("G3"), AddTeacher("T3"), NoneId));
  Sessions[other].ChosenRoom = lab;
  // Both links are set so that the two sessions form a closed ring.
  Sessions[lesson].Next = other;
  Sessions[other].Next = lesson;
  EXPECT_EQ(Candidates(Slot(2, 0)), std::vector<int>({r1, r2}));
  Sessions[other].Teacher = t1;
  EXPECT_EQ(Candidates(Slot(2, 0)), std::vector<int>({r1, lab, r2})) << "the same teacher";
}

// A session with a room of its own gives no candidates, and the count is 0 rather than left as it
// was.
TEST_F(RoomCandidatesTest, OnlyForARoomToBeChosen) {
  Sessions[lesson].Room = r1;
  int written = -1;
  EXPECT_TRUE(Candidates(0, &written).empty());
  EXPECT_EQ(written, 0);
}

class AvailabilityChecksTest : public SearchTest {
 protected:
  int g1 = 0, t1 = 0, r1 = 0, line = 0, lesson = 0;

  void SetUp() override {
    SearchTest::SetUp();
    g1 = AddGroup("G1");
    t1 = AddTeacher("T1");
    r1 = AddRoom("R1");
    line = AddLine(AddSubject("MAT"), g1, t1, r1);
    lesson = AddLesson(line);
    StartRun();
  }
};

TEST_F(AvailabilityChecksTest, ForbiddenBeforeConditionsBeforePreferences) {
  EXPECT_EQ(CheckAvailability(lesson, 0), 1);
  // This mark sits on the second half of the hour and stays set to the end, so each other negative
  // code below also shows that it outranks a preference.
  Teachers[t1].Availability[1] = 'p';
  EXPECT_EQ(CheckAvailability(lesson, 0), -5);
  CopyField(Rooms[r1].Conditions, 41, "2p02");  // two days free of 0..1
  EXPECT_EQ(CheckAvailability(lesson, 0), -5) << "three days are still free of 0..1";
  // With two days in the week and the lesson on one of them, two free days can no longer be kept.
  DayCount = 2;
  EXPECT_EQ(CheckAvailability(lesson, 0), -12) << "a room condition before a preference";
  DayCount = 5;
  Groups[g1].Availability[0] = 'x';
  EXPECT_EQ(CheckAvailability(lesson, 0), -1);
  Groups[g1].Availability[0] = '.';
  CopyField(Assignments[line].Conditions, 41, "Az02");
  EXPECT_EQ(CheckAvailability(lesson, 0), -7);
  // A session without an assignment is not checked at all: the teacher's 'p' and the line's
  // condition still stand, yet the answer is 1.
  Sessions[lesson].Assignment = NoneId;
  EXPECT_EQ(CheckAvailability(lesson, 0), 1);
}

TEST_F(AvailabilityChecksTest, FreeTextCellsAndTheSessionsUnderThem) {
  FreeTextToPlace.Group = g1;
  FreeTextToPlace.Teacher = AddTeacher("T2");
  FreeTextToPlace.Room = NoneId;
  // Slot 4 carries a forbidding mark of the teacher and a preference of the group; the forbidding
  // one decides the result.
  Teachers[FreeTextToPlace.Teacher].Availability[4] = 'z';
  Groups[g1].Availability[4] = 'p';
  EXPECT_EQ(CheckFreeTextAvailability(4), -2);
  EXPECT_EQ(CheckFreeTextAvailability(2), 1);
  Groups[g1].Availability[2] = 'p';
  EXPECT_EQ(CheckFreeTextAvailability(2), -4);
  PlaceChain(lesson, 2);
  int list[DisplacedListSize];
  // The list keeps its contents between calls, which is how the second call recognises the lesson
  // and still answers 1.
  std::fill(list, list + DisplacedListSize, -1);
  EXPECT_EQ(CollectSessionsUnderFreeText(3, list), 1);
  EXPECT_EQ(list[0], lesson);
  EXPECT_EQ(CollectSessionsUnderFreeText(3, list), 1) << "listed once";
  // Flag 4 on a session under the text replaces the count by 1024, so the result must not be used
  // as a list length unchecked.
  Sessions[lesson].Flags = 4;
  EXPECT_EQ(CollectSessionsUnderFreeText(2, list), 1024);
  FreeTextToPlace.Group = FreeTextToPlace.Teacher = NoneId;
}

// The argument 1 empties just the working record and 0 the stored ones too, with move fields going
// back to -1; CombinationCount drops to 0 either way.
TEST(ClearCombinationsTest, TheWorkingRecordAloneOrAll) {
  Combinations[3].MoveCount = 2;
  Combinations[3].Moves[0] = {1, 2, 3};
  Combinations[WorkingCombination].Total = 5;
  CombinationCount = 4;
  ClearCombinations(1);
  EXPECT_EQ(Combinations[3].MoveCount, 2);
  EXPECT_EQ(Combinations[WorkingCombination].Total, 0);
  EXPECT_EQ(CombinationCount, 0);
  CombinationCount = 4;
  ClearCombinations(0);
  EXPECT_EQ(Combinations[3].MoveCount, 0);
  EXPECT_EQ(Combinations[3].Moves[0].ToSlot, -1);
  EXPECT_EQ(CombinationCount, 0);
}

}  // namespace
