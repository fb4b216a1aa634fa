// The lines of the combination review's table: one per lesson that a
// change combination moves, with its origin and destination.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "generation/combinations.h"

constexpr int CombinationColumns = 10;
using TCombinationRow = std::array<std::string, CombinationColumns>;  // CP1252

// "Lunes(2.5)": the day name and the hour of a half slot of the week;
// no day name past the seventh day, "" for a negative slot.
std::string SlotText(int slot);
// One row per first unit of each lesson of every moved ring, numbered
// from 1: Nº, subject, group, teacher, room, hours, type, connection,
// origin, destination.
std::vector<TCombinationRow> CombinationRows(const TCombinationRec& rec);
