#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "kernel/model.h"
#include "small_project.h"
#include "storage/file_io.h"
#include "storage/project_file.h"
#include "storage/settings.h"
#include "storage_fixture.h"

namespace fs = std::filesystem;

namespace {

class SafeSaveTest : public StorageTest {
 protected:
  void TearDown() override {
    SimulatedWriteError = 0;
    StorageTest::TearDown();
  }
};

// A save through a symbolic link replaces the file the link names: the link
// stays, the file keeps its mode and owner, and it holds the new project.
TEST_F(SafeSaveTest, ASaveThroughALinkReplacesTheFileItNames) {
  BuildSmallProject();
  fs::create_directory(folder / "datos");
  const std::string real = folder / "datos/curso.dat";
  ASSERT_EQ(WriteDataFile(real.c_str()), 1);
  ASSERT_EQ(chmod(real.c_str(), 0640), 0);
  const bool owned = chown(real.c_str(), 4321, 4321) == 0;  // only where the test may give files away
  const std::string link = folder / "enlace.dat";
  fs::create_symlink(real, link);

  Groups[0].MaxPerDay = 25;
  ASSERT_EQ(WriteDataFile(link.c_str()), 1);
  EXPECT_TRUE(fs::is_symlink(link));
  struct stat after {};
  ASSERT_EQ(stat(real.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  if (owned) {
    EXPECT_EQ(after.st_uid, 4321u);
  }
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder / "datos")) files += entry.is_regular_file();
  EXPECT_EQ(files, 1) << "no temporary file is left beside it";
  Groups[0].MaxPerDay = 0;
  ASSERT_EQ(ReadDataFile(real.c_str()), 1);
  EXPECT_EQ(Groups[0].MaxPerDay, 25);
}

struct TFailedSave {
  const char* name;
  const char* file;  // in the test's folder
  int simulated;     // SimulatedWriteError during the save
  const char* text;  // the message, %s for the path
};

class FailedSave : public SafeSaveTest, public ::testing::WithParamInterface<TFailedSave> {};

// A save that fails says which file, why, and whether it was the backup
// copy; the file already there stays whole and nothing is left beside it.
TEST_P(FailedSave, SaysWhyAndKeepsTheOldFile) {
  const TFailedSave& c = GetParam();
  BuildSmallProject();
  std::string name = c.file;
  if (name == "backup") name = std::string(AutosaveName) + ".DAT";
  const std::string path = folder / name;
  if (name == "carpeta.dat") fs::create_directory(path);
  if (c.simulated) {
    ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  }
  const std::string before = fs::is_regular_file(path) ? folder.Read(name) : "";
  const int entries = static_cast<int>(std::distance(fs::directory_iterator(folder.Path()), {}));
  HeadlessKernelWindow().Clear();
  Groups[0].MaxPerDay = 25;
  SimulatedWriteError = c.simulated;
  EXPECT_EQ(WriteDataFile(path.c_str()), 0);
  SimulatedWriteError = 0;
  char expected[600];
  std::snprintf(expected, sizeof expected, c.text, path.c_str());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{expected});
  if (!before.empty()) {
    EXPECT_EQ(folder.Read(name), before);
  }
  EXPECT_EQ(static_cast<int>(std::distance(fs::directory_iterator(folder.Path()), {})), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedSave,
    ::testing::Values(
        TFailedSave{"FullDisk", "curso.dat", ENOSPC,
                    "No se ha podido guardar el archivo %s: no queda espacio en el disco."},
        TFailedSave{"FullDiskForTheBackup", "backup", ENOSPC,
                    "No se ha podido guardar la copia de seguridad %s: no queda espacio en el disco."},
        TFailedSave{"ReadOnlyMount", "curso.dat", EROFS,
                    "No se ha podido guardar el archivo %s: el disco o la carpeta es de solo lectura."},
        TFailedSave{"AFolderOfThatName", "carpeta.dat", 0,
                    "No se ha podido guardar el archivo %s: hay una carpeta con ese nombre."},
        TFailedSave{"NoSuchFolder", "falta/curso.dat", 0,
                    "No se ha podido guardar el archivo %s: la carpeta no existe."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
