// Putting the current session or free text into a cell by hand, after the
// generator's report on what it would cost, and moving a cell's content
// by dragging it to another time.
#pragma once

#include <functional>

#include "generation/placement_report.h"
#include "kernel/model_records.h"

// Shows the report of a placement that has warnings or is impossible and
// returns its modal result: 1 put, 2 not put, 6 put and re-place the
// displaced sessions with the generator. The generation window's module
// installs it; without it such a placement is not put (2).
extern std::function<int(const TPlacementReport& report)> PlacementReportDialog;

// Shows the report through PlacementReportDialog (2, not put, without
// one).
int AskPlacementReport(const TPlacementReport& report);

// The generator run in a mode ("PonerDesplazadas" after a 6).
using TGenerationRun = std::function<void(const char* mode)>;

// Puts SessionToPlace (else FreeTextToPlace) at the cell. A placed session
// is not moved: an unplaced identical one (same connection, else same
// lesson) is put instead. A free text is attached to the entity `row` of
// `rows` only, and the report weighs it so. Returns 1 nothing to place; 0 all identical ones placed
// (after the message) or placed without a report; 2 impossible or not
// put, nothing changed; else the report's result.
int PlaceCurrentSession(int day, int half, const TEntityRec* rows, int row);

// Writes `text` (its cell and targets set) into free-text record `index`
// as a paste puts a text: where a target row has a text of its own at the
// cell, the report says so first and that text gives way (a text shared
// with other rows lets go of that row only); what the record held is no
// text in the way. The selection is left as it was. Returns 2 when not put
// (the record unchanged), 0 when put with no report, else its result.
int PlaceTypedFreeText(int index, const TFreeTextRec& text);

// The drop of a drag that started at DragSource*: the source's ring (or
// free text) moves to the released cell (day, half) of the row `row` of
// `rows` (the window's CurrentRow after the release's hit test). Nothing
// happens when the time is the source's (another row alone is no move)
// or the source held nothing: returns -1. Else the ring keeps its
// entities and moves so that its first member starts at the cell; a
// cancelled report restores it (its room choices and teacher-row counts
// too) and selects nothing, a free text goes back to its cell; a 6 runs
// runGeneration("PonerDesplazadas"). Returns PlaceCurrentSession's result.
// The caller updates the summary line.
int DropDraggedCell(const TEntityRec* rows, int row, int day, int half,
                    const TGenerationRun& runGeneration);
