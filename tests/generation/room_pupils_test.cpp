// The pupils a room must hold when the search chooses it from a lesson's
// room list.
#include "generation/placement.h"
#include "kernel/text_helpers.h"
#include "search_fixture.h"

namespace {

class RoomPupilsTest : public SearchTest {
 protected:
  int line = 0;

  // A lesson of 28 pupils of G1 with T1 in R1 or R2, rooms of 30.
  void SetUp() override {
    SearchTest::SetUp();
    const int g1 = AddGroup("G1"), t1 = AddTeacher("T1");
    AddRoom("R1", 30);
    AddRoom("R2", 30);
    line = AddLine(AddSubject("TEC"), g1, t1, ChooseId, "R1");
    CopyField(Assignments[line].RoomCodes[1], sizeof Assignments[line].RoomCodes[1], "R2");
    Assignments[line].Pupils = 28;
  }
};

// The units of a two-hour lesson follow each other: the room holds 28
// pupils at a time, not 56.
TEST_F(RoomPupilsTest, ATwoHourLessonNeedsRoomForItsPupilsOnce) {
  const int first = AddLesson(line, 2);
  StartRun();
  PlaceSessionWithAlternatives(first + 1, -1);
  EXPECT_GE(Sessions[first].Start, 0);
  EXPECT_EQ(Sessions[first].ChosenRoom, Sessions[first + 1].ChosenRoom);
  EXPECT_TRUE(IsRealRoom(Sessions[first].ChosenRoom));
}

// Two groups taught together by one teacher share the room at once.
TEST_F(RoomPupilsTest, GroupsTaughtTogetherNeedRoomForAllTheirPupils) {
  const int g2 = AddGroup("G2");
  const int other = AddLine(Assignments[line].Subject, g2, Assignments[line].Teacher, ChooseId, "R1");
  CopyField(Assignments[other].RoomCodes[1], sizeof Assignments[other].RoomCodes[1], "R2");
  Assignments[other].Pupils = 28;
  const int a = AddLesson(line), b = AddLesson(other);
  Sessions[a].Next = b;  // one ring of two simultaneous members
  Sessions[b].Next = a;
  StartRun();
  PlaceSessionWithAlternatives(b, -1);
  EXPECT_LT(Sessions[a].Start, 0);
}

}  // namespace
