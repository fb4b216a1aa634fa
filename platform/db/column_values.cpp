/*
 * Turns the raw columns of a record into typed values and compares them with a search value.
 * ColumnEquals first decodes the column through ColumnValue, and the type of that stored value,
 * not of the search value, decides how the two are compared.
 */
#include "platform/db/column_values.h"

#include <cmath>
#include <limits>

#include "platform/db/field_codec.h"
#include "platform/text/numbers.h"

namespace {

std::string_view StripTrailing(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

TValue ColumnValue(std::string_view record, const TDbfColumn& column) {
  if (ColumnIsNull(record, column)) return {};
  double number = 0;
  bool flag = false;
  switch (column.FieldType) {
    case ftSmallint:
    case ftInteger:
      if (!ColumnNumber(record, column, number)) return {};
      // A number beyond the int range stays a double instead of overflowing: 3000000000 is
      // returned as a float value.
      if (std::abs(number) <= std::numeric_limits<int>::max()) return TValue(static_cast<int>(std::lround(number)));
      return TValue(number);
    case ftFloat: return ColumnNumber(record, column, number) ? TValue(number) : TValue();
    case ftBoolean: return ColumnBoolean(record, column, flag) ? TValue(flag) : TValue();
    case ftDate: return DateTextToDays(ColumnText(record, column), number) ? TValue(number) : TValue();
    default: return TValue(ColumnText(record, column));
  }
}

bool ColumnEquals(std::string_view record, const TDbfColumn& column, const TValue& value) {
  const TValue stored = ColumnValue(record, column);
  // A blank column matches null and also text that is empty or only spaces; a filled column never
  // matches null.
  if (stored.IsNull() || value.IsNull())
    return stored.IsNull() && (value.IsNull() || StripTrailing(value.AsString()).empty());
  if (stored.IsString()) return StripTrailing(stored.AsString()) == StripTrailing(value.AsString());
  if (stored.IsBoolean()) {
    if (value.IsString()) {
      const std::string text = value.AsString();
      // Only the first character of the text counts: "Yes" and "t" stand for true. Empty text
      // matches neither true nor false.
      return !text.empty() && (std::string_view("TtYy").find(text[0]) != std::string_view::npos) == stored.AsBoolean();
    }
    return value.AsBoolean() == stored.AsBoolean();
  }
  double number = 0;
  if (value.IsString()) {
    // Text that does not parse as a number is a mismatch, not an error. Dates take this path too,
    // as day counts.
    if (!ParseDouble(value.AsString(), number)) return false;
  } else {
    number = value.AsFloat();
  }
  return number == stored.AsFloat();
}
