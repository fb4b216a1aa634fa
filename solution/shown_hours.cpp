/*
 * Fits a layout's hours and lines to the week: with HourCount 6, stored hours 8 to 10 become 1 to
 * 6.
 */
#include "solution/shown_hours.h"

#include <algorithm>

#include "kernel/model.h"

TShownHours ShownHours(const TCellLayout& layout) {
  const int hours = std::max(HourCount, 1);
  const int first = layout.FirstHour >= 1 && layout.FirstHour <= hours ? layout.FirstHour : 1;
  return {first, std::clamp(layout.LastHour, first, hours), std::clamp(layout.Lines, 1, 10)};
}
