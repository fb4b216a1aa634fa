// Weekly class hours of groups, teachers and rooms, and per-hour counts
// of the slots where lessons may or may not go. Hours are half-hour units.
#pragma once

#include <unordered_map>

// One hour of the week: how many allow and how many forbid each half.
struct TSlotCounts {
  int AllowedFirst;
  int ForbiddenFirst;
  int AllowedSecond;
  int ForbiddenSecond;
};

// kind 1 group, 2 teacher, 3 room; 0 for any other kind.
int ClassHours(unsigned char kind, int index);
int GroupClassHours(int group);
int TeacherClassHours(int teacher);
int RoomClassHours(int room);

// ClassHours of one kind for many entities in a row: each connection's
// grid is read once for them all. The data must not change meanwhile.
class TClassHoursOfKind {
 public:
  explicit TClassHoursOfKind(unsigned char kind) : kind_(kind) {}
  int Of(int index);

 private:
  unsigned char kind_;
  std::unordered_map<int, std::unordered_map<int, int>> shares_;  // by connection, then entity
};

// 1 + (weighting x hours over the group's lines) / divisor; 1 when the
// divisor is not positive. A normal connection counts once.
int AverageSubjectLoad(int group, int divisor);
// Hours of the first "*" line of the subject in a group of that level and
// course; 0 when none.
float UndeterminedTeacherHours(const char* subjectCode, const char* level, const char* course);

// Fills DayCount x HourCount records of out (index hour + day x HourCount).
// kind 0 counts the matching assignment lines (a connection once), kinds
// 1, 2, 3 the matching groups, teachers or rooms. "*" matches everything.
// 0 when memory was short (the counts are then empty and the box shown).
int CountSlotAvailability(const char* subjectPattern, const char* groupPattern,
                           const char* teacherPattern, const char* roomPattern, int kind,
                           TSlotCounts* out);
void AddSlotCounts(const char* availability, TSlotCounts* out);
// The availability of a line's teacher, group and room with the line's
// conditions (all its connection's conditions) merged; dst holds 280
// characters. Marks the lines counted while CountSlotAvailability runs.
void BuildFilteredAvailability(int assignment, const char* groupPattern,
                               const char* teacherPattern, const char* roomPattern, char* dst);
