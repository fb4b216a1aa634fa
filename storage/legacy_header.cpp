/*
 * Checks the integers of an old project header and then copies them into the counts and settings
 * of the model. CheckLegacyHeader changes nothing, so a refused header leaves the model as it was.
 * ApplyLegacyHeader tests nothing and relies on that check having passed.
 */
#include <algorithm>

#include "kernel/model.h"
#include "storage/file_header.h"
#include "storage/legacy_reader.h"
#include "storage/settings.h"

namespace {

// Positions in the header's Values, in stored order; moving an entry changes which number is read.
enum : int {
  kDays = 0,
  kHours,
  kBreaks15,  // break 1 + 21 x break 5
  kBreaks26,  // break 2 + 21 x break 6
  kDefaultMax,
  kDefaultMin,
  kSubjects,
  kGroups,
  kTeachers,
  kRooms,
  kAssignments,
  kBreak3,
  kBreak4,
  kHalfHourMode,
  kTeacherRows,
};

// Two breaks of 0 to 20 share one number, so the largest is 20 x 21 + 20 = 440.
constexpr int MaxPackedBreaks = 20 * 21 + 20;

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

// The all_of range runs from kSubjects up to and including kAssignments, so those five counts must
// stay neighbours in the enum.
bool ValuesAreValid(const int* v) {
  return InRange(v[kDays], 1, 7) && InRange(v[kHours], 1, 20) &&
         InRange(v[kBreaks15], 0, MaxPackedBreaks) && InRange(v[kBreaks26], 0, MaxPackedBreaks) &&
         InRange(v[kBreak3], 0, 20) && InRange(v[kBreak4], 0, 20) &&
         InRange(v[kHalfHourMode], 0, 1) &&
         std::all_of(v + kSubjects, v + kAssignments + 1, [](int n) { return n >= 0; }) &&
         v[kTeacherRows] >= 0;
}

// Rows of teacher assignments are stored from 'A' on.
bool HasTeacherRows(char version) { return version >= 'A'; }

}  // namespace

TFileFailure CheckLegacyHeader(const TFileHeader& header) {
  const int* v = header.Values;
  if (!ValuesAreValid(v)) return TFileFailure::Incompatible;
  // The teacher rows count against their capacity only where the version stores them; for older
  // ones the number is not used.
  const bool fits = v[kSubjects] <= SubjectNameCapacity && v[kGroups] <= GroupCapacity &&
                    v[kTeachers] <= TeacherCapacity && v[kRooms] <= RoomCapacity &&
                    v[kAssignments] <= AssignmentCapacity &&
                    (!HasTeacherRows(header.Version) || v[kTeacherRows] <= TeacherAssignmentCapacity);
  return fits ? TFileFailure::None : TFileFailure::TooLarge;
}

void ApplyLegacyHeader(const TFileHeader& header) {
  const int* v = header.Values;
  DayCount = v[kDays];
  HourCount = v[kHours];
  // A packed value of 45 gives break 1 = 45 % 21 = 3 and break 5 = 45 / 21 = 2.
  const int breaks[6] = {v[kBreaks15] % 21, v[kBreaks26] % 21, v[kBreak3],
                         v[kBreak4],        v[kBreaks15] / 21, v[kBreaks26] / 21};
  std::copy(breaks, breaks + 6, BreakHours);
  DefaultMaxPerDay = v[kDefaultMax];
  DefaultMinPerDay = v[kDefaultMin];
  SubjectNameCount = v[kSubjects];
  GroupCount = v[kGroups];
  TeacherCount = v[kTeachers];
  RoomCount = v[kRooms];
  AssignmentCount = v[kAssignments];
  HalfHourMode = v[kHalfHourMode];
  // Before 'A' no rows are stored, so none is in use.
  TeacherAssignmentCount = HasTeacherRows(header.Version) ? v[kTeacherRows] : 0;
  // NoteLineFlags later raises three of these flags while the assignment lines are read. It never
  // lowers one, so they must start at 0.
  UsePrGrAsView = HasUndeterminedTeachers = HasRoomLists = HasFlexibleConnections = 0;
  UsePreferenceMacros = LockNames = 0;
  FileVersion = header.Version;
  DeriveDayBlocks();
}
