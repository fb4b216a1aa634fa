/*
 * Sets the time lessons need against the time left for them and adds a message for each shortage
 * found. RunWarnings drives it: entities are compared with their own availability, the assignment
 * table is renumbered, single lines are checked, and last the hour-by-hour counts of lines are set
 * against each group, teacher and room. Availability is read in half slots, 2 x HourCount per day,
 * while the counts have one record per hour. Only failed key resolution or a memory shortage gives
 * the result 0; a warning does not.
 */
#include "kernel/checks/warnings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/availability.h"
#include "kernel/busy_status.h"
#include "kernel/checks/checks.h"
#include "kernel/checks/messages.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/class_hours.h"
#include "kernel/difficulty_tables.h"
#include "kernel/field_text.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

// Pointers into the model's own tables, so nothing here is owned. hours and ratio are tested for
// null before use. lineMap numbers rows from 1, messages take them from 0, hence the "- 1"
// wherever it is read.
struct TKindTables {
  const TEntityRec* records;
  int count;
  int capacity;
  const int* hours;
  float* ratio;
  const int* lineMap;
  const char* code;
};

// kind is 0 group, 1 teacher, 2 room here, one less than the kinds ClassHours takes.
TKindTables Kinds(int kind) {
  switch (kind) {
    case 0: return {Groups, GroupCount, GroupCapacity, GroupHoursTable, GroupLoadRatio, GroupLineMap, "GRUPOS"};
    case 1: return {Teachers, TeacherCount, TeacherCapacity, TeacherHoursTable, TeacherLoadRatio, TeacherLineMap, "PROFES"};
    default: return {Rooms, RoomCount, RoomCapacity, RoomHoursTable, RoomLoadRatio, RoomLineMap, "AULAS"};
  }
}

// The line map has its own size, so the count is held to the smaller of that and the capacity
// before both arrays are indexed.
int Records(const TKindTables& k) { return std::clamp(k.count, 0, std::min(k.capacity, EntityLineMapSize)); }

// Returns a std::string copy because the temporary FieldText is gone once the statement ends.
std::string AbbrevOf(const TEntityRec& e) { return FieldText(e.Abbrev).c_str(); }

// Entities whose usable slots are fewer than their class hours.
void SlotsAgainstHours() {
  static const char* const keys[3][2] = {
      {"SHueHorGrup", "Nº de huecos menor que nº de horas de clase en grupo: "},
      {"SHueHorProf", "Nº de huecos menor que nº de horas de clase en prof: "},
      {"SHueHorAula", "Nº de huecos menor que nº de horas de clase en aula: "}};
  for (int kind = 0; kind < 3; ++kind) {
    const TKindTables k = Kinds(kind);
    for (int i = 0; i < Records(k); ++i) {
      const TEntityRec& e = k.records[i];
      if (e.Id == NoneId) continue;
      const int hours = k.hours ? k.hours[i] : 0;
      const int usable = CountUsableSlots(e.Availability, e.Conditions);
      // With no usable slot there is nothing to divide by, and the ratio keeps its earlier value.
      if (usable > 0 && k.ratio) k.ratio[i] = static_cast<float>(hours) / usable;
      // An entity with no usable slot is reported even at 0 hours. An exact fit is not: 30 hours
      // in 30 slots passes, 31 do not.
      if (usable <= 0 || hours > usable)
        AddTextError(keys[kind][0], keys[kind][1], AbbrevOf(e), k.code, k.lineMap[i] - 1, -1);
    }
  }
}

// TablaAsig itself renumbered in the subject order; 0 when the keys
// cannot be resolved again.
int RenumberAssignmentTableInPlace() {
  TCheckingScope checking;
  if (DataMod->TablaAsigEstruct->Active()) DataMod->TablaAsigEstruct->FlushBuffers();
  TTable* t = DataMod->TablaAsig;
  // A closed table counts as success, so the remaining checks still run.
  if (!t->Active()) return 1;
  t->FlushBuffers();
  // No return may come between this and EnableControls, or the controls would stay disabled.
  t->DisableControls();
  RenumberAssignmentTable(t);
  const int resolved = ResolveAssignmentKeys();
  if (resolved) NumberAssignmentLines(t);
  t->EnableControls();
  return resolved;
}

// TextBuffer is shared, so its text is copied out at once. line counts from 0 and is shown from 1:
// 4 is written as 5.
std::string NumberText(const char* key, const char* defaultText, int line) {
  LookupText(key, defaultText, TextBuffer);
  return std::string(TextBuffer) + " " + std::to_string(line + 1);
}

// '.' and 'p' sort below 'x' and are open; 'x' itself is not. The cast keeps characters above 127
// from turning negative and passing as open.
bool Open(char c) { return static_cast<unsigned char>(c) < 'x'; }

// A single open half slot makes the day count. With HourCount 6, day 2 covers characters 24 to 35.
int FreeDays(const char* avail) {
  const int daySlots = 2 * HourCount;
  int days = 0;
  for (int d = 0; d < DayCount; ++d)
    days += std::any_of(avail + d * daySlots, avail + (d + 1) * daySlots, Open) ? 1 : 0;
  return days;
}

bool RunFits(const char* avail, int length) {
  const int daySlots = 2 * HourCount;
  for (int d = 0; d < DayCount; ++d) {
    // The run starts again each day, so a session cannot be fitted across two days.
    int run = 0;
    for (int s = d * daySlots; s < (d + 1) * daySlots; ++s)
      if ((run = Open(avail[s]) ? run + 1 : 0) >= length) return true;
  }
  return false;
}

// The length is bounded because a full field may have no terminating zero.
int SessionsOf(const TAssignmentWork& w) {
  return static_cast<int>(strnlen(w.SessionLengths, sizeof w.SessionLengths));
}

// Never less than 1, so CheckLine tests the fit only for sessions of two half slots or more.
int LongestSession(const TAssignmentWork& w) {
  int longest = 1;
  for (int k = 0; k < std::min<int>(DayCount, sizeof w.SessionLengths); ++k)
    longest = std::max(longest, static_cast<int>(static_cast<unsigned char>(w.SessionLengths[k])));
  return longest;
}

void CheckLine(int i) {
  const TAssignmentRec& a = Assignments[i];
  const TAssignmentWork* w = AssignmentWorkAt(i);
  const int line = w ? w->LineNo - 1 : -1;
  char avail[SlotsPerWeek];
  // Every slot starts open before the line's availability is built into the array.
  std::fill(avail, avail + SlotsPerWeek, '.');
  BuildAssignmentAvailability(&a, avail, 0);
  const int hours = ParseHalfHours(a.Hours);
  const int free = AssignmentOrder ? AssignmentOrder[i].FreeSlots : 0;
  if (free <= 0 || free < hours)
    AddError(NumberText("SNumHueInsuf", "Nº de huecos insuficiente para asig. nº ", line).c_str(), "ASIG", line, -1);
  if (!w) return;
  // Except for types 'B' and 'G', each session needs a day of its own: 4 sessions with 3 free days
  // give a warning.
  if (a.Type != 'B' && a.Type != 'G' && SessionsOf(*w) > FreeDays(avail))
    AddError(NumberText("SNumDiasInsuf", "Nº de dias libres insuf. para las sesiones de asig nº ", line).c_str(),
             "ASIG", line, -1);
  const int longest = LongestSession(*w);
  if (longest > 1 && !RunFits(avail, longest)) {
    // Lengths are half slots, so 3 is shown as 1.5 hours.
    const std::string hoursText = FormatText("%1.1f", longest * 0.5);
    const std::string format =
        LookupFormat("SNoCabeSes", "No cabe la sesión de %s horas de la asig. nº %d");
    AddError(FormatText(format.c_str(), hoursText.c_str(), line + 1), "ASIG", line, -1);
  }
}

void LinesAgainstWeek() {
  for (int i = 0; i < AssignmentLines(); ++i)
    if (Assignments[i].Id != NoneId) CheckLine(i);
}

// The three count arrays of the week's hours, freed with the object.
class TCountArrays {
 public:
  // The object owns the arrays, so it is handed on by reference; a copy would free them twice.
  ~TCountArrays() {
    for (TSlotCounts* a : arrays_) ModelFree(a);
  }
  bool Allocate() {
    static const char* const places[3] = {"EN PRUEBAS 1", "EN PRUEBAS 2", "EN PRUEBAS 3"};
    for (int n = 0; n < 3; ++n) {
      arrays_[n] = static_cast<TSlotCounts*>(ModelAlloc(sizeof(TSlotCounts) * Hours()));
      // Arrays obtained before the failure stay in arrays_ and are freed by the destructor.
      if (!arrays_[n]) {
        ShowOutOfMemory(places[n]);
        return false;
      }
    }
    return true;
  }
  // Sizes both the allocation and the copies in Count, so the week's shape must not change between
  // them. The minimum of 1 avoids an empty allocation.
  static int Hours() { return std::max(DayCount * HourCount, 1); }
  // Array n counted for the patterns; a copy of its entries. A count that
  // ran short of memory marks the arrays short.
  std::vector<TSlotCounts> Count(int n, const char* group, const char* teacher, const char* room) {
    if (!CountSlotAvailability("*", group, teacher, room, 0, arrays_[n])) Short = true;
    // The caller gets its own copy, so the next call may overwrite the same array, as the loops
    // over entities do.
    return {arrays_[n], arrays_[n] + Hours()};
  }
  bool Short = false;

 private:
  TSlotCounts* arrays_[3] = {};
};

using TCounts = std::vector<TSlotCounts>;

const char* DayName(int d) {
  // The buffer is static: each call overwrites the last name, so use one name per message. The
  // precision stops the read at the field's end if no zero is there.
  static char name[sizeof DayNames[0] + 1];
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof DayNames[0]), DayNames[d]);
  return name;
}

// Counted alike, the two arrays never differ: the line it would write is
// kept for the language files that translate it.
void GroupsAgainstTeachers(TCountArrays& arrays) {
  const TCounts groups = arrays.Count(1, "*", "*", "*"), teachers = arrays.Count(2, "*", "*", "*");
  for (int d = 0; d < DayCount; ++d)
    for (int h = 0; h < HourCount; ++h) {
      const TSlotCounts& g = groups[d * HourCount + h];
      const TSlotCounts& t = teachers[d * HourCount + h];
      if (g.AllowedFirst <= t.AllowedFirst && g.AllowedSecond <= t.AllowedSecond) continue;
      const std::string format =
          LookupFormat("SNGrupPermit", "Nº de grup. permit. menor nº de prof. permit. en %s hora: %2.1f");
      AddError(FormatText(format.c_str(), DayName(d), h + 1.0), "", -1, -1);
    }
}

void GroupsAgainstLines(TCountArrays& arrays) {
  const TKindTables k = Kinds(0);
  for (int g = 0; g < Records(k); ++g) {
    const TEntityRec& e = Groups[g];
    if (e.Id == NoneId) continue;
    const int line = GroupLineMap[g] - 1;
    const std::string abbrev = AbbrevOf(e);
    const TCounts counts = arrays.Count(0, abbrev.c_str(), "*", "*");
    int permitted = 0;
    for (int d = 0; d < DayCount; ++d)
      for (int h = 0; h < HourCount; ++h) {
        const int allowed = counts[d * HourCount + h].AllowedFirst;
        const int forbidden = counts[d * HourCount + h].ForbiddenFirst;
        // Two half slots for each hour in which some line may go, to match the unit of the class
        // hours.
        if (allowed > 0) permitted += 2;
        // Availability has two characters per hour, the counts one record: with HourCount 6, day 1
        // hour 2 is character 16 but record 8. An open hour is reported when fewer than 3 lines
        // may go there and at least one may not; 2 allowed with none forbidden passes.
        if (Open(e.Availability[d * 2 * HourCount + 2 * h]) && allowed < 3 && forbidden > 0) {
          const std::string format = LookupFormat(
              "SNAsigPermit", "Nº de asig. permitidas ['.' o 'p'] en grupo %s, dia %s a hora: %2.1f es %d");
          AddError(FormatText(format.c_str(), abbrev.c_str(), DayName(d), h + 1.0, allowed), "GRUPOS",
                   line, -1);
        }
      }
    if (GroupHoursTable && GroupHoursTable[g] > permitted)
      AddTextError("SNHorClaMayorGrup", "Nº de h. de clase mayor que nº de h. permit. en grupo ", abbrev,
                   "GRUPOS", line, -1);
  }
}

void EntitiesAgainstLines(TCountArrays& arrays, int kind) {
  const TKindTables k = Kinds(kind);
  for (int i = 0; i < Records(k); ++i) {
    const TEntityRec& e = k.records[i];
    if (e.Id == NoneId) continue;
    const std::string abbrev = AbbrevOf(e);
    const TCounts counts = kind == 1 ? arrays.Count(0, "*", abbrev.c_str(), "*")
                                     : arrays.Count(0, "*", "*", abbrev.c_str());
    const bool none = std::all_of(counts.begin(), counts.end(), [](const TSlotCounts& c) {
      return !c.AllowedFirst && !c.ForbiddenFirst && !c.AllowedSecond && !c.ForbiddenSecond;
    });
    // A teacher without any counted line is passed over. A room in that state goes on with 0
    // permitted and is reported if it has hours.
    if (kind == 1 && none) continue;
    int permitted = 0;
    for (const TSlotCounts& c : counts) permitted += c.AllowedFirst + c.ForbiddenFirst > 0 ? 2 : 0;
    if (k.hours && k.hours[i] > permitted) {
      if (kind == 1)
        AddTextError("SNHorClaMayorProf", "Nº de h. de clase mayor que nº de h. permit. en prof. ", abbrev,
                     "PROFES", k.lineMap[i] - 1, -1);
      else
        AddTextError("SNHorClaMayorAula", "Nº de h. de clase mayor que nº de h. permit. en aula ", abbrev,
                     "AULAS", k.lineMap[i] - 1, -1);
    }
  }
}

}  // namespace

int RunWarnings() {
  ShowBusyStatus(WorkingStatus);
  AddHeading("SADVERTENCIAS", "ADVERTENCIAS", "");
  // Cleared before the first check so that it reflects this run's warnings alone.
  HasErrors = 0;
  SlotsAgainstHours();
  // Must precede LinesAgainstWeek, whose messages quote line numbers.
  if (!RenumberAssignmentTableInPlace()) {
    EndBusyStatus();
    return 0;
  }
  LinesAgainstWeek();
  TCountArrays arrays;
  const bool allocated = arrays.Allocate();
  if (allocated) {
    GroupsAgainstTeachers(arrays);
    GroupsAgainstLines(arrays);
    EntitiesAgainstLines(arrays, 1);
    EntitiesAgainstLines(arrays, 2);
  }
  EndBusyStatus();
  // A count short of memory does not stop the checks after it; it only turns the result to 0 here.
  return allocated && !arrays.Short ? 1 : 0;
}
