// Hand rearrangement of a flexible connection's distribution: the search
// that steps one row to its next admissible arrangement by exchanging two
// units, and the moving of a unit from one position to another. Both work
// on the grid of EditedConnection, keep teachers and rooms free of clashes
// across rows and never touch positions holding placed sessions.
#pragma once

#include <cstdint>

struct TDistributionCell;

// Rows a flexible connection can have: levels 0 to 20.
constexpr int SearchRows = 21;
constexpr int ArrangementHistorySize = 1000;
constexpr int ArrangementHistoryWidth = 280;

extern int SwapSize;
extern unsigned char RowPair[SearchRows][10];
extern unsigned char RowPermutation[SearchRows][10];
extern int PermutationCounter[SearchRows];
extern int PairCounter[SearchRows];
extern int PermutationLimit[SearchRows];
extern int PairLimit[SearchRows];
extern int16_t ArrangementHistory[ArrangementHistorySize][ArrangementHistoryWidth];
extern int HistoryNext;

extern TDistributionCell* DragCell;
extern int DragColumn;
extern int DragWidth;

// Highest position of the connection where some row holds a line, + 1.
int CountUsedColumns(int connection);
// Every row's search back at its first pair (GridRows, UsedColumns set).
void PrepareRowSearch();
// The history emptied, with the arrangement of EditedRow as its first entry.
void StartArrangementHistory();

bool RowCanPermute(int row);
bool ColumnFreeFor(int assignment, int column);
bool CombinationSeen(int row);
// One press of the row search on row: true when the row shows an
// arrangement not in the history; otherwise the grid is as the press found it.
bool NextArrangementOfRow(int row);

// Picks up the unit of EditedRow at position (DragColumn -1 when nothing
// can be picked up there).
void PickUpUnit(int position);
// Drops the picked-up unit at position target; true when it moved.
bool DropUnit(int target);
