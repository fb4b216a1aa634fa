/*
 * Turns the assignment lines, taken in AssignmentOrder, into the flat Sessions array. The first
 * line that reaches a connection expands that connection's whole grid. Each line then has the
 * lengths its grid covers struck from its work record, and the remaining ones become plain
 * lessons. TBuild carries the next free index through these steps, and a full list sends false
 * back up to BuildSessions, which then resets the sessions.
 */
#include "kernel/session_building.h"

#include <algorithm>

#include "kernel/busy_status.h"
#include "kernel/difficulty_tables.h"
#include "kernel/grid_building.h"
#include "kernel/key_resolution.h"
#include "kernel/model_ranges.h"
#include "kernel/window_services.h"

namespace {

// Marks a used length but stays nonzero, because a zero ends the list in BuildPlainLessons.
constexpr char Consumed = '*';

struct TBuild {
  int next = 0;  // the next free session index
  bool full = false;
};

// The next record, blank and unplaced; null when the list is full.
TSessionRec* NewSession(TBuild& b) {
  if (b.next >= SessionCapacity) {
    b.full = true;
    return nullptr;
  }
  // The index is not advanced here: callers still need b.next as this record's own index for
  // linking, and step it afterwards.
  TSessionRec& s = Sessions[b.next];
  ResetSessionRecord(s);
  s.Start = -1;
  return &s;
}

void TakeAssignment(TSessionRec& s, int a) {
  const TAssignmentRec& line = Assignments[a];
  s.Assignment = a;
  s.Subject = line.Subject;
  s.Group = line.Group;
  s.Teacher = line.Teacher;
  s.Room = line.Room;
  s.TeacherRow = AssignmentWork[a].TeacherRow;
  s.Pupils = line.Pupils;
  s.Type = line.Type;
  s.Building = line.Building;
  if (!s.Building && IsRealRoom(line.Room)) s.Building = Rooms[line.Room].Text[0];
}

void TakeCell(TSessionRec& s, const TDistributionCell& cell, int r, int k) {
  const TAssignmentRec& line = Assignments[cell.Assignment];
  TakeAssignment(s, cell.Assignment);
  s.Length = cell.Length;
  s.Offset = cell.Offset;
  s.UnitIndex = cell.UnitIndex;
  s.UnitCount = cell.UnitCount;
  s.Block = cell.Block;
  s.Connection = line.Connection;
  s.FlexConnection = line.FlexConnection;
  s.FlexLevel = line.FlexLevel;
  s.GridRow = static_cast<uint8_t>(r);
  s.GridColumn = static_cast<uint8_t>(k);
}

// An empty cell keeps its place in the ring.
void TakePlaceholder(TSessionRec& s, int lastVisited, int r, int k) {
  // The cell names no line, so the connection comes from the last member cell met, or at first
  // from the line that started the expansion.
  s.Connection = Assignments[lastVisited].Connection;
  s.FlexConnection = Assignments[lastVisited].FlexConnection;
  s.GridRow = static_cast<uint8_t>(r);
  s.GridColumn = static_cast<uint8_t>(k);
}

bool ColumnHoldsMember(const TDistributionCell* cells, const TConnectionRec& c, int k) {
  for (int r = 0; r < c.Rows; ++r)
    if (IsAssignmentIndex(cells[static_cast<size_t>(r) * c.Columns + k].Assignment)) return true;
  return false;
}

// Columns from h on that carry h's run number in the marker row.
int RunWidth(const TDistributionCell* cells, const TConnectionRec& c, int h) {
  const TDistributionCell* marker = cells + static_cast<size_t>(c.Rows) * c.Columns;
  int m = 1;
  while (h + m < c.Columns && marker[h + m].Length == marker[h].Length) ++m;
  return m;
}

// Every run of the grid becomes one ring, column after column.
bool ExpandGrid(TBuild& b, int connection, int firstAssignment) {
  const TConnectionRec& c = Connections[connection];
  const TDistributionCell* cells = WholeGrid(connection);
  if (!cells) return true;
  int lastVisited = firstAssignment;
  for (int h = 0; h < c.Columns; ++h) {
    if (!ColumnHoldsMember(cells, c, h)) continue;
    const int m = RunWidth(cells, c, h);
    // The first member links to the last index of the run. With 2 rows, 3 columns and next at 10
    // this is 15, so 10 links to 15, 11 to 10, and so on up to 15 to 14.
    int previous = c.Rows * m + b.next - 1;
    for (int k = h; k < h + m; ++k)
      for (int r = 0; r < c.Rows; ++r) {
        TSessionRec* s = NewSession(b);
        if (!s) return false;
        const TDistributionCell& cell = cells[static_cast<size_t>(r) * c.Columns + k];
        if (IsAssignmentIndex(cell.Assignment)) {
          TakeCell(*s, cell, r, k);
          lastVisited = cell.Assignment;
        } else {
          TakePlaceholder(*s, lastVisited, r, k);
        }
        s->Next = previous;
        previous = b.next++;
      }
    h += m - 1;
  }
  return true;
}

// The lessons the connection's grid already holds are not built again.
void ConsumeConnectionShare(TAssignmentWork& w) {
  for (int i = 0; i < SessionEntries; ++i) {
    const char e = w.SessionLengths[i];
    if (e == 0 || e == Consumed) continue;
    // Entries cancel one for one, so duplicates survive: lengths 2, 2, 4 against 2, 4 leave one 2
    // to build.
    for (int j = 0; j < SessionEntries; ++j)
      if (w.ConnLengths[j] == e) {
        w.SessionLengths[i] = w.ConnLengths[j] = Consumed;
        break;
      }
  }
}

bool BuildPlainLessons(TBuild& b, int a) {
  const char* lengths = AssignmentWork[a].SessionLengths;
  const int u = UnitHalfSlots();
  int running = 0;
  for (int i = 0; i < SessionEntries && lengths[i]; ++i) {
    const int e = lengths[i];
    if (e == Consumed) continue;
    if (e > u) ++BlockCounter;
    // Rounds up, and each unit gets the full length u: e = 5 with u = 2 gives 3 units.
    const int units = (e + u - 1) / u;
    for (int t = 0; t < units; ++t) {
      TSessionRec* s = NewSession(b);
      if (!s) return false;
      TakeAssignment(*s, a);
      s->Length = static_cast<uint8_t>(u);
      s->UnitIndex = static_cast<int16_t>(t);
      s->UnitCount = static_cast<int16_t>(units);
      s->Block = static_cast<int16_t>(e > u ? BlockCounter : NoneId);
      s->GridRow = 0;
      s->GridColumn = static_cast<uint8_t>(running++);
      // Three units from index 20 link 20 to 22, 21 to 20 and 22 to 21; a single unit links to
      // itself.
      s->Next = units < 2 ? b.next : t == 0 ? b.next + units - 1 : b.next - 1;
      ++b.next;
    }
  }
  return true;
}

// Lessons counted as the checks count them: the first DayCount lengths.
bool EstimateFits() {
  const int counted = std::clamp(DayCount, 0, SessionEntries);
  long long lessons = 0;
  for (int i = 0; i < AssignmentLines(); ++i)
    for (int k = 0; k < counted; ++k) lessons += AssignmentWork[i].SessionLengths[k] > 0;
  // This counts lessons, not units or placeholder cells, so NewSession still has to check the
  // capacity itself.
  return lessons <= SessionCapacity;
}

bool BuildInOrder(TBuild& b) {
  bool expanded[ConnectionTableSize] = {};
  for (int i = 0; i < AssignmentLines(); ++i) {
    const int a = AssignmentOrder[i].Assignment;
    if (!IsAssignmentIndex(a)) continue;
    const int connection = BuildingConnection(Assignments[a]);
    if (connection && !expanded[connection]) {
      expanded[connection] = true;
      if (!ExpandGrid(b, connection, a)) return false;
    }
    // Runs for every line, even when an earlier line expanded the grid, because each line has its
    // own lengths to strike.
    ConsumeConnectionShare(AssignmentWork[a]);
    if (!BuildPlainLessons(b, a)) return false;
  }
  return true;
}

// A failed estimate passes false, as no record has been touched yet and the existing sessions can
// stay.
int FailBuild(bool sessionsWritten) {
  ShowOutOfMemory("EN APILA");
  if (sessionsWritten) ResetSessions(0);
  FreeAssignmentOrder();
  EndBusyStatus();
  return 0;
}

}  // namespace

int BuildSessions() {
  ShowBusyStatus(OrganizingStatus, " 3");
  if (!AssignmentOrder || !AssignmentWork) {
    FreeAssignmentOrder();
    EndBusyStatus();
    return 0;
  }
  if (!EstimateFits()) return FailBuild(false);
  TBuild b;
  if (!BuildInOrder(b)) return FailBuild(true);
  // Set only once the build has succeeded; an empty build gives -1.
  LastSession = b.next - 1;
  FreeAssignmentOrder();
  // The grids hold session indices, and entries from the previous list would now name unrelated
  // records.
  ClearAllOccupancy();
  SolutionExists = 1;
  EndBusyStatus();
  return 1;
}
