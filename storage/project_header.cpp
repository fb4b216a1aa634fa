/*
 * Translates between the header's integers and the model's week shape, counts and options.
 * CheckProjectHeader judges the values, ranges before capacities; ApplyProjectHeader stores them
 * without a check of its own, so it must run only on a header that passed. CurrentProjectHeader
 * fills the same positions from the model, for a save and for the project digest.
 */
#include "storage/project_header.h"

#include <algorithm>

#include "kernel/model.h"
#include "storage/settings.h"

namespace {

// Positions of the values (0-based).
enum : int {
  // The order is the file's, so a value inserted in the middle would shift those that follow. The
  // breaks take 10 to 15, kDefaultMax is 16 and kDepartmentLines 26; positions 27 to 29 have no
  // name.
  kDays = 0,
  kHours,
  kSubjects,
  kGroups,
  kTeachers,
  kRooms,
  kAssignments,
  kTeacherRows,
  kLastSession,
  kFreeTexts,
  kBreaks,  // six values
  kDefaultMax = kBreaks + 6,
  kDefaultMin,
  kHalfHourMode,
  kHalfHourStarts,
  kUsePrGrAsView,
  kUndetermined,
  kRoomLists,
  kFlexible,
  kMacros,
  kLockNames,
  kDepartmentLines,
};
// HeaderDigest zeroes these two positions by the header file's constants, so enum and constants
// must agree.
static_assert(kLastSession == ProjectHeaderLastSession && kFreeTexts == ProjectHeaderFreeTexts);

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

int Counted(int count, int capacity) { return std::clamp(count, 0, capacity); }

bool ShapeIsValid(const int* v) {
  if (!InRange(v[kDays], 1, 7) || !InRange(v[kHours], 1, 20)) return false;
  for (int j = 0; j < 6; ++j)
    if (!InRange(v[kBreaks + j], 0, 20)) return false;
  return InRange(v[kHalfHourMode], 0, 1) && v[kLastSession] >= -1;
}

bool CountsAreValid(const int* v, bool withDepartments) {
  // Runs over positions 2 to 9 and passes over the last session, which is an index and may be -1
  // for an empty list.
  for (int i = kSubjects; i <= kFreeTexts; ++i)
    if (i != kLastSession && v[i] < 0) return false;
  return !withDepartments || v[kDepartmentLines] >= 0;
}

bool CountsFit(const int* v, bool withDepartments) {
  // Counts may equal their capacity, but the last session is an index and must stay below it: with
  // room for 100 sessions, 99 is the highest.
  return v[kSubjects] <= SubjectNameCapacity && v[kGroups] <= GroupCapacity &&
         v[kTeachers] <= TeacherCapacity && v[kRooms] <= RoomCapacity &&
         v[kAssignments] <= AssignmentCapacity && v[kTeacherRows] <= TeacherAssignmentCapacity &&
         v[kLastSession] < SessionCapacity && v[kFreeTexts] <= FreeTextCapacity &&
         (!withDepartments || v[kDepartmentLines] <= DepartmentLineCapacity);
}

}  // namespace

TFileFailure CheckProjectHeader(const TFileHeader& header) {
  const int* v = header.Values;
  // Position 26 is tested as a count only from 'L' on; for older files it is ignored.
  const bool withDepartments = header.Version >= 'L';
  if (!ShapeIsValid(v) || !CountsAreValid(v, withDepartments)) return TFileFailure::Incompatible;
  return CountsFit(v, withDepartments) ? TFileFailure::None : TFileFailure::TooLarge;
}

void ApplyProjectHeader(const TFileHeader& header) {
  const int* v = header.Values;
  DayCount = v[kDays];
  HourCount = v[kHours];
  SubjectNameCount = v[kSubjects];
  GroupCount = v[kGroups];
  TeacherCount = v[kTeachers];
  RoomCount = v[kRooms];
  AssignmentCount = v[kAssignments];
  TeacherAssignmentCount = v[kTeacherRows];
  LastSession = v[kLastSession];
  FreeTextCount = v[kFreeTexts];
  for (int j = 0; j < 6; ++j) BreakHours[j] = v[kBreaks + j];
  DefaultMaxPerDay = v[kDefaultMax];
  DefaultMinPerDay = v[kDefaultMin];
  HalfHourMode = v[kHalfHourMode];
  HalfHourStarts = v[kHalfHourStarts];
  UsePrGrAsView = v[kUsePrGrAsView];
  HasUndeterminedTeachers = v[kUndetermined];
  HasRoomLists = v[kRoomLists];
  HasFlexibleConnections = v[kFlexible];
  UsePreferenceMacros = v[kMacros];
  LockNames = v[kLockNames];
  // Files before 'L' hold no department lines.
  DepartmentLineCount = header.Version >= 'L' ? v[kDepartmentLines] : 0;
  FileVersion = header.Version;
  DeriveDayBlocks();
}

// Counts beyond their arrays are never written: the header says what the
// body holds.
void CurrentProjectHeader(int (&v)[ProjectHeaderValues]) {
  // Zeroing first gives positions 27 to 29 a fixed value in the file and in the digest.
  for (int i = 0; i < ProjectHeaderValues; ++i) v[i] = 0;
  v[kDays] = DayCount;
  v[kHours] = HourCount;
  v[kSubjects] = Counted(SubjectNameCount, SubjectNameCapacity);
  v[kGroups] = Counted(GroupCount, GroupCapacity);
  v[kTeachers] = Counted(TeacherCount, TeacherCapacity);
  v[kRooms] = Counted(RoomCount, RoomCapacity);
  v[kAssignments] = Counted(AssignmentCount, AssignmentCapacity);
  v[kTeacherRows] = Counted(TeacherAssignmentCount, TeacherAssignmentCapacity);
  // Kept between -1 and the last valid index, which matches the LastSession + 1 records, 0 to
  // SessionCapacity, that WriteSessions writes.
  v[kLastSession] = std::clamp(LastSession, -1, SessionCapacity - 1);
  v[kFreeTexts] = Counted(FreeTextCount, FreeTextCapacity);
  for (int j = 0; j < 6; ++j) v[kBreaks + j] = BreakHours[j];
  v[kDefaultMax] = DefaultMaxPerDay;
  v[kDefaultMin] = DefaultMinPerDay;
  v[kHalfHourMode] = HalfHourMode;
  v[kHalfHourStarts] = HalfHourStarts;
  v[kUsePrGrAsView] = UsePrGrAsView;
  v[kUndetermined] = HasUndeterminedTeachers;
  v[kRoomLists] = HasRoomLists;
  v[kFlexible] = HasFlexibleConnections;
  v[kMacros] = UsePreferenceMacros;
  v[kLockNames] = LockNames;
  v[kDepartmentLines] = Counted(DepartmentLineCount, DepartmentLineCapacity);
}
