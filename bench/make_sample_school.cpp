// Writes the sample school as a project file and its configuration file
// (the file's name with the extension CFG), whose cell layouts show the
// whole week:
//   make_sample_school <file> [groups a year [hours a day]]
// The repository keeps its output (four groups a year) as
// data/ejemplo/instituto_ejemplo.dat and INSTITUTO_EJEMPLO.CFG; larger
// schools serve the benchmarks.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/sample_school.h"
#include "kernel/model.h"
#include "storage/cell_layouts.h"
#include "storage/config_file.h"
#include "storage/project_file.h"
#include "storage/settings.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s <file> [groups a year [hours a day]]\n", argv[0]);
    return 2;
  }
  const std::string file = std::filesystem::absolute(argv[1]).string();
  // The writer also leaves the program's configuration in the start
  // folder: a folder of its own, removed afterwards.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("sample-school-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  StartFolder = scratch.string();
  int written = 0;
  if (AllocateModel() == 1) {
    SetConfigDefaults(2);
    BuildSampleSchool(argc >= 3 ? std::atoi(argv[2]) : 4, argc == 4 ? std::atoi(argv[3]) : 7);
    FitCellLayoutsToWeek(DefaultWeekHours);
    written = WriteDataFile(file.c_str());
    // The configuration beside it, without the writer's folder in it.
    CurrentDataPath = file;
    DataFolder.clear();
    if (written) WriteConfig(2);
  }
  FreeModel();
  std::filesystem::remove_all(scratch);
  if (!written) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
    return 1;
  }
  std::printf("%s\n", file.c_str());
  return 0;
}
