/*
 * Tests the search that gathers the ways of placing a lesson as combinations, values and sorts
 * them, and applies one. The first fixture builds a small timetable with three possible cells and
 * runs the whole path through SearchWithCombinations; the choice comes from the test window or,
 * without a review, from the sort order. The second feeds hand-built node trees to
 * StoreCombination and hand-written move lists to ApplyCombination. Both work on the global
 * Combinations table and its CombinationCount.
 */
#include <vector>

#include "generation/combinations.h"
#include "generation/placement.h"
#include "search_fixture.h"
#include "solution/placement_rules.h"

namespace {

// Lesson X of T1 may go to Monday 09:00 (next to T1's lesson at 08:00),
// Monday 11:00 (a gap of two hours) or Tuesday 08:00; every other cell of
// T1 holds no lesson at all ('z').
class CombinationsTest : public SearchTest {
 protected:
  int t1 = 0, x = 0;
  const int mondayNine = Slot(0, 1), mondayEleven = Slot(0, 3), tuesday = Slot(1, 0);

  void SetUp() override {
    SearchTest::SetUp();
    t1 = AddTeacher("T1");
    const int g1 = AddGroup("G1");
    for (char& c : Teachers[t1].Availability) c = 'z';
    // An hour is two slots, so both halves must be open for a one-hour lesson to fit.
    for (int slot : {Slot(0, 0), mondayNine, mondayEleven, tuesday})
      Teachers[t1].Availability[slot] = Teachers[t1].Availability[slot + 1] = '.';
    PlaceChain(AddLesson(AddLine(AddSubject("OTR"), AddGroup("G2"), t1, NoneId)), Slot(0, 0));
    x = AddLesson(AddLine(AddSubject("MAT"), g1, t1, NoneId));
    AdvancedGeneration = 1;
    Potencia = 1;
  }
  static std::vector<float> Totals() {
    std::vector<float> t;
    for (int i = 0; i < CombinationCount; ++i) t.push_back(Combinations[i].Total);
    return t;
  }
};

TEST_F(CombinationsTest, EverySolutionIsValuedSortedAndTheBestApplied) {
  StartRun();
  EXPECT_EQ(SearchWithCombinations(x, -1), 1);
  // Gaps weigh 50 each (a gap of two hours counts 4 / 2); every placed
  // session outside the alternation rule counts 2 - 3 with weight 50.
  EXPECT_EQ(Totals(), std::vector<float>({-100, -100, 0}));
  // With T1's lesson at 08:00 and x at 11:00, slots 2 to 5 are free: four half hours, 4 / 2 = 2.
  // The total is 2 * 50 for the gaps less 50 for each of the two placed lessons, so 0; without the
  // gap it is -100.
  EXPECT_EQ(Combinations[2].GapsPart, 2);
  EXPECT_EQ(Combinations[2].Moves[0].ToSlot, mondayEleven);
  EXPECT_EQ(Combinations[2].MoveCount, 1);
  // The two best totals are equal, so either cell is a right answer.
  EXPECT_TRUE(Sessions[x].Start == mondayNine || Sessions[x].Start == tuesday);
  EXPECT_EQ(Window().Label(TGenLabel::CombEncontradas), "3");
  EXPECT_EQ(Window().Buttons, TGenButtons::Running);
}

TEST_F(CombinationsTest, TheUsersChoiceIsApplied) {
  ShowChanges = 1;
  StartRun();
  Window().CombinationChoices = {2};
  EXPECT_EQ(SearchWithCombinations(x, -1), 1);
  EXPECT_EQ(Sessions[x].Start, mondayEleven);
  Window().CombinationChoices = {-1};
  // The first search left x placed; it must be out of the timetable before another search can
  // place it.
  RemoveChain(x);
  EXPECT_EQ(SearchWithCombinations(x, -1), 0) << "declined";
  EXPECT_EQ(Sessions[x].Start, -1);
  Window().CombinationChoices = {-2};
  EXPECT_EQ(SearchWithCombinations(x, -1), 0);
  EXPECT_EQ(GenerationState, RunStop) << "stopped from the review";
  EXPECT_EQ(Sessions[x].Start, -1);
}

TEST_F(CombinationsTest, NoSolutionStoresNothing) {
  for (int slot : {mondayNine, mondayEleven, tuesday}) Teachers[t1].Availability[slot] = 'z';
  StartRun();
  EXPECT_EQ(PlaceSessionWithAlternatives(x, -1), 0);
  EXPECT_EQ(CombinationCount, 0);
  EXPECT_EQ(GenerationState, RunStop);
}

class StoreCombinationTest : public SearchTest {
 protected:
  TSearchNode root[NodesPerBlock];
  TSearchNode child[NodesPerBlock];

  void SetUp() override {
    SearchTest::SetUp();
    for (TSearchNode& n : root) n = {-1, -1, -1, nullptr, nullptr};
    for (TSearchNode& n : child) n = {-1, -1, -1, nullptr, root};
    ClearCombinations(0);
    StartRun();
  }
};

TEST_F(StoreCombinationTest, ABeginningOfAStoredCombinationIsNotStored) {
  // Node fields run session, origin, destination, children, parent; -1 as origin means the ring
  // was not placed.
  root[0] = {5, -1, 4, child, nullptr};
  child[3] = {7, 2, 6, nullptr, root};
  StoreCombination(root);
  ASSERT_EQ(CombinationCount, 1);
  EXPECT_EQ(Combinations[0].MoveCount, 2);
  EXPECT_EQ(Combinations[0].Moves[1].Session, 7);
  EXPECT_EQ(Combinations[0].Moves[1].FromSlot, 2);
  EXPECT_EQ(Combinations[0].Moves[2].Session, -1);
  // Without its child the tree is the single move of 5 to slot 4, the beginning of what is stored;
  // destination 8 then makes it a different combination.
  root[0].Children = nullptr;
  StoreCombination(root);
  EXPECT_EQ(CombinationCount, 1) << "the same first move";
  root[0].ToSlot = 8;
  StoreCombination(root);
  EXPECT_EQ(CombinationCount, 2);
  EXPECT_EQ(DisplacedCount, 1) << "the working record holds the last tree";
}

TEST_F(StoreCombinationTest, ACombinationOfMoreThanTwoHundredMovesIsNotStored) {
  std::vector<TSearchNode> blocks(NodesPerBlock * 21);
  for (int b = 0; b < 21; ++b)
    for (int i = 0; i < NodesPerBlock; ++i) {
      // Each block hangs from the first node of the block before it, so the moves lie on 21
      // levels.
      TSearchNode* next = b + 1 < 21 && i == 0 ? &blocks[(b + 1) * NodesPerBlock] : nullptr;
      blocks[b * NodesPerBlock + i] = {b * 10 + i, -1, i, next, nullptr};
    }
  StoreCombination(blocks.data());
  EXPECT_EQ(CombinationCount, 0);
}

TEST_F(StoreCombinationTest, ApplyingTellsWhetherTheRingIsPlaced) {
  const int t = AddTeacher("T1");
  const int a = AddLesson(AddLine(AddSubject("MAT"), AddGroup("G1"), t, NoneId));
  const int b = AddLesson(AddLine(AddSubject("LEN"), AddGroup("G2"), t, NoneId));
  PlaceChain(b, 2);
  // A move lists the destination before the origin, the reverse of a search node.
  Combinations[0].Moves[0] = {a, 2, -1};  // a takes b's slot
  Combinations[0].Moves[1] = {b, 6, 2};
  Combinations[0].MoveCount = 2;
  EXPECT_EQ(ApplyCombination(0), 1);
  EXPECT_EQ(Sessions[a].Start, 2);
  EXPECT_EQ(Sessions[b].Start, 6);
  RemoveChain(a);
  RemoveChain(b);
  PlaceChain(b, 2);
  Sessions[b].Flags = 1;
  Combinations[0].MoveCount = 1;  // b stays: a cannot take its slot
  EXPECT_EQ(ApplyCombination(0), 0);
  EXPECT_EQ(Sessions[a].Start, -1);
}

}  // namespace
