/*
 * Compares, steps over and locks the rings of the session list, relying on their members'
 * consecutive indices to step from one to another.
 */
#include "generation/ring_steps.h"

#include "generation/ring_index.h"
#include "generation/session_terms.h"

namespace {

bool InList(int i) { return i >= 0 && i <= LastSession && i < SessionCapacity && Sessions; }

bool RingHasLesson(int ring, const TSessionRec& lesson) {
  bool found = false;
  ForEachRingMember(ring, [&](int m) {
    found = Sessions[m].Assignment == lesson.Assignment && Sessions[m].Length == lesson.Length;
    return !found;
  });
  return found;
}

}  // namespace

int SameLessonShape(int a, int b) {
  if (a < 0 || b < 0) return 0;
  if (a == b) return 1;
  if (!InList(a) || !InList(b)) return 0;
  if (RingId(a) >= 0 && RingId(a) == RingId(b)) return 1;
  // Only a's real members are looked up: extra members of b do not matter, and a ring without real
  // members gives 1.
  bool same = true;
  ForEachRealMember(a, [&](int m) { same = same && RingHasLesson(b, Sessions[m]); });
  return same ? 1 : 0;
}

int SkipToPrevChain(int n) {
  if (n < 0) return n;
  while (InList(n) && Sessions[n].Next < n) --n;
  // n is now the lowest member: in a ring on 3 to 5, starting from 5 returns 2.
  return n - 1;
}

int StepAboveChain(int n) {
  if (n < 0) return n;
  while (InList(n) && Sessions[n].Next == n - 1) ++n;
  return n + 1;
}

void LockChain(int session) {
  ForEachRealMember(session, [](int m) { Sessions[m].Flags |= 4; });
}

void UnlockChain(int session) {
  ForEachRealMember(session, [](int m) { Sessions[m].Flags &= ~4; });
}
