/*
 * Tests the conditions that weigh a slot beyond plain clashes: preferences, gaps in a teacher's
 * day, and minimum daily sessions. The fixture keeps one unplaced lesson, and PlaceOther puts
 * further lessons around it for the same teacher. Tests write the teacher's hours after StartRun,
 * which prepares the run's tables, and then ask about slots directly. An answer of 0 refuses the
 * slot at the given condition level; preferences also answer 2 for a preferred cell.
 */
#include <cstring>

#include "generation/search_caches.h"
#include "generation/slot_evaluation.h"
#include "search_fixture.h"

namespace {

class SoftChecksTest : public SearchTest {
 protected:
  int subject = 0, group = 0, teacher = 0, room = 0, line = 0, lesson = 0;

  void SetUp() override {
    SearchTest::SetUp();
    subject = AddSubject("MAT");
    group = AddGroup("G1");
    teacher = AddTeacher("T1");
    room = AddRoom("R1");
    line = AddLine(subject, group, teacher, room);
    lesson = AddLesson(line);
  }
  // Makes a new subject, group and room for the lesson, so it shares nothing with the tested one
  // but the teacher.
  int PlaceOther(int slot, int halfSlots = 2) {
    const int s = AddLongLesson(AddLine(AddSubject("OTR"), AddGroup("GX"), teacher, AddRoom("RX")),
                                halfSlots);
    PlaceChain(s, slot);
    return s;
  }
};

TEST_F(SoftChecksTest, PreferenceLevels) {
  struct Case {
    const char* name;
    char teacherCell;
    const char* lessonConditions;
    int prohibitions;
    int atLevel0;
    int atLevel1;
  };
  // Level 1 turns the teacher's 'p' into a refusal, but not the lesson's own. Switching
  // prohibitions off lifts 'x' while 'z' still refuses.
  const Case cases[] = {
      {"free cell", '.', "", 1, 1, 1},
      {"preferred cell", 'o', "", 1, 2, 2},
      {"teacher against preference", 'p', "", 1, 1, 0},
      {"the lesson's own 'p'", '.', "Ap02", 1, 1, 1},
      {"forbidden cell", 'x', "", 1, 0, 0},
      {"forbidden cell, prohibitions off", 'x', "", 0, 1, 1},
      {"capacity-0 cell, prohibitions off", 'z', "", 0, 0, 0},
  };
  StartRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lesson at slot 0 covers half slots 0 and 1; marking only the second shows that the whole
    // length is examined.
    Teachers[teacher].Availability[1] = c.teacherCell;
    CopyField(Assignments[line].Conditions, sizeof Assignments[line].Conditions, c.lessonConditions);
    ProhibitionsOn = static_cast<unsigned char>(c.prohibitions);
    ResetSearchCaches();  // the data changed: a new run
    EXPECT_EQ(CheckPreferences(lesson, 0, 0), c.atLevel0);
    EXPECT_EQ(CheckPreferences(lesson, 0, 1), c.atLevel1);
  }
}

// The search reads each condition list decoded once per run: a list
// changed between runs is read anew, an emptied one stops refusing.
TEST_F(SoftChecksTest, ConditionListsAreReadAgainForEachRun) {
  struct Case {
    const char* teacherConditions;
    const char* lessonConditions;
    int expected;
  };
  // The cases share one school, so their order matters: the third would give 0 if the teacher's
  // list from the second were still in use.
  const Case cases[] = {{"", "", 1}, {"5x02", "", 0}, {"", "", 1}, {"", "5x02", 0}, {"AB2@", "", 1}, {"", "", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.teacherConditions) + "/" + c.lessonConditions);
    CopyField(Teachers[teacher].Conditions, sizeof Teachers[teacher].Conditions, c.teacherConditions);
    CopyField(Assignments[line].Conditions, sizeof Assignments[line].Conditions, c.lessonConditions);
    StartRun();
    EXPECT_EQ(CheckPreferences(lesson, 0, 0), c.expected);
  }
}

TEST_F(SoftChecksTest, ContiguityRefusesNewGaps) {
  StartRun();
  TeacherHoursTable[teacher] = 4;
  ContigMax = 2;
  EXPECT_EQ(CheckContiguity(lesson, Slot(0, 3), 100), 1) << "no lesson yet on the day";
  PlaceOther(Slot(0, 0));
  EXPECT_EQ(CheckContiguity(lesson, Slot(0, 1), 100), 1) << "next to the other lesson";
  // The other lesson ends with hour 0, so hours 1 and 2 would stay empty before hour 3.
  EXPECT_EQ(CheckContiguity(lesson, Slot(0, 3), 100), 0) << "a gap of two hours";
  EXPECT_EQ(CheckContiguity(lesson, Slot(0, 3), 2), 0) << "too few hours left for the gap";
  // The same gap at the same level now passes, because the teacher has enough hours left.
  TeacherHoursTable[teacher] = 20;
  EXPECT_EQ(CheckContiguity(lesson, Slot(0, 3), 2), 1);
  EXPECT_EQ(CheckContiguity(lesson, Slot(0, 3), 0), 1) << "level 0 tests nothing";
}

TEST_F(SoftChecksTest, ContiguityRefusesALessonAloneInItsBlock) {
  StartRun();
  TeacherHoursTable[teacher] = 20;
  ContigMax = 2;
  // The break splits the day into hours 0 to 2 and 3 to 5. Hour 2 shares a block with the lesson
  // at hour 0 and passes despite the free hour between; hour 3 opens a block with no other lesson.
  BreakHours[0] = 3;
  PlaceOther(Slot(1, 0));
  EXPECT_EQ(CheckContiguity(lesson, Slot(1, 2), 1), 1);
  EXPECT_EQ(CheckContiguity(lesson, Slot(1, 3), 1), 0) << "after the break, alone";
}

// A half-hour lesson must complete a half hour the group has begun or
// begin one it completes, also at the edges of a day.
TEST_F(SoftChecksTest, HalfHourLessonsAtTheEdgesOfADay) {
  // Must come before the lessons are made, since AddLesson takes the length of a unit from it.
  HalfHourMode = 1;
  // With 12 half slots a day, an hour is an even slot and the odd one after it: 0 goes with 1, 11
  // with 10, and 59, the last of the week, with 58.
  const int D = HourCount * 2;
  const int halfHour = AddLongLesson(line, 1);
  // Another teacher gives these lessons, so the tested teacher's day stays empty and only the
  // group's half hours can change the answer.
  const int groupLine = AddLine(AddSubject("OTR"), group, AddTeacher("T2"), AddRoom("R2"));
  StartRun();
  TeacherHoursTable[teacher] = 20;
  EXPECT_EQ(CheckContiguity(halfHour, 0, 1), 0) << "first slot of the week, group free";
  const int next = AddLongLesson(groupLine, 1);
  PlaceChain(next, 1);
  EXPECT_EQ(CheckContiguity(halfHour, 0, 1), 1) << "the group's half hour after it";
  EXPECT_EQ(CheckContiguity(halfHour, D - 1, 1), 0) << "last slot of day 0, group free";
  const int before = AddLongLesson(groupLine, 1);
  PlaceChain(before, D - 2);
  EXPECT_EQ(CheckContiguity(halfHour, D - 1, 1), 1) << "the group's half hour before it";
  EXPECT_EQ(CheckContiguity(halfHour, 5 * D - 1, 1), 0) << "last slot of the week";
}

TEST_F(SoftChecksTest, MinimumSessionsKeepTimeForTheOtherDays) {
  Teachers[teacher].MinPerDay = 1;
  StartRun();
  // Counted in half slots. With one hour already on Monday, a second leaves three for four days
  // that need one each, so it is refused; on Tuesday, three remain for three days.
  TeacherHoursCache[teacher] = 10;  // five hours: one a day
  PlaceOther(Slot(0, 0));
  EXPECT_EQ(CheckTeacherDayLoad(-1, lesson, Slot(0, 2), 1), 0) << "a second hour on Monday";
  EXPECT_EQ(CheckTeacherDayLoad(-1, lesson, Slot(1, 2), 1), 1);
  EXPECT_EQ(CheckTeacherDayLoad(-1, lesson, Slot(0, 2), 0), 1) << "the condition is off";
  // Four hours cannot give five days one each, so the minimum no longer holds anything back.
  TeacherHoursCache[teacher] = 8;
  EXPECT_EQ(CheckTeacherDayLoad(-1, lesson, Slot(0, 2), 1), 1) << "too few hours for a daily minimum";
}

}  // namespace
