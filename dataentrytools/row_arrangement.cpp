/*
 * Rearranges the units of one row of EditedConnection in two ways. For the stepwise search,
 * PrepareRowSearch resets the counters and StartArrangementHistory records the present state; each
 * NextArrangementOfRow then tries exchanges of two positions until one fits and is not in the
 * history. For a move by hand, PickUpUnit leaves the unit in the Drag variables and DropUnit reads
 * them. Both ways ask ColumnFreeFor about clashes and write straight into the grid, so
 * EditedConnection, EditedRow, GridRows and UsedColumns must be set beforehand.
 */
#include "dataentrytools/row_arrangement.h"

#include <algorithm>
#include <vector>

#include "dataentrytools/connection_edit_state.h"
#include "kernel/connection_grids.h"
#include "kernel/grid_building.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/sorting.h"

// The number of positions exchanged at once. ResetPair, RowCanPermute and CandidateFits address
// slots 0 and 1 directly, so another value needs changes there too.
int SwapSize = 2;
unsigned char RowPair[SearchRows][10];
unsigned char RowPermutation[SearchRows][10];
int PermutationCounter[SearchRows];
int PairCounter[SearchRows];
int PermutationLimit[SearchRows];
int PairLimit[SearchRows];
int16_t ArrangementHistory[ArrangementHistorySize][ArrangementHistoryWidth];
int HistoryNext = 0;

TDistributionCell* DragCell = nullptr;
// -1 means that nothing is held. An empty cell can be picked up with a valid column; DropUnit then
// refuses it because the cell holds no line.
int DragColumn = -1;
int DragWidth = 0;

namespace {

TDistributionCell* CellAt(int row, int column) { return ConnectionCellAt(EditedConnection, row, column); }

bool HoldsLine(const TDistributionCell* cell) { return cell && IsAssignmentIndex(cell->Assignment); }

// Only the first 280 positions are recorded and compared, so arrangements that differ solely
// beyond them count as the same.
int HistoryWidth() { return std::clamp(UsedColumns, 0, ArrangementHistoryWidth); }

void ResetPair(int row) {
  RowPair[row][0] = RowPermutation[row][0] = 0;
  RowPair[row][1] = RowPermutation[row][1] = 1;
}

void Record(int row, int16_t* entry) {
  for (int p = 0; p < HistoryWidth(); ++p) entry[p] = static_cast<int16_t>(CellAt(row, p)->Assignment);
}

// The next pair of the row that may be permuted; false when the pairs are
// exhausted.
bool AdvancePair(int row) {
  do {
    // The starting pair counts as well: with 4 used columns the limit is 6, so five advances give
    // usable pairs and the sixth reports the end. Pairs that RowCanPermute rejects use up the
    // count too.
    NextCombination(RowPair[row], UsedColumns, SwapSize);
    if (++PairCounter[row] >= PairLimit[row]) return false;
  } while (!RowCanPermute(row));
  RowPermutation[row][0] = 0;
  RowPermutation[row][1] = 1;
  return true;
}

// Every run met in positions from .. from + width - 1 lies wholly inside
// them: moving the window then neither cuts nor duplicates a run.
bool RunsInside(int row, int from, int width) {
  for (int p = from; p < from + width; ++p) {
    const TDistributionCell* cell = CellAt(row, p);
    if (!HoldsLine(cell)) continue;
    // UnitIndex is the cell's place in its run, so this is where the run starts. A cell at 5 with
    // index 1 of 3 belongs to 4..6: a window of 3 from 4 holds it, a window of 2 from 4 would cut
    // it.
    const int first = p - std::max<int>(cell->UnitIndex, 0);
    if (first < from || first + std::max<int>(cell->UnitCount, 1) > from + width) return false;
  }
  return true;
}

// The position whose cells position slot of the pair receives.
int SourceOf(int row, int slot) { return RowPair[row][RowPermutation[row][slot]]; }

// Whether the pair's two windows of width positions can take each other's
// cells in row.
bool CandidateFits(int row, int width) {
  const int p0 = RowPair[row][0], p1 = RowPair[row][1];
  // The windows may not overlap or pass the used columns: positions 2 and 4 with width 3 are
  // refused, since 4 - 2 is less than 3.
  if (p1 - p0 < width || p1 + width > UsedColumns) return false;
  if (!RunsInside(row, p0, width) || !RunsInside(row, p1, width)) return false;
  for (int slot = 0; slot < SwapSize; ++slot) {
    const int target = RowPair[row][slot], source = SourceOf(row, slot);
    for (int j = 0; j < width; ++j) {
      const TDistributionCell* cell = CellAt(row, source + j);
      if (HoldsLine(cell) && !ColumnFreeFor(cell->Assignment, target + j)) return false;
    }
  }
  return true;
}

// The wider of the two units decides, so exchanging a unit of 1 with one of 3 moves three
// positions each way.
int CandidateWidth(int row) {
  int width = 1;
  for (int slot = 0; slot < SwapSize; ++slot) {
    const TDistributionCell* cell = CellAt(row, RowPair[row][slot]);
    if (HoldsLine(cell)) width = std::max<int>(width, cell->UnitCount);
  }
  return width;
}

void ApplyCandidate(int row, int width) {
  // Both windows read from this copy; reading the live row would lose the cells that the first
  // window has just overwritten.
  const std::vector<TDistributionCell> copy(CellAt(row, 0), CellAt(row, 0) + UsedColumns);
  for (int slot = 0; slot < SwapSize; ++slot) {
    const int target = RowPair[row][slot], source = SourceOf(row, slot);
    for (int j = 0; j < width; ++j) *CellAt(row, target + j) = copy[source + j];
  }
  // The first position of each window now has other neighbours, so its Offset becomes the highest
  // UnitIndex that the other rows have there, at least 0.
  for (int slot = 0; slot < SwapSize; ++slot) {
    const int p = RowPair[row][slot];
    int offset = 0;
    for (int r = 0; r < GridRows; ++r)
      if (r != row) offset = std::max<int>(offset, CellAt(r, p)->UnitIndex);
    for (int r = 0; r < GridRows; ++r)
      if (CellAt(r, p)->UnitCount >= 1) CellAt(r, p)->Offset = static_cast<int16_t>(offset);
  }
}

}  // namespace

int CountUsedColumns(int connection) {
  if (connection < 0 || connection > LastEditableConnection || !WholeGrid(connection)) return 0;
  const TConnectionRec& c = Connections[connection];
  // Each row is scanned only from the highest position found so far: if row 0 ends at position 4,
  // used is 5 and row 1 starts at 5.
  int used = 0;
  for (int r = 0; r < c.Rows; ++r)
    for (int p = used; p < c.Columns; ++p)
      if (HoldsLine(ConnectionCellAt(connection, r, p))) used = p + 1;
  return used;
}

void PrepareRowSearch() {
  // Counts the pairs of different positions: 5 used columns give 5 * 4 / 2 = 10, fewer than 2 give
  // none.
  const uint32_t pairs = UsedColumns < 2 ? 0 : UsedColumns * (UsedColumns - 1) / 2;
  for (int r = 0; r < std::min(GridRows, SearchRows); ++r) {
    ResetPair(r);
    PermutationCounter[r] = PairCounter[r] = 0;
    PermutationLimit[r] = static_cast<int>(Factorial(SwapSize));
    PairLimit[r] = static_cast<int>(pairs);
  }
}

void StartArrangementHistory() {
  // A first value of -1 is what CombinationSeen takes as the end of the filled entries.
  for (auto& entry : ArrangementHistory) std::fill(entry, entry + ArrangementHistoryWidth, -1);
  Record(EditedRow, ArrangementHistory[0]);
  HistoryNext = 1;
}

// Refuses a pair if either cell is inside a unit rather than at its start, or if its line belongs
// to a connection, as other rows would have to move too. A line may change places with an empty
// cell, but two empty cells, or lines equal in subject, group, teacher and room, would give no
// visible change.
bool RowCanPermute(int row) {
  const TDistributionCell* a = CellAt(row, RowPair[row][0]);
  const TDistributionCell* b = CellAt(row, RowPair[row][1]);
  for (const TDistributionCell* cell : {a, b})
    if (HoldsLine(cell) && (cell->UnitIndex > 0 || Assignments[cell->Assignment].Connection != NoneId))
      return false;
  if (HoldsLine(a) != HoldsLine(b)) return true;
  if (!HoldsLine(a)) return false;
  const TAssignmentRec& x = Assignments[a->Assignment];
  const TAssignmentRec& y = Assignments[b->Assignment];
  return x.Subject != y.Subject || x.Group != y.Group || x.Teacher != y.Teacher || x.Room != y.Room;
}

bool ColumnFreeFor(int assignment, int column) {
  const TAssignmentRec& a = Assignments[assignment];
  for (int r = 0; r < GridRows; ++r) {
    const TDistributionCell* cell = CellAt(r, column);
    // Tested before EditedRow is skipped, so a placed session in that row blocks the column as
    // well.
    if (!cell || cell->Start >= 0) return false;
    // EditedRow is left out because its own cells are the ones being moved and would otherwise
    // clash with themselves.
    if (r == EditedRow || !HoldsLine(cell)) continue;
    const TAssignmentRec& other = Assignments[cell->Assignment];
    if (a.Teacher != NoneId && other.Teacher == a.Teacher) return false;
    if (a.Room != NoneId && other.Room == a.Room) return false;
  }
  return true;
}

bool CombinationSeen(int row) {
  int16_t now[ArrangementHistoryWidth];
  Record(row, now);
  for (const auto& entry : ArrangementHistory) {
    if (entry[0] == -1) break;
    if (std::equal(now, now + HistoryWidth(), entry)) return true;
  }
  return false;
}

bool NextArrangementOfRow(int row) {
  if (row < 0 || row >= std::min(GridRows, SearchRows) || !WholeGrid(EditedConnection)) return false;
  const TConnectionRec& c = Connections[EditedConnection];
  // Candidates are applied to the live grid, and one that proves to be already seen is not undone:
  // the search goes on from it. This copy is what lets giveUp restore the grid when no pair is
  // left.
  const std::vector<TDistributionCell> before(WholeGrid(EditedConnection),
                                              WholeGrid(EditedConnection) + (c.Rows + 1) * c.Columns);
  auto giveUp = [&] {
    std::copy(before.begin(), before.end(), WholeGrid(EditedConnection));
    return false;
  };
  // The previous press used up the pairs, so this one begins again at positions 0 and 1; the
  // history is kept.
  if (PairCounter[row] >= PairLimit[row]) {
    ResetPair(row);
    PermutationCounter[row] = PairCounter[row] = 0;
  }
  if (++PermutationCounter[row] >= PermutationLimit[row]) {
    PermutationCounter[row] = 1;
    if (!AdvancePair(row)) return giveUp();
  }
  for (;;) {
    if (PermutationCounter[row] >= PermutationLimit[row]) {
      PermutationCounter[row] = 1;
      if (!AdvancePair(row)) return giveUp();
    }
    // With the limit 2! = 2, the counter goes from 1 to 2 here, so each pair gets one try and the
    // next round moves on to another pair.
    NthPermutation(SwapSize, PermutationCounter[row]++, RowPermutation[row]);
    // AdvancePair has tested the pairs it returns, but the starting pair reaches this point
    // untested.
    if (!RowCanPermute(row)) continue;
    const int width = CandidateWidth(row);
    if (!CandidateFits(row, width)) {
      ++PermutationCounter[row];
      continue;
    }
    ApplyCandidate(row, width);
    if (CombinationSeen(row)) {
      ++PermutationCounter[row];
      continue;
    }
    Record(row, ArrangementHistory[HistoryNext]);
    // The history is a ring: after entry 999 the oldest ones are overwritten, and those
    // arrangements may then be shown again.
    HistoryNext = (HistoryNext + 1) % ArrangementHistorySize;
    NumberConnectionBlocks(EditedConnection);
    return true;
  }
}

namespace {

bool RowHoldsConnectionAt(int row, int position, int connection, int width = 1) {
  for (int p = position; p < position + width; ++p)
    if (HoldsLine(CellAt(row, p)) && CellAt(row, p)->Connection == connection) return true;
  return false;
}

// Some row's cell at position belongs to connection k and passes test.
template <class Test>
bool AnyRow(int position, int connection, Test test) {
  for (int r = 0; r < GridRows; ++r) {
    const TDistributionCell* cell = CellAt(r, position);
    if (HoldsLine(cell) && cell->Connection == connection && test(*cell)) return true;
  }
  return false;
}

// The rows that move with the picked-up unit.
std::vector<int> MovingRows(int connection) {
  std::vector<int> rows{EditedRow};
  if (connection == NoneId) return rows;
  for (int r = 0; r < GridRows; ++r)
    if (r != EditedRow && RowHoldsConnectionAt(r, DragColumn, connection, DragWidth)) rows.push_back(r);
  return rows;
}

bool DropFits(const std::vector<int>& rows, int target) {
  for (int r : rows)
    for (int i = 0; i < DragWidth; ++i) {
      if (HoldsLine(CellAt(r, target + i))) return false;
      const TDistributionCell* source = CellAt(r, DragColumn + i);
      if (HoldsLine(source) && !ColumnFreeFor(source->Assignment, target + i)) return false;
    }
  return true;
}

void MoveCell(int row, int from, int to) {
  *CellAt(row, to) = *CellAt(row, from);
  InitConnectionCell(CellAt(row, from));
}

}  // namespace

void PickUpUnit(int position) {
  DragCell = nullptr;
  DragWidth = 1;
  DragColumn = position < 0 || position >= UsedColumns ? -1 : position;
  if (DragColumn < 0) return;
  DragCell = CellAt(EditedRow, DragColumn);
  if (!DragCell || DragCell->Start >= 0) {
    DragColumn = -1;
    return;
  }
  if (!HoldsLine(DragCell)) return;  // an empty cell: nothing to move
  const int k = DragCell->Connection;
  // An unconnected unit lies in this row alone, so stepping back to UnitIndex 0 finds its start
  // wherever it was grabbed.
  if (k == NoneId) {
    while (DragColumn > 0 && CellAt(EditedRow, DragColumn)->UnitIndex > 0) --DragColumn;
    DragCell = CellAt(EditedRow, DragColumn);
    DragWidth = std::max<int>(DragCell->UnitCount, 1);
    return;
  }
  // Rows of a connection may start and end at different positions, so the block grows until no row
  // is cut. With one row at 3..4 and another at 4..6, grabbing 4 goes back to 3 and on to 6, a
  // width of 4.
  while (DragColumn > 0 && AnyRow(DragColumn, k, [](const TDistributionCell& c) { return c.UnitIndex > 0; }))
    --DragColumn;
  int end = DragColumn;
  while (end + 1 < UsedColumns &&
         AnyRow(end, k, [](const TDistributionCell& c) { return c.UnitIndex < c.UnitCount - 1; }))
    ++end;
  DragWidth = end - DragColumn + 1;
  DragCell = CellAt(EditedRow, DragColumn);
  // One placed session anywhere in the block cancels the whole pick-up.
  for (int p = DragColumn; p <= end; ++p)
    if (AnyRow(p, k, [](const TDistributionCell& c) { return c.Start >= 0; })) DragColumn = -1;
}

bool DropUnit(int target) {
  if (DragColumn < 0 || !HoldsLine(DragCell) || target < 0) return false;
  if (target == DragColumn) {
    DragColumn = -1;
    return false;
  }
  const int k = Assignments[DragCell->Assignment].Connection;
  const std::vector<int> rows = MovingRows(k);
  // A drop beyond the used columns goes to the first position after them: with 8 used, target 11
  // becomes 8.
  if (target >= UsedColumns) target = UsedColumns;
  // The unit must stay inside the grid.
  if (target + DragWidth > Connections[EditedConnection].Columns) return false;
  if (!DropFits(rows, target)) return false;
  // In a connected block, cells of the moving rows that belong to other lines stay where they are.
  for (int i = 0; i < DragWidth; ++i)
    for (int r : rows)
      if (k == NoneId || RowHoldsConnectionAt(r, DragColumn + i, k)) MoveCell(r, DragColumn + i, target + i);
  return true;
}
