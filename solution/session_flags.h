// Fixing and marking sessions in a timetable cell, a row's timetable or
// the whole timetable. Fixed (bit 1) and marked (bit 2) exclude each
// other; the generator's lock (bit 4) is never touched here.
#pragma once

#include "kernel/model_records.h"

constexpr uint8_t FixedFlag = 1;
constexpr uint8_t MarkedFlag = 2;
constexpr uint8_t LockFlag = 4;

// The ring of the cell's session is fixed, or unfixed when it was; a
// marked ring loses the mark. An empty cell: nothing.
void ToggleFixed(const TEntityRec* rows, int row, int day, int half);
// The same with the mark, unfixing.
void ToggleMarked(const TEntityRec* rows, int row, int day, int half);
// Every ring in the row's timetable takes the cell's fixed bit, unmarked.
void FixRowTimetable(const TEntityRec* rows, int row, int day, int half);
// Every ring in the row's timetable takes the cell's marked bit, unfixed.
void MarkRowTimetable(const TEntityRec* rows, int row, int day, int half);
// Every placed session takes the cell's fixed bit, unmarked.
void FixAllPlaced(const TEntityRec* rows, int row, int day, int half);
