/*
 * Turns the marked planning lines of a department into assignment records by checking, building
 * and then storing them. Each line gets a TLineCheck: CheckGroups fills its group lists,
 * CheckTeachers adds those of the teachers and BuildLines uses both, so that order must hold.
 * Findings go out through AddError, and the shared HasErrors flag gates the building, so a caller
 * clears it beforehand and tests it before storing. The two Store functions write to Assignments
 * and TeacherAssignments, reusing a matching entry before a free one. Group ids double as indexes
 * into Groups.
 */
#include "dataentry/department_assignments.h"

#include <algorithm>
#include <cstring>

#include "dataentry/table_fields.h"
#include "kernel/availability.h"
#include "kernel/checks/checks.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "storage/data_entry_state.h"
#include "storage/model_slots.h"

namespace {

constexpr int TeacherSlots = 10;
constexpr int MaxSessions = 14;
// Code page 1252 byte for '½'. Texts are scanned as unsigned char because a signed char would hold
// this byte as a negative number and not compare equal.
constexpr unsigned char HalfByte = 0xBD;

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool SameLevel(TEntityRec& g, const char* level) { return std::strncmp(g.Level(), level, 5) == 0; }
bool SameCourse(TEntityRec& g, const char* course) {
  return FieldString(g.Course(), 4) == FieldString(course, 4);
}

int LetterGroup(const char* level, const char* course, char letter) {
  for (int i = 0; i < GroupCount; ++i) {
    TEntityRec& g = Groups[i];
    if (g.Id != NoneId && SameLevel(g, level) && SameCourse(g, course) && g.Letter()[0] == letter)
      return g.Id;
  }
  return -1;
}

bool Contains(const std::vector<int>& list, int g) {
  return std::find(list.begin(), list.end(), g) != list.end();
}

bool IsSameDepartment(const TDepartmentLineRec& d, const std::string& department) {
  return d.Id != NoneId && d.Marked && FieldString(d.Department, sizeof d.Department) == department;
}

// A half must follow something other than another half: "1½" passes, while "½1" and "1½½" return
// true.
bool MisplacedHalf(const char* text, int size) {
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  const int n = static_cast<int>(strnlen(text, size));
  for (int k = 0; k < n; ++k)
    if (t[k] == HalfByte && (k == 0 || t[k - 1] == HalfByte)) return true;
  return false;
}

// Counts in half hours, so a digit weighs double: "21½" gives 4 + 2 + 1 = 7.
int SessionTotal(const char* text, int size) {
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  int total = 0;
  for (int k = 0; k < static_cast<int>(strnlen(text, size)); ++k)
    total += t[k] == HalfByte ? 1 : 2 * (t[k] - '0');
  return total;
}

int SessionItems(const char* text) {
  int items = 0;
  while (items <= MaxSessions && SessionLengthAt(text, items) != 0) ++items;
  return items;
}

// One department line under check: its number N in the table and groups.
struct TLineCheck {
  const TDepartmentLineRec& d;
  int n;
  std::vector<int> candidates;
  std::vector<int> listed;
  // Indexed like d.Teachers; a slot stays empty for an unresolved teacher or one without a list.
  std::vector<int> own[TeacherSlots];

  bool Resolved(int k) const { return d.Teachers[k] < ChooseId && d.Teachers[k] >= 0; }
  // A line that names no groups stands for all groups of its level and course.
  const std::vector<int>& LineGroups() const { return listed.empty() ? candidates : listed; }

  void Fail(const char* key, const char* text, int item) const {
    AddError(FormatText(LookupFormat(key, text).c_str(), n), "DEPART", n - 1, item);
  }
};

// False when the line's level or course is unknown: nothing more is checked.
bool CheckGroups(TLineCheck& c) {
  bool levelKnown = false;
  for (int i = 0; i < GroupCount; ++i) {
    TEntityRec& g = Groups[i];
    if (g.Id == NoneId || !SameLevel(g, c.d.Level)) continue;
    levelKnown = true;
    if (SameCourse(g, c.d.Course)) c.candidates.push_back(g.Id);
  }
  if (!levelKnown) {
    c.Fail("SErrNivelDepart", "Nivel desconocido en línea nº %d", 1);
    return false;
  }
  if (c.candidates.empty()) {
    c.Fail("SErrCursoDepart", "Curso desconocido en línea nº %d", 2);
    return false;
  }
  c.listed = ParseGroupList(c.d.Level, c.d.Course, c.d.Groups);
  const int k = static_cast<int>(c.listed.size());
  const char* key = "SErrNumGruposDepart";
  const char* text = "Nº de grupos erróneo en línea nº %d";
  if (k == 0 && c.d.GroupCount != static_cast<int>(c.candidates.size())) c.Fail(key, text, 7);
  // With a list, a wrong count ends the checks of this line; without one, the finding is recorded
  // and checking goes on. ParseGroupList drops letters it cannot match, so "A,X" with a count of 2
  // and no group X gives k = 1 and fails here.
  if (k > 0 && c.d.GroupCount != k) {
    c.Fail(key, text, 7);
    return false;
  }
  for (int g : c.listed)
    if (!Contains(c.candidates, g)) c.Fail("SErrGrupoNoExisteDepart", "Grupo no existe en línea nº %d", 8);
  return true;
}

// Unresolved slots add nothing to the sum. A teacher without a list only needs a count: for groups
// A, B and C, one teacher with list "A" and count 1 plus another with count 2 and no list add up
// to 3 and pass.
void CheckTeachers(TLineCheck& c) {
  int sum = 0;
  for (int k = 0; k < TeacherSlots; ++k) {
    if (!c.Resolved(k)) continue;
    c.own[k] = ParseGroupList(c.d.Level, c.d.Course, c.d.TeacherGroups[k]);
    const int n = static_cast<int>(c.own[k].size());
    sum += c.d.GroupsPerTeacher[k];
    if (n > 0 && c.d.GroupsPerTeacher[k] != n)
      c.Fail("SErrNumGruposProfDepart", "Nº de grupos erróneo en un profesor en línea nº %d", 10);
    for (int g : c.own[k])
      if (!Contains(c.LineGroups(), g))
        c.Fail("SErrGrupoNoExisteProfDepart", "Grupo no existe en un profesor en línea nº %d", 9);
  }
  if (sum != static_cast<int>(c.LineGroups().size()))
    c.Fail("SErrSumaGruposProfDepart",
           "Suma de grupos de profesores distinta de nº de grupos en línea nº %d", 10);
}

// Hours and sessions are compared in half hours, hence the doubled weekly maximum: sessions "21½"
// total 7, so h must be 7 too.
void CheckSessions(const TLineCheck& c) {
  const TDepartmentLineRec& d = c.d;
  const int h = ParseHalfHours(FieldString(d.Hours, sizeof d.Hours).c_str());
  if (h < 1 || h > 2 * DayCount * HourCount) c.Fail("SErrNHIncorr", "Nº de horas incorrecto en línea nº %d", 5);
  if (MisplacedHalf(d.Sessions, sizeof d.Sessions)) {
    LookupText("SErrAntesDe", "En sesiones. Antes del '½' debe haber un número (0,1,2..)", TextBuffer);
    AddError(TextBuffer, "DEPART", c.n - 1, 6);
  }
  if (SessionTotal(d.Sessions, sizeof d.Sessions) != h)
    c.Fail("SErrTotSes", "Total de sesiones diferente de nº de horas. Línea nº %d", 6);
  const std::string sessions = FieldString(d.Sessions, sizeof d.Sessions);
  if (SessionItems(sessions.c_str()) > MaxSessions)
    c.Fail("SErrDemaSes", "Demasiadas sesiones (más de 14) en línea nº %d", 6);
  if (d.Type != '\0' && d.Type != 'G' && d.Type != 'B')
    c.Fail("SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en línea nº %d", 7);
}

// k picks the teacher slot and matters only when the teacher is determined. The memcpy calls use
// the size of the destination, so each source field must be at least as wide.
TAssignmentRec CreatedLine(const TDepartmentLineRec& d, int group, int k) {
  TAssignmentRec a;
  EmptyAssignment(a);
  a.Id = 0;
  std::memcpy(a.SubjectCode, d.SubjectCode, sizeof a.SubjectCode);
  a.Subject = d.Subject;
  a.Type = d.Type;
  std::memcpy(a.Hours, d.Hours, sizeof a.Hours);
  std::memcpy(a.Sessions, d.Sessions, sizeof a.Sessions);
  a.Group = group;
  StoreText(a.GroupCode, sizeof a.GroupCode, FieldString(Groups[group].Abbrev, sizeof Groups[group].Abbrev));
  if (d.UndeterminedTeacher) {
    a.Teacher = ChooseId;
    StoreText(a.TeacherCode, sizeof a.TeacherCode, "*");
  } else {
    a.Teacher = d.Teachers[k];
    std::memcpy(a.TeacherCode, d.TeacherCodes[k], sizeof a.TeacherCode);
  }
  return a;
}

// Teachers with a list of their own get those groups; the others take
// theirs from what is left, in order.
void BuildLines(const TLineCheck& c, std::vector<TAssignmentRec>& out) {
  // pool is a copy in which a taken group becomes -1. Listed groups must go first, or a teacher in
  // an earlier slot could take a group that a later one names. With pool 4, 5, 6, where the second
  // teacher lists 5 and the first and third take one each, the first pass leaves 4, -1, 6; then
  // the first teacher gets 4 and the third gets 6.
  std::vector<int> pool = c.LineGroups();
  auto take = [&pool](int g) {
    auto it = std::find(pool.begin(), pool.end(), g);
    if (it != pool.end()) *it = -1;
  };
  for (int k = 0; k < TeacherSlots; ++k)
    for (int g : c.own[k]) {
      out.push_back(CreatedLine(c.d, g, k));
      take(g);
    }
  for (int k = 0; k < TeacherSlots; ++k) {
    if (!c.Resolved(k)) continue;
    // After CheckTeachers a list is either empty or as long as the count, so this runs for the
    // full count or not at all.
    for (int turn = c.d.GroupsPerTeacher[k] - static_cast<int>(c.own[k].size()); turn > 0; --turn) {
      auto it = std::find_if(pool.begin(), pool.end(), [](int g) { return g != -1; });
      if (it == pool.end()) break;
      out.push_back(CreatedLine(c.d, *it, k));
      *it = -1;
    }
  }
}

// The same subject: the same real index, or no subject and the same code.
bool SameSubject(const TAssignmentRec& a, const TAssignmentRec& b) {
  if (a.Subject != b.Subject) return false;
  if (a.Subject >= 0 && a.Subject < ChooseId) return true;
  // A subject of ChooseId matches nothing, not even another ChooseId, so such a line does not
  // replace an existing one.
  return a.Subject == NoneId &&
         FieldString(a.SubjectCode, sizeof a.SubjectCode) == FieldString(b.SubjectCode, sizeof b.SubjectCode);
}

// Searches for a match in the whole table before asking for a free slot, so a line created again
// updates the old one instead of duplicating it. The teacher is not compared and is replaced too.
// Negative when there is neither.
int SlotOf(const TAssignmentRec& line) {
  for (int i = 0; i < AssignmentCapacity; ++i) {
    const TAssignmentRec* a = AssignmentAt(i);
    if (a && a->Id != NoneId && a->Group == line.Group && SameSubject(*a, line)) return i;
  }
  return FirstFreeSlot(Assignments, AssignmentCapacity);
}

void CopyTeachers(TTeacherAssignmentRec& row, const TDepartmentLineRec& d) {
  for (int k = 0; k < TeacherSlots; ++k) {
    row.Teachers[k] = d.Teachers[k];
    std::memcpy(row.TeacherCodes[k], d.TeacherCodes[k], sizeof row.TeacherCodes[k]);
    row.GroupsPerTeacher[k] = static_cast<uint8_t>(d.GroupsPerTeacher[k] & 0xFF);
  }
}

// The department is not part of the key: lines of the same subject, level and course share a row.
int RowOf(const TDepartmentLineRec& d) {
  const std::string level = FieldString(d.Level, sizeof d.Level);
  const std::string course = FieldString(d.Course, sizeof d.Course);
  for (int i = 0; i < TeacherAssignmentCapacity; ++i) {
    const TTeacherAssignmentRec& r = TeacherAssignments[i];
    if (r.Id != NoneId && r.Subject == d.Subject && FieldString(r.Level, sizeof r.Level) == level &&
        FieldString(r.Course, sizeof r.Course) == course)
      return i;
  }
  return -1;
}

}  // namespace

std::vector<int> ParseGroupList(const char* level, const char* course, const char* list) {
  std::vector<int> out;
  const std::string text = list ? list : "";
  if (text.empty()) return out;
  std::size_t start = 0;
  // The bound includes text.size(), so a trailing comma gives one last empty item, which names
  // nothing; start then passes the end.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string item = Trimmed(text.substr(start, comma - start));
    if (item.size() == 1) {
      const int g = LetterGroup(level, course, item[0]);
      if (g >= 0) out.push_back(g);
    }
    start = comma + 1;
  }
  return out;
}

std::vector<TAssignmentRec> BuildDepartmentAssignments(const std::string& department) {
  std::vector<TAssignmentRec> created;
  for (int slot = 0; slot < DepartmentLineCapacity; ++slot) {
    const TDepartmentLineRec& d = DepartmentLines[slot];
    if (!IsSameDepartment(d, department)) continue;
    // Messages use the number the line has in column N of the table, kept in DepartmentLineMap;
    // slots beyond the map fall back to slot + 1.
    TLineCheck c{d, slot < EntityLineMapSize ? DepartmentLineMap[slot] : slot + 1, {}, {}, {}};
    if (!CheckGroups(c)) continue;
    CheckTeachers(c);
    CheckSessions(c);
    // The flag covers the whole run: after the first finding no later line is built, but checking
    // continues so that the rest is reported. Lines built earlier stay in the result, so it is
    // complete only while HasErrors is clear.
    if (!HasErrors) BuildLines(c, created);
  }
  return created;
}

int StoreCreatedAssignments(const std::vector<TAssignmentRec>& lines) {
  int dropped = 0;
  for (const TAssignmentRec& line : lines) {
    const int slot = SlotOf(line);
    if (slot < 0) {
      ++dropped;
      continue;
    }
    Assignments[slot] = line;
    Assignments[slot].Id = slot;
    // A high-water mark, not a number of used slots: storing in slot 7 raises a count of 5 to 8.
    AssignmentCount = std::max(AssignmentCount, slot + 1);
  }
  return dropped;
}

// Runs no checks of its own, so it belongs after a BuildDepartmentAssignments without errors. The
// created lines carry only "*" for these teachers; the teachers themselves and their group counts
// are kept here.
int StoreUndeterminedTeacherRows(const std::string& department) {
  int dropped = 0;
  for (int slot = 0; slot < DepartmentLineCapacity; ++slot) {
    const TDepartmentLineRec& d = DepartmentLines[slot];
    if (!IsSameDepartment(d, department) || !d.UndeterminedTeacher) continue;
    int row = RowOf(d);
    if (row < 0) {
      row = FirstFreeSlot(TeacherAssignments, TeacherAssignmentCapacity);
      if (row < 0) {
        ++dropped;
        continue;
      }
      EmptyTeacherAssignment(TeacherAssignments[row]);
      std::memcpy(TeacherAssignments[row].SubjectCode, d.SubjectCode, sizeof d.SubjectCode);
      TeacherAssignments[row].Subject = d.Subject;
      std::memcpy(TeacherAssignments[row].Level, d.Level, sizeof d.Level);
      StoreText(TeacherAssignments[row].Course, sizeof TeacherAssignments[row].Course,
                FieldString(d.Course, sizeof d.Course));
      TeacherAssignmentCount = std::max(TeacherAssignmentCount, row + 1);
    }
    CopyTeachers(TeacherAssignments[row], d);
    TeacherAssignments[row].Id = row;
  }
  return dropped;
}
