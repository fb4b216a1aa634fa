/*
 * Finds the day with the fewest taken slots in a session's teacher grid, or day 0 without a grid.
 */
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/random.h"

int LightestDay(int session) {
  const TSessionRec* s = SessionAt(session);
  const int* grid = s && WeekFitsGrids() ? TeacherGrid(EffectiveTeacher(*s, true)) : nullptr;
  if (!grid) return 0;
  const int D = DaySlots();
  const int start = Random(DayCount);
  int best = start;
  int lightest = D;
  for (int k = 0; k < DayCount; ++k) {
    const int day = (start + k) % DayCount;
    int taken = 0;
    for (int pos = 0; pos < D; ++pos) taken += grid[day * D + pos] >= 0;
    // Strictly less, so the random start decides ties and a full week returns start.
    if (taken < lightest) {
      lightest = taken;
      best = day;
    }
  }
  return best;
}
