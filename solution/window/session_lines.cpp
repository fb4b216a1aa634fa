// Painting the items of one session in one line band of a cell.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "generation/session_terms.h"
#include "kernel/availability.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "solution/cell_items.h"
#include "solution/window/cell_work.h"
#include "solution/window/marco_soluc.h"
#include "storage/settings.h"

namespace {

bool IsSession(int s) { return s >= 0 && s < SessionCapacity; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Returns 1 when the session's items were painted, -1 when the session belongs to another entity
// of this view, and -2 when there is no session to paint here. gridRow counts only in the
// overviews; kinds 1..3 take CurrentRow.
int TMarcoSoluc::DrawSessionLines(TCanvas& canvas, const TRect& band, int gridRow, int bandIndex, int halfSlot,
                                  int day, int session) {
  const bool teacherView = ViewKind == 1 || ViewKind == 4;
  // With joined groups the first band speaks for all of them, so the later bands stay unpainted.
  if (teacherView && Layout->JoinGroups && bandIndex > 0) return -2;
  const int count = EntityCountOf(Rows);
  const int entity = ViewKind <= 3 ? CurrentRow : RowListEntry(gridRow);
  if (entity < 0 || entity >= count) return -2;
  const char pref = AvailabilityAt(Rows[entity], day * HourCount * 2 + halfSlot);
  const int layoutIndex = static_cast<int>(Layout - CellLayouts);
  const TColor back = currentArea_ ? currentArea_->back : clWhite;
  const auto itemRect = [&](int j) {
    const int32_t* r = Layout->ItemRects[j];
    // The 20 pixels keep the items clear of the two colour strips below. The right edge is clipped
    // to the band, the bottom is not: band 100..150 and an item 5..60 give 125..148.
    const int left = band.Left + r[0] + 20;
    const int top = band.Top + r[1];
    return TRect{left, top, std::min(left + r[2] - r[0], band.Right - 2), top + r[3] - r[1]};
  };
  const auto code = [&](int j) { return Lower(FieldText(Layout->ItemCodes[j]).c_str()); };
  if (!IsSession(session)) {
    // A slot without a session shows just the availability letter, in the first band alone.
    for (int j = 0; j < 10 && bandIndex == 0; ++j) {
      if (code(j) != "pref") continue;
      if (MainForm) canvas.Font = MainForm->CellLayoutFont(layoutIndex, j);
      canvas.Font.SetColor(clBlack);
      canvas.Brush.Color = back;
      canvas.TextRect(itemRect(j), itemRect(j).Left, itemRect(j).Top, std::string(1, pref));
    }
    return -2;
  }
  const TSessionRec& s = Sessions[session];
  const int belongs[3] = {EffectiveTeacher(s, false), EffectiveGroup(s), EffectiveRoom(s, false)};
  if (belongs[(ViewKind - 1) % 3] != entity) return -1;
  if (Layout->InColour) {
    // FlexConnection colours the first 10 pixels, Connection the next 10; NoneId and numbers
    // outside the table paint no strip.
    if (s.FlexConnection >= 0 && s.FlexConnection < ConnectionTableSize && s.FlexConnection != NoneId) {
      canvas.Brush.Color = Connections[s.FlexConnection].BackColor;
      canvas.FillRect({band.Left, band.Top, band.Left + 10, band.Bottom});
    }
    if (s.Connection >= 0 && s.Connection < ConnectionTableSize && s.Connection != NoneId) {
      canvas.Brush.Color = Connections[s.Connection].BackColor;
      canvas.FillRect({band.Left + 10, band.Top, band.Left + 20, band.Bottom});
    }
  }
  const bool coloured = Layout->InColour && s.Subject >= 0 && s.Subject < SubjectNameCapacity;
  for (int j = 0; j < 10; ++j) {
    const std::string c = code(j);
    if (c.size() < 2) continue;
    // These three are painted once for the cell, in its first band, and not repeated for each
    // session.
    if (bandIndex > 0 && (c == "pref" || c == "hora" || c == "dura")) continue;
    if (MainForm) canvas.Font = MainForm->CellLayoutFont(layoutIndex, j);
    canvas.Brush.Color = coloured ? SubjectNames[s.Subject].BackColor : clWhite;
    canvas.Font.SetColor(coloured ? SubjectNames[s.Subject].FontColor : clBlack);
    const TRect r = itemRect(j);
    canvas.TextRect(r, r.Left, r.Top, ItemText(c, session, halfSlot, day, entity, pref));
  }
  return 1;
}

std::string TMarcoSoluc::ItemText(const std::string& c, int session, int halfSlot, int day, int entity,
                                  char pref) {
  if (c == "pref") return std::string(1, pref);
  if (c == "hora") {
    // Slot 6 painted as a second half takes label 7. The cap keeps the last slot inside the table,
    // and a label count of 0 gives -1 and so an empty text.
    const int label = std::min(halfSlot + (PaintingFirstHalf ? 0 : 1), HourLabelCount - 1);
    return label >= 0 ? FieldText(HourLabels[label].StartTime).c_str() : "";
  }
  if (c == "dura") return "[" + std::to_string(DurationMinutes(session, halfSlot, day, entity)) + "m]";
  return SessionItemText(c, session, (ViewKind == 1 || ViewKind == 4) && Layout->JoinGroups);
}

// The minutes of the session's stretch of equal cells from this hour on,
// from the durations of the hour labels.
int TMarcoSoluc::DurationMinutes(int session, int halfSlot, int day, int entity) {
  const int dayStart = day * HourCount * 2;
  // When the session is not in the first layer at this slot, its stretch is taken to begin at the
  // next half.
  const int start = session == CellLayers[0][halfSlot] ? halfSlot : halfSlot + 1;
  const int step = HalfHourMode == 1 ? 1 : 2;
  const int own = dayStart + (HalfHourMode == 1 ? start : halfSlot);
  int minutes = 0;
  // Whole hours advance by two slots: from slot 4, with 60 minutes at labels 4 and 6 and other
  // content at 8, the sum is 120. The first differing cell ends the stretch, and so does the end
  // of the day.
  for (int k = start; k < HourCount * 2 && k < 40; k += step) {
    if (!SameCellContentFor(session, CellLayers[0][k], own, dayStart + k, Rows, entity)) break;
    minutes += std::atoi(FieldText(HourLabels[k].Minutes).c_str());
  }
  return minutes;
}
