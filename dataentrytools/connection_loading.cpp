/*
 * Fills the editor's globals for one connection, then answers questions about it: the day and hour
 * of a placed cell, and the colours and text of a shown cell. LoadConnectionState has to run
 * first, because the query functions read those globals; without an editable connection they
 * return blank results. Shown coordinates are offset from stored ones: shown row 2, column 1 is
 * distribution row 0, position 0.
 */
#include "dataentrytools/connection_loading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dataentrytools/connection_edit_state.h"
#include "dataentrytools/row_arrangement.h"
#include "kernel/grid_building.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_lookup.h"

namespace {

constexpr int White = 0xFFFFFF;
constexpr int Gray = 0x808080;
constexpr int Black = 0;
constexpr int Red = 0x0000FF;
constexpr int NoBlock = 255;

// Indexes Connections directly, so callers check ConnectionEditable first.
bool Flexible() { return Connections[EditedConnection].Kind > 0; }

void MarkPlacedSessions(int connection) {
  // Flexible links go first and direct ones second, so where both mark one cell the direct
  // session's Start and Session remain.
  for (const bool flexible : {true, false})
    for (int s = 0; s <= LastSession; ++s) {
      const TSessionRec* session = SessionAt(s);
      if (!session || (flexible ? session->FlexConnection : session->Connection) != connection) continue;
      if (TDistributionCell* cell = ConnectionCellAt(connection, session->GridRow, session->GridColumn)) {
        cell->Start = session->Start;
        cell->Session = s;
      }
    }
}

TConexCellLook Banded(int number, std::string text) {
  TConexCellLook look;
  if (number % 2) {
    look.Back = Gray;
    look.TextColor = White;
  }
  look.Text = std::move(text);
  return look;
}

std::string ColumnHeader(int column) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", column);
  return std::string(text).substr(0, 2);
}

TConexCellLook MarkerCell(int column, int columnCount) {
  TConexCellLook look;
  look.Back = Gray;
  look.TextColor = Black;
  // The row after the last distribution row holds the block numbers in Length; a cell with 255
  // belongs to no block and stays gray.
  const TDistributionCell* marker = ConnectionCellAt(EditedConnection, GridRows, column - 1);
  if (column >= columnCount || !marker || marker->Length == NoBlock) return look;
  // Parity alternates the colours: block 3 is white and block 4 black. Equal neighbours are
  // widened so that a block shows no grid line inside.
  look.Back = marker->Length % 2 ? White : Black;
  const TDistributionCell* next = ConnectionCellAt(EditedConnection, GridRows, column);
  look.Widened = next && column + 1 < columnCount && next->Length == marker->Length;
  return look;
}

// A normal connection's cell whose session is of a flexible connection is
// placed through that one.
bool PlacedHere(const TDistributionCell& cell) {
  if (cell.Start < 0) return false;
  if (Flexible()) return true;
  const TSessionRec* session = SessionAt(cell.Session);
  return !(session && session->FlexConnection != NoneId);
}

TConexCellLook DataCell(int column, int row, bool selected) {
  TConexCellLook look;
  look.Back = White;
  look.TextColor = Black;
  const TDistributionCell* cell = ConnectionCellAt(EditedConnection, row - 2, column - 1);
  if (!cell) return look;
  if (IsAssignmentIndex(cell->Assignment)) {
    const int subject = Assignments[cell->Assignment].Subject;
    if (subject >= 0 && subject < SubjectNameCapacity && subject != NoneId) {
      const TSubjectNameRec& name = SubjectNames[subject];
      look.Back = name.BackColor;
      look.TextColor = name.FontColor;
      look.Text = std::string(name.Abbrev, strnlen(name.Abbrev, sizeof name.Abbrev)).substr(0, 2);
    }
  }
  if (Flexible() && selected) std::swap(look.Back, look.TextColor);
  // With a UnitCount of 3, units 0 and 1 run over the grid line and unit 2 ends the bar.
  look.Widened = cell->UnitIndex < cell->UnitCount - 1;
  look.Placed = PlacedHere(*cell);
  return look;
}

}  // namespace

void LoadConnectionState(int connection) {
  // Set before the check, so an unusable number leaves the editor on no connection while the other
  // globals keep their last values.
  EditedConnection = connection;
  if (!ConnectionEditable()) return;
  UsedColumns = std::max(CountUsedColumns(connection), 1);
  GridRows = Connections[connection].Rows;
  if (Flexible()) PrepareRowSearch();
  // Kept from the last connection, the row is brought inside this one.
  EditedRow = std::clamp(EditedRow, 0, std::max(GridRows - 1, 0));
  if (WholeGrid(connection)) StartArrangementHistory();
  MarkPlacedSessions(connection);
  RowSearchReady = 1;
}

std::string CellDayHourText(int row, int position) {
  if (!ConnectionEditable() || row < 0 || position < 0) return "";
  const TDistributionCell* cell = ConnectionCellAt(EditedConnection, row, position);
  if (!cell || cell->Start < 0) return "";
  const TSessionRec* session = SessionAt(cell->Session);
  if (session && session->Connection == EditedConnection && session->FlexConnection != NoneId) return "";
  // Start counts half hours from the first day on: with HourCount 6 a day has 12, so Start 15
  // gives day 15 / 12 + 1 = 2 and hour (3 + 2) * 0.5 = 2.5.
  const int day = cell->Start / (HourCount * 2) + 1;
  const double hour = ((cell->Start % (HourCount * 2)) + 2) * 0.5;
  const std::string format = std::string(LookupText("SDia", "Día", TextBuffer)) + ": %d, " +
                             LookupText("SHora", "Hora", FormatBuffer) + ": %1.1f";
  return FormatText(format.c_str(), day, hour);
}

TConexCellLook ConexCellLook(int column, int row, int selectedColumn, int selectedRow, int columnCount) {
  if (!ConnectionEditable()) return {};
  if (row == 0) {
    if (column == 0) return {};
    // Numbers go two columns beyond UsedColumns: with 5 used, 1 to 7 are numbered and later
    // headers are blank.
    return Banded(column, column <= UsedColumns + 2 ? ColumnHeader(column) : "");
  }
  if (row == 1) return MarkerCell(column, columnCount);
  if (column == 0) {
    TConexCellLook look = Banded(row, std::to_string(row - 1).substr(0, 2));
    if (Flexible() && row == EditedRow + 2) look.TextColor = Red;
    return look;
  }
  return DataCell(column, row, column == selectedColumn && row == selectedRow);
}
