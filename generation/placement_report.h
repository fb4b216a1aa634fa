// What putting a session or a free text into a cell by hand would cost:
// the report lines (in the language file's texts), the moves it implies in
// the working combination record, and whether it is impossible.
#pragma once

#include <string>
#include <vector>

#include "generation/combinations.h"
#include "kernel/model.h"  // SessionToPlace: the session to put, else FreeTextToPlace
#include "solution/placement_rules.h"  // FreeTextToPlace

constexpr int ReportLineSize = 100;  // a line keeps 99 characters

// The lines of one report, however many its analyses give: a placement
// that moves a connection of many groups names every lesson it displaces,
// and the report dialog shows them all.
struct TPlacementReport {
  std::vector<std::string> Lines;
};

// 1 when the last analysis found the placement impossible.
extern int PlacementImpossible;

// The move that takes a ring out: its lowest member index, -1, and its
// lowest start (1000 when no member is placed).
TCombinationMove RingRemoval(int ring);

// Appends the first 99 characters of text as a line.
void AddReportLine(TPlacementReport& report, const char* text);

// Analyses putting SessionToPlace (else FreeTextToPlace) at slot (-1: the
// target is not named). impossible and conflicts are only ever set to 1.
// list (at least 20 entries, -1 free) receives the rings to displace.
// Appends moves to the working record (DisplacedSessions); a placement
// whose moves would not fit the record is reported impossible.
void AnalyzePlacement(TPlacementReport& report, int slot, int& impossible, int& conflicts, int* list);

// The assignments of the rings the working record displaces, each session
// once, into DisplacedAssignments (-1 after the last); CurrentCombination
// becomes the working record.
void CollectDisplacedAssignments();
