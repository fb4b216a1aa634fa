// The counting, either-or and block conditions of a list checked against
// an occupancy grid: pass or shortfall for a candidate slot, and a score.
#include <algorithm>

#include "kernel/availability.h"
#include "kernel/model.h"

namespace {

constexpr int EitherOrShortfall = 2;

// What counts as used in one check. A missing grid is free everywhere;
// the candidate slot (-1: none) always counts as used.
struct Check {
  const int* grid;
  bool anyHolder;  // else only sessions of `assignment` count
  int assignment;
  int slot;
  int slotDay;  // -1: no candidate
  WeekShape week;

  bool Held(int s) const {
    if (!grid || grid[s] < 0) return false;
    if (anyHolder) return true;
    const TSessionRec* holder = SessionAt(grid[s]);
    return holder && holder->Assignment == assignment;
  }

  // Half slots from..to-1 of a day; a day outside the week is never used.
  bool RangeUsed(int day, int from, int to) const {
    if (day < 0 || day >= week.days) return false;
    for (int h = from; h < to; ++h) {
      const int s = day * week.daySlots + h;
      if (s == slot || Held(s)) return true;
    }
    return false;
  }

  bool EntryRangeUsed(int day, const ConditionEntry& e) const {
    return RangeUsed(day, ConditionBound(e.from, week.daySlots),
                     ConditionBound(e.to, week.daySlots));
  }
};

Check MakeCheck(const int* grid, bool anyHolder, int assignment, int slot) {
  const WeekShape w = CurrentWeek();
  const bool inWeek = slot >= 0 && slot < w.slots;
  return {grid, anyHolder, assignment, inWeek ? slot : -1, inWeek ? slot / w.daySlots : -1, w};
}

int FreeDays(const Check& c, const ConditionEntry& e) {
  int free = 0;
  for (int d = 0; d < c.week.days; ++d)
    if (!c.EntryRangeUsed(d, e)) ++free;
  return free;
}

int BlockCount() { return std::clamp(DayBlockCount, 0, 9); }

// The blocks asked to stay free; a count beyond the day's blocks is read
// as one less than their number.
int BlockTarget(const ConditionEntry& e) {
  const int n = e.from - '0';
  return n > BlockCount() ? BlockCount() - 1 : n;
}

int FreeBlocks(const Check& c, int day) {
  int free = BlockCount();
  for (int j = 0; j < BlockCount(); ++j) {
    const int from = std::clamp(DayBlockStarts[j], 0, c.week.daySlots);
    const int to = std::clamp(DayBlockStarts[j + 1], 0, c.week.daySlots);
    if (c.RangeUsed(day, from, to)) --free;
  }
  return free;
}

bool BlockExamines(const ConditionEntry& e, int day) {
  return day >= 0 && (e.day == '@' || e.DayIndex() == day);
}

bool BothRangesUsed(const Check& c, const ConditionEntry& first, const ConditionEntry& second) {
  int firstDay = c.slotDay;
  int secondDay = c.slotDay;
  if (first.day != '@') {
    firstDay = first.DayIndex();
    secondDay = second.DayIndex();
    if (c.slotDay != firstDay && c.slotDay != secondDay) return false;
  }
  return c.EntryRangeUsed(firstDay, first) && c.EntryRangeUsed(secondDay, second);
}

int UsedRanges(const Check& c, const ConditionEntry& first, const ConditionEntry& second) {
  if (first.day != '@')
    return c.EntryRangeUsed(first.DayIndex(), first) + c.EntryRangeUsed(second.DayIndex(), second);
  int used = 0;
  for (int d = 0; d < c.week.days; ++d)
    used += c.EntryRangeUsed(d, first) + c.EntryRangeUsed(d, second);
  return used;
}

int BlockViolation(const Check& c, const ConditionEntry& e) {
  const int target = BlockTarget(e);
  int sum = 0;
  for (int day = 0; day < 7; ++day)
    sum += target - (BlockExamines(e, day) ? FreeBlocks(c, day) : BlockCount());
  return sum;
}

int EntryShortfall(const Check& c, const ConditionEntry& e, const ConditionEntry& partner,
                   unsigned char minKind) {
  if (e.IsCounting()) return e.kind >= minKind ? e.Days() - FreeDays(c, e) : 0;
  if (e.kind == 'I') return BothRangesUsed(c, e, partner) ? EitherOrShortfall : 0;
  if (BlockExamines(e, c.slotDay)) return BlockTarget(e) - FreeBlocks(c, c.slotDay);
  return 0;
}

int FirstShortfall(const Check& c, const TConditionSet& set, char minKind) {
  for (int k = 0; k < set.count; ++k) {
    const int shortfall =
        EntryShortfall(c, set.entries[k], set.partners[k], static_cast<unsigned char>(minKind));
    if (shortfall > 0) return shortfall;
  }
  return 0;
}

int EntryViolation(const Check& c, const ConditionEntry& e, const ConditionEntry& partner) {
  if (e.IsCounting()) return e.Days() - FreeDays(c, e);
  if (e.kind == 'I') return UsedRanges(c, e, partner);
  return BlockViolation(c, e);
}

// reassigned, else own, else chosen when own is ChooseId; -1 when none is real.
int EffectiveIndex(bool (*isReal)(int), int reassigned, int own, int chosen) {
  if (isReal(reassigned)) return reassigned;
  if (isReal(own)) return own;
  if (own == ChooseId && isReal(chosen)) return chosen;
  return -1;
}

// The entity in whose grid an assignment's own sessions are looked for:
// its group, else its teacher, else its room (the grid's first layer).
const TEntityRec* AssignmentGridOwner(const TSessionRec& s) {
  if (const int g = EffectiveIndex(IsRealGroup, s.ReassignedGroup, s.Group, -1); g >= 0)
    return &Groups[g];
  if (const int t = EffectiveIndex(IsRealTeacher, s.ReassignedTeacher, s.Teacher, s.ChosenTeacher);
      t >= 0)
    return &Teachers[t];
  if (const int r = EffectiveIndex(IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom); r >= 0)
    return &Rooms[r];
  return nullptr;
}

}  // namespace

// Entries of other kinds, and an 'I' entry without an 'i' entry after it,
// never fail a check.
TConditionSet DecodeConditions(const char* list) {
  TConditionSet set;
  for (int k = 0; k < ConditionEntryCount; ++k) {
    const ConditionEntry e = ConditionEntryAt(list, k);
    const ConditionEntry next = ConditionEntryAt(list, k + 1);
    const bool eitherOr = !e.IsCounting() && e.kind == 'I';
    if (eitherOr && (k + 1 >= ConditionEntryCount || next.kind != 'i')) continue;
    if (!e.IsCounting() && !eitherOr && e.kind != 'B') continue;
    set.entries[set.count] = e;
    set.partners[set.count] = eitherOr ? next : ConditionEntry{0, 0, 0, 0};
    ++set.count;
  }
  return set;
}

int CheckEntityConditions(const int* grid, const TConditionSet& set, int slot, char minKind) {
  if (set.Empty()) return 0;
  return FirstShortfall(MakeCheck(grid, true, 0, slot), set, minKind);
}

int CheckEntityConditions(const int* grid, const char* list, int slot, char minKind) {
  return CheckEntityConditions(grid, DecodeConditions(list), slot, minKind);
}

int CheckAssignmentConditions(const TSessionRec* session, const TConditionSet& set, int slot,
                              char minKind) {
  if (set.Empty()) return 0;
  const TEntityRec* owner = session ? AssignmentGridOwner(*session) : nullptr;
  if (!owner) return 0;
  return FirstShortfall(MakeCheck(GridOf(*owner), false, session->Assignment, slot), set, minKind);
}

int CheckAssignmentConditions(const TSessionRec* session, const char* list, int slot,
                              char minKind) {
  return CheckAssignmentConditions(session, DecodeConditions(list), slot, minKind);
}

int CountConditionViolations(const int* grid, const TConditionSet& set) {
  if (set.Empty()) return 0;
  const Check c = MakeCheck(grid, true, 0, -1);
  int sum = 0;
  for (int k = 0; k < set.count; ++k) sum += EntryViolation(c, set.entries[k], set.partners[k]);
  return std::max(sum, 0);
}

int CountConditionViolations(const int* grid, const char* list) {
  return CountConditionViolations(grid, DecodeConditions(list));
}
