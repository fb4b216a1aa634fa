// Line numbers of the data tables' rows as the data window lists them, so
// that every message names the row the user sees.
#pragma once

#include <memory>
#include <string>

class TTable;

// Sets DataMod->Checking for its life; an open table's pending edits are
// posted first.
class TCheckingScope {
 public:
  TCheckingScope();
  ~TCheckingScope();
};

// The field the assignment lines are numbered by: the sort of the data
// window's assignment page, so that every N and every line number of the
// checks counts the lines as that page lists them.
extern std::string AssignmentLineOrder;

// The index whose first field is the field becomes the table's order; a
// field without one sorts by itself.
void SortByField(TTable* table, const std::string& field);

// Whether a filter of the table hides rows from it.
bool HidesRows(const TTable* table);
// A cursor of its own on the table's file, open, in the table's order and
// with no filter: it reaches every row, whatever the table hides.
std::unique_ptr<TTable> WholeTableCursor(const TTable* table);

// map[ID] := the one-based position of each row in the table's current
// order; rows with an ID at or beyond capacity get none and are not
// counted. The table keeps its current row.
void NumberRows(TTable* table, int* map, int capacity);
// The assignment work records' LineNo := the place of each row of the
// table's file in the N order, filtered or not: the line number the data
// window shows and the error list's jump finds.
void NumberAssignmentLines(TTable* table);
// Field N of every row of asig.dbf := 1..n in the AssignmentLineOrder
// (through N2, so that no row moves while N is written), filtered or not;
// the table ends on its first row in the N order.
void RenumberAssignmentTable(TTable* table);
