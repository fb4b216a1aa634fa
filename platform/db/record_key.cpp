/*
 * Builds the byte-string keys by which records are ordered and searched. The constructor turns an
 * index definition into segments, one per key field; RecordKey and ValuesKey then join the bytes
 * of the segments. Each segment has a fixed width, so bytes of one column are compared only with
 * bytes of the same column. The descending flag does not change the key bytes.
 */
#include "platform/db/record_key.h"

#include <bit>
#include <cstdint>

#include "platform/db/db_errors.h"
#include "platform/db/field_codec.h"
#include "platform/text/cp1252.h"

namespace {

constexpr int kNumberWidth = 9;

std::string NumberKey(bool present, double value) {
  std::string key(kNumberWidth, '\0');
  // All zero bytes, which sorts a null before every number, since those start with 1.
  if (!present) return key;
  key[0] = 1;
  if (value == 0) value = 0;  // -0 and 0 are one key
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  // Makes the bits of a double sort as an unsigned integer. Positive numbers get the top bit set;
  // negative ones are inverted, because a larger magnitude must sort lower. So 1.0 goes from
  // 3FF0... to BFF0..., and -1.0 from BFF0... to 400F...
  bits = (bits >> 63) ? ~bits : bits | (std::uint64_t{1} << 63);
  // The highest byte goes first, as the comparison runs from the left.
  for (int i = 0; i < 8; ++i) key[1 + i] = static_cast<char>((bits >> (56 - 8 * i)) & 0xFF);
  return key;
}

char BooleanKey(std::string_view record, const TDbfColumn& column) {
  bool value = false;
  // Null, false and true sort in this order, and 'T' and 'y' share one key though the stored
  // letters differ.
  if (!ColumnBoolean(record, column, value)) return '0';
  return value ? '2' : '1';
}

bool IsNumeric(const TDbfColumn& column) {
  return column.FieldType == ftSmallint || column.FieldType == ftInteger || column.FieldType == ftFloat;
}

}  // namespace

TKeyLayout::TKeyLayout(const TDbfLayout& layout, const TIndexDef& def)
    : descending_(def.Options & ixDescending),
      caseInsensitive_(def.Options & ixCaseInsensitive),
      expression_(def.Options & ixExpression) {
  const std::vector<std::string> names = def.KeyFields();
  if (names.empty()) DatabaseError(DbText("El índice '") + def.Name + "' no tiene clave");
  for (const std::string& name : names) {
    const int column = layout.FindColumn(name);
    if (column < 0) DatabaseError(DbText("Índice '") + def.Name + "': campo '" + name + "' no encontrado");
    const TDbfColumn& c = layout.Columns[column];
    // An expression key is searched as one piece of text, which numeric or logical segments would
    // not fit.
    if (expression_ && c.FieldType != ftString)
      DatabaseError(DbText("Índice '") + def.Name + "': la expresión '" + def.Expression + "' no se admite");
    segments_.push_back({column, c, IsNumeric(c) ? kNumberWidth : c.Type == 'L' ? 1 : c.Length});
  }
}

std::string TKeyLayout::SegmentKey(const TSegment& segment, std::string_view record) const {
  const TDbfColumn& column = segment.Layout;
  if (IsNumeric(column)) {
    double value = 0;
    const bool present = ColumnNumber(record, column, value);
    return NumberKey(present, value);
  }
  if (column.Type == 'L') return std::string(1, BooleanKey(record, column));
  std::string key(ColumnBytes(record, column));
  if (caseInsensitive_)
    for (char& c : key) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return key;
}

std::string TKeyLayout::SegmentValueKey(const TSegment& segment, const TValue& value) const {
  const TDbfColumn& column = segment.Layout;
  // A scratch record, just long enough for this column. Storing the value and reading it through
  // SegmentKey gives the same bytes as a real record with that value.
  std::string record(column.Offset + column.Length, ' ');
  // Skips the stored text, so a searched number is neither rounded to the column's decimals nor
  // refused for its width.
  if (IsNumeric(column)) return NumberKey(!value.IsNull(), value.AsFloat());
  if (value.IsNull()) {
    StoreNull(record, column);
  } else if (column.Type == 'L') {
    StoreBoolean(record, column, value.AsBoolean());
  } else if (column.Type == 'D') {
    std::string date;
    // "2024-09-02" is searched as "20240902"; text that is no date goes in as given.
    StoreText(record, column, value.IsNumber() ? DaysToDateText(value.AsFloat())
                              : NormalizeDateText(value.AsString(), date) ? date : value.AsString());
  } else {
    StoreText(record, column, value.AsString());
  }
  return SegmentKey(segment, record);
}

std::string TKeyLayout::RecordKey(std::string_view record) const {
  return RecordKeyPrefix(record, SegmentCount());
}

std::string TKeyLayout::RecordKeyPrefix(std::string_view record, int count) const {
  std::string key;
  // A count beyond the last segment gives the whole key.
  for (int i = 0; i < count && i < SegmentCount(); ++i) key += SegmentKey(segments_[i], record);
  return key;
}

std::string TKeyLayout::ValuesKey(const std::vector<TValue>& values) const {
  if (static_cast<int>(values.size()) > MaxValues())
    DatabaseError(DbText("Demasiados valores de clave para el índice"));
  // The single value covers all segments at once. With columns of 2 and 3 characters, "AB1"
  // becomes "AB1" and two blanks.
  if (expression_ && !values.empty()) {
    std::size_t width = 0;
    for (const TSegment& segment : segments_) width += segment.Width;
    std::string key = values[0].AsString().substr(0, width);
    key.resize(width, ' ');
    if (caseInsensitive_)
      for (char& c : key) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
    return key;
  }
  std::string key;
  // Fewer values than segments give a shorter key, a prefix of the keys that match; no values give
  // an empty one.
  for (std::size_t i = 0; i < values.size(); ++i) key += SegmentValueKey(segments_[i], values[i]);
  return key;
}
