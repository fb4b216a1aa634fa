// Numbers written to and read from files and tables use the "C" notation
// (decimal point), whatever locale the process runs in: Qt sets the
// user's locale at start-up, and the files must not change with it.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

// printf formatting in the "C" locale.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
// vsnprintf in the "C" locale: bounded and terminated when size > 0;
// returns the length the full text would have had.
int FormatCInto(char* buffer, std::size_t size, const char* format, std::va_list args)
    __attribute__((format(printf, 3, 0)));

// Blanks around the number are allowed, nothing else: an optional sign and
// decimal digits, or "0x" and hex digits. False (value untouched) for
// other text and for numbers out of the int range.
bool ParseInt(std::string_view text, int& value);
// A decimal number with an optional sign, point and exponent, blanks
// around allowed.
bool ParseDouble(std::string_view text, double& value);
