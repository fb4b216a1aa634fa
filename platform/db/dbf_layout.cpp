/*
 * Converts between field definitions and the column layout of a dBase record. Creating a table
 * goes from definitions to a layout: names are checked, each type gets its letter and width, and
 * offsets and lengths are added up. Going back, the field type already held in each column is
 * used, which FieldTypeOfColumn derives from letter, width and decimals. The widths chosen on
 * creation must therefore agree with that derivation, or a column would come back as another type.
 */
#include "platform/db/dbf_layout.h"

#include <cctype>

#include "platform/db/db_errors.h"

namespace {

constexpr int kMaxColumns = 255;
constexpr int kMaxNameLength = 10;
constexpr int kMaxStringSize = 254;
// The header stores the record length in two bytes, so this is the largest value it can hold.
constexpr int kMaxRecordLength = 65535;

bool ValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::string Upper(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

TDbfColumn ColumnOf(const TFieldDef& def) {
  TDbfColumn column;
  column.Name = Upper(def.Name);
  column.FieldType = def.DataType;
  switch (def.DataType) {
    case ftString:
      if (def.Size < 1 || def.Size > kMaxStringSize)
        DatabaseError("El campo '" + def.Name + DbText("' tiene un tamaño no válido"));
      column.Type = 'C';
      column.Length = def.Size;
      break;
    // Six places hold "-32768", and the eleven of the next case "-2147483648". FieldTypeOfColumn
    // splits at the same widths.
    case ftSmallint: column.Type = 'N'; column.Length = 6; break;
    case ftInteger: column.Type = 'N'; column.Length = 11; break;
    case ftFloat:
      column.Type = 'N';
      column.Length = def.Size > 0 ? def.Size : 20;
      column.Decimals = def.Precision > 0 ? def.Precision : 6;
      // Leaves room for the point and one digit before it: width 8 takes 6 decimals but not 7. The
      // default of 6 decimals counts too, so a width given alone must be at least 8.
      if (column.Length > 32 || column.Decimals >= column.Length - 1)
        DatabaseError("El campo '" + def.Name + DbText("' tiene un tamaño no válido"));
      break;
    case ftBoolean: column.Type = 'L'; column.Length = 1; break;
    case ftDate: column.Type = 'D'; column.Length = 8; break;
    default: DatabaseError("El campo '" + def.Name + "' es de un tipo que las tablas dBase no admiten");
  }
  return column;
}

}  // namespace

int TDbfLayout::FindColumn(std::string_view name) const {
  for (std::size_t i = 0; i < Columns.size(); ++i)
    if (SameName(Columns[i].Name, name)) return static_cast<int>(i);
  return -1;
}

TFieldType FieldTypeOfColumn(char type, int length, int decimals) {
  switch (type) {
    case 'C': return ftString;
    case 'L': return ftBoolean;
    case 'D': return ftDate;
    case 'F': return ftFloat;
    case 'N':
      // Decimals decide first, so N 5.2 is a float although it is narrow.
      if (decimals > 0 || length > 11) return ftFloat;
      return length <= 6 ? ftSmallint : ftInteger;
    default: return ftUnknown;
  }
}

TDbfLayout LayoutFromFieldDefs(const TFieldDefs& defs) {
  if (defs.Count() == 0) DatabaseError("Una tabla necesita al menos un campo");
  if (defs.Count() > kMaxColumns) DatabaseError("Demasiados campos para una tabla dBase");
  TDbfLayout layout;
  for (const TFieldDef& def : defs.List()) {
    if (!ValidName(def.Name)) DatabaseError(DbText("Nombre de campo no válido '") + def.Name + "'");
    // Looks only at the columns added so far and ignores case, so "Name" after "NAME" is refused.
    if (layout.FindColumn(def.Name) >= 0) DatabaseError("Nombre de campo repetido '" + def.Name + "'");
    TDbfColumn column = ColumnOf(def);
    // RecordLength starts at 1 for the deletion flag and doubles as the next free offset: widths
    // 10 and 6 get offsets 1 and 11 and end at 17.
    column.Offset = layout.RecordLength;
    layout.RecordLength += column.Length;
    layout.Columns.push_back(std::move(column));
  }
  if (layout.RecordLength > kMaxRecordLength) DatabaseError("Registro demasiado largo para una tabla dBase");
  // The final 1 is the 0x0D terminator; two columns give 97.
  layout.HeaderLength = 32 + 32 * defs.Count() + 1;
  return layout;
}

TFieldDefs FieldDefsFromLayout(const TDbfLayout& layout) {
  TFieldDefs defs;
  for (const TDbfColumn& column : layout.Columns) {
    // The other types have a width fixed by ColumnOf, so a size would say nothing. An unknown type
    // keeps its width for information.
    const bool sized = column.FieldType == ftString || column.FieldType == ftFloat ||
                       column.FieldType == ftUnknown;
    defs.Add(column.Name, column.FieldType, sized ? column.Length : 0,
             column.FieldType == ftFloat ? column.Decimals : 0);
  }
  return defs;
}
