/*
 * Checks what clearing a cell, looking one up, taking a free-text record and counting a chosen
 * teacher do to the program's global arrays. Each test starts from the base fixture's single
 * lesson with its teacher set as chosen, places sessions with PlaceChain and then calls the
 * function under test. Results are read straight from those arrays, where -1 stands for an
 * unplaced session, an empty slot or no record found. Cells are addressed by day and half-hour,
 * two halves to an hour, while Slot takes a day and an hour.
 */
#include <functional>

#include "generation/search_fixture.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"

namespace {

// The lesson's teacher is chosen from row 0 of the teacher assignments,
// where T1 is the second teacher.
class CellEditsTest : public OneLessonTest {
 public:
  // Points into the global array and owns nothing. Used[i] is the count for Teachers[i], so t1's
  // count is Used[1].
  TTeacherAssignmentRec* row = nullptr;

  void SetUp() override {
    OneLessonTest::SetUp();
    // Row 0 is then the only valid row, which the case with TeacherRow 5 relies on.
    TeacherAssignmentCount = 1;
    row = &TeacherAssignments[0];
    for (int& t : row->Teachers) t = NoneId;
    row->Teachers[0] = t2;
    row->Teachers[1] = t1;
    ChooseTeacher(lesson);
  }
  // Marks the session as having a chosen teacher, t1 from row 0. It leaves the use counts alone,
  // so tests set or count them separately.
  void ChooseTeacher(int session) const {
    Sessions[session].Teacher = ChooseId;
    Sessions[session].ChosenTeacher = t1;
    Sessions[session].TeacherRow = 0;
  }
};

TEST_F(CellEditsTest, ClearingACellTakesOutTheWholeRingAndReleasesItsTeacher) {
  const int ring = AddLesson(line, 2);
  for (int m : {ring, ring + 1}) ChooseTeacher(m);
  row->Used[1] = 1;  // another line's lesson
  PlaceChain(ring, Slot(1, 2));
  CountRingTeachers(ring);
  // Zeroed after the preparation, so that the 1 expected below can only come from ClearCell.
  SolutionModified = 0;
  // The ring counts once, whichever of its units looks.
  ASSERT_EQ(row->Used[1], 2);

  // The cell of the ring's second hour, in its group's timetable.
  EXPECT_EQ(CellSession(Groups, g1, 1, 6), ring + 1);
  // The ring starts at hour 2, so its first unit covers halves 4 and 5 and its second 6 and 7.
  // Clearing half 6 must still unplace both, and the count goes from 2 back to 1 for the other
  // line's lesson.
  ClearCell(Groups, g1, 1, 6);

  EXPECT_EQ(Sessions[ring].Start, -1);
  EXPECT_EQ(Sessions[ring + 1].Start, -1);
  EXPECT_EQ(GridOfTeacher(t1)[Slot(1, 2)], -1);
  EXPECT_EQ(row->Used[1], 1);
  EXPECT_EQ(SolutionModified, 1);
}

TEST_F(CellEditsTest, ClearingACellWithoutASessionClearsItsFreeText) {
  FreeTexts[2] = {static_cast<int16_t>(Slot(0, 1)), {}, NoneId, NoneId, r1, {}, {}};
  FreeTexts[2].Lines[0][0] = 'x';
  ClearCell(Teachers, t1, 0, 2);  // another row's cell: nothing
  EXPECT_EQ(FreeTexts[2].Slot, Slot(0, 1));
  SolutionModified = 0;

  // Half 2 of day 0 falls in hour 1, the text's slot, and the text belongs to room r1. No session
  // is placed there, so the text is what gets cleared.
  ClearCell(Rooms, r1, 0, 2);
  EXPECT_EQ(FreeTexts[2].Slot, -1);
  EXPECT_EQ(FreeTexts[2].Room, NoneId);
  EXPECT_EQ(FreeTexts[2].Lines[0][0], 0);
  EXPECT_EQ(SolutionModified, 1);
}

TEST_F(CellEditsTest, CellsOutsideTheWeekOrTheArraysHoldNoSession) {
  // The placed lesson is found from both halves of its hour, which shows that the -1 results below
  // come from the bad arguments and not from an empty timetable.
  PlaceChain(lesson, Slot(0, 0));
  EXPECT_EQ(CellSession(Teachers, t1, 0, 0), lesson);
  EXPECT_EQ(CellSession(Rooms, r1, 0, 1), lesson);
  for (const auto& [rows, r, day, half] :
       {std::tuple{Teachers, t1, -1, 0}, {Teachers, t1, DayCount, 0}, {Teachers, t1, 0, HourCount * 2},
        {Teachers, -1, 0, 0}, {Teachers, TeacherCapacity, 0, 0}, {nullptr, t1, 0, 0}})
    EXPECT_EQ(CellSession(rows, r, day, half), -1) << r << " " << day << " " << half;
}

TEST_F(CellEditsTest, ANewFreeTextTakesTheFirstRecordWithoutSlotOrText) {
  for (int i = 0; i < FreeTextCapacity; ++i) {
    FreeTexts[i].Slot = 3;
    FreeTexts[i].Lines[4][0] = 'x';
  }
  EXPECT_EQ(NewFreeText(), -1);

  FreeTexts[7].Lines[4][0] = 0;  // placed but empty
  // Record 9 has text but no slot, so it is free as well, and the lower index wins.
  FreeTexts[9].Slot = -1;
  EXPECT_EQ(NewFreeText(), 7);
  EXPECT_EQ(FreeTexts[7].Slot, -1);
  EXPECT_EQ(FreeTexts[7].Teacher, NoneId);
}

// Both counts start from 1, so 2 and 0 mean the lesson counts by itself, and 1 and 1 that its use
// is left alone.
struct TCountCase {
  const char* name;
  std::function<void(CellEditsTest&)> setUp;
  int counted;   // Used after CountChosenTeacher from 1
  int released;  // Used after ReleaseChosenTeacher from 1
};

// The lesson is placed; its use count starts at 1.
TEST_F(CellEditsTest, AChosenTeacherCountsOncePerLesson) {
  const TCountCase cases[] = {
      {"alone", [](CellEditsTest&) {}, 2, 0},
      {"a sister session placed with the same teacher",
       [](CellEditsTest& t) {
         // The sister on the same line already holds the teacher's use, so the lesson neither adds
         // one nor gives one back.
         const int sister = AddLesson(t.line);
         t.ChooseTeacher(sister);
         PlaceChain(sister, Slot(2, 0));
       },
       1, 1},
      {"a unit of its own ring placed",
       [](CellEditsTest& t) {
         const int unit = AddLesson(t.line);
         t.ChooseTeacher(unit);
         // The two are linked by hand into one ring and placed together. A unit of the same ring
         // is no other lesson, so the count still moves.
         Sessions[t.lesson].Next = unit;
         Sessions[unit].Next = t.lesson;
         PlaceChain(t.lesson, Slot(0, 0));
       },
       2, 0},
      {"a sister session unplaced",
       [](CellEditsTest& t) { t.ChooseTeacher(AddLesson(t.line)); }, 2, 0},
      {"the teacher is not chosen", [](CellEditsTest& t) { Sessions[t.lesson].Teacher = t.t1; }, 1, 1},
      {"no teacher-assignment row", [](CellEditsTest& t) { Sessions[t.lesson].TeacherRow = 5; }, 1, 1},
  };
  for (const TCountCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the sessions the previous case added; ChooseTeacher then restores the fields that the
    // last two cases change.
    LastSession = lesson;
    ChooseTeacher(lesson);
    PlaceChain(lesson, Slot(0, 0));
    c.setUp(*this);
    row->Used[1] = 1;
    CountChosenTeacher(lesson);
    EXPECT_EQ(row->Used[1], c.counted);
    row->Used[1] = 1;
    ReleaseChosenTeacher(lesson);
    EXPECT_EQ(row->Used[1], c.released);
    // Entry 0 is t2, so a count made on the wrong teacher would show here.
    EXPECT_EQ(row->Used[0], 0);
    ClearAllGrids();
    // A session linked to itself is a ring of one, which undoes the link made by the own-ring
    // case.
    Sessions[lesson].Next = lesson;
  }
}

TEST_F(CellEditsTest, AReleaseNeverTakesACountBelowZero) {
  // The lesson meets the conditions for a release, which would otherwise take this count to -1.
  row->Used[1] = 0;
  ReleaseChosenTeacher(lesson);
  EXPECT_EQ(row->Used[1], 0);
}

}  // namespace
