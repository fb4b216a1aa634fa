/*
 * Places a lesson whose teacher is still open and checks the teacher taken, the quota counts and
 * the messages of a failed search, then the steps from ring to ring and the text that describes a
 * session. The fixture gives two rings of one lesson the same row of candidate teachers; its tests
 * preset a chosen teacher, a placed ring or the used quotas, and then search from the upper ring.
 * Fixture and tests work on the same global tables, so the indexes returned by the Add helpers tie
 * each test to its records.
 */
#include <string>

#include "generation/placement.h"
#include "generation/ring_steps.h"
#include "generation/session_description.h"
#include "generation/teacher_choice.h"
#include "search_fixture.h"

namespace {

// A lesson of G1 whose teacher is chosen from a row of T2 and T3 (one
// group each), taught in two rings.
class TeacherChoiceTest : public SearchTest {
 protected:
  int t2 = 0, t3 = 0, line = 0, row = 0, first = 0, second = 0;

  void SetUp() override {
    SearchTest::SetUp();
    // Takes session 0, so the lesson's rings are sessions 1 and 2 and a step below them ends at 0
    // instead of running off the list at -1.
    AddLesson(AddLine(AddSubject("OTR"), AddGroup("G0"), AddTeacher("T1"), NoneId));  // index 0
    t2 = AddTeacher("T2");
    t3 = AddTeacher("T3");
    row = TeacherAssignmentCount++;
    TTeacherAssignmentRec& r = TeacherAssignments[row];
    r.Id = row;
    r.Teachers[0] = t2;
    r.Teachers[1] = t3;
    r.GroupsPerTeacher[0] = r.GroupsPerTeacher[1] = 1;
    line = AddLine(AddSubject("MAT"), AddGroup("G1"), ChooseId, NoneId);
    first = AddLesson(line);
    second = AddLesson(line);
    Sessions[first].TeacherRow = Sessions[second].TeacherRow = row;
  }
};

TEST_F(TeacherChoiceTest, RingsOfTheLessonArePlacedWithOneChoice) {
  StartRun();
  EXPECT_EQ(PlaceSessionWithAlternatives(second, -1), 1);
  EXPECT_GE(Sessions[first].Start, 0);
  EXPECT_GE(Sessions[second].Start, 0);
  EXPECT_EQ(Sessions[first].ChosenTeacher, t2);
  EXPECT_EQ(Sessions[second].ChosenTeacher, t2);
  // Two rings are placed but the quota rises by one: it counts groups given to the teacher, not
  // rings.
  EXPECT_EQ(TeacherAssignments[row].Used[0], 1);
  EXPECT_EQ(SkipToPrevChain(CurrentSession), 0) << "the run goes on below the lesson";
}

TEST_F(TeacherChoiceTest, APlacedSisterGivesItsTeacher) {
  Sessions[first].ChosenTeacher = t3;
  PlaceChain(first, Slot(2, 2));
  StartRun();
  EXPECT_EQ(PlaceSessionWithAlternatives(second, -1), 1);
  EXPECT_EQ(Sessions[second].ChosenTeacher, t3);
  EXPECT_EQ(TeacherAssignments[row].Used[1], 0) << "no new choice";
}

TEST_F(TeacherChoiceTest, OnlyUnplacedSessionsTakeAChoice) {
  Sessions[first].ChosenTeacher = t3;
  PlaceChain(first, Slot(2, 2));
  Sessions[first].ChosenRoom = 5;
  StartRun();
  EXPECT_EQ(AssignUndeterminedTeachers(second, 0), 1);
  EXPECT_EQ(Sessions[second].ChosenTeacher, t2);
  EXPECT_EQ(Sessions[first].ChosenTeacher, t3);
  EXPECT_EQ(Sessions[first].ChosenRoom, 5);
  // The second argument numbers the attempt. Attempt 0 took T2; attempt 1 finds nothing left to
  // choose and must leave T2's count at 1.
  EXPECT_EQ(AssignUndeterminedTeachers(second, 1), 0) << "no other attempt";
  EXPECT_EQ(TeacherAssignments[row].Used[0], 1);
}

TEST_F(TeacherChoiceTest, QuotaAndRingDecideTheTeacher) {
  TeacherAssignments[row].Used[0] = 1;  // T2 has its group already
  StartRun();
  AssignUndeterminedTeachers(second, 0);
  EXPECT_EQ(Sessions[second].ChosenTeacher, t3);
  TeacherAssignments[row].Used[1] = 1;
  // The teachers are cleared because a session that still holds one would not be given a new
  // choice; now both quotas of 1 are used up.
  Sessions[first].ChosenTeacher = Sessions[second].ChosenTeacher = NoneId;
  AssignUndeterminedTeachers(second, 0);
  EXPECT_EQ(Sessions[second].ChosenTeacher, NoneId) << "no teacher within the quota";
}

TEST_F(TeacherChoiceTest, ALessonWithoutATeacherFailsAndRecordsAnIncident) {
  TeacherAssignments[row].Used[0] = TeacherAssignments[row].Used[1] = 1;
  StartRun();
  EXPECT_EQ(PlaceSessionWithAlternatives(second, -1), 0);
  EXPECT_EQ(GenerationState, RunStop);
  EXPECT_EQ(incidents.size(), 1u);
  ShowCannotPlace(second);
  EXPECT_EQ(Window().SoundPlaying, "nopuedo.wav");
  EXPECT_EQ(Window().Buttons, TGenButtons::Stopped);
  // A find result of 0 means the label begins with this text, so the banner comes before the
  // lesson's description.
  EXPECT_EQ(Window().Label(TGenLabel::TextoGen).find("* \n* NO PUEDO COLOCAR * \n*  MAT  G1"), 0u)
      << Window().Label(TGenLabel::TextoGen);
}

TEST_F(SearchTest, BannerOnlyOutsideTheSecondPass) {
  const int s = AddLesson(AddLine(AddSubject("MAT"), AddGroup("G1"), AddTeacher("T1"), NoneId));
  Window().TotalTime = 0.25;
  // During the second pass a failure only sounds: the label stays empty and no stop time is
  // recorded.
  SecondPass = 1;
  ShowCannotPlace(s);
  EXPECT_EQ(Window().SoundPlaying, "nopuedo.wav");
  EXPECT_EQ(Window().Label(TGenLabel::TextoGen), "");
  EXPECT_EQ(StopStamp, NoStopStamp);
  SecondPass = 0;
  PlacingMode = 0;
  ShowCannotPlace(s);
  EXPECT_EQ(StopStamp, 0.25);
  EXPECT_NE(Window().Label(TGenLabel::TextoGen).find("NO PUEDO MOVER"), std::string::npos);
  // Nothing is expected of the call except that it returns: an index of -1 names no session to
  // describe.
  ShowCannotPlace(-1);
}

TEST_F(SearchTest, RingStepsFollowTheListLayout) {
  const int a = AddLine(AddSubject("MAT"), AddGroup("G1"), AddTeacher("T1"), NoneId);
  const int r0 = AddLesson(a);     // 0
  const int r1 = AddLesson(a, 3);  // 1..3
  const int r2 = AddLesson(a);     // 4
  // The step lands on the highest index of the ring below: from 4 to 3, then from 3 or 2, both in
  // ring 1..3, to 0, and from 0 to -1.
  EXPECT_EQ(SkipToPrevChain(r2), 3);
  EXPECT_EQ(SkipToPrevChain(3), r0);
  EXPECT_EQ(SkipToPrevChain(r1 + 1), r0);
  EXPECT_EQ(SkipToPrevChain(r0), -1);
  EXPECT_EQ(SkipToPrevChain(-5), -5);
  EXPECT_EQ(StepAboveChain(-1), -1);
  EXPECT_EQ(StepAboveChain(3), 5);
  EXPECT_EQ(SameLessonShape(r0, r2), 1);
  EXPECT_EQ(SameLessonShape(r0, r1), 1) << "the units have the same length";
  EXPECT_EQ(SameLessonShape(r0, AddLongLesson(a, 4)), 0);
  EXPECT_EQ(SameLessonShape(r1, r1), 1);
  EXPECT_EQ(SameLessonShape(-1, r1), 0);
}

TEST_F(SearchTest, DescriptionInFixedColumns) {
  const int s = AddLesson(AddLine(AddSubject("MAT"), AddGroup("1ESOA"), AddTeacher("PEREZ"), NoneId));
  // Length counts half hours, so 3 is shown as 1.5.
  Sessions[s].Length = 3;
  Sessions[s].Type = 'G';
  char text[DescriptionSize];
  EXPECT_EQ(std::string(DescribeSession(Sessions[s], text)), "MAT  1ESOAPEREZ     1.5  G     ");
  Sessions[s].Connection = 12;
  Sessions[s].Room = AddRoom("LAB");
  EXPECT_EQ(std::string(DescribeSession(Sessions[s], text)), "MAT  1ESOAPEREZLAB  1.5  G  12 ");
  Sessions[s].Assignment = NoneId;
  EXPECT_EQ(std::string(DescribeSession(Sessions[s], text)), "");
}

}  // namespace
