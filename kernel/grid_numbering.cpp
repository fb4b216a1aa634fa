// The runs of a grid: consecutive columns that a lesson, a parenthesised
// group or a '.' inside one keeps together become one ring of sessions.
#include <algorithm>

#include "kernel/grid_building.h"
#include "kernel/model_ranges.h"

namespace {

struct TGridView {
  TDistributionCell* cells;
  int rows;
  int columns;

  TDistributionCell& At(int r, int k) const { return cells[static_cast<size_t>(r) * columns + k]; }
};

// Some row holds a unit that continues its lesson, or (withDots) a '.'
// marker of a parenthesised group.
bool Continues(const TGridView& g, int k, bool withDots) {
  for (int r = 0; r < g.rows; ++r) {
    const TDistributionCell& cell = g.At(r, k);
    if (IsAssignmentIndex(cell.Assignment) && cell.UnitIndex >= 1) return true;
    if (withDots && cell.Assignment == NoneId && cell.Length == 1) return true;
  }
  return false;
}

void SetOffsets(const TGridView& g, int s, int t) {
  for (int k = s; k < t; ++k)
    for (int r = 0; r < g.rows; ++r) {
      TDistributionCell& cell = g.At(r, k);
      if (k == 0)
        cell.Offset = 0;
      else if (cell.UnitIndex == 0)
        cell.Offset = static_cast<int16_t>(k - s);
      else
        cell.Offset = g.At(r, k - 1).Offset;
    }
}

void NumberRun(const TGridView& g, int s, int t, int run) {
  for (int k = s; k < t; ++k)
    for (int r = 0; r < g.rows; ++r)
      if (g.At(r, k).Length != 255) {
        g.At(g.rows, k).Length = static_cast<uint8_t>(run);
        break;
      }
}

}  // namespace

void NumberConnectionBlocks(int connection) {
  TDistributionCell* cells = WholeGrid(connection);
  if (!cells) return;
  const TConnectionRec& c = Connections[connection];
  const TGridView g{cells, c.Rows, c.Columns};
  // Numbers left from an earlier arrangement would join empty columns to runs.
  for (int k = 0; k < g.columns; ++k) g.At(g.rows, k).Length = 255;
  int run = 1;
  for (int k = 0; k < g.columns;) {
    int s = k;
    while (s < g.columns && Continues(g, s, false)) ++s;
    if (s == g.columns) break;
    int t = s + 1;
    while (t < g.columns && Continues(g, t, true)) ++t;
    SetOffsets(g, s, t);
    NumberRun(g, s, t, run++);
    k = t;
  }
}
