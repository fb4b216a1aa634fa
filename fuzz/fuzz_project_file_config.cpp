// Reads whatever bytes come as the global configuration file, writes it
// again and reads that back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "project_file_scratch.h"
#include "storage/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  ProjectScratchFolder();
  WriteProjectScratch("TESSELAR.CFG", data, size);
  ReadConfig(1);
  WriteConfig(1);
  ReadConfig(1);
  if (AutosaveInterval < 1.0 || AutosaveInterval > 100000.0) abort();
  return 0;
}
