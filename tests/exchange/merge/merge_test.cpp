// Two placed schools merged through the wizard's steps, and the merged
// model checked against what each file holds when read on its own.
#include <set>

#include "generation/timetable_check.h"
#include "kernel/key_resolution.h"
#include "merge_fixture.h"

namespace {

struct TSchoolFacts {
  std::multiset<TPlaced> placed;
  std::set<std::string> teachers;
  std::map<int, int> kinds;  // connection number -> Kind, for the numbers the lines use
  std::vector<std::string> lowercaseAvailability;
};

TSchoolFacts ReadFacts(const std::string& path, int shift) {
  TSchoolFacts facts;
  EXPECT_EQ(ReadDataFile(path.c_str(), false), 1);
  facts.placed = PlacedSessions(shift);
  for (int t = 0; t < TeacherCount; ++t) facts.teachers.insert(Str(Teachers[t].Abbrev));
  for (int i = 0; i < AssignmentCount; ++i)
    for (int c : {Assignments[i].Connection, Assignments[i].FlexConnection})
      if (c > 0 && c < ConnectionTableSize) facts.kinds[c] = Connections[c].Kind;
  return facts;
}

int TeacherIndex(const std::string& abbrev) {
  for (int t = 0; t < TeacherCount; ++t)
    if (Str(Teachers[t].Abbrev) == abbrev) return t;
  return -1;
}

class MergedSchools : public MergeTest {
 protected:
  TFileMerge merge;

  int Merge(const std::string& first, const std::string& second, int start2 = 0) {
    EXPECT_TRUE(merge.CheckFiles(first, second));
    if (start2 > 0) {
      merge.Start2 = start2;
      merge.UpdateCombined();
    }
    return merge.MergeFiles(first, second);
  }
};

TEST_F(MergedSchools, BothTimetablesLieSideBySideInTheLongerDay) {
  WriteBothSchools();
  const TSchoolFacts first = ReadFacts(morning, 0);
  const TSchoolFacts second = ReadFacts(afternoon, 14);
  ASSERT_GT(first.placed.size(), 100u);
  ASSERT_EQ(Merge(morning, afternoon), 1);
  EXPECT_EQ(HourCount, 14);
  EXPECT_EQ(merge.Start2, 8);

  std::multiset<TPlaced> expected = first.placed;
  expected.insert(second.placed.begin(), second.placed.end());
  EXPECT_EQ(PlacedSessions(), expected);
  EXPECT_EQ(CheckTimetable(false), static_cast<int>(expected.size()));

  // One record per abbreviation; the lower-case one is a teacher of its own.
  std::set<std::string> teachers = first.teachers;
  teachers.insert(second.teachers.begin(), second.teachers.end());
  EXPECT_EQ(TeacherCount, static_cast<int>(teachers.size()));
  EXPECT_LT(teachers.size(), first.teachers.size() + second.teachers.size());
}

TEST_F(MergedSchools, SharedTeachersKeepTheFirstRecordAndTheSecondSchoolsMoveItsHours) {
  WriteBothSchools();
  ASSERT_EQ(ReadDataFile(afternoon.c_str(), false), 1);
  std::string lowercase;
  for (int t = 0; t < TeacherCount; ++t)
    if (std::islower(static_cast<unsigned char>(Teachers[t].Abbrev[0]))) lowercase = Str(Teachers[t].Abbrev);
  ASSERT_FALSE(lowercase.empty());
  const std::string ownAvailability(Teachers[TeacherIndex(lowercase)].Availability, 5 * 14);
  const std::string groupConditions = Groups[0].Conditions;
  const std::string groupAbbrev = Str(Groups[0].Abbrev);
  ASSERT_EQ(ReadDataFile(morning.c_str(), false), 1);
  const std::string sharedName = Str(Teachers[2].Name);
  const std::string sharedAbbrev = Str(Teachers[2].Abbrev);
  std::string upper = lowercase;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_GE(TeacherIndex(upper), 0);

  ASSERT_EQ(Merge(morning, afternoon), 1);
  EXPECT_EQ(Str(Teachers[TeacherIndex(sharedAbbrev)].Name), sharedName);
  const int own = TeacherIndex(lowercase);
  ASSERT_GE(own, 0);
  EXPECT_NE(own, TeacherIndex(upper));
  for (int d = 0; d < 5; ++d)
    EXPECT_EQ(std::string(Teachers[own].Availability + d * 28 + 14, 14), ownAvailability.substr(d * 14, 14)) << d;
  EXPECT_STREQ(Teachers[own].Conditions, "Ap@D");  // half slots 2..6 moved by 14
  int group = -1;
  for (int g = 0; g < GroupCount; ++g)
    if (Str(Groups[g].Abbrev) == groupAbbrev) group = g;
  ASSERT_GE(group, 0);
  EXPECT_EQ(groupConditions, "Bp02T@@@");
  EXPECT_STREQ(Groups[group].Conditions, "Bp>@T@@@");
}

// Both schools number their first connection 1: the second's lines and
// sessions carry the same new number, the first's keep number and kind.
TEST_F(MergedSchools, ASharedConnectionNumberIsRenumberedInLinesAndSessions) {
  WriteBothSchools();
  const TSchoolFacts first = ReadFacts(morning, 0);
  ASSERT_TRUE(first.kinds.count(1));
  ASSERT_EQ(Merge(morning, afternoon), 1);
  const int renumbered = merge.ConnectionMap[1].File2;
  EXPECT_GT(renumbered, 1);
  EXPECT_FALSE(first.kinds.count(renumbered));
  for (const auto& [number, kind] : first.kinds) EXPECT_EQ(Connections[number].Kind, kind) << number;
  int linesMoved = 0;
  for (int i = 0; i < AssignmentCount; ++i) {
    const bool second = merge.AssignmentMap[i].File2 >= 0;
    if (second && Assignments[i].Connection == renumbered) ++linesMoved;
    if (second) {
      EXPECT_NE(Assignments[i].Connection, 1) << i;
    }
  }
  EXPECT_GT(linesMoved, 0);
  for (int s = 0; s <= LastSession; ++s)
    if (HasRealAssignment(Sessions[s])) {
      EXPECT_EQ(Sessions[s].Connection, Assignments[Sessions[s].Assignment].Connection) << s;
    }
}

TEST_F(MergedSchools, TheMergedProjectIsWrittenAndReadBackUnchanged) {
  WriteBothSchools();
  ASSERT_EQ(Merge(morning, afternoon), 1);
  const std::multiset<TPlaced> placed = PlacedSessions();
  const int counts[] = {SubjectNameCount, GroupCount, TeacherCount, RoomCount, AssignmentCount,
                        TeacherAssignmentCount, LastSession, FreeTextCount, DayCount, HourCount};
  std::vector<TSessionRec> sessions(Sessions, Sessions + LastSession + 1);
  for (TSessionRec& s : sessions) s.Flags &= 3;
  const std::string merged = Path("combinado.dat");
  ASSERT_EQ(WriteDataFile(merged.c_str()), 1);
  ASSERT_EQ(ReadDataFile(merged.c_str(), false), 1);
  const int read[] = {SubjectNameCount, GroupCount, TeacherCount, RoomCount, AssignmentCount,
                      TeacherAssignmentCount, LastSession, FreeTextCount, DayCount, HourCount};
  EXPECT_TRUE(std::equal(std::begin(counts), std::end(counts), std::begin(read)));
  EXPECT_EQ(PlacedSessions(), placed);
  EXPECT_EQ(std::memcmp(sessions.data(), Sessions, sessions.size() * sizeof(TSessionRec)), 0);
}

// With both days at the same hours, lines of both files that resolve to
// the same subject, group, teacher and room are entered once; the second
// file's sessions join the kept line, and where its rings meet the first
// file's, the first's stay unplaced.
TEST_F(MergedSchools, OverlappingDaysEnterDuplicateLinesOnce) {
  WriteSchool(morning, false, 11);
  ASSERT_EQ(ReadDataFile(morning.c_str(), false), 1);
  const int lines = AssignmentCount;
  const std::multiset<TPlaced> placed = PlacedSessions();
  ASSERT_EQ(Merge(morning, morning, 1), 1);
  EXPECT_EQ(HourCount, 7);
  EXPECT_EQ(AssignmentCount, lines);
  for (int s = 0; s <= LastSession; ++s) {
    ASSERT_TRUE(HasRealAssignment(Sessions[s])) << s;
    EXPECT_EQ(Sessions[s].Connection, Assignments[Sessions[s].Assignment].Connection) << s;
  }
  EXPECT_EQ(PlacedSessions(), placed);
  CheckTimetable(false);
}

TEST_F(MergedSchools, SessionsBeyondTheTwentiethHourAreUnplaced) {
  WriteSchool(morning, false, 11);
  ASSERT_EQ(Merge(morning, morning, 20), 1);
  EXPECT_EQ(merge.CombinedEnd, 26);
  EXPECT_EQ(HourCount, 20);
  int unplaced = 0;
  const int firstSessions = [&] {
    int n = 0;
    for (int s = 0; s <= LastSession; ++s) n += Sessions[s].Start >= 0 && Sessions[s].Start % 40 < 14;
    return n;
  }();
  for (int s = 0; s <= LastSession; ++s) {
    const int half = Sessions[s].Start % 40;
    if (Sessions[s].Start < 0) ++unplaced;
    else EXPECT_TRUE(half < 14 || half >= 38) << s;
  }
  EXPECT_GT(unplaced, 0);
  EXPECT_GT(firstSessions, 0);
  CheckTimetable(false);
}

}  // namespace
