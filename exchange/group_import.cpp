// The import of groups by type: one assignment line per group and listed
// subject, with the course's weekly hours, a session pattern made from
// them and the course's connection number, without teacher or room.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "exchange/exchange_import.h"
#include "exchange/import_run.h"
#include "exchange/import_tables.h"
#include "exchange/tables/exchange_tables.h"
#include "kernel/model.h"
#include "platform/db/table.h"
#include "platform/system/files.h"

namespace {

constexpr int SubjectsPerGroup = 20;
constexpr int LastConnection = 999;

std::string GroupKey(const TTable& group) {
  return Text(group, "TURNO") + Text(group, "NIVEL") + Text(group, "CURSO") + Text(group, "GRUPO");
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Numbers the connections in key order, a new number where the key
// changes, up to the last number; the keys numbered, with their numbers.
std::map<std::string, int> NumberConnections(TTable& conex) {
  std::map<std::string, int> numbers;
  std::string previous;
  int number = 0;
  for (conex.First(); !conex.Eof(); conex.Next()) {
    const std::string key = Text(conex, "TNCCON");
    const int next = number == 0 || key != previous ? number + 1 : number;
    if (next > LastConnection) break;
    number = next;
    previous = key;
    numbers.emplace(key, number);
    conex.Edit();
    Put(conex, "NCON", number);
    conex.Post();
  }
  return numbers;
}

struct TGroupImport {
  TTable& types;
  TTable& groups;
  TTable& courseSubjects;
  TTable& lines;
  std::map<std::string, int> connections;
  std::set<std::string> repeatKeys;
  int made = 0;
  int leftOut = 0;

  void Run() {
    lines.EmptyTable();
    for (types.First(); !types.Eof(); types.Next()) {
      const std::string typeKey = Text(types, "TNCG");
      for (groups.First(); !groups.Eof(); groups.Next())
        if (GroupKey(groups) == typeKey) SubjectLines();
    }
    if (leftOut > 0) WarnRowsLeftOut("ASIG", leftOut);
  }

  void SubjectLines() {
    for (int n = 1; n <= SubjectsPerGroup; ++n) {
      const std::string number = std::to_string(n);
      const std::string subject = Text(types, ("ASIG" + number).c_str());
      const std::string connection = Text(types, ("CON" + number).c_str());
      const std::string division = Text(types, ("DIV" + number).c_str());
      if (subject.empty() || !repeatKeys.insert(Upper(GroupKey(groups) + subject + division)).second) continue;
      if (made >= AssignmentCapacity) {
        ++leftOut;
        continue;
      }
      Line(subject, connection);
    }
  }

  void Line(const std::string& subject, const std::string& connection) {
    lines.Append();
    Put(lines, "N", made + 1);
    Put(lines, "ID", made);
    Put(lines, "ASIG", subject);
    Put(lines, "PROF", "");
    Put(lines, "GRUP", Text(groups, "ABREV"));
    Put(lines, "AULA0", "");
    Put(lines, "NALUM", 0);
    if (FindCourseSubject(subject)) Hours(connection);
    lines.Post();
    ++made;
  }

  bool FindCourseSubject(const std::string& subject) {
    const std::string level = Text(groups, "NIVEL");
    const std::string course = Text(groups, "CURSO");
    for (courseSubjects.First(); !courseSubjects.Eof(); courseSubjects.Next())
      if (Text(courseSubjects, "NIVEL") == level && Text(courseSubjects, "CURSO") == course &&
          Text(courseSubjects, "ASIG") == subject)
        return true;
    return false;
  }

  void Hours(const std::string& connection) {
    const float hours = static_cast<float>(courseSubjects.FieldByName("HORAS")->AsFloat());
    const std::string pattern = SessionPattern(hours, DayCount);
    Put(lines, "NHORAS", HoursText(hours));
    Put(lines, "SESI", pattern);
    if (connection.empty()) return;
    const auto found = connections.find(Text(types, "TNC") + connection);
    if (found == connections.end()) return;
    Put(lines, "NCON", found->second);
    Put(lines, "SESICON", pattern);
  }
};

}  // namespace

// Whole hours, and "½" for a half, as the program writes hours.
std::string HoursText(double hours) {
  const long long halves = static_cast<long long>(std::floor(std::max(hours, 0.0) * 2));
  return std::to_string(halves / 2) + (halves % 2 ? "\xBD" : "");
}

std::string SessionPattern(double hours, int dayCount) {
  const int n = static_cast<int>(std::clamp(std::trunc(hours), 0.0, 99.0));
  if (hours <= dayCount) return std::string(std::min(n, 14), '1');
  return std::string(std::min(n / 2, 14), '2') + (n % 2 ? "1" : "");
}

int ImportarDatosGrupos() {
  PrepareImport();
  return RunImport([] {
    ImportNameTables();
    if (!FileExists(std::string(ExchangeFolder) + "\\TIPGRUP.DBF")) return;
    TTableObject types = OpenTableObject(ExchangeFolder, "TIPGRUP");
    TTableObject conex = OpenTableObject(ExchangeFolder, "CONEX", "TNCCON");
    TTableObject lines = OpenTableObject(WorkingDatabase, "ASIG");
    TTableObject groups = OpenTableObject(ExchangeFolder, "GRUPOST");
    TTableObject courseSubjects = OpenTableObject(ExchangeFolder, "ASIGCURT");
    TGroupImport import{*types, *groups, *courseSubjects, *lines, NumberConnections(*conex), {}};
    import.Run();
  });
}
