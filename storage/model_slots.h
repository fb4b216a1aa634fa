// Free slots and counts of the model's arrays, as the table events use
// them: a free slot is a record whose Id is NoneId; an array's count is one
// past its highest record in use.
#pragma once

#include "kernel/model.h"

template <typename Rec>
int FirstFreeSlot(const Rec* records, int capacity) {
  if (!records) return -1;
  for (int i = 0; i < capacity; ++i)
    if (records[i].Id == NoneId) return i;
  return -1;
}

template <typename Rec>
int CountInUse(const Rec* records, int capacity) {
  if (!records) return 0;
  for (int i = capacity - 1; i >= 0; --i)
    if (records[i].Id != NoneId) return i + 1;
  return 0;
}

// Every byte 0 and the given references NoneId: the model's empty records.
void EmptySubjectName(TSubjectNameRec& r);
void EmptyAssignment(TAssignmentRec& r);
void EmptyTeacherAssignment(TTeacherAssignmentRec& r);
void EmptyDepartmentLine(TDepartmentLineRec& r);
// Keeps the occupancy handle; a record with a grid gets its availability
// all '.' and its grid cells (cells of them) -1.
void EmptyEntity(TEntityRec& r, int cells);
