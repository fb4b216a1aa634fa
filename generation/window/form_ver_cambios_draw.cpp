// The cells of the view's week grids: the hour and day headers, and each
// hour with its occupant after the change, its colour and its
// availability character; in half-hour mode each half on its own.
#include <algorithm>
#include <string>

#include "generation/combination_cells.h"
#include "generation/session_terms.h"
#include "generation/window/form_ver_cambios.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "solution/free_text_lookup.h"
#include "storage/settings.h"

namespace {

// WorkingCombination is itself a valid index here, so a CurrentCombination outside the range shows
// the nearest record instead of reading beyond the array.
const TCombinationRec& Shown() { return Combinations[std::clamp(CurrentCombination, 0, WorkingCombination)]; }

// A session can occupy a slot without a real assignment; it then has no subject to print.
bool HoldsLesson(int occupant) {
  const TSessionRec* s = SessionAt(occupant);
  return s && HasRealAssignment(*s);
}

std::string FirstLine(int freeText) { return FieldText(FreeTexts[freeText].Lines[0]).c_str(); }

// The hour labels are stored by half hour, so grid row 3 reads label 4. Day columns 1 to 7 read
// names 0 to 6, cut to four bytes. The corner cell matches neither case and stays empty.
void DrawHeader(TCanvas& canvas, const TRect& rect, int col, int row) {
  std::string text;
  if (col == 0 && row >= 1 && 2 * (row - 1) < HourLabelCount)
    text = FieldText(HourLabels[2 * (row - 1)].Label).c_str();
  else if (row == 0 && col >= 1 && col <= 7)
    text = std::string(FieldText(DayNames[col - 1]).c_str()).substr(0, 4);
  if (!text.empty()) canvas.TextRect(rect, rect.Left + 3, rect.Top, text);
}

}  // namespace

void TFormVerCambios::DrawGridDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState) {
  auto* grid = dynamic_cast<TDrawGrid*>(Sender);
  // The tag packs kind and entity as (kind + 1) * 1000 + entity: 2015 is group 15. Entity numbers
  // must therefore stay below 1000, and a grid with a tag outside these ranges is left unpainted.
  if (!grid || grid->Tag < 1000 || grid->Tag >= 4000) return;
  const int kind = grid->Tag / 1000 - 1;
  const int entity = grid->Tag % 1000;
  TCanvas& canvas = grid->Canvas();
  const TColor brush = canvas.Brush.Color;
  const TColor font = canvas.Font.Color();
  canvas.Font.SetName("Arial");
  canvas.Font.SetSize(7);
  if (ACol == 0 || ARow == 0) {
    DrawHeader(canvas, Rect, ACol, ARow);
  } else {
    // The grid's current cell is no colour code: every cell starts plain.
    canvas.Brush.Color = grid->Color();
    canvas.Font.SetColor(clWindowText);
    DrawWeekCell(canvas, Rect, kind, entity, ACol - 1, ARow - 1);
  }
  canvas.Brush.Color = brush;
  canvas.Font.SetColor(font);
}

void TFormVerCambios::DrawWeekCell(TCanvas& canvas, const TRect& rect, int kind, int entity, int day,
                                   int hour) {
  const TEntityRec* entities = KindArray(kind);
  // The week is a run of half-hour slots, day after day. With HourCount 8, day 2 and hour 3 give
  // slots 38 and 39.
  const int s1 = day * 2 * HourCount + 2 * hour;
  const int s2 = s1 + 1;
  if (s2 >= SlotsPerWeek) return;
  const int first = OccupantAfterChange(Shown(), entities, entity, s1);
  const int second = OccupantAfterChange(Shown(), entities, entity, s2);
  const int free1 = FindFreeText(day, 2 * hour, entities, entity);
  const int free2 = FindFreeText(day, 2 * hour + 1, entities, entity);
  // Read before DrawHalf changes the brush; otherwise an unchanged lower half would take over the
  // colour of the upper one.
  const TColor unchanged = canvas.Brush.Color;
  const int middle = rect.Top + RowHeight / 2;
  TRect upper = rect;
  // Without half-hour mode the upper part is the whole cell, and the first slot alone decides its
  // colour, character and text.
  if (HalfHourMode) upper.Bottom = middle;
  DrawHalf(canvas, upper, kind, entity, s1, unchanged);
  // A lesson takes precedence over a free text. Its subject starts 8 pixels in, leaving the strip
  // where DrawHalf has just put the availability character.
  if (HoldsLesson(first))
    canvas.TextRect({rect.Left + 8, upper.Top, rect.Right, upper.Bottom}, rect.Left + 8, upper.Top,
                    OccupantSubject(first, entities, entity));
  else if (free1 >= 0)
    canvas.TextRect(upper, rect.Left + 4, upper.Top, FirstLine(free1));
  if (!HalfHourMode) return;
  const TRect lower{rect.Left, middle, rect.Right, rect.Bottom};
  DrawHalf(canvas, lower, kind, entity, s2, unchanged);
  // A lesson running through the hour is labelled once.
  if (OneLessonInBothHalves(Shown(), entities, entity, s1) && free2 < 0) return;
  // Any session here draws the dividing line, even one without a real assignment; the free text
  // needs a half with no session at all.
  if (SessionAt(second)) {
    if (HoldsLesson(second))
      canvas.TextRect({rect.Left + 8, lower.Top, rect.Right, lower.Bottom}, rect.Left + 8, lower.Top,
                      OccupantSubject(second, entities, entity));
    canvas.MoveTo(rect.Left, middle);
    canvas.LineTo(rect.Right, middle);
  } else if (free2 >= 0) {
    canvas.TextRect(lower, rect.Left + 4, lower.Top, FirstLine(free2));
  }
}

// The part's colour from the change at the slot, and the entity's
// availability character at its left.
void TFormVerCambios::DrawHalf(TCanvas& canvas, const TRect& part, int kind, int entity, int slot,
                               TColor unchanged) {
  const TEntityRec* entities = KindArray(kind);
  // The brush keeps this colour on return, for the text that DrawWeekCell draws next in the same
  // part.
  canvas.Brush.Color = ChangeColour(CellChange(Shown(), entities, entity, slot), unchanged);
  canvas.FillRect(part);
  const char available = entities[entity].Availability[slot];
  // A zero byte is replaced by a blank, so the text never holds a null character.
  canvas.TextRect({part.Left + 2, part.Top, part.Left + 8, part.Bottom}, part.Left + 2, part.Top,
                  std::string(1, available ? available : ' '));
}
