// Rebuilding the occupancy grids from the sessions' Start values, as the
// project and old solution readers do after reading the sessions.
#pragma once

#include "kernel/model_records.h"

enum class TEntryRule {
  // Entities must exist; a room layer already holding the ring counts as
  // the ring's own.
  ProjectFile,
  // Any index below ChooseId is taken; only a free room layer is taken.
  SolutionFile,
};

// The group, teacher and room whose grids the session enters; null for
// none.
TEntityRec* EntryGroup(const TSessionRec& s, TEntryRule rule);
TEntityRec* EntryTeacher(const TSessionRec& s, TEntryRule rule);
TEntityRec* EntryRoom(const TSessionRec& s, TEntryRule rule);

// Every session 0..LastSession whose ring does not close inside 0..
// LastSession becomes a ring of one, unplaced.
void RepairRings();
// For each session 0..LastSession in order: a length of one half slot sets
// HalfHourMode, the progress meter is moved, and the session is entered
// into the grids. A session outside the week is left unplaced; a ring that
// finds no room layer is taken out. Then every placed session with a
// chosen teacher is linked to its teacher-assignment row.
void EnterSessions(TEntryRule rule);
