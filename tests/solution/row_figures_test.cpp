/*
 * Checks the figures shown for a row of the timetable: time at school, gaps, unplaced and placed
 * hours, the summary text built for each view, and the limits put on a cell layout. The fixture
 * gives T1 one line of four weekly hours, and the tests place lessons of it and compare.
 * ComputeRowStats counts in half slots, so those four hours are 8, while the summary text shows
 * hours. Hours handed to another teacher need care, because they lie in that teacher's grid but
 * belong to the line of the first.
 */
#include <functional>
#include <string>

#include "generation/search_fixture.h"
#include "solution/row_stats.h"
#include "solution/shown_hours.h"

namespace {

// Slot is made public here because the case table's setup functions are lambdas outside the class.
class RowFiguresTest : public OneLessonTest {
 public:
  using OneLessonTest::Slot;
  void SetUp() override {
    OneLessonTest::SetUp();
    CopyField(Assignments[line].Hours, sizeof Assignments[line].Hours, "4");
    CopyField(Teachers[t1].Name, sizeof Teachers[t1].Name, "Ana Ruiz");
  }
  // A new lesson of the line, placed at the hour.
  int PlaceAt(int day, int hour) const { return Place(line, Slot(day, hour)); }
};

// One row of the table. The entity rows are fetched through a function when the test runs, since
// the table itself is filled before main starts. The expected figures stand in the order time at
// school, gaps, unplaced, placed.
struct TStatsCase {
  const char* name;
  std::function<void(RowFiguresTest&)> setUp;
  const TEntityRec* (*rows)();
  int row;
  TRowStats expected;
};

const TEntityRec* TeacherRows() { return Teachers; }
const TEntityRec* RoomRows() { return Rooms; }

const TStatsCase statsCases[] = {
    {"nothing placed", [](RowFiguresTest&) {}, TeacherRows, 0, {0, 0, 8, 0}},
    {"a free hour in a block",
     [](RowFiguresTest& t) {
       // Hours 0 and 2 are held and hour 1 is free between them: placed 4, gap 2, time at school 4
       // + 2 = 6, unplaced 8 - 4 = 4.
       t.PlaceAt(0, 0);
       t.PlaceAt(0, 2);
     },
     TeacherRows, 0, {6, 2, 4, 4}},
    {"no gap across a break",
     [](RowFiguresTest& t) {
       // The break falls before hour 2, so the free hour no longer lies between two lessons of one
       // block and adds neither a gap nor time at school.
       BreakHours[0] = 2;
       t.PlaceAt(0, 0);
       t.PlaceAt(0, 2);
     },
     TeacherRows, 0, {4, 0, 4, 4}},
    {"days apart",
     [](RowFiguresTest& t) {
       // Lessons on different days are not joined: the hours between them are no gap.
       t.PlaceAt(0, 1);
       t.PlaceAt(3, 5);
     },
     TeacherRows, 0, {4, 0, 4, 4}},
    {"more placed than its hours", [](RowFiguresTest& t) { for (int h = 0; h < 5; ++h) t.PlaceAt(1, h); },
     TeacherRows, 0, {10, 0, 0, 10}},
    {"every layer of a room",
     [](RowFiguresTest& t) {
       // The lesson fills 2 half slots in the first layer and the direct write adds 1 in the
       // fourth, so a count that read just the first layer would give 2 instead of 3.
       t.PlaceAt(0, 0);
       GridOf(Rooms[t.r1])[SlotsPerWeek * 3 + t.Slot(0, 1)] = t.lesson;
     },
     RoomRows, 0, {3, 0, 5, 3}},
};

class RowStatsTest : public RowFiguresTest, public ::testing::WithParamInterface<TStatsCase> {};

TEST_P(RowStatsTest, TimeAtSchoolGapsUnplacedAndPlacedInHalfSlots) {
  const TStatsCase& c = GetParam();
  c.setUp(*this);
  // Starting from -1 shows that each figure is really written, even where 0 is expected.
  TRowStats stats{-1, -1, -1, -1};
  ASSERT_TRUE(ComputeRowStats(c.rows(), c.row, stats));
  EXPECT_EQ(stats.TimeAtSchool, c.expected.TimeAtSchool);
  EXPECT_EQ(stats.Gaps, c.expected.Gaps);
  EXPECT_EQ(stats.Unplaced, c.expected.Unplaced);
  EXPECT_EQ(stats.Placed, c.expected.Placed);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowStatsTest, ::testing::ValuesIn(statsCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// An unused row, an index on either side of the table and a null table are refused, and the
// caller's figures keep their old values.
TEST_F(RowFiguresTest, ARowNotInUseHasNoFigures) {
  Teachers[t2].Id = NoneId;
  TRowStats stats{7, 7, 7, 7};
  EXPECT_FALSE(ComputeRowStats(Teachers, t2, stats));
  EXPECT_FALSE(ComputeRowStats(Teachers, -1, stats));
  EXPECT_FALSE(ComputeRowStats(Teachers, TeacherCapacity, stats));
  EXPECT_FALSE(ComputeRowStats(nullptr, 0, stats));
  EXPECT_EQ(stats.Placed, 7);
}

// T1 teaches four hours: three on Monday morning in a row, the fourth
// reassigned to T2.
TEST_F(RowFiguresTest, TheSummaryOfEachView) {
  PlaceChain(lesson, Slot(0, 0));
  PlaceAt(0, 1);
  PlaceAt(0, 2);
  // Not placed, this hour still counts as unplaced for T1 (4 - 3 = 1) and also as reassigned. The
  // group and room views show no reassignment, since just the teacher was changed.
  Sessions[AddLesson(line)].ReassignedTeacher = t2;

  const std::pair<int, const char*> cases[] = {
      {1, "Profesor: Ana Ruiz\nPuestas: 3.0    Sin poner: 1.0 \nHuecos: 0.0    Reasig : 1.0 \nPermanencia: 3.0 "},
      {4, "Profesor: Ana Ruiz\nPuestas: 3.0    Sin poner :1.0 \nHuecos: 0.0    Reasig : 1.0 Permanencia :3.0 \n"},
      {2, "Grupo: G1\nPuestas: 3.0 \nSin poner: 1.0 \nReasig: 0.0 "},
      {5, "Grupo: G1\nPuestas: 3.0 \nSin poner: 1.0 \nReasig: 0.0 "},
      {3, "Aula: R1\nPuestas: 3.0 \nSin poner: 1.0 \nReasig: 0.0 "},
      {6, "Aula: R1\nPuestas: 3.0 \nSin poner: 1.0 \nReasig: 0.0 "},
  };
  for (const auto& [view, text] : cases) EXPECT_EQ(SummaryLineText(view, 0), text) << "view " << view;
}

// The fourth hour reassigned to T2 and placed there: T1 has no hour left
// to place, and T2's own hours are not taken for placed by it.
TEST_F(RowFiguresTest, AReassignedHourPlacedCountsOnceAsPlaced) {
  PlaceChain(lesson, Slot(0, 0));
  PlaceAt(0, 1);
  PlaceAt(0, 2);
  const int fourth = AddLesson(line);
  Sessions[fourth].ReassignedTeacher = t2;
  PlaceChain(fourth, Slot(2, 3));
  ASSERT_EQ(GridOf(Teachers[t2])[Slot(2, 3)], fourth);
  CopyField(Assignments[AddLine(mat, g2, t2, r2)].Hours, sizeof Assignments[0].Hours, "2");

  TRowStats own{}, other{};
  ASSERT_TRUE(ComputeRowStats(Teachers, t1, own));
  ASSERT_TRUE(ComputeRowStats(Teachers, t2, other));
  // T1 holds 6 half slots itself and 2 lie with T2, so 8 - 6 - 2 leaves nothing to place.
  EXPECT_EQ(own.Placed, 6);
  EXPECT_EQ(own.Unplaced, 0);
  EXPECT_EQ(other.Placed, 2);
  // T2's own line asks for two hours, 4 half slots. The hour taken over raises Placed to 2 but
  // must not be subtracted from those 4.
  EXPECT_EQ(other.Unplaced, 4);
  EXPECT_EQ(ReassignedAwayCount(Teachers, t1), 1);
}

// Two hours of T1 placed as its own, the other two a two-hour lesson
// reassigned to T2 and placed: both of its hours count as placed.
TEST_F(RowFiguresTest, EveryHourOfALessonReassignedAwayCountsAsPlaced) {
  PlaceChain(lesson, Slot(0, 0));
  PlaceAt(0, 1);
  const int pair = AddLesson(line, 2);
  // Each unit carries its own reassignment, so both need it for the second hour to reach T2's grid
  // as well.
  Sessions[pair].ReassignedTeacher = Sessions[pair + 1].ReassignedTeacher = t2;
  PlaceChain(pair, Slot(2, 3));
  ASSERT_EQ(GridOf(Teachers[t2])[Slot(2, 4)], pair + 1);

  TRowStats own{};
  ASSERT_TRUE(ComputeRowStats(Teachers, t1, own));
  // 8 half slots less 4 of its own and 4 with T2 give 0; counting the lesson by its first unit
  // would leave 2.
  EXPECT_EQ(own.Unplaced, 0);
  EXPECT_EQ(SummaryLineText(1, t1),
            "Profesor: Ana Ruiz\nPuestas: 2.0    Sin poner: 0.0 \nHuecos: 0.0    Reasig : 2.0 \nPermanencia: 2.0 ");
}

TEST_F(RowFiguresTest, NoSummaryWithoutARowInView) {
  Teachers[t2].Id = NoneId;
  // A negative row, the row just past the teachers, an unused row, and views on either side of 1
  // to 6 each give an empty text.
  for (const auto& [view, row] : {std::pair{1, -1}, {4, TeacherCount}, {1, t2}, {0, 0}, {7, 0}})
    EXPECT_EQ(SummaryLineText(view, row), "") << view << " " << row;
}

struct TShownCase {
  int first, last, lines;
  TShownHours expected;
};

TEST(ShownHoursTest, LayoutsShowHoursOfTheWeekAndOneToTenLines) {
  const int hours = HourCount;
  HourCount = 6;
  const TShownCase cases[] = {
      {2, 5, 4, {2, 5, 4}},   {0, 9, 0, {1, 6, 1}},   {3, 2, 12, {3, 3, 10}},
      {7, 8, 5, {1, 6, 5}},   {-4, -1, -2, {1, 1, 1}},
  };
  for (const TShownCase& c : cases) {
    TCellLayout layout{};
    layout.FirstHour = c.first;
    layout.LastHour = c.last;
    layout.Lines = c.lines;
    const TShownHours shown = ShownHours(layout);
    EXPECT_EQ(shown.First, c.expected.First) << c.first << ".." << c.last;
    EXPECT_EQ(shown.Last, c.expected.Last) << c.first << ".." << c.last;
    EXPECT_EQ(shown.Lines, c.expected.Lines) << c.lines;
  }
  HourCount = hours;
}

}  // namespace
