// Free texts written from the session panel and the session editor: the
// vocabulary of lines typed so far, and a free text put into a cell for a
// teacher, a group and/or a room.
#pragma once

#include <string>

constexpr int FreeTextLineLength = 25;

// Adds the line (CP1252, cut to 25 characters) to the table of cell texts
// unless it is empty or there already.
void RememberCellText(const std::string& text);

// Writes record `index` at the cell (day, half slot of the day) with the
// five lines and the entities named by the three texts (each looked up by
// its first four characters, trimmed; empty = none). Refused with a
// message, the record untouched, when a text names no single entity or
// that entity has a session in the cell; over a target's own text, the
// report of a paste asks first and that text gives way
// (PlaceTypedFreeText). With no entity at all the record ends empty and
// unplaced. False when refused or not put.
bool PlaceFreeTextAtCell(int index, int day, int half, const std::string (&lines)[5], const std::string& teacher,
                         const std::string& group, const std::string& room);

// A free text's line field lost the focus: its text is remembered and,
// when freeText is a record (the panel's), becomes line `line` of it.
void CellTextFieldExit(const std::string& text, int line, int freeText);
