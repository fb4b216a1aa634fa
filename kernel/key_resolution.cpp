/*
 * Turns the codes of the assignment lines into record indices and their session texts into work
 * records, then rebuilds the connections from both. ResolveAssignmentKeys drives the passes:
 * ResolveCodes, then FillWorkRecord, which reads the resolved group and subject, then member
 * lists, session totals and grids. Results for a line lie in AssignmentWork at the line's own
 * index. The connection table is saved first, and the run ends by committing or abandoning the
 * rebuild.
 */
#include "kernel/key_resolution.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "kernel/availability.h"
#include "kernel/busy_status.h"
#include "kernel/connection_grids.h"
#include "kernel/connection_rebuild.h"
#include "kernel/field_text.h"
#include "kernel/grid_building.h"
#include "kernel/handles.h"
#include "kernel/lookups.h"
#include "kernel/model_ranges.h"
#include "kernel/window_services.h"

namespace {

int FindEntity(TEntityRec* records, int* count, const char* code) {
  // FindEntityByAbbrev takes its record limit from this global, so it has to point to the count of
  // the same array before the call.
  EntityLookupCount = count;
  return FindEntityByAbbrev(records, code, -1);
}

int ResolveRoom(const TAssignmentRec& a) {
  int codes = 0;
  for (const auto& code : a.RoomCodes) codes += code[0] != '\0';
  // Two or more filled codes give ChooseId without a lookup; otherwise the first entry alone
  // decides, and an empty one gives NoneId.
  if (codes >= 2) return ChooseId;
  return FindEntity(Rooms, &RoomCount, FieldText<5>(a.RoomCodes[0]).c_str());
}

void ResolveCodes(TAssignmentRec& a) {
  const FieldText<5> subject(a.SubjectCode);
  a.Subject = subject.empty() ? NoneId : FindSubjectByAbbrev(subject.c_str(), -1);
  a.Group = FindEntity(Groups, &GroupCount, FieldText<5>(a.GroupCode).c_str());
  a.Teacher = FindEntity(Teachers, &TeacherCount, FieldText<5>(a.TeacherCode).c_str());
  a.Room = ResolveRoom(a);
  // These flags are raised here and not lowered, so one matching line is enough to set them.
  if (a.Room == ChooseId) HasRoomLists = 1;
  if (a.Teacher == ChooseId) HasUndeterminedTeachers = 1;
  if (a.FlexConnection < ChooseId) HasFlexibleConnections = 1;
}

// The teacher-assignment row a "*" line takes its teacher from.
int TeacherRowOf(const TAssignmentRec& a) {
  if (a.TeacherCode[0] != '*' || a.Group < 0 || a.Group >= GroupCapacity) return NoneId;
  const TEntityRec& g = Groups[a.Group];
  // The group's name carries the level from offset 2 and the course from offset 8; a row must
  // match both as well as the subject.
  const FieldText<6> level(g.Name + 2, 6);
  const FieldText<5> course(g.Name + 8, 4);
  for (int r = 0; r < TeacherAssignmentRows(); ++r) {
    const TTeacherAssignmentRec& row = TeacherAssignments[r];
    if (row.Subject == a.Subject && FieldText<6>(row.Level) == level.c_str() &&
        FieldText<5>(row.Course) == course.c_str())
      return r;
  }
  return NoneId;
}

// The entries of a session-length text, at most 14, zero-terminated.
int ParseLengths(const char* text, char* out) {
  int n = 0;
  while (n < SessionEntries) {
    const char e = SessionLengthAt(text, n);
    if (e == 0) break;
    out[n++] = e;
  }
  return n;
}

void FillWorkRecord(int i) {
  const TAssignmentRec& a = Assignments[i];
  TAssignmentWork& w = AssignmentWork[i];
  // The line number is the one field that survives the reset of the work record.
  const int lineNo = w.LineNo;
  w = TAssignmentWork{};
  w.LineNo = lineNo;
  w.TeacherRow = TeacherRowOf(a);
  w.SessionCount = ParseLengths(a.Sessions, w.SessionLengths);
  const int entries = ParseLengths(a.ConnSessions, w.ConnLengths);
  for (int k = 0; k < entries; ++k) {
    const char e = w.ConnLengths[k];
    // Dots and parentheses are marks, not sessions: the entries '(', 1, 1, ')' count as 2.
    w.ConnSessionCount += e != '.' && e != '(' && e != ')';
  }
}

bool SameGroupAndSubject(int i, int j) {
  return Assignments[i].Group == Assignments[j].Group &&
         Assignments[i].Subject == Assignments[j].Subject;
}

// Sessions of the same subject for the same group over all lines. The
// lines are taken in (group, subject) order so that each such set is one
// run; the order's storage is kept from one resolution to the next.
void CountTotalSessions() {
  static std::vector<int> order;
  order.clear();
  for (int i = 0; i < AssignmentLines(); ++i)
    if (Assignments[i].Group != NoneId) order.push_back(i);
  std::sort(order.begin(), order.end(), [](int i, int j) {
    const TAssignmentRec& a = Assignments[i];
    const TAssignmentRec& b = Assignments[j];
    return a.Group != b.Group ? a.Group < b.Group : a.Subject < b.Subject;
  });
  // Each round takes one run of equal group and subject: lines with 2, 3 and 1 sessions all get
  // the total 6.
  for (size_t first = 0, end = 0; first < order.size(); first = end) {
    int total = 0;
    for (end = first; end < order.size() && SameGroupAndSubject(order[first], order[end]); ++end)
      total += AssignmentWork[order[end]].SessionCount;
    for (size_t k = first; k < end; ++k) AssignmentWork[order[k]].TotalSessions = total;
  }
}

// Inside a connection the parallel sessions count once: the most any such
// member has there, plus what each has outside it.
void CountConnectedTotalSessions() {
  for (int i = 0; i < AssignmentLines(); ++i) {
    const TAssignmentRec& a = Assignments[i];
    if (!InConnectionTable(a.Connection)) continue;
    int most = 0;
    int outside = 0;
    ForEachMember(a.Connection, [&](int m) {
      if (Assignments[m].Subject != a.Subject || Assignments[m].Group != a.Group) return;
      const TAssignmentWork& w = AssignmentWork[m];
      most = std::max(most, w.ConnSessionCount);
      outside += w.SessionCount - w.ConnSessionCount;
    });
    // Replaces the plain sum. Two members with 5 and 4 sessions, 3 and 2 of them inside the
    // connection, give most = 3 and outside = 2 + 2, so 7 instead of 9.
    AssignmentWork[i].TotalSessions = most + outside;
  }
}

bool AllocateWorkRecords() {
  // The array is kept between resolutions and allocated again only after FreeAssignmentWork has
  // set it to null.
  if (AssignmentWork) return true;
  AssignmentWork = static_cast<TAssignmentWork*>(
      ModelAlloc(sizeof(TAssignmentWork) * (AssignmentCapacity + 5)));
  return AssignmentWork != nullptr;
}

bool RebuildConnections() {
  // The order matters: the table is saved before it changes, and the first failing step skips the
  // rest, leaving the caller to abandon the rebuild.
  if (!SaveConnectionTable() || !CountConnectionMembers() || !RenewMemberLists()) return false;
  CountTotalSessions();
  // Runs after CountTotalSessions because it overwrites the totals of connected lines, and after
  // RenewMemberLists because ForEachMember walks those lists.
  CountConnectedTotalSessions();
  return RebuildConnectionGrids() != 0;
}

}  // namespace

int ResolveAssignmentKeys() {
  if (!KeysDirty) return 1;
  if (!Assignments || !Connections || !SavedConnections) return 0;
  ShowBusyStatus(WorkingStatus);
  if (!AllocateWorkRecords()) {
    ShowOutOfMemory("EN ASIGNACLAV 1");
    EndBusyStatus();
    return 0;
  }
  BeginFlexibleReport();
  for (int i = 0; i < AssignmentLines(); ++i) ResolveCodes(Assignments[i]);
  for (int i = 0; i < AssignmentLines(); ++i) FillWorkRecord(i);
  const bool rebuilt = RebuildConnections();
  if (rebuilt)
    CommitConnectionRebuild();
  else
    AbandonConnectionRebuild();
  EndBusyStatus();
  return rebuilt ? 1 : 0;
}
