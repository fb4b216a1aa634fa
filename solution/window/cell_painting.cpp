// Painting one cell of a timetable grid from the model: the headings, and
// for a data cell the sessions of its one or two half-hour areas, free
// texts, the related-session highlight, permutation marks, break lines and
// the focus rectangle.
#include <algorithm>
#include <string>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/cell_work.h"
#include "solution/window/marco_soluc.h"
#include "storage/settings.h"

// Scratch for the data cell being painted, indexed by layer and half slot of the day; -1 means
// empty. FillCellLayers rewrites it for each data cell before PaintArea reads it, so it holds one
// row and one day at a time.
int CellLayers[RoomLayers][40];
int FirstHalfLines = 0;
int SecondHalfLines = 0;
// 1 while a cell's first area is painted, 0 while its second is; set before each PaintArea call.
int PaintingFirstHalf = 0;

namespace {

constexpr TColor HeadingFill = 0xDDD3B5;
constexpr TColor SessionFill = 0xE0E0E0;
constexpr TColor FixedFill = 0xA78B92;
constexpr TColor FixedSecondFill = 0xC0C0C0;
constexpr TColor MarkedFill = 0x808080;

bool IsSession(int s) { return s >= 0 && s < SessionCapacity; }

// The sessions of the row on the day into CellLayers.
void FillCellLayers(const TEntityRec* rows, int entity, int day) {
  // Old entries must go first, since the loops below write only where a layer holds a session.
  for (auto& layer : CellLayers) std::fill(std::begin(layer), std::end(layer), -1);
  const int layers = rows == Rooms ? RoomLayers : 1;
  for (int half = 0; half < std::min(HourCount * 2, 40); ++half) {
    // Occupied layers are packed to the front: an occupancy of -1, 7, 9 is stored as 7, 9.
    // CellLayers[0][half] is therefore a session whenever the half slot holds one, which the
    // painting below relies on.
    int k = 0;
    for (int layer = 0; layer < layers; ++layer)
      if (const int s = OccupancyAt(rows, entity, day * HourCount * 2 + half, layer); s >= 0)
        CellLayers[k++][half] = s;
  }
}


bool RealAssignment(const TSessionRec& s) { return s.Assignment >= 0 && s.Assignment < AssignmentCapacity; }

// The first k of 1..9 whose permutation entry is the session or in its ring.
int PermutationMark(int session) {
  if (!IsSession(session)) return 0;
  for (int k = 1; k < PermutationListSize; ++k) {
    const int p = PermutationList[k].Session;
    if (IsSession(p) && (p == session || SameChain(p, session))) return k;
  }
  return 0;
}

}  // namespace


void TMarcoSoluc::DrawTimetableCell(TCanvas& canvas, int column, int row, const TRect& rect) {
  const int count = EntityCountOf(Rows);
  if (count == 0 || !Layout) return;
  const TShownHours shown = ::ShownHours(*Layout);
  const bool single = ViewKind <= 3;
  // Views 1 to 3 have days across and hours down; the others run the hours of each day across,
  // with one entity to a row. With six hours shown from hour 1, column 8 of such a view is day 1,
  // half slot 2. In a heading cell day or slot can be out of range, and the heading branch uses
  // just those its text needs.
  const int day = single ? column - 1 : (column - 1) / shown.Count();
  const int slot = single ? (shown.First + row - 2) * 2 : ((column - 1) % shown.Count() + shown.First - 1) * 2;
  const int entity = single ? CurrentRow : (row > 0 ? RowListEntry(row - 1) : CurrentRow);
  if (entity < 0 || entity >= count) return;
  if (row == 0 || column == 0) {
    canvas.Brush.Color = HeadingFill;
    canvas.FillRect(rect);
    std::string text;
    const auto label = [](int s) {
      return s >= 0 && s < HourLabelCount ? std::string(FieldText(HourLabels[s].Label).c_str()) : std::string();
    };
    const auto dayName = [](int d) { return d >= 0 && d < 7 ? std::string(FieldText(DayNames[d]).c_str()) : ""; };
    if (row == 0 && column > 0) text = single ? dayName(column - 1) : dayName(day) + "-" + label(slot);
    if (column == 0 && row > 0) {
      const TEntityRec& e = Rows[entity];
      text = single ? label(slot) : ViewKind == 4 ? FieldText(e.Name).c_str() : FieldText(e.Abbrev).c_str();
    }
    // The fill is already painted, so the text is written without a background of its own; the
    // solid brush is put back for later fills.
    canvas.Brush.Style = bsClear;
    canvas.TextOut(rect.Left + 5, rect.Top, text);
    canvas.Brush.Style = bsSolid;
    return;
  }
  if (day < 0 || day >= DayCount || slot < 0 || slot + 1 >= HourCount * 2) return;
  FillCellLayers(Rows, entity, day);
  const int s0 = day * HourCount * 2 + slot;
  // Three lines in half-hour mode make six, three to each half. Without that mode the split is
  // replaced below by the full count for the single area.
  const int total = shown.Lines * (HalfHourMode + 1);
  FirstHalfLines = total - total / 2;
  SecondHalfLines = total / 2;
  const int mid = rect.Top + Layout->LineHeight * FirstHalfLines;
  if (HalfHourMode == 0) {
    FirstHalfLines = total;
    SecondHalfLines = 0;
  }
  TArea first;
  first.rect = {rect.Left, rect.Top, rect.Right, HalfHourMode == 1 ? mid : rect.Bottom};
  first.session = CellLayers[0][slot];
  first.freeText = FindFreeText(day, slot, Rows, entity);
  first.modelSlot = s0;
  first.halfSlot = slot;
  first.lines = FirstHalfLines;
  PaintingFirstHalf = 1;
  PaintArea(canvas, first, row, day, entity, rect, slot);
  if (HalfHourMode == 1) {
    TArea second;
    second.rect = {rect.Left, mid, rect.Right, rect.Bottom};
    second.session = CellLayers[0][slot + 1];
    second.freeText = FindFreeText(day, slot + 1, Rows, entity);
    second.modelSlot = s0 + 1;
    second.halfSlot = slot + 1;
    second.lines = SecondHalfLines;
    second.second = true;
    PaintingFirstHalf = 0;
    PaintArea(canvas, second, row, day, entity, rect, slot);
  }
  // Drawn after the areas, whose fills would otherwise cover the break line and the focus
  // rectangle.
  PaintBreakLine(canvas, rect, slot);
  PaintFocus(canvas, rect, mid, day, slot, entity);
}

void TMarcoSoluc::PaintArea(TCanvas& canvas, TArea& area, int row, int day, int entity, const TRect& cell,
                            int hourSlot) {
  AreaColours(area);
  canvas.Brush.Color = area.back;
  canvas.FillRect(area.rect);
  // The area is a local of DrawTimetableCell, so the pointer is cleared on both ways out.
  currentArea_ = &area;
  const int gridRow = row - 1;
  const int step = HalfHourMode == 1 ? 1 : 2;
  // An area continues the one before it when both have the same content and the layout does not
  // write in every cell. A second half compares with the first half of its hour. A first area
  // looks back one step, in views 1 to 3 and from the second shown hour on, which keeps hourSlot -
  // step from going negative.
  const bool continued =
      IsSession(area.session) && area.freeText < 0 && Layout->WriteInEveryCell == 0 &&
      (area.second ? SameCellContentFor(area.session, CellLayers[0][hourSlot], area.modelSlot, area.modelSlot - 1,
                                        Rows, entity)
                   : ViewKind <= 3 && hourSlot >= ::ShownHours(*Layout).First * 2 &&
                         SameCellContentFor(area.session, CellLayers[0][hourSlot - step], area.modelSlot,
                                            area.modelSlot - step, Rows, entity));
  if (continued) {
    // Moving the top up one pixel lets the grey line cover the boundary with the area above.
    area.rect.Top -= 1;
    canvas.Pen.Color = SessionFill;
    canvas.MoveTo(area.rect.Left, area.rect.Top);
    canvas.LineTo(area.rect.Right, area.rect.Top);
    TRect band = {area.rect.Left, area.rect.Top, area.rect.Right, area.rect.Top + Layout->LineHeight};
    DrawSessionLines(canvas, band, gridRow, 0, hourSlot, day, -1);
    currentArea_ = nullptr;
    return;
  }
  if (area.second) {
    canvas.Pen.Color = FixedSecondFill;
    canvas.MoveTo(area.rect.Left, area.rect.Top);
    canvas.LineTo(area.rect.Right, area.rect.Top);
  }
  const auto bandAt = [&](int j) {
    return TRect{area.rect.Left, area.rect.Top + j * Layout->LineHeight, area.rect.Right,
                 area.rect.Top + (j + 1) * Layout->LineHeight};
  };
  // A session takes precedence over a free text; an area with neither also comes here and reaches
  // the call with -1 below.
  if (IsSession(area.session) || area.freeText < 0) {
    int band = 0;
    int lastRing = -1;
    for (int k = 0; k < RoomLayers && band < area.lines; ++k) {
      const int w = CellLayers[k][area.halfSlot];
      if (!IsSession(w)) continue;
      lastRing = w;
      bool stop = false;
      // Starting from the smallest member gives the same order of lines whichever member the cell
      // holds.
      ForEachRingMember(SmallestRingMember(w), [&](int m) {
        const TSessionRec& s = Sessions[m];
        if (!RealAssignment(s) || s.Start != area.modelSlot) return true;
        // A result of 1 uses up a band; -2 ends this ring, and other results leave the band free
        // for the next member.
        const int result = DrawSessionLines(canvas, bandAt(band), gridRow, band, hourSlot, day, m);
        if (result == 1) ++band;
        if (result == -2) return false;
        stop = band >= area.lines;
        return !stop;
      });
    }
    if (band == 0) DrawSessionLines(canvas, bandAt(0), gridRow, 0, hourSlot, day, -1);
    if (const int mark = PermutationMark(lastRing); mark > 0) {
      canvas.Brush.Color = clBlack;
      canvas.Font.SetColor(clWhite);
      canvas.TextOut(cell.Left + 1, area.rect.Top, std::to_string(mark));
    }
  } else if (const TFreeTextRec* text = FreeTextAt(area.freeText)) {
    if (ActiveGrid) canvas.Font = ActiveGrid->Font();
    for (int j = 0; j < std::min(5, area.lines); ++j) {
      const std::string line = FieldText(text->Lines[j]).c_str();
      // An empty line is skipped but keeps its band, so the lines below it do not move up.
      if (line.empty()) continue;
      canvas.Brush.Color = clWhite;
      canvas.Font.SetColor(clBlack);
      canvas.TextRect(bandAt(j), cell.Left + (area.second ? 10 : 20), bandAt(j).Top, line);
    }
  }
  currentArea_ = nullptr;
}

// White for an empty area; grey, mauve (silver in a second half) when
// fixed, dark grey when marked; black over all of these for the sessions
// related to the layout's current one.
void TMarcoSoluc::AreaColours(TArea& area) {
  area.back = clWhite;
  if (!IsSession(area.session)) return;
  const TSessionRec& s = Sessions[area.session];
  area.back = SessionFill;
  if (s.Flags & 1) area.back = area.second ? FixedSecondFill : FixedFill;
  if (s.Flags & 2) area.back = MarkedFill;
  // A current session taken out of the timetable has no related cells.
  const int current = Layout->CurrentSession;
  if (IsSession(current) && Sessions[current].Assignment != NoneId && Sessions[current].Start >= 0 &&
      SameCellTeachingFor(area.session, current, area.modelSlot,
                          Layout->CurrentDay * HourCount * 2 + Layout->CurrentHourSlot, Rows, Layout->CurrentRow)) {
    area.back = clBlack;
  }
}

void TMarcoSoluc::PaintBreakLine(TCanvas& canvas, const TRect& cell, int slot) {
  if (!Layout->DrawLines) return;
  bool beforeBreak = false;
  // slot is the first half slot of its hour, so break hour 3 matches slot 4; entries below 1 are
  // ignored.
  for (int b : BreakHours) beforeBreak = beforeBreak || (b >= 1 && slot + 2 == 2 * b);
  if (!beforeBreak) return;
  canvas.Pen.Color = clBlack;
  // Hours run down in views 1 to 3, so the break is the bottom edge; elsewhere they run across and
  // it is the right edge.
  if (ViewKind <= 3) {
    canvas.MoveTo(cell.Left - 1, cell.Bottom - 1);
    canvas.LineTo(cell.Right + 1, cell.Bottom - 1);
  } else {
    canvas.MoveTo(cell.Right - 1, cell.Top - 1);
    canvas.LineTo(cell.Right - 1, cell.Bottom + 1);
  }
}

void TMarcoSoluc::PaintFocus(TCanvas& canvas, const TRect& cell, int mid, int day, int slot, int entity) {
  if (Layout->CurrentDay != day || Layout->CurrentHourSlot != slot) return;
  // Views 1 to 3 show a single entity, so its row needs no comparison.
  if (ViewKind >= 4 && Layout->CurrentRow != entity) return;
  TRect r = {cell.Left + 2, cell.Top + 2, cell.Right - 2, cell.Bottom - 2};
  if (HalfHourMode == 1) {
    if (Layout->CurrentHalf == 1) r.Top = mid + 2;
    else r.Bottom = mid - 2;
  }
  canvas.DrawFocusRect(r);
}
