// The minimum-sessions test: a lesson must not leave its teacher too
// little time for the minimum on the days still open, nor overload a day.
#include <cstring>
#include <vector>

#include "generation/run_control.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"
#include "kernel/class_hours.h"

namespace {

// One tally per weekday: lessons counts distinct sessions, load and total add up their Length.
struct TDayLoads {
  int lessons[7] = {};
  int load[7] = {};
  int total = 0;
};

TDayLoads CountDayLoads(const int* grid) {
  TDayLoads t;
  const int D = DaySlots();
  for (int day = 0; day < DayCount; ++day) {
    // A session filling several consecutive units shows the same index in each cell, so previous
    // makes it count once. Empty and type 'G' cells leave previous alone, so a session resuming
    // after them is still not counted twice.
    int previous = -1;
    for (int pos = 0; pos < D; pos += UnitSlots()) {
      const int x = grid[day * D + pos];
      if (x < 0 || x == previous || Sessions[x].Type == 'G') continue;
      previous = x;
      ++t.lessons[day];
      t.load[day] += Sessions[x].Length;
      t.total += Sessions[x].Length;
    }
  }
  return t;
}

// Days whose cells, without soft marks, cannot hold the daily minimum.
int ShortDays(const TEntityRec& teacher, int minimum) {
  char cells[SlotsPerWeek];
  std::memset(cells, '.', sizeof cells);
  MergeAvailability(cells, teacher.Availability, 0);
  MergeConditions(cells, teacher.Conditions, 0);
  int days = 0;
  for (int day = 0; day < DayCount; ++day) {
    int usable = 0;
    for (int pos = 0; pos < DaySlots(); ++pos) usable += cells[day * DaySlots() + pos] <= 'w';
    days += usable < minimum;
  }
  return days;
}

// An index past the end of the cache is a miss like -1, so its value is computed anew on each
// call.
bool Cached(const std::vector<int>& cache, int t) { return t < static_cast<int>(cache.size()) && cache[t] != -1; }

// Stored values are reused until their entry is -1 again, so a change to a teacher's minimum or
// availability shows only after that reset.
void FillCaches(int t, int& hours, int& shortDays) {
  const int minimum = Teachers[t].MinPerDay * UnitSlots();
  hours = Cached(TeacherHoursCache, t) ? TeacherHoursCache[t] : TeacherClassHours(t);
  shortDays = Cached(TeacherShortDays, t) ? TeacherShortDays[t] : ShortDays(Teachers[t], minimum);
  if (t < static_cast<int>(TeacherHoursCache.size())) TeacherHoursCache[t] = hours;
  if (t < static_cast<int>(TeacherShortDays.size())) TeacherShortDays[t] = shortDays;
}

}  // namespace

int CheckTeacherDayLoad(int teacher, int member, int slot, int on) {
  if (on == 0 || !WeekFitsGrids()) return 1;
  const TSessionRec* m = member >= 0 ? SessionAt(member) : nullptr;
  int start = slot;
  if (slot >= 0 && m) {
    start = slot + m->Offset * UnitSlots();
    // Only the first unit of a lesson is judged; the later ones pass.
    if (m->UnitIndex != 0) return 1;
  }
  const int day = slot >= 0 ? start / DaySlots() : -1;
  if (teacher < 0 || teacher == NoneId) teacher = m ? EffectiveTeacher(*m, false) : -1;
  const int* grid = TeacherGrid(IsRealTeacher(teacher) ? teacher : -1);
  if (!grid) return 1;
  const int unitMin = Teachers[teacher].MinPerDay * UnitSlots();
  const int unitMax = Teachers[teacher].MaxPerDay * UnitSlots();
  TDayLoads loads = CountDayLoads(grid);
  // The lesson is counted as if it already stood in the grid, so the limits below see the day
  // after placement.
  if (m && m->Type != 'G' && slot >= 0 && day < DayCount) {
    loads.load[day] += m->Length;
    loads.total += m->Length;
    ++loads.lessons[day];
  }
  if (slot < 0) {
    for (int d = 0; d < DayCount; ++d)
      if (loads.lessons[d] > 1 && loads.load[d] > unitMax) return 0;
  } else {
    if (day >= DayCount) return 1;
    // One lesson alone may exceed the maximum; the limit binds from the second on.
    if (loads.lessons[day] >= 2 && loads.load[day] > unitMax) return 0;
    if (loads.load[day] <= unitMin || loads.lessons[day] == 0) return 1;
  }
  int hours = 0;
  int shortDays = 0;
  FillCaches(teacher, hours, shortDays);
  // With fewer hours than the minimum needs over the whole week, the rule cannot be met and is
  // waived.
  if (hours < DayCount * unitMin) return 1;
  int left = DayCount - shortDays;
  // Days that reached the minimum need nothing more. With 5 days, a minimum of 4, 22 hours and
  // loads 7, 4, 0, 0, 0, three days are left and (22 - 11) / 3 gives 3, so the lesson is refused;
  // with 6 instead of 7 it gives 4 and passes.
  for (int d = 0; d < DayCount; ++d) left -= loads.load[d] >= unitMin;
  if (left < 1) return 1;
  return (hours - loads.total) / left >= unitMin ? 1 : 0;
}
