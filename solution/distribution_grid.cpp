/*
 * Works out the size of the distribution grid and the look of its cells. Without a connection the
 * columns are the units of the session's own assignment; with one they follow the connection's
 * table, with a marker row on top and the members below. Member cells show the Start kept in the
 * table, not the one in the session, so CacheDistributionCells must copy it over before changed
 * placements can show.
 */
#include "solution/distribution_grid.h"

#include <algorithm>

#include "generation/flexible_redistribution.h"
#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_helpers.h"

int ShownConnection = NoneId;

namespace {

constexpr int32_t MarkerGrey = 0x808080;
constexpr uint8_t NoRun = 255;

// A session up to LastSession.
const TSessionRec* UsedSession(int session) { return session <= LastSession ? SessionAt(session) : nullptr; }

// The number of sessions to walk, zero without a table, so loops over it need no check of their
// own.
int Sessions0ToLast() { return Sessions ? std::min(LastSession + 1, SessionCapacity) : 0; }

bool HasTable(int connection) { return Connections && InConnectionTable(connection); }

// The subject of a real assignment; -1 when it has none.
int AssignmentSubject(int assignment) {
  if (!Assignments || !IsAssignmentIndex(assignment)) return -1;
  const int subject = Assignments[assignment].Subject;
  return SubjectNames && subject >= 0 && subject < SubjectNameCapacity ? subject : -1;
}

void PaintSubject(int assignment, TDistributionCellLook& look) {
  const int subject = AssignmentSubject(assignment);
  if (subject < 0) return;
  look.Back = SubjectNames[subject].BackColor;
  look.TextColor = SubjectNames[subject].FontColor;
  look.Text = SubjectAbbrev(subject).substr(0, 2);
}

// Units 0 and 1 of 3 go on into the next column; unit 2 ends the lesson.
bool GoesOn(int unitIndex, int unitCount) { return unitIndex < unitCount - 1; }

void LessonCell(const TSessionRec& shown, int session, int column, TDistributionCellLook& look) {
  PaintSubject(shown.Assignment, look);
  const TSessionRec* unit = UsedSession(LessonUnitAt(session, column));
  if (!unit) return;
  look.Widen = GoesOn(unit->UnitIndex, unit->UnitCount);
  look.Placed = unit->Start >= 0;
}

void MarkerCell(int connection, int column, TDistributionCellLook& look) {
  // Grey stays when the column has no marker cell or belongs to no run.
  look.Back = MarkerGrey;
  // The marker row is stored right after the member rows, at index Rows, though it is shown as row
  // 0.
  const int markerRow = Connections[connection].Rows;
  const TDistributionCell* marker = ConnectionCellAt(connection, markerRow, column);
  if (!marker || marker->Length == NoRun) return;
  // In this row Length holds a run number. Runs 0, 0, 1 give black, black, white, and the first
  // cell widens into the second because their numbers are equal.
  look.Back = marker->Length % 2 == 0 ? 0x000000 : 0xFFFFFF;
  const TDistributionCell* next = ConnectionCellAt(connection, markerRow, column + 1);
  look.Widen = next && next->Length == marker->Length;
}

void MemberCell(int connection, int column, int row, TDistributionCellLook& look) {
  // Shown row 1 is table row 0. The limit keeps the marker row, stored at index Rows, from being
  // drawn as a member.
  if (row - 1 >= Connections[connection].Rows) return;
  const TDistributionCell* cell = ConnectionCellAt(connection, row - 1, column);
  if (!cell) return;
  // A cell without an assignment keeps the default colours, but its width and placed state are
  // still set.
  if (cell->Assignment != NoneId) PaintSubject(cell->Assignment, look);
  look.Widen = GoesOn(cell->UnitIndex, cell->UnitCount);
  look.Placed = cell->Start >= 0;
}

}  // namespace

int DistributionConnection(int session) {
  const TSessionRec* s = UsedSession(session);
  if (!s) return NoneId;
  // The flexible connection goes before the ordinary one when a session has both.
  if (s->FlexConnection != NoneId) return s->FlexConnection;
  return s->Connection;
}

void CacheDistributionCells(int connection, bool flexible, bool wholeUnit) {
  if (!HasTable(connection)) return;
  for (int i = 0; i < Sessions0ToLast(); ++i) {
    const TSessionRec& s = Sessions[i];
    if ((flexible ? s.FlexConnection : s.Connection) != connection) continue;
    if (wholeUnit) {
      RecordInCell(connection, i);
    } else if (TDistributionCell* cell = ConnectionCellAt(connection, s.GridRow, s.GridColumn)) {
      // Just the cell at the session's own grid row and column is updated here, and a session with
      // no such cell is passed over.
      cell->Start = s.Start;
      cell->Session = i;
    }
  }
}

int LessonUnitAt(int session, int column) {
  const TSessionRec* shown = UsedSession(session);
  if (!shown || column < 0) return -1;
  // Units count in the order of the session table. With sessions 4, 7 and 9 of the assignment,
  // column 1 gives 7; seen rises only on a match.
  for (int i = 0, seen = 0; i < Sessions0ToLast(); ++i)
    if (Sessions[i].Assignment == shown->Assignment && seen++ == column) return i;
  return -1;
}

TDistributionGridSize DistributionGridSize(int session, int connection) {
  TDistributionGridSize size;
  const TSessionRec* s = UsedSession(session);
  if (!s) return size;
  if (connection == NoneId || connection < 1) {
    // If the hours come to 6 half hours and a unit takes 2, there are 3 columns.
    if (Assignments && IsAssignmentIndex(s->Assignment))
      size.Columns = ParseHalfHours(FieldText(Assignments[s->Assignment].Hours).c_str()) / UnitSlots();
    return size;
  }
  if (!HasTable(connection)) return size;
  const TConnectionRec& c = Connections[connection];
  // Starting at -1 gives 0 columns for a table without real assignments. Empty columns after the
  // last used one are cut, while gaps before it stay.
  int last = -1;
  for (int r = 0; r < c.Rows; ++r)
    for (int k = 0; k < c.Columns; ++k) {
      const TDistributionCell* cell = ConnectionCellAt(connection, r, k);
      if (cell && IsAssignmentIndex(cell->Assignment)) last = std::max(last, k);
    }
  size.Columns = last + 1;
  // One more row for the marker row.
  size.Rows = c.Rows + 1;
  return size;
}

TDistributionCellLook DistributionCellLook(int session, int connection, int column, int row) {
  TDistributionCellLook look;
  const TSessionRec* shown = UsedSession(session);
  if (!shown || shown->Assignment == NoneId) return look;
  if (connection == NoneId || connection < 1) {
    LessonCell(*shown, session, column, look);
  } else if (HasTable(connection)) {
    if (row == 0)
      MarkerCell(connection, column, look);
    else
      MemberCell(connection, column, row, look);
  }
  return look;
}
