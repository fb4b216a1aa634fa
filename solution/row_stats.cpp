#include "solution/row_stats.h"

#include <algorithm>

#include "kernel/class_hours.h"
#include "kernel/model.h"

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
  stats.Unplaced = std::max(ClassHours(k.kind, row) - stats.Placed, 0);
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
