/*
 * Tries one unplaced lesson at chosen slots and compares the answer: a refusal code, or the number
 * of rings that would have to give way, 0 for a free slot. Tests enter their school first, then
 * call StartRun, then Check, which passes the slot to CheckSlotFeasibility and leaves the rings
 * found in list. The room tests call EvaluatePosition instead, because they read the room it
 * leaves in ChosenRoom.
 */
#include <algorithm>
#include <functional>

#include "generation/slot_evaluation.h"
#include "search_fixture.h"

namespace {

class FeasibilityTest : public OneLessonTest {
 public:
  int g3 = 0, t3 = 0;
  int list[DisplacementListSize];

  void SetUp() override {
    OneLessonTest::SetUp();
    g3 = AddGroup("G3");
    t3 = AddTeacher("T3");
  }
  int Check(int slot) {
    // Entries left by an earlier call would otherwise pass for rings found by this one.
    std::fill(list, list + DisplacementListSize, -1);
    return CheckSlotFeasibility(lesson, slot, list, 0);
  }
};

struct TCase {
  const char* name;
  std::function<void(FeasibilityTest&)> setUp;
  int slot;
  int expected;
};

TEST_F(FeasibilityTest, RefusalCodes) {
  // Slots are half hours, 12 to a day: from Slot(0, 5), which is 10, a length of 4 would reach 13,
  // while day 0 ends at 11.
  const TCase cases[] = {
      {"a lesson of the same shape holds the slot",
       [](FeasibilityTest& t) { t.Place(t.line, Slot(1, 2)); }, Slot(1, 2), SameLessonThere},
      {"past the end of the day",
       [](FeasibilityTest& t) { Sessions[t.lesson].Length = 4; }, Slot(0, 5), OutsideDay},
      {"across a break",
       [](FeasibilityTest& t) {
         // Four half slots from hour 2 cover hours 2 and 3, so a break before hour 3 cuts the
         // lesson in two.
         Sessions[t.lesson].Length = 4;
         BreakHours[0] = 3;
       },
       Slot(2, 2), OutsideDay},
      {"a fixed session of the group",
       [](FeasibilityTest& t) { t.Place(AddLine(t.len, t.g1, t.t2, t.r2), Slot(3, 1), 1); },
       Slot(3, 1), PinnedInTheWay},
      {"a locked session of the teacher",
       [](FeasibilityTest& t) { t.Place(AddLine(t.len, t.g2, t.t1, t.r2), Slot(3, 1), 4); },
       Slot(3, 1), PinnedInTheWay},
      {"a fixed session in the only room layer",
       [](FeasibilityTest& t) { t.Place(AddLine(t.len, t.g2, t.t2, t.r1), Slot(3, 1), 1); },
       Slot(3, 1), PinnedInTheWay},
      {"the teacher's daily maximum",
       [](FeasibilityTest& t) {
         // The other lesson shares only the teacher and lies at another hour, so the maximum alone
         // can refuse the slot.
         Teachers[t.t1].MaxPerDay = 1;
         t.Place(AddLine(t.len, t.g2, t.t1, t.r2), Slot(4, 0));
       },
       Slot(4, 3), OverDayMaximum},
      {"no room of the list is free",
       [](FeasibilityTest& t) {
         // R1 and R2 are both taken by other groups and teachers; the lesson's own group and
         // teacher stay free, which leaves the room as the only obstacle.
         t.lesson = AddLesson(AddLine(t.len, t.g1, t.t1, ChooseId, "R*"));
         t.Place(AddLine(t.mat, t.g2, t.t2, t.r1), Slot(0, 0));
         t.Place(AddLine(t.mat, t.g3, t.t3, t.r2), Slot(0, 0));
       },
       Slot(0, 0), NoRoomChoice},
      {"the teacher is still to be chosen",
       [](FeasibilityTest& t) { t.lesson = AddLesson(AddLine(t.len, t.g2, ChooseId, t.r2)); },
       Slot(1, 1), NoTeacherChoice},
  };
  RunCases(*this, cases);
}

TEST_F(FeasibilityTest, ListsTheRingsInTheWay) {
  const int other = Place(AddLine(len, g1, t2, r2), Slot(2, 0));  // the group's slot
  // Starts at half slot 25, so it overlaps the tried lesson (24 and 25) in one half slot only;
  // that is enough to be listed.
  const int teacher = Place(AddLine(len, g2, t1, AddRoom("R3")), Slot(2, 0) + 1);  // second half
  StartRun();
  EXPECT_EQ(Check(Slot(2, 0)), 2);
  EXPECT_EQ(list[0], other);
  EXPECT_EQ(list[1], teacher);
}

TEST_F(FeasibilityTest, OneLessonOfASubjectADayExceptTypesGAndB) {
  struct TypeCase {
    char mine;
    char other;
    int listed;
  };
  for (const TypeCase& c : {TypeCase{0, 0, 1}, TypeCase{'G', 'G', 0}, TypeCase{'G', 0, 1},
                            TypeCase{'B', 0, 0}}) {
    SCOPED_TRACE(std::string("types '") + c.mine + "' and '" + c.other + "'");
    TearDown();
    SetUp();
    // The lesson was built in SetUp and has already copied its line's type, so the session itself
    // is changed; the other line gets its type before Place builds its session.
    Sessions[lesson].Type = c.mine;
    const int other = AddLine(mat, g1, t2, r2);
    Assignments[other].Type = c.other;
    Place(other, Slot(3, 4));
    StartRun();
    EXPECT_EQ(Check(Slot(3, 0)), c.listed);
  }
}

TEST_F(FeasibilityTest, BreaksCountOnlyWhenABlockHoldsTheLesson) {
  Sessions[lesson].Length = 4;
  StartRun();
  BreakHours[0] = 2;
  BreakHours[1] = 4;
  EXPECT_EQ(Check(Slot(0, 2)), 0) << "ends exactly at the break";
  EXPECT_EQ(Check(Slot(0, 3)), OutsideDay) << "crosses hour 4";
  // Breaks at 2 and 4 leave blocks of two hours, so a lesson of three hours fits in none and the
  // breaks stop counting for it.
  Sessions[lesson].Length = 6;
  EXPECT_EQ(Check(Slot(0, 1)), 0) << "no block of 3 hours: crossing allowed";
  BreakHours[0] = 0;  // 0, 4: not a leading run, no blocks at all
  Sessions[lesson].Length = 4;
  EXPECT_EQ(Check(Slot(0, 3)), 0);
}

TEST_F(FeasibilityTest, TeacherIncidentIsRecordedOncePerAssignment) {
  const int a = AddLine(len, g2, ChooseId, r2);
  lesson = AddLesson(a);
  StartRun();
  EXPECT_EQ(Check(Slot(0, 0)), NoTeacherChoice);
  EXPECT_EQ(Check(Slot(1, 0)), NoTeacherChoice);
  ASSERT_EQ(incidents.size(), 1u);
  EXPECT_EQ(incidents[0].first, a);
  EXPECT_EQ(incidents[0].second.rfind("Compruebe si el profesor de la asignatura LEN", 0), 0u);
}

class RoomChoiceTest : public FeasibilityTest {
 protected:
  // A lesson of 20 pupils whose room is chosen among R1, R2 and R3.
  int ChoosingLesson(int roomCount) {
    // roomCount is the number of rooms beyond R1 and R2: 1 adds R3 at index 2, 0 adds none.
    for (int r = 0; r < roomCount; ++r) AddRoom(("R" + std::to_string(3 + r)).c_str());
    const int a = AddLine(len, g2, t2, ChooseId, "R*");
    Assignments[a].Pupils = 20;
    return AddLesson(a);
  }
};

TEST_F(RoomChoiceTest, TakesTheTightestRoomThatHoldsThePupils) {
  lesson = ChoosingLesson(1);
  Rooms[r1].MaxPerDay = 40;
  Rooms[r2].MaxPerDay = 15;  // too small: never chosen
  Rooms[2].MaxPerDay = 25;
  StartRun();
  EXPECT_EQ(EvaluatePosition(lesson, Slot(0, 0), 0, 0, 0, 0, list), 0);
  EXPECT_EQ(Sessions[lesson].ChosenRoom, 2);
  // With R3 down to 15 places, only R1 with 40 still holds the 20 pupils.
  Rooms[2].MaxPerDay = 15;
  Sessions[lesson].ChosenRoom = NoneId;
  EXPECT_EQ(EvaluatePosition(lesson, Slot(0, 1), 0, 0, 0, 0, list), 0);
  EXPECT_EQ(Sessions[lesson].ChosenRoom, r1);
}

TEST_F(RoomChoiceTest, ForbiddenCellsOfARoomAreNotChosen) {
  lesson = ChoosingLesson(0);
  Rooms[r1].Availability[Slot(1, 0)] = 'x';
  Rooms[r2].Availability[Slot(1, 0)] = 'p';
  StartRun();
  EXPECT_EQ(EvaluatePosition(lesson, Slot(1, 0), 0, 0, 0, 0, list), 0);
  EXPECT_EQ(Sessions[lesson].ChosenRoom, r2) << "'p' is allowed at preference level 0";
  Sessions[lesson].ChosenRoom = NoneId;
  // Level 1 also refuses the 'p' of R2, and R1 is forbidden by its 'x', so no room remains.
  EXPECT_EQ(EvaluatePosition(lesson, Slot(1, 0), 0, 0, 0, 1, list), SlotImpossible);
}

}  // namespace
