// What the normal and the flexible grid builders share.
#pragma once

#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"

// Half slots per grid column: 2 in hour mode, 1 in half-hour mode.
int UnitHalfSlots();
// One column per unit of the week.
int GridColumnsOfWeek();

// Frees any grid of the connection and gives it rows + 1 empty rows of the
// week's columns; false on lack of memory.
bool AllocateConnectionGrid(int connection, int rows);
TDistributionCell* GridRow(int connection, int row);
// The connection's cells when its block holds all (Rows + 1) x Columns of
// them; null otherwise (no grid, a number outside the table).
TDistributionCell* WholeGrid(int connection);
TDistributionCell* WholeGrid(const TConnectionRec& c);

// Units of the lessons that follow entry `from` up to the next ')' (or '.'
// when stopAtDot) or the end of the entries.
int GroupUnits(const char* lengths, int from, bool stopAtDot);

// The reading position in a member's ConnLengths.
struct TLessonCursor {
  int column = 0;
  int unitIndex = 0;
  int unitCount = 1;
  bool inGroup = false;
};

// The cursor at a '(' (the group's units counted up to its end, or up to a
// '.' when stopAtDot; a new block), at a ')', and before a lesson of e half
// slots (one longer than a unit outside a group is a block of its own).
void OpenGroup(const char* lengths, int next, bool stopAtDot, TLessonCursor& cursor);
void CloseGroup(TLessonCursor& cursor);
void StartLesson(int e, TLessonCursor& cursor);
// Writes a lesson of e half slots into row from cursor.column on, one
// column per unit, stopping at the grid's edge.
void FillLesson(TDistributionCell* row, int columns, int member, int e, int connection,
                TLessonCursor& cursor);

TGridBuild BuildFlexibleGrid(int connection);
// Puts the saved grid back when it has the new grid's size, no teacher or
// room twice in a column and the same cells in every row.
void KeepSavedGrid(int connection);

// Calls visit(member) for each assignment index of the connection's member
// list, in list order.
template <typename Visit>
void ForEachMember(int connection, Visit visit) {
  const TConnectionRec& c = Connections[connection];
  const int* list = MembersOf(c);
  const size_t listed = HandleBlockSize(c.Members) / sizeof(int);
  for (size_t i = 0; list && i < listed && list[i] != -1; ++i)
    if (list[i] >= 0 && list[i] < AssignmentCapacity) visit(list[i]);
}
