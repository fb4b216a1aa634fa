// Reads whatever bytes come as a project file into the model at its full
// capacities, as the open command does (seeded with the sample school). A
// file the reader takes holds no number the working tables cannot store:
// a second pass of the range check finds nothing to correct.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/model.h"
#include "kernel/window_services.h"
#include "storage/project_file.h"
#include "storage/seams.h"
#include "storage/settings.h"
#include "storage/stored_ranges.h"

namespace {

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "mirtal-fuzz-XXXXXX").string();
    std::string made = mkdtemp(pattern.data());
    if (!AllocateModel()) abort();
    std::atexit(FreeModel);
    StartFolder = made;
    return made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 22) return 0;
  const std::string path = ScratchFolder() + "/curso.dat";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  HeadlessKernelWindow().Clear();
  RecordingProjectTables().Clear();
  if (!ReadDataFile(path.c_str())) return 0;
  if (!ClampStoredNumbers().empty()) abort();
  return 0;
}
