// Placing and removing whole session rings in the occupancy grids of
// their groups, teachers and rooms.
#include "kernel/rings.h"

#include <algorithm>
#include <initializer_list>

#include "kernel/availability.h"
#include "kernel/model.h"
#include "kernel/room_loads.h"

namespace {

bool IsRealAssignment(int a) { return a >= 0 && a < AssignmentCapacity; }

int WeekSlots() { return std::clamp(DayCount * HourCount * 2, 0, SlotsPerWeek); }

int DayOf(int slot) { return slot / std::max(1, HourCount * 2); }

// The entity a member is placed in: the first candidate that is a real
// index and names a record in use; null when none does.
TEntityRec* PlacingEntity(TEntityRec* array, bool (*isReal)(int),
                          std::initializer_list<int> candidates) {
  for (int i : candidates)
    if (isReal(i) && array[i].Id <= ChooseId) return &array[i];
  return nullptr;
}

struct MemberEntities {
  TEntityRec* group;
  TEntityRec* teacher;
  TEntityRec* room;
};

MemberEntities PlacingEntities(const TSessionRec& s) {
  return {PlacingEntity(Groups, IsRealGroup, {s.ReassignedGroup, s.Group}),
          PlacingEntity(Teachers, IsRealTeacher, {s.ReassignedTeacher, s.Teacher, s.ChosenTeacher}),
          PlacingEntity(Rooms, IsRealRoom, {s.ReassignedRoom, s.Room, s.ChosenRoom})};
}

// Rooms hold as many rings at once as their availability allows over the
// member's own slots (the characters beyond the week string are not read).
int RoomLayersAt(const TEntityRec& room, int start, int length) {
  int from = std::max(start, 0);
  int to = std::min(start + length, SlotsPerWeek);
  if (to <= from) return 0;
  return std::clamp(RoomCapacityAt(room.Availability, from, to - from), 0, RoomLayers);
}

// Writes m into the first of the layers whose entry at slot is free or held
// by m's own ring; false when other rings hold them all. An entity without
// a grid claims nothing and refuses nothing.
bool Claim(const TEntityRec* entity, int layers, int slot, int m, bool isRoom) {
  int* grid = entity ? GridOf(*entity) : nullptr;
  if (!grid) return true;
  for (int layer = 0; layer < layers; ++layer) {
    int& entry = grid[layer * SlotsPerWeek + slot];
    if (entry < 0 || SameChain(entry, m)) {
      if (isRoom && layer == 0 && entry < 0) ChangeRoomLoad(*entity, 1);
      entry = m;
      return true;
    }
  }
  return false;
}

// Only the head refuses: a later member leaves another ring's slot alone.
bool ClaimSlot(const MemberEntities& e, int roomLayers, int slot, int m, bool isHead) {
  if (!Claim(e.group, 1, slot, m, false) && isHead) return false;
  if (!Claim(e.teacher, 1, slot, m, false) && isHead) return false;
  return Claim(e.room, roomLayers, slot, m, true) || !isHead;
}

bool HeldByRing(int entry, int m) { return entry >= 0 && SameChain(entry, m); }

// Layers above a freed entry move down so that the occupied layers of a
// slot stay contiguous from layer 0; layer 9 keeps its value.
void ClearRoomSlot(const TEntityRec& room, int* grid, int j, int m) {
  const bool held = grid[j] >= 0;
  for (int layer = 0; layer < RoomLayers; ++layer) {
    if (!HeldByRing(grid[layer * SlotsPerWeek + j], m)) continue;
    grid[layer * SlotsPerWeek + j] = -1;
    for (int k = layer; k < RoomLayers - 1; ++k)
      grid[k * SlotsPerWeek + j] = grid[(k + 1) * SlotsPerWeek + j];
  }
  ChangeRoomLoad(room, (grid[j] >= 0 ? 1 : 0) - (held ? 1 : 0));
}

// The half slots a placed member covers inside the week: the only ones
// where placing wrote it.
struct SlotRange {
  int from;
  int to;
};

SlotRange OwnSlots(int start, int length) {
  return {std::max(start, 0), std::clamp(start + length, 0, WeekSlots())};
}

// Removal looks at every candidate that is a real index, not only the
// first: the record of a candidate may have been emptied since the ring was
// placed, and the ring must not stay behind in the grid placing chose.
void ClearRingFrom(TEntityRec* array, bool (*isReal)(int), std::initializer_list<int> candidates,
                   int m, SlotRange slots, bool isRoom) {
  for (int i : candidates) {
    int* grid = isReal(i) ? GridOf(array[i]) : nullptr;
    if (!grid) continue;
    for (int j = slots.from; j < slots.to; ++j) {
      if (isRoom)
        ClearRoomSlot(array[i], grid, j, m);
      else if (HeldByRing(grid[j], m))
        grid[j] = -1;
    }
  }
}

}  // namespace

int SameChain(int a, int b) {
  if (!SessionAt(a) || !SessionAt(b)) return 0;
  if (a == b) return 1;
  if (Sessions[a].Next == a || Sessions[b].Next == b) return 0;
  bool found = false;
  ForEachRingMember(a, [&](int i) {
    found = i == b;
    return !found;
  });
  return found ? 1 : 0;
}

void PlaceChain(int session, int start) {
  if (!SessionAt(session) || start < 0 || start >= WeekSlots()) return;
  int head = ChainHead(session);
  ForEachRingMember(head, [&](int m) {
    TSessionRec& member = Sessions[m];
    if (!IsRealAssignment(member.Assignment)) return true;
    return PlaceChainMember(&member, m, start, m == head) != 0;
  });
  SolutionModified = 1;
}

int PlaceChainMember(TSessionRec* member, int m, int start, unsigned char isHead) {
  if (!member || m < 0 || m > LastSession || m >= SessionCapacity) return 0;
  int shift = (member->Offset + member->UnitIndex) * (2 - HalfHourMode);
  member->Start = start + shift;
  MemberEntities entities = PlacingEntities(*member);
  int roomLayers = entities.room ? RoomLayersAt(*entities.room, member->Start, member->Length) : 0;
  for (int i = start; i < start + member->Length; ++i) {
    int slot = i + shift;
    if (slot < 0 || slot >= SlotsPerWeek || DayOf(slot) > DayOf(start)) continue;
    if (!ClaimSlot(entities, roomLayers, slot, m, isHead)) {
      RemoveChain(m);
      return 0;
    }
  }
  return 1;
}

int RemoveChain(int session) {
  if (!SessionAt(session)) return -1;
  int result = -1;
  ForEachRingMember(session, [&](int m) {
    if (IsRealAssignment(Sessions[m].Assignment))
      result = RemoveChainMember(&Sessions[m], m, result);
    return true;
  });
  SolutionModified = 1;
  return result;
}

int RemoveChainMember(TSessionRec* member, int m, int previous) {
  if (!member) return previous;
  if (previous == -1) previous = member->Start;
  const SlotRange slots = OwnSlots(member->Start, member->Length);
  member->Start = -1;
  const TSessionRec& s = *member;
  ClearRingFrom(Groups, IsRealGroup, {s.ReassignedGroup, s.Group}, m, slots, false);
  ClearRingFrom(Teachers, IsRealTeacher, {s.ReassignedTeacher, s.Teacher, s.ChosenTeacher}, m,
                slots, false);
  ClearRingFrom(Rooms, IsRealRoom, {s.ReassignedRoom, s.Room, s.ChosenRoom}, m, slots, true);
  return previous;
}
