#include <string>
#include <vector>

#include "generation/combinations.h"
#include "generation/search_fixture.h"
#include "generation/timetable_check.h"
#include "platform/text/cp1252.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/manual_placement.h"
#include "solution/selection.h"
#include "report_answer_fixture.h"

namespace {

// A cell of a solution view: the row's array and index, the day and the
// half slot within the day.
struct TCell {
  const TEntityRec* rows;
  int row;
  int day;
  int half;
};

// The school of one lesson, dragged about in its teachers', groups' and
// rooms' timetables; the report's answer is scripted.
class DropTest : public ReportAnswerTest {
 public:
  void SetUp() override {
    ReportAnswerTest::SetUp();
    AnyRoomChosen = -1;
    SelectedSession = SelectedFreeText = SessionToPlace = -1;
    FreeTextToPlace = {};
    FreeTextToPlace.Slot = -1;
  }
  void TearDown() override {
    SessionToPlace = -1;
    FreeTextToPlace.Slot = -1;
    ReportAnswerTest::TearDown();
  }

  // What a press on the cell leaves for the drop.
  static void Press(const TCell& c) {
    DragSourceDay = c.day;
    DragSourceSlot = c.half;
    DragSourceRow = c.row;
    DragSourceSession = CellSession(c.rows, c.row, c.day, c.half);
    DragSourceFreeText = FindFreeText(c.day, c.half, c.rows, c.row);
  }
  int Drag(const TCell& from, const TCell& to) {
    Press(from);
    return DropDraggedCell(to.rows, to.row, to.day, to.half, Run());
  }
  // Records before it are free: a text put again may land in another one.
  static void AddFreeText(int slot, int teacher, const char* text) {
    TFreeTextRec& f = FreeTexts[3];
    f = {static_cast<int16_t>(slot), {}, teacher, NoneId, NoneId, {}, {}};
    CopyField(f.Lines[0], sizeof f.Lines[0], text);
  }
};

TEST_F(DropTest, ARingMovesToTheDropCellWithoutAReportWhenNothingIsInTheWay) {
  PlaceChain(lesson, Slot(0, 0));

  EXPECT_EQ(Drag({Teachers, t1, 0, 0}, {Teachers, t1, 2, 6}), 0);

  EXPECT_EQ(reportsShown, 0);
  EXPECT_EQ(Sessions[lesson].Start, Slot(2, 3));
  EXPECT_EQ(GridOfTeacher(t1)[Slot(0, 0)], -1);
  EXPECT_EQ(CheckTimetable(true), 1);
  // The moved ring is the selection, at its new place.
  EXPECT_EQ(SelectedSession, lesson);
  EXPECT_EQ(DescPosition, SourceText("Día: 3, Hora: 4.0"));
}

TEST_F(DropTest, AnotherRowAtTheSameTimeMovesNothing) {
  PlaceChain(lesson, Slot(0, 0));
  const std::vector<int> before = AllGrids();

  EXPECT_EQ(Drag({Teachers, t1, 0, 0}, {Teachers, t2, 0, 0}), -1);

  EXPECT_EQ(AllGrids(), before);
  EXPECT_EQ(Sessions[lesson].Start, Slot(0, 0));
  EXPECT_EQ(reportsShown, 0);
}

TEST_F(DropTest, ARingGrabbedByItsSecondHourStartsAtTheDropCell) {
  const int ring = AddLesson(AddLine(len, g2, t2, r2), 2);
  PlaceChain(ring, Slot(1, 1));

  EXPECT_EQ(Drag({Groups, g2, 1, 4}, {Groups, g2, 3, 0}), 0);

  EXPECT_EQ(Sessions[ring].Start, Slot(3, 0));
  EXPECT_EQ(Sessions[ring + 1].Start, Slot(3, 1));
  // The move recorded starts from the ring's start, not from the cell.
  ASSERT_GE(DisplacedCount, 1);
  EXPECT_EQ(DisplacedSessions[0].Session, ring);
  EXPECT_EQ(DisplacedSessions[0].ToSlot, -1);
  EXPECT_EQ(DisplacedSessions[0].FromSlot, Slot(1, 1));
  EXPECT_EQ(CheckTimetable(false), 2);
}

struct TAnswerCase {
  int answer;
  std::vector<std::string> runs;
};

class DropAnswerTest : public DropTest, public ::testing::WithParamInterface<TAnswerCase> {};

// A lesson of the group lies where the ring goes: the report asks, and
// putting takes the lesson out; 6 also has the generator place it again.
TEST_P(DropAnswerTest, AnAnsweredReportPutsTheRingAndTakesOutTheOneInTheWay) {
  answer = GetParam().answer;
  PlaceChain(lesson, Slot(0, 0));
  const int inTheWay = Place(AddLine(len, g1, t2, r2), Slot(3, 3));

  EXPECT_EQ(Drag({Rooms, r1, 0, 0}, {Rooms, r1, 3, 6}), answer);

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(runs, GetParam().runs);
  EXPECT_EQ(Sessions[lesson].Start, Slot(3, 3));
  EXPECT_EQ(Sessions[inTheWay].Start, -1);
  EXPECT_EQ(CheckTimetable(false), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, DropAnswerTest,
                         ::testing::Values(TAnswerCase{1, {}}, TAnswerCase{6, {"PonerDesplazadas"}}));

TEST_F(DropTest, ACancelledReportLeavesRingRoomsSelectionAndTeacherCountsAsBeforeThePress) {
  // The lesson's teacher and room were chosen; the room saved by an
  // earlier search is stale.
  TSessionRec& s = Sessions[lesson];
  s.Teacher = s.Room = ChooseId;
  s.ChosenTeacher = t1;
  s.ChosenRoom = r1;
  s.SavedRoom = r2;
  s.TeacherRow = 0;
  TeacherAssignmentCount = 1;
  TTeacherAssignmentRec& row = TeacherAssignments[0];
  for (int& t : row.Teachers) t = NoneId;
  row.Teachers[0] = t2;
  row.Teachers[1] = t1;
  PlaceChain(lesson, Slot(0, 0));
  CountChosenTeacher(lesson);
  const int inTheWay = Place(AddLine(len, g1, t2, r2), Slot(3, 3));
  const std::vector<int> before = AllGrids();
  answer = 2;

  EXPECT_EQ(Drag({Teachers, t1, 0, 0}, {Teachers, t1, 3, 6}), 2);

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(AllGrids(), before);
  EXPECT_EQ(s.Start, Slot(0, 0));
  EXPECT_EQ(Sessions[inTheWay].Start, Slot(3, 3));
  EXPECT_EQ(s.ChosenRoom, r1);
  EXPECT_EQ(s.ChosenTeacher, t1);
  EXPECT_EQ(row.Used[1], 1);
  EXPECT_EQ(row.Used[0], 0);
  EXPECT_EQ(SelectedSession, -1);
  EXPECT_EQ(SessionToPlace, -1);
  EXPECT_STREQ(DescSubject, "");
  EXPECT_EQ(HeadlessKernelWindow().SelectionText, "");
  EXPECT_EQ(CheckTimetable(false), 2);
}

struct TFreeTextCase {
  const char* name;
  bool lessonAtTarget;
  int answer;
  int result;
  TCell end;    // where the text is afterwards
  TCell other;  // the drag's other end, left without it
};

class FreeTextDropTest : public DropTest, public ::testing::WithParamInterface<TFreeTextCase> {};

TEST_P(FreeTextDropTest, AFreeTextMovesWithItsRowOrGoesBackWhenCancelled) {
  const TFreeTextCase& c = GetParam();
  answer = c.answer;
  AddFreeText(Slot(1, 1), t1, "Guardia");
  if (c.lessonAtTarget) PlaceChain(lesson, Slot(2, 0));

  EXPECT_EQ(Drag({Teachers, t1, 1, 2}, {Teachers, t1, 2, 0}), c.result);

  const int text = FindFreeText(c.end.day, c.end.half, Teachers, t1);
  ASSERT_GE(text, 0);
  EXPECT_STREQ(FreeTexts[text].Lines[0], "Guardia");
  EXPECT_EQ(FreeTexts[text].Group, NoneId);
  EXPECT_EQ(FreeTexts[text].Room, NoneId);
  EXPECT_EQ(FindFreeText(c.other.day, c.other.half, Teachers, t1), -1);
  EXPECT_EQ(Sessions[lesson].Start, c.lessonAtTarget ? Slot(2, 0) : -1);
  EXPECT_EQ(CheckTimetable(false), c.lessonAtTarget ? 1 : 0);
  // Either way the text is the selection, where it now is.
  EXPECT_EQ(SelectedFreeText, text);
  EXPECT_EQ(FreeTextToPlace.Slot, c.end.day * 12 + c.end.half);
  EXPECT_STREQ(FreeTextToPlace.Lines[0], "Guardia");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FreeTextDropTest,
    ::testing::Values(TFreeTextCase{"moved", false, 1, 0, {nullptr, 0, 2, 0}, {nullptr, 0, 1, 2}},
                      TFreeTextCase{"cancelled", true, 2, 2, {nullptr, 0, 1, 2}, {nullptr, 0, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropTest, PastingAPlacedSessionPutsAnUnplacedTwinOrSaysAllArePlaced) {
  const int twin = AddLesson(line);
  PlaceChain(lesson, Slot(0, 0));
  SessionToPlace = lesson;

  EXPECT_EQ(PlaceCurrentSession(1, 0, Teachers, t1), 0);
  EXPECT_EQ(Sessions[lesson].Start, Slot(0, 0));
  EXPECT_EQ(Sessions[twin].Start, Slot(1, 0));

  SessionToPlace = lesson;
  EXPECT_EQ(PlaceCurrentSession(2, 0, Teachers, t1), 0);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Text,
            SourceText("Todas las sesiones idénticas a la editada \n o de la misma conexión están colocadas"));
  EXPECT_EQ(CheckTimetable(true), 2);
}

TEST_F(DropTest, WithoutAReportDialogAPlacementThatNeedsAnAnswerIsNotPut) {
  PlacementReportDialog = nullptr;
  const int inTheWay = Place(AddLine(len, g1, t2, r2), Slot(3, 3));
  SessionToPlace = lesson;

  EXPECT_EQ(PlaceCurrentSession(3, 6, Groups, g1), 2);
  EXPECT_EQ(Sessions[lesson].Start, -1);
  EXPECT_EQ(Sessions[inTheWay].Start, Slot(3, 3));
}

}  // namespace
