#include <string>
#include <vector>

#include "generation/timetable_check.h"
#include "platform/core/message_box.h"
#include "report_answer_fixture.h"
#include "solution/exchange.h"

namespace {

// Lessons placed by hand in the 5-day, 6-hour week and the cell exchange
// with scripted report answers; days and hours are 0-based, -1 the band.
class ExchangeTest : public ReportAnswerTest {
 public:
  int t3 = 0, g3 = 0;

  void SetUp() override {
    ReportAnswerTest::SetUp();
    t3 = AddTeacher("T3");
    g3 = AddGroup("G3");
    SetPatterns("*", "*", "*");
  }
  static void SetPatterns(const char* teacher, const char* group, const char* room) {
    CopyField(ExchangeTeacherPattern, ExchangeTextSize, teacher);
    CopyField(ExchangeGroupPattern, ExchangeTextSize, group);
    CopyField(ExchangeRoomPattern, ExchangeTextSize, room);
  }
  void Exchange(int day1, int hour1, int day2, int hour2) {
    ExchangeDay1 = day1;
    ExchangeHour1 = hour1;
    ExchangeDay2 = day2;
    ExchangeHour2 = hour2;
    ExchangeCells(Run());
  }
  int Line(const char* subject, int group, int teacher, int room = NoneId) {
    return AddLine(AddSubject(subject), group, teacher, room);
  }
};

struct TPatternCase {
  const char* teacher;
  bool ownMove;          // T1's lessons
  bool othersMove;       // T2's
  bool teacherlessMove;  // a lesson that names no teacher
};

class ExchangePatternTest : public ExchangeTest, public ::testing::WithParamInterface<TPatternCase> {};

// Day 2 hour 3 with day 4 hour 5: T1's lessons swap; T2's, and a lesson
// without a teacher, move only when the pattern lets them.
TEST_P(ExchangePatternTest, ThePatternsChooseTheLessonsThatMove) {
  SetPatterns(GetParam().teacher, "*", "*");
  const int a = Place(line, Slot(1, 2));
  const int b = Place(Line("FIS", g2, t2, r2), Slot(1, 2));
  const int c = Place(Line("QUI", g3, t1), Slot(3, 4));
  const int d = Place(Line("EF", AddGroup("G4"), NoneId), Slot(1, 2));

  Exchange(1, 2, 3, 4);

  EXPECT_EQ(Sessions[a].Start, GetParam().ownMove ? Slot(3, 4) : Slot(1, 2));
  EXPECT_EQ(Sessions[c].Start, GetParam().ownMove ? Slot(1, 2) : Slot(3, 4));
  EXPECT_EQ(Sessions[b].Start, GetParam().othersMove ? Slot(3, 4) : Slot(1, 2));
  EXPECT_EQ(Sessions[d].Start, GetParam().teacherlessMove ? Slot(3, 4) : Slot(1, 2));
  EXPECT_EQ(reportsShown, 0);
  EXPECT_EQ(CheckTimetable(false), 4);
}

INSTANTIATE_TEST_SUITE_P(Patterns, ExchangePatternTest,
                         ::testing::Values(TPatternCase{"T1", true, false, false},
                                           TPatternCase{"T*", true, true, false},
                                           TPatternCase{"*", true, true, true},
                                           TPatternCase{"T2", false, true, false}));

// Every hour of days 1 and 3: each two-hour lesson is listed once and
// keeps its hours.
TEST_F(ExchangeTest, TwoWholeDaysSwapWithTheirTwoHourLessons) {
  const int a = Place(line, Slot(0, 1), 0, 2);
  const int b = Place(Line("FIS", g2, t2), Slot(2, 3));
  const int c = Place(Line("QUI", g1, t1), Slot(2, 4), 0, 2);

  Exchange(0, -1, 2, -1);

  EXPECT_EQ(Sessions[a].Start, Slot(2, 1));
  EXPECT_EQ(Sessions[a + 1].Start, Slot(2, 2));
  EXPECT_EQ(Sessions[b].Start, Slot(0, 3));
  EXPECT_EQ(Sessions[c].Start, Slot(0, 4));
  EXPECT_EQ(Sessions[c + 1].Start, Slot(0, 5));
  EXPECT_EQ(CheckTimetable(false), 5);
}

TEST_F(ExchangeTest, HoursTwoAndFiveSwapOnEveryDay) {
  const int a = Place(line, Slot(0, 1));
  const int b = Place(Line("FIS", g2, t2), Slot(3, 1));
  const int c = Place(Line("QUI", g1, t1), Slot(2, 4));
  const int d = Place(Line("BIO", g3, t3), Slot(4, 2));

  Exchange(-1, 1, -1, 4);

  EXPECT_EQ(Sessions[a].Start, Slot(0, 4));
  EXPECT_EQ(Sessions[b].Start, Slot(3, 4));
  EXPECT_EQ(Sessions[c].Start, Slot(2, 1));
  EXPECT_EQ(Sessions[d].Start, Slot(4, 2));
  EXPECT_EQ(CheckTimetable(false), 4);
}

// MAT of G1 at hours 2-3, LEN of G2 at 3, FIS of G1 at 4; hours 2 and 3
// of day 1 are exchanged. MAT lies in both cells: it is listed once and
// keeps its hours, LEN goes to hour 2, FIS stays. A cancelled report
// (another LEN of G2 that day warns) puts everything back.
struct TAcrossCase {
  int answer;
  bool exchanged;
};

class ExchangeAcrossTest : public ExchangeTest, public ::testing::WithParamInterface<TAcrossCase> {};

TEST_P(ExchangeAcrossTest, ALessonInBothCellsMovesAsAWholeAndNothingElseLeaves) {
  answer = GetParam().answer;
  const int a = Place(line, Slot(0, 1), 0, 2);
  const int lenLine = Line("LEN", g2, t2);
  const int b = Place(lenLine, Slot(0, 2));
  const int c = Place(Line("FIS", g1, t3), Slot(0, 3));
  Place(lenLine, Slot(0, 5));
  const std::vector<int> grids = AllGrids();

  Exchange(0, 1, 0, 2);

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(Sessions[a].Start, Slot(0, 1));
  EXPECT_EQ(Sessions[a + 1].Start, Slot(0, 2));
  EXPECT_EQ(Sessions[b].Start, GetParam().exchanged ? Slot(0, 1) : Slot(0, 2));
  EXPECT_EQ(Sessions[c].Start, Slot(0, 3));
  if (!GetParam().exchanged) {
    EXPECT_EQ(AllGrids(), grids);
  }
  EXPECT_EQ(CheckTimetable(false), 5);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExchangeAcrossTest,
                         ::testing::Values(TAcrossCase{1, true}, TAcrossCase{2, false}));

// LEN of G1 at hour 1, its two-hour MAT at hours 2-3; hours 1 and 2 are
// exchanged. LEN goes to hour 2 and MAT to hours 1-2, over LEN: the
// report says so before LEN is taken out, and cancelled, puts all back.
class ExchangeOverlapTest : public ExchangeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExchangeOverlapTest, ALessonTheExchangeTakesOutIsReported) {
  answer = GetParam();
  const int len = Place(Line("LEN", g1, t2), Slot(0, 0));
  const int mat = Place(Line("MAT", g1, t3), Slot(0, 1), 0, 2);
  const std::vector<int> grids = AllGrids();

  Exchange(0, 0, 0, 1);

  EXPECT_EQ(reportsShown, 1);
  if (answer == 2) {
    EXPECT_EQ(AllGrids(), grids);
    EXPECT_EQ(Sessions[len].Start, Slot(0, 0));
    EXPECT_EQ(Sessions[mat].Start, Slot(0, 1));
  } else {
    EXPECT_EQ(Sessions[mat].Start, Slot(0, 0));
    EXPECT_EQ(Sessions[len].Start, -1);
  }
  EXPECT_EQ(CheckTimetable(false), answer == 2 ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExchangeOverlapTest, ::testing::Values(1, 2));

// A lesson of the same subject and group already lies on day 2: the report
// warns; cancelled, every lesson is where it was.
TEST_F(ExchangeTest, ACancelledReportPutsEveryLessonBack) {
  answer = 2;
  const int a = Place(line, Slot(0, 0));
  const int b = Place(Line("FIS", g2, t2), Slot(1, 0));
  Place(line, Slot(1, 3));
  const std::vector<int> grids = AllGrids();

  Exchange(0, 0, 1, 0);

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(AllGrids(), grids);
  EXPECT_EQ(Sessions[a].Start, Slot(0, 0));
  EXPECT_EQ(Sessions[b].Start, Slot(1, 0));
}

TEST_F(ExchangeTest, AnAnsweredSixReplacesTheDisplacedWithTheGenerator) {
  answer = 6;
  const int a = Place(line, Slot(0, 0));
  Place(line, Slot(1, 3));

  Exchange(0, 0, 1, 0);

  EXPECT_EQ(Sessions[a].Start, Slot(1, 0));
  EXPECT_EQ(runs, std::vector<std::string>{"PonerDesplazadas"});
}

// Nothing happens for the same cell twice, a band on one side only, a
// day or an hour outside the week.
TEST_F(ExchangeTest, CellsThatMakeNoExchangeMoveNothing) {
  const int a = Place(line, Slot(0, 0));
  const int cells[][4] = {{0, 0, 0, 0}, {-1, 0, 1, 0}, {0, -1, 1, 0}, {0, 0, 5, 0}, {0, 0, 1, 6}, {-1, -1, -1, -1}};
  for (const auto& c : cells) {
    Exchange(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(Sessions[a].Start, Slot(0, 0)) << c[0] << c[1] << c[2] << c[3];
  }
}

TEST_F(ExchangeTest, AMoveListThatCannotBeHadMovesNothing) {
  const int a = Place(line, Slot(0, 0));
  const int blocks = LiveModelBlocks();
  for (int n : {1, 2}) {
    HeadlessKernelWindow().Clear();
    FailModelAllocAt(n);
    Exchange(0, 0, 1, 0);
    FailModelAllocAt(0);
    ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
    EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("EN INTERCAMBIA " + std::to_string(n)), std::string::npos);
    EXPECT_EQ(Sessions[a].Start, Slot(0, 0));
    EXPECT_EQ(LiveModelBlocks(), blocks);
  }
}

}  // namespace
