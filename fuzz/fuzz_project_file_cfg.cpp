// Reads whatever bytes come as a project's own configuration file (the
// ".CFG" beside the project), writes it again and reads that back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "project_file_scratch.h"
#include "storage/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  ProjectScratchFolder();
  CurrentDataPath = ProjectScratchFolder() + "/curso.dat";
  WriteProjectScratch("curso.CFG", data, size);
  ReadConfig(2);
  WriteConfig(2);
  ReadConfig(2);
  if (DayCount < 0 || HourCount < 0) abort();
  return 0;
}
