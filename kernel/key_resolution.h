// Resolution of the assignment lines: codes into record indices, session
// texts into work records, and every connection's member list and
// distribution grid rebuilt. Beside it, small services of the kernel on
// connections, occupancy grids, chosen teachers and entity comments.
#pragma once

#include "kernel/model_records.h"

// Entries of a work record's length texts that are read (and kept).
constexpr int SessionEntries = 14;

// Member count of each connection number, valid after a resolution.
extern signed char ConnectionSize[ConnectionTableSize];

// Works only while KeysDirty is set (and never clears it); 1 when resolved
// or nothing was to be done, 0 on failure with its message shown. A
// failure leaves Connections (member lists, kinds, grids) as it was.
int ResolveAssignmentKeys();

// Entries of the connection's member list, at most 100; 0 without a list.
float ConnectionSizeOf(int connection);
// Frees the occupancy of the week's slots of every teacher, group and room
// in use (the first layer of a room).
void ClearAllOccupancy();
// Gives a placed session whose teacher is chosen from a teacher-assignment
// row that row, and counts the chosen teacher's use of it.
void LinkChosenTeacherRow(int session);

// Between the comment records and EntityCommentBuffer, for a record of
// Teachers, Groups or Rooms. Load returns 1 when the entity has a comment.
int LoadEntityComment(const TEntityRec* entities, int index);
void StoreEntityComment(const TEntityRec* entities, int index);
