// The sample school delivered in data/ejemplo is placed completely by a
// fresh run.
#include <filesystem>

#include "generation/run_loops.h"
#include "platform/system/scoped_temp_folder.h"
#include "search_fixture.h"
#include "storage/project_file.h"
#include "timetable_check.h"

namespace {

class SampleSchoolTest : public SearchTest {
 protected:
  TScopedTempFolder folder;
  std::filesystem::path previousFolder;

  void SetUp() override {
    SearchTest::SetUp();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    StartFolder = folder.Path();
  }
  void TearDown() override {
    std::filesystem::current_path(previousFolder);
    StartFolder.clear();
    SearchTest::TearDown();
  }
};

TEST_F(SampleSchoolTest, AFreshRunPlacesEverySession) {
  // A copy: reading a project writes its configuration file beside it.
  const std::filesystem::path copy = folder.Path() / std::filesystem::path("ejemplo.dat");
  std::filesystem::copy_file(MIRTAL_SAMPLE_SCHOOL, copy);
  ASSERT_EQ(ReadDataFile(copy.string().c_str(), false), 1);
  EXPECT_EQ(GroupCount, 24);
  EXPECT_GE(TeacherCount, 45);
  EXPECT_GE(RoomCount, 30);
  EXPECT_GT(TeacherAssignmentCount, 0);
  PrepareGenerationRun("PonerTodas");
  SeedRandom(2024);
  StartFreshRun();
  EXPECT_GE(CheckTimetable(true), 650);
  EXPECT_EQ(Window().FinishedUnplaced, 0);
}

}  // namespace
