#include <cstring>
#include <string>
#include <vector>

#include "generation/search_fixture.h"
#include "generation/timetable_check.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "solution/reassignment.h"

namespace {

// A two-unit lesson of MAT for G1 by T1 in R1 (one block) with, at the
// same time, a lesson of LEN for G2 by T2 in R2: one ring a, a + 1, b.
class ReassignmentTest : public OneLessonTest {
 public:
  int a = 0, b = 0, r3 = 0;

  void SetUp() override {
    OneLessonTest::SetUp();
    r3 = AddRoom("R3");
    a = AddLesson(line, 2);
    b = AddLesson(AddLine(len, g2, t2, r2));
    Link({a, a + 1, b});
  }

  static void Link(const std::vector<int>& ring) {
    for (size_t k = 0; k < ring.size(); ++k) Sessions[ring[k]].Next = ring[(k + 1) % ring.size()];
  }
  // The texts of a form showing session a, with the own texts T1, G1, R1.
  static TReassignmentTexts Texts(const char* teacher, const char* group = "G1", const char* room = "R1") {
    return {teacher, "T1", group, "G1", room, "R1"};
  }
  static std::vector<TRecordedBox>& Boxes() { return HeadlessKernelWindow().Boxes; }
};

TEST_F(ReassignmentTest, TheOwnTextClearsOnlyTheSessionsReassignment) {
  Sessions[a].ReassignedTeacher = Sessions[a + 1].ReassignedTeacher = t2;

  CheckReassignment(a, Texts("T1"));

  EXPECT_EQ(Sessions[a].ReassignedTeacher, NoneId);
  EXPECT_EQ(Sessions[a + 1].ReassignedTeacher, t2);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(SolutionModified, 1);
}

TEST_F(ReassignmentTest, AnEmptiedTextClearsTheWholeBlock) {
  Sessions[a].ReassignedGroup = Sessions[a + 1].ReassignedGroup = g2;
  Sessions[b].ReassignedGroup = g1;

  CheckReassignment(a, Texts("T1", ""));

  EXPECT_EQ(Sessions[a].ReassignedGroup, NoneId);
  EXPECT_EQ(Sessions[a + 1].ReassignedGroup, NoneId);
  EXPECT_EQ(Sessions[b].ReassignedGroup, g1);
}

TEST_F(ReassignmentTest, ASessionOutsideAnyBlockIsReassignedAlone) {
  const int g3 = AddGroup("G3");
  Sessions[a].Block = Sessions[a + 1].Block = NoneId;

  CheckReassignment(a, Texts("T1", "G3"));

  EXPECT_EQ(Sessions[a].ReassignedGroup, g3);
  EXPECT_EQ(Sessions[a + 1].ReassignedGroup, NoneId);
  EXPECT_EQ(Sessions[b].ReassignedGroup, NoneId);
}

// The new room follows the teacher into the other lines of the ring that
// he teaches; a member without a teacher gets it only through the block.
TEST_F(ReassignmentTest, ANewRoomFollowsTheTeacher) {
  const int c = AddLesson(AddLine(len, g2, t1, r2));
  const int d = AddLesson(AddLine(len, g2, NoneId, r2));
  Link({a, a + 1, b, c, d});

  CheckReassignment(a, Texts("T1", "G1", "R3"));

  for (int s : {a, a + 1, c}) EXPECT_EQ(Sessions[s].ReassignedRoom, r3) << s;
  for (int s : {b, d}) EXPECT_EQ(Sessions[s].ReassignedRoom, NoneId) << s;
}

struct TAnswersCase {
  std::vector<int> answers;
  int questions;
  bool written;
};

class ReassignmentAnswersTest : public ReassignmentTest, public ::testing::WithParamInterface<TAnswersCase> {};

// Members b and c already have T2: each is asked about; a No keeps nothing
// of the teacher's write and ends the command before the group and room.
TEST_P(ReassignmentAnswersTest, EveryClashingMemberIsAskedAbout) {
  const int c = AddLesson(AddLine(len, g2, t2, r2));
  Link({a, a + 1, b, c});
  Sessions[a].ReassignedTeacher = Sessions[a + 1].ReassignedTeacher = NoneId;
  Sessions[a].ReassignedGroup = g2;
  for (int answer : GetParam().answers) HeadlessKernelWindow().Answers.push_back(answer);

  CheckReassignment(a, Texts("T2", "", "R3"));

  ASSERT_EQ(static_cast<int>(Boxes().size()), GetParam().questions);
  EXPECT_NE(Boxes()[0].Text.find("LEN del grupo G2"), std::string::npos) << Boxes()[0].Text;
  EXPECT_EQ(Boxes()[0].Caption, CaptionWarning);
  EXPECT_EQ(Boxes()[0].Flags, MB_YESNO | MB_ICONQUESTION);
  const bool done = GetParam().written;
  EXPECT_EQ(Sessions[a].ReassignedTeacher, done ? t2 : NoneId);
  EXPECT_EQ(Sessions[a + 1].ReassignedTeacher, done ? t2 : NoneId);
  EXPECT_EQ(Sessions[a].ReassignedGroup, done ? NoneId : g2);
  EXPECT_EQ(Sessions[a].ReassignedRoom, done ? r3 : NoneId);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReassignmentAnswersTest,
                         ::testing::Values(TAnswersCase{{IDYES, IDYES}, 2, true},
                                           TAnswersCase{{IDNO}, 1, false},
                                           TAnswersCase{{IDYES, IDNO}, 2, false}));

struct TRefusedCase {
  TReassignmentTexts texts;
  const char* message;
};

class ReassignmentRefusedTest : public ReassignmentTest, public ::testing::WithParamInterface<TRefusedCase> {};

// A text naming no single entity is refused; that kind keeps what it had
// and the other kinds go on.
TEST_P(ReassignmentRefusedTest, ATextNamingNoSingleEntityIsRefused) {
  Sessions[a].ReassignedTeacher = t2;
  Sessions[a].ReassignedGroup = g2;
  Sessions[a].ReassignedRoom = r2;

  CheckReassignment(a, GetParam().texts);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, GetParam().message);
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  const std::string message = GetParam().message;
  EXPECT_EQ(Sessions[a].ReassignedTeacher, message[0] == 'P' ? t2 : NoneId);
  EXPECT_EQ(Sessions[a].ReassignedGroup, message[0] == 'G' ? g2 : NoneId);
  EXPECT_EQ(Sessions[a].ReassignedRoom, message[0] == 'A' ? r2 : NoneId);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReassignmentRefusedTest,
    ::testing::Values(TRefusedCase{{"XX", "T1", "G1", "G1", "R1", "R1"}, "Profesor desconocido"},
                      TRefusedCase{{"T*", "T1", "G1", "G1", "R1", "R1"}, "Profesor desconocido"},
                      TRefusedCase{{"T1", "T1", "G*", "G1", "R1", "R1"}, "Grupo desconocido"},
                      TRefusedCase{{"T1", "T1", "G1", "G1", "Z9", "R1"}, "Aula desconocido"}));

// The grids follow: the placed ring leaves T1's and R1's timetables and
// lies in T2's and R3's at the same start.
TEST_F(ReassignmentTest, APlacedLessonMovesIntoTheNewEntitiesTimetables) {
  Link({a, a + 1});
  Link({b});
  PlaceChain(a, Slot(1, 2));

  CheckReassignment(a, Texts("T2", "G1", "R3"));

  EXPECT_EQ(Sessions[a].Start, Slot(1, 2));
  EXPECT_EQ(GridOfTeacher(t1)[Slot(1, 2)], -1);
  EXPECT_EQ(GridOfTeacher(t2)[Slot(1, 3)], a + 1);
  EXPECT_EQ(GridOfRoom(r1)[Slot(1, 2)], -1);
  EXPECT_EQ(GridOfRoom(r3)[Slot(1, 2)], a);
  EXPECT_EQ(CheckTimetable(false), 2);
}

// T2 teaches LEN at the hour of the MAT lesson: before MAT leaves the
// timetable the user is told which lesson and why; No keeps everything.
class ReassignmentNoFitTest : public ReassignmentTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReassignmentNoFitTest, ALessonThatNoLongerFitsLeavesOnlyWhenTheUserSaysSo) {
  Link({a, a + 1});
  Link({b});
  PlaceChain(a, Slot(1, 2));
  PlaceChain(b, Slot(1, 2));
  const std::vector<int> grids = AllGrids();
  HeadlessKernelWindow().Answers.push_back(GetParam());

  CheckReassignment(a, Texts("T2"));

  ASSERT_EQ(Boxes().size(), 1u);
  const std::string& text = Boxes()[0].Text;
  for (const char* part : {"MAT G1", "el profesor T2 ya tiene LEN G2", "Sin colocar"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  EXPECT_EQ(Boxes()[0].Flags, MB_YESNO | MB_ICONQUESTION);
  const bool leaves = GetParam() == IDYES;
  EXPECT_EQ(Sessions[a].Start, leaves ? -1 : Slot(1, 2));
  EXPECT_EQ(Sessions[a + 1].Start, leaves ? -1 : Slot(1, 3));
  EXPECT_EQ(Sessions[a].ReassignedTeacher, leaves ? t2 : NoneId);
  EXPECT_EQ(GridOfTeacher(t2)[Slot(1, 2)], b);
  if (!leaves) {
    EXPECT_EQ(AllGrids(), grids);
  }
  EXPECT_EQ(CheckTimetable(false), leaves ? 1 : 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReassignmentNoFitTest, ::testing::Values(IDYES, IDNO));

// Fields the user did not type in leave their kind alone, even empty.
TEST_F(ReassignmentTest, KindsNotTypedInKeepTheirReassignment) {
  Sessions[a].ReassignedTeacher = Sessions[a + 1].ReassignedTeacher = t2;
  Sessions[a].ReassignedGroup = Sessions[a + 1].ReassignedGroup = g2;
  TReassignmentTexts texts{"", "", "", "", "R3", ""};
  texts.TeacherTyped = texts.GroupTyped = false;

  CheckReassignment(a, texts);

  EXPECT_EQ(Sessions[a].ReassignedTeacher, t2);
  EXPECT_EQ(Sessions[a + 1].ReassignedGroup, g2);
  EXPECT_EQ(Sessions[a].ReassignedRoom, r3);
}

// Split.

TEST_F(ReassignmentTest, SplittingAPlacedLessonLeavesItsUnitsWhereTheyAre) {
  Link({a, a + 1});
  Link({b});
  PlaceChain(a, Slot(2, 0));
  const std::vector<int> grids = AllGrids();
  SolutionModified = 0;

  SplitLesson(a + 1);

  EXPECT_EQ(AllGrids(), grids);
  for (int s : {a, a + 1}) {
    EXPECT_EQ(Sessions[s].Next, s);
    EXPECT_EQ(Sessions[s].Split, 1);
    EXPECT_EQ(Sessions[s].UnitIndex, 0);
    EXPECT_EQ(Sessions[s].UnitCount, 1);
    EXPECT_EQ(Sessions[s].Block, NoneId);
  }
  EXPECT_EQ(Sessions[a + 1].Start, Slot(2, 0) + 2);
  EXPECT_EQ(SolutionModified, 1);
}

// Connection 5: three member rows over two hours, its sessions spread
// over the array with another lesson's session among them.
class SplitConnectionTest : public ReassignmentTest {
 public:
  int cells[2][3] = {};  // [column][row] -> session

  void SetUp() override {
    ReassignmentTest::SetUp();
    TConnectionRec& c = Connections[5];
    c.Rows = 3;
    c.Columns = 2;
    c.Grid = NewHandleBlock(4 * 2 * sizeof(TDistributionCell));
    for (int column = 0; column < 2; ++column)
      for (int row : {2, 0, 1}) {
        if (row == 0 && column == 1) AddLesson(line);
        const int s = AddLesson(line);
        Sessions[s].Connection = 5;
        Sessions[s].GridRow = static_cast<uint8_t>(row);
        Sessions[s].GridColumn = static_cast<uint8_t>(column);
        Sessions[s].UnitCount = 2;
        Sessions[s].UnitIndex = static_cast<int16_t>(column);
        cells[column][row] = s;
        ConnectionCellAt(5, row, column)->UnitCount = 2;
      }
    Link({cells[0][0], cells[0][1], cells[0][2], cells[1][0], cells[1][1], cells[1][2]});
  }
};

TEST_F(SplitConnectionTest, EachColumnBecomesARingRunningBackThroughTheRows) {
  SplitLesson(cells[1][1]);

  for (int column = 0; column < 2; ++column) {
    EXPECT_EQ(Sessions[cells[column][2]].Next, cells[column][1]);
    EXPECT_EQ(Sessions[cells[column][1]].Next, cells[column][0]);
    EXPECT_EQ(Sessions[cells[column][0]].Next, cells[column][2]);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(Sessions[cells[column][row]].UnitCount, 1);
      EXPECT_EQ(Sessions[cells[column][row]].Split, 1);
      EXPECT_EQ(ConnectionCellAt(5, row, column)->UnitCount, 1);
    }
  }
  EXPECT_EQ(Sessions[a].Next, a + 1);
}

TEST_F(ReassignmentTest, AFlexibleConnectionAloneChangesNothingButTheFlag) {
  Sessions[a].FlexConnection = Sessions[a + 1].FlexConnection = 7;
  const TSessionRec before = Sessions[a];
  SolutionModified = 0;

  SplitLesson(a);

  EXPECT_EQ(std::memcmp(&Sessions[a], &before, sizeof before), 0);
  EXPECT_EQ(SolutionModified, 1);
}

}  // namespace
