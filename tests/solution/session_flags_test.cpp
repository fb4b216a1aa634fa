#include <vector>

#include "generation/search_fixture.h"
#include "solution/session_flags.h"

namespace {

class SessionFlagsTest : public OneLessonTest {
 public:
  int ring = 0;    // two units of T1 at day 0, hours 0-1
  int other = 0;   // T1 at day 1, hour 0
  int elsewhere = 0;  // T2's, placed
  void SetUp() override {
    OneLessonTest::SetUp();
    ring = Place(line, Slot(0, 0), 0, 2);
    other = Place(line, Slot(1, 0));
    elsewhere = Place(AddLine(len, g2, t2, r2), Slot(0, 0));
  }
  std::vector<int> Flags(std::initializer_list<int> sessions) const {
    std::vector<int> f;
    for (int s : sessions) f.push_back(Sessions[s].Flags);
    return f;
  }
  void SetRing(int s, uint8_t flags) {
    ForEachRingMember(s, [&](int m) {
      Sessions[m].Flags = flags;
      return true;
    });
  }
};

using TCellCommand = void (*)(const TEntityRec*, int, int, int);

struct TToggleCase {
  const char* name;
  TCellCommand command;
  uint8_t before;
  uint8_t after;
};

const TToggleCase toggleCases[] = {
    {"FixPlain", ToggleFixed, 0, 1},
    {"FixFixed", ToggleFixed, 1, 0},
    {"FixMarked", ToggleFixed, 2, 1},
    {"FixBoth", ToggleFixed, 3, 0},
    {"FixLockedKeepsLock", ToggleFixed, 4 | 2, 4 | 1},
    {"MarkPlain", ToggleMarked, 0, 2},
    {"MarkFixed", ToggleMarked, 1, 2},
    {"MarkMarked", ToggleMarked, 2, 0},
    {"MarkBoth", ToggleMarked, 3, 0},
    {"MarkLockedKeepsLock", ToggleMarked, 4 | 1, 4 | 2},
};

class ToggleTest : public SessionFlagsTest, public ::testing::WithParamInterface<TToggleCase> {};

// The toggle acts on the whole ring of the cell's session (here hit on its
// second unit) and on nothing else.
TEST_P(ToggleTest, ATogglePutsTheRingInItsNewState) {
  SetRing(ring, GetParam().before);
  GetParam().command(Teachers, t1, 0, 2);
  EXPECT_EQ(Flags({ring, ring + 1, other, elsewhere}),
            (std::vector<int>{GetParam().after, GetParam().after, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Toggles, ToggleTest, ::testing::ValuesIn(toggleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFlagsTest, TogglingTwiceRestoresAndAnEmptyCellChangesNothing) {
  for (TCellCommand command : {ToggleFixed, ToggleMarked}) {
    SetRing(ring, 4);
    command(Teachers, t1, 0, 0);
    command(Teachers, t1, 0, 0);
    EXPECT_EQ(Flags({ring, ring + 1}), (std::vector<int>{4, 4}));
    command(Teachers, t1, 2, 0);
    EXPECT_EQ(Flags({ring, other, elsewhere}), (std::vector<int>{4, 0, 0}));
  }
}

TEST_F(SessionFlagsTest, TheRowTimetableTakesTheCellsBitAndLosesTheOther) {
  Sessions[other].Flags = 4 | 2;
  Sessions[elsewhere].Flags = 2;
  FixRowTimetable(Teachers, t1, 0, 0);  // the cell's ring is not fixed: all unfixed, unmarked
  EXPECT_EQ(Flags({ring, ring + 1, other, elsewhere}), (std::vector<int>{0, 0, 4, 2}));
  SetRing(ring, 1);
  FixRowTimetable(Teachers, t1, 0, 0);
  EXPECT_EQ(Flags({ring, ring + 1, other, elsewhere}), (std::vector<int>{1, 1, 4 | 1, 2}));
  MarkRowTimetable(Teachers, t1, 1, 0);  // the cell of `other` is not marked
  EXPECT_EQ(Flags({ring, ring + 1, other, elsewhere}), (std::vector<int>{0, 0, 4, 2}));
}

TEST_F(SessionFlagsTest, FixingTheWholeTimetableCoversEveryPlacedSession) {
  const int unplaced = AddLesson(line);
  Sessions[unplaced].Flags = 2;
  Sessions[elsewhere].Flags = 4 | 2;
  Sessions[other].Flags = 1;
  FixAllPlaced(Groups, g1, 1, 0);
  EXPECT_EQ(Flags({ring, ring + 1, other, elsewhere, unplaced}), (std::vector<int>{1, 1, 1, 4 | 1, 2}));
}

// Fixes and marks are saved with the project: a close after them asks to
// save, a command on an empty cell leaves the project unchanged.
TEST_F(SessionFlagsTest, EveryFlagCommandOnALessonChangesTheSolution) {
  for (TCellCommand command : {ToggleFixed, ToggleMarked, FixRowTimetable, MarkRowTimetable, FixAllPlaced}) {
    SolutionModified = 0;
    command(Teachers, t1, 2, 0);
    EXPECT_EQ(SolutionModified, 0);
    command(Teachers, t1, 0, 0);
    EXPECT_EQ(SolutionModified, 1);
  }
}

}  // namespace
