/*
 * Checks the file functions that take Windows paths such as C:\datos against a real folder on
 * disk. DriveTest makes a temporary folder the root of the drive for each test. The tests create
 * files there through drive, with exact names, then call the functions with other spellings and
 * look at the disk again. Names must match without regard to case, and failures come back as
 * false, -1 or an empty list.
 */
#include "platform/system/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/drive_fixture.h"

namespace {

using FilesTest = DriveTest;

TEST_F(FilesTest, QueriesFindFilesWithoutRegardToCase) {
  drive.Write("Datos/Horario.DAT", "12345");

  EXPECT_TRUE(FileExists("C:\\datos\\horario.dat"));
  EXPECT_FALSE(FileExists("C:\\datos"));
  EXPECT_TRUE(FolderExists("C:\\DATOS"));
  EXPECT_FALSE(FolderExists("C:\\datos\\horario.dat"));
  EXPECT_EQ(FileSize("C:\\datos\\horario.dat"), 5);
  EXPECT_EQ(FileSize("C:\\datos\\falta.dat"), -1);
}

TEST_F(FilesTest, ForceFoldersCreatesTheMissingParents) {
  drive.Write("Datos/x", "");

  EXPECT_TRUE(ForceFolders("C:\\DATOS\\uno\\dos"));

  EXPECT_TRUE(std::filesystem::is_directory(drive / "Datos/uno/dos"));
  EXPECT_TRUE(ForceFolders("C:\\DATOS\\uno\\dos"));  // existing already
  EXPECT_FALSE(ForceFolders("C:\\Datos\\x\\sub"));   // x is a file
}

TEST_F(FilesTest, RenameRefusesAnExistingTargetButAllowsACaseChange) {
  drive.Write("a.txt", "a");
  drive.Write("b.txt", "b");

  EXPECT_FALSE(RenameFile("C:\\A.TXT", "C:\\b.txt"));
  EXPECT_EQ(drive.Read("b.txt"), "b");

  // Without regard to case the target already exists, but it is the source itself, so this rename
  // must not be refused like the one above.
  EXPECT_TRUE(RenameFile("C:\\a.txt", "C:\\A.TXT"));
  EXPECT_EQ(drive.Read("A.TXT"), "a");

  EXPECT_TRUE(RenameFile("C:\\a.txt", "C:\\c.txt"));
  EXPECT_EQ(drive.Read("c.txt"), "a");
  EXPECT_FALSE(FileExists("C:\\A.TXT"));
}

TEST_F(FilesTest, CopyOverwritesAndDeleteRemovesFilesOnly) {
  drive.Write("origen.dat", "nuevo");
  drive.Write("Destino.dat", "viejo");
  drive.Write("carpeta/x", "");

  // The copy goes into the existing Destino.dat and keeps its spelling; it does not add a second
  // file named destino.dat.
  EXPECT_TRUE(CopyFile("C:\\ORIGEN.dat", "C:\\destino.dat"));
  EXPECT_EQ(drive.Read("Destino.dat"), "nuevo");
  EXPECT_FALSE(CopyFile("C:\\falta.dat", "C:\\otro.dat"));

  EXPECT_TRUE(DeleteFile("C:\\DESTINO.DAT"));
  EXPECT_FALSE(FileExists("C:\\destino.dat"));
  EXPECT_FALSE(DeleteFile("C:\\destino.dat"));
  EXPECT_FALSE(DeleteFile("C:\\carpeta"));
}

TEST_F(FilesTest, CopyNewRefusesAnExistingTargetUnderAnySpelling) {
  drive.Write("origen.dat", "nuevo");
  drive.Write("Destino.dat", "viejo");

  EXPECT_FALSE(CopyNewFile("C:\\origen.dat", "C:\\DESTINO.DAT"));
  EXPECT_EQ(drive.Read("Destino.dat"), "viejo");
  EXPECT_TRUE(CopyNewFile("C:\\ORIGEN.DAT", "C:\\copia.dat"));
  EXPECT_EQ(drive.Read("copia.dat"), "nuevo");
}

TEST_F(FilesTest, SamePlaceComparesWhatIsOnDiskNotTheText) {
  drive.Write("Datos/Sub/x.dat", "");
  std::filesystem::create_directory_symlink(drive / "Datos", drive / "enlace");

  EXPECT_TRUE(SamePlace("C:\\datos\\sub", drive / "Datos/Sub/"));
  // The link leads to Datos, and sub\..\SUB comes back to the same folder.
  EXPECT_TRUE(SamePlace("C:\\enlace\\sub\\..\\SUB", "C:\\Datos\\Sub"));
  EXPECT_TRUE(SamePlace("C:\\DATOS\\SUB\\X.DAT", "C:\\Datos\\Sub\\x.dat"));
  EXPECT_FALSE(SamePlace("C:\\Datos", "C:\\Datos\\Sub"));
  // What does not exist is no place, so a missing path does not even equal itself.
  EXPECT_FALSE(SamePlace("C:\\falta", "C:\\falta"));
}

TEST_F(FilesTest, FileNamesInListsFilesWithoutTheSubFolders) {
  drive.Write("Datos/b.DBF", "");
  drive.Write("Datos/a.txt", "");
  drive.Write("Datos/Sub/c.dbf", "");

  // Names come sorted and in the case they have on disk.
  EXPECT_EQ(FileNamesIn("C:\\datos"), (std::vector<std::string>{"a.txt", "b.DBF"}));
  EXPECT_EQ(LowerCaseName("AsigDeProf.DBF"), "asigdeprof.dbf");
  EXPECT_TRUE(FileNamesIn("C:\\falta").empty());
}

}  // namespace
