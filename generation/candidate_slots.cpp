/*
 * Lists the week slots where a session may start, in order of preference, and leaves -1 in the
 * unused entries. CandidateSlots copies the class marks of the assignment, picks a first day and
 * visits the days two apart. On each day TDayPasses goes through one class after another, and
 * TakeCandidateSlot appends a slot if every real member fits, clearing its mark so it is handled
 * once.
 */
#include "generation/candidate_slots.h"

#include <algorithm>
#include <cstring>

#include "generation/conditions.h"
#include "generation/search_caches.h"
#include "generation/slot_evaluation.h"
#include "generation/session_terms.h"
#include "kernel/random.h"

namespace {

// Spreading the lessons over every other day from day 0 when they are
// about half the week's days.
bool StartsOnFirstDay(int totalSessions) {
  return (DayCount == 3 && totalSessions == 2) || (DayCount == 5 && totalSessions == 3) ||
         (DayCount == 7 && totalSessions == 4);
}

// A step of 1 also reaches the odd slots, which a step of 2 from an even start skips.
int PositionStep(const TSessionRec& head) {
  if (!HalfHourMode) return 2;
  if (HalfHourStarts) return 1;
  return MemberSpan(head) % 2 == 0 ? 2 : 1;
}

struct TDayPasses {
  int session;
  char* classes;
  int* list;
  int& n;
  int e;

  void Take(int day, int q, char ch) { TakeCandidateSlot(session, day, q, classes, ch, list, n); }
  void Ascending(int day, char ch) {
    for (int q = 0; q < DaySlots(); q += e) Take(day, q, ch);
  }
  // The start is made even so that a step of 2 stays on even slots. With 12 slots, a draw of 7
  // becomes 6 and gives 6, 8, 10, 0, 2, 4.
  void FromRandomStart(int day) {
    const int D = DaySlots();
    int r = Random(D);
    if (r % 2 == 1) r -= 1;
    for (int k = 0; k * e < D; ++k) Take(day, (r + k * e) % D, '.');
  }
  void FromEnd(int day, char ch) {
    for (int q = DaySlots() - UnitSlots(); q >= 0; q -= e) Take(day, q, ch);
  }
  // The order of the passes is the order of preference within the day.
  void Visit(int day) {
    Ascending(day, 'o');
    FromRandomStart(day);
    Ascending(day, 'a');
    FromEnd(day, 'd');
    Ascending(day, 'p');
    Ascending(day, 'x');
  }
};

}  // namespace

void CandidateSlots(int session, int* list) {
  std::fill(list, list + WeekSlots(), -1);
  const TSessionRec* head = SessionAt(session);
  if (!head || !HasRealAssignment(*head) || DayCount <= 0 || HourCount <= 0) return;
  char classes[SlotsPerWeek];
  // A copy, because taking slots clears the marks.
  std::memcpy(classes, CandidateClasses(head->Assignment), sizeof classes);
  int d0 = LightestDay(session);
  const TAssignmentWork* work = AssignmentWorkAt(head->Assignment);
  if (work && StartsOnFirstDay(work->TotalSessions)) d0 = 0;
  int n = 0;
  TDayPasses passes{session, classes, list, n, PositionStep(*head)};
  // With 5 days from day 1 this gives 1, 3, 0, 2, 4. With 6 it repeats 1, 3, 5, so the second loop
  // adds 2, 4, 0; repeated days find their marks cleared.
  for (int k = 0; k < DayCount; ++k) passes.Visit((d0 + 2 * k) % DayCount);
  if (DayCount % 2 == 0)
    for (int k = 0; k < DayCount; ++k) passes.Visit((d0 + 1 + 2 * k) % DayCount);
}

void TakeCandidateSlot(int session, int day, int q, char* classes, char ch, int* list, int& n) {
  const int i = day * DaySlots() + q;
  if (i < 0 || i >= WeekSlots() || classes[i] != ch) return;
  bool fits = true;
  ForEachRealMember(session, [&](int m) { fits = fits && FitsInDay(m, day, q); });
  if (fits) list[n++] = i;
  classes[i] = 0;
}

// The day plays no part. For a block member, with Offset 1, UnitCount 2, 2 slots per unit and 12
// per day, q may be at most 6.
int FitsInDay(int member, int, int q) {
  const TSessionRec& m = Sessions[member];
  if (m.Block == NoneId) return q + m.Length <= DaySlots();
  return q + (m.UnitCount + m.Offset) * UnitSlots() <= DaySlots();
}
