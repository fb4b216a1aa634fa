/*
 * Checks how program texts are found in a language file, with a default given by the caller when
 * the file has no usable entry. The fixture writes a small CP1252 file and points the global
 * LanguageFile at it, which the lookups then read. A lookup returns the text as stored and also
 * fills the caller's buffer with a bounded copy whose line-break marks are converted. Formatting
 * and the language file's path rest on further globals.
 */
#include "kernel/text_lookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "kernel/model.h"
#include "platform/system/ini_file.h"
#include "platform/system/scoped_temp_folder.h"

namespace {

class TextLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("Castellano.IDI",
                 "[Otros]\r\n"
                 "SPulse=Pulse\\nAceptar\r\n"
                 "SVacia=\r\n"
                 "SLarga=" + std::string(600, 'L') + "\r\n"
                 "SAcento=Atenci\xF3n\r\n"
                 "SLinea=Line %d of %d, 100%%\r\n"
                 "SOtra=Line %s\r\n"
                 "[Datos]\r\n"
                 "STitulo=Horario\r\n");
    // Opened in a different letter case than it was written, so the lookups also depend on the
    // name being found regardless of case.
    file = std::make_unique<TIniFile>(folder / "castellano.idi");
    LanguageFile = file.get();
  }
  // Runs before the members are destroyed, so the global never points at a freed file.
  void TearDown() override { LanguageFile = nullptr; }

  TScopedTempFolder folder;
  std::unique_ptr<TIniFile> file;
  char buffer[TextBufferSize];
};

TEST_F(TextLookupTest, LineBreakMarksChangeInTheBufferOnly) {
  const char* text = LookupText("SPulse", "default", buffer);

  // The two-character mark, a backslash and an n, becomes a space and a newline, so the length
  // stays the same.
  EXPECT_STREQ(buffer, "Pulse \nAceptar");
  EXPECT_STREQ(text, "Pulse\\nAceptar");
}

TEST_F(TextLookupTest, MissingOrEmptyKeysGiveTheDefaultAsCp1252) {
  for (const char* key : {"SVacia", "SFalta"}) {
    const char* text = LookupText(key, "Informaci\u00F3n\\n2\u00BD", TextBuffer);
    EXPECT_STREQ(TextBuffer, "Informaci\xF3n \n2\xBD") << key;
    EXPECT_STREQ(text, "Informaci\xF3n\\n2\xBD") << key;
  }
  // A lone \xBD is not valid UTF-8; a default already in CP1252 must come through unconverted.
  EXPECT_STREQ(LookupText("SFalta", "ya CP1252: \xBD", buffer), "ya CP1252: \xBD");
}

TEST_F(TextLookupTest, LookupTextInReadsTheGivenSection) {
  EXPECT_STREQ(LookupTextIn("Datos", "STitulo", "x", buffer), "Horario");
  EXPECT_STREQ(buffer, "Horario");
  // SPulse exists in [Otros], so getting the default shows that other sections are not searched.
  EXPECT_STREQ(LookupTextIn("Datos", "SPulse", "otro", buffer), "otro");
  EXPECT_STREQ(LookupText("SAcento", "x", buffer), "Atenci\xF3n");
}

TEST_F(TextLookupTest, BufferHoldsAtMost499Characters) {
  const std::string longDefault(700, 'd');

  const char* text = LookupText("SFalta", longDefault.c_str(), buffer);
  EXPECT_EQ(std::strlen(buffer), 499u);
  // The limit applies to the buffer alone; the returned text keeps all 700 characters.
  EXPECT_EQ(std::string(text), longDefault);

  text = LookupText("SLarga", "x", buffer);
  EXPECT_EQ(std::string(buffer), std::string(499, 'L'));
  EXPECT_EQ(std::string(text), std::string(600, 'L'));
}

TEST_F(TextLookupTest, ResultsStayValidAcrossFollowingLookups) {
  const char* first = LookupText("SAcento", "x", buffer);
  const char* second = LookupTextIn("Datos", "STitulo", "x", buffer);
  // A null buffer is accepted when just the returned text is wanted.
  LookupText("SFalta", "otro", nullptr);

  EXPECT_STREQ(first, "Atenci\xF3n");
  EXPECT_STREQ(second, "Horario");
}

TEST_F(TextLookupTest, WithoutALanguageFileTheDefaultIsUsed) {
  LanguageFile = nullptr;

  const char* text = LookupText("SPulse", "Pulse\\nSalir", TextBuffer);

  EXPECT_STREQ(text, "Pulse\\nSalir");
  EXPECT_STREQ(TextBuffer, "Pulse \nSalir");
}

// A translation is used for formatting only when it asks for the same
// arguments as the default.
TEST_F(TextLookupTest, FormatsComeFromTheFileOnlyWithTheDefaultsConversions) {
  // "%%" takes no argument, so both formats ask for two integers and the file's text is used.
  // Below, %s against %d, or two conversions against one, falls back to the default, since
  // printf-style formatting would otherwise read arguments that were not passed.
  EXPECT_EQ(LookupFormat("SLinea", "Línea %d de %d"), "Line %d of %d, 100%%");
  EXPECT_EQ(LookupFormat("SOtra", "Línea %d"), "L\xEDnea %d");
  EXPECT_EQ(LookupFormat("SLinea", "Línea %d"), "L\xEDnea %d");
  EXPECT_EQ(LookupFormat("SFalta", "%2.1f horas"), "%2.1f horas");
}

TEST(FormatTextTest, IsBoundedAndMayReadItsOwnBuffer) {
  const std::string longText(3000, 'x');
  EXPECT_EQ(std::strlen(FormatText("%s", longText.c_str())), 1023u);

  FormatText("%d horas", 5);
  // The argument is the buffer that receives the result, so the new text must be complete before
  // it overwrites "5 horas".
  EXPECT_STREQ(FormatText("[%s] %.1f", FormatBuffer, 2.5), "[5 horas] 2.5");
}

TEST(LanguageFilePathTest, IsTheLanguageNameInTheStartFolder) {
  // Both globals outlive this test, so they are saved here and put back at the end.
  const std::string savedFolder = StartFolder;
  char savedName[sizeof LanguageName];
  std::memcpy(savedName, LanguageName, sizeof LanguageName);

  StartFolder = "/inicio";
  std::strcpy(LanguageName, "Ingles");
  EXPECT_EQ(LanguageFilePath(), "/inicio/Ingles.IDI");

  StartFolder = savedFolder;
  std::memcpy(LanguageName, savedName, sizeof LanguageName);
}

}  // namespace
