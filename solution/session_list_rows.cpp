/*
 * Answers whether a session belongs in a named list, builds the texts of its row, and works out a
 * teacher's weekly figures and free hours. The session functions fetch the record through
 * SessionAt and give false or an empty result when there is none. Positions and lengths are
 * counted in half slots, two to the hour, with a negative start for an unplaced session, and are
 * turned into hours on the way out.
 */
#include "solution/session_list_rows.h"

#include <algorithm>

#include "kernel/availability.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "solution/placement_rules.h"
#include "solution/row_stats.h"
#include "storage/settings.h"

namespace {

bool Placed(const TSessionRec& s) { return s.Start >= 0; }

bool IsReassigned(const TSessionRec& s) {
  return IsRealTeacher(s.ReassignedTeacher) || IsRealGroup(s.ReassignedGroup) || IsRealRoom(s.ReassignedRoom);
}

bool AvailabilityCodeIn(const TSessionRec& s, int session, std::initializer_list<int> codes) {
  if (!Placed(s)) return false;
  const int code = CheckAvailability(session, s.Start);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Assignments of 2 to DayCount - 2 weekly sessions take part; those of
// DayCount - 2 need a free day on each side (mode 1), the others one.
bool BreaksAlternation(const TSessionRec& s) {
  const TAssignmentWork* work = AssignmentWorkAt(s.Assignment);
  if (!Placed(s) || !work) return false;
  const int n = work->TotalSessions;
  if (n < 2 || n > DayCount - 2) return false;
  // With DayCount 5, two sessions a week are checked in mode 2 and three in mode 1; four or more
  // have already been turned away. A result of zero or less counts as broken.
  return CheckAlternation(&s, s.Start, n == DayCount - 2 ? 1 : 2) <= 0;
}

// The abbreviation of an entity index that names a record (29997 or
// less, inside the array); empty otherwise.
std::string AbbrevAt(const TEntityRec* rows, int index) {
  if (index < 0 || index >= ChooseId || index >= EntityCapacity(rows)) return "";
  return FieldText(rows[index].Abbrev).c_str();
}

std::string AbbrevOrChosen(const TEntityRec* rows, int plain, int chosen) {
  std::string text = AbbrevAt(rows, plain);
  return text.empty() ? AbbrevAt(rows, chosen) : text;
}

std::string Reassigned(const TEntityRec* rows, int index, bool (*isReal)(int)) {
  return isReal(index) ? AbbrevAt(rows, index) : "";
}

std::string NumberOrEmpty(int value) { return value == NoneId ? "" : std::to_string(value); }

// Half slots of each day that lessons other than type 'G' hold.
std::vector<int> DayLoads(const int* grid) {
  const int days = std::clamp(DayCount, 0, 7), daySlots = std::clamp(HourCount, 0, 20) * 2;
  std::vector<int> loads(days, 0);
  for (int d = 0; grid && d < days; ++d)
    for (int h = 0; h < daySlots; ++h) {
      const TSessionRec* s = SessionAt(grid[d * daySlots + h]);
      loads[d] += s && s->Type != 'G';
    }
  return loads;
}

std::string YesNo(bool yes) { return yes ? LookupText("SSi", "Si", nullptr) : LookupText("SNo", "No", nullptr); }

}  // namespace

// MeetsListCriterion branches on these same eight names; a name added here without a branch there
// gives a list that takes no session.
bool IsSessionListName(const std::string& listName) {
  for (const char* name : {"sincolocar", "colocadas", "fijas", "marcadas", "libres", "noprohib", "nopref", "noalter"})
    if (listName == name) return true;
  return false;
}

bool MeetsListCriterion(const std::string& listName, int session) {
  const TSessionRec* s = SessionAt(session);
  if (!s || s->Assignment == NoneId || s->UnitIndex >= 1) return false;
  if (listName == "sincolocar") return !Placed(*s);
  if (listName == "colocadas") return Placed(*s);
  if (listName == "fijas") return Placed(*s) && (s->Flags & 1);
  if (listName == "marcadas") return Placed(*s) && (s->Flags & 2);
  if (listName == "libres") return IsReassigned(*s);
  // This set and the one for "nopref" share no code, so a single availability result puts a
  // session in one of them at most.
  if (listName == "noprohib") return AvailabilityCodeIn(*s, session, {-1, -2, -3, -7});
  if (listName == "nopref") return AvailabilityCodeIn(*s, session, {-4, -5, -6, -8});
  if (listName == "noalter") return BreaksAlternation(*s);
  return false;
}

std::string LessonLengthText(int session) {
  const TSessionRec* s = SessionAt(session);
  if (!s) return "";
  // A unit is two half slots, or one when HalfHourMode is 1. A Length above one unit is taken as
  // it stands; otherwise the units from this one to the last are added up: in half-hour mode,
  // UnitCount 3 and UnitIndex 0 give 3 halves, "1.5".
  const int unit = 2 - HalfHourMode;
  const int halves = s->Length > unit ? s->Length : (s->UnitCount - s->UnitIndex) * unit;
  return halves > 0 ? FormatText("%1.1f", halves * 0.5) : "";
}

std::string DayHourText(int start) {
  if (start < 0) return ".......";
  const int daySlots = std::clamp(HourCount, 1, 20) * 2;
  // With HourCount 10 a start of 25 is day 1, half slot 5, shown as 3.5: adding 2 makes the day's
  // first hour read 1.0. The day is capped at 6 to stay inside the seven day names.
  const int day = std::min(start / daySlots, 6);
  return FormatText("%s (%1.1f)", FieldText(DayNames[day]).c_str(), (start % daySlots + 2) * 0.5);
}

std::vector<std::pair<const char*, std::string>> SessionListFields(int session) {
  const TSessionRec* s = SessionAt(session);
  if (!s) return {};
  std::vector<std::pair<const char*, std::string>> fields = {{"POSICION", std::to_string(session)}};
  // ASIG is left out when the subject index is outside the names, and the three connection fields
  // when there is no assignment; the other fields are present even with an empty text.
  if (s->Subject >= 0 && s->Subject < SubjectNameCapacity)
    fields.emplace_back("ASIG", FieldText(SubjectNames[s->Subject].Abbrev).c_str());
  fields.emplace_back("PROF", AbbrevOrChosen(Teachers, s->Teacher, s->ChosenTeacher));
  fields.emplace_back("PROFR", Reassigned(Teachers, s->ReassignedTeacher, IsRealTeacher));
  fields.emplace_back("GRUP", AbbrevAt(Groups, s->Group));
  fields.emplace_back("GRUPR", Reassigned(Groups, s->ReassignedGroup, IsRealGroup));
  fields.emplace_back("AULA", AbbrevOrChosen(Rooms, s->Room, s->ChosenRoom));
  fields.emplace_back("AULAR", Reassigned(Rooms, s->ReassignedRoom, IsRealRoom));
  fields.emplace_back("SESION", LessonLengthText(session));
  fields.emplace_back("TIPO", s->Type ? std::string(1, s->Type) : "");
  if (const TAssignmentRec* a = AssignmentAt(s->Assignment)) {
    fields.emplace_back("CON", NumberOrEmpty(a->Connection));
    fields.emplace_back("CONFLEX", NumberOrEmpty(a->FlexConnection));
    fields.emplace_back("NIVELCON", NumberOrEmpty(a->FlexLevel));
  }
  fields.emplace_back("DIAHORA", DayHourText(s->Start));
  return fields;
}

bool TeacherFigures(int teacher, TTeacherFigures& figures) {
  TRowStats stats;
  if (teacher >= TeacherCount || !ComputeRowStats(Teachers, teacher, stats)) return false;
  figures.Placed = stats.Placed * 0.5;
  figures.Unplaced = stats.Unplaced * 0.5;
  figures.Gaps = stats.Gaps * 0.5;
  figures.TimeAtSchool = stats.TimeAtSchool * 0.5;
  figures.FreeOutside = DayCount * HourCount - stats.TimeAtSchool / 2;
  const std::vector<int> loads = DayLoads(GridOf(Teachers[teacher]));
  // Loads are in half slots and the daily limits in hours, hence the doubling below: a maximum of
  // 6 allows 12. A day without lessons counts as 0 towards the minimum.
  const int most = loads.empty() ? 0 : *std::max_element(loads.begin(), loads.end());
  const int least = loads.empty() ? 100 : *std::min_element(loads.begin(), loads.end());
  figures.MaxMin = YesNo(most <= DefaultMaxPerDay * 2) + " / " + YesNo(least >= DefaultMinPerDay * 2);
  return true;
}

// day must be 0 to 6, since it indexes the letters unchecked; day 2 and hour 0 give "X1".
std::string FreePeriodField(int day, int hour) { return std::string(1, "LMXJVSD"[day]) + std::to_string(hour + 1); }

bool TeacherFreeAt(int teacher, int day, int hour) {
  if (teacher < 0 || teacher >= TeacherCapacity) return false;
  const int* grid = GridOf(Teachers[teacher]);
  // With HourCount 6, day 1 and hour 2 are half slots 16 and 17; both must lie in the week before
  // the grid is read.
  const int slot = (day * HourCount + hour) * 2;
  return grid && slot >= 0 && slot + 1 < SlotsPerWeek && grid[slot] < 0 && grid[slot + 1] < 0;
}
