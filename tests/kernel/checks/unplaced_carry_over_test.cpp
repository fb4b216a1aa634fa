// Lessons left unplaced keep what was done to them by hand (teacher, group
// or room given, room chosen, mark, split) when the sessions are rebuilt,
// as after every open, without taking the ring of a placed lesson.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kernel/checks/regeneration.h"
#include "kernel/difficulty_order.h"
#include "kernel/rings.h"
#include "kernel/session_building.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/data_entry_state.h"
#include "storage/project_file.h"
#include "storage/settings.h"
#include "tests/kernel/checks/rebuild_fixture.h"

namespace {

class UnplacedCarryOverTest : public RebuildTest {
 protected:
  void SetUp() override {
    RebuildTest::SetUp();
    AddSubject("MA");
    AddGroup("G1");
    AddGroup("G2");
    AddTeacher("T1");
    AddTeacher("T2");
    AddTeacher("T3");
    AddRoom("R1");
    AddRoom("R2");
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
TEST_F(UnplacedCarryOverTest, TheUnplacedLessonKeepsItsReassignmentAndThePlacedOneItsPlace) {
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
TEST_F(UnplacedCarryOverTest, AnEditedLinesUnplacedLessonKeepsItsReassignment) {
  AddLine("MA", "G1", "T1", "1", "1", "R1");
  Build();
  Reassign(SessionOf(0, 0), NoneId, NoneId, 1);
  CopyField(Assignments[0].TeacherCode, sizeof Assignments[0].TeacherCode, "T2");

  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_EQ(Sessions[SessionOf(0, 0)].ReassignedRoom, 1);
  EXPECT_EQ(Sessions[SessionOf(0, 0)].ReassignedTeacher, NoneId);
}

// Two identical lines of one unplaced lesson each, with a room list; the
// first one's lesson given something by hand, then the first line's
// teacher edited: the lesson goes back to its own line with what it was
// given, and the identical line's lesson takes nothing of it.
TEST_F(UnplacedCarryOverTest, AnEditedLinesUnplacedLessonKeepsWhatItWasGivenByHand) {
  const struct {
    const char* given;
    std::function<void(TSessionRec&)> give;
    std::function<bool(const TSessionRec&)> has;
  } cases[] = {
      {"room", [](TSessionRec& s) { s.ReassignedRoom = 1; }, [](const TSessionRec& s) { return s.ReassignedRoom == 1; }},
      {"teacher", [](TSessionRec& s) { s.ReassignedTeacher = 1; },
       [](const TSessionRec& s) { return s.ReassignedTeacher == 1; }},
      {"chosen room", [](TSessionRec& s) { s.ChosenRoom = 1; }, [](const TSessionRec& s) { return s.ChosenRoom == 1; }},
      {"mark", [](TSessionRec& s) { s.Flags = 2; }, [](const TSessionRec& s) { return s.Flags == 2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    AssignmentCount = 0;
    for (int line = 0; line < 2; ++line)
      CopyField(AddLine("MA", "G1", "T1", "1", "1", "R1").RoomCodes[1], sizeof Assignments[0].RoomCodes[1], "R2");
    Build();
    c.give(Sessions[SessionOf(0, 0)]);
    CopyField(Assignments[0].TeacherCode, sizeof Assignments[0].TeacherCode, "T3");

    ASSERT_EQ(RegenerateAfterEdit(), 1);
    EXPECT_EQ(Sessions[SessionOf(0, 0)].Teacher, 2);
    EXPECT_TRUE(c.has(Sessions[SessionOf(0, 0)]));
    EXPECT_FALSE(c.has(Sessions[SessionOf(1, 0)]));
    EXPECT_TRUE(Boxes().empty());
  }
}

// A double lesson left unplaced and split by hand, its first hour given
// another teacher and room, its second marked; saved, opened again and
// rebuilt as after every open: two lessons of one hour, each with what it
// had, and saved again the file is the one that was opened.
TEST_F(UnplacedCarryOverTest, ASplitUnplacedLessonSurvivesOpeningAndSavingAgain) {
  AddLine("MA", "G1", "T1", "2", "2", "R1");
  AddLine("MA", "G2", "T2", "2", "2", "R1");
  Build();
  const int first = SessionOf(0, 0), second = Sessions[first].Next;
  ASSERT_NE(first, second);
  for (int unit : {first, second}) {
    TSessionRec& s = Sessions[unit];
    s.Next = unit;
    s.UnitIndex = 0;
    s.UnitCount = 1;
    s.Block = NoneId;
    s.Split = 1;
  }
  Sessions[first].ReassignedTeacher = 2;
  Sessions[first].ReassignedRoom = 1;
  Sessions[second].Flags = 2;
  TScopedTempFolder folder;
  const std::string made = folder / "made.dat", opened = folder / "opened.dat", saved = folder / "saved.dat";
  ASSERT_EQ(WriteDataFile(made.c_str()), 1);
  ASSERT_EQ(ReadDataFile(made.c_str(), false), 1);
  ASSERT_EQ(WriteDataFile(opened.c_str()), 1);  // the project as the reader has it

  ASSERT_EQ(RegenerateAfterEdit(), 1);

  int units = 0;
  for (int i = 0; i <= LastSession; ++i) {
    const TSessionRec& s = Sessions[i];
    if (s.Assignment != 0) continue;
    ++units;
    EXPECT_EQ(s.Next, i);
    EXPECT_EQ(s.Split, 1);
    EXPECT_EQ(s.UnitCount, 1);
    EXPECT_EQ(s.Start, -1);
    const bool given = s.ReassignedTeacher != NoneId;
    EXPECT_EQ(s.ReassignedTeacher, given ? 2 : NoneId) << i;
    EXPECT_EQ(s.ReassignedRoom, given ? 1 : NoneId) << i;
    EXPECT_EQ(s.Flags, given ? 0 : 2) << i;
  }
  EXPECT_EQ(units, 2);
  ASSERT_EQ(WriteDataFile(saved.c_str()), 1);
  EXPECT_TRUE(folder.Read("saved.dat") == folder.Read("opened.dat"));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
