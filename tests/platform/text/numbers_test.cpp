/*
 * Checks printf-style formatting and strict number parsing, both of which must give the same
 * result under any locale. One fixture switches the whole process to a locale with a decimal
 * comma; the other tests run without it. The parsers report success as a bool and must leave the
 * output variable alone when they refuse a text.
 */
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Runs the test under a locale whose decimal separator is a comma, when
// the machine has one.
class CommaLocaleTest : public ::testing::Test {
 protected:
  // Installed locales differ between machines, so several names are tried, and the first that
  // exists and really uses a comma stays active for the test.
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.utf8",
                             "es_ES.utf8", "de_DE", "es_ES"}) {
      if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') return;
    }
    // A locale without a comma may have been set by the loop, so "C" is restored before skipping.
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "no locale with a decimal comma on this machine";
  }
  // The locale is global to the process and would otherwise carry over into later tests.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocaleTest, FormattingAndParsingKeepThePoint) {
  EXPECT_EQ(FormatC("%.2f|%g", 3.5, 0.25), "3.50|0.25");
  double value = 0;
  EXPECT_TRUE(ParseDouble("3.5", value));
  EXPECT_EQ(value, 3.5);
  // The comma is refused even while the locale itself would read it as the decimal separator.
  EXPECT_FALSE(ParseDouble("3,5", value));
}

TEST(NumbersTest, FormatCGrowsToTheText) {
  const std::string longText(3000, 'x');
  // The long text outgrows any modest fixed buffer. 2.25 is exact in binary, so one decimal is a
  // tie, rounded to the even digit: 2.2.
  EXPECT_EQ(FormatC("%s|%d|%.1f", longText.c_str(), -42, 2.25), longText + "|-42|2.2");
  EXPECT_EQ(FormatC("%s", ""), "");
}

// FormatCInto takes a va_list, so this wrapper builds one from ordinary arguments.
int FormatInto(char* buffer, std::size_t size, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const int length = FormatCInto(buffer, size, format, args);
  va_end(args);
  return length;
}

TEST(NumbersTest, FormatCIntoCutsAndTerminates) {
  char buffer[8];
  // The result is the full length, 9, even though the 8 bytes hold only seven digits and the
  // terminator; a caller can tell by it that the text was cut.
  EXPECT_EQ(FormatInto(buffer, sizeof buffer, "%d", 123456789), 9);
  EXPECT_STREQ(buffer, "1234567");
}

TEST(NumbersTest, ParseIntAcceptsWholeNumbersOnly) {
  struct TCase {
    const char* Text;
    bool Ok;
    int Value;
  };
  // Covers both ends of a 32-bit int and the first value beyond. The lowest is written as
  // -2147483647 - 1 because 2147483648 alone does not fit an int. A sign may come before 0x but
  // not after it.
  const TCase cases[] = {
      {"12", true, 12},          {" -7 ", true, -7},       {"+3", true, 3},
      {"0x1A", true, 26},        {"-0X10", true, -16},     {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"", false, 0},            {"  ", false, 0},         {"12a", false, 0},
      {"1 2", false, 0},         {"2147483648", false, 0}, {"--1", false, 0},
      {"+-1", false, 0},         {"0x", false, 0},         {"0x-1", false, 0},
      {"1.5", false, 0},         {"99999999999999999999999", false, 0},
  };
  for (const auto& c : cases) {
    // A value no case expects, so a refused text that still changed the variable would show.
    int value = -999;
    EXPECT_EQ(ParseInt(c.Text, value), c.Ok) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Ok ? c.Value : -999) << '"' << c.Text << '"';
  }
}

TEST(NumbersTest, ParseDoubleAcceptsDecimalNotation) {
  struct TCase {
    const char* Text;
    bool Ok;
    double Value;
  };
  // "nan" and "inf" are refused, although strtod would accept them.
  const TCase cases[] = {
      {"3.5", true, 3.5}, {" -0.25 ", true, -0.25}, {"+1e3", true, 1000}, {"7", true, 7},
      {"3,5", false, 0},  {"", false, 0},           {"nan", false, 0},    {"inf", false, 0},
      {"1.5x", false, 0}, {"--1", false, 0},
  };
  for (const auto& c : cases) {
    double value = -999;
    EXPECT_EQ(ParseDouble(c.Text, value), c.Ok) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Ok ? c.Value : -999) << '"' << c.Text << '"';
  }
}

}  // namespace
