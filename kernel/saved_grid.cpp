// Putting back the grid the user arranged in the connection editor when
// the lines still give the same cells.
#include <cstring>

#include "kernel/grid_building.h"
#include "kernel/model_ranges.h"

namespace {

bool HoldsMember(const TDistributionCell& cell) { return IsAssignmentIndex(cell.Assignment); }

bool SameCell(const TDistributionCell& a, const TDistributionCell& b) {
  return a.Assignment == b.Assignment && a.Length == b.Length && a.UnitIndex == b.UnitIndex &&
         a.UnitCount == b.UnitCount && a.Block == b.Block;
}

bool SameTeacherOrRoom(const TAssignmentRec& a, const TAssignmentRec& b) {
  return (a.Teacher != NoneId && a.Teacher == b.Teacher) ||
         (a.Room != NoneId && a.Room == b.Room);
}

// Two members outside one normal connection meet in a column with the
// same teacher or room.
bool ColumnClashes(const TConnectionRec& c, const TDistributionCell* cells, int k) {
  for (int i = 0; i < c.Rows; ++i) {
    const TDistributionCell& first = cells[static_cast<size_t>(i) * c.Columns + k];
    if (!HoldsMember(first)) continue;
    const TAssignmentRec& a = Assignments[first.Assignment];
    for (int j = i + 1; j < c.Rows; ++j) {
      const TDistributionCell& second = cells[static_cast<size_t>(j) * c.Columns + k];
      if (!HoldsMember(second)) continue;
      const TAssignmentRec& b = Assignments[second.Assignment];
      const bool oneConnection = InConnectionTable(b.Connection) && b.Connection == a.Connection;
      if (!oneConnection && SameTeacherOrRoom(a, b)) return true;
    }
  }
  return false;
}

int MembersIn(const TDistributionCell* row, int columns) {
  int n = 0;
  for (int k = 0; k < columns; ++k) n += HoldsMember(row[k]);
  return n;
}

// The rows hold the same cells in some order: every member cell pairs
// with a distinct equal one, and the empty cells are as many.
bool SameCellsInRow(const TDistributionCell* fresh, const TDistributionCell* saved, int columns) {
  if (MembersIn(fresh, columns) != MembersIn(saved, columns)) return false;
  bool paired[SlotsPerWeek] = {};
  for (int k = 0; k < columns; ++k) {
    if (!HoldsMember(fresh[k])) continue;
    int j = 0;
    while (j < columns && (paired[j] || !SameCell(fresh[k], saved[j]))) ++j;
    if (j == columns) return false;
    paired[j] = true;
  }
  return true;
}

bool SavedGridFits(const TConnectionRec& fresh, const TConnectionRec& saved) {
  const TDistributionCell* f = WholeGrid(fresh);
  const TDistributionCell* s = WholeGrid(saved);
  if (!f || !s || fresh.Rows != saved.Rows || fresh.Columns != saved.Columns) return false;
  if (fresh.Columns > SlotsPerWeek) return false;
  for (int k = 0; k < saved.Columns; ++k)
    if (ColumnClashes(saved, s, k)) return false;
  for (int r = 0; r < fresh.Rows; ++r) {
    const size_t at = static_cast<size_t>(r) * fresh.Columns;
    if (!SameCellsInRow(f + at, s + at, fresh.Columns)) return false;
  }
  return true;
}

}  // namespace

void KeepSavedGrid(int connection) {
  if (connection == RebuildConnection || !SavedConnections) return;
  TConnectionRec& fresh = Connections[connection];
  const TConnectionRec& saved = SavedConnections[connection];
  if (!SavedGridFits(fresh, saved)) return;
  const size_t cells = (static_cast<size_t>(saved.Rows) + 1) * saved.Columns;
  std::memcpy(CellsOf(fresh), CellsOf(saved), cells * sizeof(TDistributionCell));
}
