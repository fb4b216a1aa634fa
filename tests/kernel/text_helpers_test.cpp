/*
 * Pins down the edge rules of the small text routines with tables of inputs and expected results.
 * Trimming and copying work on character buffers the caller supplies, while half-hour parsing and
 * wildcard matching just read their text. Accented and fraction characters are single CP1252
 * bytes, written as hex escapes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/text_helpers.h"

namespace {

TEST(TextHelpersTest, TrimsOnlyBlanks) {
  struct {
    const char* text;
    const char* right;
    const char* left;
  } const cases[] = {
      {"  ab c  ", "  ab c", "ab c  "},
      {"\tab\t", "\tab\t", "\tab\t"},
      {"    ", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    // Each trim gets its own writable copy, so one cannot disturb the other's input.
    std::string right = c.text;
    std::string left = c.text;
    EXPECT_STREQ(TrimRight(right.data()), c.right) << '"' << c.text << '"';
    EXPECT_STREQ(TrimLeft(left.data()), c.left) << '"' << c.text << '"';
  }
}

TEST(TextHelpersTest, PutTextAtWritesWithoutTerminator) {
  char line[] = "..........";
  PutTextAt(line, "abc", 4);
  EXPECT_STREQ(line, "....abc...");
}

TEST(TextHelpersTest, CopyFieldCutsTerminatesAndClearsTheRest) {
  char field[6];
  std::memset(field, 'Z', sizeof field);
  // The size 5 includes the terminator: four characters are kept, and field[5] is a sentinel just
  // past the limit.
  CopyField(field, 5, "abcdefgh");
  EXPECT_STREQ(field, "abcd");
  EXPECT_EQ(field[5], 'Z');

  CopyField(field, 5, "a");
  // memcmp looks beyond the first null, proving that "bcd" from the previous copy was cleared.
  EXPECT_EQ(std::memcmp(field, "a\0\0\0\0", 5), 0);
}

// At most three characters are read, so "1234" gives 123 * 2 = 246. A half mark adds one when it
// ends the number: "2\xBD" is 2 * 2 + 1 = 5, but "1\xBD" followed by "2" stays at 2. Those
// literals are split because the hex escape would otherwise swallow the digit.
TEST(TextHelpersTest, ParsesHoursIntoHalfHours) {
  struct {
    const char* text;
    int halves;
  } const cases[] = {
      {"2", 4},   {"2\xBD", 5}, {"\xBD", 1},     {"10", 20},  {"12)", 24},
      {"x3", 0},  {"\xBD" "2", 0}, {" 3 ", 6},   {"1\xBD" "2", 2}, {"1234", 246},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseHalfHours(c.text), c.halves) << c.text;
}

// A star counts at either end of the pattern but not inside it, so "L*B" fails on "LAB". A leading
// star finds the rest anywhere: "*AB" matches "LAB2" although "2" follows.
TEST(TextHelpersTest, MatchesWildcardPatterns) {
  struct {
    const char* pattern;
    const char* text;
    int fold;
    int match;
  } const cases[] = {
      {"LAB2", "LAB2", 0, 1}, {"LAB", "LAB2", 0, 0}, {"LAB*", "LAB2", 0, 1},
      {"*2", "LAB2", 0, 1},   {"*AB", "LAB2", 0, 1}, {"*Q", "LAB2", 0, 0},
      {"lab*", "LAB2", 0, 0}, {"lab*", "LAB2", 1, 1}, {"*", "", 0, 1},
      {"*", "XYZ", 0, 1},     {"L*B", "LAB", 0, 0},  {"LABX*", "LAB", 0, 0},
      {"", "", 0, 1},         {"", "A", 0, 0},        {"*LAB2", "LAB2", 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.text, c.fold), c.match)
        << c.pattern << " / " << c.text << " fold " << c.fold;
}

TEST(TextHelpersTest, WildcardMatchConsidersAtMost127Characters) {
  const std::string text = std::string(127, 'a') + "b";
  EXPECT_EQ(WildcardMatch(std::string(127, 'a').c_str(), text.c_str(), 0), 1);
  // The "b" is character 128, outside the compared part, so it is not found.
  EXPECT_EQ(WildcardMatch("*b", text.c_str(), 0), 0);
}

}  // namespace
