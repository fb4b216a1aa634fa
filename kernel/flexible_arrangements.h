// Other arrangements of a flexible connection's grid: its level rows are
// shifted cyclically against each other, one more arrangement per call,
// over the columns before the first column that holds a placed session.
#pragma once

#include "kernel/model_records.h"

// 1 for a grid column that may take part in a shift; rebuilt by every
// NextFlexibleArrangement.
extern int ShiftMask[SlotsPerWeek];
// Entries 1..9: the position of the shift counters of rows 1..9 between
// calls. Zeroing all ten starts the walk through the arrangements again.
extern int ShiftState[10];

// Moves the grid to the next valid arrangement and renumbers its runs; 1
// when one was found. 0 for a normal connection, for fewer than two rows,
// and when the walk is exhausted; the grid is then as the call found it.
int NextFlexibleArrangement(int connection);
// Rotates the row (with the rows tied to it by a normal connection) one
// allowed column to the left until the arrangement is valid: 0 when the
// row does not exist, else the rotations made, or the used width w when
// none is valid or a tied row above moves this one.
int TryShiftRow(int connection, int row);
