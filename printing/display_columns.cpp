/*
 * Fixes the headings and widths of the printed lists. DisplayColumn starts from the field's own
 * label and width and lays over them the entry that EntryOf finds in the array of the table. A
 * width of 0 or a null label in an entry leaves the field's own value standing, and a field
 * without an entry keeps both.
 */
#include "printing/display_columns.h"

#include <cstring>

#include "platform/db/field.h"

namespace {

struct TEntry {
  const char* Field;
  int Width;          // 0: the field's own
  const char* Label;  // null: the field's own
};

// With a null label only the width is set here: NOMBRE prints 39 characters wide under whatever
// label its field has.
constexpr TEntry SubjectNames[] = {{"N", 4, nullptr},       {"N2", 10, nullptr},  {"ABREV", 5, nullptr},
                                   {"NOMBRE", 39, nullptr}, {"POND", 5, nullptr}, {"ACTIV", 5, nullptr}};
constexpr TEntry Assignments[] = {{"N", 4, nullptr},       {"ASIG", 6, nullptr},     {"GRUP", 6, nullptr},
                                  {"PROF", 6, nullptr},    {"AULA0", 6, nullptr},    {"AULA1", 6, nullptr},
                                  {"SESI", 8, nullptr},    {"TIPO", 4, nullptr},     {"NCON", 4, nullptr},
                                  {"SESICON", 8, nullptr}, {"NCONFLEX", 4, nullptr}, {"NIVELCON", 4, nullptr}};
// Here most labels are fixed too, so a change to a field's own label does not reach these columns;
// N alone keeps it.
constexpr TEntry Teachers[] = {{"N", 10, nullptr},         {"ABREV", 4, "Abrev."},     {"NOMBRE", 40, "Nombre"},
                               {"MAXHDIA", 10, "MaxHDia"}, {"MINHDIA", 10, "MinHDia"}, {"PREF", 80, "Preferencias"}};
constexpr TEntry Groups[] = {{"N", 10, nullptr},         {"ABREV", 4, "Abrev"},       {"TURNO", 4, "Turno"},
                             {"NIVEL", 5, "Nivel"},      {"CURSO", 4, "Curso"},       {"GRUPO", 4, "Grupo"},
                             {"MAXALUM", 10, "MaxAlum"}, {"PREF", 80, "Preferencias"}};
constexpr TEntry Rooms[] = {{"N", 10, nullptr},
                            {"ABREV", 4, "Abrev."},
                            {"NOMBRE", 40, "Nombre"},
                            {"MAXALUM", 10, "MaxAlum"},
                            {"PREF", 80, "Preferencias"}};
constexpr TEntry TeacherAssignments[] = {{"N", 3, nullptr},    {"N2", 10, nullptr},   {"ID", 10, nullptr},
                                         {"ASIG", 7, nullptr}, {"NIVEL", 7, nullptr}, {"CURSO", 5, nullptr}};
constexpr TEntry Errors[] = {{"TEXTO", 122, nullptr}, {"LINEA", 10, nullptr}, {"ITEM", 10, nullptr}};
constexpr TEntry Incidents[] = {{"TEXTO", 200, "Advertencias"}};

// N comes from the array itself, so a table can grow without a count to keep in step. Names must
// match exactly, upper and lower case included.
template <std::size_t N>
const TEntry* Find(const TEntry (&entries)[N], const char* field) {
  for (const TEntry& e : entries)
    if (std::strcmp(e.Field, field) == 0) return &e;
  return nullptr;
}

// The ten candidate teachers' columns of the teacher assignments.
const TEntry* CandidateColumn(const std::string& field) {
  // Static because the caller gets a pointer to them, which must outlive the call.
  static constexpr TEntry teacher{"PR", 6, "Prof"};
  static constexpr TEntry groups{"NGR", 3, "NGr"};
  auto numbered = [&](const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    // The prefix must be followed by digits and nothing else: "PR3" and "NGR10" match, while "PR"
    // and "PROF" do not. The number itself is not limited.
    return field.size() > n && field.compare(0, n, prefix) == 0 &&
           field.find_first_not_of("0123456789", n) == std::string::npos;
  };
  if (numbered("NGR")) return &groups;
  if (numbered("PR")) return &teacher;
  return nullptr;
}

const TEntry* EntryOf(TListedTable table, const std::string& field) {
  const char* name = field.c_str();
  switch (table) {
    case TListedTable::SubjectNames:
      return Find(SubjectNames, name);
    case TListedTable::Assignments:
      return Find(Assignments, name);
    case TListedTable::Teachers:
      return Find(Teachers, name);
    case TListedTable::Groups:
      return Find(Groups, name);
    case TListedTable::Rooms:
      return Find(Rooms, name);
    case TListedTable::TeacherAssignments: {
      // The fixed names go first; only a name they lack is tried as a numbered candidate column.
      const TEntry* e = Find(TeacherAssignments, name);
      return e ? e : CandidateColumn(field);
    }
    case TListedTable::Errors:
      return Find(Errors, name);
    case TListedTable::Incidents:
      return Find(Incidents, name);
  }
  // The switch names each table and has no default, so a compiler can warn when a new one is left
  // out; a value outside the enumeration ends here.
  return nullptr;
}

}  // namespace

TDisplayColumn DisplayColumn(TListedTable table, const TField& field) {
  // For ABREV of Teachers, a field 10 wide leaves here with width 4 and the label "Abrev.".
  TDisplayColumn column{field.DisplayLabel(), field.DisplayWidth()};
  if (const TEntry* e = EntryOf(table, field.FieldName())) {
    if (e->Width > 0) column.Width = e->Width;
    if (e->Label) column.Label = e->Label;
  }
  return column;
}
