// The department tool's answers taken back: the tables copied into the
// exchange folder, each teacher's group count into the department lines,
// the teachers' availability into the teachers table.
#include <string>

#include "dataentry/department_exchange.h"
#include "dataentry/table_fields.h"
#include "platform/system/files.h"
#include "storage/file_io.h"

namespace {

// Copies the department tool's files into the exchange folder and merges two of its tables into
// the program's own. TakeTeacherGroups matches each assigned row to a marked line and stores the
// teacher and group count in one of its numbered PR and NGR pairs; TakeAvailability finds teachers
// by abbreviation and replaces their CUAD fields. Both read whatever the folder holds at that
// moment, so the copy has to come before them.
constexpr int TeacherSlots = 10;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Slot(const char* field, int k) { return field + std::to_string(k); }

bool SameLine(TTable& lines, const std::string& department, TTable& row) {
  return lines.FieldByName("MARCA")->AsBoolean() && ColumnText(&lines, "DEPART") == department &&
         ColumnText(&lines, "ASIG") == ColumnText(&row, "ASIG") &&
         ColumnText(&lines, "NIVEL") == ColumnText(&row, "NIVEL") &&
         ColumnText(&lines, "CURSO") == ColumnText(&row, "CURSO");
}

// The teacher's slot of the line, else the first empty one; 0 when the
// line has ten other teachers.
int SlotFor(TTable& lines, const std::string& teacher) {
  // The whole line is searched for the teacher before an empty slot is accepted. With PR1 empty
  // and the teacher in PR2 the answer is 2, so importing again replaces the count instead of
  // listing the teacher twice.
  for (int k = 1; k <= TeacherSlots; ++k)
    if (ColumnText(&lines, Slot("PR", k).c_str()) == teacher) return k;
  for (int k = 1; k <= TeacherSlots; ++k)
    if (ColumnText(&lines, Slot("PR", k).c_str()).empty()) return k;
  return 0;
}

bool TakeRow(TTable& lines, const std::string& teacher, int groups) {
  const int k = SlotFor(lines, teacher);
  if (k == 0) return false;
  lines.Edit();
  Put(&lines, Slot("PR", k).c_str(), teacher);
  Put(&lines, Slot("NGR", k).c_str(), std::to_string(groups));
  lines.Post();
  return true;
}

}  // namespace

std::string CopyIntoExchangeFolder(const std::string& source) {
  const std::string folder = DepartmentExchangeFolder();
  ForceFolders(folder);
  for (const std::string& name : FileNamesIn(source)) {
    const std::string lower = LowerCaseName(name);
    if (!EndsWith(lower, ".dbf") && !EndsWith(lower, ".mdx")) continue;
    const std::string from = source + "\\" + name;
    const std::string to = folder + "\\" + lower;
    // The source may be the exchange folder itself; a file is then already in place and must not
    // be copied onto itself.
    if (SamePlace(from, to)) continue;
    // The destination is the first argument here.
    if (!CopyFileBytes(to, from)) return name;
  }
  return {};
}

int TakeTeacherGroups(const std::string& department, TTable& lines, const std::function<void()>& posted) {
  auto rows = OpenDepartmentTable("AsigDeProf");
  int taken = 0;
  TQuietWalk walk(&lines);
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const std::string teacher = ColumnText(rows.get(), "PROF");
    const int groups = Number(rows.get(), TeacherGroupsField);
    if (teacher.empty() || groups == 0) continue;
    for (lines.First(); !lines.Eof(); lines.Next()) {
      if (!SameLine(lines, department, *rows)) continue;
      ++taken;
      // A line with no slot left does not end the search: the next matching line is tried, and the
      // first one that takes the teacher ends it. The callback runs after the post, before the
      // cursor moves on.
      if (TakeRow(lines, teacher, groups)) {
        posted();
        break;
      }
    }
  }
  return taken;
}

int TakeAvailability(const std::string& department, TTable& teachers) {
  auto profe = OpenDepartmentTable("Profe");
  TFillingScope filling;
  if (!teachers.Active()) teachers.Open();
  // FindKey searches the index in use, so ABREV has to be selected before the loop.
  teachers.SetIndexName("ABREV");
  int found = 0;
  for (profe->First(); !profe->Eof(); profe->Next()) {
    if (ColumnText(profe.get(), "DEPART") != department) continue;
    // A teacher unknown to the program is skipped, never added.
    if (!teachers.FindKey({ColumnText(profe.get(), "ABREV")})) continue;
    ++found;
    teachers.Edit();
    Put(&teachers, "CUAD1", ColumnText(profe.get(), "CUAD1"));
    Put(&teachers, "CUAD2", ColumnText(profe.get(), "CUAD2"));
    teachers.Post();
  }
  teachers.SetIndexName("N");
  return found;
}
