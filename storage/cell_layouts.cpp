/*
 * Fills the six timetable cell layouts with their defaults and fits their hour ranges to the
 * current week. Each layout carries a small tag instead of a pointer, and the tag is turned into
 * the model array when the rows are needed. HourCount must be set before the defaults are made,
 * since the last hour is copied from it.
 */
#include "storage/cell_layouts.h"

#include <cstring>

#include "kernel/model.h"

namespace {

void SetItem(TCellLayout& l, int slot, const char* code) { std::strcpy(l.ItemCodes[slot], code); }

void SetRect(TCellLayout& l, int slot, int left, int top, int right, int bottom) {
  int* r = l.ItemRects[slot];
  r[0] = left, r[1] = top, r[2] = right, r[3] = bottom;
}

}  // namespace

TEntityRec* RowArrayOf(const TCellLayout& layout) {
  switch (layout.RowArray) {
    case RowArrayGroups: return Groups;
    case RowArrayTeachers: return Teachers;
    case RowArrayRooms: return Rooms;
    default: return nullptr;
  }
}

THandle RowArrayOfKind(int layoutIndex) {
  if (layoutIndex < 0 || layoutIndex > 5) return RowArrayNone;
  const THandle tags[] = {RowArrayGroups, RowArrayTeachers, RowArrayRooms};
  // Layouts come in pairs, so halving the index picks the tag: 2 and 3 both give 1, the teachers.
  return tags[layoutIndex / 2];
}

void InitCellLayout(TCellLayout& l) {
  l.Lines = 2;
  l.LineHeight = 24;
  l.ColumnWidth = 92;
  // Every slot starts as ".", the code that leaves an item out. Only the first three are then
  // filled.
  for (auto& code : l.ItemCodes) code[0] = '.', code[1] = '\0';
  SetItem(l, 0, "As4");
  SetItem(l, 1, "Pr4");
  SetItem(l, 2, "Gr");
  std::memset(l.ItemRects, 0, sizeof l.ItemRects);
  l.FirstHour = 1;
  l.LastHour = HourCount;
  l.DrawLines = 1, l.Draft = 0, l.InColour = 1;
  l.AddList = l.AddComments = l.OnePerSheet = l.FitCellHeight = l.JoinGroups = 0;
  l.WriteInEveryCell = 0;
  l.CurrentHalf = 0;
  l.PaperSize = 7;
  l.PaperWidth = 210.0f;
  l.PaperHeight = 297.0f;
  l.Columns = 1;
  l.MarginTop = l.MarginLeft = l.MarginBottom = l.MarginRight = 10.0f;
  l.CurrentDay = 0;
  l.CurrentHourSlot = 0;
  l.CurrentSession = -11;
}

// A view leaves its own entity out of its items.
void SetDefaultCellLayout(int k) {
  if (k < 0 || k > 5) return;
  TCellLayout& l = CellLayouts[k];
  InitCellLayout(l);
  l.RowArray = RowArrayOfKind(k);
  SetRect(l, 0, 4, 4, k == 1 ? 42 : 44, 20);
  if (k <= 1) {
    SetItem(l, 2, ".");
    SetRect(l, 1, 48, 4, 88, 20);
  } else if (k <= 3) {
    SetItem(l, 1, ".");
    SetRect(l, 2, 48, 4, 88, 20);
  } else {
    // Room views keep all three items side by side. The column grows to 136 to hold the third,
    // which ends at 132, keeping the 4 left over that 92 has after 88.
    SetRect(l, 1, 48, 4, 88, 20);
    SetRect(l, 2, 92, 4, 132, 20);
    l.ColumnWidth = 136;
  }
}

void FitCellLayoutsToWeek(int previousHours) {
  for (TCellLayout& l : CellLayouts) {
    // Going from 8 hours to 7, a last hour of 8 or 6 becomes 7, while 5 is kept as a chosen range.
    if (l.LastHour == DefaultWeekHours || l.LastHour >= previousHours || l.LastHour > HourCount || l.LastHour < 1)
      l.LastHour = HourCount;
    if (l.FirstHour < 1 || l.FirstHour > HourCount) l.FirstHour = 1;
  }
}
