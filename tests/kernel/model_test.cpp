/*
 * Checks the global data model: its start values, what each reset clears or keeps, the bounds of
 * its accessors and its behavior when memory runs out. Most tests use the fixture's fresh model,
 * change a few globals directly and call one function on them. Occupancy grids and connection
 * grids live in handle blocks, reached through GridOf and CellsOf, and a value of -1 in an
 * occupancy grid means a free slot. The allocation test stands outside the fixture because it
 * allocates and frees the model itself.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"

#include <cstring>
#include <vector>

#include "kernel/handles.h"
#include "kernel/model.h"

namespace {

class ModelTest : public ModelFixture {};

bool AllOf(const char* s, int n, char c) {
  for (int i = 0; i < n; ++i)
    if (s[i] != c) return false;
  return true;
}

bool GridFree(const TEntityRec& e, int cells) {
  const int* g = GridOf(e);
  // A record without a grid counts as not free, so the check also proves that the grid was
  // allocated.
  if (!g) return false;
  for (int i = 0; i < cells; ++i)
    if (g[i] != -1) return false;
  return true;
}

TEST_F(ModelTest, AllocatedModelIsEmptyWithDefaultWeek) {
  EXPECT_EQ(DayCount, 5);
  EXPECT_EQ(HourCount, 6);
  for (int b : BreakHours) EXPECT_EQ(b, 0);
  EXPECT_EQ(DefaultMaxPerDay, 5);
  EXPECT_EQ(DefaultMinPerDay, 2);
  // The last records are looked at as well as the first, to show that the start values reach the
  // end of the arrays.
  EXPECT_EQ(SubjectNames[SubjectNameCapacity - 1].Id, NoneId);
  EXPECT_EQ(Assignments[0].Teacher, NoneId);
  EXPECT_EQ(Assignments[AssignmentCapacity - 1].Connection, NoneId);
  EXPECT_EQ(TeacherAssignments[3].Teachers[9], NoneId);
  for (TEntityRec* array : {Teachers, Groups}) {
    EXPECT_EQ(array[0].Id, NoneId);
    EXPECT_TRUE(AllOf(array[999].Availability, SlotsPerWeek, '.'));
    EXPECT_TRUE(GridFree(array[999], SlotsPerWeek));
  }
  // A room's grid holds RoomLayers weeks one after another, and each of them must start free.
  EXPECT_TRUE(GridFree(Rooms[500], SlotsPerWeek * RoomLayers));
  EXPECT_EQ(Connections[7].BackColor, 0x009F00);
  EXPECT_EQ(Connections[23].BackColor, 0xFF2020);  // the table wraps at 23
  EXPECT_EQ(Connections[7].FillStyle, 5);
  EXPECT_EQ(Connections[7].FontColor, 0);
  EXPECT_EQ(GroupCount + TeacherCount + RoomCount + AssignmentCount + SubjectNameCount, 0);
  EXPECT_EQ(EntityComments[0].EntityId, NoneId);
}

TEST_F(ModelTest, ResetModelKeepsGridsAndSessions) {
  // The handle is noted so that the test can tell a grid cleared in place from one allocated
  // again.
  THandle grid = Teachers[4].Occupancy;
  GridOf(Teachers[4])[10] = 3;
  Teachers[4].Id = 4;
  TeacherCount = 5;
  Sessions[2].Start = 17;
  ResetModel();
  EXPECT_EQ(Teachers[4].Occupancy, grid);
  EXPECT_EQ(Teachers[4].Id, NoneId);
  EXPECT_EQ(GridOf(Teachers[4])[10], -1);
  EXPECT_EQ(TeacherCount, 0);
  EXPECT_EQ(Sessions[2].Start, 17);
}

TEST_F(ModelTest, ResetSessionsClearsFreeTextsOnlyWhenAsked) {
  FreeTexts[1].Slot = 8;
  // Slot 3 in the layer with index 9, to show that clearing goes beyond a room's first week.
  GridOf(Rooms[2])[SlotsPerWeek * 9 + 3] = 12;
  Sessions[5].Start = 4;
  LastSession = 5;
  SelectedSession = SessionToPlace = DragSourceSession = 5;
  PermutationList[1] = {5, 4};
  ResetSessions(0);
  EXPECT_EQ(FreeTexts[1].Slot, 8);
  EXPECT_EQ(GridOf(Rooms[2])[SlotsPerWeek * 9 + 3], -1);
  // No index of the old numbering is kept.
  EXPECT_EQ(SelectedSession, -1);
  EXPECT_EQ(SessionToPlace, -1);
  EXPECT_EQ(DragSourceSession, -1);
  EXPECT_EQ(PermutationList[1].Session, -1);
  ResetSessions(1);
  EXPECT_EQ(FreeTexts[1].Slot, -1);
  EXPECT_EQ(FreeTexts[1].Teacher, NoneId);
  const TSessionRec& s = Sessions[0];
  EXPECT_EQ(s.Assignment, NoneId);
  // A reset session starts at slot 0 and not at -1, so code that needs unplaced sessions has to
  // mark them itself.
  EXPECT_EQ(s.Start, 0);
  EXPECT_EQ(s.UnitCount, 1);
  EXPECT_EQ(s.Block, NoneId);
  EXPECT_EQ(s.GridRow, 255);
  EXPECT_EQ(LastSession, 0);
}

TEST_F(ModelTest, AccessorsRefuseIndicesOutsideTheArrays) {
  EXPECT_EQ(AssignmentAt(-1), nullptr);
  EXPECT_EQ(AssignmentAt(AssignmentCapacity), nullptr);
  EXPECT_EQ(SessionAt(SessionCapacity - 1), &Sessions[SessionCapacity - 1]);
  EXPECT_EQ(SessionAt(SessionCapacity), nullptr);
  EXPECT_EQ(FreeTextAt(FreeTextCapacity), nullptr);
  EXPECT_EQ(AssignmentWorkAt(0), nullptr);  // no work records yet
  // ChooseId stands for a choice still open and must not be used as an index.
  EXPECT_FALSE(IsRealTeacher(ChooseId));
  EXPECT_FALSE(IsRealGroup(GroupCapacity));
  EXPECT_TRUE(IsRealRoom(RoomCapacity - 1));
  EXPECT_EQ(DefaultColor(-4), DefaultColors[0]);
}

TEST_F(ModelTest, ConnectionCellAtAllowsTheMarkerRowOnly) {
  TConnectionRec& c = Connections[12];
  c.Rows = 2;
  c.Columns = 3;
  // Two rows plus the marker row of 3 columns need 9 cells, and the block has one to spare. Cell
  // (2, 2) is then 2 * 3 + 2 = 8.
  c.Grid = NewHandleBlock(sizeof(TDistributionCell) * (3 * 3 + 1));
  ASSERT_NE(c.Grid, 0u);
  EXPECT_EQ(ConnectionCellAt(12, 2, 2), CellsOf(c) + 8);
  EXPECT_EQ(ConnectionCellAt(12, 3, 0), nullptr);
  EXPECT_EQ(ConnectionCellAt(12, 0, 3), nullptr);
  EXPECT_EQ(ConnectionCellAt(12, -1, 0), nullptr);
  EXPECT_EQ(ConnectionCellAt(1000, 0, 0), nullptr);
  // Connection 13 has no grid, which the accessor reports like an index out of range.
  EXPECT_EQ(ConnectionCellAt(13, 0, 0), nullptr);
}

TEST_F(ModelTest, ChainHeadIsTheRealMemberWithTheSmallestPosition) {
  // Ring 0..2: a placeholder at position 0, real members at 3 and 5.
  Sessions[0].Next = 2;
  Sessions[1].Next = 0;
  Sessions[2].Next = 1;
  Sessions[0].Assignment = NoneId;
  Sessions[1].Assignment = 4;
  Sessions[1].UnitIndex = 3;
  Sessions[2].Assignment = 4;
  Sessions[2].Offset = 2;
  // The position is Offset plus UnitIndex: 0 + 3 for session 1 and 2 + 3 for session 2. Session 1
  // is therefore the head from wherever in the ring the search starts.
  Sessions[2].UnitIndex = 3;
  EXPECT_EQ(ChainHead(0), 1);
  EXPECT_EQ(ChainHead(2), 1);
  Sessions[0].Next = -7;  // a broken link ends the walk
  // The walk sees nothing but the placeholder, so the session it started from is returned.
  EXPECT_EQ(ChainHead(0), 0);
}

// The result tells where a half slot was found: 1 for the lines, 2 for placed sessions and 3 for
// free texts. Odd slots such as 13 and 15 begin on a half hour.
TEST_F(ModelTest, DetectHalfSlots) {
  EXPECT_EQ(DetectHalfSlots(), 0);
  std::strcpy(Assignments[0].Sessions, "2\xBD");
  AssignmentCount = 1;
  EXPECT_EQ(DetectHalfSlots(), 1);
  Assignments[0].Sessions[0] = 0;
  SolutionExists = 1;
  LastSession = 3;
  // Reset sessions stand at slot 0, so they are unplaced here to leave session 3 as the one that
  // matters.
  for (int i = 0; i <= 3; ++i) Sessions[i].Start = -1;
  Sessions[3].Start = 13;
  EXPECT_EQ(DetectHalfSlots(), 2);
  Sessions[3].Start = 12;
  FreeTexts[2].Slot = 15;
  EXPECT_EQ(DetectHalfSlots(), 3);
  SolutionExists = 0;
}

TEST_F(ModelTest, FreeTextsGiveWayToSessionsAndTheWeekEnd) {
  FreeTexts[0].Slot = 59;  // last slot of a 5 x 6 week
  FreeTexts[1].Slot = 60;  // outside it
  FreeTexts[2].Slot = 7;
  FreeTexts[2].Teacher = 3;
  FreeTexts[3].Slot = 7;
  FreeTexts[3].Room = ChooseId;  // not a real index: never looked up
  // Session 0 now occupies the teacher's slot 7, so the free text there has to go.
  GridOf(Teachers[3])[7] = 0;
  // Cleared first, so that the flag read at the end comes from the dropped texts.
  SolutionModified = 0;
  ProjectFreeTexts();
  EXPECT_EQ(FreeTexts[0].Slot, 59);
  EXPECT_EQ(FreeTexts[1].Slot, -1);
  EXPECT_EQ(FreeTexts[2].Slot, -1);
  EXPECT_EQ(FreeTexts[2].Teacher, NoneId);
  EXPECT_EQ(FreeTexts[3].Slot, 7);
  EXPECT_EQ(SolutionModified, 1);
}

TEST(ModelAllocation, EachFailedAllocationLeavesNothingAllocated) {
  const int before = LiveModelBlocks();
  FailModelAllocAt(0);
  ASSERT_EQ(AllocateModel(), 1);
  // A full run gives the number of allocations, which bounds the points tried below.
  const int total = ModelAllocCalls();
  FreeModel();
  ASSERT_EQ(LiveModelBlocks(), before);
  // The first arrays, the first and last grid of each entity kind, the
  // entity arrays themselves and the buffers that follow them.
  std::vector<int> points = {1, 2, 3, 4, 5, 6, 7, 1006, 1007, 1008, 2007, 2008,
                             2009, 3008};
  // Failing each of the thousands of grid allocations would repeat the same case, so those are
  // sampled, while each allocation after them is tried.
  for (int n = 3009; n <= total; ++n) points.push_back(n);
  for (int n : points) {
    SCOPED_TRACE(n);
    FailModelAllocAt(n);
    EXPECT_EQ(AllocateModel(), 0);
    // The failed call cleans up after itself; FreeModel is not called in this loop.
    EXPECT_EQ(LiveModelBlocks(), before);
    EXPECT_EQ(Assignments, nullptr);
    EXPECT_EQ(Rooms, nullptr);
  }
  // The failure setting is global and would otherwise reach the tests that run later.
  FailModelAllocAt(0);
}

}  // namespace
