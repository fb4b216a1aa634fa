/*
 * Supplies the field and index layout of the exchange tables and the ordered list of their file
 * names. DeclareExchangeTable empties a table's definitions, takes a fresh column list from
 * ColumnsOf and adds it in order, then adds what two layouts need beyond their columns. Only
 * definitions change here, so creating or opening the table is left to the caller.
 */
#include "exchange/tables/exchange_tables.h"

#include <vector>

#include "platform/db/table.h"

namespace {

struct TColumn {
  const char* Name;
  TFieldType Type;
  int Size;
};

// Only strings carry a size. The other four helpers pass 0, so the type alone describes such a
// field.
constexpr TColumn C(const char* name, int size) { return {name, ftString, size}; }
constexpr TColumn I(const char* name) { return {name, ftInteger, 0}; }
constexpr TColumn S(const char* name) { return {name, ftSmallint, 0}; }
constexpr TColumn F(const char* name) { return {name, ftFloat, 0}; }
constexpr TColumn L(const char* name) { return {name, ftBoolean, 0}; }

using TColumns = std::vector<TColumn>;

// The day-and-hour slots; DIASHORAST2 adds its sort key.
const TColumns DayHourColumns = {C("DIHO", 10),     C("CODDIHO", 10),  C("DIA", 20),
                                     C("TEXTODIA", 20), C("HORA", 8),      C("TEXTOHOR", 15),
                                     C("HORADESDE", 8), C("HORAHASTA", 8), C("MINUTOS", 8)};

// The order inside each list is the field order of the table, because DeclareExchangeTable adds
// the columns one after another.
TColumns ColumnsOf(TExchangeTable layout) {
  switch (layout) {
    case TExchangeTable::AsigNomT:
      return {C("COD", 4), C("CODLARGO", 8), C("NOMBRE", 40), C("MATERIA", 8), C("CODTAREA", 12),
              L("ESTAREA")};
    case TExchangeTable::ProfT:
      return {C("ABREV", 4), C("NOMBRE", 40), C("DEPART", 40), I("DNI"), C("X_EMPLEADO", 10),
              C("F_TOMAPOS", 10)};
    case TExchangeTable::AulaT:
      return {C("ABREV", 4), C("NOMBRE", 40), C("EDIFICIO", 1), I("MAXALUM"), C("DEPCENTRO", 10)};
    case TExchangeTable::CursosT:
      return {C("ABREV", 3), C("TURNO", 1), C("NIVEL", 5), C("CURSO", 3), C("CLAVE", 10), C("ESTUD", 40)};
    case TExchangeTable::GruposT:
      return {C("ABREV", 4), C("TURNO", 1),  C("NIVEL", 5),       C("CURSO", 3),
              C("GRUPO", 2), C("CLAVE", 10), C("CLAVECURSO", 10), C("DESCRIP", 40)};
    case TExchangeTable::AsigT:
      return {C("CASIG", 4), C("CPROF", 4),     C("CGRUP", 4),  C("CAULA", 4),       C("TURNO", 1),
              C("NIVEL", 5), C("CURSO", 3),     C("GRUPO", 2),  F("HORAS"),          C("SESIONES", 20),
              C("CLAVE", 10), C("CLAVECURSO", 10), C("CTAREA", 4)};
    // Both layouts share these nine columns. ORDEN is not among them: DeclareExchangeTable appends
    // it as the tenth field of DIASHORAST2.
    case TExchangeTable::DiasHorasT:
    case TExchangeTable::DiasHorasT2:
      return DayHourColumns;
    case TExchangeTable::Periodos:
      return {C("CJORNADA", 10), C("JORNADA", 40), C("FECINI", 10), C("FECFIN", 10)};
    // HORA is a float here but an eight-character string in the day-and-hour tables, so a column
    // name does not fix its type across layouts.
    case TExchangeTable::Soluc:
      return {C("ASIG", 4), C("PROF", 4),  C("CODGRUPO", 4), C("TURNO", 1), C("NIVEL", 5),   C("CURSO", 3),
              C("GRUPO", 1), C("AULA", 4), C("TAREA", 4),    S("DIA"),     F("HORA"),       F("SESIONES")};
  }
  // Every enumerator returns inside the switch, so only a value outside the enumeration gets here
  // and yields a table without fields.
  return {};
}

}  // namespace

const std::vector<TExchangeTableName>& ExchangeTables() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<TExchangeTableName> tables = {
      {"ASIGNOMT", TExchangeTable::AsigNomT},       {"PROFT", TExchangeTable::ProfT},
      {"AULAT", TExchangeTable::AulaT},             {"CURSOST", TExchangeTable::CursosT},
      {"GRUPOST", TExchangeTable::GruposT},         {"ASIGT", TExchangeTable::AsigT},
      {"DIASHORAST", TExchangeTable::DiasHorasT},   {"DIASHORAST2", TExchangeTable::DiasHorasT2},
      {"PERIODOS", TExchangeTable::Periodos},       {"SOLUC", TExchangeTable::Soluc},
  };
  return tables;
}

void DeclareExchangeTable(TTable& table, TExchangeTable layout) {
  // Without clearing first, a second call on the same table would add the same names again.
  table.FieldDefs.Clear();
  table.IndexDefs.Clear();
  for (const TColumn& c : ColumnsOf(layout)) table.FieldDefs.Add(c.Name, c.Type, c.Size);
  if (layout == TExchangeTable::DiasHorasT2) {
    table.FieldDefs.Add("ORDEN", ftInteger);
    table.IndexDefs.Add("ORDEN", "ORDEN");
  }
  // Each index is named after the single field it sorts by, and is added after that field has been
  // defined.
  if (layout == TExchangeTable::Soluc) {
    table.IndexDefs.Add("ASIG", "ASIG");
    table.IndexDefs.Add("PROF", "PROF");
  }
}
