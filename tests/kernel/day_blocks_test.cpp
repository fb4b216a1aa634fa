/*
 * Checks how the break hours of a day are turned into block starts, counted in half hours. The
 * tests write HourCount and BreakHours, call DeriveDayBlocks and read back DayBlockStarts and
 * DayBlockCount, all of them globals of the model that SetUp allocates. A break after hour 3 of a
 * 6 hour day gives starts 0 and 6, and the unused entries hold the day's end, 12.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kernel/model.h"

namespace {

class DayBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(AllocateModel(), 1); }
  void TearDown() override { FreeModel(); }
};

TEST_F(DayBlocksTest, BlocksStartAtTheBreaks) {
  struct Case {
    int hours;
    std::vector<int> breaks;
    std::vector<int> starts;  // all ten entries
  };
  const Case cases[] = {
      {6, {}, {0, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
      {6, {3}, {0, 6, 12, 12, 12, 12, 12, 12, 12, 12}},
      {6, {4, 2, 4, 0, 9, -1}, {0, 4, 8, 12, 12, 12, 12, 12, 12, 12}},   // sorted, once each
      {6, {6, 0, 0, 0, 0, 0}, {0, 12, 12, 12, 12, 12, 12, 12, 12, 12}},  // at the day's end
      {20, {6, 5, 4, 3, 2, 1}, {0, 2, 4, 6, 8, 10, 12, 40, 40, 40}},
  };
  for (const Case& c : cases) {
    HourCount = c.hours;
    std::fill(std::begin(BreakHours), std::end(BreakHours), 0);
    std::copy(c.breaks.begin(), c.breaks.end(), BreakHours);
    // A start of -1 is never expected, so an entry that DeriveDayBlocks fails to write shows up.
    std::fill(std::begin(DayBlockStarts), std::end(DayBlockStarts), -1);
    DeriveDayBlocks();
    EXPECT_EQ(std::vector<int>(std::begin(DayBlockStarts), std::end(DayBlockStarts)), c.starts)
        << "hours " << c.hours;
    // The block at 0 is there even without breaks. Every row of cases ends in the day's end, which
    // stops the loop inside the vector.
    int expectedCount = 1;
    while (c.starts[expectedCount] < 2 * c.hours) ++expectedCount;
    EXPECT_EQ(DayBlockCount, expectedCount) << "hours " << c.hours;
  }
}

TEST_F(DayBlocksTest, ResizedDayDropsBreaksPastItsEnd) {
  BreakHours[0] = 5;
  DeriveDayBlocks();
  EXPECT_EQ(DayBlockCount, 2);
  // The break after hour 5 would start a block at 10, past the new end at 8.
  HourCount = 4;
  DeriveDayBlocks();
  EXPECT_EQ(DayBlockCount, 1);
  EXPECT_EQ(DayBlockStarts[1], 8);
}

}  // namespace
