// A teacher chosen from a teacher-assignment row counts once per lesson
// in the row's use counts, however many of its sessions are placed.
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "solution/cell_edits.h"

namespace {

bool OtherPlacedWithTeacher(int session) {
  const TSessionRec& s = Sessions[session];
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) {
    const TSessionRec& other = Sessions[i];
    if (i != session && other.Start != -1 && other.ChosenTeacher == s.ChosenTeacher &&
        other.Assignment == s.Assignment)
      return true;
  }
  return false;
}

// The use count of the session's chosen teacher in its row; null when the
// session's teacher is not chosen, or when another placed session of the
// lesson already counts it.
uint8_t* UseCountToChange(int session) {
  const TSessionRec* s = session <= LastSession ? SessionAt(session) : nullptr;
  if (!s || s->Teacher < ChooseId || !IsRealTeacher(s->ChosenTeacher)) return nullptr;
  if (s->TeacherRow < 0 || s->TeacherRow >= TeacherAssignmentRows()) return nullptr;
  if (OtherPlacedWithTeacher(session)) return nullptr;
  TTeacherAssignmentRec& row = TeacherAssignments[s->TeacherRow];
  for (int j = 0; j < 10; ++j)
    if (row.Teachers[j] == s->ChosenTeacher) return &row.Used[j];
  return nullptr;
}

}  // namespace

void CountChosenTeacher(int session) {
  uint8_t* used = UseCountToChange(session);
  if (used && *used < 255) ++*used;
}

void ReleaseChosenTeacher(int session) {
  uint8_t* used = UseCountToChange(session);
  if (used && *used > 0) --*used;
}
