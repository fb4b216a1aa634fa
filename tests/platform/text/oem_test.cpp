/*
 * Converts text from the DOS code pages 850 and 437 to CP1252 and compares the bytes.
 */
#include "platform/text/oem.h"

#include <gtest/gtest.h>

namespace {

struct TOemCase {
  TOemCodePage CodePage;
  const char* Oem;
  const char* Cp1252;
};

TEST(OemTest, ConvertsToCp1252AndMarksWhatItLacks) {
  // The page matters: 0x9B is ø in 850 but ¢ in 437. Literals are split before "a" because it
  // would otherwise be read as another hex digit.
  const TOemCase cases[] = {
      {TOemCodePage::Cp850, "Espa\xA4" "a", "Espa\xF1" "a"},
      {TOemCodePage::Cp850, "\xA5\x82\xA0\xA1\xA2\xA3", "\xD1\xE9\xE1\xED\xF3\xFA"},
      {TOemCodePage::Cp850, "2\xAB", "2\xBD"},
      {TOemCodePage::Cp850, "\x9B\xB5\xE0", "\xF8\xC1\xD3"},
      {TOemCodePage::Cp850, "\xB0\xC4\xD5", "???"},  // shade, box line, dotless i
      {TOemCodePage::Cp437, "\xA4\x9B\xE1", "\xF1\xA2\xDF"},
      {TOemCodePage::Cp437, "\xE0\xB5", "??"},  // alpha, box corner
      {TOemCodePage::Cp850, "plain ASCII 123", "plain ASCII 123"},
  };
  for (const auto& c : cases) EXPECT_EQ(OemToCp1252(c.Oem, c.CodePage), c.Cp1252) << c.Cp1252;
}

}  // namespace
