// The teacher retry loop of the placement.
#include <utility>
#include <vector>

#include "generation/flexible_redistribution.h"
#include "generation/generation_window.h"
#include "generation/placement.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "generation/session_terms.h"
#include "generation/teacher_choice.h"
#include "kernel/model_ranges.h"

namespace {

struct TRetry {
  int first;       // the ring the placement was asked for
  int assignment;  // its assignment
  int previousSlot;
  std::vector<int> placed;  // rings placed by the current attempt
};

bool RingHasAssignment(int ring, int assignment) {
  bool found = false;
  ForEachRealMember(ring, [&](int m) { found = found || Sessions[m].Assignment == assignment; });
  return found;
}

// The next ring down that belongs to the same lesson and still waits for
// a place; -1 when the lesson's run of rings ends.
int NextRingOfLesson(const TRetry& r, int a) {
  const int next = SkipToPrevChain(a);
  if (next < 0 || Sessions[next].Start >= 0) return -1;
  if (Sessions[next].FlexConnection == NoneId)
    return next > 0 && RingHasAssignment(next, r.assignment) ? next : -1;
  return SameLessonShape(next, r.first) ? next : -1;
}

// The teachers the failed ring took go back to their row's quota.
void ReturnQuota(int ring) {
  ForEachRealMember(ring, [](int m) {
    const TSessionRec& s = Sessions[m];
    if (s.Teacher != ChooseId || s.TeacherRow < 0 || s.TeacherRow >= TeacherAssignmentRows()) return;
    TTeacherAssignmentRec& row = TeacherAssignments[s.TeacherRow];
    for (int j = 0; j < 10; ++j)
      if (row.Teachers[j] != NoneId && row.Teachers[j] == s.ChosenTeacher && row.Used[j] > 0) {
        --row.Used[j];
        return;
      }
  });
}

void UndoAttempt(TRetry& r) {
  for (int ring : r.placed) RemoveChain(ring);
  r.placed.clear();
  InvalidateMiniGrid();
}

enum class TAttempt { Placed, Failed, FinalFailed };

// Places the lesson's rings one after another from the first; a failing
// ring ends the attempt.
TAttempt Attempt(TRetry& r, bool final, int& a) {
  a = r.first;
  for (;;) {
    ShowGenerationProgress(a);
    if (!SearchPlacement(a, r.previousSlot)) return final ? TAttempt::FinalFailed : TAttempt::Failed;
    r.placed.push_back(a);
    const int next = NextRingOfLesson(r, a);
    if (next < 0) {
      CurrentSession = StepAboveChain(SkipToPrevChain(a));
      return TAttempt::Placed;
    }
    a = next;
  }
}

TTeacherRetry GiveUp(int a) {
  GenerationState = RunStop;
  CurrentSession = a;
  return TTeacherRetry::NotPlaced;
}

}  // namespace

TTeacherRetry PlaceWithTeacherRetries(int& session, int previousSlot) {
  TRetry r{session, Sessions[session].Assignment, previousSlot, {}};
  int k = 0;
  size_t best = 0;
  int bestK = 0;
  bool final = false;
  for (;;) {
    if (!AssignUndeterminedTeachers(r.first, k)) {
      if (!final && k == 0) return TTeacherRetry::NotPlaced;
      if (final) return GiveUp(r.first);
      final = true;
      k = bestK;
      continue;
    }
    int a = r.first;
    const TAttempt outcome = Attempt(r, final, a);
    if (outcome == TAttempt::Placed) return TTeacherRetry::Placed;
    if (outcome == TAttempt::FinalFailed) {
      session = a;
      return RedistributeFlexibleConnection(a) == 1 ? TTeacherRetry::TryAgain : GiveUp(a);
    }
    if (r.placed.size() > best) {
      best = r.placed.size();
      bestK = k;
    }
    ReturnQuota(a);
    UndoAttempt(r);
    ++k;
  }
}
