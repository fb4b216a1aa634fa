// The weighting test: a group's day must not carry more heavy subjects
// than its weighting level allows, and heavy and light subjects go where
// the condition "Asig. con ponderación alta" puts them.
#include "generation/conditions.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/difficulty_tables.h"

namespace {

// A subject outside the table weighs 0 and therefore counts as light.
int WeightingOf(int subject) {
  return subject >= 0 && subject < SubjectNameCapacity ? SubjectNames[subject].Weighting : 0;
}

// An empty cell gives -1, which keeps it apart from a subject of weight 0.
int OccupantWeighting(const int* grid, int slot) {
  return grid[slot] >= 0 ? WeightingOf(Sessions[grid[slot]].Subject) : -1;
}

// Compares the day's average weight per usable slot with the level, multiplied out to avoid a
// division. With level 3 and 6 usable slots the bound is 18: if 14 is already there, weight 4 over
// one slot just fits, over two it makes 22 and fails.
bool DayCapacityHolds(const TEntityRec& group, const int* grid, int day, int level, int weight,
                      int span) {
  const int D = DaySlots();
  int sum = 0;
  int usable = 0;
  for (int pos = 0; pos < D; ++pos) {
    const int slot = day * D + pos;
    if (grid[slot] >= 0) sum += WeightingOf(Sessions[grid[slot]].Subject);
    usable += static_cast<unsigned char>(group.Availability[slot]) < 'x';
  }
  return level * usable >= weight * span + sum;
}

// Neighbours of a heavy subject must not be heavy, nor those of a light
// one light.
bool AlternatesWithNeighbours(const int* grid, int day, int q, int weight) {
  const int D = DaySlots();
  // Free neighbours and positions beyond the day's ends do not count, and weight 3 goes beside
  // anything.
  for (int pos : {q - 1, q + 1}) {
    if (pos < 0 || pos >= D) continue;
    const int w = OccupantWeighting(grid, day * D + pos);
    if (w < 0) continue;
    if ((weight > 3 && w > 3) || (weight < 3 && w < 3)) return false;
  }
  return true;
}

bool PlaceHolds(const int* grid, int day, int q, int weight, int level) {
  const int D = DaySlots();
  // The boundary between heavy and light, in slots. With 10 slots and level 3 it is 6: 'P' allows
  // heavy subjects at positions 0 to 6 and light ones from 6 on, while 'F' allows heavy ones from
  // 4 on and light ones up to 4. Weight 3 is free in both.
  int w = level * D / 5;
  if (w == 0) w = D / 2;
  switch (HighWeightPlace) {
    case 'P':
      return !(weight > 3 && q > w) && !(weight < 3 && q < w);
    case 'F':
      return !(weight > 3 && q < D - w) && !(weight < 3 && q > D - w);
    case 'A':
      return AlternatesWithNeighbours(grid, day, q, weight);
    default:
      return true;
  }
}

}  // namespace

int CheckHighWeighting(int member, int slot, int on) {
  if (on == 0 || !WeekFitsGrids()) return 1;
  const TSessionRec* s = SessionAt(member);
  if (!s || !IsRealGroup(s->Group) || Groups[s->Group].Id == NoneId || !GroupWeightLevel) return 1;
  if (s->Group >= GroupCount) return 1;
  const int level = GroupWeightLevel[s->Group];
  const int* grid = GroupGrid(s->Group);
  // Level 2 exempts the group from both the capacity and the position test.
  if (level == 2 || !grid) return 1;
  const int start = slot + s->Offset * UnitSlots();
  if (start < 0 || start >= WeekSlots()) return 1;
  const int day = start / DaySlots();
  const int q = start % DaySlots();
  const int weight = WeightingOf(s->Subject);
  if (!DayCapacityHolds(Groups[s->Group], grid, day, level, weight, MemberSpan(*s))) return 0;
  return PlaceHolds(grid, day, q, weight, level) ? 1 : 0;
}
