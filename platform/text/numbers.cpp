/*
 * Formats and parses numbers the same way whatever the user's locale. Formatting puts the calling
 * thread in a "C" locale around vsnprintf and then restores the one it had. Parsing trims blanks,
 * takes the sign by hand and leaves the digits to from_chars, which ignores locales; the caller's
 * value is written once the checks have passed.
 */
#include "platform/text/numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <system_error>

namespace {

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Takes a leading '+' or '-' off text; from_chars accepts only '-'.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

template <typename T, typename... Options>
bool ParseAll(std::string_view text, T& value, Options... options) {
  if (text.empty()) return false;
  T parsed{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, options...);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace

int FormatCInto(char* buffer, std::size_t size, const char* format, std::va_list args) {
  if (!format) format = "";
  // uselocale changes the calling thread alone, so other threads keep their locale meanwhile.
  const locale_t previous = uselocale(CLocale());
  const int length = std::vsnprintf(buffer, size, format, args);
  uselocale(previous);
  return length;
}

std::string FormatC(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy.
  va_copy(again, args);
  const int length = FormatCInto(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (length > 0) {
    // vsnprintf needs room for the terminator: a text of 2 characters takes 3 bytes, and the last
    // resize cuts the extra one.
    out.resize(static_cast<std::size_t>(length) + 1);
    FormatCInto(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  return out;
}

bool ParseInt(std::string_view text, int& value) {
  text = TrimBlanks(text);
  const bool negative = TakeSign(text);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  // from_chars would take a '-' itself, so "--5" and "0x-5" are refused here.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) return false;
  long long magnitude = 0;
  if (!ParseAll(text, magnitude, base)) return false;
  // In long long, 2147483648 fits before the minus makes it the smallest int.
  const long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(signedValue);
  return true;
}

bool ParseDouble(std::string_view text, double& value) {
  text = TrimBlanks(text);
  const bool negative = TakeSign(text);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) return false;
  double magnitude = 0;
  // from_chars also reads "inf" and "nan"; isfinite refuses them.
  if (!ParseAll(text, magnitude, std::chars_format::general) || !std::isfinite(magnitude))
    return false;
  value = negative ? -magnitude : magnitude;
  return true;
}
