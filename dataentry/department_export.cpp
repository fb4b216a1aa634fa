// The department shown, written into the exchange folder for the
// department tool, and the folder copied where the user wants it.
#include <string>
#include <vector>

#include "dataentry/department_exchange.h"
#include "dataentry/filter_terms.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "platform/system/files.h"
#include "storage/settings.h"

namespace {

// Writes one department into the exchange tables and copies the exchange folder elsewhere.
// WriteDepartmentExchange writes the week, gathers the marked lines once into memory, writes them
// to asigdepart, and then repeats them under each teacher of the department. Rows are appended, so
// tables that already hold rows keep them and grow. The teachers table stays filtered to the
// department afterwards.
struct TExportLine {
  std::string Subject, Text, Level, Course;
  int Groups;
  double Hours;  // weekly hours of one group
};

// "Name (LEVEL - COURSE )"; the code stands for a subject the list lacks.
std::string LineText(TTable& subjects, const std::string& code, const std::string& level,
                     const std::string& course) {
  const TValue name = subjects.Lookup("ABREV", {code}, "NOMBRE");
  return (name.IsNull() ? code : name.AsString()) + " (" + level + " - " + course + " )";
}

std::vector<TExportLine> MarkedLines(const std::string& department, TTable& lines) {
  TTable subjects;  // a cursor of its own: the lookups' list stays put
  subjects.SetDatabaseName("Mirtal");
  subjects.SetTableName("Nomasg.dbf");
  subjects.Open();
  std::vector<TExportLine> marked;
  TQuietWalk walk(&lines);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    // The department is compared on every line, so the result holds even when the caller has not
    // filtered the table.
    if (!lines.FieldByName("MARCA")->AsBoolean() || ColumnText(&lines, "DEPART") != department) continue;
    // ParseHalfHours counts in half hours: a result of 3 becomes 1.5 hours.
    TExportLine line{ColumnText(&lines, "ASIG"), "", ColumnText(&lines, "NIVEL"), ColumnText(&lines, "CURSO"),
                     Number(&lines, "NGRUPOS"), ParseHalfHours(ColumnText(&lines, "NHORAS").c_str()) * 0.5};
    line.Text = LineText(subjects, line.Subject, line.Level, line.Course);
    marked.push_back(line);
  }
  return marked;
}

void WriteWeek(const std::string& department) {
  auto table = OpenDepartmentTable("Depart");
  table->Append();
  Put(table.get(), "DEPART", department);
  PutNumber(table.get(), "NDIAS", DayCount);
  PutNumber(table.get(), "NHORAS", HourCount);
  PutNumber(table.get(), "USARMH", HalfHourMode);
  // Takes every second label: HORA1 from entry 0, HORA2 from entry 2, HORA20 from entry 38.
  // HourLabels therefore needs at least 39 entries.
  for (int k = 1; k <= 20; ++k)
    Put(table.get(), ("HORA" + std::to_string(k)).c_str(),
        FieldString(HourLabels[2 * (k - 1)].Label, sizeof HourLabels[0].Label));
  table->Post();
}

void WriteLines(const std::vector<TExportLine>& marked) {
  auto table = OpenDepartmentTable("asigdepart");
  for (const TExportLine& line : marked) {
    table->Append();
    Put(table.get(), "ASIG", line.Subject);
    Put(table.get(), "NIVEL", line.Level);
    Put(table.get(), "CURSO", line.Course);
    Put(table.get(), "ASIGTEXT", line.Text);
    PutNumber(table.get(), "NGRUPOS", line.Groups);
    table->FieldByName("NHORAS")->SetAsFloat(line.Hours);
    PutNumber(table.get(), UsedGroupsField, 0);
    // Three groups of 1.5 hours each give 4.5.
    table->FieldByName("THORAS")->SetAsFloat(line.Groups * line.Hours);
    table->Post();
  }
}

void WriteTeacher(TTable& teachers, const std::string& department, TTable& profe) {
  profe.Append();
  Put(&profe, "NOMBRE", ColumnText(&teachers, "NOMBRE"));
  Put(&profe, "ABREV", ColumnText(&teachers, "ABREV"));
  profe.FieldByName("THORAS")->SetAsFloat(0);
  Put(&profe, "DEPART", department);
  // The dots fill CUAD1 to its full width of 200. TakeAvailability copies both CUAD fields back as
  // they stand, so a row the tool leaves alone brings these starting values into the teachers
  // table.
  Put(&profe, "CUAD1", std::string(200, '.'));
  Put(&profe, "CUAD2", "");
  profe.Post();
}

void WriteTeacherLines(const std::string& teacher, const std::vector<TExportLine>& marked, TTable& rows) {
  for (const TExportLine& line : marked) {
    rows.Append();
    Put(&rows, "PROF", teacher);
    Put(&rows, "ASIG", line.Subject);
    Put(&rows, "ASIGTEXT", line.Text);
    Put(&rows, "NIVEL", line.Level);
    Put(&rows, "CURSO", line.Course);
    // Zero means nothing assigned yet: TakeTeacherGroups skips such rows, so a teacher's untouched
    // lines change nothing on import.
    PutNumber(&rows, TeacherGroupsField, 0);
    rows.FieldByName("THORASPROF")->SetAsFloat(0);
    rows.Post();
  }
}

}  // namespace

void WriteDepartmentExchange(const std::string& department, TTable& lines, TTable& teachers) {
  WriteWeek(department);
  const std::vector<TExportLine> marked = MarkedLines(department, lines);
  WriteLines(marked);
  auto profe = OpenDepartmentTable("Profe");
  auto rows = OpenDepartmentTable("AsigDeProf");
  teachers.SetFiltered(false);
  // A quote in the name is doubled, otherwise it would end the filter's text early. The filter is
  // off while its text changes and is set before a closed table is opened.
  teachers.SetFilter("DEPART='" + QuotedValue(department) + "'");
  teachers.SetFiltered(true);
  if (!teachers.Active()) teachers.Open();
  for (teachers.First(); !teachers.Eof(); teachers.Next()) {
    WriteTeacher(teachers, department, *profe);
    WriteTeacherLines(ColumnText(&teachers, "ABREV"), marked, *rows);
  }
}

// Stops at the first file that cannot be copied and returns its name as listed in the folder; the
// files copied before it stay. An empty result means that no copy failed.
std::string CopyExchangeFolderTo(const std::string& destination) {
  const std::string folder = DepartmentExchangeFolder();
  for (const std::string& name : FileNamesIn(folder)) {
    const std::string source = folder + "\\" + name;
    const std::string target = destination + "\\" + LowerCaseName(name);
    if (FileExists(target)) DeleteFile(target);
    if (FileExists(source) && !CopyNewFile(source, target)) return name;
  }
  return {};
}
