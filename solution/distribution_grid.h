// The distribution of a lesson or a connection over its units, as the
// session panel and the session editor draw it in a small grid: one row
// of the lesson's units, or the member rows of a connection under its
// marker row (row 0), whose runs show the columns that go together.
#pragma once

#include <cstdint>
#include <string>

// The connection whose distribution the panel or the editor shows;
// NoneId for none.
extern int ShownConnection;

// The session's flexible connection when it has one, else its connection,
// else NoneId.
int DistributionConnection(int session);

// Every session of the connection (by FlexConnection when flexible, else
// by Connection) writes its Start and its index into its distribution
// cell; with wholeUnit also its Assignment, Length, UnitIndex, UnitCount,
// Offset and Block.
void CacheDistributionCells(int connection, bool flexible, bool wholeUnit);

// The c-th session (from 0, in index order) of the session's assignment;
// -1 when there is none.
int LessonUnitAt(int session, int column);

// Without a connection (NoneId or below 1): one row, a column per unit of
// the session's assignment. With one: its member rows plus the marker row,
// and columns up to the last one where a member row holds a cell of a real
// assignment (0 columns when none does).
struct TDistributionGridSize {
  int Columns = 0;
  int Rows = 1;
};
TDistributionGridSize DistributionGridSize(int session, int connection);

// How cell (column, row) of the grid is drawn for the shown session.
// Colours are 0x00BBGGRR.
struct TDistributionCellLook {
  int32_t Back = 0xFFFFFF;
  int32_t TextColor = 0;
  std::string Text;     // the first two characters of the subject
  bool Widen = false;   // the unit goes on in the next column
  bool Placed = false;  // the unit lies in the timetable
};
TDistributionCellLook DistributionCellLook(int session, int connection, int column, int row);
