// Building a connection's grid from its members' ConnSessions: the normal
// builder and what both builders share.
#include "kernel/connection_grids.h"

#include <algorithm>

#include "kernel/grid_building.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model_ranges.h"
#include "kernel/window_services.h"

int BlockCounter = -1;
int RebuildConnection = NoneId;

namespace {

// These signs share the array with the lesson lengths, so a length cannot use their character
// codes 40, 41 and 46.
bool IsSign(char e) { return e == '(' || e == ')' || e == '.'; }

// Walks the member's ConnLengths up to a zero entry or SessionEntries, while the cursor carries
// the column and group state along. In whole-hour mode the entries 4, '.', 2 fill two columns with
// one block, skip a column and put a single unit in the next.
void LayOutNormalRow(int connection, int r, int member) {
  const TConnectionRec& c = Connections[connection];
  TDistributionCell* row = GridRow(connection, r);
  const char* lengths = AssignmentWork[member].ConnLengths;
  TLessonCursor cursor;
  for (int i = 0; i < SessionEntries && lengths[i]; ++i) {
    const char e = lengths[i];
    if (e == '(') {
      OpenGroup(lengths, i + 1, true, cursor);
    } else if (e == ')') {
      CloseGroup(cursor);
    } else if (e == '.') {
      // An empty column; inside a group it is marked and the group goes on.
      if (cursor.inGroup && cursor.column < c.Columns) row[cursor.column].Length = 1;
      // After a dot inside a group, the units are counted afresh up to the next dot or ")".
      // BlockCounter is not raised here, so the parts on both sides keep one block number.
      cursor.unitCount = cursor.inGroup ? std::max(1, GroupUnits(lengths, i + 1, true)) : 1;
      cursor.unitIndex = 0;
      ++cursor.column;
    } else {
      StartLesson(e, cursor);
      FillLesson(row, c.Columns, member, e, connection, cursor);
    }
  }
}

TGridBuild BuildNormalGrid(int connection) {
  if (!AllocateConnectionGrid(connection, ConnectionSize[connection]))
    return TGridBuild::OutOfMemory;
  const TConnectionRec& c = Connections[connection];
  const int* members = MembersOf(c);
  // The size of the block also bounds the rows read. A row whose entry is no assignment index
  // keeps its initial cells.
  const int listed = static_cast<int>(HandleBlockSize(c.Members) / sizeof(int));
  for (int r = 0; r < c.Rows && r < listed; ++r)
    if (IsAssignmentIndex(members[r])) LayOutNormalRow(connection, r, members[r]);
  return TGridBuild::Built;
}

}  // namespace

void InitConnectionCell(TDistributionCell* cell) {
  if (!cell) return;
  *cell = TDistributionCell{};
  cell->Assignment = NoneId;
  // 255 stays in cells that the normal layout does not write; a gap inside a group gets 1. In
  // half-hour mode a unit has Length 1 too, and then Assignment tells the two apart.
  cell->Length = 255;
  cell->UnitIndex = -1;
  cell->UnitCount = -1;
  cell->Offset = 0;
  cell->Connection = NoneId;
  cell->Block = NoneId;
  cell->Start = -1;
  cell->Session = -1;
}

int UnitHalfSlots() { return HalfHourMode ? 1 : 2; }

// Five days of six hours give 30 columns, or 60 in half-hour mode; the clamps keep the result
// between 0 and 280.
int GridColumnsOfWeek() {
  return std::clamp(DayCount, 0, 7) * std::clamp(HourCount, 0, 20) * (HalfHourMode ? 2 : 1);
}

bool AllocateConnectionGrid(int connection, int rows) {
  TConnectionRec& c = Connections[connection];
  FreeHandleBlock(c.Grid);
  // Cleared before the allocation, so that a failure leaves no sizes that claim cells.
  c.Rows = c.Columns = 0;
  const int columns = GridColumnsOfWeek();
  // The extra row is the marker row. Three rows of 30 columns need 120 cells, and the spare one
  // added below keeps the request above zero even for a week without columns.
  const size_t cells = static_cast<size_t>(rows + 1) * columns;
  c.Grid = NewHandleBlock((cells + 1) * sizeof(TDistributionCell));
  if (!c.Grid) return false;
  c.Rows = rows;
  c.Columns = columns;
  TDistributionCell* grid = CellsOf(c);
  for (size_t i = 0; i < cells; ++i) InitConnectionCell(&grid[i]);
  return true;
}

// A row equal to Rows gives the marker row. Nothing is checked here, so the grid must exist and
// the row must lie within it.
TDistributionCell* GridRow(int connection, int row) {
  const TConnectionRec& c = Connections[connection];
  return CellsOf(c) + static_cast<size_t>(row) * c.Columns;
}

// Null when the block is smaller than Rows and Columns claim, marker row included, so a caller can
// index by those sizes.
TDistributionCell* WholeGrid(const TConnectionRec& c) {
  TDistributionCell* cells = CellsOf(c);
  if (!cells || c.Rows < 0 || c.Columns < 0) return nullptr;
  const size_t needed = (static_cast<size_t>(c.Rows) + 1) * c.Columns * sizeof(TDistributionCell);
  return HandleBlockSize(c.Grid) >= needed ? cells : nullptr;
}

TDistributionCell* WholeGrid(int connection) {
  if (!Connections || connection < 0 || connection >= ConnectionTableSize) return nullptr;
  return WholeGrid(Connections[connection]);
}

// In whole-hour mode the entries 2, 4, ')' give 1 + 2 = 3 units.
int GroupUnits(const char* lengths, int from, bool stopAtDot) {
  const int u = UnitHalfSlots();
  int units = 0;
  for (int i = from; i < SessionEntries && lengths[i]; ++i) {
    if (lengths[i] == ')' || (stopAtDot && lengths[i] == '.')) break;
    if (!IsSign(lengths[i])) units += lengths[i] / u;
  }
  return units;
}

void OpenGroup(const char* lengths, int next, bool stopAtDot, TLessonCursor& cursor) {
  cursor.unitCount = GroupUnits(lengths, next, stopAtDot);
  cursor.unitIndex = 0;
  // Raised once for the whole group: StartLesson leaves the number alone while inGroup is set.
  ++BlockCounter;
  cursor.inGroup = true;
}

void CloseGroup(TLessonCursor& cursor) {
  cursor.unitIndex = 0;
  cursor.unitCount = 1;
  cursor.inGroup = false;
}

// A lesson of one unit keeps the count already in the cursor. A longer one outside a group starts
// its own block: 4 half hours in whole-hour mode are two units.
void StartLesson(int e, TLessonCursor& cursor) {
  const int u = UnitHalfSlots();
  if (e <= u) return;
  cursor.unitCount = e / u;
  if (cursor.unitCount > 1 && !cursor.inGroup) {
    cursor.unitIndex = 0;
    ++BlockCounter;
  }
}

void FillLesson(TDistributionCell* row, int columns, int member, int e, int connection,
                TLessonCursor& cursor) {
  const int u = UnitHalfSlots();
  // Units past the last column are dropped, which keeps the writing inside this row.
  for (int t = 0; t < e && cursor.column < columns; t += u) {
    TDistributionCell& cell = row[cursor.column++];
    cell.Assignment = member;
    cell.Length = static_cast<uint8_t>(u);
    cell.UnitIndex = static_cast<int16_t>(cursor.unitIndex);
    cell.UnitCount = static_cast<int16_t>(cursor.unitCount);
    cell.Connection = static_cast<int16_t>(connection);
    cell.Block = static_cast<int16_t>(cursor.unitCount >= 2 ? BlockCounter : NoneId);
    if (cursor.unitCount >= 2) ++cursor.unitIndex;
  }
  // Outside a group the count returns to 1, so a single unit that follows gets no block number.
  if (e > u && !cursor.inGroup) {
    cursor.unitIndex = 0;
    cursor.unitCount = 1;
  }
}

TGridBuild MakeConnectionGrid(int connection) {
  if (!Connections || connection < 0 || connection >= ConnectionTableSize)
    return TGridBuild::NoGrid;
  BlockCounter = -1;
  TConnectionRec& c = Connections[connection];
  // A connection without members leaves here with its current grid untouched.
  if (ConnectionSize[connection] <= 0 || !AssignmentWork || !MembersOf(c))
    return TGridBuild::NoGrid;
  const TGridBuild result =
      c.Kind == 0 ? BuildNormalGrid(connection) : BuildFlexibleGrid(connection);
  if (result == TGridBuild::OutOfMemory) {
    ShowOutOfMemory("EN ASIGNACLAV 2");
    FreeAssignmentWork();
  } else if (result == TGridBuild::Built) {
    // Runs after the build, because the saved grid is fitted to the new one.
    KeepSavedGrid(connection);
  }
  return result;
}

// NoGrid and OutOfMemory both become 0; call MakeConnectionGrid where the difference matters.
int BuildConnectionGrid(int connection) {
  return MakeConnectionGrid(connection) == TGridBuild::Built ? 1 : 0;
}
