/*
 * Keeps a count per room of the occupied slots in its first grid layer, filled by a full recount
 * and adjusted by single steps between recounts.
 */
#include "kernel/room_loads.h"

#include <vector>

#include "kernel/model.h"

namespace {

std::vector<int> loads;

}  // namespace

int RoomFirstLayerLoad(int room) {
  return room >= 0 && room < static_cast<int>(loads.size()) ? loads[room] : 0;
}

void RecountRoomLoads() {
  loads.assign(Rooms ? static_cast<size_t>(RoomCapacity) : 0, 0);
  for (size_t r = 0; r < loads.size(); ++r) {
    const int* grid = GridOf(Rooms[r]);
    for (int j = 0; grid && j < SlotsPerWeek; ++j) loads[r] += grid[j] >= 0;
  }
}

void ClearRoomLoads() { loads.assign(Rooms ? static_cast<size_t>(RoomCapacity) : 0, 0); }

void ChangeRoomLoad(const TEntityRec& room, int step) {
  // Until a recount or clear has sized the table, steps are dropped.
  const long long r = &room - Rooms;
  if (Rooms && r >= 0 && r < static_cast<long long>(loads.size())) loads[r] += step;
}
