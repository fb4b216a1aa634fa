/*
 * Tests RedistributeFlexibleConnection, which rearranges the lines of a flexible connection among
 * its rings. The fixture generates a school with one such connection and passes it through key
 * resolution, ordering and session building, in that order, then finds the block of sessions lo to
 * hi. The tests copy the session records before a call and compare them byte by byte afterwards,
 * to see that changes stay where they are allowed and that a refusal leaves the records alone.
 */
#include <cstring>
#include <vector>

#include "bench/school_generator.h"
#include "generation/flexible_redistribution.h"
#include "kernel/difficulty_order.h"
#include "kernel/flexible_arrangements.h"
#include "kernel/key_resolution.h"
#include "kernel/session_building.h"
#include "ring_index_check.h"
#include "search_fixture.h"

namespace {

// The generated school's flexible connection: six lines of one level on
// three levels, their sessions one block of the list.
class RedistributionTest : public SearchTest {
 protected:
  int connection = 0, lo = -1, hi = -1;

  void SetUp() override {
    SearchTest::SetUp();
    TSchoolShape shape;
    shape.Groups = 6;
    shape.Lines = 300;
    shape.Teachers = 12;
    shape.Rooms = 8;
    shape.Connections = 0;
    shape.FlexibleConnections = 1;
    BuildSchool(shape);
    ASSERT_EQ(ResolveAssignmentKeys(), 1);
    ASSERT_EQ(OrderByDifficulty(), 1);
    ASSERT_EQ(BuildSessions(), 1);
    StartRun();
    // The ordinary connections are numbered first: with 0 of them, the flexible one is 0 + 1 = 1.
    connection = shape.Connections + 1;
    for (int s = 0; s <= LastSession; ++s)
      if (Sessions[s].FlexConnection == connection) {
        if (lo < 0) lo = s;
        hi = s;
      }
    ASSERT_GE(lo, 0);
    for (int& shift : ShiftState) shift = 0;
  }
  static std::vector<TSessionRec> Snapshot() {
    return std::vector<TSessionRec>(Sessions, Sessions + LastSession + 1);
  }
  // Comparing raw bytes takes in every field, so a test need not name what must stay the same.
  static bool Same(const TSessionRec& a, const TSessionRec& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
};

// Two lines on each of three levels: two columns, two rings of three.
TEST_F(RedistributionTest, AnotherArrangementChangesTheRingOnly) {
  const int rows = Connections[connection].Rows;
  ASSERT_EQ(rows, 3);
  ASSERT_EQ(hi - lo + 1, 6);
  const std::vector<TSessionRec> before = Snapshot();
  // The sessions of a column lie together, so with three rows a = lo + 2 ends the first ring, and
  // a - 2 to a are its members.
  const int a = lo + rows - 1;
  const TRingIndexScope run;
  ExpectRingIndexFollowsWalks("before");
  ASSERT_EQ(RedistributeFlexibleConnection(a), 1);
  ExpectRingIndexFollowsWalks("after");
  for (int s = 0; s <= LastSession; ++s) {
    const bool outside = s < lo || s > hi;
    EXPECT_TRUE(!outside || Same(Sessions[s], before[s])) << "session " << s;
  }
  bool changed = false;
  for (int s = a; s > a - rows; --s)
    changed = changed || Sessions[s].Assignment != before[s].Assignment;
  EXPECT_TRUE(changed);
  for (int s = lo; s <= hi; ++s) {
    const int next = Sessions[s].Next;
    EXPECT_TRUE(next >= lo && next <= hi) << "ring " << s << " stays in the block";
  }
}

// With the last column's ring placed no other arrangement is usable, and
// nothing changes.
TEST_F(RedistributionTest, APlacedRingIsNeverTouched) {
  PlaceChain(hi, Slot(4, 5));  // the connection's last ring
  // If placing failed, the refusal below would say nothing about placed rings.
  ASSERT_GE(Sessions[hi].Start, 0);
  const std::vector<TSessionRec> before = Snapshot();
  EXPECT_EQ(RedistributeFlexibleConnection(lo), 0);
  for (int s = 0; s <= LastSession; ++s) EXPECT_TRUE(Same(Sessions[s], before[s])) << "session " << s;
}

TEST_F(RedistributionTest, OnlyPonerTodasAndOnlyFlexibleConnections) {
  ModeName = "PonerNoColocadas";
  EXPECT_EQ(RedistributeFlexibleConnection(lo), 0);
  ModeName = "PonerTodas";
  // A session outside the block: 0, unless the block itself starts there.
  EXPECT_EQ(RedistributeFlexibleConnection(0 == lo ? hi + 1 : 0), 0);
  Connections[connection].Kind = 2;
  EXPECT_EQ(RedistributeFlexibleConnection(lo), 0);
  // Put back, so that the next refusal can only come from Block.
  Connections[connection].Kind = 1;
  Sessions[hi].Block = 3;
  const std::vector<TSessionRec> before = Snapshot();
  EXPECT_EQ(RedistributeFlexibleConnection(lo), 0) << "a lesson of several units";
  for (int s = lo; s <= hi; ++s) EXPECT_TRUE(Same(Sessions[s], before[s]));
}

}  // namespace
