/*
 * Converts availability and condition lists between the model's fixed character arrays and the
 * strings of the tables. WeekCells sets how many cells count, and both directions split them at
 * CuadWidth. ReadConditions encodes only text that differs from what ConditionsPref yields for the
 * present list.
 */
#include "dataentry/model_text.h"

#include <algorithm>
#include <cstring>

#include "kernel/condition_codec.h"
#include "kernel/model.h"

// Five days of 12 hours give 120 cells, all in the first part; 280 cells split into 200 and 80.
int WeekCells() { return std::clamp(2 * DayCount * HourCount, 0, SlotsPerWeek); }

std::string AvailabilityPart1(const TEntityRec& r) {
  return std::string(r.Availability, std::min(WeekCells(), CuadWidth));
}

std::string AvailabilityPart2(const TEntityRec& r) {
  const int cells = WeekCells();
  return cells > CuadWidth ? std::string(r.Availability + CuadWidth, cells - CuadWidth) : "";
}

void ReadAvailability(TEntityRec& r, const std::string& part1, const std::string& part2) {
  const int cells = WeekCells();
  std::memset(r.Availability, '.', cells);
  const int first = std::min<int>({cells, CuadWidth, static_cast<int>(part1.size())});
  std::memcpy(r.Availability, part1.data(), first);
  if (cells <= CuadWidth) return;
  const int rest = std::min<int>(cells - CuadWidth, static_cast<int>(part2.size()));
  std::memcpy(r.Availability + CuadWidth, part2.data(), rest);
}

std::string ConditionsPref(const char* list) {
  char coded[ConditionListSize];
  std::memcpy(coded, list, ConditionListSize - 1);
  // The last byte is set, not copied, so the decoder finds an end.
  coded[ConditionListSize - 1] = '\0';
  char text[ConditionTextSize];
  ConditionsToText(coded, text);
  std::string pref(text, strnlen(text, PrefWidth));
  while (!pref.empty() && pref.back() == ' ') pref.pop_back();
  return pref;
}

void ReadConditions(char* list, const std::string& pref) {
  if (ConditionsPref(list) == pref) return;
  char text[ConditionTextSize] = {};
  std::memcpy(text, pref.data(), std::min<std::size_t>(pref.size(), ConditionTextSize - 1));
  TextToConditions(list, text);
}
