/*
 * Checks how a free text typed for a timetable cell is placed and how its lines enter the stored
 * vocabulary. The placement tests give PlaceFreeTextAtCell a record number, a day, a half slot,
 * five lines and three abbreviations, then read the outcome from the global FreeTexts,
 * SolutionModified and the recorded message boxes. A second fixture puts another text at the cell
 * first, so the report's scripted answer decides which record holds it. The table tests read the
 * working table back after the calls.
 */
#include <cstring>
#include <string>

#include "generation/search_fixture.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "solution/cell_texts.h"
#include "solution/free_text_lookup.h"
#include "report_answer_fixture.h"
#include "storage/data_module_fixture.h"

namespace {

// The one-lesson school with a teacher of a four-character abbreviation;
// the lesson lies on day 2, hour 3 in G1, T1 and R1.
class CellTextsTest : public OneLessonTest {
 public:
  int abcd = 0;
  const std::string lines[5] = {SourceText("Reunión"), "", "de departamento", "", ""};

  void SetUp() override {
    OneLessonTest::SetUp();
    abcd = AddTeacher("ABCD");
    PlaceChain(lesson, Slot(1, 2));
    FreeTexts[7].Slot = -1;
    // Cleared after the school is built, so a 1 seen later comes from the call under test.
    SolutionModified = 0;
  }
  static std::vector<TRecordedBox>& Boxes() { return HeadlessKernelWindow().Boxes; }
};

// In refused rows the three indices are zeros that are not compared, because the test returns once
// the message is checked.
struct TTargetsCase {
  const char* teacher;
  const char* group;
  const char* room;
  const char* message;  // "" when placed
  int expectTeacher, expectGroup, expectRoom;  // when placed
};

class CellTextTargetsTest : public CellTextsTest, public ::testing::WithParamInterface<TTargetsCase> {};

// On the lesson's cell: only entities free there may take the text.
TEST_P(CellTextTargetsTest, TheTargetsAreLookedUpAndMustBeFree) {
  const TTargetsCase& c = GetParam();
  // Kept to show that a refusal leaves the whole record as it was, not just its slot.
  const TFreeTextRec before = FreeTexts[7];

  // There are two half slots to an hour, so day 1 and half 4 name the lesson's own Slot(1, 2).
  const bool placed = PlaceFreeTextAtCell(7, 1, 4, lines, c.teacher, c.group, c.room);

  const TFreeTextRec& f = FreeTexts[7];
  if (c.message[0]) {
    EXPECT_FALSE(placed);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, SourceText(c.message));
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0);
    return;
  }
  EXPECT_TRUE(placed);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(f.Slot, Slot(1, 2));
  EXPECT_EQ(f.Teacher, c.expectTeacher);
  EXPECT_EQ(f.Group, c.expectGroup);
  EXPECT_EQ(f.Room, c.expectRoom);
  EXPECT_EQ(f.Lines[0], SourceText("Reunión"));
  EXPECT_EQ(SolutionModified, 1);
}

// T1, T2 and ABCD have the indices 0, 1 and 2. "ABCDE" is cut to four characters and finds teacher
// 2; " G2 " loses its blanks and finds group 1. The last row joins an unknown teacher to a busy
// group and room, and only the unknown teacher is reported.
INSTANTIATE_TEST_SUITE_P(
    Targets, CellTextTargetsTest,
    ::testing::Values(
        TTargetsCase{"ABCDE", " G2 ", "", "", 2, 1, NoneId},
        TTargetsCase{"T2", "", "R2", "", 1, NoneId, 1},
        TTargetsCase{"T*", "G2", "", "Profesor desconocido", 0, 0, 0},
        TTargetsCase{"T2", "ZZ", "", "Grupo desconocido", 0, 0, 0},
        TTargetsCase{"T1", "G2", "", "El profesor tiene la celda ocupada por una sesión normal", 0, 0, 0},
        TTargetsCase{"T2", "G1", "", "El grupo tiene la celda ocupada por una sesión normal", 0, 0, 0},
        TTargetsCase{"T2", "G2", "R1", "El aula tiene la celda ocupada por una sesión normal", 0, 0, 0},
        TTargetsCase{"ZZ", "G1", "R1", "Profesor desconocido", 0, 0, 0}));

TEST_F(CellTextsTest, ATextWithoutTargetsEndsUnplaced) {
  FreeTexts[7].Slot = 3;

  // A blank group counts as no target. The call still returns true, but the old slot 3 becomes -1
  // and the lines are emptied, which counts as a change to the solution.
  EXPECT_TRUE(PlaceFreeTextAtCell(7, 0, 0, lines, "", " ", ""));

  EXPECT_EQ(FreeTexts[7].Slot, -1);
  EXPECT_EQ(FreeTexts[7].Lines[0][0], '\0');
  EXPECT_EQ(FreeTexts[7].Teacher, NoneId);
  EXPECT_EQ(SolutionModified, 1);
}

TEST_F(CellTextsTest, LongLinesKeepTheirFirstTwentyFiveCharacters) {
  const std::string longLines[5] = {std::string(30, 'a'), "b", "", "", ""};

  ASSERT_TRUE(PlaceFreeTextAtCell(7, 0, 0, longLines, "T2", "", ""));

  EXPECT_EQ(std::string(FreeTexts[7].Lines[0]), std::string(25, 'a'));
  EXPECT_EQ(std::string(FreeTexts[7].Lines[1]), "b");
}

// A target row's own text at the cell: the report asks first; put, the
// text gives way for that row (a text shared with another row stays that
// row's), not put, both records stay as they were.
class CellTextOverATextTest : public ReportAnswerTest {
 public:
  const std::string lines[5] = {"Reunion", "", "", "", ""};
  void SetUp() override {
    ReportAnswerTest::SetUp();
    FreeTexts[3] = {static_cast<int16_t>(Slot(0, 0)), {}, NoneId, 1, NoneId, {}, {}};  // G2's
    std::strcpy(FreeTexts[3].Lines[0], "Tutoria");
    FreeTexts[7].Slot = -1;
  }
};

class CellTextOverASharedTextTest : public CellTextOverATextTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CellTextOverASharedTextTest, ThePutTextTakesTheRowsTextsPlace) {
  const bool shared = GetParam();
  // With room index 1 set as well, record 3 loses G2 but keeps R2, and so its slot. Without it no
  // row is left and the slot becomes -1.
  if (shared) FreeTexts[3].Room = 1;

  EXPECT_TRUE(PlaceFreeTextAtCell(7, 0, 0, lines, "T2", "G2", ""));

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(FreeTexts[7].Slot, Slot(0, 0));
  EXPECT_EQ(FindFreeText(0, 0, Groups, 1), 7);
  EXPECT_EQ(FindFreeText(0, 0, Teachers, 1), 7);
  EXPECT_EQ(FreeTexts[3].Group, NoneId);
  EXPECT_EQ(FreeTexts[3].Slot, shared ? Slot(0, 0) : -1);
  EXPECT_EQ(FindFreeText(0, 0, Rooms, 1), shared ? 3 : -1);
}

INSTANTIATE_TEST_SUITE_P(Texts, CellTextOverASharedTextTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SharedWithARoom" : "TheGroupsAlone"); });

TEST_F(CellTextOverATextTest, NotPutLeavesBothTexts) {
  // Answer 2 cancels the report, so the call returns false and record 3 still answers for G2.
  answer = 2;
  const TFreeTextRec before = FreeTexts[7];

  EXPECT_FALSE(PlaceFreeTextAtCell(7, 0, 0, lines, "T2", "G2", ""));

  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(std::memcmp(&FreeTexts[7], &before, sizeof before), 0);
  EXPECT_EQ(FindFreeText(0, 0, Groups, 1), 3);
  EXPECT_STREQ(FreeTexts[3].Lines[0], "Tutoria");
}

// The vocabulary of typed lines, in the working table of cell texts.
class CellTextTableTest : public DataModuleTest {
 public:
  // The texts come in the table's order, not in that of typing: below, Patio is read before
  // Recreo.
  std::vector<std::string> Stored() {
    std::vector<std::string> texts;
    TTable* t = DataMod->TablaTextosCelda;
    t->Open();
    for (t->First(); !t->Eof(); t->Next()) texts.push_back(t->FieldByName("TEXTO")->AsString());
    t->Close();
    return texts;
  }
};

TEST_F(CellTextTableTest, EachTypedLineIsStoredOnce) {
  for (const char* line : {"Guardia", "", "Guardia", "Tutoría de padres y madres del grupo"})
    RememberCellText(SourceText(line));

  // The long line ends after 25 characters, at "madre", with the accented letter counted as one.
  // The empty line and the second "Guardia" add nothing.
  EXPECT_EQ(Stored(), (std::vector<std::string>{"Guardia", SourceText("Tutoría de padres y madre")}));
}

TEST_F(CellTextTableTest, LeavingALineFieldStoresItAndWritesThePanelsRecord) {
  FreeTexts[2].Slot = 5;
  CopyField(FreeTexts[2].Lines[1], sizeof FreeTexts[2].Lines[1], "viejo");

  // The second argument is the line's index and the third the record to write. With -1 no record
  // is written, but the line still joins the vocabulary; the overwritten "viejo" does not.
  CellTextFieldExit("Recreo", 1, 2);
  CellTextFieldExit("Patio", 1, -1);

  EXPECT_EQ(std::string(FreeTexts[2].Lines[1]), "Recreo");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"Patio", "Recreo"}));
}

}  // namespace
