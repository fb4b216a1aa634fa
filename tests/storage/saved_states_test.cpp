/*
 * Checks the numbered copies of a data file and the timed backup against real files in a temporary
 * folder. The fixture points CurrentDataPath at CENTRO.DAT there and makes the folder the working
 * directory, then undoes both. The backup test drives AutosaveTick with a test clock, so no real
 * time passes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/model.h"
#include "platform/core/clock.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/autosave.h"
#include "storage/saved_states.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

class SavedStatesTest : public ::testing::Test {
 protected:
  // The backup name in these tests has no folder, so the working directory must be the temporary
  // one for Exists to find the file.
  void SetUp() override {
    saved_ = fs::current_path();
    fs::current_path(folder.Path());
    CurrentDataPath = folder.Path() + "/CENTRO.DAT";
  }
  // The working directory goes back before the member folder is destroyed, so it is not the
  // current one at that moment.
  void TearDown() override {
    CurrentDataPath.clear();
    fs::current_path(saved_);
  }
  void Touch(const std::string& name) { std::ofstream(folder.Path() + "/" + name) << "x"; }
  bool Exists(const std::string& name) { return fs::exists(folder.Path() + "/" + name); }

  TScopedTempFolder folder;

 private:
  fs::path saved_;
};

TEST_F(SavedStatesTest, OnlyTwoDigitsAfterMMakeAState) {
  const struct {
    const char* file;
    int number;
  } cases[] = {{"CENTRO.M01", 1}, {"centro.m07", 7}, {"Centro.M99", 99}, {"CENTRO.MOM", 0},
               {"CENTRO.M00", 0}, {"CENTRO.M1", 0},  {"CENTRO.M100", 0}, {"OTRO.M01", 0},
               {"CENTRO.DAT", 0}};
  for (const auto& c : cases) EXPECT_EQ(StateNumber(c.file, "CENTRO"), c.number) << c.file;
}

TEST_F(SavedStatesTest, TheNextStateIsTheLowestGapAndTheCompanionIsNeverTouched) {
  for (const char* name : {"CENTRO.M01", "centro.m02", "CENTRO.M05", "CENTRO.MOM", "CENTRO.DAT"}) Touch(name);
  // 1, 2 and 5 are taken, so 3 is the lowest gap, although 5 is the highest number in use.
  EXPECT_EQ(NextFreeState(CurrentDataPath), 3);
  EXPECT_EQ(ListStates(CurrentDataPath).size(), 3u);
  const std::string item = StateListItem({5, "", 0});
  EXPECT_EQ(item.substr(0, 5), "05   ");
  DeleteStates(2);
  EXPECT_FALSE(Exists("centro.m02"));
  // A negative number deletes the whole set of states, while CENTRO.MOM and the data file stay.
  DeleteStates(-1);
  EXPECT_TRUE(ListStates(CurrentDataPath).empty());
  EXPECT_TRUE(Exists("CENTRO.MOM"));
  EXPECT_TRUE(Exists("CENTRO.DAT"));
}

TEST_F(SavedStatesTest, NoStateIsFreeWhenAll99AreUsed) {
  char name[16];
  for (int n = 1; n <= 99; ++n) {
    std::snprintf(name, sizeof name, "CENTRO.M%02d", n);
    Touch(name);
  }
  // Numbers have two digits and start at 1, so 0 can report that none is left.
  EXPECT_EQ(NextFreeState(CurrentDataPath), 0);
}

// The backup is written on the first idle tick more than the interval
// after the start, only with a project loaded and no generation window.
TEST_F(SavedStatesTest, TheBackupClockWritesOncePerInterval) {
  ASSERT_EQ(AllocateModel(), 1);
  SetTestClock();
  AutosaveInterval = 10;
  std::snprintf(AutosaveName, sizeof AutosaveName, "RESPALDO");
  TAutosaveClock clock;
  StartAutosaveClock(clock);
  DataLoaded = 0;
  AdvanceClock(3600 * 1000);
  AutosaveTick(clock);
  EXPECT_FALSE(Exists("RESPALDO.DAT")) << "nothing loaded";
  DataLoaded = 1;
  StartAutosaveClock(clock);
  // 600 seconds are exactly the interval of 10 minutes, which is not yet enough.
  AdvanceClock(600 * 1000);
  AutosaveTick(clock);
  EXPECT_FALSE(Exists("RESPALDO.DAT")) << "not more than the interval";
  GenerationWindowExists = [] { return true; };
  AdvanceClock(1000);
  AutosaveTick(clock);
  EXPECT_FALSE(Exists("RESPALDO.DAT")) << "a generation is running: the tick is spent";
  GenerationWindowExists = nullptr;
  // The tick spent during the generation restarted the count, so a full interval and one second
  // more must pass again.
  AdvanceClock(601 * 1000);
  AutosaveTick(clock);
  EXPECT_TRUE(Exists("RESPALDO.DAT"));
  EXPECT_EQ(DataModified, 0);
  DataLoaded = 0;
  UseRealClock();
  FreeModel();
}

}  // namespace
