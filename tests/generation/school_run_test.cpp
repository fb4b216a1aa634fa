// A generated school placed ring by ring, as a run places it, and checked
// from the sessions' starts alone.
#include <cstdint>

#include "bench/school_generator.h"
#include "generation/placement.h"
#include "generation/ring_steps.h"
#include "generation/session_terms.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/session_building.h"
#include "search_fixture.h"
#include "timetable_check.h"
#include "small_school.h"

namespace {

class SchoolRunTest : public SearchTest {
 protected:
  void BuildSmallSchool() {
    BuildSchoolSessions();
    PrepareGenerationRun("PonerTodas");
    SeedRandom(12345);
  }

  // Every ring from the last down; a failure is passed over.
  static int PlaceAll() {
    int failures = 0;
    CurrentSession = LastSession;
    while (CurrentSession >= 0) {
      const int s = CurrentSession;
      const TSessionRec& r = Sessions[s];
      if (HasRealAssignment(r) && r.Start < 0 && !(r.Flags & 1)) {
        GenerationState = RunGoing;
        PlaceSessionWithAlternatives(s, -1);
        if (GenerationState != RunGoing) {
          ++failures;
          CurrentSession = s;
        }
      }
      CurrentSession = SkipToPrevChain(CurrentSession);
    }
    GenerationState = RunGoing;
    return failures;
  }

  static uint64_t StartsHash() {
    uint64_t h = 1469598103934665603ull;
    for (int s = 0; s <= LastSession; ++s)
      for (int v : {Sessions[s].Start, Sessions[s].ChosenTeacher, Sessions[s].ChosenRoom})
        for (int i = 0; i < 4; ++i) h = (h ^ ((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF)) * 1099511628211ull;
    return h;
  }
};

TEST_F(SchoolRunTest, PlacesEverySessionWithoutClashes) {
  BuildSmallSchool();
  EXPECT_EQ(PlaceAll(), 0);
  EXPECT_GT(CheckTimetable(true), 300);
}

// The timetable a fixed seed gives, recorded before the search was made
// fast; every optimisation must keep it.
TEST_F(SchoolRunTest, FixedSeedGivesTheRecordedTimetable) {
  struct Case {
    const char* name;
    bool conditions;
    int advanced;
    uint64_t hash;
  };
  const Case cases[] = {
      {"plain", false, 0, 0x3562f7ed7274d6cfull},
      {"with conditions", true, 0, 0x57fce1635cda0105ull},
      {"advanced", false, 1, 0xc3b851b31492be15ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.conditions) {
      PondMax = 1;
      AltMax = 2;
      ContigMax = 2;
      PrefMax = 1;
      MinSessionsPerTeacher = 1;
    }
    AdvancedGeneration = c.advanced;
    BuildSmallSchool();
    PlaceAll();
    EXPECT_EQ(StartsHash(), c.hash) << std::hex << StartsHash();
  }
}

}  // namespace
