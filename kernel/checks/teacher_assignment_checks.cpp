// The rules of the teacher-assignment rows: who teaches how many groups of
// a subject at a level and course when the lines name teacher "*".
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/checks/checks.h"
#include "kernel/checks/messages.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/field_text.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

constexpr const char* kCode = "ASIGPROF";

// Capped at the line map's size, so that LineOf can index the map for every row counted here.
int Rows() { return std::min(TeacherAssignmentRows(), EntityLineMapSize); }

// Turns the map's one-based number into the zero-based line the message functions expect; they add
// the one back.
int LineOf(int row) { return TeacherAssignmentLineMap[row] - 1; }

// Every finding on these rows also shows the teacher-assignment page.
void AddRowError(const char* key, const char* defaultText, int line, int item) {
  HasUndeterminedTeachers = 1;
  AddLineError(key, defaultText, kCode, line, item);
}

void AddColumnError(const char* key, const char* defaultText, int column, int line, int item) {
  HasUndeterminedTeachers = 1;
  const std::string format = LookupFormat(key, defaultText);
  AddError(FormatText(format.c_str(), column + 1, line + 1), kCode, line, item);
}

// Takes the array by reference so that its width is known. The last byte is given up to a
// terminator before trimming.
template <std::size_t Width>
void Trim(char (&field)[Width]) {
  field[Width - 1] = '\0';
  TrimRight(field);
}

bool SameText(const char* a, std::size_t widthA, const char* b, std::size_t widthB) {
  return std::strncmp(a, b, std::max(widthA, widthB)) == 0 &&
         strnlen(a, widthA) == strnlen(b, widthB);
}

// The cast is there for calling Level() and Course(); nothing is written to the group here.
bool GroupMatchesRow(const TEntityRec& g, const TTeacherAssignmentRec& r) {
  TEntityRec& group = const_cast<TEntityRec&>(g);
  return SameText(group.Level(), 6, r.Level, sizeof r.Level) &&
         SameText(group.Course(), 4, r.Course, sizeof r.Course);
}

bool LevelAndCourseExist(const TTeacherAssignmentRec& r) {
  for (int g = 0; g < std::clamp(GroupCount, 0, GroupCapacity); ++g)
    if (GroupMatchesRow(Groups[g], r)) return true;
  return false;
}

// The bytes are read as signed, so 255 lowers the sum by 1 instead of adding 255.
int GroupsGiven(const TTeacherAssignmentRec& r) {
  int total = 0;
  for (uint8_t n : r.GroupsPerTeacher) total += static_cast<signed char>(n);
  return total;
}

// Lines with teacher "*" counted on the first row of their subject and of
// their group's level and course.
std::vector<int> StarLinesPerRow() {
  std::vector<int> count(TeacherAssignmentCapacity, 0);
  for (int a = 0; a < AssignmentLines(); ++a) {
    const TAssignmentRec& line = Assignments[a];
    if (line.TeacherCode[0] != '*') continue;
    bool counted = false;
    for (int g = 0; g < std::clamp(GroupCount, 0, GroupCapacity) && !counted; ++g) {
      if (!FieldIs(Groups[g].Abbrev, FieldText(line.GroupCode).c_str())) continue;
      for (int j = 0; j < Rows() && !counted; ++j) {
        const TTeacherAssignmentRec& r = TeacherAssignments[j];
        if (SameText(r.SubjectCode, sizeof r.SubjectCode, line.SubjectCode, sizeof line.SubjectCode) &&
            GroupMatchesRow(Groups[g], r))
          counted = ++count[j] > 0;
      }
    }
  }
  return count;
}

void CompareWithLines() {
  const std::vector<int> count = StarLinesPerRow();
  // Set ahead of the FindEntityByAbbrev calls on Teachers below.
  EntityLookupCount = &TeacherCount;
  for (int j = 0; j < Rows(); ++j) {
    TTeacherAssignmentRec& r = TeacherAssignments[j];
    const int line = LineOf(j);
    for (int k = 0; k < 10; ++k) {
      Trim(r.TeacherCodes[k]);
      const int groups = static_cast<signed char>(r.GroupsPerTeacher[k]);
      // A column without groups needs no teacher, so neither its empty nor its unknown code is
      // reported.
      if (groups <= 0) continue;
      if (r.TeacherCodes[k][0] == '\0')
        AddColumnError("SErrSinProfCol", "Sin profesor en columna %d, línea %d.", k, line, 0);
      else if (FindEntityByAbbrev(Teachers, r.TeacherCodes[k], -1) == NoneId)
        AddColumnError("SErrProfDescCol", "Profesor desconocido en columna %d línea %d.", k, line,
                       1);
    }
    const int total = GroupsGiven(r);
    // Groups of 2 and 1 in the columns make a total of 3; with 4 matching "*" lines the message
    // shows 3 posts against 4 in the assignments.
    if (count[j] != total) {
      HasUndeterminedTeachers = 1;
      const std::string format = LookupFormat(
          "SErrSimGrupIncorr",
          "Suma de grupos en línea %d incorrecto (puestos: %d; en asignaturas:%d)");
      AddError(FormatText(format.c_str(), line + 1, total, count[j]), kCode, line, 0);
    }
  }
}

}  // namespace

// The order matters: the rows are numbered first, because each message reads the line map. The
// check of each row then trims subject, level and course, and only after that does
// CompareWithLines match those texts against groups and lines.
void CheckTeacherAssignments() {
  if (!ChecksEnabled || !DataMod) return;
  TCheckingScope checking;
  NumberRows(DataMod->TablaAsigProf, TeacherAssignmentLineMap,
             std::min(TeacherAssignmentCapacity, EntityLineMapSize));
  DataMod->TablaErrores->DisableControls();
  AddHeading("SErrAsigProf", "EN ASIGNATURAS DE PROFESORES", kCode);
  for (int r = 0; r < Rows(); ++r) CheckTeacherAssignmentLine(r);
  if (Rows() > 0) CompareWithLines();
  DataMod->TablaErrores->EnableControls();
  // The page is shown once, after all rows are done, and only when a data entry link exists.
  if (HasUndeterminedTeachers == 1)
    if (TDataEntryLink* link = DataEntryLink()) link->ShowTeacherAssignmentPage();
}

// Reads the line number from the map, so the rows must have been numbered before. The findings are
// independent of each other, and one row can add several messages.
void CheckTeacherAssignmentLine(int row) {
  if (row < 0 || row >= Rows()) return;
  TTeacherAssignmentRec& r = TeacherAssignments[row];
  if (r.Id == NoneId) return;
  Trim(r.SubjectCode);
  Trim(r.Level);
  Trim(r.Course);
  const int line = LineOf(row);
  if (r.SubjectCode[0] == '\0')
    AddRowError("SErrSinAsig", "Sin asignatura en línea nº %d", line, 0);
  if (r.Level[0] == '\0') AddRowError("SErrSinNivel", "Sin nivel en línea nº %d", line, 1);
  if (r.Course[0] == '\0') AddRowError("SErrSinCurso", "Sin curso en línea nº %d", line, 2);
  // An empty code is skipped here because it has been reported above as missing.
  if (r.SubjectCode[0] != '\0' && FindSubjectByAbbrev(r.SubjectCode, -1) == NoneId)
    AddRowError("SErrNoExistAsig", "No existe asignatura de línea nº %d", line, 0);
  // Level and course must belong to the same group: a level from one group and a course from
  // another do not pass.
  if (!LevelAndCourseExist(r))
    AddRowError("SErrNoExistNivCur", "No existe Nivel/Curso de línea nº %d", line, 1);
  if (GroupsGiven(r) < 1)
    AddRowError("SErrSinNGrup", "No se ha asignado ningún Nº de grupos en línea nº %d", line, 0);
  // One filled code among the columns is enough; whether it names a known teacher is left to
  // CompareWithLines.
  if (std::none_of(std::begin(r.TeacherCodes), std::end(r.TeacherCodes),
                   [](const char* code) { return code[0] != '\0'; }))
    AddRowError("SErrSinProf", "No se ha asignado ningún profesor en línea nº %d", line, 0);
}
