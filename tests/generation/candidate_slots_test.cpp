/*
 * Checks the order in which CandidateSlots offers start slots for one lesson. A slot is day * 12
 * plus a half-hour offset, so even offsets begin an hour. The order comes in two layers: first the
 * days, ruled by the lesson count and the teacher's load, then the slots within a day, ruled by
 * availability marks. Chance settles the rest, so tests call StartRun after the set-up and seed
 * again wherever they compare exact lists.
 */
#include <algorithm>
#include <vector>

#include "generation/candidate_slots.h"
#include "search_fixture.h"

namespace {

class CandidateSlotsTest : public SearchTest {
 protected:
  int teacher = 0, line = 0, lesson = 0;

  void SetUp() override {
    SearchTest::SetUp();
    teacher = AddTeacher("T1");
    line = AddLine(AddSubject("MAT"), AddGroup("G1"), teacher, NoneId);
    lesson = AddLesson(line);
  }
  // Negative entries are unused places in the list and are skipped, not taken as its end.
  std::vector<int> Candidates() {
    int list[SlotsPerWeek];
    CandidateSlots(lesson, list);
    std::vector<int> slots;
    for (int i = 0; i < DayCount * HourCount * 2; ++i)
      if (list[i] >= 0) slots.push_back(list[i]);
    return slots;
  }
  // Only neighbouring slots of one day are merged. A day that came up again later would be listed
  // twice, so these checks also show that days are not mixed.
  static std::vector<int> Days(const std::vector<int>& slots) {
    std::vector<int> days;
    for (int s : slots)
      if (days.empty() || days.back() != s / 12) days.push_back(s / 12);
    return days;
  }
};

TEST_F(CandidateSlotsTest, FixedSeedGivesAFixedOrder) {
  StartRun(7);
  const std::vector<int> first = Candidates();
  ASSERT_EQ(first.size(), 30u) << "every hour of the week once";
  SeedRandom(7);
  EXPECT_EQ(Candidates(), first);
  // Days 1, 3, 0, 2, 4, each from a random even hour round the day.
  const std::vector<int> expected = {22, 12, 14, 16, 18, 20, 38, 40, 42, 44, 46, 36, 8,  10, 0,
                                     2,  4,  6,  24, 26, 28, 30, 32, 34, 50, 52, 54, 56, 58, 48};
  // The list opens with 22 = 1 * 12 + 10, the sixth hour of day 1, and then wraps to 12, the first
  // hour of that day.
  SeedRandom(7);
  EXPECT_EQ(Candidates(), expected);
}

TEST_F(CandidateSlotsTest, WithinADayPreferredFreeMarkedThenAgainstPreference) {
  char* cells = Teachers[teacher].Availability;
  // Per day this leaves offsets 2 and 4 unmarked. With 'z' dropped, five of the six hours remain,
  // 25 in the week.
  for (int d = 0; d < DayCount; ++d) {
    cells[d * 12 + 0] = 'p';
    cells[d * 12 + 6] = 'o';
    cells[d * 12 + 8] = 'z';
    cells[d * 12 + 10] = 'x';
  }
  StartRun();
  const std::vector<int> slots = Candidates();
  ASSERT_EQ(slots.size(), 25u) << "never a 'z' cell";
  for (int d = 0; d < DayCount; ++d) {
    SCOPED_TRACE(d);
    const auto day = std::find_if(slots.begin(), slots.end(), [&](int s) { return s / 12 == d; });
    ASSERT_LE(day + 5, slots.end());
    EXPECT_EQ(day[0] % 12, 6);
    // The two unmarked hours rank equally, so either order is right.
    EXPECT_EQ(std::vector<int>(day + 1, day + 3) == std::vector<int>({d * 12 + 2, d * 12 + 4}) ||
                  std::vector<int>(day + 1, day + 3) == std::vector<int>({d * 12 + 4, d * 12 + 2}),
              true);
    EXPECT_EQ(day[3] % 12, 0);
    EXPECT_EQ(day[4] % 12, 10);
  }
}

TEST_F(CandidateSlotsTest, ThreeLessonsInFiveDaysStartOnMonday) {
  StartRun();
  AssignmentWork = static_cast<TAssignmentWork*>(ModelAlloc(sizeof(TAssignmentWork) * AssignmentCapacity));
  ASSERT_NE(AssignmentWork, nullptr);
  AssignmentWork[line].TotalSessions = 3;
  for (uint32_t seed : {1u, 2u, 3u}) {
    SeedRandom(seed);
    // Steps of two days from day 0 give 0, 2, 4, then the days left over, whatever the seed.
    EXPECT_EQ(Days(Candidates()), std::vector<int>({0, 2, 4, 1, 3}));
  }
  AssignmentWork[line].TotalSessions = 2;
  SeedRandom(3);
  const std::vector<int> days = Days(Candidates());
  ASSERT_EQ(days.size(), 5u);
  // Adding 5 keeps the difference positive across the week's end: from day 4 to day 1 it is (1 - 4
  // + 5) % 5 = 2.
  EXPECT_EQ((days[1] - days[0] + 5) % 5, 2) << "every other day first";
}

TEST_F(CandidateSlotsTest, StartsOnTheTeachersLightestDay) {
  // Days 0, 1 and 2 get six lessons each and day 4 gets three, which leaves day 3 empty.
  for (int h = 0; h < 6; ++h)
    for (int d : {0, 1, 2, 4}) {
      if (d == 4 && h > 2) continue;
      PlaceChain(AddLesson(AddLine(AddSubject("OTR"), AddGroup("GX"), teacher, NoneId)), Slot(d, h));
    }
  StartRun();
  EXPECT_EQ(Days(Candidates()).front(), 3);
}

TEST_F(CandidateSlotsTest, OnlySlotsWhereEveryMemberFitsTheDay) {
  Sessions[lesson].Length = 6;
  StartRun();
  for (int s : Candidates()) EXPECT_LE(s % 12 + 6, 12) << s;
  // Six half hours fit from offsets 0, 2, 4 and 6, so four starts on each of five days.
  EXPECT_EQ(Candidates().size(), 20u);
}

}  // namespace
