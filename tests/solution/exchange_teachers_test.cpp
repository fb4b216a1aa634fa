#include <string>
#include <vector>

#include "generation/timetable_check.h"
#include "platform/text/cp1252.h"
#include "report_answer_fixture.h"
#include "solution/exchange.h"

namespace {

// MAT of G1 by T1 twice (one lesson taught with FIS of G3 by T3 at the
// same time, one unplaced) and LEN of G2 by T2; the teachers of the MAT
// and LEN lines are exchanged.
class ExchangeTeachersTest : public ReportAnswerTest {
 public:
  int t3 = 0, g3 = 0, fisLine = 0, lenLine = 0;
  int connected = 0, b = 0;

  void SetUp() override {
    ReportAnswerTest::SetUp();
    t3 = AddTeacher("T3");
    g3 = AddGroup("G3");
    fisLine = AddLine(AddSubject("FIS"), g3, t3, NoneId);
    lenLine = AddLine(len, g2, t2, r2);
    connected = AddLesson(fisLine);
    Sessions[lesson].Next = connected;
    Sessions[connected].Next = lesson;
    PlaceChain(lesson, Slot(0, 0));
    AddLesson(line);
    b = Place(lenLine, Slot(1, 0));
    SetLessons("MAT", "G1", "T1", "LEN", "G2", "T2");
    DataModified = 0;
  }
  static void SetLessons(const char* s1, const char* g1, const char* t1, const char* s2, const char* g2,
                         const char* t2) {
    const std::pair<char*, const char*> texts[] = {{ExchangeSubject1, s1}, {ExchangeGroup1, g1},
                                                   {ExchangeTeacher1, t1}, {ExchangeSubject2, s2},
                                                   {ExchangeGroup2, g2},   {ExchangeTeacher2, t2}};
    for (const auto& [field, text] : texts) CopyField(field, ExchangeTextSize, text);
  }
  void Exchange() {
    ExchangeTeachers(Run());
  }
  static std::vector<int> Teachers3(std::initializer_list<int> sessions) {
    std::vector<int> t;
    for (int s : sessions) t.push_back(Sessions[s].Teacher);
    return t;
  }
};

TEST_F(ExchangeTeachersTest, OnlyTheTwoLessonsChangeTeacherAndTheirLinesFollow) {
  Exchange();

  EXPECT_EQ(Teachers3({lesson, lesson + 2, b, connected}), (std::vector<int>{t2, t2, t1, t3}));
  EXPECT_EQ(Sessions[lesson].Start, Slot(0, 0));
  EXPECT_EQ(Sessions[lesson + 2].Start, -1);
  EXPECT_EQ(GridOfTeacher(t2)[Slot(0, 0)], lesson);
  EXPECT_EQ(GridOfTeacher(t1)[Slot(1, 0)], b);
  EXPECT_EQ(Assignments[line].Teacher, t2);
  EXPECT_STREQ(Assignments[line].TeacherCode, "T2");
  EXPECT_EQ(Assignments[lenLine].Teacher, t1);
  EXPECT_STREQ(Assignments[lenLine].TeacherCode, "T1");
  EXPECT_EQ(Assignments[fisLine].Teacher, t3);
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(CheckTimetable(false), 3);
}

// T2 teaches QUI at the time of the MAT lesson: the report warns and is
// cancelled; every teacher and every lesson is back.
TEST_F(ExchangeTeachersTest, ACancelledReportGivesBackTeachersAndPlaces) {
  answer = 2;
  Place(AddLine(AddSubject("QUI"), g2, t2, NoneId), Slot(0, 0));
  const std::vector<int> grids = AllGrids();

  Exchange();

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(Teachers3({lesson, lesson + 2, b, connected}), (std::vector<int>{t1, t1, t2, t3}));
  EXPECT_EQ(AllGrids(), grids);
  EXPECT_EQ(Assignments[line].Teacher, t1);
  EXPECT_EQ(DataModified, 0);
}

// FRA of G1 by T1 and FRA of G3 by T3 are taught together (one
// connection): one hour placed, two unplaced, each hour one ring on
// neighbouring indices. Each lesson is found in the rings it shares.
TEST_F(ExchangeTeachersTest, TwoLessonsOfOneConnectionSwapTheirTeachers) {
  const int fra = AddSubject("FRA");
  const int fra1 = AddLine(fra, g1, t1, NoneId), fra3 = AddLine(fra, g3, t3, NoneId);
  std::vector<int> first, second;
  for (int hour = 0; hour < 3; ++hour) {
    const int x = AddLesson(fra1), y = AddLesson(fra3);
    Sessions[x].Next = y;
    Sessions[y].Next = x;
    Sessions[x].Connection = Sessions[y].Connection = 1;
    first.push_back(x);
    second.push_back(y);
  }
  PlaceChain(first[0], Slot(2, 0));
  SetLessons("FRA", "G1", "T1", "FRA", "G3", "T3");

  Exchange();

  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
  for (int hour = 0; hour < 3; ++hour) {
    EXPECT_EQ(Sessions[first[hour]].Teacher, t3) << hour;
    EXPECT_EQ(Sessions[second[hour]].Teacher, t1) << hour;
  }
  EXPECT_EQ(Sessions[first[0]].Start, Slot(2, 0));
  EXPECT_EQ(GridOfTeacher(t3)[Slot(2, 0)], first[0]);
  EXPECT_EQ(GridOfTeacher(t1)[Slot(2, 0)], second[0]);
  EXPECT_STREQ(Assignments[fra1].TeacherCode, "T3");
  EXPECT_EQ(Assignments[fra3].Teacher, t1);
  EXPECT_EQ(CheckTimetable(false), 5);
}

struct TMissingCase {
  const char* texts[6];
  const char* message;
};

class ExchangeTeachersMissingTest : public ExchangeTeachersTest,
                                    public ::testing::WithParamInterface<TMissingCase> {};

TEST_P(ExchangeTeachersMissingTest, ALessonThatIsNotThereChangesNothing) {
  const auto& t = GetParam().texts;
  SetLessons(t[0], t[1], t[2], t[3], t[4], t[5]);
  // EF of G1 has its teacher chosen from a row: no teacher of its own.
  const int ef = Place(AddLine(AddSubject("EF"), g1, ChooseId, NoneId), Slot(3, 0));
  const std::vector<int> grids = AllGrids();

  Exchange();

  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Text, SourceText(GetParam().message));
  EXPECT_EQ(AllGrids(), grids);
  EXPECT_EQ(Teachers3({lesson, b, ef}), (std::vector<int>{t1, t2, ChooseId}));
  EXPECT_EQ(Assignments[line].Teacher, t1);
  EXPECT_EQ(DataModified, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, ExchangeTeachersMissingTest,
    ::testing::Values(
        TMissingCase{{"MAT", "G2", "T1", "LEN", "G2", "T2"}, "La primera asignatura, no existe o no tiene profesor fijo"},
        TMissingCase{{"MAT", "G1", "T1", "LEN", "G1", "T2"}, "La primera asignatura, no existe o no tiene profesor fijo"},
        TMissingCase{{"XYZ", "G1", "T1", "LEN", "G2", "T2"}, "Asignatura desconocida."},
        TMissingCase{{"EF", "G1", "*", "MAT", "G1", "T1"}, "La primera asignatura, no existe o no tiene profesor fijo"},
        TMissingCase{{"MAT", "G1", "T1", "EF", "G1", "*"}, "La primera asignatura, no existe o no tiene profesor fijo"},
        TMissingCase{{"MAT", "G1", "T1", "EF", "G1", "T*"}, "La primera asignatura, no existe o no tiene profesor fijo"}));

}  // namespace
