// Reads whatever bytes come as a project file of any version. A file the
// reader takes is written again, and the reader must take what the writer
// wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "project_file_scratch.h"
#include "storage/file_io.h"
#include "storage/project_file.h"
#include "storage/project_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 21) return 0;
  StartProjectInput();
  const std::string path = WriteProjectScratch("p.dat", data, size);
  if (!ReadProjectFile(path.c_str())) return 0;
  const std::string again = ProjectScratchFolder() + "/q.dat";
  TSafeFileWriter out;
  if (!out.Create(again) || !WriteProject(out) || !out.Commit()) abort();
  StartProjectInput();
  if (!ReadProjectFile(again.c_str())) abort();
  return 0;
}
