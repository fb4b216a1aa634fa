/*
 * Brings numbers of the loaded model into the ranges its table columns take and tells the user
 * what was changed. ClampStoredNumbers passes one TClamp through the kinds of record; it corrects
 * values in place and adds a line per change to a shared list. ShowClampedNumbers turns that list
 * into a single box.
 */
#include "storage/stored_ranges.h"

#include <cstring>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"

namespace {

constexpr int ColumnMax = 32767;   // the widest whole number a table column holds
constexpr int MaxFillStyle = 7;    // the brush styles
constexpr int MaxPupils = 999;     // three digits, as NALUM takes them
constexpr int MaxGroupsPerTeacher = 99;  // two characters
constexpr int MaxShownLines = 20;

// Keeps a reference to the caller's list, so the list must outlive it.
class TClamp {
 public:
  explicit TClamp(std::vector<std::string>& lines) : lines_(lines) {}

  // T lets byte and wider fields share one body; both limits must fit in T, as 99 does in a byte.
  // With the range 0 to 7 a fill style of 9 becomes 7 and is reported as "9 -> 7", while -3
  // becomes 0.
  template <typename T>
  void operator()(T& value, int low, int high, const std::string& record, const char* field) {
    const int before = value;
    if (before >= low && before <= high) return;
    value = static_cast<T>(before < low ? low : high);
    lines_.push_back(record + ", " + SourceText(field) + ": " + std::to_string(before) + " -> " +
                     std::to_string(static_cast<int>(value)));
  }

 private:
  std::vector<std::string>& lines_;
};

// An abbreviation may fill its field without a terminator, so width, the size of the field, bounds
// the read.
std::string Named(const char* kind, const char* abbrev, std::size_t width) {
  return SourceText(kind) + " " + std::string(abbrev, strnlen(abbrev, width));
}

// Users count from 1: index 0 is shown as 1.
std::string Numbered(const char* kind, int index) { return SourceText(kind) + " " + std::to_string(index + 1); }

void ClampSubjects(TClamp& clamp) {
  for (int i = 0; i < SubjectNameCount; ++i) {
    TSubjectNameRec& s = SubjectNames[i];
    const std::string name = Named("Asignatura", s.Abbrev, sizeof s.Abbrev);
    clamp(s.FillStyle, 0, MaxFillStyle, name, "estilo de fondo");
    clamp(s.UsedAsActivity, 0, 1, name, "actividad");
  }
}

// MaxPerDay has two meanings: the daily maximum of hours for a teacher, the number of pupils for a
// group or room. MinPerDay is therefore checked for teachers only.
void ClampEntities(TClamp& clamp, TEntityRec* records, int count, const char* kind, bool teachers) {
  for (int i = 0; i < count; ++i) {
    TEntityRec& e = records[i];
    const std::string name = Named(kind, e.Abbrev, sizeof e.Abbrev);
    clamp(e.LineNo, 0, ColumnMax, name, "número");
    if (teachers) {
      clamp(e.MaxPerDay, 0, ColumnMax, name, "máx. horas día");
      clamp(e.MinPerDay, 0, ColumnMax, name, "mín. horas día");
    } else {
      clamp(e.MaxPerDay, 0, ColumnMax, name, "nº de alumnos");
    }
  }
}

void ClampLines(TClamp& clamp) {
  for (int i = 0; i < AssignmentCount; ++i)
    clamp(Assignments[i].Pupils, 0, MaxPupils, Numbered("Línea de asignatura", i), "nº de alumnos");
  for (int i = 0; i < TeacherAssignmentCount; ++i)
    for (uint8_t& groups : TeacherAssignments[i].GroupsPerTeacher)
      clamp(groups, 0, MaxGroupsPerTeacher, Numbered("Asignación de profesores", i), "nº de grupos");
  for (int i = 0; i < DepartmentLineCount; ++i) {
    TDepartmentLineRec& d = DepartmentLines[i];
    const std::string name = Numbered("Línea de departamento", i);
    clamp(d.GroupCount, 0, ColumnMax, name, "nº de grupos");
    for (int32_t& groups : d.GroupsPerTeacher) clamp(groups, 0, MaxGroupsPerTeacher, name, "grupos por profesor");
  }
  // Connections has no count in use, so the whole table is checked. Its entries are named by their
  // plain index, without the 1 that Numbered adds.
  for (int c = 0; c < ConnectionTableSize; ++c)
    clamp(Connections[c].FillStyle, 0, MaxFillStyle, SourceText("Conexión ") + std::to_string(c),
          "estilo de fondo");
}

}  // namespace

// The record counts bound the loops and are not corrected here, so they must lie within their
// arrays before the call.
std::vector<std::string> ClampStoredNumbers() {
  std::vector<std::string> lines;
  TClamp clamp(lines);
  ClampSubjects(clamp);
  ClampEntities(clamp, Groups, GroupCount, "Grupo", false);
  ClampEntities(clamp, Teachers, TeacherCount, "Profesor", true);
  ClampEntities(clamp, Rooms, RoomCount, "Aula", false);
  ClampLines(clamp);
  return lines;
}

void ShowClampedNumbers(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::string text = LookupText("SValoresCorregidos",
                                "El archivo tenía valores fuera de rango; se han corregido:", nullptr);
  // Of 25 lines the first 20 are shown and the closing line speaks of 5 more; with 20 or fewer
  // there is no closing line.
  const int shown = static_cast<int>(lines.size()) < MaxShownLines ? static_cast<int>(lines.size()) : MaxShownLines;
  for (int i = 0; i < shown; ++i) text += "\n" + lines[i];
  if (shown < static_cast<int>(lines.size()))
    text += "\n" + SourceText(FormatText("(y %d más)", static_cast<int>(lines.size()) - shown));
  KernelWindow().MessageBox(text.c_str(), CaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}
