// Times the rebuild of the sessions after reading a project file (the one
// a first click on the timetable runs) on a school of 5 days of 12 hours
// with thousands of lessons and lessons connected across 50 to 65 groups,
// every lesson placed; the file is read again before each round.
//   bench_regeneration [rounds]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/connected_school.h"
#include "kernel/checks/regeneration.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/window_services.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct TCounts {
  int lessons = 0;
  int placed = 0;
  int largestRing = 0;
};

// Used on the built school and again after each rebuild, so that both can be compared. Sessions
// whose assignment is out of range count neither as lessons nor as placed.
TCounts Count() {
  TCounts c;
  for (int i = 0; i <= LastSession; ++i) {
    if (Sessions[i].Assignment < 0 || Sessions[i].Assignment >= AssignmentCapacity) continue;
    ++c.lessons;
    c.placed += Sessions[i].Start >= 0;
  }
  // Steps past the successor when it lies ahead: from 4 with Next 5 it goes on at 6. A longer ring
  // may be measured several times, which a maximum tolerates. Records between i and its Next are
  // passed over, so rings are expected in neighbouring records.
  for (int i = 0; i <= LastSession; i = std::max(i, Sessions[i].Next) + 1) {
    int size = 0;
    // The comma expression counts the member and returns true for each one.
    ForEachRingMember(i, [&](int) { return ++size, true; });
    c.largestRing = std::max(c.largestRing, size);
  }
  return c;
}

// Returns 1 so that callers can report and leave in one statement.
int Fail(const char* what) {
  std::fprintf(stderr, "bench_regeneration: %s\n", what);
  return 1;
}

// Builds and writes the school once, then reads and rebuilds it in each round. Each early return
// goes back to main, which removes the folder and frees the model.
int Run(int rounds, const std::string& folder) {
  StartFolder = folder;
  const std::string path = folder + "/conectada.dat";
  if (!BuildConnectedSchool()) return Fail("the school was not built");
  // The reference for the rounds, taken before reading replaces the model.
  const TCounts built = Count();
  std::printf("%d groups, %d lines, %d lessons, %d placed, largest ring %d units\n", GroupCount,
              AssignmentCount, built.lessons, built.placed, built.largestRing);
  if (!WriteDataFile(path.c_str())) return Fail("the school was not written");
  std::vector<double> ms;
  for (int round = 0; round < rounds; ++round) {
    // Reading restores the state saved in the file, so no round starts from sessions an earlier
    // one rebuilt. It happens before the clock starts.
    if (!ReadDataFile(path.c_str())) return Fail("the school was not read");
    const auto start = Clock::now();
    if (!RegenerateAfterEdit()) return Fail("the rebuild failed");
    ms.push_back(MillisecondsSince(start));
    const TCounts after = Count();
    // A rebuild that loses placements or alters the largest ring is printed, but the rounds go on
    // and the exit status is unaffected.
    if (after.placed != built.placed || after.largestRing != built.largestRing)
      std::printf("round %d: %d placed, largest ring %d units\n", round, after.placed, after.largestRing);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("rebuild after reading  min %9.1f ms   median %9.1f ms   max %9.1f ms   (%d rounds, %zu boxes)\n",
              ms.front(), ms[ms.size() / 2], ms.back(), rounds, HeadlessKernelWindow().Boxes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number gives 0 from atoi and is raised to 1. Run needs at least one round,
  // as it reads the first and last timing.
  const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 3);
  if (!AllocateModel()) return Fail("no memory for the model");
  std::string pattern = (std::filesystem::temp_directory_path() / "mirtal-regen-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  const int result = Run(rounds, folder);
  std::filesystem::remove_all(folder);
  FreeModel();
  return result;
}
