// The layouts of the department tool's four tables. Another program reads
// them: names, types, widths and tags stay as they are.
#include <initializer_list>
#include <string>

#include "dataentry/department_exchange.h"
#include "kernel/model.h"
#include "platform/system/files.h"

namespace {

// Deletes and rebuilds four dBASE tables from the layouts written here, and opens a table of the
// same database by name. CreateDepartmentExchangeTables makes the folder first, then Create turns
// each layout into fields and index tags. Old files are deleted by folder path while tables are
// created and opened through the database name, so both have to lead to the same folder.
constexpr const char* DatabaseName = "MirtalDepart";

struct TColumn {
  std::string Name;
  TFieldType Type;
  int Size;
};

TColumn C(const std::string& name, int size) { return {name, ftString, size}; }
TColumn S(const std::string& name) { return {name, ftSmallint, 0}; }
TColumn F(const std::string& name) { return {name, ftFloat, 0}; }

struct TLayout {
  const char* File;  // spelled as the tool expects it
  std::initializer_list<TColumn> Columns;
  std::initializer_list<const char*> Tags;  // ascending, named after their field
};

void AddHourColumns(TTable& table) {
  // HORA1 to HORA20 follow the layout's own columns. WriteWeek fills the same twenty names, so the
  // two loops change together.
  for (int k = 1; k <= 20; ++k) table.FieldDefs.Add("HORA" + std::to_string(k), ftString, 20);
}

void Create(const TLayout& layout, bool hours = false) {
  const std::string base = DepartmentExchangeFolder() + "\\" + layout.File;
  // The index file goes with its table: a layout without tags, such as Depart, creates no index
  // that would replace an old one.
  DeleteFile(base + ".dbf");
  DeleteFile(base + ".mdx");
  TTable table;
  table.SetDatabaseName(DatabaseName);
  table.SetTableName(layout.File);
  table.SetTableType(ttDBase);
  for (const TColumn& c : layout.Columns) table.FieldDefs.Add(c.Name, c.Type, c.Size);
  if (hours) AddHourColumns(table);
  for (const char* tag : layout.Tags) table.IndexDefs.Add(tag, tag);
  table.CreateTable();
}

}  // namespace

std::string DepartmentExchangeFolder() { return StartFolder + "\\Departamentos"; }

std::unique_ptr<TTable> OpenDepartmentTable(const char* name) {
  auto table = std::make_unique<TTable>();
  table->SetDatabaseName(DatabaseName);
  table->SetTableName(name);
  table->SetTableType(ttDBase);
  table->Open();
  return table;
}

void CreateDepartmentExchangeTables() {
  ForceFolders(DepartmentExchangeFolder());
  // The only table with hour columns, and the only one without tags.
  Create({"Depart", {C("DEPART", 40), S("NDIAS"), S("NHORAS"), S("USARMH")}, {}}, true);
  Create({"Profe",
          {C("NOMBRE", 40), C("ABREV", 4), F("THORAS"), C("DEPART", 40), C("CUAD1", 200), C("CUAD2", 200)},
          {"NOMBRE", "ABREV"}});
  Create({"asigdepart",
          {C("ASIG", 4), C("ASIGTEXT", 100), C("NIVEL", 5), C("CURSO", 3), S("NGRUPOS"), F("NHORAS"),
           S(UsedGroupsField), F("THORAS")},
          {"ASIGTEXT"}});
  Create({"AsigDeProf",
          {C("PROF", 4), C("ASIG", 4), C("ASIGTEXT", 100), C("NIVEL", 5), C("CURSO", 3), S(TeacherGroupsField),
           F("THORASPROF")},
          {"PROF", "ASIGTEXT"}});
}
