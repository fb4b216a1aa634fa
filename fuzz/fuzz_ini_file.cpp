// Reads whatever bytes come as an INI file (the program's Tesselar.ini, a
// language file): every section and value, then a change written and the
// file read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/system/ini_file.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const std::string path = WriteScratchFile("Tesselar.ini", data, size);
  TIniFile ini(path);
  for (const std::string& section : ini.ReadSections()) {
    for (const std::string& key : ini.ReadSection(section)) {
      ini.ReadString(section, key, "");
      ini.ReadInteger(section, key, 0);
      ini.ReadBool(section, key, false);
    }
    ini.ReadSectionValues(section);
  }
  ini.WriteString("Path", "Path", "C:\\DATOS");
  TIniFile again(path);
  if (again.ReadString("Path", "Path", "") != "C:\\DATOS") abort();
  return 0;
}
