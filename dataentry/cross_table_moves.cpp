// Moving lines between the cross table's cells: the drag with the mouse
// and the edit commands on the active cell. A line that leaves its cell
// frees its slot as a cut does; one that arrives takes the first free slot.
#include <cstring>

#include "dataentry/cross_table.h"
#include "dataentry/edit_commands.h"
#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "platform/forms/cell_table.h"

void TCrossTablePage::OvcTablePGAMouseDown(TComponent*, TMouseButton, TShiftState, int X, int Y) {
  if (PanelEntered) return;
  int row = -1;
  int column = -1;
  if (!OvcTablePGA->CellAt(X, Y, row, column)) return;
  CrossDragRow = row;
  CrossDragColumn = column;
  if (row > 0 && column > 0) {
    CrossActiveRow = row;
    CrossActiveColumn = column;
  }
  Dragging = 0;
  // A press on the scroll bars is no drag.
  if (X + OvcTablePGA->ColWidths(column) > OvcTablePGA->ClientWidth() ||
      Y + OvcTablePGA->DefaultRowHeight() > OvcTablePGA->ClientHeight())
    return;
  if (CrossCellGet(row, column) == NoneId) return;
  Dragging = 1;
  OvcTablePGA->SetCursor(crDrag);
}

// The dragged line leaves its cell (whose slot is freed as a cut frees it)
// for a new slot in the target cell.
void TCrossTablePage::OvcTablePGAMouseUp(TComponent*, TMouseButton, TShiftState, int X, int Y) {
  EditsUnchecked = 1;
  if (PanelEntered) {
    PanelEntered = 0;
    return;
  }
  if (!Dragging) return;
  Dragging = 0;
  OvcTablePGA->SetCursor(crDefault);
  int row = -1;
  int column = -1;
  OvcTablePGA->CellAt(X, Y, row, column);
  if (row <= 0 || column <= 0 || (row == CrossDragRow && column == CrossDragColumn)) return;
  OvcTablePGA->SetActiveCell(row, column);
  const int source = CrossCellGet(CrossDragRow, CrossDragColumn);
  const TAssignmentRec* line = AssignmentAt(source);
  if (!line) return;
  DragAssignment = *line;
  FreeAssignment(source);
  CrossCellSet(NoneId, CrossDragRow, CrossDragColumn);
  ShowOtherAssignment(CrossDragRow, CrossDragColumn);
  std::memset(CrossCellText, 0, sizeof CrossCellText);
  NewAssignment(row, column, DragAssignment);
  OvcTablePGAActiveCellChanged(OvcTablePGA, row, column);
  DataModified = 1;
}

void TCrossTablePage::CrossCut() {
  const int row = OvcTablePGA->ActiveRow();
  const int column = OvcTablePGA->ActiveCol();
  if (row < 1 || column < 1) return;
  const int a = CrossCellGet(row, column);
  std::memset(&AssignmentClipboard, 0, sizeof AssignmentClipboard);
  const TAssignmentRec* line = AssignmentAt(a);
  if (!line) return;
  AssignmentClipboard = *line;
  FreeAssignment(a);
  CrossCellSet(NoneId, row, column);
  ShowOtherAssignment(row, column);
  EnableEditCommands(Window(), {ecPaste}, true);
}

void TCrossTablePage::CrossCopy() {
  const int row = OvcTablePGA->ActiveRow();
  const int column = OvcTablePGA->ActiveCol();
  if (row < 1 || column < 1) return;
  std::memset(&AssignmentClipboard, 0, sizeof AssignmentClipboard);
  const TAssignmentRec* line = AssignmentAt(CrossCellGet(row, column));
  if (!line) return;
  AssignmentClipboard = *line;
  EnableEditCommands(Window(), {ecPaste}, true);
}

// The clipboard's line into the active cell, with the cell's entities; a
// line the cell showed stays in the model.
void TCrossTablePage::CrossPaste() {
  const int row = OvcTablePGA->ActiveRow();
  const int column = OvcTablePGA->ActiveCol();
  if (AssignmentClipboard.SubjectCode[0] && row >= 1 && column >= 1) {
    if (NewAssignment(row, column, AssignmentClipboard) < 0) return;
    OvcTablePGAActiveCellChanged(OvcTablePGA, row, column);
  }
  DataModified = 1;
}

void TCrossTablePage::CrossDelete() {
  const int row = OvcTablePGA->ActiveRow();
  const int column = OvcTablePGA->ActiveCol();
  if (row >= 1 && column >= 1) {
    const int a = CrossCellGet(row, column);
    std::memset(&AssignmentClipboard, 0, sizeof AssignmentClipboard);
    if (a != NoneId) {
      FreeAssignment(a);
      CrossCellSet(NoneId, row, column);
      OvcTablePGAActiveCellChanged(OvcTablePGA, row, column);
    }
  }
  DataModified = 1;
}
