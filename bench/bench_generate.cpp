// A fresh "PonerTodas" run of a project file, as the program runs it: the
// current folder is the start folder, the data module and the working
// tables are made, the project is opened as the open command opens it,
// and the generation window is driven by itself (Generar pressed, every
// question but the warnings check answered with its default, a stop
// resumed at once as the timer would after its pause). No window is shown and no sound plays.
//
//   bench_generate PROJECT.DAT [--seed N] [--potencia P]
//
// Last line: placed=<n> unplaced=<n> seconds=<wall seconds>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "bench/generation_driver.h"
#include "generation/conditions.h"
#include "generation/run_control.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"

namespace {

void CountSessions(int& placed, int& unplaced) {
  placed = unplaced = 0;
  for (int s = 0; s <= LastSession; ++s) {
    if (Sessions[s].Assignment < 0 || Sessions[s].Assignment >= AssignmentCapacity) continue;
    ++(Sessions[s].Start >= 0 ? placed : unplaced);
  }
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_generate PROJECT.DAT [--seed N] [--potencia P]\n");
    return 2;
  }
  const std::string project = std::filesystem::absolute(argv[1]).string();
  FixedGenerationSeed = 1;
  for (int i = 2; i + 1 < argc; ++i)
  {
    if (std::strcmp(argv[i], "--seed") == 0) FixedGenerationSeed = static_cast<uint32_t>(std::atoi(argv[i + 1]));
    // The search's depth, as the window's track bar sets it (1..6).
    if (std::strcmp(argv[i], "--potencia") == 0)
      Potencia = static_cast<signed char>(std::clamp(std::atoi(argv[i + 1]), 1, 6));
  }
  TMainForm* main = OpenProjectWithoutScreen(project, "bench_generate");
  if (!main) return 1;
  const auto start = std::chrono::steady_clock::now();
  RunDrivenGeneration(*FixedGenerationSeed);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (HasErrors) std::fprintf(stderr, "bench_generate: the checks before generation found errors (errores.dbf)\n");
  int placed = 0;
  int unplaced = 0;
  CountSessions(placed, unplaced);
  std::printf("placed=%d unplaced=%d seconds=%.3f\n", placed, unplaced, seconds);
  CloseProjectWithoutScreen(main);
  return 0;
}

}  // namespace

// Any failure ends in one line on stderr and a non-zero status.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_generate: %s\n", Cp1252ToUtf8(error.what()).c_str());
    return 1;
  }
}
