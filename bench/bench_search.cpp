// Times the generation search on the large generated school: every ring
// from LastSession down goes through PlaceSessionWithAlternatives, a
// failure is passed over, and the seed is fixed.
//   bench_search [--seed=N] [--groups=N] [--potencia=N] [--advanced] [--conditions]
// --conditions asks for weighting, alternation, contiguity, preferences
// and the minimum of sessions per teacher ("Si" in the window's tree).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/school_generator.h"
#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/placement.h"
#include "generation/ring_index.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/random.h"
#include "kernel/session_building.h"

namespace {

// Two kinds of session are passed over: one whose Assignment lies outside the table, and one with
// bit 0 of Flags set. The search and the count of unplaced sessions share this test, so a session
// with that bit is neither tried nor reported as unplaced.
bool NeedsPlace(const TSessionRec& s) {
  return s.Assignment >= 0 && s.Assignment < AssignmentCapacity && s.Start < 0 && !(s.Flags & 1);
}

struct TRun {
  int attempts = 0;
  int failures = 0;
};

// CurrentSession is a global that the search itself may move, so the loop keeps its own copy in s
// and steps on from wherever a successful search left the global.
TRun PlaceAll() {
  TRun run;
  CurrentSession = LastSession;
  while (CurrentSession >= 0) {
    const int s = CurrentSession;
    if (!NeedsPlace(Sessions[s])) {
      CurrentSession = SkipToPrevChain(s);
      continue;
    }
    // Set afresh for each ring, because a failure shows only as a state other than RunGoing. Left
    // over from the ring before, it would count this one as failed too.
    GenerationState = RunGoing;
    ++run.attempts;
    PlaceSessionWithAlternatives(s, -1);
    if (GenerationState != RunGoing) {
      ++run.failures;
      // After a failure the walk goes on from the ring that failed, wherever the search had moved
      // CurrentSession, so no ring is skipped or repeated because of it.
      CurrentSession = s;
    }
    CurrentSession = SkipToPrevChain(CurrentSession);
  }
  GenerationState = RunGoing;
  return run;
}

uint64_t TimetableHash() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](int v) {
    // Takes the four bytes of v from the lowest up, so the result does not depend on the machine's
    // byte order. The unsigned cast makes a Start of -1 four bytes of 0xFF.
    for (int i = 0; i < 4; ++i) h = (h ^ ((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF)) * 1099511628211ull;
  };
  for (int s = 0; s <= LastSession; ++s) {
    mix(Sessions[s].Start);
    mix(Sessions[s].ChosenTeacher);
    mix(Sessions[s].ChosenRoom);
  }
  return h;
}

// Counts each use of a slot beyond the first, for groups and then for teachers: three sessions of
// a group on one slot add 2. Rooms are not looked at. Start + Length must stay within the 280
// slots.
int Clashes() {
  int bad = 0;
  for (int g = 0; g < GroupCount; ++g) {
    int seen[280];
    for (int& x : seen) x = 0;
    for (int s = 0; s <= LastSession; ++s)
      if (Sessions[s].Start >= 0 && Sessions[s].Group == g)
        for (int k = 0; k < Sessions[s].Length; ++k) bad += seen[Sessions[s].Start + k]++ > 0;
  }
  // A teacher is busy with the sessions that name him and with those left to choice (ChooseId) for
  // which the search chose him.
  for (int t = 0; t < TeacherCount; ++t) {
    int seen[280];
    for (int& x : seen) x = 0;
    for (int s = 0; s <= LastSession; ++s)
      if (Sessions[s].Start >= 0 && (Sessions[s].Teacher == t || (Sessions[s].Teacher == ChooseId && Sessions[s].ChosenTeacher == t)))
        for (int k = 0; k < Sessions[s].Length; ++k) bad += seen[Sessions[s].Start + k]++ > 0;
  }
  return bad;
}

int Unplaced() {
  int n = 0;
  for (int s = 0; s <= LastSession; ++s) n += NeedsPlace(Sessions[s]);
  return n;
}

int Placed() {
  int n = 0;
  for (int s = 0; s <= LastSession; ++s) n += Sessions[s].Start >= 0;
  return n;
}


// A school of that many groups in the proportions of the default one.
TSchoolShape ShapeOf(int groups) {
  TSchoolShape shape;
  shape.Groups = groups;
  shape.Lines = groups * 50;
  shape.Teachers = groups * 2;
  // Multiplying before the integer division keeps the proportion: 20 groups give 26 rooms, 16
  // connections and 3 flexible ones.
  shape.Rooms = groups * 4 / 3;
  shape.Connections = groups * 5 / 6;
  shape.FlexibleConnections = groups / 6;
  return shape;
}

void AskForConditions() {
  PondMin = 0, PondMax = 1;
  AltMin = 0, AltMax = 2;
  ContigMin = 0, ContigMax = 2;
  PrefMin = 0, PrefMax = 1;
  MinSessionsPerTeacher = 1;
}

// Returns value unchanged when arg does not begin with name, so main can try every option on every
// argument. The name includes its "=": for "--groups=40" nine characters are skipped and "40" is
// read.
int Option(const char* arg, const char* name, int value) {
  const size_t n = std::strlen(name);
  return std::strncmp(arg, name, n) == 0 ? std::atoi(arg + n) : value;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t seed = 12345;
  int groups = TSchoolShape{}.Groups;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    seed = static_cast<uint32_t>(Option(argv[i], "--seed=", static_cast<int>(seed)));
    groups = Option(argv[i], "--groups=", groups);
    Potencia = static_cast<signed char>(Option(argv[i], "--potencia=", Potencia));
    if (arg == "--advanced") AdvancedGeneration = 1;
    if (arg == "--conditions") AskForConditions();
  }
  const TSchoolShape shape = ShapeOf(groups);
  if (!AllocateModel()) return 1;
  BuildSchool(shape);
  KeysDirty = 1;
  if (!ResolveAssignmentKeys() || !OrderByDifficulty() || !BuildSessions()) return 1;
  PrepareGenerationRun("PonerTodas");
  // Seeded after the school and its sessions are built, so random numbers drawn by those steps
  // cannot shift the sequence the search gets.
  SeedRandom(seed);
  const TRingIndexScope rings;  // as the generation window runs the search
  const auto start = std::chrono::steady_clock::now();
  const TRun run = PlaceAll();
  // Taken before the counts and the hash below, which walk all the sessions and would otherwise be
  // timed as well.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d groups, %d sessions, seed %u, potencia %d%s\n", GroupCount, LastSession + 1, seed,
              Potencia, AdvancedGeneration ? ", advanced" : "");
  std::printf("rings tried %d, failed %d; sessions placed %d, unplaced %d\n", run.attempts,
              run.failures, Placed(), Unplaced());
  std::printf("clashes %d\n", Clashes());
  std::printf("%.3f s, %d evaluations, hash %016llx\n", seconds, HeadlessGenerationWindow().ProcessCalls,
              static_cast<unsigned long long>(TimetableHash()));
  FreeModel();
  return 0;
}
