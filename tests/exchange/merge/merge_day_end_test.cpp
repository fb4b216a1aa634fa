// Two generated schools of 14 hours merged with the second day starting at
// hour 20: only that school's first hour fits, and its lessons of two
// hours that begin there must stay off the next day and out of the week's
// end, also after the merged project is saved and read again.
#include "bench/school_generator.h"
#include "generation/timetable_check.h"
#include "merge_fixture.h"

namespace {

// Every placed unit lies inside its day and the week, and the group and
// teacher grids hold its ring at each of its half slots.
void ExpectPlacedUnitsInTheGrids() {
  for (int s = 0; s <= LastSession; ++s) {
    const TSessionRec& r = Sessions[s];
    if (!HasRealAssignment(r) || r.Start < 0) continue;
    const int last = r.Start + r.Length - 1;
    EXPECT_LT(last, WeekSlots()) << s;
    EXPECT_EQ(last / DaySlots(), r.Start / DaySlots()) << s;
    for (const int* grid : {GroupGrid(EffectiveGroup(r)), TeacherGrid(EffectiveTeacher(r, true))}) {
      if (!grid) continue;
      for (int slot = r.Start; slot <= last && slot < SlotsPerWeek; ++slot)
        EXPECT_TRUE(grid[slot] >= 0 && SameChain(grid[slot], s)) << s << " at " << slot;
    }
  }
}

// Every unit of the session's ring is placed within the first half slots
// of its day.
bool RingWithin(int session, int halves) {
  bool within = true;
  ForEachRealMember(session, [&](int m) {
    const TSessionRec& u = Sessions[m];
    within = within && u.Start >= 0 && u.Start % DaySlots() + u.Length <= halves;
  });
  return within;
}

// The placed sessions of the rings that lie whole in the first half slots
// of their day, moved by shift.
std::multiset<TPlaced> RingsWithin(int halves, int shift) {
  std::multiset<TPlaced> kept;
  for (int s = 0; s <= LastSession; ++s) {
    const TSessionRec& r = Sessions[s];
    if (!HasRealAssignment(r) || r.Start < 0 || !RingWithin(s, halves)) continue;
    kept.emplace(AbbrevOf(Teachers, EffectiveTeacher(r, true)), AbbrevOf(Groups, EffectiveGroup(r)),
                 AbbrevOf(Rooms, EffectiveRoom(r, true)), Str(SubjectNames[r.Subject].Abbrev),
                 r.Start / DaySlots(), r.Start % DaySlots() + shift);
  }
  return kept;
}

// Lessons that begin in the first hour of a day and go on past it.
int LessonsPastTheFirstHour() {
  int count = 0;
  for (int s = 0; s <= LastSession; ++s) {
    const TSessionRec& r = Sessions[s];
    count += HasRealAssignment(r) && r.Start >= 0 && r.Start % DaySlots() == 0 && !RingWithin(s, 2);
  }
  return count;
}

class MergePastHourTwenty : public MergeTest {
 protected:
  void WriteGeneratedSchool(const std::string& path, int lines, uint32_t seed) {
    TSchoolShape shape;
    shape.Groups = 2;
    shape.Teachers = 6;
    shape.Rooms = 4;
    shape.Lines = lines;
    shape.Connections = shape.FlexibleConnections = 0;
    BuildSchool(shape);
    PrepareGenerationRun("PonerTodas");
    SeedRandom(seed);
    StartFreshRun();
    ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  }
};

TEST_F(MergePastHourTwenty, ALessonThatRunsPastTheCombinedDayIsLeftUnplacedWhole) {
  WriteGeneratedSchool(morning, 40, 21);
  WriteGeneratedSchool(afternoon, 100, 23);
  ASSERT_EQ(ReadDataFile(morning.c_str(), false), 1);
  std::multiset<TPlaced> expected = PlacedSessions();
  ASSERT_EQ(ReadDataFile(afternoon.c_str(), false), 1);
  ASSERT_GT(LessonsPastTheFirstHour(), 0);
  const std::multiset<TPlaced> firstHour = RingsWithin(2, 38);
  expected.insert(firstHour.begin(), firstHour.end());

  TFileMerge merge;
  ASSERT_TRUE(merge.CheckFiles(morning, afternoon));
  merge.Start2 = 20;
  merge.UpdateCombined();
  ASSERT_EQ(merge.CombinedEnd, 33);
  ASSERT_EQ(merge.MergeFiles(morning, afternoon), 1);
  ASSERT_EQ(HourCount, 20);
  EXPECT_EQ(PlacedSessions(), expected);
  ExpectPlacedUnitsInTheGrids();
  EXPECT_EQ(CheckTimetable(false), static_cast<int>(expected.size()));

  const std::string merged = Path("combinado.dat");
  ASSERT_EQ(WriteDataFile(merged.c_str()), 1);
  ASSERT_EQ(ReadDataFile(merged.c_str(), false), 1);
  EXPECT_EQ(PlacedSessions(), expected);
  ExpectPlacedUnitsInTheGrids();
  EXPECT_EQ(CheckTimetable(false), static_cast<int>(expected.size()));
}

}  // namespace
