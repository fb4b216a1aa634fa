#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/condition_codec.h"
#include "kernel/model.h"

namespace {

// The codec reads the week shape; every test starts from 5 days of 6 hours.
class ConditionCodecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDays_ = DayCount;
    savedHours_ = HourCount;
    DayCount = 5;
    HourCount = 6;
  }
  void TearDown() override {
    DayCount = savedDays_;
    HourCount = savedHours_;
  }

  // Parses a copy of text; the list comes back as a string of its entries.
  static std::string Parse(const std::string& text) {
    std::string buffer = text;
    char list[ConditionListSize];
    TextToConditions(list, buffer.data());
    return std::string(list, strnlen(list, ConditionListSize));
  }

  static std::string Write(const std::string& entries) {
    char list[ConditionListSize] = {};
    std::memcpy(list, entries.data(), std::min<size_t>(entries.size(), ConditionListSize - 1));
    char text[ConditionTextSize];
    ConditionsToText(list, text);
    return text;
  }

 private:
  int savedDays_ = 0;
  int savedHours_ = 0;
};

struct CodecCase {
  const char* text;
  const char* list;
};

// Text and list that convert into each other in both directions.
TEST_F(ConditionCodecTest, RoundTripsBetweenTextAndList) {
  const CodecCase cases[] = {
      {"Lx(1,3)", "Ax26"},
      {"p(0,1\xBD)", "@p03"},
      {"x(0,\xBD)", "@x01"},
      {"MB(3)", "BB3@"},
      {"3z(1,2)", "3z24"},
      {"LI(1,2)X(3,4)", "AI24Ci68"},
      {"I(1,2)(3,4)", "@I24@i68"},
      {"Alt", "T@@@"},
      {"Lx(1,2)\r\nAlt", "Ax24T@@@"},
      {"Lx(1,2)\r\nMp(0,6)\r\nD.(2\xBD,3)", "Ax24Bp0<G.56"},
  };
  for (const CodecCase& c : cases) {
    EXPECT_EQ(Parse(c.text), c.list) << c.text;
    EXPECT_EQ(Write(c.list), c.text) << c.list;
  }
}

TEST_F(ConditionCodecTest, ParsesAndNormalisesItems) {
  const CodecCase cases[] = {
      {"lx(3,1)", "Ax26"},          // day upper-cased, bounds swapped
      {"p(2,4)", "@p48"},           // no day
      {"LB(9)", "AB7@"},            // block count kept within 1..7
      {"LB(0)", "AB1@"},
      {"Lx(1,9)", "Ax2<"},          // bound lowered to HourCount x 2
      {"Alt Mp(1,2)", "T@@@Bp24"},  // the "(" after an alternation is still read
      {"ALT", "T@@@"},
      {"LI(1,2)p(3,4)", "@I24@i68"},  // one range without a day: both every day
      {"x(2 4)", "@x48"},             // no comma: second bound two characters on
      {"x(2)Mx(1,3)", "@x04Bx26"},    // the comma belongs to the next item
      {"x(", "@x00"},                 // text ends inside the item
      {"Lq(1,2)Mx(1,2)", ""},         // unknown kind ends the list at once
      {"Mx(1,2)LI(1,2)", "Bx24"},     // either-or without its second range is dropped
      {"no parenthesis", ""},
      {"", ""},
  };
  for (const CodecCase& c : cases) EXPECT_EQ(Parse(c.text), c.list) << c.text;
}

TEST_F(ConditionCodecTest, UpperCasesDaysInTheTextItself) {
  char text[] = "lx(3,1)\r\nmI(1,2)x(3,4)";
  char list[ConditionListSize];
  TextToConditions(list, text);
  EXPECT_STREQ(text, "Lx(3,1)\r\nMI(1,2)X(3,4)");
  EXPECT_STREQ(list, "Ax26BI24Ci68");
}

TEST_F(ConditionCodecTest, DigitDaysAreLimitedByTheWeek) {
  EXPECT_EQ(Parse("3z(1,2)"), "3z24");
  DayCount = 2;
  EXPECT_EQ(Parse("3z(1,2)"), "@z24");
}

TEST_F(ConditionCodecTest, KeepsAtMostTenEntries) {
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "Lx(1,2)";
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "Ax24";
  EXPECT_EQ(Parse(eleven), ten);

  // An either-or item reaching the tenth entry loses its second range.
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "Lx(1,2)";
  EXPECT_EQ(Parse(nine + "LI(1,2)X(3,4)"), ten.substr(0, 36) + "AI24");
}

TEST_F(ConditionCodecTest, ReadsOnlyItemsWithinTheFirstEightyCharacters) {
  std::string lines;
  for (int i = 0; i < 11; ++i) lines += "Lx(1,2)\r\n";  // "(" at 2, 11, ... 83
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "Ax24";
  EXPECT_EQ(Parse(lines), nine);
  EXPECT_EQ(Parse(std::string(300, 'a') + "Lx(1,2)"), "");
}

TEST_F(ConditionCodecTest, ParserWritesExactlyTheTerminatedField) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "LI(1,2)X(3,4)";
  char out[48];
  std::memset(out, 'Z', sizeof out);
  TextToConditions(out, text.data());
  EXPECT_EQ(out[ConditionListSize - 1], 0);
  for (size_t i = ConditionListSize; i < sizeof out; ++i) EXPECT_EQ(out[i], 'Z') << i;
}

TEST_F(ConditionCodecTest, WritesSkippingUnknownEntries) {
  EXPECT_EQ(Write("Ax24?x24Bx24"), "Lx(1,2)\r\nMx(1,2)");
  EXPECT_EQ(Write("AB3@"), "LB(3)");
  EXPECT_EQ(Write("@B2@"), "B(2)");
  EXPECT_EQ(Write(""), "");
}

TEST_F(ConditionCodecTest, TextStaysWithinItsBuffer) {
  struct {
    const char* entry;
    size_t length;
  } const cases[] = {
      {"AxWW", 128},              // widest valid entries: "Lx(19\xBD,19\xBD)"
      {"9\xFF\xFF\xFF", 128},     // garbage bounds are cut at the buffer's end
  };
  for (const auto& c : cases) {
    std::string list;
    for (int i = 0; i < 10; ++i) list += c.entry;
    char out[ConditionTextSize + 16];
    std::memset(out, 'Z', sizeof out);
    char coded[ConditionListSize] = {};
    std::memcpy(coded, list.data(), 40);
    ConditionsToText(coded, out);
    EXPECT_EQ(std::strlen(out), c.length) << c.entry;
    for (size_t i = ConditionTextSize; i < sizeof out; ++i) EXPECT_EQ(out[i], 'Z') << i;
  }
}

}  // namespace
