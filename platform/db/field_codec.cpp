/*
 * Reads and writes single columns of a fixed-width record held as one string. The readers take the
 * column's bytes through ColumnBytes and convert them. The writers build the new text first and
 * then replace exactly the column's bytes, so the record keeps its length and the other columns
 * their offsets. Dates pass through a day number, which also serves to check them.
 */
#include "platform/db/field_codec.h"

#include <charconv>
#include <cmath>

#include "platform/db/db_errors.h"
#include "platform/text/numbers.h"

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, unsigned m, unsigned d) {
  // The year is taken to start in March, so January and February count with the year before and a
  // leap day falls at its end.
  y -= m <= 2;
  // Rounds down for negative years too, which keeps yoe within 0..399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 2024-03-01 has era 5, yoe 24 and doe 8766: 730485 + 8766 - 719468 = 19783.
  return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, long& y, unsigned& m, unsigned& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing, so the last day of an era stays in its last year:
  // (146096 - 100 + 4 - 1) / 365 = 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

constexpr long kDaysFrom1899To1970 = 25569;

// "%*.*f" of a whole number below 1e15 in magnitude, without printf: a
// table is filled mostly with whole numbers.
std::string WholeNumberText(int width, int decimals, double value) {
  // The limit of 1e15 makes the cast exact and 24 characters ample. Width 8 with 2 decimals turns
  // 12 into "12.00" and then puts three blanks before it.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
  std::string text(digits, end);
  if (decimals > 0) text += '.' + std::string(static_cast<std::size_t>(decimals), '0');
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}


}  // namespace

std::string_view ColumnBytes(std::string_view record, const TDbfColumn& column) {
  // A view into record, valid only while record is unchanged. The record must reach the end of the
  // column, since callers read byte 0 unchecked.
  return record.substr(column.Offset, column.Length);
}

bool ColumnIsNull(std::string_view record, const TDbfColumn& column) {
  const std::string_view bytes = ColumnBytes(record, column);
  if (column.Type == 'L') return bytes[0] == '?' || bytes[0] == ' ';
  return bytes.find_first_not_of(' ') == std::string_view::npos;
}

std::string ColumnText(std::string_view record, const TDbfColumn& column) {
  std::string_view bytes = ColumnBytes(record, column);
  // Leading blanks are part of the value in a text column; elsewhere they are only alignment.
  if (column.FieldType != ftString && column.FieldType != ftUnknown) bytes = Trim(bytes);
  while (!bytes.empty() && bytes.back() == ' ') bytes.remove_suffix(1);
  return std::string(bytes);
}

bool ColumnNumber(std::string_view record, const TDbfColumn& column, double& value) {
  const std::string_view text = Trim(ColumnBytes(record, column));
  return !text.empty() && ParseDouble(text, value) && std::isfinite(value);
}

bool ColumnBoolean(std::string_view record, const TDbfColumn& column, bool& value) {
  switch (ColumnBytes(record, column)[0]) {
    case 'T': case 't': case 'Y': case 'y': value = true; return true;
    case 'F': case 'f': case 'N': case 'n': value = false; return true;
    default: return false;
  }
}

void StoreText(std::string& record, const TDbfColumn& column, std::string_view text) {
  std::string padded(text.substr(0, column.Length));
  padded.resize(column.Length, ' ');
  record.replace(column.Offset, column.Length, padded);
}

std::string NumberCellText(const TDbfColumn& column, double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) value = 0;  // no "-0"
  std::string text = std::fabs(value) < 1e15 && value == std::trunc(value)
                         ? WholeNumberText(column.Length, column.Decimals, value)
                         : FormatC("%*.*f", column.Length, column.Decimals, value);
  // The width is only a minimum when formatting: 1234 with 2 decimals in a column of 6 gives the 7
  // characters of "1234.00", so the result is empty.
  if (static_cast<int>(text.size()) > column.Length) text.clear();
  return text;
}

void StoreNumber(std::string& record, const TDbfColumn& column, double value) {
  const std::string text = NumberCellText(column, value);
  // Raised before the record is touched, so a refused number leaves the old value in place.
  if (text.empty())
    DatabaseError("El valor " + FormatC("%.15g", value) + " no cabe en el campo '" + column.Name + "'");
  record.replace(column.Offset, column.Length, text);
}

void StoreBoolean(std::string& record, const TDbfColumn& column, bool value) {
  StoreText(record, column, value ? "T" : "F");
}

void StoreNull(std::string& record, const TDbfColumn& column) {
  StoreText(record, column, column.Type == 'L' ? "?" : "");
}

bool DateTextToDays(std::string_view text, double& days) {
  // Only digits pass, so stol and stoi below cannot throw.
  if (text.size() != 8 || !AllDigits(text)) return false;
  const long y = std::stol(std::string(text.substr(0, 4)));
  const unsigned m = static_cast<unsigned>(std::stoi(std::string(text.substr(4, 2))));
  const unsigned d = static_cast<unsigned>(std::stoi(std::string(text.substr(6, 2))));
  if (m < 1 || m > 12 || d < 1 || d > 31) return false;
  long y2 = 0;
  unsigned m2 = 0, d2 = 0;
  const long serial = DaysFromCivil(y, m, d);
  // 30 February 2024 yields a day number that reads back as 1 March, so the comparison refuses it.
  CivilFromDays(serial, y2, m2, d2);
  if (m2 != m || d2 != d) return false;  // 31 April and the like
  days = static_cast<double>(serial + kDaysFrom1899To1970);
  return true;
}

std::string DaysToDateText(double days) {
  // Written as a negated range so that NaN is refused as well.
  if (!(days >= -693593 && days < 2958466)) DatabaseError("Fecha fuera de rango");  // years 1..9999
  long y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(static_cast<long>(std::floor(days)) - kDaysFrom1899To1970, y, m, d);
  return FormatC("%04ld%02u%02u", y, m, d);
}

bool NormalizeDateText(std::string_view text, std::string& yyyymmdd) {
  text = Trim(text);
  std::string digits;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-')
    digits = std::string(text.substr(0, 4)) + std::string(text.substr(5, 2)) + std::string(text.substr(8, 2));
  else
    digits = std::string(text);
  double days = 0;
  if (!DateTextToDays(digits, days)) return false;
  yyyymmdd = digits;
  return true;
}
