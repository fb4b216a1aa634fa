// The entities a session's placement occupies, as the carry-over reads them.
#include <algorithm>

#include "kernel/availability.h"
#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/window_services.h"

int CarriedGroup(const TSessionRec& s) {
  return EffectiveEntity(Groups, IsRealGroup, s.ReassignedGroup, s.Group, NoneId, false, true);
}

int CarriedTeacher(const TSessionRec& s, bool chosenAlways) {
  return EffectiveEntity(Teachers, IsRealTeacher, s.ReassignedTeacher, s.Teacher, s.ChosenTeacher,
                         chosenAlways, true);
}

int CarriedRoom(const TSessionRec& s, bool chosenAlways) {
  return EffectiveEntity(Rooms, IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom, chosenAlways, true);
}

// Picks the lowest layer whose cell is empty (-1) or already holds a session of x's own chain. It
// only finds the cell and writes nothing; null means that the room has no grid or no layer left
// for this slot.
int* RoomLayerFor(int x, int room, int slot) {
  int* grid = GridOf(Rooms[room]);
  if (!grid) return nullptr;
  const TSessionRec& s = Sessions[x];
  // The capacity is clamped because it bounds the layer index into the grid below.
  const int layers = std::clamp(RoomCapacityAt(Rooms[room].Availability, s.Start, s.Length), 0, RoomLayers);
  for (int layer = 0; layer < layers; ++layer) {
    int& cell = grid[layer * SlotsPerWeek + slot];
    if (cell == -1 || (cell >= 0 && SameChain(cell, x))) return &cell;
  }
  return nullptr;
}

int SlotsInStartDay(const TSessionRec& s) {
  const int day = 2 * std::max(HourCount, 1);
  // With 6 hours a day has 12 slots: a session at slot 10 of length 4 meets its day's end at 12
  // and so takes 2 slots.
  const int dayEnd = (s.Start / day + 1) * day;
  return std::clamp(std::min<int>(s.Length, dayEnd - s.Start), 0, SlotsPerWeek - s.Start);
}

void ShowRegenerationProgress(int i) {
  if (LastSession <= 0) return;
  // Widened before the product, so that a large index cannot overflow int.
  const int percent = static_cast<int>(static_cast<long long>(i) * 100 / LastSession);
  if (percent % 2 == 0) KernelWindow().SetMeterPercent(percent);
}
