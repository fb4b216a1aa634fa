// Lessons left unplaced keep the teacher, group or room given to them by
// hand when the sessions are rebuilt, without taking the ring of a placed
// lesson.
#include <gtest/gtest.h>

#include "kernel/checks/regeneration.h"
#include "kernel/difficulty_order.h"
#include "kernel/rings.h"
#include "kernel/session_building.h"
#include "storage/data_entry_state.h"
#include "storage/settings.h"
#include "tests/kernel/school_fixture.h"

namespace {

class UnplacedReassignmentTest : public SchoolTest {
 protected:
  void SetUp() override {
    SchoolTest::SetUp();
    FileVersion = 'M';
    AutoReorganize = 0;
    AddSubject("MA");
    AddGroup("G1");
    AddGroup("G2");
    AddTeacher("T1");
    AddTeacher("T2");
    AddRoom("R1");
    AddRoom("R2");
  }
  void TearDown() override {
    AutoReorganize = 1;
    FileVersion = 0;
    SchoolTest::TearDown();
  }

  static void Build() {
    ResetSessions(0);
    KeysDirty = 1;
    ASSERT_EQ(OrderByDifficulty(), 1);
    ASSERT_EQ(BuildSessions(), 1);
  }
  // The first session of the line's lesson number `lesson`.
  static int SessionOf(int line, int lesson) {
    int seen = 0;
    for (int i = 0; i <= LastSession; i = Sessions[i].Next + 1)
      if (Sessions[i].Assignment == line && seen++ == lesson) return i;
    ADD_FAILURE() << "line " << line << " has no lesson " << lesson;
    return 0;
  }
  static void Reassign(int session, int teacher, int group, int room) {
    ForEachRingMember(session, [&](int m) {
      Sessions[m].ReassignedTeacher = teacher;
      Sessions[m].ReassignedGroup = group;
      Sessions[m].ReassignedRoom = room;
      return true;
    });
  }
};

// Two lessons of one line, a two-hour one (two units) and a one-hour
// one; the unplaced one given another teacher, group and room, the other
// placed, with nothing of its own, in either order.
TEST_F(UnplacedReassignmentTest, TheUnplacedLessonKeepsItsReassignmentAndThePlacedOneItsPlace) {
  for (int unplaced : {0, 1}) {
    SCOPED_TRACE(unplaced);
    AssignmentCount = 0;
    AddLine("MA", "G1", "T1", "3", "21", "R1");
    Build();
    const int placed = 1 - unplaced;
    PlaceChain(SessionOf(0, placed), 6);
    Reassign(SessionOf(0, unplaced), 1, 1, 1);

    ASSERT_EQ(RegenerateAfterEdit(), 1);
    EXPECT_EQ(Sessions[SessionOf(0, placed)].Start, 6);
    EXPECT_EQ(Sessions[SessionOf(0, placed)].ReassignedTeacher, NoneId);
    ForEachRingMember(SessionOf(0, unplaced), [](int m) {
      EXPECT_EQ(Sessions[m].Start, -1);
      EXPECT_EQ(Sessions[m].ReassignedTeacher, 1) << m;
      EXPECT_EQ(Sessions[m].ReassignedGroup, 1) << m;
      EXPECT_EQ(Sessions[m].ReassignedRoom, 1) << m;
      return true;
    });
    EXPECT_TRUE(Boxes().empty());
  }
}

// An edited line matches only partly: its unplaced lesson still keeps
// the room it was given.
TEST_F(UnplacedReassignmentTest, AnEditedLinesUnplacedLessonKeepsItsReassignment) {
  AddLine("MA", "G1", "T1", "1", "1", "R1");
  Build();
  Reassign(SessionOf(0, 0), NoneId, NoneId, 1);
  CopyField(Assignments[0].TeacherCode, sizeof Assignments[0].TeacherCode, "T2");

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_EQ(Sessions[SessionOf(0, 0)].ReassignedRoom, 1);
  EXPECT_EQ(Sessions[SessionOf(0, 0)].ReassignedTeacher, NoneId);
}

}  // namespace
