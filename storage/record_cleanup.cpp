/*
 * Puts loaded records in order: unknown availability marks, lines without a subject code and
 * misplaced rows are reset, comments are terminated, and counts and option flags are derived from
 * the records. The flags are set to 1 here but not cleared, so an earlier 1 stays.
 */
#include "storage/record_cleanup.h"

#include <cstring>

#include "kernel/model.h"
#include "storage/code_lookup.h"
#include "storage/settings.h"

namespace {

constexpr int CommentBytes = 1200;

bool IsKnownMark(char c, bool isRoom) {
  // strchr also finds the terminating NUL, so without the first test a zero byte would pass as a
  // known mark.
  if (c != '\0' && std::strchr(".pxzoad", c)) return true;
  return isRoom && c >= '0' && c <= '9';
}

void EmptyAssignment(TAssignmentRec& a) {
  std::memset(&a, 0, sizeof a);
  a.Id = a.Subject = a.Group = a.Teacher = a.Room = a.Activity = NoneId;
  a.Connection = a.FlexConnection = a.FlexLevel = NoneId;
}

int RoomOfCodes(const TAssignmentRec& a) {
  int codes = 0;
  for (const auto& code : a.RoomCodes) codes += code[0] != '\0';
  // Two or more codes give ChooseId, a room still to be chosen; otherwise only the first entry is
  // looked up.
  if (codes >= 2) return ChooseId;
  return FindStoredEntity(Rooms, a.RoomCodes[0], sizeof a.RoomCodes[0]);
}

bool AnyConditions(const TEntityRec* array, int count) {
  for (int i = 0; i < count; ++i)
    if (array[i].Conditions[0] != '\0') return true;
  return false;
}

void EmptyTeacherRow(TTeacherAssignmentRec& r) {
  std::memset(&r, 0, sizeof r);
  r.Id = r.Subject = NoneId;
  for (int& t : r.Teachers) t = NoneId;
}

}  // namespace

void CleanAvailability(TEntityRec* array, int count, bool isRoom) {
  // Two slots per hour: 5 days of 8 hours give 80, and the slots after them keep what they hold.
  const int slots = DayCount * HourCount * 2;
  for (int i = 0; i < count; ++i)
    for (int s = 0; s < slots && s < SlotsPerWeek; ++s)
      if (!IsKnownMark(array[i].Availability[s], isRoom)) array[i].Availability[s] = '.';
}

void CleanAssignmentLines() {
  for (int i = 0; i < AssignmentCount; ++i) {
    TAssignmentRec& a = Assignments[i];
    if (a.SubjectCode[0] == '\0') EmptyAssignment(a);
    a.Room = RoomOfCodes(a);
    if (a.Room == ChooseId) HasRoomLists = 1;
    if (a.Teacher == ChooseId) HasUndeterminedTeachers = 1;
    if (a.FlexConnection < ChooseId) HasFlexibleConnections = 1;
  }
}

void NotePreferenceMacros() {
  if (AnyConditions(Teachers, TeacherCount) || AnyConditions(Groups, GroupCount) ||
      AnyConditions(Rooms, RoomCount))
    UsePreferenceMacros = 1;
}

void CleanTeacherAssignmentRows() {
  int count = 0;
  for (int i = 0; i < TeacherAssignmentCapacity; ++i) {
    TTeacherAssignmentRec& r = TeacherAssignments[i];
    // A row's Id must be its own index or NoneId; row 3 with Id 7 is emptied.
    if (r.Id != i && r.Id != NoneId) EmptyTeacherRow(r);
    if (r.Id != NoneId) count = i + 1;
  }
  TeacherAssignmentCount = count;
}

void RecountDepartmentLines() {
  int count = 0;
  for (int i = 0; i < DepartmentLineCapacity; ++i)
    if (DepartmentLines[i].Id != NoneId) count = i + 1;
  DepartmentLineCount = count;
}

void TerminateComments() {
  DataComment[CommentBytes - 1] = '\0';
  SolutionComment[CommentBytes - 1] = '\0';
}
