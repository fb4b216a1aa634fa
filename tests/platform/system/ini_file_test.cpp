/*
 * Checks that INI files are read and edited as expected, using real files in a temporary folder
 * made anew for each test. Most tests write raw bytes, act through a TIniFile and then compare
 * either the values read back or the exact bytes of the file, so line endings and order count as
 * much as content. The fixture only names the file, so a test that does not write it starts
 * without one. Several tests keep one object alive across edits, or two on one path, because a
 * read must show the file as it is now.
 */
#include "platform/system/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/scoped_temp_folder.h"

namespace {

using Strings = std::vector<std::string>;

class IniFileTest : public ::testing::Test {
 protected:
  // Must stay declared before path, whose initializer uses it; members are built in order of
  // declaration.
  TScopedTempFolder folder;
  std::string path = folder / "prueba.ini";
};

TEST_F(IniFileTest, ReadsFollowTheWindowsRules) {
  // Line ends are mixed on purpose, CRLF and bare LF, and blanks surround a header, a key and a
  // value, since none of that may reach the results.
  folder.Write("prueba.ini",
               "; comentario=no\r\n"
               "[Otros]\r\n"
               "SClave =  valor con blancos  \r\n"
               "SComillas=\"  entre comillas  \"\n"
               "SSimple='simple'\n"
               "SMedia=\"sin cerrar\n"
               "SVacia=\r\n"
               "SIgual=a=b\r\n"
               "sin igual\r\n"
               " [ Menu ] \r\n"
               "\tMainForm\t=\tPrincipal\n");
  TIniFile ini(path);
  struct TCase {
    const char* Section;
    const char* Key;
    const char* Expected;
  };
  // Sections and keys match in any case. One pair of matching quotes is taken off and the blanks
  // inside it stay, but a quote that is never closed is part of the value. The key ends at the
  // first equals sign, so SIgual=a=b gives "a=b". Comments and lines without an equals sign are
  // not keys.
  const TCase cases[] = {
      {"otros", "sclave", "valor con blancos"},
      {"OTROS", "SComillas", "  entre comillas  "},
      {"Otros", "SSimple", "simple"},
      {"Otros", "SMedia", "\"sin cerrar"},
      {"Otros", "SVacia", ""},  // present and empty: not the default
      {"Otros", "SIgual", "a=b"},
      {"Otros", "; comentario", "(default)"},
      {"Otros", "sin igual", "(default)"},
      {"Otros", "SFalta", "(default)"},
      {"menu", "MAINFORM", "Principal"},
      {"Falta", "SClave", "(default)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadString(c.Section, c.Key, "(default)"), c.Expected) << c.Key;
  // An empty value still counts as existing, which ReadString alone could not tell from a missing
  // key if the default were empty.
  EXPECT_TRUE(ini.ValueExists("otros", "svacia"));
  EXPECT_FALSE(ini.ValueExists("otros", "sfalta"));
  EXPECT_TRUE(ini.SectionExists("MENU"));
  EXPECT_FALSE(ini.SectionExists("Falta"));
}

TEST_F(IniFileTest, NumbersAndFlags) {
  folder.Write("prueba.ini", "[S]\nA=42\nB= 0x10 \nC=abc\nD=\nE=-3\nT=1\nF=0\nY=yes\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("S", "A", 7), 42);
  // Hexadecimal is accepted and the blanks around it are dropped: " 0x10 " gives 16.
  EXPECT_EQ(ini.ReadInteger("S", "B", 7), 16);
  // Text that is no number and an empty value both fall back to the default, just like the missing
  // key Z.
  EXPECT_EQ(ini.ReadInteger("S", "C", 7), 7);
  EXPECT_EQ(ini.ReadInteger("S", "D", 7), 7);
  EXPECT_EQ(ini.ReadInteger("S", "E", 7), -3);
  EXPECT_EQ(ini.ReadInteger("S", "Z", 7), 7);
  EXPECT_TRUE(ini.ReadBool("S", "T", false));
  EXPECT_FALSE(ini.ReadBool("S", "F", true));
  // "yes" is not a number, so the default decides; asking with both defaults proves that the text
  // itself is not taken as true.
  EXPECT_TRUE(ini.ReadBool("S", "Y", true));
  EXPECT_FALSE(ini.ReadBool("S", "Y", false));

  EXPECT_TRUE(ini.WriteInteger("S", "N", -15));
  EXPECT_TRUE(ini.WriteBool("S", "T", false));
  EXPECT_EQ(ini.ReadInteger("S", "N", 0), -15);
  // Read with the opposite default, so that false can only come from the stored value.
  EXPECT_FALSE(ini.ReadBool("S", "T", true));
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndFirstWriteCreatesItAndItsFolder) {
  const std::string nested = folder / "uno/dos/nuevo.ini";
  TIniFile ini(nested);

  EXPECT_EQ(ini.ReadString("S", "K", "def"), "def");
  EXPECT_TRUE(ini.ReadSections().empty());
  // Erasing from a file that does not exist succeeds, as there is nothing to remove, and must not
  // create the file.
  EXPECT_TRUE(ini.EraseSection("S"));
  EXPECT_FALSE(std::filesystem::exists(nested));

  // Creates both missing folders, uno and dos, before the file.
  EXPECT_TRUE(ini.WriteString("Secci\xF3n", "Clave", "Valor"));

  EXPECT_EQ(folder.Read("uno/dos/nuevo.ini"), "[Secci\xF3n]\r\nClave=Valor\r\n");
}

TEST_F(IniFileTest, EightBitTextIsKeptByteForByte) {
  // Includes 0x81, which CP1252 leaves undefined, so any conversion on the way to disk could show
  // up as a changed byte.
  const std::string value = "Atenci\xF3n \x80 2\xBD \x81\x9F\xFF";
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteString("Otros", "STexto", value));

  EXPECT_EQ(folder.Read("prueba.ini"), "[Otros]\r\nSTexto=" + value + "\r\n");
  // A fresh object has to take the value from the disk, not from anything the writing object
  // holds.
  EXPECT_EQ(TIniFile(path).ReadString("Otros", "STexto", ""), value);
}

TEST_F(IniFileTest, WritesReplaceInPlaceAndAddAtTheEndOfTheSection) {
  folder.Write("prueba.ini", "; cabecera\n[A]\nx=1\ny = 2\n\n[B]\nz=3\n");
  TIniFile ini(path);

  // Replaces "y = 2" where it stands; the line takes the spelling of the call and loses the
  // blanks, giving "Y=20".
  ASSERT_TRUE(ini.WriteString("a", "Y", "20"));
  // A new key goes after the last key of its section, before the blank line that separates it from
  // [B].
  ASSERT_TRUE(ini.WriteString("A", "w", "4"));
  // A new section goes at the end of the file, set off by a blank line.
  ASSERT_TRUE(ini.WriteString("C", "v", "5"));

  // The whole file comes out with CRLF, including the lines no edit touched.
  EXPECT_EQ(folder.Read("prueba.ini"),
            "; cabecera\r\n[A]\r\nx=1\r\nY=20\r\nw=4\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nv=5\r\n");
}

TEST_F(IniFileTest, ListsSectionsKeysAndValues) {
  // [Uno] and [uno] are one name in two blocks. It is listed once, with its first spelling, and
  // its keys come from the first block alone, so c=3 does not appear.
  folder.Write("prueba.ini",
               "[Uno]\na=1\n; nota\nb=\"dos\"\n[Dos]\n[uno]\nc=3\n[Tres]\nd=4\n");
  TIniFile ini(path);

  EXPECT_EQ(ini.ReadSections(), (Strings{"Uno", "Dos", "Tres"}));
  EXPECT_EQ(ini.ReadSection("UNO"), (Strings{"a", "b"}));
  // Values are listed as ReadString would give them, so b="dos" loses its quotes.
  EXPECT_EQ(ini.ReadSectionValues("uno"), (Strings{"a=1", "b=dos"}));
  EXPECT_TRUE(ini.ReadSection("Dos").empty());
  EXPECT_TRUE(ini.ReadSection("Falta").empty());
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
  folder.Write("prueba.ini", "[A]\nx=1\ny=2\n[B]\nz=3\n; sigue\n[C]\nw=4\n");
  TIniFile ini(path);

  // Erasing takes everything up to the next header, so the comment after z=3 goes too.
  ASSERT_TRUE(ini.EraseSection("b"));
  ASSERT_TRUE(ini.DeleteKey("a", "X"));
  // Deleting a key that is not there counts as success.
  EXPECT_TRUE(ini.DeleteKey("a", "falta"));

  EXPECT_EQ(ini.ReadSections(), (Strings{"A", "C"}));
  EXPECT_EQ(folder.Read("prueba.ini"), "[A]\r\ny=2\r\n[C]\r\nw=4\r\n");
}

TEST_F(IniFileTest, ReadsAfterEachKindOfEditSeeTheEdit) {
  folder.Write("prueba.ini", "[A]\nx=1\nX=dup\ny=2\n[B]\nz=3\n");
  TIniFile ini(path);
  ASSERT_EQ(ini.ReadString("a", "X", "-"), "1");  // the first of two spellings
  struct TStep {
    std::function<void()> Edit;
    const char* Section;
    const char* Key;
    const char* Expected;
  };
  // The steps run in order on one file and each builds on the last. Once x is deleted, the second
  // spelling X=dup must not come to light, so the read gives the default. B is erased and then
  // written again to show that a section can return.
  const TStep steps[] = {
      {[&] { ini.WriteString("A", "x", "10"); }, "A", "x", "10"},
      {[&] { ini.WriteString("A", "nueva", "n"); }, "a", "NUEVA", "n"},
      {[&] { ini.WriteString("C", "w", "4"); }, "c", "w", "4"},
      {[&] { ini.DeleteKey("A", "x"); }, "A", "x", "-"},
      {[&] { ini.EraseSection("B"); }, "B", "z", "-"},
      {[&] { ini.WriteString("B", "z", "30"); }, "B", "z", "30"},
  };
  for (const auto& step : steps) {
    step.Edit();
    EXPECT_EQ(ini.ReadString(step.Section, step.Key, "-"), step.Expected) << step.Key;
  }
  // The key no step named keeps its value through all the edits.
  EXPECT_EQ(ini.ReadString("A", "y", "-"), "2");
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
  TIniFile first(path);
  TIniFile second(path);

  ASSERT_TRUE(first.WriteString("S", "K", "uno"));
  EXPECT_EQ(second.ReadString("S", "K", ""), "uno");

  ASSERT_TRUE(second.WriteString("S", "K", "dos"));
  ASSERT_TRUE(second.WriteString("S", "L", "tres"));
  // The first object wrote "uno" itself, so an answer from its own memory would be out of date
  // here.
  EXPECT_EQ(first.ReadString("S", "K", ""), "dos");

  ASSERT_TRUE(first.DeleteKey("S", "L"));
  EXPECT_FALSE(second.ValueExists("S", "L"));

  // Another program rewrites the file.
  folder.Write("prueba.ini", "[S]\nK=cuatro\n");
  EXPECT_EQ(first.ReadString("S", "K", ""), "cuatro");
}

TEST_F(IniFileTest, FileNameIsFoundWithoutRegardToCase) {
  folder.Write("Castellano.IDI", "[Otros]\nSAtencion=Atenci\xF3n\n");
  TIniFile ini(folder / "castellano.idi");

  // FileName keeps the name as it was given, while Path gives the spelling found on disk.
  EXPECT_EQ(ini.FileName(), folder / "castellano.idi");
  EXPECT_EQ(ini.Path(), folder / "Castellano.IDI");
  EXPECT_EQ(ini.ReadString("Otros", "SAtencion", ""), "Atenci\xF3n");

  ASSERT_TRUE(ini.WriteString("Otros", "SNueva", "x"));
  // The write must go to the file already there; a second file differing only in case would split
  // the settings in two.
  EXPECT_FALSE(std::filesystem::exists(folder / "castellano.idi"));
}

TEST_F(IniFileTest, AFileThatAppearsLaterUnderAnotherSpellingIsRead) {
  TIniFile ini(folder / "castellano.idi");
  // Asked twice before the file exists, so that a remembered "missing" would be caught by the read
  // after the file appears.
  EXPECT_EQ(ini.ReadString("Otros", "SAtencion", "nada"), "nada");
  EXPECT_EQ(ini.ReadString("Otros", "SAtencion", "nada"), "nada");
  folder.Write("Castellano.IDI", "[Otros]\nSAtencion=Si\n");
  EXPECT_EQ(ini.ReadString("Otros", "SAtencion", "nada"), "Si");
  EXPECT_EQ(ini.Path(), folder / "Castellano.IDI");
}

TEST_F(IniFileTest, FailedWriteReturnsFalseAndChangesNothing) {
  // A plain file stands where the path needs a folder, so x.ini cannot be created.
  folder.Write("fichero", "no es carpeta");
  TIniFile blocked(folder / "fichero/x.ini");
  EXPECT_FALSE(blocked.WriteString("S", "K", "V"));
  // The refused value must not be kept in memory either.
  EXPECT_EQ(blocked.ReadString("S", "K", "def"), "def");

  TIniFile empty(path);
  // A key with no name is refused even though the file could be written.
  EXPECT_FALSE(empty.WriteString("S", "", "V"));
}

}  // namespace
