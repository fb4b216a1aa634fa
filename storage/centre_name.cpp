/*
 * Keeps the centre's name in memory and in the program's settings file, reading and writing it
 * through a settings object built for each call.
 */
#include "storage/centre_name.h"

#include "kernel/model.h"
#include "platform/system/ini_file.h"

std::string CentreName;

namespace {

// StartFolder must be set before the first read or write.
TIniFile ProgramSettings() { return TIniFile(StartFolder + "/Tesselar.ini"); }

}  // namespace

void ReadCentreName() { CentreName = ProgramSettings().ReadString("Centro", "Nombre", ""); }

// The name in memory changes even when the write fails.
bool StoreCentreName(const std::string& name) {
  CentreName = name;
  return ProgramSettings().WriteString("Centro", "Nombre", name);
}
