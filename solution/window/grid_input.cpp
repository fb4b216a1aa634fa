// The mouse and the keys in the timetable grids: choosing a cell, moving
// a session or free text by dragging it to another time, and stepping
// through half-hours.
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "generation/window/run_generation.h"
#include "platform/forms/application.h"
#include "solution/free_text_lookup.h"
#include "solution/manual_placement.h"
#include "solution/shown_hours.h"
#include "solution/window/cell_work.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/window_command.h"

void TMarcoSoluc::DrawGridDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState) {
  auto* grid = static_cast<TDrawGrid*>(Sender);
  if (grid != ActiveGrid) return;
  DrawTimetableCell(grid->Canvas(), ACol, ARow, Rect);
}

void TMarcoSoluc::DrawGridMouseDown(TComponent* Sender, TMouseButton, TShiftState, int X, int Y) {
  auto* grid = static_cast<TDrawGrid*>(Sender);
  if (DragState == -1 || grid != ActiveGrid || !Layout || !CellHitTest(grid, *Layout, Y, X)) {
    DragState = 0;
    return;
  }
  UpdateSummaryLine();
  if (!CurrentCell(DragSourceDay, DragSourceSlot, DragSourceRow)) return;
  DragSourceSession = OccupancyAt(Rows, DragSourceRow, DragSourceDay * HourCount * 2 + DragSourceSlot);
  DragSourceFreeText = FindFreeText(DragSourceDay, DragSourceSlot, Rows, DragSourceRow);
  Screen->SetCursor(crDrag);
  DragState = 1;
  ShowCellInPanel(DragSourceRow, DragSourceDay, DragSourceSlot, MakeSessionPanel());
  ShowSessionPanel(DragSourceSession, DragSourceFreeText);
}

void TMarcoSoluc::DrawGridMouseUp(TComponent* Sender, TMouseButton, TShiftState, int X, int Y) {
  const TWindowCommand command(this);
  Screen->SetCursor(crDefault);
  if (DragState == 0) return;
  auto* grid = static_cast<TDrawGrid*>(Sender);
  if (grid != ActiveGrid || !Layout || !CellHitTest(grid, *Layout, Y, X)) {
    DragState = 0;
    return;
  }
  int day = 0;
  int halfSlot = 0;
  int row = 0;
  if (CurrentCell(day, halfSlot, row)) {
    const bool pressedCell = day == DragSourceDay && halfSlot == DragSourceSlot && row == DragSourceRow;
    // The panel shows the released cell, as the grid does, with what it
    // holds now.
    if (MoveByDrop(day, halfSlot) || !pressedCell) ShowCursorCell();
  }
  DragState = 0;
}

// The ring (or free text) of the press goes to the released cell's time;
// afterwards the timetables of every window repaint. False when nothing
// moved.
bool TMarcoSoluc::MoveByDrop(int day, int halfSlot) {
  const int result = DropDraggedCell(Rows, CurrentRow, day, halfSlot, [](const char* mode) { RunGeneration(mode); });
  if (result == -1) return false;
  UpdateSummaryLine();
  InvalidateSolutionWindows();
  return true;
}

void TMarcoSoluc::DrawGridDblClick(TComponent*) {
  MEditarClick(nullptr);
  Screen->SetCursor(crDefault);
  DragState = -1;
}

// In half-hour mode the arrows step through both halves of an hour before
// the grid moves on; at the first and last rows the grid cannot move, so
// only the half changes.
void TMarcoSoluc::DrawGridKeyDown(TComponent* Sender, int& Key, TShiftState) {
  if (HalfHourMode != 1 || !Layout) return;
  auto* grid = static_cast<TDrawGrid*>(Sender);
  const int first = grid->FixedRows();
  const int last = grid->RowCount() - 1;
  int& half = Layout->CurrentHalf;
  // Setting the row one further makes the grid's own move land where the
  // cursor was; where that row does not exist the key is taken instead.
  const auto stay = [&](int further) {
    if (further >= first && further <= last) grid->SetRow(further);
    else Key = 0;
  };
  if (Key == VK_UP) {
    if (half == 1) stay(grid->Row() + 1);
    half = 1 - half;
  } else if (Key == VK_DOWN) {
    if (half == 0) stay(grid->Row() - 1);
    half = 1 - half;
  }
}

void TMarcoSoluc::DrawGridKeyUp(TComponent* Sender, int&, TShiftState) {
  auto* grid = static_cast<TDrawGrid*>(Sender);
  if (grid != ActiveGrid || !Layout) return;
  const int col = std::max(grid->Col(), 1) - 1;
  const int r = std::max(grid->Row(), 1) - 1;
  const int first = ::ShownHours(*Layout).First;
  if (ViewKind <= 3) {
    Layout->CurrentDay = col;
    Layout->CurrentHourSlot = (first + r - 1) * 2;
    Layout->CurrentRow = CurrentRow;
  } else {
    Layout->CurrentDay = col / ShownHours;
    Layout->CurrentHourSlot = (col % ShownHours + first - 1) * 2;
    const int entity = RowListEntry(r);
    if (entity < 0) return;
    Layout->CurrentRow = CurrentRow = entity;
  }
  ShowCursorCell();
}

// The cell under the grid's cursor becomes the current one, and the
// panel's when there is a panel.
void TMarcoSoluc::ShowCursorCell() {
  if (CurrentRow < 0 || CurrentRow >= EntityCountOf(Rows) || Rows[CurrentRow].Id == NoneId) return;
  Layout->CurrentSession = -1;
  if (Layout->CurrentRow >= 0)
    Layout->CurrentSession = OccupancyAt(Rows, Layout->CurrentRow, Layout->CurrentDay * HourCount * 2 +
                                                                       Layout->CurrentHourSlot + Layout->CurrentHalf);
  UpdateSummaryLine();
  DragSourceFreeText = FindFreeText(Layout->CurrentDay, Layout->CurrentHourSlot, Rows, CurrentRow);
  if (TFormInfoSesion* panel = SessionPanel()) {
    ShowCellInPanel(Layout->CurrentRow, Layout->CurrentDay, Layout->CurrentHourSlot, panel);
    ShowSessionPanel(Layout->CurrentSession, DragSourceFreeText);
  }
}

// The panel edits the cell the user chose last.
void TMarcoSoluc::ShowCellInPanel(int row, int day, int half, TFormInfoSesion* panel) {
  panel->Rows = Rows;
  panel->CellRow = row;
  panel->CellDay = day;
  panel->CellHalf = half;
}
