// Figures of one row of a timetable (a teacher, a group or a room), in
// half slots, and the summary line a solution window shows for it.
#pragma once

#include <string>

#include "kernel/model_records.h"

struct TRowStats {
  int TimeAtSchool;  // first to last lesson of each block of each day
  int Gaps;          // free half slots inside those spans
  int Unplaced;      // class hours not placed, at least 0
  int Placed;        // occupied half slots (rooms: every layer)
};

// false, stats untouched, when rows is none of the three arrays or the
// row is no record in use.
bool ComputeRowStats(const TEntityRec* rows, int row, TRowStats& stats);

// Sessions reassigned away from the row: their own or chosen entity is
// the row and their reassigned one is real.
int ReassignedAwayCount(const TEntityRec* rows, int row);

// The summary of the row in view of view kind 1 teacher, 2 group, 3 room,
// 4 all teachers, 5 all groups, 6 all rooms (CP1252, lines split by
// '\n'); empty when there is no such row: the label keeps its text.
std::string SummaryLineText(int viewKind, int row);
