/*
 * Checks the class hours counted for groups, teachers and rooms, a group's average subject load,
 * and how many entities or lines are open or closed in each hour of the week. Tests that add lines
 * call Resolve before they ask for totals, and again after adding more. Totals are in half hours,
 * so a three-hour line counts 6. Slot counts fill DayCount x HourCount cells, day after day, with
 * separate tallies for the two halves of an hour.
 */
#include "kernel/class_hours.h"

#include <cstring>
#include <vector>

#include "tests/kernel/school_fixture.h"

namespace {

class ClassHoursTest : public SchoolTest {};

TEST_F(ClassHoursTest, ConnectionsCountOnceAndLessonsOutsideThemApart) {
  const int g1 = AddGroup("G1");
  const int g2 = AddGroup("G2");
  for (const char* t : {"T1", "T2", "T3", "T4", "T5", "T6"}) AddTeacher(t);
  const int r1 = AddRoom("R1");
  AddLine("MA", "G1", "T1", "3", "111", "R1");
  AddLine("LE", "G1", "T2", "2", "11");
  // Two lines of G1 and one of G2 in connection 4, two hours each there.
  Connect(AddLine("IN", "G1", "T3", "2", "11"), 4, "11");
  Connect(AddLine("FR", "G1", "T4", "2", "11"), 4, "11");
  Connect(AddLine("IN", "G2", "T5", "2", "11"), 4, "11");
  // Four hours, two of them in the connection.
  Connect(AddLine("MU", "G1", "T6", "4", "1111"), 4, "11");
  TAssignmentRec& roomList = AddLine("EF", "G2", "T1", "1", "1", "R1");
  std::strcpy(roomList.RoomCodes[1], "R2");
  ASSERT_EQ(Resolve(), 1);

  // MA gives 6 and LE 4. Connection 4 gives 4 once, though IN, FR and part of MU lie in it, and
  // the two MU hours outside it give the last 4.
  EXPECT_EQ(GroupClassHours(g1), 6 + 4 + 4 + 4);
  EXPECT_EQ(GroupClassHours(g2), 4 + 2);
  EXPECT_EQ(TeacherClassHours(0), 6 + 2);
  EXPECT_EQ(TeacherClassHours(2), 4);
  EXPECT_EQ(RoomClassHours(r1), 6);  // the room list counts for no room
  EXPECT_EQ(ClassHours(1, g1), GroupClassHours(g1));
  EXPECT_EQ(ClassHours(3, r1), 6);
  EXPECT_EQ(ClassHours(4, g1), 0);
}

TEST_F(ClassHoursTest, TeacherRowsAddTheUndeterminedLinesOfTheirGroups) {
  AddGroup("G1", "1ESO", "A");
  AddGroup("G2", "2ESO", "A");
  const int t1 = AddTeacher("T1");
  AddSubject("MA");
  AddLine("MA", "G1", "*", "3", "111");
  AddLine("MA", "G2", "*", "5", "11111");
  TTeacherAssignmentRec& row = TeacherAssignments[TeacherAssignmentCount++];
  row.Id = 0;
  std::strcpy(row.SubjectCode, "MA");
  std::strcpy(row.Level, "1ESO");
  std::strcpy(row.Course, "A");
  std::strcpy(row.TeacherCodes[3], "T1");
  row.GroupsPerTeacher[3] = 2;
  ASSERT_EQ(Resolve(), 1);

  // T1 is named by no line. Its row assigns it two groups of 1ESO A, whose '*' line has three
  // hours: 3 x 2 half hours x 2 groups = 12.
  EXPECT_EQ(TeacherClassHours(t1), 12);
  EXPECT_EQ(UndeterminedTeacherHours("MA", "2ESO", "A"), 10.0f);
  EXPECT_EQ(UndeterminedTeacherHours("MA", "1ESO", "B"), 0.0f);
}

TEST_F(ClassHoursTest, AverageSubjectLoadWeighsHoursBySubject) {
  const int g = AddGroup("G1");
  AddSubject("MA", 2);
  AddSubject("LE", 3);
  AddSubject("IN", 5);
  AddLine("MA", "G1", "T1", "4", "1111");
  AddLine("LE", "G1", "T1", "2", "11");
  ASSERT_EQ(Resolve(), 1);
  // A zero divisor gives 1. Otherwise half hours are weighed by subject, 8 x 2 + 4 x 3 = 28, then
  // divided in whole numbers before 1 is added: 28 / 10 + 1 = 3.
  EXPECT_EQ(AverageSubjectLoad(g, 0), 1);
  EXPECT_EQ(AverageSubjectLoad(g, 10), 28 / 10 + 1);
  // Two lines of one connection count once.
  Connect(AddLine("IN", "G1", "T2", "1", "1"), 3, "1");
  Connect(AddLine("IN", "G1", "T3", "1", "1"), 3, "1");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(AverageSubjectLoad(g, 1), 28 + 5 * 2 + 1);
}

TEST_F(ClassHoursTest, SlotCountsPerHourOfEntities) {
  AddGroup("G1");
  AddGroup("G2");
  Groups[1].Availability[0] = 'x';
  std::vector<TSlotCounts> counts(DayCount * HourCount);
  CountSlotAvailability("*", "*", "*", "*", 1, counts.data());
  EXPECT_EQ(counts[0].AllowedFirst, 1);
  EXPECT_EQ(counts[0].ForbiddenFirst, 1);
  EXPECT_EQ(counts[0].AllowedSecond, 2);
  EXPECT_EQ(counts[0].ForbiddenSecond, 0);
  EXPECT_EQ(counts[HourCount].AllowedFirst, 2);  // Tuesday's first hour
  CountSlotAvailability("*", "G2", "*", "*", 1, counts.data());
  // The buffer still holds the counts of both groups from the first call; 1 for G2 alone shows
  // that they are not added to.
  EXPECT_EQ(counts[1].AllowedFirst, 1);
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);
}

TEST_F(ClassHoursTest, SlotCountsReadEachCharacterOnce) {
  std::string week(SlotsPerWeek, '.');
  const std::string halves = ".adopxz3";  // hours 0..3 of Monday
  week.replace(0, halves.size(), halves);
  std::vector<TSlotCounts> counts(DayCount * HourCount);
  AddSlotCounts(week.c_str(), counts.data());
  // Characters pair up by hour: ".a", "do", "px", "z3". Here 'x' and 'z' forbid their half, while
  // '3' counts as neither allowed nor forbidden.
  const int allowedFirst[] = {1, 1, 1, 0};
  const int forbiddenFirst[] = {0, 0, 0, 1};
  const int allowedSecond[] = {1, 1, 0, 0};
  const int forbiddenSecond[] = {0, 0, 1, 0};
  for (int h = 0; h < 4; ++h) {
    EXPECT_EQ(counts[h].AllowedFirst, allowedFirst[h]) << h;
    EXPECT_EQ(counts[h].ForbiddenFirst, forbiddenFirst[h]) << h;
    EXPECT_EQ(counts[h].AllowedSecond, allowedSecond[h]) << h;
    EXPECT_EQ(counts[h].ForbiddenSecond, forbiddenSecond[h]) << h;
  }
}

TEST_F(ClassHoursTest, SlotCountsOfLinesTakeAConnectionOnce) {
  AddGroup("G1");
  AddTeacher("T1");
  AddTeacher("T2");
  Connect(AddLine("IN", "G1", "T1", "1", "1"), 3, "1");
  TAssignmentRec& second = Connect(AddLine("FR", "G1", "T2", "1", "1"), 3, "1");
  std::memcpy(second.Conditions, "Ax02", 4);  // Monday's first hour forbidden
  AddLine("MA", "G1", "T1", "1", "1");
  ASSERT_EQ(Resolve(), 1);
  std::vector<TSlotCounts> counts(DayCount * HourCount);
  CountSlotAvailability("*", "*", "*", "*", 0, counts.data());
  // MA is the allowed one. IN has no condition itself, but the prohibition on FR closes the hour
  // for their whole connection, which counts as one.
  EXPECT_EQ(counts[0].AllowedFirst, 1);
  EXPECT_EQ(counts[0].ForbiddenFirst, 1);
  EXPECT_EQ(counts[1].AllowedFirst, 2);
  CountSlotAvailability("FR", "*", "*", "*", 0, counts.data());
  EXPECT_EQ(counts[0].ForbiddenFirst, 1);
  EXPECT_EQ(counts[1].AllowedFirst, 1);
}

}  // namespace
