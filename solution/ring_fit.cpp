#include "solution/ring_fit.h"

#include <algorithm>

#include "generation/session_terms.h"
#include "kernel/availability.h"

namespace {

// The session holding the slot of a teacher's or group's grid; -1 free.
int Holder(const int* grid, int slot) { return grid ? grid[slot] : -1; }

// A room holds as many rings as its availability allows over the span:
// the session of layer 0 when every such layer is taken, NoRoomLayer when
// the room takes none then, else -1.
int RoomHolder(int room, int slot, int from, int length) {
  const int* grid = RoomGrid(room);
  if (!grid) return -1;
  const int layers = std::clamp(RoomCapacityAt(Rooms[room].Availability, from, length), 0, RoomLayers);
  if (layers == 0) return NoRoomLayer;
  for (int layer = 0; layer < layers; ++layer)
    if (grid[layer * SlotsPerWeek + slot] < 0) return -1;
  return grid[slot];
}

}  // namespace

TRingClash FindRingClash(int ring, int start) {
  TRingClash clash;
  ForEachRingMember(ring, [&](int m) {
    const TSessionRec& s = Sessions[m];
    if (!HasRealAssignment(s)) return true;
    const int from = start + (s.Offset + s.UnitIndex) * UnitSlots();
    const int entities[] = {EffectiveTeacher(s, true), EffectiveGroup(s), EffectiveRoom(s, true)};
    for (int slot = std::max(from, 0); slot < from + s.Length && slot < WeekSlots(); ++slot) {
      if (slot / DaySlots() > start / DaySlots()) break;
      const int holders[] = {Holder(TeacherGrid(entities[0]), slot), Holder(GroupGrid(entities[1]), slot),
                             entities[2] >= 0 ? RoomHolder(entities[2], slot, from, s.Length) : -1};
      for (int kind = 0; kind < 3; ++kind)
        if (holders[kind] != -1) {
          clash = {m, kind, entities[kind], holders[kind]};
          return false;
        }
    }
    return true;
  });
  return clash;
}
