/*
 * Fills a table's field and index definitions with one of twenty fixed layouts, and pairs the
 * working tables' names with theirs. DeclareSchema empties both definition lists and passes the
 * table to the builder of the chosen layout. The builders append, columns first and tags after, so
 * the order of their calls and lists becomes the order of fields and tags. They do not clear
 * anything themselves and rely on DeclareSchema for an empty start. Nothing here opens a table or
 * writes one to disk.
 */
#include "storage/table_schema.h"

#include <initializer_list>

#include "platform/db/table.h"

namespace {

struct TColumn {
  const char* Name;
  TFieldType Type;
  // Width in characters for string columns; the helpers for the other types pass 0.
  int Size;
};

constexpr TColumn S(const char* name) { return {name, ftSmallint, 0}; }
constexpr TColumn I(const char* name) { return {name, ftInteger, 0}; }
constexpr TColumn F(const char* name) { return {name, ftFloat, 0}; }
constexpr TColumn L(const char* name) { return {name, ftBoolean, 0}; }
constexpr TColumn C(const char* name, int size) { return {name, ftString, size}; }

using TColumns = std::initializer_list<TColumn>;
using TNames = std::initializer_list<const char*>;

// Appends after whatever is defined already, so a builder may call it and then add further columns
// in a loop.
void AddColumns(TTable& t, TColumns columns) {
  for (const TColumn& c : columns) t.FieldDefs.Add(c.Name, c.Type, c.Size);
}

// Ascending single-field tags named after their field.
void AddTags(TTable& t, TNames fields, TIndexOptions options = 0) {
  // The name goes in twice, as tag name and as key. That is why a table can be opened with
  // SetIndexName("ABREV") to search by that field.
  for (const char* f : fields) t.IndexDefs.Add(f, f, options);
}

void Subjects(TTable& t) {
  // Column names must fit the ten characters dBASE allows; COLORFUENT and ESTILOFOND use them all.
  // ABREV has the same width, 4, as the ASIG column of the other layouts.
  AddColumns(t, {S("N"), S("N2"), S("ID"), C("ABREV", 4), C("ABREV8", 8), C("NOMBRE", 40), S("POND"),
                 S("ACTIV"), C("COLORFUENT", 10), C("COLORFONDO", 10), S("ESTILOFOND")});
  AddTags(t, {"N", "N2", "ABREV", "ABREV8", "NOMBRE", "POND", "ACTIV"});
}

void Assignments(TTable& t) {
  AddColumns(t, {S("N"), S("N2"), S("ID"), C("ASIG", 4), C("GRUP", 4), C("PROF", 4), C("AULA0", 4),
                 C("AULA1", 4), C("AULA2", 4), C("AULA3", 4), C("AULA4", 4), C("ACTIV", 4),
                 C("NALUM", 4), C("NHORAS", 3), C("SESI", 28), C("TIPO", 1), C("NCON", 3),
                 C("SESICON", 28), C("NCONFLEX", 3), C("NIVELCON", 2), C("EDIFICIO", 1),
                 C("PREF", 80), S("PROFN"), S("GRUPN"), S("AULAN")});
  // AULA0 to AULA4 get a tag each, so no single index finds a room whichever of the five columns
  // holds it.
  AddTags(t, {"N", "N2", "ID", "ASIG", "GRUP", "PROF", "AULA0", "AULA1", "AULA2", "AULA3", "AULA4",
              "ACTIV", "NCON", "NCONFLEX", "NIVELCON", "EDIFICIO", "PROFN", "GRUPN", "AULAN"});
}

// Shared by the teacher, group and room layouts: a change of width here changes all three.
constexpr TColumn Cuad1 = C("CUAD1", 200);
constexpr TColumn Cuad2 = C("CUAD2", 200);

void Teachers(TTable& t) {
  AddColumns(t, {S("N"), S("ID"), C("NOMBRE", 40), C("ABREV", 4), S("MAXHDIA"), S("MINHDIA"),
                 C("DEPART", 40), C("PREF", 80), Cuad1, Cuad2});
  AddTags(t, {"N", "NOMBRE", "ABREV", "DEPART"});
}

void Groups(TTable& t) {
  AddColumns(t, {S("N"), S("ID"), C("ABREV", 4), C("TURNO", 1), C("NIVEL", 5), C("CURSO", 3),
                 C("GRUPO", 1), S("MAXALUM"), C("DESCRIP", 40), C("TUTOR", 4), C("PREF", 80), Cuad1,
                 Cuad2});
  AddTags(t, {"N", "ABREV"});
  // AddTags can't make this one, since its key is an expression and not a field name. The joined
  // widths 1+5+3+1 give a ten-character key that sorts by TURNO, then NIVEL, CURSO and GRUPO.
  t.IndexDefs.Add("TNCG", "TURNO+NIVEL+CURSO+GRUPO", ixExpression);
}

void Rooms(TTable& t) {
  AddColumns(t, {S("N"), S("ID"), C("ABREV", 4), C("NOMBRE", 40), S("MAXALUM"), C("EDIFICIO", 1),
                 C("PREF", 80), Cuad1, Cuad2});
  AddTags(t, {"N", "ABREV", "NOMBRE", "EDIFICIO"});
}

void Connections(TTable& t) {
  AddColumns(t, {C("ABREV", 4), C("COLORFUENT", 10), C("COLORFONDO", 10), S("ESTILOFOND")});
  AddTags(t, {"ABREV"});
}

// The one layout without tags: there is no index name to select, and its rows are read in record
// order.
void Errors(TTable& t) {
  AddColumns(t, {C("TEXTO", 100), C("TABLA", 20), S("LINEA"), S("ITEM")});
}

// Ten candidate teachers: PRk and NGRk, with GRk when groups is set.
void AddTeacherColumns(TTable& t, bool groups) {
  // The columns of each k stand together: PR1, NGR1, PR2, NGR2 and so on, or PR1, NGR1, GR1, PR2
  // with groups. The step between teachers is thus 2 or 3 fields, so reach these columns by name
  // and not by a fixed offset.
  for (int k = 1; k <= 10; ++k) {
    const std::string n = std::to_string(k);
    t.FieldDefs.Add("PR" + n, ftString, 4);
    t.FieldDefs.Add("NGR" + n, ftString, 2);
    if (groups) t.FieldDefs.Add("GR" + n, ftString, 20);
  }
}

void TeacherAssignments(TTable& t) {
  // Six columns come before the teacher ones, which makes 6 + 20 = 26 in file order.
  AddColumns(t, {S("N"), S("N2"), S("ID"), C("ASIG", 4), C("NIVEL", 5), C("CURSO", 3)});
  AddTeacherColumns(t, false);
  AddTags(t, {"N", "N2", "ASIG", "NIVEL", "CURSO"});
}

void SolutionRows(TTable& t) {
  AddColumns(t, {C("ASIG", 4), C("PROF", 4), C("CODGRUPO", 4), C("TURNO", 1), C("NIVEL", 5),
                 C("CURSO", 3), C("GRUPO", 1), C("AULA", 4), C("TAREA", 4), S("DIA"), F("HORA"),
                 F("SESIONES")});
  AddTags(t, {"ASIG", "PROF"});
}

// DIAHORA holds a day's whole name (20 characters at most) and its hour,
// " (20.5)".
void SessionList(TTable& t) {
  // The 27 of DIAHORA is 20 for the day's name plus the 7 characters of " (20.5)"; a longer hour
  // format needs a wider column.
  AddColumns(t, {S("POSICION"), S("NUM"), C("ASIG", 4), C("PROF", 4), C("PROFR", 4), C("GRUP", 4),
                 C("GRUPR", 4), C("AULA", 4), C("AULAR", 4), C("SESION", 3), C("TIPO", 1),
                 C("CON", 3), C("CONFLEX", 3), C("NIVELCON", 2), C("DIAHORA", 27)});
  // Each of the fifteen columns has its tag. Those on string columns sort as text, so DIAHORA
  // follows the spelling of the day names and not the week.
  AddTags(t, {"POSICION", "NUM", "ASIG", "PROF", "PROFR", "GRUP", "GRUPR", "AULA", "AULAR", "SESION",
              "TIPO", "CON", "NIVELCON", "CONFLEX", "DIAHORA"});
}

void TeacherStatistics(TTable& t) {
  AddColumns(t, {S("NUM"), C("PROF", 4), C("NOMPROF", 40), F("PUESTAS"), F("SINPONER"),
                 F("HUECOS"), F("PERMANEN"), F("HDISPEXT"), C("MAXMIN", 10)});
  AddTags(t, {"NUM", "PROF", "NOMPROF"});
  // The options hold for a whole call, hence two calls: names and numbers ascend, the figures
  // start from the highest. MAXMIN is a string, so its descending order is that of text.
  AddTags(t, {"PUESTAS", "SINPONER", "HUECOS", "PERMANEN", "HDISPEXT", "MAXMIN"}, ixDescending);
}

// Seven days of 20 periods, each a one-character column "L1".."D20"; the
// first 8 periods of the first 5 days have descending tags.
void TeacherFreePeriods(TTable& t) {
  static const char* const days[] = {"L", "M", "X", "J", "V", "S", "D"};
  AddColumns(t, {S("NUM"), C("PROF", 4), C("NOMPROF", 40)});
  // Adds 7 × 20 = 140 columns to the three above, day by day: L1 to L20, then M1 and so on.
  for (const char* day : days)
    for (int p = 1; p <= 20; ++p) t.FieldDefs.Add(day + std::to_string(p), ftString, 1);
  AddTags(t, {"NUM", "PROF", "NOMPROF"});
  // Makes 5 × 8 = 40 tags, L1 to V8, and 43 with the three above. A dBASE multiple index file
  // holds at most 47, so tags for all 140 periods would not fit.
  for (int d = 0; d < 5; ++d)
    for (int p = 1; p <= 8; ++p) {
      const std::string name = days[d] + std::to_string(p);
      t.IndexDefs.Add(name, name, ixDescending);
    }
}

void CellTexts(TTable& t) {
  AddColumns(t, {C("TEXTO", 25)});
  AddTags(t, {"TEXTO"});
}

void Departments(TTable& t) {
  AddColumns(t, {C("DEP", 40), S("NPROFES"), F("THORAS"), C("CLAVE", 20)});
  AddTags(t, {"DEP"});
}

void DepartmentLines(TTable& t) {
  AddColumns(t, {S("N"), S("N2"), S("ID"), C("DEPART", 40), L("MARCA"), C("ASIG", 4), C("NIVEL", 5),
                 C("CURSO", 3), C("NHORAS", 3), C("SESI", 28), C("TIPO", 1), S("NGRUPOS"),
                 F("THORAS"), C("GRUPOS", 40), L("PROFINDET")});
  // With groups set this adds 30 columns to the 15 above, GRk included.
  AddTeacherColumns(t, true);
  AddTags(t, {"N", "N2", "DEPART", "ASIG", "NIVEL", "CURSO"});
}

void Incidents(TTable& t) {
  // NASIG is a full integer, so it can go past the 32767 where a smallint ends.
  AddColumns(t, {I("NASIG"), C("TEXTO", 200)});
  AddTags(t, {"NASIG"});
}

void ImportAssignments(TTable& t) {
  // Differs from the Assignments layout in having one AULA column instead of five, a TIPOCON, and
  // no N2 or ID; the two can't be copied field by field in order.
  AddColumns(t, {S("N"), C("ASIG", 4), C("GRUP", 4), C("PROF", 4), C("AULA", 4), C("NALUM", 4),
                 C("NHORAS", 3), C("SESI", 28), C("TIPO", 1), C("NCON", 3), C("SESICON", 28),
                 C("TIPOCON", 1), C("NIVELCON", 2), C("EDIFICIO", 1), C("PREF", 80)});
  AddTags(t, {"N", "ASIG", "GRUP", "PROF", "AULA", "NCON", "EDIFICIO"});
}

void TemplateSubjects(TTable& t) {
  AddColumns(t, {S("N"), C("ABREV", 4), C("ABREV8", 8), C("NOMBRE", 40), S("POND"),
                 C("COLORFUENT", 10), C("COLORFONDO", 10), S("ESTILOFOND")});
  AddTags(t, {"NOMBRE", "ABREV8", "ABREV", "N"});
}

void TemplateCourses(TTable& t) {
  // NIVCUR is NIVEL and CURSO joined, so its 8 must stay the sum of their 5 and 3;
  // TablaNivCurPlBeforePost builds it.
  AddColumns(t, {C("NIVCUR", 8), C("NIVEL", 5), C("CURSO", 3)});
  AddTags(t, {"NIVCUR"});
}

void TemplateCourseSubjects(TTable& t) {
  // NIVCUR repeats the width it has in TemplateCourses, because new rows copy their value from
  // there.
  AddColumns(t, {I("N"), C("NIVCUR", 8), C("ABREV", 4), C("BLOQUE", 1), C("NHORAS", 3),
                 C("SESIONES", 28)});
  AddTags(t, {"NIVCUR", "ABREV"});
}

}  // namespace

void DeclareSchema(TTable& table, TSchema schema) {
  // Without the two Clear calls, declaring a table a second time would append the layout to the
  // old definitions and double its fields.
  table.FieldDefs.Clear();
  table.IndexDefs.Clear();
  // There is no default: a new TSchema value needs its case here, or the table is left with no
  // fields at all.
  switch (schema) {
    case TSchema::NomAsg: return Subjects(table);
    case TSchema::Asig: return Assignments(table);
    case TSchema::Prof: return Teachers(table);
    case TSchema::Grup: return Groups(table);
    case TSchema::Aula: return Rooms(table);
    case TSchema::Conex: return Connections(table);
    case TSchema::Errores: return Errors(table);
    case TSchema::AsigProf: return TeacherAssignments(table);
    case TSchema::Soluc: return SolutionRows(table);
    case TSchema::SessionList: return SessionList(table);
    case TSchema::InfoProf: return TeacherStatistics(table);
    case TSchema::ProfDisp: return TeacherFreePeriods(table);
    case TSchema::TextoCel: return CellTexts(table);
    case TSchema::Depart: return Departments(table);
    case TSchema::AsigDepart: return DepartmentLines(table);
    case TSchema::Inciden: return Incidents(table);
    case TSchema::ImportAsig: return ImportAssignments(table);
    case TSchema::NomAsgPl: return TemplateSubjects(table);
    case TSchema::NivCurPl: return TemplateCourses(table);
    case TSchema::AsigCurPl: return TemplateCourseSubjects(table);
  }
}

const std::vector<TWorkingTable>& WorkingTables() {
  // Built on the first call and kept, so callers may hold the reference. Eight of the names share
  // the SessionList layout, and a change to that one reaches all eight tables. The import and
  // template layouts have no entry.
  static const std::vector<TWorkingTable> tables = {
      {"nomasg", TSchema::NomAsg},       {"asig", TSchema::Asig},
      {"prof", TSchema::Prof},           {"grup", TSchema::Grup},
      {"aula", TSchema::Aula},           {"conex", TSchema::Conex},
      {"errores", TSchema::Errores},     {"asigprof", TSchema::AsigProf},
      {"soluc", TSchema::Soluc},         {"SinColoc", TSchema::SessionList},
      {"Coloc", TSchema::SessionList},   {"Fijas", TSchema::SessionList},
      {"Marcadas", TSchema::SessionList}, {"Reasig", TSchema::SessionList},
      {"noprohib", TSchema::SessionList}, {"noprefer", TSchema::SessionList},
      {"noalter", TSchema::SessionList}, {"infoprof", TSchema::InfoProf},
      {"profdisp", TSchema::ProfDisp},   {"textocel", TSchema::TextoCel},
      {"Depart", TSchema::Depart},       {"asigdepart", TSchema::AsigDepart},
      {"inciden", TSchema::Inciden},
  };
  return tables;
}
