// The day-spread rule: the lessons of a subject for a group should not
// fall on neighbouring days.
#include "kernel/availability.h"
#include "kernel/model.h"

namespace {

constexpr int NotApplicable = 3;

// Only an entry that starts with 'T' is the alternation entry; a bound
// may also read 'T' once a day has 18 hours.
bool HasAlternationEntry(const char* list) {
  for (int k = 0; k < ConditionEntryCount; ++k)
    if (ConditionEntryAt(list, k).day == 'T') return true;
  return false;
}

// The grid of the session's first real entity: groups, then teachers,
// then rooms (first layer). False when it names none.
bool FindGrid(const TSessionRec& s, const int*& grid) {
  struct Candidate {
    const TEntityRec* array;
    bool (*isReal)(int);
    int index;
  };
  const Candidate candidates[] = {{Groups, IsRealGroup, s.ReassignedGroup},
                                  {Groups, IsRealGroup, s.Group},
                                  {Teachers, IsRealTeacher, s.ReassignedTeacher},
                                  {Teachers, IsRealTeacher, s.Teacher},
                                  {Teachers, IsRealTeacher, s.ChosenTeacher},
                                  {Rooms, IsRealRoom, s.ReassignedRoom},
                                  {Rooms, IsRealRoom, s.Room},
                                  {Rooms, IsRealRoom, s.ChosenRoom}};
  for (const Candidate& c : candidates)
    if (c.isReal(c.index)) {
      grid = GridOf(c.array[c.index]);
      return true;
    }
  return false;
}

bool RuleApplies(const TSessionRec& s, unsigned char mode, bool alternated, int total, int days) {
  if (s.Type == 'G' || (mode == 0 && !alternated)) return false;
  if (total <= 1 || days <= 2) return false;
  if (days == 3) return total == 2;
  return days - total >= 2;
}

// The walk is bounded so that a broken ring cannot hold it.
bool RingTeaches(int start, int subject, int group) {
  int m = start;
  for (int steps = 0; steps < SessionCapacity; ++steps) {
    const TSessionRec* member = SessionAt(m);
    if (!member) return false;
    if (member->Subject == subject && member->Group == group) return true;
    m = member->Next;
    if (m == start) return false;
  }
  return false;
}

bool DayTeaches(const int* grid, const WeekShape& w, int day, const TSessionRec& s) {
  if (!grid || day < 0 || day >= w.days) return false;
  int previous = -1;
  for (int h = 0; h < w.daySlots; ++h) {
    const int holder = grid[day * w.daySlots + h];
    if (holder < 0 || holder == previous) continue;
    previous = holder;
    if (RingTeaches(holder, s.Subject, s.Group)) return true;
  }
  return false;
}

}  // namespace

int CheckAlternation(const TSessionRec* session, int slot, unsigned char mode) {
  if (!session) return NotApplicable;
  const TAssignmentRec* assignment = AssignmentAt(session->Assignment);
  const TAssignmentWork* work = AssignmentWorkAt(session->Assignment);
  if (!assignment || !work) return NotApplicable;
  const bool alternated = HasAlternationEntry(assignment->Conditions);
  if (alternated) mode = 3;
  const int* grid = nullptr;
  if (!FindGrid(*session, grid)) return NotApplicable;
  const WeekShape w = CurrentWeek();
  const int total = work->TotalSessions;
  if (!RuleApplies(*session, mode, alternated, total, w.days)) return NotApplicable;
  if (slot < 0 || slot >= w.slots) return NotApplicable;

  const int d = slot / w.daySlots;
  if (alternated && w.days - total == 2 && w.days % 2 == 1) return d % 2 == 1 ? -1 : 0;
  const bool before = DayTeaches(grid, w, d - 1, *session);
  const bool after = DayTeaches(grid, w, d + 1, *session);
  if (alternated) return before || after ? -1 : 2;
  if (mode >= 2) return before || after ? 0 : NotApplicable;
  const bool twoBefore = DayTeaches(grid, w, d - 2, *session);
  const bool twoAfter = DayTeaches(grid, w, d + 2, *session);
  return (twoBefore && before) || (after && twoAfter) || (before && after) ? 0 : 1;
}
