/*
 * Builds tab-separated text from timetables. ClipboardRows turns record IDs into entity indices,
 * and the two text functions walk them by line, day and hour. For each day FillLayers loads the
 * sessions into view.Layers, and WriteCell then writes a cell from there or from a free text.
 * ClipboardCellText reads both view.Layers and view.FirstHalf, so the two must be set for the
 * right day and half before it is called.
 */
#include "solution/clipboard_text.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "generation/session_terms.h"
#include "kernel/availability.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "solution/cell_items.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "storage/settings.h"

namespace {

constexpr char Tab = '\t';

const TEntityRec* RowsOf(int viewKind) {
  // Kinds 1 to 3 and their overviews 4 to 6 share the same rows: 5 gives (5 - 1) % 3 = 1, the
  // groups, just as 2 does.
  switch ((viewKind - 1) % 3) {
    case 0: return Teachers;
    case 1: return Groups;
    default: return Rooms;
  }
}

int RowCountOf(int viewKind) {
  switch ((viewKind - 1) % 3) {
    case 0: return TeacherCount;
    case 1: return GroupCount;
    default: return RoomCount;
  }
}

bool TeacherView(const TClipboardView& view) { return view.ViewKind == 1 || view.ViewKind == 4; }
bool Overview(const TClipboardView& view) { return view.ViewKind >= 4; }

std::string Lower(std::string text) {
  // The cast matters for accented CP1252 letters: tolower is undefined for negative values other
  // than EOF, and char may be signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Abbrev(const TEntityRec& e) { return FieldText(e.Abbrev).c_str(); }

std::string HourLabel(int entry) {
  return entry >= 0 && entry < HourLabelCount ? FieldText(HourLabels[entry].Label).c_str() : "";
}

// The last character written (a TAB) becomes a line feed.
void EndLine(std::string& text) {
  // Whatever stands last is overwritten, so callers must have ended the line with a TAB.
  if (!text.empty()) text.back() = '\n';
}

// Lines of an hour's first and second half.
void HalfLines(const TCellLayout& layout, int& first, int& second) {
  const int lines = ShownHours(layout).Lines;
  // In mode 1 the first half takes the odd line: 5 lines become 3 and 2. In the other modes they
  // become 5 and 0.
  first = HalfHourMode == 1 ? lines - lines / 2 : lines;
  second = HalfHourMode == 1 ? lines / 2 : 0;
}

void FillLayers(TClipboardView& view, int row, int day) {
  // The view is reused for each row and day, so the sessions of the previous fill must go first,
  // even when the row has no grid.
  for (auto& layer : view.Layers) std::fill(std::begin(layer), std::end(layer), -1);
  const TEntityRec* rows = RowsOf(view.ViewKind);
  const int* grid = row >= 0 && row < RowCountOf(view.ViewKind) ? GridOf(rows[row]) : nullptr;
  if (!grid || day < 0 || day >= DayCount) return;
  const int layers = rows == Rooms ? RoomLayers : 1;
  // Layers has 40 half slots, and longer days are cut to that.
  for (int half = 0; half < std::min(HourCount * 2, 40); ++half) {
    // Counts the occupied layers of this half slot. Sessions in room layers 0 and 2 land in 0 and
    // 1, and WriteCell relies on this when it looks at layer 0 alone to see whether the cell has a
    // session.
    int k = 0;
    for (int layer = 0; layer < layers; ++layer)
      if (const int s = grid[layer * SlotsPerWeek + day * HourCount * 2 + half]; s >= 0 && s < SessionCapacity)
        view.Layers[k++][half] = s;
  }
}

// A cell of row, day, hour (1-based), line and half; it ends with a TAB.
void WriteCell(TClipboardView& view, std::string& text, int row, int day, int hour, int line, int half) {
  const int halfSlot = 2 * (hour - 1) + half;
  const int s = halfSlot < 40 ? view.Layers[0][halfSlot] : -1;
  if (s < 0) {
    const TFreeTextRec* free = FreeTextAt(FindFreeText(day, halfSlot, RowsOf(view.ViewKind), row));
    // A free text has five lines; a cell with more lines gets blank ones after them.
    if (free && line < 5) text += FieldText(free->Lines[line]).c_str();
    text += Tab;
    return;
  }
  std::string out;
  // A line that is not written still puts its TAB, or the later columns would shift to the left.
  text += ClipboardCellText(view, s, out, Tab, ' ', line, hour, day, row) == 1 ? out : std::string(1, Tab);
}

int Width(const std::string& code, bool joined) {
  static const std::unordered_map<std::string, int> widths = {
      {"pref", 1}, {"hora", 5}, {"dura", 3}, {"as4", 4}, {"as8", 8},   {"as40", 40}, {"pr4", 4},
      {"pr40", 40}, {"dep", 40}, {"gr", 4},  {"tur", 1}, {"niv", 5},   {"cur", 3},   {"gru", 2},
      {"au4", 4},  {"au40", 40}, {"edif", 2}, {"con", 3}, {"nai", 3}, {"dg", 1}};
  // Joined groups need room for several letters and the commas between them.
  if (code == "gru" && joined) return 10;
  const auto it = widths.find(code);
  return it == widths.end() ? 0 : it->second;
}

std::string ItemText(const TClipboardView& view, const std::string& code, int member, int halfSlot, int day,
                     int row, bool joined) {
  if (code == "pref") {
    const int slot = day * HourCount * 2 + halfSlot;
    // This comes from the availability of the row itself, not from the session.
    return std::string(1, AvailabilityAt(RowsOf(view.ViewKind)[row], slot));
  }
  if (code == "hora")
    return halfSlot < HourLabelCount ? FieldText(HourLabels[halfSlot].StartTime).c_str() : "";
  if (code == "dura")
    return halfSlot < HourLabelCount ? "[" + std::string(FieldText(HourLabels[halfSlot].Minutes).c_str()) + "m]"
                                     : "";
  return SessionItemText(code, member, joined);
}

// The (line + 1)-th member of the cell's rings that belongs to the row.
int MemberOnLine(const TClipboardView& view, int halfSlot, int line, int row) {
  int found = 0;
  int member = -1;
  for (int layer = 0; layer < RoomLayers && member < 0; ++layer) {
    const int s = view.Layers[layer][halfSlot];
    if (s < 0) continue;
    ForEachRingMember(s, [&](int m) {
      const TSessionRec& r = Sessions[m];
      // The order must match the teacher, group, room order that (ViewKind - 1) % 3 stands for.
      const int entities[3] = {EffectiveTeacher(r, false), EffectiveGroup(r), EffectiveRoom(r, false)};
      if (entities[(view.ViewKind - 1) % 3] == row && found++ == line) member = m;
      return member < 0;
    });
  }
  return member;
}

}  // namespace

std::vector<int> ClipboardRows(const TClipboardView& view, const std::vector<int>& ids,
                               const TClipboardChoice& choice) {
  const TEntityRec* rows = RowsOf(view.ViewKind);
  std::unordered_map<int, int> rowOfId;
  // Runs downwards so that the lowest index wins when two rows share an ID.
  for (int i = RowCountOf(view.ViewKind) - 1; i >= 0; --i)
    if (rows[i].Id != NoneId) rowOfId[rows[i].Id] = i;
  std::string list = choice.Abbrevs;
  while (!list.empty() && list.back() == ' ') list.pop_back();
  std::vector<int> copied;
  int number = 0;
  for (int id : ids) {
    if (Overview(view) && id == ChooseId) continue;
    const auto found = rowOfId.find(id);
    if (found == rowOfId.end()) continue;
    const int row = found->second;
    // Numbers are given before the filters below, so From 2 and To 3 mean the second and third
    // timetables found, whatever the other choices leave out.
    ++number;
    if (choice.From >= 1 && choice.To >= 1 && (number < choice.From || number > choice.To)) continue;
    // Commas around both sides make the match exact: ",A1," is not found in ",A10,B2,".
    if (!list.empty() && ("," + list + ",").find("," + Abbrev(rows[row]) + ",") == std::string::npos) continue;
    if (choice.CurrentOnly && Abbrev(rows[row]) != choice.CurrentAbbrev) continue;
    copied.push_back(row);
  }
  return copied;
}

int ClipboardCellText(const TClipboardView& view, int s, std::string& out, char end, char sep, int line, int hour,
                      int day, int row) {
  const bool joined = TeacherView(view) && view.Layout->JoinGroups;
  if ((joined && line > 0) || s < 0) return -2;
  // For hour 3 the first half is half slot 4 and the second is 5.
  const int halfSlot = 2 * (hour - 1) + (view.FirstHalf ? 0 : 1);
  if (halfSlot < 0 || halfSlot >= 40) return -2;
  // The session s only tells that the cell is occupied; the member is looked up in view.Layers.
  const int member = MemberOnLine(view, halfSlot, line, row);
  if (member < 0) return -1;
  out.clear();
  for (const auto& field : view.Layout->ItemCodes) {
    const std::string code = Lower(FieldText(field).c_str());
    if (code.size() < 2) continue;
    // These three belong to the cell and not to a member, so they stand on its first line alone.
    if (line > 0 && (code == "pref" || code == "hora" || code == "dura")) continue;
    std::string text = ItemText(view, code, member, halfSlot, day, row, joined);
    // An empty item is left out before the padding, so it takes no width and the next item moves
    // up.
    if (text.empty()) continue;
    text.resize(Width(code, joined), ' ');
    out += text;
    out += sep;
  }
  // With no item written, one separator is added so that there is a last character to turn into
  // the end mark.
  if (out.empty()) out += sep;
  out.back() = end;
  return 1;
}

std::string TimetablesClipboardText(TClipboardView& view, const std::vector<int>& rows,
                                    const TClipboardChoice& choice) {
  const TEntityRec* entities = RowsOf(view.ViewKind);
  const TShownHours shown = ShownHours(*view.Layout);
  int lines[2];
  HalfLines(*view.Layout, lines[0], lines[1]);
  // One TAB per day. After a head, the last of them becomes the line feed, so 5 days give the
  // head, 4 TABs and a line feed.
  const std::string dayTabs(DayCount, Tab);
  std::string text;
  const auto line = [&](const std::string& head) {
    text += head + dayTabs;
    EndLine(text);
  };
  for (int row : rows) {
    if (choice.Marks) line("MINICIO");
    if (choice.Ident) line(Abbrev(entities[row]));
    if (choice.Days) {
      text += Tab;
      for (int d = 0; d < DayCount; ++d) text += std::string(FieldText(DayNames[d]).c_str()) + Tab;
      EndLine(text);
    }
    for (int hour = shown.First; hour <= shown.Last; ++hour)
      for (int half = 0; half < 2; ++half) {
        view.FirstHalf = half == 0;
        for (int l = 0; l < lines[half]; ++l) {
          // The label stands on the first line of a half. The other lines keep an empty column so
          // that the days stay aligned.
          if (choice.Hours) text += (l == 0 ? HourLabel(2 * (hour - 1)) : "") + Tab;
          for (int d = 0; d < DayCount; ++d) {
            // Layers holds a single day and the text runs across the days, so it is filled again
            // for each cell.
            FillLayers(view, row, d);
            WriteCell(view, text, row, d, hour, l, half);
          }
          EndLine(text);
        }
      }
    if (choice.Marks) line("MFIN");
  }
  line("");
  view.FirstHalf = 0;
  return text;
}

std::string OverviewClipboardText(TClipboardView& view, const std::vector<int>& rows,
                                  const TClipboardChoice& choice) {
  const TEntityRec* entities = RowsOf(view.ViewKind);
  const TShownHours shown = ShownHours(*view.Layout);
  int lines[2];
  HalfLines(*view.Layout, lines[0], lines[1]);
  std::string text;
  if (choice.Days) {
    text += Tab;
    // As many TABs as shown hours follow a day's name, which puts it over the first hour of that
    // day.
    for (int d = 0; d < DayCount; ++d)
      text += std::string(FieldText(DayNames[d]).c_str()) + std::string(shown.Count(), Tab);
    EndLine(text);
  }
  if (choice.Hours) {
    text += Tab;
    for (int d = 0; d < DayCount; ++d)
      for (int hour = shown.First; hour <= shown.Last; ++hour) text += HourLabel(2 * (hour - 1)) + Tab;
    EndLine(text);
  }
  for (int row : rows) {
    const TEntityRec& e = entities[row];
    text += TeacherView(view) ? FieldText(e.Name).c_str() : FieldText(e.Abbrev).c_str();
    for (int half = 0; half < 2; ++half) {
      view.FirstHalf = half == 0;
      for (int line = 0; line < lines[half]; ++line) {
        // Parts the name from the cells on the first line, and leaves the name column blank on the
        // lines after it.
        text += Tab;
        for (int d = 0; d < DayCount; ++d) {
          FillLayers(view, row, d);
          for (int hour = shown.First; hour <= shown.Last; ++hour) WriteCell(view, text, row, d, hour, line, half);
        }
        text += '\n';
      }
    }
  }
  view.FirstHalf = 0;
  return text;
}
