/*
 * Fills the global model tables with a made-up school whose codes, teachers, rooms and sessions
 * all come from modular arithmetic on the indices, so the same shape gives the same data.
 * BuildSchool empties the model, enters subjects, groups, teachers and rooms, and then gives each
 * group the same number of lines in one contiguous block. Lines refer to the other records by text
 * code, so both sides must build their codes alike. The connection passes come last and alter
 * lines already entered.
 */
#include "bench/school_generator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kernel/model.h"
#include "kernel/text_helpers.h"

namespace {

constexpr int Subjects = 100;
constexpr int GroupsPerLevel = 10;
constexpr int LevelCount = 6;
const char* const LevelNames[LevelCount] = {"1ESO", "2ESO", "3ESO", "4ESO", "1BAC", "2BAC"};
// Lines of every group set apart for connections and special cases.
constexpr int FirstNormalSlot = 40;   // 40..44
constexpr int FirstFlexibleSlot = 45;  // 45, 46
// Slots are zero-based positions in a group's block of lines, so this one exists only when each
// group has at least 48 lines.
constexpr int PatternRoomSlot = 47;
constexpr int RoomListSlot = 48;
constexpr int ChosenTeacherSlot = 49;

template <size_t N>
void Put(char (&field)[N], const char* text) {
  CopyField(field, static_cast<int>(N), text);
}

// Pads to two digits but does not cut longer numbers: 7 gives "T07" and 100 gives "T100". The
// 16-byte buffer holds the longest prefix here, 11 characters, with up to four digits.
template <size_t N>
void PutNumbered(char (&field)[N], const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%02d", prefix, n);
  Put(field, text);
}

void AddSubjects() {
  for (int i = 0; i < Subjects; ++i) {
    TSubjectNameRec& s = SubjectNames[i];
    s.Id = i;
    PutNumbered(s.Abbrev, "A", i);
    PutNumbered(s.Name, "Asignatura ", i);
    s.Weighting = static_cast<uint8_t>(1 + i % 5);
    s.BackColor = DefaultColor(i);
  }
  SubjectNameCount = Subjects;
}

void AddEntities(TEntityRec* records, int count, const char* prefix) {
  for (int i = 0; i < count; ++i) {
    TEntityRec& e = records[i];
    e.Id = i;
    e.LineNo = i + 1;
    PutNumbered(e.Abbrev, prefix, i);
  }
}

void AddGroups(int count) {
  AddEntities(Groups, count, "G");
  for (int g = 0; g < count; ++g) {
    // Ten groups in a row share a level; after 60 groups the levels start again.
    CopyField(Groups[g].Level(), 6, LevelNames[(g / GroupsPerLevel) % LevelCount]);
    CopyField(Groups[g].Course(), 4, "LOE");
    Groups[g].MaxPerDay = 30;
  }
  GroupCount = count;
}

void AddTeachers(int count) {
  AddEntities(Teachers, count, "T");
  for (int t = 0; t < count; ++t) {
    Teachers[t].MaxPerDay = 8;
    Teachers[t].MinPerDay = 1;
    // Availability holds two marks per hour, day after day. With 14 hours, teacher 7 gets day 2,
    // so marks 56 and 57. DayCount and HourCount must be set before this runs.
    Teachers[t].Availability[(t % DayCount) * HourCount * 2] = 'x';  // first hour of one day
    Teachers[t].Availability[(t % DayCount) * HourCount * 2 + 1] = 'x';
  }
  TeacherCount = count;
}

void AddRooms(int count) {
  AddEntities(Rooms, count, "R");
  for (int r = 0; r < count; ++r) {
    Rooms[r].MaxPerDay = 30;
    Put(Rooms[r].Text, r % 2 ? "B edificio nuevo" : "A edificio antiguo");
  }
  RoomCount = count;
}

void AddLine(int i, int g, int j, const TSchoolShape& shape) {
  TAssignmentRec& a = Assignments[i];
  a.Id = i;
  PutNumbered(a.SubjectCode, "A", (g * 7 + j) % Subjects);
  Put(a.GroupCode, Groups[g].Abbrev);
  PutNumbered(a.TeacherCode, "T", (g * 11 + j * 13) % shape.Teachers);
  PutNumbered(a.RoomCodes[0], "R", (g + j * 7) % shape.Rooms);
  const bool twoHours = j % 10 < 3;
  Put(a.Hours, twoHours ? "2" : "1");
  // Two-hour lines alternate between one double session and two single ones: slots 0 and 2 get
  // "2", slot 1 gets "11".
  Put(a.Sessions, twoHours ? (j % 2 ? "11" : "2") : "1");
  a.Pupils = 25;
  // The special slots overwrite the general values set above, so these tests must stay last.
  if (j == PatternRoomSlot) Put(a.RoomCodes[0], "R1*");
  if (j == RoomListSlot) PutNumbered(a.RoomCodes[1], "R", (g + 1) % shape.Rooms);
  if (j == ChosenTeacherSlot) Put(a.TeacherCode, "*");
}

// One teacher-assignment row per subject and level of the "*" lines.
void AddTeacherRows(int groups, const TSchoolShape& shape) {
  int rows = 0;
  for (int g = 0; g < groups && rows < TeacherAssignmentCapacity; ++g) {
    TTeacherAssignmentRec& row = TeacherAssignments[rows];
    row.Id = rows;
    // Must match the subject formula in AddLine for this slot, so that the row fits the group's
    // "*" line: group 3 gives subject 70 in both.
    row.Subject = (g * 7 + ChosenTeacherSlot) % Subjects;
    PutNumbered(row.SubjectCode, "A", row.Subject);
    Put(row.Level, LevelNames[(g / GroupsPerLevel) % LevelCount]);
    Put(row.Course, "LOE");
    for (int k = 0; k < 2; ++k) {
      row.Teachers[k] = (g * 3 + k) % shape.Teachers;
      PutNumbered(row.TeacherCodes[k], "T", row.Teachers[k]);
      row.GroupsPerTeacher[k] = 1;
    }
    ++rows;
  }
  TeacherAssignmentCount = rows;
}

// The line of group g kept for slot j, or -1 when the group has none.
int LineOf(int g, int j, int perGroup) { return j < perGroup ? g * perGroup + j : -1; }

// Connection k joins line `slot` of four groups of one level.
void AddNormalConnections(const TSchoolShape& shape, int perGroup) {
  const int levels = std::max(1, shape.Groups / GroupsPerLevel);
  for (int k = 0; k < shape.Connections; ++k) {
    const int level = k % levels;
    // Each level uses its groups 0 to 3, then 4 to 7, before moving to the next slot. With six
    // levels, connection 49 takes slot 44 of groups 10 to 13; from the 61st connection on, lines
    // are reused and the later number replaces the earlier.
    const int half = (k / levels) % 2;
    const int slot = FirstNormalSlot + (k / levels / 2) % 5;
    for (int i = 0; i < 4; ++i) {
      const int line = LineOf(level * GroupsPerLevel + half * 4 + i, slot, perGroup);
      if (line < 0 || line >= AssignmentCount) continue;
      TAssignmentRec& a = Assignments[line];
      a.Connection = static_cast<int16_t>(k + 1);
      // Sessions depend only on the slot, so all the joined lines carry the same split.
      std::memcpy(a.ConnSessions, a.Sessions, sizeof a.Sessions);
    }
  }
}

// Flexible connection f joins line `slot` of six groups of one level, two
// on each of the levels 1 to 3.
void AddFlexibleConnections(const TSchoolShape& shape, int perGroup) {
  const int levels = std::max(1, shape.Groups / GroupsPerLevel);
  for (int f = 0; f < shape.FlexibleConnections; ++f) {
    const int slot = FirstFlexibleSlot + (f / levels) % 2;
    for (int i = 0; i < 6; ++i) {
      const int line = LineOf((f % levels) * GroupsPerLevel + i, slot, perGroup);
      if (line < 0 || line >= AssignmentCount) continue;
      TAssignmentRec& a = Assignments[line];
      // Numbering continues after the normal connections, so the two kinds never share a number:
      // with 50 normal ones, the first flexible one is 51.
      a.FlexConnection = static_cast<int16_t>(shape.Connections + f + 1);
      a.FlexLevel = static_cast<int16_t>(i / 2 + 1);
      std::memcpy(a.ConnSessions, a.Sessions, sizeof a.Sessions);
    }
  }
}

}  // namespace

void BuildSchool(const TSchoolShape& shape) {
  ResetModel();
  DayCount = 5;
  HourCount = 14;
  HalfHourMode = 0;
  AddSubjects();
  AddGroups(std::min(shape.Groups, GroupCapacity));
  AddTeachers(std::min(shape.Teachers, TeacherCapacity));
  AddRooms(std::min(shape.Rooms, RoomCapacity));
  // Rounds down, so leftover lines are dropped: 3010 lines for 60 groups still give 50 each.
  const int perGroup = GroupCount ? std::min(shape.Lines, AssignmentCapacity) / GroupCount : 0;
  for (int g = 0; g < GroupCount; ++g)
    for (int j = 0; j < perGroup; ++j) AddLine(g * perGroup + j, g, j, shape);
  // Must be set before the connection passes, which skip any line at or beyond this count.
  AssignmentCount = GroupCount * perGroup;
  AddTeacherRows(GroupCount, shape);
  AddNormalConnections(shape, perGroup);
  AddFlexibleConnections(shape, perGroup);
  DataLoaded = 1;
  KeysDirty = 1;
}
