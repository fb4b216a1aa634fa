/*
 * Copies the general options between the model's globals and one TGeneralOptions, and checks the
 * order of the breaks. Both copies go field by field, so a new option has to be added to each.
 */
#include "generation/parameters/general_options.h"

#include <algorithm>
#include <iterator>

#include "kernel/model.h"
#include "storage/settings.h"

TGeneralOptions CurrentGeneralOptions() {
  TGeneralOptions o{};
  std::copy(std::begin(BreakHours), std::end(BreakHours), o.Breaks);
  o.MaxPerDay = DefaultMaxPerDay;
  o.MinPerDay = DefaultMinPerDay;
  o.HalfHour = HalfHourMode;
  o.PrGrAsView = UsePrGrAsView;
  o.UndeterminedTeachers = HasUndeterminedTeachers;
  o.RoomLists = HasRoomLists;
  o.FlexibleConnections = HasFlexibleConnections;
  o.PreferenceMacros = UsePreferenceMacros;
  o.LockNames = LockNames;
  return o;
}

// A changed option must reach the save question, or closing the program
// would lose it without a word.
void StoreGeneralOptions(const TGeneralOptions& o) {
  if (o == CurrentGeneralOptions()) return;
  std::copy(std::begin(o.Breaks), std::end(o.Breaks), BreakHours);
  DefaultMaxPerDay = o.MaxPerDay;
  DefaultMinPerDay = o.MinPerDay;
  HalfHourMode = o.HalfHour;
  UsePrGrAsView = o.PrGrAsView;
  HasUndeterminedTeachers = o.UndeterminedTeachers;
  HasRoomLists = o.RoomLists;
  HasFlexibleConnections = o.FlexibleConnections;
  UsePreferenceMacros = o.PreferenceMacros;
  LockNames = o.LockNames;
  DataModified = 1;
}

bool BreaksPacked(const int (&breaks)[6]) {
  // 3, 5, 0, 0, 0, 0 passes; 3, 0, 5, 0, 0, 0 fails, as the 5 follows the first 0. Six breaks
  // without a 0 pass too, since nothing is left to check.
  const int* zero = std::find_if(std::begin(breaks), std::end(breaks), [](int b) { return b < 1; });
  return std::all_of(zero, std::end(breaks), [](int b) { return b < 1; });
}
