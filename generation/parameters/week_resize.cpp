#include "generation/parameters/week_resize.h"

#include <algorithm>
#include <iterator>

#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/room_loads.h"

namespace {

// The old week and the new one, as read before anything moves.
struct TReshape {
  int oldDays;
  int oldHours;
  int days;
  int hours;

  int NewWeekSlots() const { return days * 2 * hours; }
  // The old slot that new slot (d, q) takes over; -1 for a slot the old
  // week did not have.
  int OldSlot(int d, int q) const {
    return d < oldDays && q < 2 * oldHours ? d * 2 * oldHours + q : -1;
  }
  // Where an old slot lands; -1 when it is outside either week.
  int NewSlot(int slot) const {
    const int d = slot / (2 * oldHours);
    const int q = slot % (2 * oldHours);
    if (slot < 0 || d >= oldDays || d >= days || q >= 2 * hours) return -1;
    return d * 2 * hours + q;
  }
  // A session keeps its place when all its half slots stay in its day.
  bool Fits(const TSessionRec& s) const {
    const int slot = NewSlot(s.Start);
    return slot >= 0 && s.Start % (2 * oldHours) + s.Length <= 2 * hours;
  }
};

TReshape CurrentWeekTo(int days, int hours) {
  return {std::clamp(DayCount, 0, 7), std::clamp(HourCount, 1, 20), days, hours};
}

int LastSessionIndex() { return std::min(LastSession, SessionCapacity - 1); }

// The new week's part of one week-long row; beyond it the row is left as
// it is.
template <class T>
void MapWeek(T* week, T fresh, const TReshape& r) {
  T old[SlotsPerWeek];
  std::copy(week, week + SlotsPerWeek, old);
  for (int d = 0; d < r.days; ++d)
    for (int q = 0; q < 2 * r.hours; ++q) {
      const int from = r.OldSlot(d, q);
      week[d * 2 * r.hours + q] = from >= 0 ? old[from] : fresh;
    }
}

// A grid holds nothing past the week.
void MapGrid(int* grid, int layers, const TReshape& r) {
  for (int layer = 0; layer < layers; ++layer) {
    int* week = grid + layer * SlotsPerWeek;
    MapWeek(week, -1, r);
    std::fill(week + r.NewWeekSlots(), week + SlotsPerWeek, -1);
  }
}

void MapEntities(TEntityRec* records, int count, int capacity, int layers, const TReshape& r) {
  for (int i = 0; i < std::min(count, capacity); ++i) {
    MapWeek(records[i].Availability, '.', r);
    if (int* grid = GridOf(records[i])) MapGrid(grid, layers, r);
  }
}

// Taken out in the old week, where they were placed, so that the mapping
// carries over only whole rings.
void RemoveRingsThatDoNotFit(const TReshape& r) {
  for (int s = 0; s <= LastSessionIndex(); ++s)
    if (Sessions[s].Start >= 0 && !r.Fits(Sessions[s])) RemoveChain(s);
}

// A text that no longer fits is put past the week, where the projection
// of the free texts clears it.
void MapFreeTexts(const TReshape& r) {
  for (int i = 0; i < FreeTextCapacity; ++i) {
    TFreeTextRec& f = FreeTexts[i];
    if (f.Slot < 0) continue;
    const int slot = r.NewSlot(f.Slot);
    f.Slot = static_cast<int16_t>(slot >= 0 ? slot : SlotsPerWeek);
  }
}

void MapSessions(const TReshape& r) {
  for (int s = 0; s <= LastSessionIndex(); ++s)
    if (Sessions[s].Start >= 0) Sessions[s].Start = r.NewSlot(Sessions[s].Start);
}

}  // namespace

int SessionsOutsideWeek(int days, int hours) {
  const TReshape r = CurrentWeekTo(days, hours);
  int outside = 0;
  for (int s = 0; s <= LastSessionIndex(); ++s)
    if (Sessions[s].Start >= 0 && !r.Fits(Sessions[s])) ++outside;
  return outside;
}

int Redimensiona(int days, int hours) {
  if (days < 1 || days > 7 || hours < 1 || hours > 20) return 0;
  const TReshape r = CurrentWeekTo(days, hours);
  RemoveRingsThatDoNotFit(r);
  MapEntities(Groups, GroupCount, GroupCapacity, 1, r);
  MapEntities(Teachers, TeacherCount, TeacherCapacity, 1, r);
  MapEntities(Rooms, RoomCount, RoomCapacity, RoomLayers, r);
  MapFreeTexts(r);
  MapSessions(r);
  DayCount = days;
  HourCount = hours;
  RecountRoomLoads();
  ProjectFreeTexts();
  DeriveDayBlocks();
  return 1;
}
