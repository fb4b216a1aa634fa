/*
 * Tests the displacement search, which places a lesson by moving the rings that stand in its way
 * to other slots. The fixture leaves x one possible cell and puts y in it, so the outcome depends
 * on Potencia and on whether y has anywhere to go. Whole searches run through SearchWithRelaxation
 * or PlaceSessionWithAlternatives after StartRun; other tests build node blocks by hand and call
 * the tree helpers directly. Results are read from globals such as GenerationState, CurrentSession
 * and SearchMemory, the last of which must return to 0 once the tree is freed.
 */
#include <vector>

#include "generation/displacement_search.h"
#include "generation/placement.h"
#include "generation/search_nodes.h"
#include "generation/slot_evaluation.h"
#include "search_fixture.h"

namespace {

// Lesson X of G1 and T1 can only go to Monday 08:00, where lesson Y of
// G1 and T2 sits: T1 teaches fixed lessons to G2 at every other hour.
class DisplacementTest : public SearchTest {
 protected:
  int g1 = 0, t1 = 0, t2 = 0, x = 0, y = 0;
  const int s0 = 0;

  void SetUp() override {
    SearchTest::SetUp();
    g1 = AddGroup("G1");
    const int g2 = AddGroup("G2");
    t1 = AddTeacher("T1");
    t2 = AddTeacher("T2");
    x = AddLesson(AddLine(AddSubject("MAT"), g1, t1, NoneId));
    y = AddLesson(AddLine(AddSubject("LEN"), g1, t2, NoneId));
    PlaceChain(y, s0);
    const int busy = AddLine(AddSubject("OTR"), g2, t1, NoneId);
    // Slots 2 to 58 are the 29 other hours of a 60-slot week, two slots an hour.
    for (int slot = 2; slot < 60; slot += 2) {
      const int s = AddLesson(busy);
      PlaceChain(s, slot);
      // Fixed, so that the search cannot make room for x by moving these lessons instead of y.
      Sessions[s].Flags = 1;
    }
  }
  // T2 teaches fixed lessons to G3 at every hour but 08:00 on Monday.
  void MakeYImmovable() {
    // A subject and group of their own, so these lessons block nothing but T2 and leave y no cell
    // except the one x needs.
    const int busy = AddLine(AddSubject("OT2"), AddGroup("G3"), t2, NoneId);
    for (int slot = 2; slot < 60; slot += 2) {
      const int s = AddLesson(busy);
      PlaceChain(s, slot);
      Sessions[s].Flags = 1;
    }
  }
};

TEST_F(DisplacementTest, PowerOneTakesOnlyFreeSlots) {
  Potencia = 1;
  StartRun();
  EXPECT_EQ(SearchWithRelaxation(x, -1), 0);
  EXPECT_EQ(Sessions[x].Start, -1);
  EXPECT_EQ(Sessions[y].Start, s0);
}

TEST_F(DisplacementTest, PowerTwoDisplacesTheRingInTheWay) {
  Potencia = 2;
  StartRun();
  EXPECT_EQ(SearchWithRelaxation(x, -1), 1);
  EXPECT_EQ(Sessions[x].Start, s0);
  // Start indexes the grids below, so -1 must end the test here.
  ASSERT_GE(Sessions[y].Start, 0);
  EXPECT_NE(Sessions[y].Start, s0) << "a displaced ring never goes back to its slot";
  EXPECT_EQ(GridOfGroup(g1)[s0], x);
  EXPECT_EQ(GridOfGroup(g1)[Sessions[y].Start], y);
  EXPECT_EQ(GridOfTeacher(t2)[Sessions[y].Start], y);
  EXPECT_EQ(GridOfTeacher(t2)[s0], -1);
  EXPECT_EQ(SearchMemory, 0);
  EXPECT_EQ(SearchRoot, nullptr);
  EXPECT_TRUE(Sessions[x].Flags & 4) << "rings placed by the search stay locked";
}

TEST_F(DisplacementTest, FailedDisplacementIsUndoneExactly) {
  MakeYImmovable();
  Potencia = 3;
  StartRun();
  const std::vector<int> grids = AllGrids();
  std::vector<int> starts;
  for (int s = 0; s <= LastSession; ++s) starts.push_back(Sessions[s].Start);
  EXPECT_EQ(SearchWithRelaxation(x, -1), 0);
  EXPECT_EQ(AllGrids(), grids);
  for (int s = 0; s <= LastSession; ++s) EXPECT_EQ(Sessions[s].Start, starts[s]) << s;
  EXPECT_EQ(SearchMemory, 0);
  // A failed search must take off the lock, bit 4, which a successful one leaves on.
  EXPECT_EQ(Sessions[y].Flags & 4, 0);
  EXPECT_GT(Window().MiniGridInvalidations, 0);
}

TEST_F(DisplacementTest, SkipRequestAbandonsTheSearch) {
  Potencia = 2;
  StartRun();
  // The search reads GenerationState after letting messages through, so a request made there ends
  // it at the first call.
  Window().OnProcessMessages = [] { GenerationState = RunSkip; };
  EXPECT_EQ(PlaceSessionWithAlternatives(x, -1), 0);
  EXPECT_EQ(GenerationState, RunStop) << "a skip ends as a failure";
  EXPECT_EQ(Window().ProcessCalls, 1);
  EXPECT_EQ(Sessions[x].Start, -1);
  EXPECT_EQ(Sessions[y].Start, s0);
  EXPECT_FALSE(Window().SessionClockRunning);
}

TEST_F(DisplacementTest, StopRequestReportsSuccessSoNoAlternativeStarts) {
  Potencia = 2;
  StartRun();
  Window().OnProcessMessages = [] { BPararClick(); };
  // The result 1 does not mean that x was placed: a caller has to look at CurrentSession, as the
  // checks below do.
  EXPECT_EQ(SearchWithRelaxation(x, -1), 1);
  EXPECT_EQ(CurrentSession, SearchAbandoned);
  EXPECT_EQ(GenerationState, RunStop);
  EXPECT_EQ(StoppedByUser, 1);
  EXPECT_EQ(Sessions[x].Start, -1);
}

TEST_F(DisplacementTest, NoMemoryForTheRootStopsTheRun) {
  StartRun();
  FailModelAllocAt(1);
  EXPECT_EQ(SearchWithRelaxation(x, -1), 0);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("EN COLOCA 2"), std::string::npos);
  EXPECT_EQ(GenerationState, RunStop);
  EXPECT_EQ(CurrentSession, SearchAbandoned);
}

TEST_F(DisplacementTest, NoMemoryForAChildBlockSkipsTheSession) {
  Potencia = 2;
  StartRun();
  FailModelAllocAt(2);  // the root, then the first child block, which fails
  // The tree is built here and not by SearchWithRelaxation, so the test itself has to set
  // SearchRoot, free the block and clear the pointer.
  TSearchNode* root = NewNodeBlock();
  ASSERT_NE(root, nullptr);
  SetUpRootBlock(root, x, -1);
  SearchRoot = root;
  CurrentPowerLevel = 1;
  EXPECT_EQ(SearchDisplacements(root, 1, 0, 0, 0, 0), 0);
  FreeSearchNodes(root);
  SearchRoot = nullptr;
  // Unlike a missing root, which stops the run, a missing child block only gives up this session.
  EXPECT_EQ(GenerationState, RunSkip);
  EXPECT_EQ(CurrentSession, SearchAbandoned);
  EXPECT_EQ(SearchMemory, 0);
  EXPECT_NE(HeadlessKernelWindow().Boxes.at(0).Text.find("EN RECURRE 2"), std::string::npos);
}

// A ring to displace clashes with the tree while any live node holds any
// member of its ring, and no longer once that node's block is freed.
TEST_F(DisplacementTest, TheTreeKnowsTheRingsItsNodesHold) {
  StartRun();
  const int ring = AddLesson(Sessions[x].Assignment, 3);
  TSearchNode* root = NewNodeBlock();
  ASSERT_NE(root, nullptr);
  SetUpRootBlock(root, x, -1);
  TSearchNode* children = NewNodeBlock();
  ASSERT_NE(children, nullptr);
  root[0].Children = children;
  SetNodeSession(children[3], ring);
  auto clashes = [&](int session) {
    // The answer comes back in the global TreeClash, cleared before each question so that an
    // earlier hit cannot be taken for this one.
    TreeClash = 0;
    TreeHasChain(root, session);
    return TreeClash;
  };
  EXPECT_EQ(clashes(x), 1);
  EXPECT_EQ(clashes(ring + 1), 1) << "any member of a ring in the tree";
  EXPECT_EQ(clashes(y), 0);
  FreeSearchNodes(children);
  // The link is cut at once: the next walk starts at root and must not follow it into freed
  // memory.
  root[0].Children = nullptr;
  EXPECT_EQ(clashes(ring + 1), 0);
  EXPECT_EQ(clashes(x), 1);
  FreeSearchNodes(root);
  root = NewNodeBlock();
  SetUpRootBlock(root, y, -1);
  EXPECT_EQ(clashes(x), 0);
  EXPECT_EQ(clashes(y), 1);
  FreeSearchNodes(root);
  EXPECT_EQ(SearchMemory, 0);
}

TEST_F(DisplacementTest, DisplacementListKeepsEachRingOnce) {
  StartRun();
  int list[DisplacementListSize];
  std::fill(list, list + DisplacementListSize, -1);
  const int ring = AddLesson(Sessions[x].Assignment, 3);
  EXPECT_EQ(CollectDisplacedChain(list, ring + 2), 1);
  EXPECT_EQ(list[0], ring) << "the ring's head is listed";
  EXPECT_EQ(CollectDisplacedChain(list, ring + 1), 0);
  // Entry 0 still holds the ring and the other places get numbers of other rings, so nothing is
  // free for y.
  for (int i = 1; i < DisplacementListSize; ++i) list[i] = 1000 + i;
  EXPECT_EQ(CollectDisplacedChain(list, y), 0) << "the list is full";
}

}  // namespace
