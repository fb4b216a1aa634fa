// A converter program for the tests. It adds its command line as one line
// to "commandline.txt" beside itself, then does what "behaviour.txt"
// beside itself says: "1" or "-1" writes that result to the hand-shake key
// of the Tesselar.ini beside itself and ends; anything else, or no such
// file, leaves the key alone and waits to be terminated.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/ini_file.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  {
    std::ofstream record(folder / "commandline.txt", std::ios::app);
    for (int i = 0; i < argc; ++i) record << (i ? " " : "") << argv[i];
    record << "\n";
  }
  std::string behaviour;
  std::ifstream(folder / "behaviour.txt") >> behaviour;
  if (behaviour == "1" || behaviour == "-1") {
    TIniFile((folder / "Tesselar.ini").string()).WriteInteger("Transformadores", "Transformado", std::stoi(behaviour));
    return 0;
  }
  for (;;) pause();
}
