// Times the building of the session list of a large school: key
// resolution, difficulty order and session building.
//   bench_sessions [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/school_generator.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/session_building.h"
#include "kernel/window_services.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct TRound {
  double resolve;
  double order;
  double build;
};

// Clearing the sessions and marking the keys dirty happen before the clock starts, so every round
// begins from the same state and the reset is not timed. The three steps run in this order, and a
// failed one ends the program, since its time would mean nothing.
TRound RunRound() {
  ResetSessions(0);
  KeysDirty = 1;
  TRound t{};
  auto start = Clock::now();
  if (!ResolveAssignmentKeys()) std::exit(1);
  t.resolve = MillisecondsSince(start);
  start = Clock::now();
  if (!OrderByDifficulty()) std::exit(1);
  t.order = MillisecondsSince(start);
  start = Clock::now();
  if (!BuildSessions()) std::exit(1);
  t.build = MillisecondsSince(start);
  return t;
}

// Takes the vector by value because it sorts it. It needs at least one time, which main ensures.
// With an even number the median is the upper of the middle two: of 10 times, the sixth smallest.
void Report(const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-22s min %8.2f ms   median %8.2f ms   max %8.2f ms\n", name, ms.front(),
              ms[ms.size() / 2], ms.back());
}

// Entry 0 is left out, and an entry without cells is not counted. Any Kind other than 0 counts as
// flexible.
int CountGrids(int kind) {
  int n = 0;
  for (int c = 1; c < ConnectionTableSize; ++c)
    n += CellsOf(Connections[c]) != nullptr && (Connections[c].Kind != 0) == (kind != 0);
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  // An argument that is no number reads as 0 and becomes one round, so the reports have a time to
  // show.
  const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 10);
  if (!AllocateModel()) return 1;
  BuildSchool();
  std::vector<double> resolve, order, build, total;
  for (int i = 0; i < rounds; ++i) {
    const TRound t = RunRound();
    resolve.push_back(t.resolve);
    order.push_back(t.order);
    build.push_back(t.build);
    // Summed round by round, so the median of the total need not equal the sum of the three
    // medians.
    total.push_back(t.resolve + t.order + t.build);
  }
  std::printf("%d groups, %d teachers, %d rooms, %d lines; grids: %d normal, %d flexible\n",
              GroupCount, TeacherCount, RoomCount, AssignmentCount, CountGrids(0), CountGrids(1));
  std::printf("%d sessions built, %zu message boxes, %d rounds\n", LastSession + 1,
              HeadlessKernelWindow().Boxes.size(), rounds);
  Report("ResolveAssignmentKeys", resolve);
  Report("OrderByDifficulty", order);
  Report("BuildSessions", build);
  Report("all three", total);
  FreeModel();
  return 0;
}
