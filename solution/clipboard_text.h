// Timetables as tab-separated text for the clipboard, one cell per column:
// one block per timetable (day columns, hour rows) or one band of lines per
// timetable (a column per day and shown hour). The text is CP1252 and its
// lines end with LF alone; it is built whole, however long.
#pragma once

#include <string>
#include <vector>

#include "kernel/model_records.h"

// What the selection dialog asked for.
struct TClipboardChoice {
  bool CurrentOnly = false;
  int From = 0;  // both 1 or more: only the timetables numbered From..To
  int To = 0;
  std::string Abbrevs;  // "A1,B2": only these (exact, blanks at the end ignored)
  std::string CurrentAbbrev;
  bool Ident = false;
  bool Days = false;
  bool Hours = false;
  bool Marks = false;
};

// A view being copied, with the work table of one row's day.
struct TClipboardView {
  int ViewKind = 1;  // 1 teacher, 2 group, 3 room, 4..6 their overviews
  const TCellLayout* Layout = nullptr;
  // Sessions of the row's day by layer and half slot (-1 none); rooms pack
  // their occupied layers from 0.
  int Layers[RoomLayers][40];
  // 1 while the lines of an hour's first half are written.
  int FirstHalf = 1;
};

// The entity indices to copy, in table order, from the IDs of the table's
// records: an ID matching no row in use is passed over, and so is ChooseId
// in an overview.
std::vector<int> ClipboardRows(const TClipboardView& view, const std::vector<int>& ids,
                               const TClipboardChoice& choice);
std::string TimetablesClipboardText(TClipboardView& view, const std::vector<int>& rows,
                                    const TClipboardChoice& choice);
std::string OverviewClipboardText(TClipboardView& view, const std::vector<int>& rows,
                                  const TClipboardChoice& choice);

// The items of the member of `row` written on line `line` of the cell of
// hour `hour` (1-based) of `day`, each cut or padded to its width and
// followed by `sep`; the last `sep` becomes `end`. 1 with the text in out;
// -1 when the cell has fewer members for the row; -2 when the line is not
// written (a teacher view joining groups, past line 0) or s is no session.
int ClipboardCellText(const TClipboardView& view, int s, std::string& out, char end, char sep, int line, int hour,
                      int day, int row);
