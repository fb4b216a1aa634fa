#include "platform/system/files.h"

#include <gtest/gtest.h>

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

  EXPECT_TRUE(CopyFile("C:\\ORIGEN.dat", "C:\\destino.dat"));
  EXPECT_EQ(drive.Read("Destino.dat"), "nuevo");
  EXPECT_FALSE(CopyFile("C:\\falta.dat", "C:\\otro.dat"));

  EXPECT_TRUE(DeleteFile("C:\\DESTINO.DAT"));
  EXPECT_FALSE(FileExists("C:\\destino.dat"));
  EXPECT_FALSE(DeleteFile("C:\\destino.dat"));
  EXPECT_FALSE(DeleteFile("C:\\carpeta"));
}

}  // namespace
