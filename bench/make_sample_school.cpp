// Writes the sample school as a project file:
//   make_sample_school <file> [groups a year]
// The repository keeps its output (four groups a year) as
// data/ejemplo/instituto_ejemplo.dat; larger schools serve the benchmarks.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/sample_school.h"
#include "kernel/model.h"
#include "storage/project_file.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s <file> [groups a year]\n", argv[0]);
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
    BuildSampleSchool(argc == 3 ? std::atoi(argv[2]) : 4);
    written = WriteDataFile(file.c_str());
  }
  std::filesystem::remove_all(scratch);
  if (!written) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
    return 1;
  }
  std::printf("%s\n", file.c_str());
  return 0;
}
