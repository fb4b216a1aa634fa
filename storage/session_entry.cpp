#include "storage/session_entry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kernel/availability.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/room_loads.h"
#include "kernel/rings.h"
#include "kernel/window_services.h"

namespace {

enum TRingState : uint8_t { kUnseen, kOnPath, kOnRing, kBroken };

int SessionsInUse() { return std::clamp(LastSession + 1, 0, SessionCapacity); }

// Walks from first along Next until the walk meets itself (a ring closes
// there), leaves 0..n-1 or meets a session already judged.
void JudgeWalk(int first, int n, std::vector<uint8_t>& state) {
  std::vector<int> path;
  int j = first;
  while (j >= 0 && j < n && state[j] == kUnseen) {
    state[j] = kOnPath;
    path.push_back(j);
    j = Sessions[j].Next;
  }
  const bool closes = j >= 0 && j < n && state[j] == kOnPath;
  bool onRing = false;
  for (int i : path) {
    onRing = onRing || (closes && i == j);
    state[i] = onRing ? kOnRing : kBroken;
  }
}

bool Exists(const TEntityRec* array, int i, bool (*isReal)(int), TEntryRule rule) {
  return isReal(i) && (rule == TEntryRule::SolutionFile || array[i].Id <= ChooseId);
}

// The entity whose grid a session enters: the first candidate that
// qualifies; the chosen one only when the plain one is ChooseId.
TEntityRec* EntityFor(TEntityRec* array, bool (*isReal)(int), int reassigned, int plain,
                      int chosen, TEntryRule rule) {
  if (Exists(array, reassigned, isReal, rule)) return &array[reassigned];
  if (Exists(array, plain, isReal, rule)) return &array[plain];
  if (plain == ChooseId && Exists(array, chosen, isReal, rule)) return &array[chosen];
  return nullptr;
}

}  // namespace

TEntityRec* EntryGroup(const TSessionRec& s, TEntryRule rule) {
  return EntityFor(Groups, IsRealGroup, s.ReassignedGroup, s.Group, NoneId, rule);
}

TEntityRec* EntryTeacher(const TSessionRec& s, TEntryRule rule) {
  return EntityFor(Teachers, IsRealTeacher, s.ReassignedTeacher, s.Teacher, s.ChosenTeacher, rule);
}

TEntityRec* EntryRoom(const TSessionRec& s, TEntryRule rule) {
  return EntityFor(Rooms, IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom, rule);
}

namespace {

void EnterPlain(TEntityRec* entity, int slot, int n) {
  if (int* grid = entity ? GridOf(*entity) : nullptr) grid[slot] = n;
}

// The layer of the room's grid that takes n at the slot; kRingThere when
// the ring holds it already, kNoLayer when other rings hold every layer.
constexpr int kRingThere = -1;
constexpr int kNoLayer = -2;

int RoomLayerFor(const int* grid, int layers, int slot, int n, TEntryRule rule) {
  for (int layer = 0; layer < layers; ++layer) {
    const int entry = grid[layer * SlotsPerWeek + slot];
    if (entry == -1) return layer;
    if (rule == TEntryRule::ProjectFile && SameChain(entry, n)) return kRingThere;
  }
  return kNoLayer;
}

// The layer for each of the session's slots; false when a slot has none.
bool FindRoomLayers(const TSessionRec& s, const TEntityRec& room, int n, TEntryRule rule,
                    int* layerAt) {
  const int* grid = GridOf(room);
  const int layers = std::clamp(RoomCapacityAt(room.Availability, s.Start, s.Length), 0, RoomLayers);
  for (int slot = s.Start; slot < s.Start + s.Length; ++slot)
    if ((layerAt[slot] = RoomLayerFor(grid, layers, slot, n, rule)) == kNoLayer) return false;
  return true;
}

// The room is tried at every slot before anything is written, so that a
// ring taken out leaves no other session's entry overwritten.
void EnterSession(int n, TEntryRule rule) {
  TSessionRec& s = Sessions[n];
  const int week = std::min(DayCount * HourCount * 2, SlotsPerWeek);
  if (s.Start < 0 || s.Start >= week || s.Start + s.Length > week) {
    s.Start = -1;
    return;
  }
  TEntityRec* room = EntryRoom(s, rule);
  int* roomGrid = room ? GridOf(*room) : nullptr;
  int layerAt[SlotsPerWeek];
  if (roomGrid && !FindRoomLayers(s, *room, n, rule, layerAt)) {
    RemoveChain(n);
    // Members without a line are none RemoveChain takes out; left placed,
    // they would be entered on their own turn.
    ForEachRingMember(n, [](int m) {
      RemoveChainMember(&Sessions[m], m, -1);
      return true;
    });
    return;
  }
  TEntityRec* group = EntryGroup(s, rule);
  TEntityRec* teacher = EntryTeacher(s, rule);
  for (int slot = s.Start; slot < s.Start + s.Length; ++slot) {
    EnterPlain(group, slot, n);
    EnterPlain(teacher, slot, n);
    if (roomGrid && layerAt[slot] >= 0) roomGrid[layerAt[slot] * SlotsPerWeek + slot] = n;
  }
}

}  // namespace

void RepairRings() {
  const int n = SessionsInUse();
  std::vector<uint8_t> state(n, kUnseen);
  for (int i = 0; i < n; ++i) {
    if (state[i] == kUnseen) JudgeWalk(i, n, state);
    if (state[i] == kBroken) {
      Sessions[i].Next = i;
      Sessions[i].Start = -1;
    }
  }
}

// The chosen teachers' rows are linked once every ring has its place, so
// that only sessions that stay placed count as groups given to a teacher.
void EnterSessions(TEntryRule rule) {
  const int n = SessionsInUse();
  int shown = -1;
  for (int i = 0; i < n; ++i) {
    if (Sessions[i].Length == 1) HalfHourMode = 1;
    const int percent = static_cast<int>(static_cast<long long>(i) * 100 / n);
    if (percent % 2 == 0 && percent != shown) KernelWindow().SetMeterPercent(shown = percent);
    EnterSession(i, rule);
  }
  for (int i = 0; i < n; ++i) LinkChosenTeacherRow(i);
  RecountRoomLoads();
}
