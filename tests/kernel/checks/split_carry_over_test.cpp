// A line whose two-hour lesson was split by hand gets its lessons in
// another order ("21" to "12", the same lessons): when the sessions are
// rebuilt, every lesson the user placed, fixed, marked or gave a room
// stays on its own line with what it had, the split hours go back to a
// lesson of two hours (to the line's shorter lessons when it has none
// left), and no other line takes anything of them. Saved and opened
// again, the same.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "kernel/checks/regeneration.h"
#include "kernel/difficulty_order.h"
#include "kernel/rings.h"
#include "kernel/session_building.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/project_file.h"
#include "storage/settings.h"
#include "tests/kernel/checks/rebuild_fixture.h"

namespace {

constexpr int kFixed = 1, kMarked = 2;

class SplitCarryOverTest : public RebuildTest {
 protected:
  void SetUp() override {
    RebuildTest::SetUp();
    AddSubject("MA");
    AddGroup("G1");
    AddGroup("G2");
    AddTeacher("T1");
    AddTeacher("T2");
    AddRoom("R1");
    AddRoom("R2");
  }
  // The first session of every ring of the line, in the list's order.
  static std::vector<int> RingsOf(int line) {
    std::vector<int> rings;
    for (int i = 0; i <= LastSession; i = Sessions[i].Next + 1)
      if (Sessions[i].Assignment == line) rings.push_back(i);
    return rings;
  }
  // The line's ring of a whole lesson of `units` units (the first one).
  static int WholeLesson(int line, int units) {
    for (int i : RingsOf(line))
      if (Sessions[i].UnitCount == units && !Sessions[i].Split) return i;
    ADD_FAILURE() << "line " << line << " has no whole lesson of " << units << " units";
    return 0;
  }
  // Every unit of the ring becomes a lesson of its own, as "Disgregar"
  // leaves it.
  static void SplitByHand(int session) {
    std::vector<int> members;
    ForEachRingMember(session, [&](int m) { return members.push_back(m), true; });
    for (int m : members) {
      TSessionRec& s = Sessions[m];
      s.Next = m;
      s.UnitIndex = 0;
      s.UnitCount = 1;
      s.Block = NoneId;
      s.Offset = 0;
      s.Split = 1;
    }
  }
  static void GiveSessions(int line, const char* text) {
    CopyField(Assignments[line].Sessions, sizeof Assignments[line].Sessions, text);
  }

  // The line's split hours: each a ring of its own with nothing of the
  // whole lessons but `flags`, at `starts`.
  static void ExpectSplitHours(int line, std::multiset<int> starts, int flags = 0) {
    std::multiset<int> found;
    int split = 0;
    for (int i : RingsOf(line)) {
      const TSessionRec& s = Sessions[i];
      if (!s.Split) continue;
      ++split;
      EXPECT_EQ(s.Next, i);
      EXPECT_EQ(s.UnitCount, 1) << i;
      EXPECT_EQ(s.Flags, flags) << i;
      EXPECT_EQ(s.ReassignedRoom, NoneId) << i;
      found.insert(s.Start);
    }
    EXPECT_EQ(split, static_cast<int>(starts.size()));
    EXPECT_EQ(found, starts);
  }
  static void ExpectTeacherHolds(int teacher, int slot, int session) {
    for (int k = 0; k < 2; ++k) EXPECT_EQ(GridOf(Teachers[teacher])[slot + k], session) << slot + k;
  }
  static void ExpectNothingGivenTo(int line) {
    for (int i : RingsOf(line)) {
      EXPECT_EQ(Sessions[i].Start, -1) << i;
      EXPECT_EQ(Sessions[i].Flags, 0) << i;
      EXPECT_EQ(Sessions[i].ReassignedRoom, NoneId) << i;
    }
  }

  // Saved, opened again and rebuilt as after every open: `expect` holds,
  // and saved again the file is the one that was opened.
  template <typename Expect>
  static void ExpectSurvivesSaveAndOpen(Expect expect) {
    TScopedTempFolder folder;
    const std::string saved = folder / "saved.dat", opened = folder / "opened.dat", again = folder / "again.dat";
    ASSERT_EQ(WriteDataFile(saved.c_str()), 1);
    ASSERT_EQ(ReadDataFile(saved.c_str(), false), 1);
    ASSERT_EQ(WriteDataFile(opened.c_str()), 1);  // the project as the reader has it
    ASSERT_EQ(RegenerateAfterEdit(), 1);
    expect();
    ASSERT_EQ(WriteDataFile(again.c_str()), 1);
    EXPECT_TRUE(folder.Read("again.dat") == folder.Read("opened.dat"));
  }
};

// The fixed and marked hour placed by hand keeps its time and marks on its
// own line; the other line's unplaced hour, which fits it partly, stays
// as it was.
TEST_F(SplitCarryOverTest, TheReorderedSplitLineKeepsItsFixedLesson) {
  for (const bool secondLine : {false, true}) {
    SCOPED_TRACE(secondLine ? "with a second line holding an unplaced hour" : "one line");
    AssignmentCount = 0;
    AddLine("MA", "G1", "T1", "3", "21", "R1");
    if (secondLine) AddLine("MA", "G2", "T2", "1", "1", "R1");
    Build();
    const int twoHours = WholeLesson(0, 2), oneHour = WholeLesson(0, 1);
    PlaceChain(twoHours, 0);
    SplitByHand(twoHours);
    PlaceChain(oneHour, 6);
    Sessions[oneHour].Flags = kFixed | kMarked;
    ASSERT_EQ(Sessions[oneHour].Start, 6);
    GiveSessions(0, "12");

    const auto expect = [secondLine] {
      const int hour = WholeLesson(0, 1);
      EXPECT_EQ(Sessions[hour].Start, 6);
      EXPECT_EQ(Sessions[hour].Flags, kFixed | kMarked);
      EXPECT_EQ(Sessions[hour].Next, hour);
      ExpectTeacherHolds(0, 6, hour);
      ExpectSplitHours(0, {0, 2});
      for (int i : RingsOf(0))
        if (Sessions[i].Split) ExpectTeacherHolds(0, Sessions[i].Start, i);
      if (secondLine) {
        ExpectNothingGivenTo(1);
        for (int slot = 0; slot < SlotsPerWeek; ++slot) EXPECT_EQ(GridOf(Teachers[1])[slot], -1);
      }
    };
    ASSERT_EQ(RegenerateAfterEdit(), 1);
    expect();
    EXPECT_TRUE(Boxes().empty());
    ExpectSurvivesSaveAndOpen(expect);
    EXPECT_TRUE(Boxes().empty());
  }
}

// The split hours are placed, the one-hour lesson is not but was marked
// and given another room: the placed split hours, carried first, take no
// unit of the one-hour lesson, which keeps its mark and room.
TEST_F(SplitCarryOverTest, PlacedSplitHoursTakeNoUnitOfTheUnplacedOneHourLesson) {
  AddLine("MA", "G1", "T1", "3", "21", "R1");
  AddLine("MA", "G2", "T2", "1", "1", "R1");
  Build();
  const int twoHours = WholeLesson(0, 2), oneHour = WholeLesson(0, 1);
  PlaceChain(twoHours, 4);
  SplitByHand(twoHours);
  Sessions[oneHour].Flags = kMarked;
  Sessions[oneHour].ReassignedRoom = 1;
  GiveSessions(0, "12");

  const auto expect = [] {
    const int hour = WholeLesson(0, 1);
    EXPECT_EQ(Sessions[hour].Start, -1);
    EXPECT_EQ(Sessions[hour].Flags, kMarked);
    EXPECT_EQ(Sessions[hour].ReassignedRoom, 1);
    ExpectSplitHours(0, {4, 6});
    ExpectNothingGivenTo(1);
  };
  ASSERT_EQ(RegenerateAfterEdit(), 1);
  expect();
  EXPECT_TRUE(Boxes().empty());
  ExpectSurvivesSaveAndOpen(expect);
}

// A split hour goes only to a lesson of the length it was split from,
// and the whole lessons go back first: "23" given as "32" with its
// two-hour lesson split, and "223" given as "322" with both two-hour
// lessons split (their four hours could fill the three-hour lesson)
// and its three-hour lesson placed and fixed.
TEST_F(SplitCarryOverTest, SplitHoursGoToALessonOfTheLengthTheyWereSplitFrom) {
  const struct {
    const char *hours, *sessions, *reordered;
    int threeHoursAt;  // -1: left unplaced
    std::multiset<int> splitAt;
  } cases[] = {
      {"5", "23", "32", -1, {0, 2}},
      {"7", "223", "322", 10, {0, 2, 4, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sessions);
    AssignmentCount = 0;
    AddLine("MA", "G1", "T1", c.hours, c.sessions, "R1");
    Build();
    std::vector<int> twoHours;
    for (int i : RingsOf(0))
      if (Sessions[i].UnitCount == 2) twoHours.push_back(i);
    for (size_t k = 0; k < twoHours.size(); ++k) {
      PlaceChain(twoHours[k], static_cast<int>(4 * k));
      SplitByHand(twoHours[k]);
    }
    if (c.threeHoursAt >= 0) {
      const int three = WholeLesson(0, 3);
      PlaceChain(three, c.threeHoursAt);
      Sessions[three].Flags = kFixed;
      ASSERT_EQ(Sessions[three].Start, c.threeHoursAt);
    }
    GiveSessions(0, c.reordered);

    ASSERT_EQ(RegenerateAfterEdit(), 1);
    ExpectSplitHours(0, c.splitAt);
    const int three = WholeLesson(0, 3);
    EXPECT_EQ(Sessions[three].Flags, c.threeHoursAt >= 0 ? kFixed : 0);
    ForEachRingMember(three, [&](int m) {
      const TSessionRec& s = Sessions[m];
      EXPECT_EQ(s.Start, c.threeHoursAt < 0 ? -1 : c.threeHoursAt + 2 * s.UnitIndex) << m;
      EXPECT_EQ(s.Split, 0) << m;
      EXPECT_EQ(s.UnitCount, 3) << m;
      return true;
    });
    EXPECT_TRUE(Boxes().empty());
  }
}

// The line's lessons become shorter, so no lesson of the length its split
// hours came from is left: the placed and fixed split hours still go to
// the line's own lessons, not to the other line's unplaced two-hour
// lesson, and the fixed and marked one-hour lesson keeps its time. Given
// as "12", the split hours still go to the lesson of two.
TEST_F(SplitCarryOverTest, FixedSplitHoursStayOnTheirLineWhenItsLessonsBecomeShorter) {
  const struct {
    const char *hours, *sessions, *reordered;
    bool oneHourLesson;  // the line has a one-hour lesson placed at 6
  } cases[] = {
      {"2", "2", "11", false},
      {"3", "21", "111", true},
      {"3", "21", "12", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sessions) + " given as " + c.reordered);
    AssignmentCount = 0;
    AddLine("MA", "G1", "T1", c.hours, c.sessions, "R1");
    AddLine("MA", "G2", "T2", "2", "2", "R1");
    Build();
    const int twoHours = WholeLesson(0, 2);
    PlaceChain(twoHours, 0);
    SplitByHand(twoHours);
    for (int i : RingsOf(0))
      if (Sessions[i].Split) Sessions[i].Flags = kFixed;
    if (c.oneHourLesson) {
      const int oneHour = WholeLesson(0, 1);
      PlaceChain(oneHour, 6);
      Sessions[oneHour].Flags = kFixed | kMarked;
      ASSERT_EQ(Sessions[oneHour].Start, 6);
    }
    GiveSessions(0, c.reordered);

    const auto expect = [&c] {
      ExpectSplitHours(0, {0, 2}, kFixed);
      for (int i : RingsOf(0)) {
        const TSessionRec& s = Sessions[i];
        if (s.Split) {
          ExpectTeacherHolds(0, s.Start, i);
          continue;
        }
        EXPECT_TRUE(c.oneHourLesson) << i;
        EXPECT_EQ(s.UnitCount, 1) << i;
        EXPECT_EQ(s.Next, i);
        EXPECT_EQ(s.Start, 6) << i;
        EXPECT_EQ(s.Flags, kFixed | kMarked) << i;
        ExpectTeacherHolds(0, 6, i);
      }
      ExpectNothingGivenTo(1);
      EXPECT_EQ(Sessions[WholeLesson(1, 2)].Split, 0);
      for (int slot = 0; slot < SlotsPerWeek; ++slot) EXPECT_EQ(GridOf(Teachers[1])[slot], -1);
    };
    ASSERT_EQ(RegenerateAfterEdit(), 1);
    expect();
    EXPECT_TRUE(Boxes().empty());
    ExpectSurvivesSaveAndOpen(expect);
    EXPECT_TRUE(Boxes().empty());
  }
}

// A line of three hours "21" whose two-hour lesson was split and one of
// its hours moved loses hours: its fixed hours go back before its
// unfixed one, whatever their order in the list.
TEST_F(SplitCarryOverTest, ALineThatLosesHoursKeepsItsFixedHoursFirst) {
  using THour = std::pair<int, int>;  // start, flags
  const struct {
    const char *hours, *sessions;
    int firstSplitFlags, secondSplitFlags, oneHourFlags;
    std::multiset<THour> kept;
  } cases[] = {
      {"2", "11", kFixed, kFixed, 0, {{0, kFixed}, {8, kFixed}}},
      {"2", "11", kFixed, 0, kFixed | kMarked, {{0, kFixed}, {6, kFixed | kMarked}}},
      {"2", "11", 0, kFixed, 0, {{6, 0}, {8, kFixed}}},
      {"1", "1", 0, kFixed, 0, {{8, kFixed}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sessions) + " with flags " + std::to_string(c.firstSplitFlags) + "," +
                 std::to_string(c.secondSplitFlags) + "," + std::to_string(c.oneHourFlags));
    AssignmentCount = 0;
    AddLine("MA", "G1", "T1", "3", "21", "R1");
    Build();
    const int twoHours = WholeLesson(0, 2), oneHour = WholeLesson(0, 1);
    PlaceChain(twoHours, 0);
    SplitByHand(twoHours);
    const int secondHour = Sessions[twoHours].Next == twoHours ? twoHours + 1 : twoHours;
    RemoveChain(secondHour);
    PlaceChain(secondHour, 8);
    PlaceChain(oneHour, 6);
    ASSERT_EQ(Sessions[secondHour].Start, 8);
    ASSERT_EQ(Sessions[oneHour].Start, 6);
    Sessions[twoHours].Flags = static_cast<uint8_t>(c.firstSplitFlags);
    Sessions[secondHour].Flags = static_cast<uint8_t>(c.secondSplitFlags);
    Sessions[oneHour].Flags = static_cast<uint8_t>(c.oneHourFlags);
    CopyField(Assignments[0].Hours, sizeof Assignments[0].Hours, c.hours);
    GiveSessions(0, c.sessions);

    const auto expect = [&c] {
      std::multiset<THour> kept;
      for (int i : RingsOf(0)) {
        const TSessionRec& s = Sessions[i];
        EXPECT_EQ(s.UnitCount, 1) << i;
        if (s.Start < 0) continue;
        kept.insert({s.Start, s.Flags});
        ExpectTeacherHolds(0, s.Start, i);
      }
      EXPECT_EQ(RingsOf(0).size(), std::string(c.sessions).size());
      EXPECT_TRUE(kept == c.kept);
    };
    ASSERT_EQ(RegenerateAfterEdit(), 1);
    expect();
    ExpectSurvivesSaveAndOpen(expect);
  }
}

}  // namespace
