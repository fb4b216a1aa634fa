/*
 * Tests placing a ring of linked sessions in the weekly grids of groups, teachers and rooms, and
 * taking it out again. PlaceChain writes session indices into the grids, where -1 marks a free
 * cell, and sets the members' Start; RemoveChain undoes both. A room's grid has several layers, so
 * that more than one ring can share a slot. The tests work on the global Sessions, LastSession and
 * grids: they enter rings with AddRing, place them and read the cells back. The property test at
 * the end compares removal with a plain scan of the whole week over random rings.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/room_loads.h"

namespace {

constexpr int kGroup = 1;
constexpr int kTeacher = 2;
constexpr int kRoom = 3;
constexpr int kWeek = 60;  // 5 days x 6 hours x 2 halves

class RingsTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // An Id makes the record count as filled; one with NoneId is passed over when a teacher is
    // looked up.
    for (int i = 0; i < 8; ++i) Groups[i].Id = Teachers[i].Id = Rooms[i].Id = i;
  }

  // A lesson of `size` units of length 2 at consecutive indices, linked as
  // the session list links them: first to last, every other to the one before.
  static void AddRing(int first, int size, int group = kGroup, int teacher = kTeacher, int room = kRoom) {
    for (int k = 0; k < size; ++k) {
      TSessionRec& s = Sessions[first + k];
      // The index of the first session doubles as the line, so separate rings belong to separate
      // lines.
      s.Assignment = first;
      s.Group = group;
      s.Teacher = teacher;
      s.Room = room;
      s.Length = 2;
      s.UnitIndex = static_cast<int16_t>(k);
      s.UnitCount = static_cast<int16_t>(size);
      // Fields not set here, such as Offset, ReassignedTeacher and ChosenTeacher, keep whatever an
      // earlier step of the test left in them.
      s.Start = -1;
      s.Next = k == 0 ? first + size - 1 : first + k - 1;
    }
    // Adding a ring never lowers LastSession, so rings may be entered in any order.
    LastSession = std::max(LastSession, first + size - 1);
  }

  static int* GroupGrid(int g = kGroup) { return GridOf(Groups[g]); }
  static int* TeacherGrid(int t = kTeacher) { return GridOf(Teachers[t]); }
  static int* RoomGrid(int r = kRoom) { return GridOf(Rooms[r]); }
  // Layers lie one after another with SlotsPerWeek cells each: slot 4 of layer 1 is cell
  // SlotsPerWeek + 4.
  static int RoomAt(int layer, int slot, int r = kRoom) { return RoomGrid(r)[layer * SlotsPerWeek + slot]; }

  // Number of entries of a grid that are not free.
  static int Held(const int* grid, int cells = SlotsPerWeek) {
    // With the default size only the first layer of a room is counted; the whole grid needs
    // SlotsPerWeek * RoomLayers.
    return static_cast<int>(std::count_if(grid, grid + cells, [](int v) { return v != -1; }));
  }
};

TEST_F(RingsTest, OneMemberRingHoldsItsSlotsInEveryGrid) {
  AddRing(0, 1);
  // A length of 2 from slot 4 takes slots 4 and 5.
  PlaceChain(0, 4);
  EXPECT_EQ(Sessions[0].Start, 4);
  for (int* grid : {GroupGrid(), TeacherGrid(), RoomGrid()}) {
    EXPECT_EQ(grid[4], 0);
    EXPECT_EQ(grid[5], 0);
  }
  EXPECT_EQ(Held(GroupGrid()), 2);
  EXPECT_EQ(Held(TeacherGrid()), 2);
  EXPECT_EQ(Held(RoomGrid(), SlotsPerWeek * RoomLayers), 2);
  EXPECT_EQ(SolutionModified, 1);
}

TEST_F(RingsTest, MemberStartsAtItsPositionTimesTheUnit) {
  struct Case {
    int halfHourMode;
    int expectedStart;
  };
  for (Case c : {Case{0, 6}, Case{1, 4}}) {
    SCOPED_TRACE(c.halfHourMode);
    HalfHourMode = c.halfHourMode;
    AddRing(0, 2);
    // A position is worth two slots with HalfHourMode 0 and one slot with 1, so from start 2 the
    // member lands on 2 + 2 * 2 = 6 or on 2 + 2 * 1 = 4.
    Sessions[1].Offset = 1;  // position = Offset + UnitIndex = 2
    // The start belongs to position 0 of the ring, whichever member is passed: session 0 gets slot
    // 2 although the call names session 1.
    PlaceChain(1, 2);
    EXPECT_EQ(Sessions[0].Start, 2);
    EXPECT_EQ(Sessions[1].Start, c.expectedStart);
    EXPECT_EQ(GroupGrid()[c.expectedStart], 1);
    EXPECT_EQ(GroupGrid()[c.expectedStart + 1], 1);
    EXPECT_EQ(Held(GroupGrid()), 4);
    RemoveChain(0);
    EXPECT_EQ(Held(GroupGrid()), 0);
  }
}

TEST_F(RingsTest, MemberRunningPastItsDayWritesOnlyThatDay) {
  HalfHourMode = 1;
  AddRing(0, 2);
  Sessions[0].Length = 1;
  // A day has 6 x 2 = 12 slots, so slot 12 opens day 1. The member keeps Start 11, and only its
  // grid cells end with the day.
  PlaceChain(0, 10);  // the member takes 11 (day 0) and 12 (day 1)
  EXPECT_EQ(Sessions[1].Start, 11);
  EXPECT_EQ(TeacherGrid()[11], 1);
  EXPECT_EQ(TeacherGrid()[12], -1);
  EXPECT_EQ(RoomAt(0, 12), -1);
}

TEST_F(RingsTest, HeadMeetingAnotherRingLeavesTheWholeRingUnplaced) {
  AddRing(0, 1, 4, kTeacher, 5);
  PlaceChain(0, 4);
  AddRing(1, 2);  // same teacher; its group is written before the teacher refuses
  // The refusal takes back the group cells already written and leaves both starts at -1, while the
  // teacher's two cells still belong to session 0.
  PlaceChain(1, 4);
  EXPECT_EQ(Sessions[1].Start, -1);
  EXPECT_EQ(Sessions[2].Start, -1);
  EXPECT_EQ(Held(GroupGrid()), 0);
  EXPECT_EQ(Held(RoomGrid(), SlotsPerWeek * RoomLayers), 0);
  EXPECT_EQ(Held(TeacherGrid()), 2);
  EXPECT_EQ(TeacherGrid()[4], 0);
  EXPECT_EQ(Sessions[0].Start, 4);
}

TEST_F(RingsTest, LaterMemberMeetingAnotherRingLeavesThatSlotToIt) {
  AddRing(0, 1, 4, kTeacher, 5);
  PlaceChain(0, 6);
  AddRing(1, 2);
  // Unlike the head, a later member does not refuse the ring. Session 2 gets its start and its
  // group and room cells, but the teacher's cells stay with session 0. A Start alone therefore
  // does not prove that a session holds its cells in every grid.
  PlaceChain(1, 4);  // the second unit falls on 6 and 7
  EXPECT_EQ(Sessions[1].Start, 4);
  EXPECT_EQ(Sessions[2].Start, 6);
  EXPECT_EQ(TeacherGrid()[4], 1);
  EXPECT_EQ(TeacherGrid()[6], 0);
  EXPECT_EQ(TeacherGrid()[7], 0);
  EXPECT_EQ(GroupGrid()[6], 2);
  EXPECT_EQ(RoomAt(0, 7), 2);
}

TEST_F(RingsTest, RoomOfCapacityThreeStacksRingsAndRemovalShiftsThemDown) {
  // The availability character gives the capacity of its slot, so '3' admits three rings at once.
  std::memset(Rooms[kRoom].Availability, '3', SlotsPerWeek);
  for (int i = 0; i < 4; ++i) {
    // Each ring has its own group and teacher, which leaves the room as the only reason to refuse
    // the fourth.
    AddRing(i, 1, i, i, kRoom);
    PlaceChain(i, 4);
  }
  for (int layer = 0; layer < 3; ++layer) EXPECT_EQ(RoomAt(layer, 4), layer);
  EXPECT_EQ(RoomAt(3, 4), -1);
  EXPECT_EQ(Sessions[3].Start, -1);
  EXPECT_EQ(Held(GridOf(Groups[3])), 0);

  // Layers are kept without gaps: rings 1 and 2 drop from layers 1 and 2 to layers 0 and 1.
  EXPECT_EQ(RemoveChain(0), 4);
  for (int slot : {4, 5}) {
    EXPECT_EQ(RoomAt(0, slot), 1);
    EXPECT_EQ(RoomAt(1, slot), 2);
    EXPECT_EQ(RoomAt(2, slot), -1);
  }
}

TEST_F(RingsTest, RoomShownAsZRefusesTheHead) {
  std::memset(Rooms[kRoom].Availability + 4, 'z', 2);
  AddRing(0, 1);
  PlaceChain(0, 4);
  EXPECT_EQ(Sessions[0].Start, -1);
  EXPECT_EQ(Held(GroupGrid()) + Held(TeacherGrid()), 0);
}

TEST_F(RingsTest, RoomCapacityIsReadAtTheMembersOwnSlots) {
  std::memset(Rooms[kRoom].Availability + 6, '2', 2);
  AddRing(0, 1, 5, 5, kRoom);
  PlaceChain(0, 6);
  AddRing(1, 2);
  // Slots 6 and 7 already hold session 0. Judged by the head's capacity of 1, session 2 would find
  // no room there; judged by its own slots, it goes to layer 1.
  PlaceChain(1, 4);  // head on 4-5 (capacity 1), second unit on 6-7 (capacity 2)
  EXPECT_EQ(RoomAt(0, 4), 1);
  EXPECT_EQ(RoomAt(0, 6), 0);
  EXPECT_EQ(RoomAt(1, 6), 2);
  EXPECT_EQ(RoomAt(1, 7), 2);
}

TEST_F(RingsTest, RemoveChainReturnsTheFirstStartMetAndClearsEveryGrid) {
  AddRing(0, 2);
  PlaceChain(0, 8);
  // The members start at 8 and 10, so the result depends on the member passed; a caller who wants
  // the start given to PlaceChain has to begin at the first unit.
  EXPECT_EQ(RemoveChain(1), 10);  // the walk starts at the second unit
  EXPECT_EQ(Sessions[0].Start, -1);
  EXPECT_EQ(Sessions[1].Start, -1);
  EXPECT_EQ(Held(GroupGrid()) + Held(TeacherGrid()) + Held(RoomGrid(), SlotsPerWeek * RoomLayers), 0);
}

TEST_F(RingsTest, RemovingAnUnplacedRingReturnsMinusOneAndKeepsOtherRings) {
  AddRing(0, 1);
  PlaceChain(0, 4);
  // This ring has the same group, teacher and room as the placed one, so clearing cells without
  // checking whose they are would fail below.
  AddRing(1, 2);
  EXPECT_EQ(RemoveChain(1), -1);
  EXPECT_EQ(GroupGrid()[4], 0);
  EXPECT_EQ(RoomAt(0, 5), 0);
  EXPECT_EQ(Held(TeacherGrid()), 2);
}

TEST_F(RingsTest, StartOutsideTheWeekChangesNothing) {
  AddRing(0, 1);
  // -1 is the mark of an unplaced session, and kWeek, 60, is the first slot after the last day.
  for (int start : {-1, kWeek, SlotsPerWeek}) {
    SCOPED_TRACE(start);
    PlaceChain(0, start);
    EXPECT_EQ(Sessions[0].Start, -1);
    EXPECT_EQ(Held(GroupGrid()), 0);
    EXPECT_EQ(SolutionModified, 0);
  }
}

TEST_F(RingsTest, MemberIndexBeyondLastSessionIsRefusedWithoutChange) {
  AddRing(0, 1);
  AddRing(3, 1);
  // AddRing raised LastSession to 3. Lowering it leaves session 3 a filled record outside the
  // list, so the calls below are refused for their index and not for the record they point to.
  LastSession = 2;
  EXPECT_EQ(PlaceChainMember(&Sessions[3], 3, 4, 1), 0);
  EXPECT_EQ(PlaceChainMember(&Sessions[0], -1, 4, 1), 0);
  EXPECT_EQ(Sessions[3].Start, -1);
  EXPECT_EQ(Sessions[0].Start, -1);
  EXPECT_EQ(Held(GroupGrid()), 0);
}

TEST_F(RingsTest, EffectiveTeacherIsReassignedThenPlainThenChosen) {
  struct Case {
    int reassigned, teacher, chosen, emptied, expected;
  };
  // A row holds the three teacher fields, the teacher whose Id is cleared (-1 for none) and the
  // one whose grid must show the session. In the last row no grid does, yet the session is still
  // placed.
  const Case cases[] = {
      {5, 2, NoneId, -1, 5},
      {5, 2, NoneId, 5, 2},          // a reassigned teacher whose record is empty
      {NoneId, ChooseId, 6, -1, 6},  // an undetermined teacher places its chosen one
      {NoneId, 1000, 6, -1, 6},      // beyond the array's capacity
      {NoneId, ChooseId, NoneId, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    AddRing(0, 1);
    Sessions[0].ReassignedTeacher = c.reassigned;
    Sessions[0].Teacher = c.teacher;
    Sessions[0].ChosenTeacher = c.chosen;
    if (c.emptied >= 0) Teachers[c.emptied].Id = NoneId;
    PlaceChain(0, 4);
    EXPECT_EQ(Sessions[0].Start, 4);
    for (int t = 0; t < 8; ++t) EXPECT_EQ(GridOf(Teachers[t])[4], t == c.expected ? 0 : -1) << t;
    // Removal runs while the record is still emptied, so it has to arrive at the same teacher as
    // placement did.
    RemoveChain(0);
    for (int t = 0; t < 8; ++t) EXPECT_EQ(Held(GridOf(Teachers[t])), 0) << t;
    if (c.emptied >= 0) Teachers[c.emptied].Id = c.emptied;
  }
}

TEST_F(RingsTest, EntityWithoutGridIsSkipped) {
  THandle grid = Groups[kGroup].Occupancy;
  // A zero handle stands for a missing grid. The real one is kept aside and put back before
  // GroupGrid() reads through it.
  Groups[kGroup].Occupancy = 0;
  AddRing(0, 1);
  PlaceChain(0, 4);
  EXPECT_EQ(Sessions[0].Start, 4);
  EXPECT_EQ(TeacherGrid()[4], 0);
  EXPECT_EQ(RemoveChain(0), 4);
  Groups[kGroup].Occupancy = grid;
  EXPECT_EQ(Held(GroupGrid()), 0);
}

TEST_F(RingsTest, SameChainFollowsTheRingLinks) {
  AddRing(0, 3);
  AddRing(3, 1);
  AddRing(4, 1);
  struct Case {
    int a, b, expected;
  };
  const Case cases[] = {
      {3, 3, 1}, {3, 4, 0}, {0, 2, 1}, {2, 1, 1}, {1, 3, 0}, {-1, 0, 0}, {0, SessionCapacity, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SameChain(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST_F(RingsTest, BrokenLinksEndTheWalks) {
  AddRing(0, 3);
  Sessions[1].Next = 2;  // 0 -> 2 -> 1 -> 2 ... never comes back to 0
  AddRing(3, 2);
  // This link points beyond the session array, so a walk from 3 has to stop there instead of
  // following it; session 4 is then out of reach and stays unplaced.
  Sessions[3].Next = SessionCapacity + 7;
  EXPECT_EQ(SameChain(0, 5), 0);
  EXPECT_EQ(SameChain(0, 1), 1);
  EXPECT_EQ(SameChain(3, 4), 0);
  PlaceChain(0, 4);
  EXPECT_EQ(Sessions[0].Start, 4);
  RemoveChain(0);
  EXPECT_EQ(Held(GroupGrid()), 0);
  PlaceChain(3, 20);
  EXPECT_EQ(Sessions[3].Start, 20);
  EXPECT_EQ(Sessions[4].Start, -1);
}

// Removal as first written: every member clears its ring from the whole
// week of every grid it may be in, the room's layers shifting down.
void RemoveByFullScan(int session) {
  ForEachRingMember(session, [](int m) {
    const TSessionRec& s = Sessions[m];
    // Members without a line are skipped; returning true lets the walk go on to the next member.
    if (s.Assignment < 0 || s.Assignment >= AssignmentCapacity) return true;
    // Asking for the ring and not for m itself means that one member also clears its ring mates'
    // cells in the grids they share. The other members are still visited for grids of their own.
    auto held = [m](int entry) { return entry >= 0 && SameChain(entry, m); };
    for (int* grid : {IsRealGroup(s.ReassignedGroup) ? GridOf(Groups[s.ReassignedGroup]) : nullptr,
                      IsRealGroup(s.Group) ? GridOf(Groups[s.Group]) : nullptr,
                      IsRealTeacher(s.ReassignedTeacher) ? GridOf(Teachers[s.ReassignedTeacher]) : nullptr,
                      IsRealTeacher(s.Teacher) ? GridOf(Teachers[s.Teacher]) : nullptr,
                      IsRealTeacher(s.ChosenTeacher) ? GridOf(Teachers[s.ChosenTeacher]) : nullptr})
      for (int j = 0; grid && j < kWeek; ++j)
        if (held(grid[j])) grid[j] = -1;
    for (int r : {s.ReassignedRoom, s.Room, s.ChosenRoom}) {
      int* grid = IsRealRoom(r) ? GridOf(Rooms[r]) : nullptr;
      for (int layer = 0; grid && layer < RoomLayers; ++layer)
        for (int j = 0; j < kWeek; ++j) {
          if (!held(grid[layer * SlotsPerWeek + j])) continue;
          grid[layer * SlotsPerWeek + j] = -1;
          // Closes the gap in this slot by moving each higher layer down one; the top layer has
          // nothing above it to take.
          for (int k = layer; k < RoomLayers - 1; ++k)
            grid[k * SlotsPerWeek + j] = grid[(k + 1) * SlotsPerWeek + j];
        }
    }
    return true;
  });
}

class RingsPropertyTest : public RingsTest {
 protected:
  // The fixed seed starts over with each test's new fixture, so a failing run can be repeated. The
  // numbers from Below may differ under another standard library, whose distribution may work
  // differently.
  std::mt19937 random{7};

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  // Every grid of the first eight records of each kind, rooms with all
  // layers, with its size in ints.
  static std::vector<std::pair<int*, int>> Grids() {
    // Snapshot and Restore depend on the same order and sizes in each call, since the flat copy
    // has no marks between grids.
    std::vector<std::pair<int*, int>> grids;
    for (TEntityRec* array : {Groups, Teachers, Rooms})
      for (int i = 0; i < 8; ++i)
        grids.emplace_back(GridOf(array[i]), array == Rooms ? SlotsPerWeek * RoomLayers : SlotsPerWeek);
    return grids;
  }
  static std::vector<int> Snapshot() {
    std::vector<int> all;
    for (auto [grid, size] : Grids()) all.insert(all.end(), grid, grid + size);
    return all;
  }
  static void Restore(const std::vector<int>& all) {
    auto from = all.begin();
    for (auto [grid, size] : Grids()) {
      std::copy_n(from, size, grid);
      from += size;
    }
  }

  // Rings of one to three units whose members may each have their own
  // group, teacher (some to be chosen) and room; rooms hold one to three.
  void AddRandomRings(int count) {
    // Rooms 0, 1 and 2 get '1', '2' and '3', and room 3 begins again with '1'.
    for (int r = 0; r < 8; ++r) std::memset(Rooms[r].Availability, '1' + r % 3, SlotsPerWeek);
    int first = 0;
    for (int k = 0; k < count; ++k) {
      const int size = 1 + Below(3);
      AddRing(first, size, Below(8), Below(8), Below(8));
      for (int m = first; m < first + size; ++m) {
        TSessionRec& s = Sessions[m];
        if (Below(3) == 0) s.Group = Below(8);
        if (Below(3) == 0) s.Room = Below(8);
        // With ChooseId as teacher, the chosen teacher is the one whose grid is written.
        if (Below(4) == 0) s.Teacher = ChooseId, s.ChosenTeacher = Below(8);
        if (Below(6) == 0) s.ReassignedRoom = Below(8);
      }
      first += size;
    }
  }

  static void ExpectLoadsOfTheGrids() {
    for (int r = 0; r < 8; ++r)
      EXPECT_EQ(RoomFirstLayerLoad(r), Held(RoomGrid(r), SlotsPerWeek)) << "room " << r;
  }
};

// Clearing only the members' own slots leaves the grids a scan of the
// whole week leaves, and the first-layer counts follow every write.
TEST_F(RingsPropertyTest, RemovalOfOwnSlotsEqualsAFullScanAndLoadsFollow) {
  AddRandomRings(40);
  for (int step = 0; step < 600 && !HasFailure(); ++step) {
    const int ring = ChainHead(Below(LastSession + 1));
    // A placed ring is removed. An unplaced one is placed four times out of five and otherwise
    // removed as it is, which must leave the grids alone. PlaceChain may refuse, and the ring then
    // stays unplaced for a later step.
    if (Sessions[ring].Start < 0 && Below(5) != 0) {
      PlaceChain(ring, Below(kWeek));
    } else {
      const std::vector<int> before = Snapshot();
      // The scan writes to the grids only, leaving starts and room counts as they were. Once
      // Restore has put the cells back, RemoveChain therefore meets exactly the state the scan
      // met.
      RemoveByFullScan(ring);
      const std::vector<int> expected = Snapshot();
      Restore(before);
      RemoveChain(ring);
      EXPECT_EQ(Snapshot(), expected) << "step " << step << ", ring " << ring;
    }
    ExpectLoadsOfTheGrids();
  }
  // A fresh count has to agree with the counts kept up to date write by write.
  RecountRoomLoads();
  ExpectLoadsOfTheGrids();
}

}  // namespace
