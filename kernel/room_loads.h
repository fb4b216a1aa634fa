// Per room, how many slots the first layer of its grid holds. The ring
// routines keep it as they write, so that the search's room choice reads
// it instead of counting; whatever writes grids another way recounts.
#pragma once

#include "kernel/model_records.h"

// 0 for an index outside the rooms.
int RoomFirstLayerLoad(int room);
// Counts every room again from its grid.
void RecountRoomLoads();
// Every room empty, as after its grid was cleared: nothing to count.
void ClearRoomLoads();
// The ring routines' step: the first layer of room gained (+1) or lost
// (-1) an entry.
void ChangeRoomLoad(const TEntityRec& room, int step);
