/*
 * Checks the clock in both its modes, frozen at a set time and following the real one. The mode is
 * shared by the whole program, so the fixture's teardown puts the real clock back after each test.
 * A frozen clock moves just by AdvanceClock, which carries the calendar time and the millisecond
 * count together.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { UseRealClock(); }
};

void ExpectTime(const TClockTime& t, int year, int month, int day, int hour, int minute,
                int second, int weekday) {
  EXPECT_EQ(t.Year, year);
  EXPECT_EQ(t.Month, month);
  EXPECT_EQ(t.Day, day);
  EXPECT_EQ(t.Hour, hour);
  EXPECT_EQ(t.Minute, minute);
  EXPECT_EQ(t.Second, second);
  EXPECT_EQ(t.WeekdayFromMonday, weekday);
}

TEST_F(ClockTest, FrozenClockStandsStillUntilAdvanced) {
  SetTestClock({2024, 9, 2, 8, 30, 0, 0});
  const auto ticks = ClockMilliseconds();

  EXPECT_TRUE(ClockIsFrozen());
  EXPECT_EQ(ClockMilliseconds(), ticks);
  ExpectTime(ClockNow(), 2024, 9, 2, 8, 30, 0, 0);

  AdvanceClock(1500);

  EXPECT_EQ(ClockMilliseconds(), ticks + 1500);
  ExpectTime(ClockNow(), 2024, 9, 2, 8, 30, 1, 0);
  EXPECT_EQ(ClockNow().Millisecond, 500);
}

TEST_F(ClockTest, AdvanceCrossesDayYearAndLeapDay) {
  SetTestClock({2023, 12, 31, 23, 30, 0, 0});
  // From 23:30 on 31 December, 45 minutes reach 00:15 on 1 January 2024, a Monday, hence weekday
  // 0.
  AdvanceClock(45 * 60 * 1000);
  ExpectTime(ClockNow(), 2024, 1, 1, 0, 15, 0, 0);

  SetTestClock({2024, 2, 28, 12, 0, 0, 0});
  AdvanceClock(24LL * 3600 * 1000);
  ExpectTime(ClockNow(), 2024, 2, 29, 12, 0, 0, 3);
}

TEST_F(ClockTest, CountDoesNotGoBackWhenTheRealClockReturns) {
  SetTestClock();
  // The LL suffix is needed: 30 days are 2,592,000,000 ms, more than a 32-bit int holds.
  AdvanceClock(30LL * 24 * 3600 * 1000);
  const auto frozen = ClockMilliseconds();

  UseRealClock();

  EXPECT_FALSE(ClockIsFrozen());
  EXPECT_GE(ClockMilliseconds(), frozen);
}

TEST_F(ClockTest, RealClockGivesAPlausibleDate) {
  const TClockTime now = ClockNow();
  EXPECT_GE(now.Year, 2020);
  EXPECT_GE(now.Month, 1);
  EXPECT_LE(now.Month, 12);
  EXPECT_GE(now.WeekdayFromMonday, 0);
  EXPECT_LE(now.WeekdayFromMonday, 6);
}

}  // namespace
