/*
 * Adds up weekly class hours from the assignment lines, in half-hour units. A line outside a
 * building connection brings its own hours; lines inside one share its grid, which is counted once
 * per entity, plus what each line has beyond its connection sessions. The single-entity functions
 * read the grid on each call, while TClassHoursOfKind runs the same sum over grid shares it keeps.
 * Teachers also get hours through the teacher rows, which point to lines whose teacher is "*".
 */
#include "kernel/class_hours.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "kernel/availability.h"
#include "kernel/field_text.h"
#include "kernel/model_ranges.h"
#include "kernel/text_helpers.h"

namespace {

using LineRef = int32_t TAssignmentRec::*;

// Half slots of a session-length text, signs not counted.
int SumOfLengths(const char* text) {
  int sum = 0;
  for (int i = 0;; ++i) {
    const char e = SessionLengthAt(text, i);
    if (e == 0) return sum;
    // A length is the character's code, not a digit: code 3 adds 3 half slots.
    if (e != '.' && e != '(' && e != ')') sum += e;
  }
}

// What the connection's grid gives the entity: per column the longest unit
// of the entity's members, summed over the columns.
int GridShare(int connection, LineRef ref, int index) {
  const TConnectionRec& c = Connections[connection];
  int sum = 0;
  for (int k = 0; k < c.Columns; ++k) {
    // Units in one column run side by side, so only the longest counts: lengths 2 and 3 of one
    // teacher add 3, not 5.
    int longest = 0;
    for (int r = 0; r < c.Rows; ++r) {
      const TDistributionCell* cell = ConnectionCellAt(connection, r, k);
      if (cell && IsAssignmentIndex(cell->Assignment) &&
          Assignments[cell->Assignment].*ref == index)
        longest = std::max<int>(longest, cell->Length);
    }
    sum += longest;
  }
  return sum;
}

// The same for every entity the grid names, in one reading of the grid.
std::unordered_map<int, int> GridShares(int connection, LineRef ref) {
  const TConnectionRec& c = Connections[connection];
  std::unordered_map<int, int> sums, longest;
  for (int k = 0; k < c.Columns; ++k) {
    longest.clear();
    for (int r = 0; r < c.Rows; ++r) {
      const TDistributionCell* cell = ConnectionCellAt(connection, r, k);
      if (!cell || !IsAssignmentIndex(cell->Assignment)) continue;
      // A new entry starts at 0, so the first cell of an entity sets its length.
      int& l = longest[Assignments[cell->Assignment].*ref];
      l = std::max<int>(l, cell->Length);
    }
    for (const auto& [index, l] : longest) sums[index] += l;
  }
  return sums;
}

// share(connection) gives what that connection's grid gives the entity.
template <typename Share>
int LineClassHours(LineRef ref, int index, Share share) {
  // Indexed by connection and fresh for each call, since the share belongs to one entity.
  int counted[ConnectionTableSize] = {};
  int total = 0;
  for (int i = 0; i < AssignmentLines(); ++i) {
    const TAssignmentRec& a = Assignments[i];
    if (a.*ref != index) continue;
    const int conn = BuildingConnection(a);
    if (conn == 0) {
      total += ParseHalfHours(a.Hours);
      continue;
    }
    // Only sessions outside the connection are added here: 6 half slots in all with 4 in the
    // connection leave 2. A negative difference counts as 0.
    total += std::max(0, SumOfLengths(a.Sessions) - SumOfLengths(a.ConnSessions));
    // A share of 0 is asked for again at the connection's next line, which adds nothing to the
    // total.
    if (counted[conn] <= 0) {
      counted[conn] = share(conn);
      total += counted[conn];
    }
  }
  return total;
}

int LineClassHours(LineRef ref, int index) {
  return LineClassHours(ref, index, [&](int conn) { return GridShare(conn, ref, index); });
}

// Any other kind falls to Room, so callers must rule out invalid kinds first, as Of does.
LineRef LineRefOf(unsigned char kind) {
  switch (kind) {
    case 1: return &TAssignmentRec::Group;
    case 2: return &TAssignmentRec::Teacher;
    default: return &TAssignmentRec::Room;
  }
}

// Name holds the level in six characters from position 2 and the course in the four after it.
bool GroupIs(const TEntityRec& g, const char* level, const char* course) {
  return FieldText<6>(g.Name + 2, 6) == level && FieldText<4>(g.Name + 8, 4) == course;
}

// total with the hours of the teacher's rows of "*" lines added, each
// truncated as it is added.
int WithTeacherRowHours(int teacher, int total) {
  if (!IsRealTeacher(teacher)) return total;
  const FieldText<7> abbrev(Teachers[teacher].Abbrev);
  // An empty abbreviation must not be compared with the rows, whose code fields may be empty too.
  if (abbrev.empty()) return total;
  for (int r = 0; r < TeacherAssignmentRows(); ++r) {
    const TTeacherAssignmentRec& row = TeacherAssignments[r];
    for (int k = 0; k < 10; ++k) {
      if (!FieldIs(row.TeacherCodes[k], abbrev.c_str())) continue;
      const float hours = UndeterminedTeacherHours(
          FieldText<5>(row.SubjectCode).c_str(), FieldText<6>(row.Level).c_str(),
          FieldText<5>(row.Course).c_str());
      // Truncating at each step affects the result: 10 plus 4.5 gives 14, and 4.5 more gives 18,
      // not 19.
      total = static_cast<int>(total + hours * row.GroupsPerTeacher[k]);
    }
  }
  return total;
}

}  // namespace

int GroupClassHours(int group) { return LineClassHours(&TAssignmentRec::Group, group); }

int RoomClassHours(int room) { return LineClassHours(&TAssignmentRec::Room, room); }

int TeacherClassHours(int teacher) {
  return WithTeacherRowHours(teacher, LineClassHours(&TAssignmentRec::Teacher, teacher));
}

// Gives the same total as ClassHours. Shares stay for the object's lifetime, so take a new object
// once lines or grids change.
int TClassHoursOfKind::Of(int index) {
  if (kind_ < 1 || kind_ > 3) return 0;
  const LineRef ref = LineRefOf(kind_);
  const int total = LineClassHours(ref, index, [&](int conn) {
    auto shares = shares_.find(conn);
    // The first entity to need a connection has its grid read for all entities; later ones only
    // look it up.
    if (shares == shares_.end()) shares = shares_.emplace(conn, GridShares(conn, ref)).first;
    const auto share = shares->second.find(index);
    // An entity absent from the map has no cell in the grid, so its share is 0.
    return share == shares->second.end() ? 0 : share->second;
  });
  return kind_ == 2 ? WithTeacherRowHours(index, total) : total;
}


int ClassHours(unsigned char kind, int index) {
  switch (kind) {
    case 1: return GroupClassHours(index);
    case 2: return TeacherClassHours(index);
    case 3: return RoomClassHours(index);
    default: return 0;
  }
}

int AverageSubjectLoad(int group, int divisor) {
  bool counted[ConnectionTableSize] = {};
  const int subjects = std::clamp(SubjectNameCount, 0, SubjectNameCapacity);
  int sum = 0;
  for (int i = 0; i < AssignmentLines(); ++i) {
    const TAssignmentRec& a = Assignments[i];
    if (a.Group != group || a.Subject < 0 || a.Subject >= subjects) continue;
    const bool connected = InConnectionTable(a.Connection);
    if (connected && counted[a.Connection]) continue;
    sum += SubjectNames[a.Subject].Weighting * ParseHalfHours(a.Hours);
    // Marked only once a line has been added, so a line with an invalid subject does not use up
    // its connection.
    if (connected) counted[a.Connection] = true;
  }
  // Weighting 3 x 4 half hours plus 2 x 6 makes 24; with divisor 5 the result is 24 / 5 + 1 = 5.
  return divisor <= 0 ? 1 : sum / divisor + 1;
}

float UndeterminedTeacherHours(const char* subjectCode, const char* level, const char* course) {
  if (!subjectCode || !level || !course || !Groups) return 0;
  const int groups = std::clamp(GroupCount, 0, GroupCapacity);
  for (int g = 0; g < groups; ++g) {
    // Several groups may match; the search goes on to the next when one has no "*" line for the
    // subject.
    if (!GroupIs(Groups[g], level, course)) continue;
    const FieldText<7> abbrev(Groups[g].Abbrev);
    for (int i = 0; i < AssignmentLines(); ++i) {
      const TAssignmentRec& a = Assignments[i];
      const bool undetermined = a.TeacherCode[0] == '*' && a.TeacherCode[1] == '\0';
      if (undetermined && FieldIs(a.SubjectCode, subjectCode) &&
          FieldIs(a.GroupCode, abbrev.c_str()))
        return static_cast<float>(ParseHalfHours(a.Hours));
    }
  }
  return 0;
}
