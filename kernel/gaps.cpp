// Gaps in an entity's days, and its lessons on unwanted or forbidden
// slots of its availability.
#include <algorithm>
#include <cstring>

#include "kernel/availability.h"
#include "kernel/model.h"

namespace {

struct Tally {
  int gaps = 0;
  int onForbidden = 0;
  int offPreference = 0;
};

bool IsBreakAt(int halfSlot) {
  for (int b : BreakHours)
    if (static_cast<long long>(b) * 2 == halfSlot) return true;
  return false;
}

// A block runs from the day's start or a break to the next break or the
// day's end; its gaps are the free slots between its first and last lesson.
void TallyDay(const int* grid, const char* marks, const WeekShape& w, int day, Tally& t) {
  int first = 0;
  int last = -1;
  int used = 0;
  for (int h = 0; h < w.daySlots; ++h) {
    if (h == 0 || IsBreakAt(h)) {
      first = w.daySlots + 1;
      last = -1;
      used = 0;
    }
    const int s = day * w.daySlots + h;
    if (grid[s] >= 0) {
      ++used;
      first = std::min(first, h);
      last = std::max(last, h);
      const auto c = static_cast<unsigned char>(marks[s]);
      if (c > 'w') ++t.onForbidden;
      if (c > 'o') ++t.offPreference;
    }
    if ((IsBreakAt(h + 1) || h == w.daySlots - 1) && last >= 0) t.gaps += last - first + 1 - used;
  }
}

}  // namespace

void CountGapsAndViolations(const TEntityRec* entities, int index, int* gaps, int* onForbidden,
                            int* offPreference) {
  Tally t;
  const bool real = index >= 0 && index < EntityCapacity(entities) && index < ChooseId;
  const int* grid = real ? GridOf(entities[index]) : nullptr;
  if (grid) {
    const WeekShape w = CurrentWeek();
    char marks[SlotsPerWeek];
    std::memset(marks, '.', sizeof marks);
    std::memcpy(marks, entities[index].Availability, w.slots);
    ApplyConditions(marks, entities[index].Conditions, 1);
    for (int d = 0; d < w.days; ++d) TallyDay(grid, marks, w, d, t);
  }
  if (gaps) *gaps = t.gaps;
  if (onForbidden) *onForbidden = t.onForbidden;
  if (offPreference) *offPreference = t.offPreference;
}
