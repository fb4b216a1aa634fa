/*
 * Turns one half-hour of a timetable row into printed lines. FillCellHalf collects the sessions
 * the row holds in that slot, walks the ring of each and hands the members to a line composer,
 * whose result says whether a line was used and whether the walk goes on. Both composers end in
 * ComposeCellLine, which fills the item labels by the layout's codes with the texts of
 * ItemCaption. A slot without sessions gets its free text, or else an empty line that can still
 * show the availability.
 */
#include "printing/cell_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "generation/session_terms.h"
#include "kernel/availability.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "platform/reports/report_items.h"
#include "solution/free_text_lookup.h"
#include "solution/window/cell_work.h"
#include "storage/settings.h"

namespace {

std::string Lower(const char* text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string CodeOf(const TCellLayout& layout, int slot) { return Lower(FieldText(layout.ItemCodes[slot]).c_str()); }

// Values outside 0..SessionCapacity - 1 become -1, so that callers need only test the sign before
// they index Sessions.
int GridSession(const TPrintedCell& cell, int slot, int layer = 0) {
  const int s = OccupancyAt(cell.Entities, cell.Entity, slot, layer);
  return s >= 0 && s < SessionCapacity ? s : -1;
}

// Half slots are numbered through the week, HourCount * 2 to a day: with an HourCount of 12, half
// slot 3 of day 2 is 2 * 24 + 3 = 51.
int WeekSlot(const TPrintedCell& cell, int halfSlot) { return cell.Day * HourCount * 2 + halfSlot; }

int MinutesOf(int entry) {
  return entry >= 0 && entry < HourLabelCount ? std::atoi(FieldText(HourLabels[entry].Minutes).c_str()) : 0;
}

std::string StartTimeOf(int entry) {
  entry = std::clamp(entry, 0, HourLabelCount - 1);
  return FieldText(HourLabels[entry].StartTime).c_str();
}

void Show(TReportItem* item) {
  if (!item) return;
  item->Enabled = true;
  item->BringToFront();
}

void Whiten(TReportShape* shape) {
  if (!shape) return;
  shape->Brush = {clWhite, bsSolid};
  Show(shape);
}

// With HalfHourMode 1 an overview cell covers two entries, so 30 and 30 give 60. MinutesOf gives 0
// past the end of the labels, so halfSlot + 1 needs no check here.
int OverviewMinutes(int halfSlot) { return MinutesOf(halfSlot) + (HalfHourMode == 1 ? MinutesOf(halfSlot + 1) : 0); }

// The lesson's length: the stretch of hours from this one on that hold the
// same lessons of this row.
int LessonMinutes(const TPrintedCell& cell, int session, int halfSlot) {
  const int step = HalfHourMode == 1 ? 1 : 2;
  // When the row does not hold the session in this half slot, the count starts at the next one.
  const int start = GridSession(cell, WeekSlot(cell, halfSlot)) == session ? halfSlot : halfSlot + 1;
  const int own = WeekSlot(cell, HalfHourMode == 1 ? start : halfSlot);
  int minutes = 0;
  // Stops at the end of the day as well as at the first empty or different slot, so a lesson never
  // runs on into the next day. In steps of 1, three equal slots of 30 minutes give 90.
  for (int k = start; k < HourCount * 2 && k < HourLabelCount; k += step) {
    const int there = GridSession(cell, WeekSlot(cell, k));
    if (there < 0 || !SameCellContentFor(session, there, own, WeekSlot(cell, k), cell.Entities, cell.Entity)) break;
    minutes += MinutesOf(k);
  }
  return minutes;
}

struct TLinePeople {
  const TEntityRec* teacher;
  const TEntityRec* group;
  const TEntityRec* room;
  const TSubjectNameRec* subject;
  const TAssignmentRec* assignment;
};

// Cuts a fixed piece out of the group's Name, which holds several parts side by side: "niv" takes
// 6 characters from offset 2, "cur" 4 from offset 8. No group gives an empty text.
std::string GroupPart(const TEntityRec* group, int offset, int width) {
  return group ? FieldText<41>(group->Name + offset, width).c_str() : "";
}

// Letters and pupils of the ring members of one teacher's joined groups.
void JoinedGroups(int session, std::string& letters, int& pupils) {
  const TSessionRec& s = Sessions[session];
  ForEachRingMember(session, [&](int m) {
    const TSessionRec& other = Sessions[m];
    // Members of another teacher or without a real group add nothing, but the walk goes on past
    // them. Groups A and B with 20 and 15 pupils give "A,B" and 35.
    if (!IsRealGroup(other.Group) || other.Teacher != s.Teacher) return true;
    letters += (letters.empty() ? "" : ",") + GroupPart(&Groups[other.Group], 12, 2);
    if (const TAssignmentRec* a = AssignmentAt(other.Assignment)) pupils += a->Pupils;
    return true;
  });
}

std::string ItemCaption(const std::string& code, const TPrintedCell& cell, int session, int line, int halfSlot,
                        const TLinePeople& p) {
  // The items of the slot itself (availability, start time, length) stand once, on the half's
  // first line, and stay blank on the lines below.
  const bool firstLine = line == cell.FirstLine;
  // Groups are joined only in a teacher's row; there one line speaks for the whole ring.
  const bool joined = cell.EntityKind() == 0 && cell.Layout->JoinGroups;
  if (code == "pref") return firstLine ? std::string(1, AvailabilityAt(cell.Entities[cell.Entity], WeekSlot(cell, halfSlot))) : "";
  if (code == "hora") return firstLine ? StartTimeOf(halfSlot) : "";
  if (code == "dura") {
    if (!firstLine) return "";
    const int minutes = cell.Overview() ? OverviewMinutes(halfSlot) : LessonMinutes(cell, session, halfSlot);
    return "[" + std::to_string(minutes) + "m]";
  }
  if (code == "as4") return p.subject ? FieldText(p.subject->Abbrev).c_str() : "";
  if (code == "as8") return p.subject ? FieldText(p.subject->Abbrev8).c_str() : "";
  if (code == "as40") return p.subject ? FieldText(p.subject->Name).c_str() : "";
  if (code == "pr4") return p.teacher ? FieldText(p.teacher->Abbrev).c_str() : "";
  if (code == "pr40") return p.teacher ? FieldText(p.teacher->Name).c_str() : "";
  if (code == "dep") return p.teacher ? FieldText(p.teacher->Text).c_str() : "";
  if (code == "gr") return p.group ? FieldText(p.group->Abbrev).c_str() : "";
  if (code == "tur") return GroupPart(p.group, 0, 2);
  if (code == "niv") return GroupPart(p.group, 2, 6);
  if (code == "cur") return GroupPart(p.group, 8, 4);
  if (code == "dg") return p.group ? FieldText(p.group->Text).c_str() : "";
  if (code == "au4") return p.room ? FieldText(p.room->Abbrev).c_str() : "";
  if (code == "au40") return p.room ? FieldText(p.room->Name).c_str() : "";
  if (code == "gru" || code == "nai") {
    std::string letters;
    int pupils = 0;
    if (joined) {
      JoinedGroups(session, letters, pupils);
    } else {
      letters = GroupPart(p.group, 12, 2);
      pupils = p.assignment ? p.assignment->Pupils : 0;
    }
    if (code == "gru") return p.group ? letters : "";
    return pupils != 0 ? std::to_string(pupils) : "";
  }
  if (code == "edif") {
    // The assignment's own building goes first; only without one does the first character of the
    // room's Text stand for it.
    if (p.assignment && p.assignment->Building != 0) return std::string(1, p.assignment->Building);
    return p.room && p.room->Text[0] ? std::string(1, p.room->Text[0]) : "";
  }
  if (code == "con")
    return p.assignment && p.assignment->Connection != NoneId ? std::to_string(p.assignment->Connection) : "";
  return "";
}

// An empty cell: a white line, and the availability on its "Pref" items.
int EmptyCellLine(const TPrintedCell& cell, int line, int halfSlot) {
  TCellLine& l = (*cell.Lines)[line];
  Whiten(l.Shape);
  const int last = LastItemSlot(*cell.Layout);
  for (int j = 0; j <= last; ++j) {
    if (CodeOf(*cell.Layout, j) != "pref" || !l.Items[j]) continue;
    l.Items[j]->Caption = std::string(1, AvailabilityAt(cell.Entities[cell.Entity], WeekSlot(cell, halfSlot)));
    l.Items[j]->Font().SetColor(clBlack);
    l.Items[j]->Enabled = true;
  }
  return -2;
}

// An index below zero becomes a null pointer, which ItemCaption prints as an empty text, so a
// session may lack a teacher, group, room or subject.
TLinePeople PeopleOf(const TSessionRec& s) {
  const int t = EffectiveTeacher(s, false), g = EffectiveGroup(s), r = EffectiveRoom(s, false);
  return {t >= 0 ? &Teachers[t] : nullptr, g >= 0 ? &Groups[g] : nullptr, r >= 0 ? &Rooms[r] : nullptr,
          s.Subject >= 0 && s.Subject < SubjectNameCount ? &SubjectNames[s.Subject] : nullptr,
          AssignmentAt(s.Assignment)};
}

int ComposeCellLine(const TPrintedCell& cell, int session, int line, int halfSlot) {
  if (session < 0 || session >= SessionCapacity) return EmptyCellLine(cell, line, halfSlot);
  const TCellLayout& layout = *cell.Layout;
  // The first line already carries the letters of all the teacher's groups in the ring, so a
  // second member ends the walk instead of repeating them.
  if (cell.EntityKind() == 0 && layout.JoinGroups && line > cell.FirstLine) return -2;
  const TSessionRec& s = Sessions[session];
  const int own[3] = {EffectiveTeacher(s, false), EffectiveGroup(s), EffectiveRoom(s, false)};
  // A ring may also hold sessions of other teachers, groups or rooms. Their -1 passes them over
  // without using up a line. The order of own must match EntityKind: teacher, group, room.
  if (own[cell.EntityKind()] != cell.Entity) return -1;
  const TLinePeople people = PeopleOf(s);
  const bool coloured = layout.InColour && !layout.Draft && people.subject;
  TCellLine& l = (*cell.Lines)[line];
  // The shape comes to the front before the labels do, so that each label shown below ends up on
  // top of it. The white brush stays when the layout prints without colour.
  Whiten(l.Shape);
  // The stored style is clamped before the cast, so a 9 is drawn as style 7 and never gives a
  // value past the range.
  if (coloured && l.Shape)
    l.Shape->Brush = {people.subject->BackColor, static_cast<TBrushStyle>(std::clamp(people.subject->FillStyle, 0, 7))};
  const int last = LastItemSlot(layout);
  for (int j = 0; j <= last; ++j) {
    const std::string code = CodeOf(layout, j);
    // A code of fewer than two characters names no item, the same test LastItemSlot makes.
    if (code.size() < 2 || !l.Items[j]) continue;
    TReportLabel& label = *l.Items[j];
    label.Font().SetColor(coloured ? people.subject->FontColor : clBlack);
    label.Caption = ItemCaption(code, cell, session, line, halfSlot, people);
    Show(&label);
  }
  return 1;
}


void PrintFreeText(const TPrintedCell& cell, int freeText, int budget) {
  const TFreeTextRec& text = FreeTexts[freeText];
  // A free text has five lines at most; with a budget of 3 its last two are dropped.
  for (int k = 0; k < std::min(budget, 5); ++k) {
    TReportLabel* label = (*cell.Lines)[cell.FirstLine + k].Whole;
    if (!label) continue;
    label->Caption = FieldText(text.Lines[k]).c_str();
    label->Font().SetColor(clBlack);
    Show(label);
  }
  if (cell.Overview()) Whiten((*cell.Lines)[0].Shape);
}

}  // namespace

int LastItemSlot(const TCellLayout& layout) {
  // The first character is tested before the second, so an empty code is never read past its
  // terminator.
  for (int j = CellItemSlots - 1; j >= 0; --j)
    if (FieldText(layout.ItemCodes[j]).c_str()[0] && FieldText(layout.ItemCodes[j]).c_str()[1]) return j;
  return -1;
}

int PrintOverviewCellLine(const TPrintedCell& cell, int session, int line, int halfSlot) {
  return ComposeCellLine(cell, session, line, halfSlot);
}

int PrintTimetableCellLine(const TPrintedCell& cell, int session, int line, int halfSlot) {
  return ComposeCellLine(cell, session, line, halfSlot);
}

int FillCellHalf(const TPrintedCell& cell, int halfSlot, int budget, TCellLineComposer compose) {
  budget = std::min(budget, MaxCellLines - cell.FirstLine);
  if (budget <= 0) return 0;
  const int slot = WeekSlot(cell, halfSlot);
  // A room can hold several sessions in one slot, one per layer; teachers and groups are read from
  // layer 0 only.
  const int layers = cell.EntityKind() == 2 ? RoomLayers : 1;
  int held[RoomLayers];
  int heldCount = 0;
  for (int layer = 0; layer < layers; ++layer)
    if (const int s = GridSession(cell, slot, layer); s >= 0) held[heldCount++] = s;
  const int freeText = FindFreeText(cell.Day, halfSlot, cell.Entities, cell.Entity);
  if (heldCount == 0 && freeText >= 0) {
    PrintFreeText(cell, freeText, budget);
    return std::min(budget, 5);
  }
  int used = 0;
  for (int i = 0; i < heldCount && used < budget; ++i) {
    // Starting at the smallest member makes the order of the lines independent of which member the
    // grid happens to name.
    ForEachRingMember(SmallestRingMember(held[i]), [&](int m) {
      const TSessionRec& member = Sessions[m];
      // A ring can reach into other slots; only members that start in this one are listed.
      if (member.Assignment < 0 || member.Assignment >= AssignmentCapacity || member.Start != slot) return true;
      const int result = compose(cell, m, cell.FirstLine + used, halfSlot);
      if (result == 1) ++used;
      // A -1 goes on to the next member, while -2 ends this ring only: the next held session still
      // gets its own walk as long as the budget lasts.
      return result != -2 && used < budget;
    });
  }
  // Session -1 has the composer draw the empty cell. The result stays 0, although the first line
  // has been written.
  if (used == 0) compose(cell, -1, cell.FirstLine, halfSlot);
  return used;
}
