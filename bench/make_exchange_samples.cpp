// Writes the files delivered for the converters:
//   make_exchange_samples <data folder>
// the level tables NIVELCAN.DBF and NIVELEX.DBF into the folder, and the
// sample school's exchange files into its ejemplo/ (Yedra's in UTF-8 with
// one school-day template, Rayuela's in ISO-8859-1 with two).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/exchange_samples.h"
#include "bench/sample_school.h"
#include "kernel/model.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  if (AllocateModel() != 1) return 1;
  // The model is freed on every way out, so that a leak check at exit
  // finds nothing.
  struct TFreedAtEnd {
    ~TFreedAtEnd() { FreeModel(); }
  } freed;
  BuildSampleSchool();
  std::error_code ignored;
  std::filesystem::create_directories(folder + "/ejemplo", ignored);
  for (TSampleSystem system : {TSampleSystem::Yedra, TSampleSystem::Rayuela}) {
    WriteSampleLevelTable(system, folder);
    const std::string file = folder + "/ejemplo/" + SampleExchangeFile(system);
    std::ofstream out(file, std::ios::binary);
    // Only a file really written is named as written.
    if (!(out << SampleExchangeText(system)).flush()) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  return 0;
}
