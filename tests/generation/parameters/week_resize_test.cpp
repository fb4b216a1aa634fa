/*
 * Checks what a change of the week's shape does to placed lessons, availability and free texts. A
 * test places lessons by hand, calls Redimensiona with days and hours, then compares session
 * starts, availability strings and room grids with what the new shape should give, and in the end
 * has ExpectConsistentTimetable match grids and sessions. Slot() reads the current HourCount, so
 * the same call names a different number after the hours change.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generation/parameters/week_resize.h"
#include "week_fixture.h"

namespace {

// Two groups, three teachers, room A1 that holds three rings at once and
// room A2 that holds one.
class WeekResizeTest : public WeekTest {
 protected:
  int g1 = 0, g2 = 0, t1 = 0, t2 = 0, t3 = 0, a1 = 0, a2 = 0;
  int line1 = 0, line2 = 0, line3 = 0;

  // The base SetUp comes first because it allocates the model that the entities and lines are
  // written to.
  void SetUp() override {
    WeekTest::SetUp();
    g1 = AddGroup("G1");
    g2 = AddGroup("G2");
    t1 = AddTeacher("T1");
    t2 = AddTeacher("T2");
    t3 = AddTeacher("T3");
    a1 = AddRoom("A1");
    a2 = AddRoom("A2");
    // Lessons of line1 and line2 can then stand in A1 at the same slot, the second in the grid's
    // next layer.
    std::memset(Rooms[a1].Availability, '3', SlotsPerWeek);
    line1 = AddLine(g1, t1, a1);
    line2 = AddLine(g2, t2, a1);
    line3 = AddLine(g1, t3, a2);
  }

  static std::vector<int> Starts() {
    std::vector<int> starts;
    for (int s = 0; s <= LastSession; ++s) starts.push_back(Sessions[s].Start);
    return starts;
  }
  static std::string Week(const TEntityRec& e, int from, int to) {
    return std::string(e.Availability + from, e.Availability + to);
  }
};

// The hours stay at 6, so no slot number moves: the old week is slots 0 to 59 and the sixth day
// adds 60 to 71, open as '.'.
TEST_F(WeekResizeTest, MoreDaysKeepEveryPlacementAndAvailability) {
  const int friday = AddLesson(line1, Slot(4, 5));
  const int sameRoom = AddLesson(line2, Slot(4, 5));
  AddLesson(line3, Slot(0, 0), 2);
  Teachers[t1].Availability[Slot(4, 0)] = 'x';
  Groups[g1].Availability[Slot(2, 3)] = 'p';
  const std::vector<int> starts = Starts();
  const std::string teacherWeek = Week(Teachers[t1], 0, 60), groupWeek = Week(Groups[g1], 0, 60);

  ASSERT_EQ(Redimensiona(6, 6), 1);

  EXPECT_EQ(DayCount, 6);
  EXPECT_EQ(HourCount, 6);
  EXPECT_EQ(Starts(), starts);
  EXPECT_EQ(Week(Teachers[t1], 0, 60), teacherWeek);
  EXPECT_EQ(Week(Groups[g1], 0, 60), groupWeek);
  EXPECT_EQ(Week(Teachers[t1], 60, 72), std::string(12, '.'));
  EXPECT_EQ(Week(Rooms[a1], 60, 72), std::string(12, '.'));
  const int* room = GridOf(Rooms[a1]);
  EXPECT_EQ(room[Slot(4, 5)], friday);
  EXPECT_EQ(room[SlotsPerWeek + Slot(4, 5)], sameRoom);
  ExpectConsistentTimetable();
}

// Every slot keeps its day and its hour: Tuesday's second hour moves from
// slot 14 to slot 18; both rings sharing room A1 come along.
TEST_F(WeekResizeTest, MoreHoursRemapSlotsWithinTheirDay) {
  const int tuesday = AddLesson(line1, 14);
  const int wednesday1 = AddLesson(line1, Slot(2, 0));
  const int wednesday2 = AddLesson(line2, Slot(2, 0));
  const int text = AddFreeText(t2, Slot(3, 4));
  Teachers[t1].Availability[14] = 'x';
  Teachers[t1].Availability[Slot(4, 5)] = 'p';

  ASSERT_EQ(Redimensiona(5, 8), 1);

  EXPECT_EQ(Sessions[tuesday].Start, 18);
  // Slot(2, 0) was 24 when the lessons were placed and is 32 here, with 16 slots to a day.
  EXPECT_EQ(Sessions[wednesday1].Start, Slot(2, 0));
  EXPECT_EQ(Slot(2, 0), 32);
  EXPECT_EQ(FreeTexts[text].Slot, Slot(3, 4));
  EXPECT_EQ(Teachers[t1].Availability[18], 'x');
  EXPECT_EQ(Teachers[t1].Availability[Slot(4, 5)], 'p');
  // Slots 12 to 15 are the two hours Monday gains.
  EXPECT_EQ(Week(Teachers[t1], Slot(0, 6), Slot(1, 0)), "....");
  const int* room = GridOf(Rooms[a1]);
  EXPECT_EQ(room[32], wednesday1);
  EXPECT_EQ(room[SlotsPerWeek + 32], wednesday2);
  // Wednesday's old first slot now falls inside Tuesday and must be empty.
  EXPECT_EQ(room[24], -1);
  ExpectConsistentTimetable();
}

// Fewer hours: a session on a lost hour goes, and so does every ring with
// a member there or a session whose end would cross into the next day; a
// free text on a lost hour is cleared.
TEST_F(WeekResizeTest, FewerHoursDropWholeRingsAndLostFreeTexts) {
  // With 4 hours a day has 8 slots; this lesson fills 6 and 7 and just fits.
  const int kept = AddLesson(line2, Slot(0, 3));
  const int fifthHour = AddLesson(line1, Slot(0, 4));
  // The first unit would fit, but the second lies on the lost fifth hour.
  const int ring = AddLesson(line3, Slot(1, 3), 2);
  // Four half-hours from offset 6 end at 10, past the day's 8.
  const int longOne = AddLesson(line1, Slot(2, 3), 1, 4);
  const int keptLater = AddLesson(line1, Slot(4, 0));
  const int lostText = AddFreeText(t2, Slot(3, 5));
  const int keptText = AddFreeText(t2, Slot(3, 1));
  // Asked before the resize, while the lessons are still placed; the answer is 3 although four
  // sessions lose their place, two of them in one ring.
  EXPECT_EQ(SessionsOutsideWeek(5, 4), 3);

  ASSERT_EQ(Redimensiona(5, 4), 1);

  EXPECT_EQ(Sessions[kept].Start, Slot(0, 3));
  EXPECT_EQ(Sessions[keptLater].Start, Slot(4, 0));
  for (int s : {fifthHour, ring, ring + 1, longOne}) EXPECT_EQ(Sessions[s].Start, -1) << s;
  EXPECT_EQ(FreeTexts[lostText].Slot, -1);
  EXPECT_EQ(FreeTexts[lostText].Teacher, NoneId);
  EXPECT_EQ(FreeTexts[lostText].Lines[0][0], '\0');
  EXPECT_EQ(FreeTexts[keptText].Slot, Slot(3, 1));
  ExpectConsistentTimetable();
}

// Days 0 to 2 remain, so the text at slot 34 survives in the last hour of a 36-slot week.
TEST_F(WeekResizeTest, FewerDaysDropTheLostDays) {
  const int monday = AddLesson(line1, Slot(0, 2));
  const int thursday = AddLesson(line2, Slot(3, 2));
  const int lostText = AddFreeText(t3, Slot(4, 0));
  const int keptText = AddFreeText(t3, Slot(2, 5));

  ASSERT_EQ(Redimensiona(3, 6), 1);

  EXPECT_EQ(Sessions[monday].Start, Slot(0, 2));
  EXPECT_EQ(Sessions[thursday].Start, -1);
  EXPECT_EQ(FreeTexts[lostText].Slot, -1);
  EXPECT_EQ(FreeTexts[keptText].Slot, Slot(2, 5));
  ExpectConsistentTimetable();
}

// Each pair spoils one dimension and leaves the other at its current value, so neither bound can
// hide behind the other.
TEST_F(WeekResizeTest, ShapesOutsideTheLimitsChangeNothing) {
  const int s = AddLesson(line1, Slot(1, 1));
  for (const auto& [days, hours] : {std::pair{0, 6}, {8, 6}, {5, 0}, {5, 21}}) {
    EXPECT_EQ(Redimensiona(days, hours), 0) << days << "x" << hours;
    EXPECT_EQ(DayCount, 5);
    EXPECT_EQ(HourCount, 6);
    EXPECT_EQ(Sessions[s].Start, Slot(1, 1));
  }
  ExpectConsistentTimetable();
}

}  // namespace
