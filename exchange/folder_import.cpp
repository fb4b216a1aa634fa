// The import of a data set kept in the program's own table layouts in the
// folder Import of the start folder, with availability, conditions and
// connections.
#include <string>
#include <vector>

#include "exchange/exchange_import.h"
#include "exchange/import_run.h"
#include "exchange/import_tables.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"

namespace {

std::string ImportFolder() { return StartFolder + "\\Import"; }

void Copy(const TTable& s, TTable& t, std::initializer_list<const char*> fields) {
  for (const char* f : fields) Put(t, f, Text(s, f));
}

void Availability(const TTable& s, TTable& t) {
  for (const char* f : {"CUAD1", "CUAD2"}) {
    const std::string cells = Text(s, f);
    Put(t, f, cells.empty() ? FreeAvailability() : cells);
  }
}

void Numbering(TTable& t, int n, int i) {
  Put(t, "N", n);
  Put(t, "ID", i);
}

void Assignment(const TTable& s, TTable& t, int i) {
  Numbering(t, i + 1, i);
  Copy(s, t, {"ASIG", "PROF", "GRUP"});
  Put(t, "AULA0", Text(s, "AULA"));
  Put(t, "NALUM", 0);
  Put(t, "NHORAS", WholeHours(Text(s, "NHORAS")));
  Put(t, "SESI", Text(s, "SESI").substr(0, 14));
  Copy(s, t, {"TIPO", "NCON"});
  Put(t, "SESICON", Text(s, "SESICON").substr(0, 14));
  if (s.FindField("NCONFLEX")) Put(t, "NCONFLEX", Text(s, "NCONFLEX"));
  Copy(s, t, {"EDIFICIO", "PREF"});
}

void SubjectName(const TTable& s, TTable& t, int i) {
  Numbering(t, i + 1, i);
  Copy(s, t, {"NOMBRE", "ABREV", "ABREV8"});
  Put(t, "COLORFONDO", DefaultColor(i));
  Put(t, "COLORFUENT", 0);
  Put(t, "ESTILOFOND", 5);
  Put(t, "POND", 1);
}

void Group(const TTable& s, TTable& t, int i) {
  Numbering(t, 10 * (i + 1), i);
  Copy(s, t, {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "PREF"});
  Put(t, "MAXALUM", s.FieldByName("MAXALUM")->AsInteger());
  Availability(s, t);
  if (s.FindField("DESCRIP")) Put(t, "DESCRIP", Text(s, "DESCRIP"));
}

void Teacher(const TTable& s, TTable& t, int i) {
  Numbering(t, 10 * (i + 1), i);
  Copy(s, t, {"ABREV", "NOMBRE", "DEPART", "PREF"});
  const int most = s.FieldByName("MAXHDIA")->AsInteger();
  const int least = s.FieldByName("MINHDIA")->AsInteger();
  Put(t, "MAXHDIA", most ? most : 5);
  Put(t, "MINHDIA", least ? least : 2);
  Availability(s, t);
}

void Room(const TTable& s, TTable& t, int i) {
  Numbering(t, 10 * (i + 1), i);
  Copy(s, t, {"ABREV", "NOMBRE", "EDIFICIO", "PREF"});
  Put(t, "MAXALUM", s.FieldByName("MAXALUM")->AsInteger());
  Availability(s, t);
}

struct TFolderTable {
  const char* File;
  const char* Source;
  const char* Target;
  int Capacity;
  std::vector<const char*> Fields;  // read from every row
  TRowFill Fill;
};

const std::vector<TFolderTable>& FolderTables() {
  static const std::vector<TFolderTable> tables = {
      {"ASIG.DBF", "ASIG", "ASIG", AssignmentCapacity,
       {"ASIG", "PROF", "GRUP", "AULA", "NHORAS", "SESI", "TIPO", "NCON", "SESICON", "EDIFICIO", "PREF"}, Assignment},
      {"NOMASG.DBF", "NOMASG", "NOMASG", SubjectNameCapacity, {"NOMBRE", "ABREV", "ABREV8"}, SubjectName},
      {"GRUP.DBF", "GRUP", "GRUP", GroupCapacity,
       {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "PREF", "MAXALUM", "CUAD1", "CUAD2"}, Group},
      {"PROF.DBF", "prof", "PROF", TeacherCapacity,
       {"ABREV", "NOMBRE", "DEPART", "PREF", "MAXHDIA", "MINHDIA", "CUAD1", "CUAD2"}, Teacher},
      {"aula.dbf", "aula", "AULA", RoomCapacity, {"ABREV", "NOMBRE", "EDIFICIO", "PREF", "MAXALUM", "CUAD1", "CUAD2"},
       Room},
  };
  return tables;
}

// A table of another layout stops the import before anything is written.
void CheckLayouts() {
  for (const TFolderTable& t : FolderTables()) {
    if (!FileExists(ImportFolder() + "\\" + t.File)) continue;
    const TTableObject source = OpenTableObject(ImportFolder(), t.Source);
    for (const char* field : t.Fields)
      if (!source->FindField(field))
        DatabaseError(FormatText(
            SourceText("La tabla %s de la carpeta Import no tiene el campo %s. No se ha importado nada.").c_str(),
            t.File, field));
  }
}

}  // namespace

int ImportarDatosGestionP10() {
  PrepareImport();
  return RunImport([] {
    CheckLayouts();
    for (const TFolderTable& t : FolderTables())
      CopyTableIfPresent(ImportFolder(), t.File, t.Source, t.Target, t.Capacity, t.Fill);
  });
}
