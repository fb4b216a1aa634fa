// Connection distribution grids: column by column, which member teaches
// which unit of which lesson at the same moment. Rows are members (normal
// connection) or levels (flexible connection); the row after the last
// one is the marker row, which numbers the runs of columns that become one
// ring of sessions.
#pragma once

#include <cstdint>

#include "kernel/model_records.h"

// Numbers the blocks of multi-unit lessons; -1 at the start of every grid
// build, continued by BuildSessions from the value the last build left.
extern int BlockCounter;
// The connection whose grid is rebuilt from its lines instead of being
// restored from the saved copy (the connection editor sets it); NoneId.
extern int RebuildConnection;

enum class TGridBuild { Built, NoGrid, OutOfMemory };

// Builds the grid of a connection from its member list and work records,
// then puts the saved grid back when it still fits. Lack of memory shows
// its message and frees the work records.
TGridBuild MakeConnectionGrid(int connection);
// The same as an int: 1 when a grid was built, 0 otherwise.
int BuildConnectionGrid(int connection);
// Sets the Offset of every unit and numbers the runs in the marker row.
void NumberConnectionBlocks(int connection);
void InitConnectionCell(TDistributionCell* cell);

// 1 when the assignment may not take the column of the flexible
// connection's grid: a member of another normal connection (or none)
// there shares its teacher or room.
int ColumnClash(int connection, int assignment, int column);

// The k-th permutation of 0..n-1 (n up to 20) read from the last entry
// of out backwards, in lexicographic order; out holds 20 entries.
void NthPermutation(int n, uint32_t k, unsigned char* out);
// n! modulo 2^32; 1 below 2.
uint32_t Factorial(int n);

// A flexible member left out of its grid is reported in one message box
// per key resolution; this starts a new resolution's report.
void BeginFlexibleReport();
