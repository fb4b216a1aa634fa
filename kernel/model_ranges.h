// The bounds that code walking the model keeps to, so that a count or a
// number read from bad data never leads outside an array.
#pragma once

#include <algorithm>

#include "kernel/model.h"

// Assignment lines in use, kept inside the array.
inline int AssignmentLines() {
  return Assignments ? std::clamp(AssignmentCount, 0, AssignmentCapacity) : 0;
}

inline int TeacherAssignmentRows() {
  return TeacherAssignments ? std::clamp(TeacherAssignmentCount, 0, TeacherAssignmentCapacity)
                            : 0;
}

inline bool IsAssignmentIndex(int a) { return a >= 0 && a < AssignmentCapacity; }

// Connection numbers 1..999 have an entry with members; 0 never has any.
inline bool InConnectionTable(int number) {
  return number >= 1 && number < ConnectionTableSize;
}

// The connection a line's sessions are built in: its flexible connection
// when it has one, else its normal one; 0 when none.
inline int BuildingConnection(const TAssignmentRec& a) {
  if (InConnectionTable(a.FlexConnection)) return a.FlexConnection;
  if (InConnectionTable(a.Connection)) return a.Connection;
  return 0;
}
