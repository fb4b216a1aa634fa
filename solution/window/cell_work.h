// The work tables of the painting of one timetable cell, filled anew for
// every cell painted.
#pragma once

#include "kernel/model_records.h"

// Sessions of the cell's row on the cell's day, by layer and half slot of
// the day (-1 none); rooms compact their layers from 0 upwards.
extern int CellLayers[RoomLayers][40];
// Line bands of the two areas of the cell being painted.
extern int FirstHalfLines;
extern int SecondHalfLines;
// 1 while the first area is painted.
extern int PaintingFirstHalf;

// The count of the entity array (Teachers, Groups, Rooms); 0 for any other.
int EntityCountOf(const TEntityRec* rows);
// The session at a week slot in a layer of the row's occupancy grid; -1
// when none, or when the row, slot or layer is outside its array.
int OccupancyAt(const TEntityRec* rows, int row, int slot, int layer = 0);
