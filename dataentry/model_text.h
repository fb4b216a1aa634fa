// The model's availability strings and condition lists as the tables hold
// them: CUAD1 and CUAD2 carry the week's cells, PREF the readable text.
#pragma once

#include <string>

#include "kernel/model_records.h"

constexpr int PrefWidth = 80;
constexpr int CuadWidth = 200;

// Cells of the week in use: 2 x DayCount x HourCount, at most 280.
int WeekCells();
// The first 200 cells, and the rest of the week's cells.
std::string AvailabilityPart1(const TEntityRec& r);
std::string AvailabilityPart2(const TEntityRec& r);
// The week's cells become '.', then the two parts are copied over them;
// a part that is shorter leaves the '.' it does not cover.
void ReadAvailability(TEntityRec& r, const std::string& part1, const std::string& part2);

// The readable text of a coded list as PREF holds it (cut to 80).
std::string ConditionsPref(const char* list);
// PREF back into a coded list. A list whose own text still equals PREF is
// kept: the text may have been cut, and the coded list holds it whole.
void ReadConditions(char* list, const std::string& pref);
