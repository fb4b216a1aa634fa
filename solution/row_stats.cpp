#include "solution/row_stats.h"

#include <algorithm>
#include <bitset>

#include "kernel/class_hours.h"
#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

// The rows' kind as ClassHours counts it, and how many layers their grids
// have; kind 0 for an array of no kind.
struct TRowKind {
  unsigned char kind;
  int capacity;
  int layers;
};

TRowKind KindOf(const TEntityRec* rows) {
  if (rows && rows == Groups) return {1, GroupCapacity, 1};
  if (rows && rows == Teachers) return {2, TeacherCapacity, 1};
  if (rows && rows == Rooms) return {3, RoomCapacity, RoomLayers};
  return {0, 0, 0};
}

bool StartsBlock(int halfSlot) {
  if (halfSlot == 0) return true;
  return std::any_of(std::begin(BreakHours), std::end(BreakHours),
                     [&](int b) { return static_cast<long long>(b) * 2 == halfSlot; });
}

// One day of one layer: its spans between first and last lesson of each
// block, the free half slots inside them, and its occupied half slots.
void AddDay(const int* day, int daySlots, TRowStats& stats) {
  int first = -1, last = -1, used = 0;
  for (int h = 0; h <= daySlots; ++h) {
    if (h == daySlots || StartsBlock(h)) {
      if (first >= 0) {
        stats.TimeAtSchool += last - first + 1;
        stats.Gaps += last - first + 1 - used;
      }
      first = last = -1;
      used = 0;
    }
    if (h == daySlots || day[h] < 0) continue;
    if (first < 0) first = h;
    last = h;
    ++used;
    ++stats.Placed;
  }
}

// The row whose class hours the session counts in: its own or chosen
// entity, not the one it was reassigned to.
bool CountsFor(const TSessionRec& s, const TEntityRec* rows, int row) {
  if (rows == Teachers) return s.Teacher == row || (s.Teacher == ChooseId && s.ChosenTeacher == row);
  if (rows == Groups) return s.Group == row;
  return s.Room == row || (s.Room == ChooseId && s.ChosenRoom == row);
}

// The row whose grid the placed session occupies.
bool OccupiesRow(const TSessionRec& s, const TEntityRec* rows, int row) {
  if (rows == Teachers) return EffectiveEntity(Teachers, IsRealTeacher, s.ReassignedTeacher, s.Teacher,
                                               s.ChosenTeacher, true, false) == row;
  if (rows == Groups) return EffectiveEntity(Groups, IsRealGroup, s.ReassignedGroup, s.Group, -1, false, false) == row;
  return EffectiveEntity(Rooms, IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom, true, false) == row;
}

bool Placed(const TSessionRec& s) { return s.Start >= 0 && s.Assignment >= 0 && s.Assignment < AssignmentCapacity; }

bool RingCountsFor(int session, const TEntityRec* rows, int row) {
  bool counts = false;
  ForEachRingMember(session, [&](int m) {
    counts = CountsFor(Sessions[m], rows, row);
    return !counts;
  });
  return counts;
}

// Half slots of the row's grid held only by lessons reassigned to it:
// they are not among its class hours.
int HeldForOthers(const int* grid, int layers, const TEntityRec* rows, int row) {
  int held = 0;
  for (int q = 0; grid && q < layers * SlotsPerWeek; ++q)
    held += grid[q] >= 0 && !RingCountsFor(grid[q], rows, row);
  return held;
}

// Marks the half slots the placed session covers.
void Cover(const TSessionRec& s, std::bitset<SlotsPerWeek>& slots) {
  for (int q = std::max<int>(s.Start, 0); q < s.Start + s.Length && q < SlotsPerWeek; ++q) slots.set(q);
}

// Half slots of the row's class hours placed in another row's grid (the
// lessons reassigned away from it): every unit of a ring counts, units
// side by side (a connection's parallel lessons) once, and none where the
// ring also holds the row's own grid.
int PlacedElsewhere(const TEntityRec* rows, int row) {
  int away = 0;
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) {
    if (SmallestRingMember(i) != i) continue;
    std::bitset<SlotsPerWeek> elsewhere, inRow;
    ForEachRingMember(i, [&](int m) {
      const TSessionRec& s = Sessions[m];
      if (!Placed(s)) return true;
      if (OccupiesRow(s, rows, row))
        Cover(s, inRow);
      else if (CountsFor(s, rows, row))
        Cover(s, elsewhere);
      return true;
    });
    away += static_cast<int>((elsewhere & ~inRow).count());
  }
  return away;
}

}  // namespace

bool ComputeRowStats(const TEntityRec* rows, int row, TRowStats& stats) {
  const TRowKind k = KindOf(rows);
  if (row < 0 || row >= k.capacity || rows[row].Id == NoneId) return false;
  stats = {};
  const int* grid = GridOf(rows[row]);
  const int daySlots = std::clamp(HourCount, 0, 20) * 2;
  const int days = std::clamp(DayCount, 0, 7);
  for (int layer = 0; grid && layer < k.layers; ++layer)
    for (int d = 0; d < days; ++d) AddDay(grid + layer * SlotsPerWeek + d * daySlots, daySlots, stats);
  // An hour placed is never unplaced, wherever its lesson was reassigned.
  const int ownPlaced = stats.Placed - HeldForOthers(grid, k.layers, rows, row) + PlacedElsewhere(rows, row);
  stats.Unplaced = std::max(ClassHours(k.kind, row) - ownPlaced, 0);
  return true;
}

int ReassignedAwayCount(const TEntityRec* rows, int row) {
  int count = 0;
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) {
    const TSessionRec& s = Sessions[i];
    if (rows == Teachers)
      count += (s.Teacher == row || s.ChosenTeacher == row) && IsRealTeacher(s.ReassignedTeacher);
    else if (rows == Groups)
      count += s.Group == row && IsRealGroup(s.ReassignedGroup);
    else if (rows == Rooms)
      count += (s.Room == row || s.ChosenRoom == row) && IsRealRoom(s.ReassignedRoom);
  }
  return count;
}
