// Sizing a timetable grid for its view and layout, and the cell of the
// model under the mouse or the grid's cursor.
#include <algorithm>

#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "solution/shown_hours.h"
#include "solution/window/cell_work.h"
#include "solution/window/marco_soluc.h"
#include "kernel/field_text.h"
#include "storage/settings.h"

// The pointer is matched with the start of the three entity arrays. Any other pointer, null
// included, counts as 0 rows, so range checks built on this count refuse every row.
int EntityCountOf(const TEntityRec* rows) {
  if (!rows) return 0;
  if (rows == Teachers) return TeacherCount;
  if (rows == Groups) return GroupCount;
  if (rows == Rooms) return RoomCount;
  return 0;
}

// The slot counts half-hours through the whole week: day * HourCount * 2 plus the half-hour of the
// day. A row, slot or layer out of range gives -1, as does a record without a grid. Layers above 0
// are accepted for rooms alone.
int OccupancyAt(const TEntityRec* rows, int row, int slot, int layer) {
  if (row < 0 || row >= EntityCountOf(rows) || slot < 0 || slot >= SlotsPerWeek) return -1;
  if (layer < 0 || layer >= (rows == Rooms ? RoomLayers : 1)) return -1;
  const int* grid = GridOf(rows[row]);
  return grid ? grid[layer * SlotsPerWeek + slot] : -1;
}

namespace {

// The layout must be the element of CellLayouts itself, passed by reference; the address of a copy
// would give no valid index.
int LayoutIndex(const TCellLayout& layout) { return static_cast<int>(&layout - CellLayouts); }

}  // namespace

void TMarcoSoluc::GridLayout(TDrawGrid* grid, TCellLayout& layout) {
  if (!grid) return;
  if (MainForm) grid->SetFont(MainForm->CellLayoutFont(LayoutIndex(layout), 10));
  const TShownHours shown = ::ShownHours(layout);
  // The member ShownHours hides the function of the same name, hence the :: above. The member
  // keeps the count for later use, as in DrawGridKeyUp.
  ShownHours = shown.Count();
  const bool single = ViewKind <= 3;
  // With 5 days and 8 shown hours, a single view has 6 columns and 9 rows. An overview has 41
  // columns, one for each hour of each day, and a row for each list entry. The extra one is the
  // header.
  grid->SetColCount(single ? DayCount + 1 : ShownHours * DayCount + 1);
  grid->SetRowCount(single ? ShownHours + 1 : RowListCount + 1);
  grid->SetColWidth(0, 50);
  // A stored width of -20 would make the columns vanish, so it becomes 100.
  const int width = layout.ColumnWidth + 20 == 0 ? 100 : layout.ColumnWidth + 20;
  for (int c = 1; c < grid->ColCount(); ++c) grid->SetColWidth(c, width);
  const TFont& font = grid->Font();
  HeaderHeight = font.Size() < 0 ? (-font.Size() * 96) / 72 : (-font.Height() * 96) / 72;
  grid->SetRowHeight(0, HeaderHeight);
  // Half-hour mode, 1, doubles the height to hold both halves: 12 * 3 lines * 2 = 72.
  const int height = layout.LineHeight * shown.Lines * (HalfHourMode + 1);
  for (int r = 1; r < grid->RowCount(); ++r) grid->SetRowHeight(r, height);
  if (single) {
    int widest = 10;
    // Both limits are needed, as there may be fewer labels than hours. The result replaces the 50
    // set above and is at least 20.
    for (int h = 0; h < HourCount && h < HourLabelCount; ++h)
      widest = std::max(widest, grid->Canvas().TextWidth(FieldText(HourLabels[h].Label).c_str()));
    grid->SetColWidth(0, 10 + widest);
  } else {
    grid->SetColWidth(0, HeaderHeight * (ViewKind == 4 ? 10 : 4));
  }
  grid->Invalidate();
}

// The row of an overview's grid row r (0-based) as an entity index; -1
// for an entry of the shared list that names no row of this array.
static int OverviewEntity(int r, int count) {
  const int entity = RowListEntry(r);
  return entity >= 0 && entity < count ? entity : -1;
}

// Note that y comes before x. Day and hour are stored before the last checks, so a result of 0 can
// leave the layout partly changed.
int TMarcoSoluc::CellHitTest(TDrawGrid* grid, TCellLayout& layout, int y, int x) {
  int col = -1;
  int row = -1;
  grid->MouseToCell(x, y, col, row);
  if (col < 0 || row < 0) return 0;
  const TRect rect = grid->CellRect(col, row);
  const TRect clip = grid->ClientRect();
  // A cell cut by the edge is none, unless the grid made it current (a
  // cell larger than the grid stays cut): the cell the grid highlights is
  // always the one its window acts on.
  const bool current = col == grid->Col() && row == grid->Row();
  if (rect.Width() <= 0 || (!current && (rect.Right >= clip.Right || rect.Bottom > clip.Bottom))) return 0;
  // A press on a header counts as one on the first day, hour or row beside it: column 0 and column
  // 1 both give 0.
  const int c = std::max(col, 1) - 1;
  const int r = std::max(row, 1) - 1;
  const TShownHours shown = ::ShownHours(layout);
  const int count = EntityCountOf(Rows);
  if (ViewKind <= 3) {
    layout.CurrentDay = c;
    layout.CurrentHourSlot = (r + shown.First - 1) * 2;
    layout.CurrentRow = CurrentRow;
  } else {
    layout.CurrentDay = c / shown.Count();
    // With 8 shown hours starting at 1, c = 10 gives day 1 and hour 2, so slot 4.
    layout.CurrentHourSlot = (c % shown.Count() + shown.First - 1) * 2;
    const int entity = RowListEntry(r);
    if (entity < 0) return 0;
    // With an empty array this gives -1, which the check below refuses.
    CurrentRow = layout.CurrentRow = std::min(entity, count - 1);
  }
  if (CurrentRow < 0 || CurrentRow >= count) return 0;
  // Set in either mode; GridCursorCell adds it only in half-hour mode.
  layout.CurrentHalf = y > rect.Top + rect.Height() / 2 ? 1 : 0;
  layout.CurrentSession = -1;
  if (layout.CurrentRow >= 0)
    layout.CurrentSession = OccupancyAt(Rows, layout.CurrentRow,
                                        layout.CurrentDay * HourCount * 2 + layout.CurrentHourSlot + layout.CurrentHalf);
  return 1;
}

int TMarcoSoluc::CurrentCell(int& day, int& halfSlot, int& row) {
  if (PageViewKind(PageControl->ActivePage()) == 0) return 0;
  return GridCursorCell(day, halfSlot, row);
}

// Reads the grid's own cursor, not the day and hour kept in the layout. On 0 the day may already
// have been overwritten; halfSlot and row are set only on success.
int TMarcoSoluc::GridCursorCell(int& day, int& halfSlot, int& row) {
  if (!ActiveGrid || !Layout) return 0;
  const TShownHours shown = ::ShownHours(*Layout);
  const int count = EntityCountOf(Rows);
  int hour = 0;
  int entity = -1;
  if (ViewKind <= 3) {
    day = ActiveGrid->Col() - 1;
    hour = ActiveGrid->Row() + shown.First - 2;
    entity = CurrentRow;
  } else {
    day = (ActiveGrid->Col() - 1) / shown.Count();
    hour = (ActiveGrid->Col() - 1) % shown.Count() + shown.First - 1;
    entity = OverviewEntity(ActiveGrid->Row() - 1, count);
  }
  if (entity < 0 || entity >= count || Rows[entity].Id == NoneId) return 0;
  // This also refuses the headers. In an overview, column 0 leaves a remainder of -1 when several
  // hours are shown, so the hour falls just below the first one.
  if (hour < shown.First - 1 || hour > shown.Last - 1 || day < 0 || day >= DayCount) return 0;
  halfSlot = hour * 2 + (HalfHourMode == 1 ? Layout->CurrentHalf : 0);
  row = entity;
  return 1;
}
