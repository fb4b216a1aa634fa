/*
 * Checks index-based sorting and the in-place stepping through k-element subsets of 0..n-1, where
 * a positive result means another subset was produced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "kernel/sorting.h"

namespace {

TEST(SortingTest, ShellSortOrdersThroughTheCallbacks) {
  const std::vector<std::vector<int>> inputs = {
      {5, 3, 9, 1, 3, 8, 0, 7, 2}, {2, 1}, {1}, {}, {4, 4, 4}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
  for (const std::vector<int>& input : inputs) {
    std::vector<int> v = input;
    // ShellSort gets just a count and two index callbacks, so both lambdas must work on the same
    // v; the comparison's sign gives the order.
    ShellSort(
        static_cast<int>(v.size()), [&](int i, int j) { return v[i] - v[j]; },
        [&](int i, int j) { std::swap(v[i], v[j]); });
    std::vector<int> expected = input;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(v, expected);
  }
}

TEST(SortingTest, NextCombinationAdvancesInColexOrder) {
  unsigned char buf[2] = {0, 1};
  EXPECT_GT(NextCombination(buf, 3, 2), 0);
  EXPECT_EQ(std::vector<int>(buf, buf + 2), (std::vector<int>{0, 2}));
  EXPECT_GT(NextCombination(buf, 3, 2), 0);
  EXPECT_EQ(std::vector<int>(buf, buf + 2), (std::vector<int>{1, 2}));
  EXPECT_LE(NextCombination(buf, 3, 2), 0);
}

TEST(SortingTest, NextCombinationVisitsEverySubsetOnce) {
  unsigned char buf[3] = {0, 1, 2};
  // Seeded with the starting subset because the loop records a subset after advancing: 1 + 19
  // steps = 20, the number of 3-element subsets of 6.
  std::set<std::vector<int>> seen = {{0, 1, 2}};
  while (NextCombination(buf, 6, 3) > 0) {
    const std::vector<int> subset(buf, buf + 3);
    EXPECT_TRUE(std::is_sorted(subset.begin(), subset.end()));
    EXPECT_LT(subset.back(), 6);
    EXPECT_TRUE(seen.insert(subset).second);
  }
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
