// What the project-file reader puts right in the records it has read,
// before anything else uses them.
#pragma once

#include "kernel/model_records.h"

// Characters of the week's availability that mean nothing become '.';
// rooms keep their capacity digits.
void CleanAvailability(TEntityRec* array, int count, bool isRoom);
// A line without a subject code is emptied; every line's room is found
// again from its room codes; the project flags the lines imply are set.
void CleanAssignmentLines();
// UsePreferenceMacros := 1 when a teacher, group or room has conditions.
void NotePreferenceMacros();
// A row whose Id is not its index is emptied; the count ends after the
// last row in use.
void CleanTeacherAssignmentRows();
void RecountDepartmentLines();
// The last byte of each 1200-byte comment ends its text.
void TerminateComments();
