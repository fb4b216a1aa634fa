/*
 * Checks how Windows paths are split, merged and joined, how they map to Linux paths under a drive
 * root, and how they are matched to files on disk whatever their case. The first tests work on
 * text alone, while those on DriveTest use a folder that stands for the drive. ToLinuxPath is
 * tested with paths that need not exist; ResolvePath is tested against files written first,
 * because the spelling of its result depends on them.
 */
#include "platform/system/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/drive_fixture.h"

namespace {

// Each case serves both ways: Path must split into Parts, and the parts must merge back into
// exactly Path.
struct TSplitCase {
  const char* Path;
  TPathParts Parts;
};

TEST(PathsTest, SplitFollowsFnsplitAndMergeRebuildsThePath) {
  // The folder keeps its last separator, of either kind. The extension starts at the last dot of
  // the name and includes it, so "copia.tar.gz" gives "copia.tar" and ".gz". A dot in a folder
  // does not count, and ".." is a name without extension.
  const TSplitCase cases[] = {
      {"C:\\DATOS\\Centro.dat", {"C:", "\\DATOS\\", "Centro", ".dat"}},
      {"c:Centro.M01", {"c:", "", "Centro", ".M01"}},
      {"\\MTEMP\\", {"", "\\MTEMP\\", "", ""}},
      {"copia.tar.gz", {"", "", "copia.tar", ".gz"}},
      {"sin_extension", {"", "", "sin_extension", ""}},
      {"dir.v2\\fichero", {"", "dir.v2\\", "fichero", ""}},
      {"/home/u/horario.dat", {"", "/home/u/", "horario", ".dat"}},
      {"..", {"", "", "..", ""}},
      {"", {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    const TPathParts parts = SplitPath(c.Path);
    EXPECT_EQ(parts.Drive, c.Parts.Drive) << c.Path;
    EXPECT_EQ(parts.Folder, c.Parts.Folder) << c.Path;
    EXPECT_EQ(parts.Name, c.Parts.Name) << c.Path;
    EXPECT_EQ(parts.Extension, c.Parts.Extension) << c.Path;
    EXPECT_EQ(MergePath(parts), c.Path);
  }
}

TEST(PathsTest, MergeAddsMissingSeparatorAndDot) {
  // The separator added follows the one the folder already uses.
  EXPECT_EQ(MergePath({"C:", "\\DATOS", "x", "dat"}), "C:\\DATOS\\x.dat");
  EXPECT_EQ(MergePath({"", "/tmp", "x", ".dat"}), "/tmp/x.dat");
  EXPECT_EQ(MergePath({"", "", "x", ""}), "x");
}

TEST(PathsTest, JoinUsesTheFoldersOwnSeparator) {
  EXPECT_EQ(JoinPath("/home/ana/run", "anonimo.dat"), "/home/ana/run/anonimo.dat");
  EXPECT_EQ(JoinPath("/home/ana/run/", "anonimo.dat"), "/home/ana/run/anonimo.dat");
  // A folder without any separator to copy gets a slash.
  EXPECT_EQ(JoinPath("run", "x.dbf"), "run/x.dbf");
  EXPECT_EQ(JoinPath("C:\\DATOS", "x.dat"), "C:\\DATOS\\x.dat");
  EXPECT_EQ(JoinPath("\\MTEMP", "x.dbf"), "\\MTEMP\\x.dbf");
  // Nothing is put before the name when the folder is empty, or a relative name would become an
  // absolute path.
  EXPECT_EQ(JoinPath("", "x.dat"), "x.dat");
}

TEST_F(DriveTest, WindowsPathsMapUnderTheDriveRoot) {
  const std::string root = drive.Path();
  struct TCase {
    const char* Windows;
    std::string Linux;
  };
  // The drive letter makes no difference: C: and d: lead to the same root, and "C:datos.dat" lands
  // there too. Paths without drive or leading separator stay relative, and doubled separators
  // shrink to one. A name in CP1252 (0xF3) and the same name in UTF-8 both come out as UTF-8.
  const TCase cases[] = {
      {"C:\\MTEMP\\a.dbf", root + "/MTEMP/a.dbf"},
      {"d:\\x", root + "/x"},
      {"\\MTEMP", root + "/MTEMP"},
      {"C:\\", root + "/"},
      {"C:datos.dat", root + "/datos.dat"},
      {"sub\\y.dbf", "sub/y.dbf"},
      {"sub\\\\doble", "sub/doble"},
      {"/abs/z.dat", "/abs/z.dat"},
      {"C:\\Informaci\xF3n\\a.dat", root + "/Informaci\u00F3n/a.dat"},
      {"C:\\Informaci\u00F3n\\a.dat", root + "/Informaci\u00F3n/a.dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToLinuxPath(c.Windows), c.Linux) << c.Windows;
}

TEST_F(DriveTest, RootIsTheHomeFolderWithoutMirtalDrive) {
  unsetenv("MIRTAL_DRIVE");
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  // If the home folder is "/" itself, no second slash is added, so the result is "/MTEMP" and not
  // "//MTEMP".
  EXPECT_EQ(ToLinuxPath("\\MTEMP"), std::string(home) + (std::string(home) == "/" ? "" : "/") +
                                        "MTEMP");
}

TEST_F(DriveTest, ResolveFindsEveryPartWithoutRegardToCase) {
  drive.Write("Datos/Castellano.IDI", "x");
  drive.Write("Informaci\u00F3n/Hoja.txt", "x");
  const std::string root = drive.Path();
  struct TCase {
    const char* Asked;
    std::string Found;
  };
  // Each part found takes its spelling from the disk, and from the first part not found the rest
  // stays as asked. Case is ignored for accented letters too: 0xD3 is the capital of the ó in the
  // folder's name.
  const TCase cases[] = {
      {"C:\\DATOS\\castellano.idi", root + "/Datos/Castellano.IDI"},
      {"C:\\Datos\\Castellano.IDI", root + "/Datos/Castellano.IDI"},
      {"C:\\Datos\\castellano.IDI", root + "/Datos/Castellano.IDI"},  // the folder as spelled
      {"C:\\Datos\\Nuevo.TXT", root + "/Datos/Nuevo.TXT"},
      {"C:\\INFORMACI\xD3N\\hoja.TXT", root + "/Informaci\u00F3n/Hoja.txt"},
      {"C:\\datos\\Nuevo.TXT", root + "/Datos/Nuevo.TXT"},  // new file, folder found
      {"C:\\datos\\CASTELLANO", root + "/Datos/CASTELLANO"},  // a prefix of a name is new
      {"C:\\datos\\castellano.idi.old", root + "/Datos/castellano.idi.old"},
      {"C:\\otra\\Sub\\x", root + "/otra/Sub/x"},           // nothing found: as asked
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.Asked), c.Found) << c.Asked;
}

TEST_F(DriveTest, ResolveWorksOnRelativePaths) {
  drive.Write("Sub/Fichero.DBF", "x");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(drive.Path());
  const std::string found = ResolvePath("sub\\fichero.dbf");
  // The current folder belongs to the whole process, so it is put back before the result is
  // checked.
  std::filesystem::current_path(previous);
  EXPECT_EQ(found, "Sub/Fichero.DBF");
}

}  // namespace
