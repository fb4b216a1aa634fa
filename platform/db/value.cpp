/*
 * Converts the value a TValue holds into text, a whole number, a float or a flag, whichever kind
 * was stored. The numeric conversions meet in AsFloat: AsInteger rounds its result, and AsBoolean
 * falls back on it for numbers and null. Text goes through ParseNumber, or ParseBoolean when a
 * flag is wanted, and raises a database error when it cannot be read.
 */
#include "platform/db/value.h"

#include <cmath>
#include <limits>

#include "platform/db/db_errors.h"
#include "platform/text/numbers.h"

namespace {

// The shortest text that reads back as the same number ("3.5", "12").
std::string NumberText(double value) { return FormatC("%.15g", value); }

double ParseNumber(const std::string& text) {
  double value = 0;
  if (text.find_first_not_of(' ') == std::string::npos) return 0;
  if (!ParseDouble(text, value)) DatabaseError("'" + text + DbText("' no es un número válido"));
  return value;
}

bool ParseBoolean(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  // The first character that is not a blank decides: " No" is false. Text starting otherwise must
  // be a number, so "12" is true.
  switch (text[first]) {
    case 'T': case 't': case 'Y': case 'y': case 'S': case 's': return true;
    case 'F': case 'f': case 'N': case 'n': return false;
    default: break;
  }
  return ParseNumber(text) != 0;
}

}  // namespace

std::string TValue::AsString() const {
  if (auto* text = std::get_if<std::string>(&value_)) return *text;
  if (auto* number = std::get_if<int>(&value_)) return std::to_string(*number);
  if (auto* real = std::get_if<double>(&value_)) return NumberText(*real);
  if (auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
  return {};
}

int TValue::AsInteger() const {
  const double value = AsFloat();
  const double rounded = std::round(value);
  // The negated range test also refuses NaN, which fails both comparisons, before the cast. Halves
  // round away from zero: 2.5 gives 3, -2.5 gives -3.
  if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
    DatabaseError(NumberText(value) + DbText(" está fuera del rango de los enteros"));
  return static_cast<int>(rounded);
}

double TValue::AsFloat() const {
  if (auto* number = std::get_if<int>(&value_)) return *number;
  if (auto* real = std::get_if<double>(&value_)) return *real;
  if (auto* flag = std::get_if<bool>(&value_)) return *flag ? 1 : 0;
  if (auto* text = std::get_if<std::string>(&value_)) return ParseNumber(*text);
  return 0;
}

bool TValue::AsBoolean() const {
  if (auto* flag = std::get_if<bool>(&value_)) return *flag;
  if (auto* text = std::get_if<std::string>(&value_)) return ParseBoolean(*text);
  return AsFloat() != 0;
}
