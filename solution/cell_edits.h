// What a cell of a solution view holds, and emptying it.
#pragma once

#include "kernel/model_records.h"

// The session the row's grid holds at the cell (rooms: layer 0); -1 when
// none, or when rows is none of the three arrays, the row is no record
// or the cell lies outside the week.
int CellSession(const TEntityRec* rows, int row, int day, int half);

// Takes out what the cell holds: the session's whole ring, its chosen
// teachers released; else the cell's free text. Both mark the solution
// modified.
void ClearCell(const TEntityRec* rows, int row, int day, int half);

// A free-text record made empty for a new text (the first with no slot or
// no line of text); -1 when all are in use.
int NewFreeText();

// The teacher-assignment row's use count of the session's chosen teacher,
// raised (Count) or lowered (Release) when no placed session of the same
// line outside the session's ring has that teacher. Sessions whose
// teacher is not chosen are left alone.
void CountChosenTeacher(int session);
void ReleaseChosenTeacher(int session);
// The same once for each line of the ring: what placing it (Count) or
// taking it out (Release) does to the counts.
void CountRingTeachers(int ring);
void ReleaseRingTeachers(int ring);
