#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252Test, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);

  const std::string utf8 = Cp1252ToUtf8(all);

  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

struct TPair {
  const char* Cp1252;
  const char* Utf8;
};

TEST(Cp1252Test, KnownCharacters) {
  const TPair pairs[] = {
      {"Atenci\xF3n", "Atenci\u00F3n"},
      {"\xBD", "\u00BD"},
      {"\x80", "\u20AC"},
      {"\x81", "\u0081"},   // undefined in CP1252, kept as its control character
      {"\x9F", "\u0178"},   // Ÿ
      {"\x8C\x9C", "\u0152\u0153"},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(Cp1252ToUtf8(p.Cp1252), p.Utf8) << p.Utf8;
    EXPECT_EQ(Utf8ToCp1252(p.Utf8), p.Cp1252) << p.Utf8;
  }
}

TEST(Cp1252Test, Utf8ThatCp1252CannotHoldOrThatIsInvalidBecomesQuestionMarks) {
  const TPair pairs[] = {
      {"a?b", "a\u65E5b"},        // a character CP1252 lacks
      {"?", "\U0001F600"},        // outside the basic plane
      {"?(", "\xC3("},            // lead byte without its continuation
      {"x??", "x\xE2\x82"},       // cut at the end
      {"??", "\xC0\xAF"},         // overlong '/'
      {"???", "\xED\xA0\x80"},    // surrogate
      {"?", "\x80"},              // stray continuation byte
      {"?", "\u0080"},            // C1 control that CP1252 uses for the euro
  };
  for (const auto& p : pairs) EXPECT_EQ(Utf8ToCp1252(p.Utf8), p.Cp1252) << p.Cp1252;
}

TEST(Cp1252Test, SourceTextConvertsUtf8AndPassesCp1252Unchanged) {
  EXPECT_EQ(SourceText("Atenci\u00F3n"), "Atenci\xF3n");
  EXPECT_EQ(SourceText("2\u00BD h"), "2\xBD h");
  EXPECT_EQ(SourceText("Atenci\xF3n"), "Atenci\xF3n");
  EXPECT_EQ(SourceText("\xBD"), "\xBD");
  EXPECT_EQ(SourceText("plain"), "plain");
  EXPECT_EQ(SourceText(static_cast<const char*>(nullptr)), "");
}

TEST(Cp1252Test, CaseMappingCoversTheAccentedLetters) {
  struct TCase {
    unsigned char Upper, Lower;
  };
  const TCase cases[] = {{'A', 'a'}, {0xD1, 0xF1}, {0xC1, 0xE1}, {0xDC, 0xFC},
                         {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252Lower(c.Upper), c.Lower) << int(c.Upper);
    EXPECT_EQ(Cp1252Upper(c.Lower), c.Upper) << int(c.Lower);
  }
  // Not letters with a pair: multiplication and division signs, sharp s.
  for (unsigned char b : {0xD7, 0xF7, 0xDF, 0x31, 0xBD}) {
    EXPECT_EQ(Cp1252Lower(b), b) << int(b);
    EXPECT_EQ(Cp1252Upper(b), b) << int(b);
  }
  EXPECT_EQ(UnicodeLower(U'\u00D3'), U'\u00F3');
  EXPECT_EQ(UnicodeLower(U'\u0414'), U'\u0414');  // outside CP1252: unchanged
}

}  // namespace
