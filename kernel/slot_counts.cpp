// Per-hour counts of the slots where the selected lines or entities may
// or may not have lessons (the data window's availability statistics).
#include <algorithm>
#include <cstring>

#include "kernel/availability.h"
#include "kernel/busy_status.h"
#include "kernel/class_hours.h"
#include "kernel/field_text.h"
#include "kernel/handles.h"
#include "kernel/model_ranges.h"
#include "kernel/text_helpers.h"
#include "kernel/window_services.h"

namespace {

// Lines already counted by the running CountSlotAvailability; null otherwise.
unsigned char* countedLines = nullptr;

// BuildFilteredAvailability can also run outside a count; the pointer is null then and nothing is
// marked.
void MarkCounted(int line) {
  if (countedLines) countedLines[line] = 1;
}

struct WeekHours {
  int days;
  int hours;
};

// The limits bound both the entries written to a caller's array, at most 7 * 20 = 140, and the
// characters read from a week string.
WeekHours CountedWeek() { return {std::clamp(DayCount, 0, 7), std::clamp(HourCount, 0, 20)}; }

template <std::size_t Width>
bool Matches(const char* pattern, const char (&field)[Width]) {
  return WildcardMatch(pattern, FieldText<Width>(field).c_str(), 0) != 0;
}

bool AnyRoomMatches(const char* pattern, const TAssignmentRec& a) {
  for (const auto& code : a.RoomCodes)
    if (Matches(pattern, code)) return true;
  return false;
}

// A's teacher, group and room, where they are real, match the patterns.
bool EntitiesMatch(const TAssignmentRec& a, const char* group, const char* teacher,
                   const char* room) {
  // A line without a real teacher, group or room passes that part of the test.
  return (!IsRealTeacher(a.Teacher) || Matches(teacher, Teachers[a.Teacher].Abbrev)) &&
         (!IsRealGroup(a.Group) || Matches(group, Groups[a.Group].Abbrev)) &&
         (!IsRealRoom(a.Room) || Matches(room, Rooms[a.Room].Abbrev));
}

void MergeEntities(const TAssignmentRec& a, char* dst) {
  if (IsRealTeacher(a.Teacher)) MergeAvailability(dst, Teachers[a.Teacher].Availability, 0);
  if (IsRealGroup(a.Group)) MergeAvailability(dst, Groups[a.Group].Availability, 0);
  if (IsRealRoom(a.Room)) MergeAvailability(dst, Rooms[a.Room].Availability, 0);
}

void CountLines(const char* subject, const char* group, const char* teacher, const char* room,
                TSlotCounts* out) {
  for (int i = 0; i < AssignmentLines(); ++i) {
    const TAssignmentRec& a = Assignments[i];
    // Lines marked earlier through their connection are passed over, so their shared week is not
    // added twice.
    if (countedLines[i] || a.Id == NoneId) continue;
    if (!Matches(subject, a.SubjectCode) || !Matches(teacher, a.TeacherCode) ||
        !Matches(group, a.GroupCode) || !AnyRoomMatches(room, a))
      continue;
    char week[SlotsPerWeek];
    // Besides filling week, this call marks the line, or all lines of its connection, in
    // countedLines.
    BuildFilteredAvailability(i, group, teacher, room, week);
    AddSlotCounts(week, out);
  }
}

void CountEntities(const TEntityRec* records, int count, const char* pattern, TSlotCounts* out) {
  for (int i = 0; records && i < count; ++i)
    if (records[i].Id != NoneId && Matches(pattern, records[i].Abbrev))
      AddSlotCounts(records[i].Availability, out);
}

}  // namespace

// Kind 0 counts assignment lines, 1 groups, 2 teachers and 3 rooms, and any other kind leaves the
// counts at zero. The caller's array needs one entry per counted hour of the week. The result is 0
// only when the marks for kind 0 cannot be allocated; a null out returns 1 with nothing done.
int CountSlotAvailability(const char* subjectPattern, const char* groupPattern,
                          const char* teacherPattern, const char* roomPattern, int kind,
                          TSlotCounts* out) {
  if (!out) return 1;
  int counted = 1;
  ShowBusyStatus(WorkingStatus);
  const WeekHours w = CountedWeek();
  std::fill(out, out + w.days * w.hours, TSlotCounts{});
  if (kind == 0) {
    countedLines = static_cast<unsigned char*>(ModelAlloc(std::max(AssignmentCapacity, 1)));
    if (countedLines)
      CountLines(subjectPattern, groupPattern, teacherPattern, roomPattern, out);
    else
      ShowOutOfMemory("EN CONTAR 1");
    counted = countedLines ? 1 : 0;
    ModelFree(countedLines);
    // Without this, a later direct call of BuildFilteredAvailability would write its marks into
    // freed memory.
    countedLines = nullptr;
  } else if (kind == 1) {
    CountEntities(Groups, std::clamp(GroupCount, 0, GroupCapacity), groupPattern, out);
  } else if (kind == 2) {
    CountEntities(Teachers, std::clamp(TeacherCount, 0, TeacherCapacity), teacherPattern, out);
  } else if (kind == 3) {
    CountEntities(Rooms, std::clamp(RoomCount, 0, RoomCapacity), roomPattern, out);
  }
  EndBusyStatus();
  return counted;
}

// Adds to what out already holds, so repeated calls sum several weeks; clearing is left to the
// caller.
void AddSlotCounts(const char* availability, TSlotCounts* out) {
  if (!availability || !out) return;
  const WeekHours w = CountedWeek();
  for (int d = 0; d < w.days; ++d)
    for (int h = 0; h < w.hours; ++h) {
      // The string has two characters per hour, the counts one entry. With 8 hours a day, the
      // second half of hour 3 on day 1 is character 16 + 6 + 1 = 23 and belongs to entry 11.
      TSlotCounts& counts = out[h + d * w.hours];
      for (int half = 0; half < 2; ++half) {
        const char c = availability[d * w.hours * 2 + h * 2 + half];
        // Characters in neither set add to neither count, so allowed and forbidden need not sum to
        // the number of weeks added.
        const bool allowed = c == '.' || c == 'a' || c == 'd' || c == 'o' || c == 'p';
        const bool forbidden = c == 'x' || c == 'z';
        (half == 0 ? counts.AllowedFirst : counts.AllowedSecond) += allowed;
        (half == 0 ? counts.ForbiddenFirst : counts.ForbiddenSecond) += forbidden;
      }
    }
}

void BuildFilteredAvailability(int assignment, const char* groupPattern,
                               const char* teacherPattern, const char* roomPattern, char* dst) {
  if (!dst) return;
  // dst must hold SlotsPerWeek characters and gets no terminator here. An invalid assignment
  // leaves the week entirely '.', which AddSlotCounts takes as allowed.
  std::memset(dst, '.', SlotsPerWeek);
  const TAssignmentRec* a = AssignmentAt(assignment);
  if (!a) return;
  // Every member would merge a's entities again; once is the same.
  MergeEntities(*a, dst);
  if (!InConnectionTable(a->Connection)) {
    MergeConditions(dst, a->Conditions, 0);
    MarkCounted(assignment);
    return;
  }
  // If the entities of this line miss the patterns, no line is marked, so the other lines of the
  // connection can still be counted in their own turn.
  const bool counts = EntitiesMatch(*a, groupPattern, teacherPattern, roomPattern);
  for (int m = 0; m < AssignmentLines(); ++m) {
    if (Assignments[m].Connection != a->Connection) continue;
    // Conditions are merged from every line of the connection, whether or not that line matches
    // the patterns.
    MergeConditions(dst, Assignments[m].Conditions, 0);
    if (counts) MarkCounted(m);
  }
}
