// What the search keeps for the length of a run: the strings that only
// the data decide, and the data cannot change while the generation window
// is open. PrepareGenerationRun forgets them all.
#pragma once

#include <vector>

#include "kernel/availability.h"
#include "kernel/model_records.h"

void ResetSearchCaches();

// All '.' with the assignment's own conditions merged, plain kinds and
// marks: the lesson's cells of the preference test.
const char* LessonCells(int assignment);
// All '.' with BuildAssignmentAvailability of both layers: the classes of
// the candidate slots.
const char* CandidateClasses(int assignment);
// The entity's availability with its conditions written over it, marks
// included; null for no entity.
const char* EntityCells(const TEntityRec* array, int index);

// The condition lists decoded for the checks: the assignment's own, and
// a group's, teacher's or room's (an empty set for no entity).
const TConditionSet& LessonConditions(int assignment);
const TConditionSet& EntityConditions(const TEntityRec* array, int index);

// The rooms in use whose abbreviation matches the assignment's room codes:
// per room in index order, once per matching code (the order in which the
// candidate rooms are listed).
const std::vector<int>& MatchingRooms(int assignment);
// The rooms in use that match the assignment's first room code.
const std::vector<int>& FirstCodeRooms(int assignment);
// The indices of the sessions of the assignment, ascending. Only a new
// arrangement of a flexible connection moves sessions between
// assignments; it forgets them.
const std::vector<int>& AssignmentSessions(int assignment);
void ForgetAssignmentSessions();
