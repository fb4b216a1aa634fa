// Two placed schools merged through the wizard's steps, and the merged
// model checked against what each file holds when read on its own.
#include <set>

#include "generation/timetable_check.h"
#include "kernel/key_resolution.h"
#include "merge_fixture.h"
#include "platform/text/cp1252.h"

namespace {

// Merges two school files and compares the global model that MergeFiles leaves with facts taken
// from each file read on its own. ReadDataFile, WriteSchool and MergeFiles work on the same global
// tables, so what a test needs from one file is copied out before the next call. Lessons are
// compared as multisets of abbreviations, days and half slots, which do not depend on record
// numbers. The tests lay the second day after the first, on the same hours, or partly past hour
// 20, and some save the result and read it again.
struct TSchoolFacts {
  std::multiset<TPlaced> placed;
  std::set<std::string> teachers;
  std::map<int, int> kinds;  // connection number -> Kind, for the numbers the lines use
  std::vector<std::string> lowercaseAvailability;
};

// Replaces the loaded model with the file's. The shift states the lessons where the merge should
// put them: a second day from hour 8 begins (8 - 1) * 2 = 14 half slots later.
TSchoolFacts ReadFacts(const std::string& path, int shift) {
  TSchoolFacts facts;
  EXPECT_EQ(ReadDataFile(path.c_str(), false), 1);
  facts.placed = PlacedSessions(shift);
  for (int t = 0; t < TeacherCount; ++t) facts.teachers.insert(Str(Teachers[t].Abbrev));
  // A line can name two connections. The range test drops 0, negative numbers and numbers past the
  // table, so Connections is not indexed outside its bounds.
  for (int i = 0; i < AssignmentCount; ++i)
    for (int c : {Assignments[i].Connection, Assignments[i].FlexConnection})
      if (c > 0 && c < ConnectionTableSize) facts.kinds[c] = Connections[c].Kind;
  return facts;
}

// The comparison minds case, so a lower-case abbreviation and its upper-case twin are two
// teachers. Gives -1 when there is none, which must be ruled out before indexing.
int TeacherIndex(const std::string& abbrev) {
  for (int t = 0; t < TeacherCount; ++t)
    if (Str(Teachers[t].Abbrev) == abbrev) return t;
  return -1;
}

class MergedSchools : public MergeTest {
 protected:
  TFileMerge merge;

  // With start2 left at 0 the second day keeps the start the merge works out, hour 8 after a day
  // of seven hours. The check is an EXPECT because an ASSERT cannot stand in a function that
  // returns a value.
  int Merge(const std::string& first, const std::string& second, int start2 = 0) {
    EXPECT_TRUE(merge.CheckFiles(first, second));
    if (start2 > 0) {
      merge.Start2 = start2;
      // The combined end follows from Start2, so it is worked out again after the change: from
      // hour 20, seven hours end at 20 + 7 - 1 = 26.
      merge.UpdateCombined();
    }
    return merge.MergeFiles(first, second);
  }
};

TEST_F(MergedSchools, BothTimetablesLieSideBySideInTheLongerDay) {
  WriteBothSchools();
  const TSchoolFacts first = ReadFacts(morning, 0);
  const TSchoolFacts second = ReadFacts(afternoon, 14);
  // Keeps the comparison below from passing on nearly empty timetables.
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
  // A union smaller than the sum proves that the schools share teachers, so the count above does
  // test that they are joined.
  EXPECT_LT(teachers.size(), first.teachers.size() + second.teachers.size());
}

TEST_F(MergedSchools, SharedTeachersKeepTheFirstRecordAndTheSecondSchoolsMoveItsHours) {
  WriteBothSchools();
  // The second file is read first and its values copied, since reading the morning file overwrites
  // them.
  ASSERT_EQ(ReadDataFile(afternoon.c_str(), false), 1);
  std::string lowercase;
  for (int t = 0; t < TeacherCount; ++t)
    if (std::islower(static_cast<unsigned char>(Teachers[t].Abbrev[0]))) lowercase = Str(Teachers[t].Abbrev);
  ASSERT_FALSE(lowercase.empty());
  // Five days of 14 half slots, 70 characters, copied by length.
  const std::string ownAvailability(Teachers[TeacherIndex(lowercase)].Availability, 5 * 14);
  const std::string groupConditions = Groups[0].Conditions;
  const std::string groupAbbrev = Str(Groups[0].Abbrev);
  ASSERT_EQ(ReadDataFile(morning.c_str(), false), 1);
  const std::string sharedName = Str(Teachers[2].Name);
  const std::string sharedAbbrev = Str(Teachers[2].Abbrev);
  std::string upper = lowercase;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Without the upper-case twin in the first file there would be no near-equal pair to keep apart.
  ASSERT_GE(TeacherIndex(upper), 0);

  ASSERT_EQ(Merge(morning, afternoon), 1);
  EXPECT_EQ(Str(Teachers[TeacherIndex(sharedAbbrev)].Name), sharedName);
  const int own = TeacherIndex(lowercase);
  ASSERT_GE(own, 0);
  EXPECT_NE(own, TeacherIndex(upper));
  // A merged day has 28 half slots and the second school owns the last 14. For d = 1, characters
  // 42 to 55 must equal the file's 14 to 27.
  for (int d = 0; d < 5; ++d)
    EXPECT_EQ(std::string(Teachers[own].Availability + d * 28 + 14, 14), ownAvailability.substr(d * 14, 14)) << d;
  EXPECT_STREQ(Teachers[own].Conditions, "Ap@D");  // half slots 2..6 moved by 14
  // The group is looked up again by abbreviation, as its index in the afternoon file need not hold
  // after the merge.
  int group = -1;
  for (int g = 0; g < GroupCount; ++g)
    if (Str(Groups[g].Abbrev) == groupAbbrev) group = g;
  ASSERT_GE(group, 0);
  EXPECT_EQ(groupConditions, "Bp02T@@@");
  // The third and fourth characters move by 14 codes: '0' (48) becomes '>' (62) and '2' (50)
  // becomes '@' (64). The rest stays.
  EXPECT_STREQ(Groups[group].Conditions, "Bp>@T@@@");
}

// Both schools number their first connection 1: the second's lines and
// sessions carry the same new number, the first's keep number and kind.
TEST_F(MergedSchools, ASharedConnectionNumberIsRenumberedInLinesAndSessions) {
  WriteBothSchools();
  const TSchoolFacts first = ReadFacts(morning, 0);
  ASSERT_TRUE(first.kinds.count(1));
  ASSERT_EQ(Merge(morning, afternoon), 1);
  // ConnectionMap is indexed by the number used in the file and gives the new one; AssignmentMap
  // below is indexed by the merged line.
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
  // The loop would also pass if no line used the new number.
  EXPECT_GT(linesMoved, 0);
  for (int s = 0; s <= LastSession; ++s)
    if (HasRealAssignment(Sessions[s])) {
      // A session holds its own copy of the line's connection number, and the two must agree.
      EXPECT_EQ(Sessions[s].Connection, Assignments[Sessions[s].Assignment].Connection) << s;
    }
}

TEST_F(MergedSchools, TheMergedProjectIsWrittenAndReadBackUnchanged) {
  WriteBothSchools();
  ASSERT_EQ(Merge(morning, afternoon), 1);
  const std::multiset<TPlaced> placed = PlacedSessions();
  const int counts[] = {SubjectNameCount, GroupCount, TeacherCount, RoomCount, AssignmentCount,
                        TeacherAssignmentCount, LastSession, FreeTextCount, DayCount, HourCount};
  // LastSession is an index, so the count is one more.
  std::vector<TSessionRec> sessions(Sessions, Sessions + LastSession + 1);
  // Only the two low flag bits are expected back: flags of 7 must be read as 3, or the byte
  // comparison below fails.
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

// Sessions and placed sessions per line, by the line's subject, group,
// teacher and room.
std::map<std::string, std::pair<int, int>> SessionsPerLine() {
  std::map<std::string, std::pair<int, int>> lines;
  for (int s = 0; s <= LastSession; ++s) {
    const TSessionRec& r = Sessions[s];
    if (!HasRealAssignment(r)) continue;
    const TAssignmentRec& a = Assignments[r.Assignment];
    // A new key starts at zero for both counts, and lines with the same key are added together.
    auto& [sessions, placed] = lines[Str(a.SubjectCode) + "/" + Str(a.GroupCode) + "/" + Str(a.TeacherCode) + "/" +
                                     Str(a.RoomCodes[0])];
    ++sessions;
    placed += r.Start >= 0;
  }
  return lines;
}

// The boxes hold code page 1252 text, converted here so that accented words match the UTF-8
// literals of the tests.
std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const TRecordedBox& box : HeadlessKernelWindow().Boxes) texts.push_back(Cp1252ToUtf8(box.Text));
  return texts;
}

int PlacedCount() {
  int placed = 0;
  for (const auto& [line, counts] : SessionsPerLine()) placed += counts.second;
  return placed;
}

// With both days at the same hours, lines of both files that resolve to
// the same subject, group, teacher and room are entered once, with the
// first file's sessions only: the second's stay out, and the end says how
// many. So no line is placed more often than it has sessions, also after
// the merged project is saved and read again.
TEST_F(MergedSchools, OverlappingDaysEnterDuplicateLinesOnceWithTheirOwnSessions) {
  const struct {
    const char* name;
    uint32_t secondSeed;  // 0: the first file itself
  } cases[] = {{"itself", 0}, {"a copy placed apart", 29}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes the first file again, since the merge and the reading back have replaced
    // the model.
    WriteSchool(morning, false, 11);
    const std::string second = c.secondSeed ? afternoon : morning;
    if (c.secondSeed) WriteSchool(afternoon, false, c.secondSeed);
    ASSERT_EQ(ReadDataFile(morning.c_str(), false), 1);
    const int lines = AssignmentCount;
    const int sessions = LastSession + 1;
    const auto perLine = SessionsPerLine();
    const std::multiset<TPlaced> placed = PlacedSessions();
    ASSERT_EQ(ReadDataFile(second.c_str(), false), 1);
    // The message counts all sessions of the second file, placed or not, so the number is taken
    // from that file before the merge.
    const int secondSessions = LastSession + 1;
    HeadlessKernelWindow().Clear();
    // Starting at hour 1 lays both days on the same hours, so the day stays at seven.
    ASSERT_EQ(Merge(morning, second, 1), 1);
    EXPECT_EQ(HourCount, 7);
    EXPECT_EQ(AssignmentCount, lines);
    EXPECT_EQ(LastSession + 1, sessions);
    for (int s = 0; s <= LastSession; ++s) {
      // An ASSERT, because the next line uses the assignment as an index.
      ASSERT_TRUE(HasRealAssignment(Sessions[s])) << s;
      EXPECT_EQ(Sessions[s].Connection, Assignments[Sessions[s].Assignment].Connection) << s;
    }
    EXPECT_EQ(SessionsPerLine(), perLine);
    EXPECT_EQ(PlacedSessions(), placed);
    EXPECT_EQ(CheckTimetable(false), static_cast<int>(placed.size()));
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"No se han tomado " + std::to_string(secondSessions) +
                                                   " sesiones del segundo horario: sus asignaturas repiten las "
                                                   "del primero."});

    const std::string merged = Path("combinado.dat");
    ASSERT_EQ(WriteDataFile(merged.c_str()), 1);
    ASSERT_EQ(ReadDataFile(merged.c_str(), false), 1);
    EXPECT_EQ(SessionsPerLine(), perLine);
    EXPECT_EQ(PlacedSessions(), placed);
  }
}

// The first day from hour 1, the second from hour 16: the second file's
// last two hours lie past the twentieth and its lessons there are left
// unplaced; the end says how many.
TEST_F(MergedSchools, TheEndNamesTheLessonsPastTheCombinedDay) {
  WriteSchool(morning, false, 11);
  ASSERT_EQ(ReadDataFile(morning.c_str(), false), 1);
  // The 14 half slots a day and the limit of 10 used below hold only for seven hours.
  ASSERT_EQ(HourCount, 7);
  // Lessons whose ring runs into the file's sixth hour.
  int late = 0;
  for (int s = 0; s <= LastSession; ++s) {
    if (!HasRealAssignment(Sessions[s]) || Sessions[s].Start < 0) continue;
    bool past = false;
    ForEachRealMember(s, [&](int m) {
      // From hour 16 only five hours fit, half slots 0 to 9 of the file's day. Start 8 with length
      // 2 ends at 10 and fits; with length 4 it reaches 12 and does not. A length below 1 counts
      // as 1.
      past = past || Sessions[m].Start % 14 + std::max<int>(Sessions[m].Length, 1) > 10;
    });
    // Every placed member of a late ring adds one, since the ring is left out whole: a ring of
    // three placed lessons adds three.
    late += past;
  }
  ASSERT_GT(late, 0);
  const int placed = PlacedCount();
  HeadlessKernelWindow().Clear();
  ASSERT_EQ(Merge(morning, morning, 16), 1);
  EXPECT_EQ(HourCount, 20);
  // Both copies are placed except the second's late lessons: 100 placed and 12 late would leave
  // 188.
  EXPECT_EQ(PlacedCount(), 2 * placed - late);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{std::to_string(late) +
                                                 " sesiones quedan sin colocar porque caen después de la hora 20 "
                                                 "del horario combinado."});
}

TEST_F(MergedSchools, SessionsBeyondTheTwentiethHourAreUnplaced) {
  WriteSchool(morning, false, 11);
  ASSERT_EQ(Merge(morning, morning, 20), 1);
  EXPECT_EQ(merge.CombinedEnd, 26);
  EXPECT_EQ(HourCount, 20);
  int unplaced = 0;
  // Counts lessons in the first seven hours of the 40 half slots of a day, to show that the first
  // school's are still there.
  const int firstSessions = [&] {
    int n = 0;
    for (int s = 0; s <= LastSession; ++s) n += Sessions[s].Start >= 0 && Sessions[s].Start % 40 < 14;
    return n;
  }();
  for (int s = 0; s <= LastSession; ++s) {
    // For an unplaced session this value is meaningless and goes unused. Otherwise it must lie in
    // the first day's 14 half slots or in hour 20, which is 38 and 39.
    const int half = Sessions[s].Start % 40;
    if (Sessions[s].Start < 0) ++unplaced;
    else EXPECT_TRUE(half < 14 || half >= 38) << s;
  }
  EXPECT_GT(unplaced, 0);
  EXPECT_GT(firstSessions, 0);
  CheckTimetable(false);
}

}  // namespace
