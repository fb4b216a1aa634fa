// What reading a file takes out of the timetable it holds (a ring whose
// room has no free layer, a ring that does not close, a start outside the
// week), told to the planner once the file is read.
#pragma once

#include <vector>

#include "storage/session_entry.h"

struct TStoredPlacement {
  int Session;
  int Start;
};

// The lessons (sessions of an assignment line) placed as the file holds
// them, before the grids are entered.
std::vector<TStoredPlacement> StoredPlacements();
// One warning box naming each of those lessons that is unplaced now, where
// the file had it; nothing when none is.
void TellTakenOutLessons(const std::vector<TStoredPlacement>& stored, TEntryRule rule);
