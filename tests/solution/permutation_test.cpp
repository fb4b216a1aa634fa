/*
 * Checks the move of marked lessons along a cycle of cells, from the marks to the final timetable.
 * Tests place lessons, mark session and slot pairs with TogglePermutationMark, call Permute and
 * read back the starts and the list. The marks sit in the global PermutationList from index 1 on,
 * and their order is the order of the cycle; a Session of -1 is an empty entry.
 */
#include <string>
#include <vector>

#include "generation/timetable_check.h"
#include "report_answer_fixture.h"
#include "solution/permutation.h"

namespace {

// Lessons of G1 by T1 in R1 at three cells of different days, each of
// another subject, and the report's answer scripted.
class PermutationTest : public ReportAnswerTest {
 public:
  void SetUp() override {
    ReportAnswerTest::SetUp();
    // The list is global, so marks left by one test would otherwise join the next one's cycle.
    ClearPermutationList();
  }
  void TearDown() override {
    ClearPermutationList();
    ReportAnswerTest::TearDown();
  }
  int Line(const char* subject, int group, int teacher, int room) {
    return AddLine(AddSubject(subject), group, teacher, room);
  }
  // True says only that there were marks enough to try: a cancelled or impossible permutation
  // returns it too, with every lesson back in place.
  bool Permute() {
    return PermuteMarked(Run());
  }
};

TEST_F(PermutationTest, EachMarkedLessonMovesToTheNextMarkedCellAndTheLastToTheFirst) {
  const int a = Place(line, Slot(0, 0));
  const int b = Place(Line("FIS", g1, t1, r1), Slot(1, 1));
  const int c = Place(Line("QUI", g1, t1, r1), Slot(2, 2));
  // a goes to b's cell, b to c's and c to a's. All three share G1, T1 and R1, yet none may count
  // as displaced by another, so no report appears.
  for (int s : {a, b, c}) TogglePermutationMark(s, Sessions[s].Start);

  EXPECT_TRUE(Permute());

  EXPECT_EQ(Sessions[a].Start, Slot(1, 1));
  EXPECT_EQ(Sessions[b].Start, Slot(2, 2));
  EXPECT_EQ(Sessions[c].Start, Slot(0, 0));
  EXPECT_EQ(reportsShown, 0);
  EXPECT_EQ(PermutationList[1].Session, -1);
  EXPECT_EQ(CheckTimetable(false), 3);
}

TEST_F(PermutationTest, OneMarkIsNoPermutation) {
  const int a = Place(line, Slot(0, 0));
  TogglePermutationMark(a, Slot(0, 0));

  EXPECT_FALSE(Permute());

  EXPECT_EQ(Sessions[a].Start, Slot(0, 0));
  EXPECT_EQ(PermutationList[1].Session, a);
}

TEST_F(PermutationTest, MarkingAnyUnitOfAMarkedLessonUnmarksItAndATenthMarkIsIgnored) {
  std::vector<int> lessons;
  for (int k = 0; k < 10; ++k) lessons.push_back(AddLesson(line, 2));
  TogglePermutationMark(lessons[0], 4);
  TogglePermutationMark(lessons[1], 5);
  // This names the second unit of the first lesson and another slot, yet removes its mark; the
  // second mark then closes up to index 1.
  TogglePermutationMark(lessons[0] + 1, 6);

  EXPECT_EQ(PermutationList[1].Session, lessons[1]);
  EXPECT_EQ(PermutationList[1].Slot, 5);
  EXPECT_EQ(PermutationList[2].Session, -1);

  for (int k = 2; k < 10; ++k) TogglePermutationMark(lessons[k], k);
  TogglePermutationMark(lessons[0], 30);

  EXPECT_EQ(PermutationList[9].Session, lessons[9]);
  EXPECT_EQ(PermutationList[0].Session, -1);
  for (int i = 1; i <= 9; ++i) EXPECT_NE(PermutationList[i].Session, lessons[0]) << i;
}

// Answer 2 cancels, 1 accepts, and 6 accepts and starts the generator run named in runs.
struct TPermuteAnswer {
  int answer;
  bool moved;
  std::vector<std::string> runs;
};

class PermutationAnswerTest : public PermutationTest, public ::testing::WithParamInterface<TPermuteAnswer> {};

// A two-hour lesson marked on its second hour goes to B's cell, where a
// lesson of its group is in the way; B's lesson goes to the marked hour.
TEST_P(PermutationAnswerTest, ACancelledReportPutsEveryLessonBackWhereItWas) {
  answer = GetParam().answer;
  const int t3 = AddTeacher("T3");
  const int a = Place(line, Slot(0, 0), 0, 2);
  const int b = Place(Line("FIS", g2, t2, r2), Slot(1, 0));
  const int x = Place(Line("QUI", g1, t3, r1), Slot(1, 0));
  TogglePermutationMark(a + 1, Slot(0, 1));
  TogglePermutationMark(b, Slot(1, 0));
  const std::vector<int> grids = AllGrids();

  EXPECT_TRUE(Permute());

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(runs, GetParam().runs);
  if (GetParam().moved) {
    // The lesson's start, not its marked second hour, lands on b's slot, so a covers Slot(1, 0)
    // and Slot(1, 1).
    EXPECT_EQ(Sessions[a].Start, Slot(1, 0));
    EXPECT_EQ(Sessions[b].Start, Slot(0, 1));
    EXPECT_EQ(Sessions[x].Start, -1);
    EXPECT_EQ(PermutationList[1].Session, -1);
  } else {
    EXPECT_EQ(AllGrids(), grids);
    EXPECT_EQ(Sessions[a].Start, Slot(0, 0));
    EXPECT_EQ(Sessions[a + 1].Start, Slot(0, 1));
    EXPECT_EQ(Sessions[b].Start, Slot(1, 0));
    EXPECT_EQ(Sessions[x].Start, Slot(1, 0));
    EXPECT_EQ(PermutationList[1].Session, a + 1);
  }
  CheckTimetable(false);
}

INSTANTIATE_TEST_SUITE_P(Answers, PermutationAnswerTest,
                         ::testing::Values(TPermuteAnswer{2, false, {}}, TPermuteAnswer{1, true, {}},
                                           TPermuteAnswer{6, true, {"PonerDesplazadas"}}));

TEST_F(PermutationTest, AnImpossibleMovePutsEverythingBackWhateverTheAnswer) {
  answer = 1;
  const int a = Place(line, Slot(0, 0));
  const int b = Place(Line("FIS", g2, t2, r2), Slot(1, 0));
  const int pinned = Place(Line("QUI", g1, t2, r2), Slot(1, 1), 1);
  // The mark's slot, not the lesson's start, makes the cell: a goes to Slot(1, 0), while b must go
  // to Slot(1, 1), where the fixed QUI lesson holds T2 and R2.
  TogglePermutationMark(a, Slot(1, 1));
  TogglePermutationMark(b, Slot(1, 0));
  const std::vector<int> grids = AllGrids();

  EXPECT_TRUE(Permute());

  EXPECT_EQ(AllGrids(), grids);
  EXPECT_EQ(Sessions[pinned].Start, Slot(1, 1));
  EXPECT_EQ(Sessions[a].Start, Slot(0, 0));
  EXPECT_EQ(Sessions[b].Start, Slot(1, 0));
}

}  // namespace
