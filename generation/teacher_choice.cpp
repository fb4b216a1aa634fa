/*
 * Picks teachers for sessions whose teacher is left open, from the candidates in their
 * teacher-assignment row. AssignUndeterminedTeachers first clears the choices of the lesson's
 * unplaced sessions, then walks the same sessions and gives each assignment a candidate. Each
 * choice raises the Used counter of the row, which is shared between lessons, so a caller that
 * abandons a choice has to lower it again.
 */
#include "generation/teacher_choice.h"

#include "generation/ring_steps.h"
#include "generation/session_terms.h"
#include "kernel/model_ranges.h"

namespace {

// The sessions of the lesson: those of the assignment, or of its
// connection when it has one.
template <typename Visit>
void ForEachLessonSession(int session, Visit visit) {
  const TAssignmentRec& a = Assignments[Sessions[session].Assignment];
  const bool connected = InConnectionTable(a.Connection);
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) {
    const TSessionRec& s = Sessions[i];
    if (!HasRealAssignment(s)) continue;
    if (connected ? s.Connection == a.Connection : s.Assignment == Sessions[session].Assignment) visit(i);
  }
}

bool HasTeacher(const TSessionRec& s, int teacher) {
  for (int t : {s.Teacher, s.ReassignedTeacher, s.ChosenTeacher})
    if (IsRealTeacher(t) && t == teacher) return true;
  return false;
}

// Another member of i's ring already has the teacher. The walk stops,
// without conflict, at the first member in i's own room.
bool TeacherInRing(int i, int teacher) {
  const TSessionRec& own = Sessions[i];
  bool conflict = false;
  ForEachRingMember(i, [&](int m) {
    if (m == i) return true;
    const TSessionRec& other = Sessions[m];
    if (IsRealRoom(other.Room) && other.Room == own.Room) return false;
    conflict = HasTeacher(other, teacher);
    return !conflict;
  });
  return conflict;
}

void ResetChoices(int session) {
  ForEachLessonSession(session, [&](int i) {
    TSessionRec& s = Sessions[i];
    // Placed sessions keep their choices because the grids already reflect them. Sessions in a
    // flexible connection are reset only if they have the same shape as the given one.
    if (s.Start > -1 || (s.FlexConnection != NoneId && !SameLessonShape(i, session))) return;
    if (s.Room == ChooseId) s.ChosenRoom = NoneId;
    if (s.Teacher == ChooseId) s.ChosenTeacher = NoneId;
  });
}

// Only unplaced sessions take a choice: a placed sister keeps the teacher
// it is placed with.
void GiveTeacher(int assignment, int teacher) {
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
    if (Sessions[i].Assignment == assignment && Sessions[i].Start < 0) Sessions[i].ChosenTeacher = teacher;
}

void ChooseTeacher(int i) {
  const TSessionRec& s = Sessions[i];
  // A value below ChooseId is a choice already made. This relies on NoneId not being below
  // ChooseId, or a choice just reset would look made.
  const bool chosen = s.Teacher == ChooseId && s.ChosenTeacher < ChooseId;
  if (s.Teacher < ChooseId || chosen || s.Start >= 0) return;
  if (s.TeacherRow < 0 || s.TeacherRow >= TeacherAssignmentRows()) return;
  TTeacherAssignmentRec& row = TeacherAssignments[s.TeacherRow];
  for (int j = 0; j < 10; ++j) {
    const int candidate = row.Teachers[j];
    // Row order is preference order. A candidate with GroupsPerTeacher 2 and Used 2 is skipped for
    // the next one. If all ten are unsuitable the session stays without a teacher, and
    // NeedsTeacherChoice can report it.
    if (candidate == NoneId || TeacherInRing(i, candidate) || row.Used[j] >= row.GroupsPerTeacher[j])
      continue;
    ++row.Used[j];
    GiveTeacher(s.Assignment, candidate);
    return;
  }
}

}  // namespace

int AssignUndeterminedTeachers(int session, int attempt) {
  if (attempt != 0) return 0;
  // An unusable session still answers 1, with nothing changed: the result tells whether the
  // attempt exists, not whether teachers were found.
  if (!SessionAt(session) || !HasRealAssignment(Sessions[session])) return 1;
  // Must precede the choosing, as ChooseTeacher skips a session that already has a choice.
  ResetChoices(session);
  ForEachLessonSession(session, ChooseTeacher);
  return 1;
}

bool NeedsTeacherChoice(int session) {
  bool needs = false;
  ForEachRealMember(session, [&](int m) {
    const TSessionRec& s = Sessions[m];
    // A real reassigned teacher settles the question even while the original one is still open.
    needs = needs || (s.Teacher == ChooseId && s.ChosenTeacher == NoneId && !IsRealTeacher(s.ReassignedTeacher));
  });
  return needs;
}
