// The steps of the regeneration after edits, shared by its files.
#pragma once

#include <vector>

#include "kernel/model_records.h"

// The old session records the carry-over reads.
struct TOldSessions {
  TSessionRec* Records = nullptr;
  int Last = -1;  // index of the last record
};

// Which record of its kind a session's entity names, or -1. The chosen
// one counts when the plain one is ChooseId, or (chosenAlways) whenever
// neither the reassigned nor the plain one names a record.
int CarriedGroup(const TSessionRec& s);
int CarriedTeacher(const TSessionRec& s, bool chosenAlways = false);
int CarriedRoom(const TSessionRec& s, bool chosenAlways = false);

// The cell of room's grid that session x takes at slot: among the layers
// its availability allows there, one its ring holds already or the first
// free one; null when every one is another ring's, or the room has no
// grid.
int* RoomLayerFor(int x, int room, int slot);
// The half slots of a session that lie in its start day.
int SlotsInStartDay(const TSessionRec& s);
// Shows the progress meter at i of the session list (even percents only).
void ShowRegenerationProgress(int i);

// The grids from the placed sessions' Start values, and the chosen
// teachers' rows counted again.
void EnterTimetableAgain();
// The passes of matching old rings to new ones, placed lessons first,
// with the placements entered into the grids.
void CarryOverLessons(TOldSessions old);
// Every session whose walk through Next does not come back to it (a link
// outside the list or into another ring) becomes a ring of one; a ring
// that closes stays whole, whatever its size.
void RepairBrokenRings();
// Later rings that clash with earlier ones on a group, a teacher or a full
// room are taken out, then sessions whose teacher was never chosen.
void RemoveClashes();
// Flexible sessions take their old record back where their cells are free.
void RestoreFlexibleSessions(TOldSessions old);
// A ring whose members chose one room under different teachers is taken out.
void RemoveSharedChosenRooms();
