#include "kernel/flexible_arrangements.h"

#include <algorithm>
#include <cstring>

#include "kernel/grid_building.h"
#include "kernel/model_ranges.h"

int ShiftMask[SlotsPerWeek];
int ShiftState[10];

namespace {

constexpr int ShiftedRows = 9;    // rows 1..9 take part
constexpr int MaxGridRows = 100;  // member rows and the marker row

// The arrangement a call started from, put back when it finds none.
TDistributionCell startingGrid[MaxGridRows * SlotsPerWeek];

struct TGrid {
  TDistributionCell* cells;
  int rows;
  int columns;

  TDistributionCell& At(int r, int k) const { return cells[static_cast<size_t>(r) * columns + k]; }
};

bool HoldsMember(const TDistributionCell& cell) { return IsAssignmentIndex(cell.Assignment); }

// A flexible grid this code can shift, or one with no cells.
TGrid ShiftableGrid(int connection) {
  TDistributionCell* cells = WholeGrid(connection);
  if (!cells) return {nullptr, 0, 0};
  const TConnectionRec& c = Connections[connection];
  if (c.Rows + 1 > MaxGridRows || c.Columns > SlotsPerWeek) return {nullptr, 0, 0};
  return {cells, c.Rows, c.Columns};
}

// 1 + the last column holding a member in any row; 0 when none does.
int UsedWidth(const TGrid& g) {
  for (int k = g.columns - 1; k >= 0; --k)
    for (int r = 0; r < g.rows; ++r)
      if (HoldsMember(g.At(r, k))) return k + 1;
  return 0;
}

// Rows whose members share a normal connection with row's members in an
// allowed column; false when a tied row lies above row.
bool TiedRows(const TGrid& g, int row, int w, bool* moving) {
  bool any = false;
  for (int q = 0; q < g.rows; ++q) {
    moving[q] = false;
    for (int k = 0; k < w && !moving[q]; ++k) {
      const TDistributionCell& a = g.At(row, k);
      const TDistributionCell& b = g.At(q, k);
      moving[q] = ShiftMask[k] && HoldsMember(a) && HoldsMember(b) && a.Connection != NoneId &&
                  a.Connection == b.Connection;
    }
    if (moving[q] && q < row) return false;
    any = any || moving[q];
  }
  if (!any) moving[row] = true;
  return true;
}

void RotateLeft(const TGrid& g, int row, int w) {
  int first = 0;
  while (first < w && !ShiftMask[first]) ++first;
  int last = w - 1;
  while (last >= 1 && !ShiftMask[last]) --last;
  if (first >= w || last <= first) return;
  const TDistributionCell aside = g.At(row, first);
  int previous = first;
  for (int k = first + 1; k <= last; ++k) {
    if (!ShiftMask[k]) continue;
    g.At(row, previous) = g.At(row, k);
    previous = k;
  }
  g.At(row, last) = aside;
}

// Two neighbouring units of a moving row that a shift has cut apart or
// joined wrongly.
bool BadNeighbours(const TDistributionCell& x, const TDistributionCell& y, int k, int w) {
  if (x.UnitCount == 1 && y.UnitCount == 1) return false;
  if (k == 0 && x.UnitIndex > 0) return true;
  if (k == w - 2 && y.UnitIndex < y.UnitCount - 1) return true;
  if (x.Block == NoneId) return false;
  if (x.Block == y.Block && y.UnitIndex != x.UnitIndex + 1) return true;
  if (x.Block != y.Block && x.UnitIndex != x.UnitCount - 1) return true;
  return x.Start >= 0;
}

bool ValidArrangement(int connection, const TGrid& g, int row, int w, const bool* moving) {
  for (int k = 0; k + 1 < w; ++k) {
    if (!HoldsMember(g.At(row, k))) continue;
    for (int q = 0; q < g.rows; ++q)
      if (moving[q] && HoldsMember(g.At(q, k)) && HoldsMember(g.At(q, k + 1)) &&
          BadNeighbours(g.At(q, k), g.At(q, k + 1), k, w))
        return false;
  }
  for (int q = 0; q < g.rows; ++q)
    for (int k = 0; moving[q] && k < w; ++k)
      if (HoldsMember(g.At(q, k)) && ColumnClash(connection, g.At(q, k).Assignment, k))
        return false;
  return true;
}

// Columns before the first one that holds a placed session may move.
int BuildShiftMask(const TGrid& g, int w) {
  std::fill(ShiftMask, ShiftMask + SlotsPerWeek, 1);
  for (int r = 0; r < g.rows; ++r) {
    bool after = false;
    for (int k = 0; k < w; ++k) {
      if (after || g.At(r, k).Start >= 0) ShiftMask[k] = 0;
      after = after || ShiftMask[k] == 0;
    }
  }
  return w - static_cast<int>(std::count(ShiftMask, ShiftMask + g.columns, 0));
}

struct TSearch {
  int connection;
  int rows;
  int movable;  // leading columns that may move
  int counter[ShiftedRows + 1];
};

// The nested counters of rows 1..9, the deepest turning fastest; true when
// a row shifted into a new valid arrangement.
bool RunCounter(TSearch& s, int i) {
  if (i > ShiftedRows || s.rows <= i) return false;
  for (s.counter[i] = ShiftState[i]; s.counter[i] < s.movable;) {
    if (RunCounter(s, i + 1)) return true;
    const int r = TryShiftRow(s.connection, i);
    s.counter[i] += r;
    if (i < ShiftedRows && s.counter[i + 1] == s.movable)
      std::fill(s.counter + i + 1, s.counter + ShiftedRows + 1, 0);
    if (r > 0 && r < s.movable) return true;
    s.counter[i] += 1;
  }
  return false;
}

// Columns of one run share a number; it goes up after each column where
// no lesson goes on into the next.
void RenumberRuns(const TGrid& g) {
  int run = 1;
  for (int k = 0; k < g.columns; ++k) {
    g.At(g.rows, k).Length = static_cast<uint8_t>(run);
    bool goesOn = false;
    for (int r = 0; r < g.rows && !goesOn; ++r) {
      const TDistributionCell& cell = g.At(r, k);
      goesOn = HoldsMember(cell) && cell.UnitIndex < cell.UnitCount - 1;
    }
    if (!goesOn) ++run;
  }
}

}  // namespace

int TryShiftRow(int connection, int row) {
  const TGrid g = ShiftableGrid(connection);
  if (!g.cells || row < 0 || row >= g.rows) return 0;
  const int w = UsedWidth(g);
  bool moving[MaxGridRows];
  if (!TiedRows(g, row, w, moving)) return w;
  for (int count = 1;; ++count) {
    for (int q = 0; q < g.rows; ++q)
      if (moving[q]) RotateLeft(g, q, w);
    if (count >= w) return w;
    if (ValidArrangement(connection, g, row, w, moving)) return count;
  }
}

int NextFlexibleArrangement(int connection) {
  const TGrid g = ShiftableGrid(connection);
  if (!g.cells || Connections[connection].Kind == 0) return 0;
  const size_t cells = static_cast<size_t>(g.rows + 1) * g.columns;
  std::memcpy(startingGrid, g.cells, cells * sizeof(TDistributionCell));
  TSearch s{connection, g.rows, BuildShiftMask(g, UsedWidth(g)), {}};
  std::copy(ShiftState, ShiftState + ShiftedRows + 1, s.counter);
  const bool found = RunCounter(s, 1);
  std::copy(s.counter + 1, s.counter + ShiftedRows + 1, ShiftState + 1);
  if (!found) {
    std::memcpy(g.cells, startingGrid, cells * sizeof(TDistributionCell));
    return 0;
  }
  RenumberRuns(g);
  return 1;
}
