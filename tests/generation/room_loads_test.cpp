// The rooms' first-layer counts stay those of the grids when a project is
// read and when the timetable is built again after a data edit.
#include <random>
#include <string>

#include "bench/school_generator.h"
#include "generation/ring_steps.h"
#include "generation/session_terms.h"
#include "kernel/checks/regeneration.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/room_loads.h"
#include "kernel/session_building.h"
#include "platform/system/scoped_temp_folder.h"
#include "search_fixture.h"
#include "storage/project_file.h"
#include "small_school.h"

namespace {

class RoomLoadsTest : public SearchTest {
 protected:
  // A save writes the program's configuration into the start folder.
  void SetUp() override {
    SearchTest::SetUp();
    StartFolder = folder.Path();
  }
  void TearDown() override {
    StartFolder.clear();
    SearchTest::TearDown();
  }

  TScopedTempFolder folder;

  // Every ring at a random slot; those that meet another ring stay out.
  static void PlaceSchoolAtRandom() {
    BuildSchoolSessions();
    std::mt19937 random(99);
    for (int s = LastSession; s >= 0; s = SkipToPrevChain(s))
      PlaceChain(ChainHead(s), std::uniform_int_distribution<int>(0, WeekSlots() - 1)(random));
  }

  // Compares each room's count with the grid, counted here; returns the
  // entries held over all rooms.
  static int CheckLoadsAgainstGrids() {
    int total = 0;
    for (int r = 0; r < RoomCapacity; ++r) {
      const int* grid = GridOf(Rooms[r]);
      int held = 0;
      for (int j = 0; grid && j < SlotsPerWeek; ++j) held += grid[j] >= 0;
      EXPECT_EQ(RoomFirstLayerLoad(r), held) << "room " << r;
      total += held;
    }
    return total;
  }
};

TEST_F(RoomLoadsTest, AProjectReadAndARegenerationKeepTheCounts) {
  PlaceSchoolAtRandom();
  EXPECT_GT(CheckLoadsAgainstGrids(), 0);
  const std::string file = folder.Path() + "/ESCUELA.DAT";
  ASSERT_EQ(WriteDataFile(file.c_str()), 1);
  ResetSessions(1);
  EXPECT_EQ(CheckLoadsAgainstGrids(), 0);
  ASSERT_EQ(ReadDataFile(file.c_str(), false), 1);
  EXPECT_GT(CheckLoadsAgainstGrids(), 0) << "after the read";
  ASSERT_EQ(RegenerateAfterEdit(), 1);
  EXPECT_GT(CheckLoadsAgainstGrids(), 0) << "after the regeneration";
}

}  // namespace
