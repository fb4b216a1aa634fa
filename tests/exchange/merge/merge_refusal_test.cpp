// Files the merge refuses, and what it leaves: an empty model and the
// message of the refusal.
#include "kernel/handles.h"
#include "kernel/connection_grids.h"
#include "merge_fixture.h"

namespace {

// Damages or rewrites one of two generated school files, runs TFileMerge over them and compares
// its result with the boxes the headless kernel window recorded. The parameterised test feeds one
// alteration at a time through AlterHeader or Cut and expects an empty model. The later tests
// cover what CheckFiles accepts, paths that do not open, and a connection grid too wide for the
// merged week. Boxes pile up until Clear, so it comes just before the call whose messages count.
constexpr char Incompatible[] = "Archivo incompatible.";
constexpr char TooLarge[] = "Este archivo no cabe en la memoria.";

struct TAlteration {
  const char* name;
  bool onFirst;
  int number;  // header value, 1-based; 0 none
  int value;
  // 0 leaves the letter as AlterHeader formats it.
  char version;
  double keep;  // the part of the file kept; 1 whole
  const char* message;
};

class MergeRefusal : public MergeTest, public ::testing::WithParamInterface<TAlteration> {};

TEST_P(MergeRefusal, LeavesTheModelEmptyAfterItsMessage) {
  const TAlteration& a = GetParam();
  WriteBothSchools();
  const std::string& altered = a.onFirst ? morning : afternoon;
  if (a.number || a.version) AlterHeader(altered, a.number, a.value, a.version);
  // The fraction is of the file's present size, rounded down: 0.5 of 10001 bytes keeps 5000.
  if (a.keep < 1) Cut(altered, static_cast<std::size_t>(std::filesystem::file_size(altered) * a.keep));
  TFileMerge merge;
  // The answer is not looked at: MergeFiles must refuse by itself, whatever the check said.
  merge.CheckFiles(morning, afternoon);
  HeadlessKernelWindow().Clear();
  EXPECT_EQ(merge.MergeFiles(morning, afternoon), 0);
  EXPECT_TRUE(ModelIsEmpty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{a.message});
}

// Each capacity is exceeded by the two files together, not by either.
INSTANTIATE_TEST_SUITE_P(
    Files, MergeRefusal,
    ::testing::Values(TAlteration{"VersionK", false, 0, 0, 'K', 1, Incompatible},
                      TAlteration{"NoSessionsFirst", true, 9, 0, 0, 1, Incompatible},
                      TAlteration{"Subjects", false, 3, 2000, 0, 1, TooLarge},
                      TAlteration{"Groups", false, 4, 1000, 0, 1, TooLarge},
                      TAlteration{"Teachers", false, 5, 1000, 0, 1, TooLarge},
                      TAlteration{"Rooms", false, 6, 1000, 0, 1, TooLarge},
                      TAlteration{"Lines", false, 7, 10000, 0, 1, TooLarge},
                      TAlteration{"TeacherRows", false, 8, 1000, 0, 1, TooLarge},
                      TAlteration{"Sessions", false, 9, 19999, 0, 1, TooLarge},
                      TAlteration{"NegativeCount", false, 6, -2, 0, 1, Incompatible},
                      TAlteration{"HoursBeyondTwenty", false, 2, 21, 0, 1, Incompatible},
                      TAlteration{"TruncatedSecond", false, 0, 0, 0, 0.6, Incompatible},
                      TAlteration{"TruncatedFirst", true, 0, 0, 0, 0.5, Incompatible}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of version 'K' passes the check of step 2; a second file without
// sessions is merged.
TEST_F(MergeTest, TheChecksAndTheMergeGateDifferently) {
  WriteBothSchools();
  AlterHeader(afternoon, 0, 0, 'K');
  TFileMerge merge;
  EXPECT_TRUE(merge.CheckFiles(morning, afternoon));
  EXPECT_EQ(merge.FilesChecked, 2);
  // Written afresh so that header value 9 is the only alteration the merge meets.
  WriteSchool(afternoon, true, 12);
  AlterHeader(afternoon, 9, -1);
  HeadlessKernelWindow().Clear();
  EXPECT_EQ(merge.MergeFiles(morning, afternoon), 1);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MergeTest, AFileThatDoesNotOpenIsNamed) {
  TFileMerge merge;
  // The empty first path does not stop the second from being tried, so both are named, in order.
  EXPECT_FALSE(merge.CheckFiles("", Path("nada.dat")));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Imposible abrir archivo. ()",
                                                  "Imposible abrir archivo. (" + Path("nada.dat") + ")"}));
  EXPECT_EQ(merge.FilesChecked, 0);
}

// A grid stored in half hours is wider than the merged week, which has none.
TEST_F(MergeTest, GridRowsWiderThanTheMergedWeekAreCut) {
  BuildSampleSchool(2);
  PrepareGenerationRun("PonerTodas");
  SeedRandom(11);
  StartFreshRun();
  HalfHourMode = 1;
  TConnectionRec& c = Connections[1];
  FreeHandleBlock(c.Grid);
  c.Rows = 2;
  c.Columns = 70;
  // Room for 3 * 70 + 1 = 211 cells, indexes 0 to 210.
  c.Grid = NewHandleBlock((3 * 70 + 1) * sizeof(TDistributionCell));
  for (int i = 0; i < 3 * 70 + 1; ++i) InitConnectionCell(&CellsOf(c)[i]);
  // Index 209 lies in the last of the 70 columns, while five days of seven whole hours give only
  // 35.
  CellsOf(c)[2 * 70 + 69].Assignment = 0;
  ASSERT_EQ(WriteDataFile(morning.c_str()), 1);
  // Cleared once the file is written, so the merge starts in whole hours and must end in them too.
  HalfHourMode = 0;
  TFileMerge merge;
  ASSERT_TRUE(merge.CheckFiles(morning, morning));
  merge.Start2 = 1;
  merge.UpdateCombined();
  EXPECT_EQ(merge.MergeFiles(morning, morning), 1);
  EXPECT_EQ(HalfHourMode, 0);
}

}  // namespace
