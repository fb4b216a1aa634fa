// A teacher chosen from a teacher-assignment row counts once per lesson
// line in the row's use counts, however many of its sessions are placed.
#include <utility>
#include <vector>

#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/rings.h"
#include "solution/cell_edits.h"

namespace {

// Sessions of the session's own ring do not count: a ring is placed and
// taken out whole, so its units would otherwise hide each other.
bool PlacedElsewhereWithTeacher(int session) {
  const TSessionRec& s = Sessions[session];
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) {
    const TSessionRec& other = Sessions[i];
    if (other.Start != -1 && other.ChosenTeacher == s.ChosenTeacher && other.Assignment == s.Assignment &&
        !SameChain(i, session))
      return true;
  }
  return false;
}

// The use count of the session's chosen teacher in its row; null when the
// session's teacher is not chosen, or when another placed session of the
// line already counts it.
uint8_t* UseCountToChange(int session) {
  const TSessionRec* s = session <= LastSession ? SessionAt(session) : nullptr;
  if (!s || s->Teacher < ChooseId || !IsRealTeacher(s->ChosenTeacher)) return nullptr;
  if (s->TeacherRow < 0 || s->TeacherRow >= TeacherAssignmentRows()) return nullptr;
  if (PlacedElsewhereWithTeacher(session)) return nullptr;
  TTeacherAssignmentRec& row = TeacherAssignments[s->TeacherRow];
  for (int j = 0; j < 10; ++j)
    if (row.Teachers[j] == s->ChosenTeacher) return &row.Used[j];
  return nullptr;
}

// One member for each line and chosen teacher of the ring.
template <typename Visit>
void ForEachRingLine(int ring, Visit visit) {
  std::vector<std::pair<int, int>> seen;
  ForEachRingMember(ring, [&](int m) {
    const std::pair<int, int> key{Sessions[m].Assignment, Sessions[m].ChosenTeacher};
    for (const auto& k : seen)
      if (k == key) return true;
    seen.push_back(key);
    visit(m);
    return true;
  });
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

void CountRingTeachers(int ring) { ForEachRingLine(ring, CountChosenTeacher); }

void ReleaseRingTeachers(int ring) { ForEachRingLine(ring, ReleaseChosenTeacher); }
