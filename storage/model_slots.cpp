/*
 * Puts records of the model back to their empty state. Bytes become 0, but references become
 * NoneId, because 0 would point at the first record; an Id of NoneId is also what marks the slot
 * as free.
 */
#include "storage/model_slots.h"

#include <algorithm>
#include <cstring>

#include "kernel/handles.h"

void EmptySubjectName(TSubjectNameRec& r) {
  std::memset(&r, 0, sizeof r);
  r.Id = NoneId;
}

void EmptyAssignment(TAssignmentRec& r) {
  std::memset(&r, 0, sizeof r);
  r.Id = r.Subject = r.Group = r.Teacher = r.Room = r.Activity = NoneId;
  r.Connection = r.FlexConnection = r.FlexLevel = NoneId;
}

void EmptyTeacherAssignment(TTeacherAssignmentRec& r) {
  std::memset(&r, 0, sizeof r);
  r.Id = r.Subject = NoneId;
  std::fill(std::begin(r.Teachers), std::end(r.Teachers), NoneId);
}

void EmptyDepartmentLine(TDepartmentLineRec& r) {
  std::memset(&r, 0, sizeof r);
  r.Id = r.Subject = NoneId;
  std::fill(std::begin(r.Teachers), std::end(r.Teachers), NoneId);
}

void EmptyEntity(TEntityRec& r, int cells) {
  const THandle grid = r.Occupancy;
  std::memset(&r, 0, sizeof r);
  r.Id = NoneId;
  r.Occupancy = grid;
  int* occupancy = GridOf(r);
  // A record without a grid keeps its availability at zero bytes instead of '.'.
  if (!occupancy) return;
  std::memset(r.Availability, '.', sizeof r.Availability);
  // The smaller of the two sizes wins: a block of 560 bytes holds 140 four-byte ints, so asking
  // for 280 cells fills 140.
  const int held = static_cast<int>(HandleBlockSize(grid) / sizeof(int));
  std::fill(occupancy, occupancy + std::min(cells, held), -1);
}
