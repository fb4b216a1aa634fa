/*
 * Reads and empties single cells of a row's week grid, which is flat and indexed by day and half
 * slot. ClearCell asks CellSession first and turns to the free text only when no session stands
 * there, so one call never removes both.
 */
#include "solution/cell_edits.h"

#include "kernel/model.h"
#include "kernel/rings.h"
#include "solution/free_text_lookup.h"

namespace {

bool LinesEmpty(const TFreeTextRec& f) {
  for (const auto& line : f.Lines)
    if (line[0]) return false;
  return true;
}

}  // namespace

int CellSession(const TEntityRec* rows, int row, int day, int half) {
  if (row < 0 || row >= EntityCapacity(rows)) return -1;
  if (day < 0 || day >= DayCount || half < 0 || half >= HourCount * 2) return -1;
  const int slot = day * HourCount * 2 + half;
  const int* grid = GridOf(rows[row]);
  return grid && slot < SlotsPerWeek ? grid[slot] : -1;
}

void ClearCell(const TEntityRec* rows, int row, int day, int half) {
  const int session = CellSession(rows, row, day, half);
  if (session >= 0) {
    SolutionModified = 1;
    RemoveChain(session);
    ReleaseRingTeachers(session);
    return;
  }
  if (TFreeTextRec* f = FreeTextAt(FindFreeText(day, half, rows, row))) {
    EmptyFreeText(*f);
    SolutionModified = 1;
  }
}

int NewFreeText() {
  for (int i = 0; i < FreeTextCapacity; ++i) {
    TFreeTextRec& f = FreeTexts[i];
    // A record with a slot but no line of text is taken too, and loses that slot here.
    if (f.Slot != -1 && !LinesEmpty(f)) continue;
    EmptyFreeText(f);
    return i;
  }
  return -1;
}
