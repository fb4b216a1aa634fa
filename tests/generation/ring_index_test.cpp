#include <algorithm>
#include <functional>

#include "generation/displacement_search.h"
#include "generation/ring_index.h"
#include "generation/ring_steps.h"
#include "generation/slot_evaluation.h"
#include "ring_index_check.h"
#include "search_fixture.h"

namespace {

class RingIndexTest : public SearchTest {
 protected:
  int line = 0;

  void SetUp() override {
    SearchTest::SetUp();
    line = AddLine(AddSubject("MAT"), AddGroup("G1"), AddTeacher("T1"), NoneId);
  }
  // Joins the rings of a and b (each closed, b's not holding a) into one.
  static void Join(int a, int b) {
    const int afterA = Sessions[a].Next;
    Sessions[a].Next = Sessions[b].Next;
    Sessions[b].Next = afterA;
  }
};

// Within a run the index answers as the walks do, and follows them after
// each kind of change once told; outside a run it always walks.
TEST_F(RingIndexTest, AnswersAsFreshWalksAfterEachChange) {
  const int three = AddLesson(line, 3);
  const int one = AddLesson(line);
  const int other = AddLesson(line);
  const int broken = AddLesson(line, 2);
  Sessions[broken].Next = SessionCapacity;  // a link out of the list
  const int tail = AddLesson(line);
  Sessions[tail].Next = three;  // runs into another ring and never comes back
  TRingIndexScope run;
  ExpectRingIndexFollowsWalks("as built");

  struct Change {
    const char* name;
    std::function<void()> apply;
  } changes[] = {
      {"two rings joined", [&] { Join(one, other); }},
      {"a ring split again", [&] { Join(one, other); }},
      {"a member leaves the lessons", [&] { Sessions[three + 2].Assignment = AssignmentCapacity; }},
      {"units renumbered", [&] { Sessions[three].UnitIndex = 5; }},
      {"a broken link mended", [&] { Sessions[broken].Next = broken + 1; }},
  };
  for (const Change& c : changes) {
    c.apply();
    ForgetRingIndex();
    ExpectRingIndexFollowsWalks(c.name);
  }
}

TEST_F(RingIndexTest, OutsideARunEveryEditIsSeen) {
  const int one = AddLesson(line);
  const int other = AddLesson(line);
  {
    TRingIndexScope run;
    EXPECT_NE(RingId(one), RingId(other));
  }
  Join(one, other);
  EXPECT_EQ(RingSize(one), 2);
  EXPECT_EQ(RingId(one), -1);
  ExpectRingIndexFollowsWalks("after the run");
}

// A displaced ring is listed once, by its head, whichever member it is
// met by, as the walks list it.
TEST_F(RingIndexTest, DisplacedRingsAreListedAsTheWalksListThem) {
  const int three = AddLesson(line, 3);
  const int one = AddLesson(line);
  TRingIndexScope run;
  int indexed[DisplacementListSize];
  std::fill(indexed, indexed + DisplacementListSize, -1);
  const int meetings[] = {three + 1, one, three + 2, three, one};
  const int expected[] = {1, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CollectDisplacedChain(indexed, meetings[i]), expected[i]) << i;
  EXPECT_EQ(indexed[0], ChainHead(three));
  EXPECT_EQ(indexed[1], one);
  EXPECT_EQ(indexed[2], -1);
}

}  // namespace
