// A day is cut into blocks at its break hours; block conditions and the
// placement read the blocks' first half slots.
#include <algorithm>
#include <iterator>

#include "kernel/model.h"

void DeriveDayBlocks() {
  const int hours = std::clamp(HourCount, 1, 20);
  // Walking the hours keeps the breaks ascending and each one once.
  int breaks = 0;
  DayBlockStarts[0] = 0;
  for (int h = 1; h < hours; ++h)
    if (std::find(std::begin(BreakHours), std::end(BreakHours), h) != std::end(BreakHours))
      DayBlockStarts[++breaks] = 2 * h;
  for (int j = breaks + 1; j < 10; ++j) DayBlockStarts[j] = 2 * hours;
  DayBlockCount = breaks + 1;
}
