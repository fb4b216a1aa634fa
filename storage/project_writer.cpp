/*
 * Writes header, data lists, connections, sessions, texts and comments one after another, with no
 * marks between them. The length of each part follows from the header's counts, the connection
 * table or a fixed size, so counts are clamped here just as CurrentProjectHeader clamps them.
 * Connection grids are narrowed to their used columns on the way, in a copy of the table. The
 * first failed write ends the whole chain.
 */
#include "storage/project_writer.h"

#include <algorithm>
#include <vector>

#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "storage/file_header.h"
#include "storage/file_io.h"
#include "storage/project_header.h"

namespace {

constexpr int CommentBytes = 1200;
constexpr int MaxGridRows = 99;

template <typename T>
bool WriteArray(TSafeFileWriter& out, const T* array, int count) {
  return count <= 0 || out.Write(array, sizeof(T) * static_cast<std::size_t>(count));
}

int GridCellCount(const TConnectionRec& c) {
  // Taken from the block's real size, not from Rows x Columns; StoredColumns and WriteGrid test
  // each index against it before reading a cell.
  return static_cast<int>(HandleBlockSize(c.Grid) / sizeof(TDistributionCell));
}

bool HasGridToWrite(const TConnectionRec& c) {
  return c.Rows > 0 && c.Columns > 0 && c.Rows <= MaxGridRows && CellsOf(c);
}

// Columns up to the last one a member uses (at least one), never more than
// the file's week holds, so that its reader takes the grid back.
int StoredColumns(const TConnectionRec& c, int weekColumns) {
  // With members in columns 0 and 3 of a grid 10 wide, last is 3 and 4 columns are stored. Without
  // members the result is 1.
  const TDistributionCell* cells = CellsOf(c);
  const int available = GridCellCount(c);
  int last = 0;
  for (int r = 0; r < c.Rows; ++r)
    for (int col = 0; col < c.Columns; ++col) {
      const int i = r * c.Columns + col;
      if (i < available && cells[i].Assignment >= 0 && cells[i].Assignment < AssignmentCapacity)
        last = std::max(last, col);
    }
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs a low bound not above
  // the high one.
  return std::clamp(last + 1, 1, std::max(weekColumns, 1));
}

// Each row r as Columns + 1 cells from the grid's row start, the grid's
// own width apart; cells past the grid's end are written empty.
bool WriteGrid(TSafeFileWriter& out, const TConnectionRec& c, int storedColumns) {
  const TDistributionCell* cells = CellsOf(c);
  const int available = GridCellCount(c);
  TDistributionCell empty;
  InitConnectionCell(&empty);
  std::vector<TDistributionCell> row(storedColumns + 1);
  // Goes one row past Rows, as each row goes one cell past its columns: 2 rows of 4 stored columns
  // make 3 x 5 = 15 cells.
  for (int r = 0; r <= c.Rows; ++r) {
    for (int k = 0; k <= storedColumns; ++k) {
      // The step is the grid's own width: with Columns 10 and 4 stored, row 1 takes cells 10 to
      // 14. The long long keeps the product from overflowing an int.
      const long long i = static_cast<long long>(r) * c.Columns + k;
      row[k] = i < available ? cells[i] : empty;
    }
    if (!WriteArray(out, row.data(), storedColumns + 1)) return false;
  }
  return true;
}

bool WriteConnections(TSafeFileWriter& out) {
  // 5 days of 8 hours give 40 columns, or 80 in half-hour mode.
  const int weekColumns = DayCount * HourCount * (HalfHourMode + 1);
  // Widths change in this copy only; WriteGrid still needs the model's own Columns to find the
  // rows.
  std::vector<TConnectionRec> stored(Connections, Connections + ConnectionTableSize);
  for (TConnectionRec& c : stored) {
    // An entry sized but without a grid (read from 'H'-'J') says so.
    if (c.Rows > 0 && c.Columns > 0 && !HasGridToWrite(c)) c.Columns = 0;
    if (HasGridToWrite(c)) c.Columns = StoredColumns(c, weekColumns);
  }
  if (!WriteArray(out, stored.data(), ConnectionTableSize)) return false;
  for (int k = 0; k < ConnectionTableSize; ++k)
    if (HasGridToWrite(Connections[k]) && !WriteGrid(out, Connections[k], stored[k].Columns))
      return false;
  return true;
}

bool WriteFreeTexts(TSafeFileWriter& out) {
  std::vector<TFreeTextRec> used;
  for (int i = 0; i < FreeTextCapacity; ++i)
    if (FreeTexts[i].Slot != -1) used.push_back(FreeTexts[i]);
  return WriteArray(out, used.data(), static_cast<int>(used.size()));
}

void RecountFreeTexts() {
  FreeTextCount = static_cast<int>(std::count_if(
      FreeTexts, FreeTexts + FreeTextCapacity, [](const TFreeTextRec& f) { return f.Slot != -1; }));
}

int Counted(int count, int capacity) { return std::clamp(count, 0, capacity); }

bool WriteData(TSafeFileWriter& out) {
  return WriteArray(out, SubjectNames, Counted(SubjectNameCount, SubjectNameCapacity)) &&
         WriteArray(out, Groups, Counted(GroupCount, GroupCapacity)) &&
         WriteArray(out, Teachers, Counted(TeacherCount, TeacherCapacity)) &&
         WriteArray(out, Rooms, Counted(RoomCount, RoomCapacity)) &&
         WriteArray(out, Assignments, Counted(AssignmentCount, AssignmentCapacity)) &&
         WriteArray(out, TeacherAssignments,
                    Counted(TeacherAssignmentCount, TeacherAssignmentCapacity)) &&
         WriteArray(out, DepartmentLines, Counted(DepartmentLineCount, DepartmentLineCapacity));
}

bool WriteSessions(TSafeFileWriter& out) {
  const int count = Counted(LastSession + 1, SessionCapacity);
  for (int i = 0; i < count; ++i) Sessions[i].Flags &= 3;
  return WriteArray(out, Sessions, count);
}

}  // namespace

bool WriteProject(TSafeFileWriter& out) {
  // Must come before CurrentProjectHeader, so that the header's count equals the number of records
  // WriteFreeTexts finds.
  RecountFreeTexts();
  int header[ProjectHeaderValues];
  CurrentProjectHeader(header);
  const int comments = Counted(TeacherCount, TeacherCapacity) + Counted(GroupCount, GroupCapacity) +
                       Counted(RoomCount, RoomCapacity);
  return out.Print(FormatFileHeader(header, ProjectHeaderValues)) && WriteData(out) &&
         WriteConnections(out) && WriteArray(out, DataComment, CommentBytes) &&
         WriteSessions(out) && WriteArray(out, SolutionComment, CommentBytes) &&
         WriteFreeTexts(out) && WriteArray(out, EntityComments, comments);
}
