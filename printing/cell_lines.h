// The lines of a printed timetable cell: which lessons of a half-hour a
// cell lists, and what each line's items say. Both timetable printouts use
// them, each with its own line composer.
#pragma once

#include <array>

#include "kernel/model_records.h"

class TReportLabel;
class TReportShape;

constexpr int MaxCellLines = 20;
constexpr int CellItemSlots = 10;

// One line of a cell: an item label per slot of the layout, the label of a
// free-text line, and the shape behind the line that carries its colour.
struct TCellLine {
  TReportLabel* Items[CellItemSlots] = {};
  TReportLabel* Whole = nullptr;
  TReportShape* Shape = nullptr;
};
using TCellColumn = std::array<TCellLine, MaxCellLines>;

// The cell being filled: one page or day column of a band.
struct TPrintedCell {
  const TCellLayout* Layout = nullptr;
  int ViewKind = 0;  // 1..3 single timetables, 4..6 overviews
  const TEntityRec* Entities = nullptr;
  int Entity = -1;
  int Day = 0;
  TCellColumn* Lines = nullptr;
  int FirstLine = 0;       // the half's first line
  int FirstHalfLines = 0;  // overview: lines of the first half
  bool SecondHalf = false;
  bool Overview() const { return ViewKind >= 4; }
  // 0 teacher, 1 group, 2 room.
  int EntityKind() const { return (ViewKind - 1) % 3; }
};

// Line composers: 1 filled, -1 the member is not of this row, -2 no more
// of its ring in this cell.
int PrintOverviewCellLine(const TPrintedCell& cell, int session, int line, int halfSlot);
int PrintTimetableCellLine(const TPrintedCell& cell, int session, int line, int halfSlot);
using TCellLineComposer = int (*)(const TPrintedCell&, int session, int line, int halfSlot);

// Fills `budget` lines from cell.FirstLine with the lessons (or the free
// text) of the row at half slot `halfSlot` of cell.Day; how many it used.
int FillCellHalf(const TPrintedCell& cell, int halfSlot, int budget, TCellLineComposer compose);

// The highest item slot whose code names an item; -1 for none.
int LastItemSlot(const TCellLayout& layout);
