// Writes the files delivered for the converters:
//   make_exchange_samples <data folder>
// the level tables NIVELCAN.DBF and NIVELEX.DBF into the folder, and the
// sample school's exchange files into its ejemplo/ (Yedra's in UTF-8 with
// one school-day template, Rayuela's in ISO-8859-1 with two).
#include <cstdio>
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
  BuildSampleSchool();
  for (TSampleSystem system : {TSampleSystem::Yedra, TSampleSystem::Rayuela}) {
    WriteSampleLevelTable(system, folder);
    const std::string file = folder + "/ejemplo/" + SampleExchangeFile(system);
    std::ofstream(file, std::ios::binary) << SampleExchangeText(system);
    std::printf("%s\n", file.c_str());
  }
  return 0;
}
