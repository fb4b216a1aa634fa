/*
 * Checks how a session is looked up from the Desc* text fields. Describe fills these globals, and
 * FindDescribedSession reads them, returns a session index or -1 and leaves the same result in
 * SessionToPlace. A refused description or a search without a match also raises a message box,
 * which Boxes reads back from the headless kernel window.
 */
#include <string>
#include <vector>

#include "generation/search_fixture.h"
#include "kernel/field_text.h"
#include "platform/text/cp1252.h"
#include "solution/selection.h"
#include "solution/session_search.h"

namespace {

class SessionSearchTest : public OneLessonTest {
 public:
  void SetUp() override {
    OneLessonTest::SetUp();
    Describe("MAT");
  }
  // The description and SessionToPlace are globals that outlive the fixture, so they are reset to
  // keep one test from steering the next.
  void TearDown() override {
    Describe("");
    SessionToPlace = -1;
    OneLessonTest::TearDown();
  }
  // An argument left out blanks its field, so a second call drops the length or type given in the
  // first.
  static void Describe(const char* subject, const char* group = "", const char* teacher = "",
                       const char* room = "", const char* length = "", const char* type = "") {
    CopyField(DescSubject, DescSize, subject);
    CopyField(DescGroup, DescSize, group);
    CopyField(DescTeacher, DescSize, teacher);
    CopyField(DescRoom, DescSize, room);
    CopyField(DescLength, DescSize, length);
    CopyField(DescType, DescSize, type);
  }
  static std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& b : HeadlessKernelWindow().Boxes) texts.push_back(Cp1252ToUtf8(b.Text));
    return texts;
  }
};

struct TRefusalCase {
  const char* subject;
  const char* group;
  const char* teacher;
  const char* room;
  const char* message;
};

class DescriptionRefusalTest : public SessionSearchTest, public ::testing::WithParamInterface<TRefusalCase> {};

// A description naming nothing is refused with its own message, and the
// search then selects nothing.
TEST_P(DescriptionRefusalTest, AnUnusableDescriptionFindsNothing) {
  const TRefusalCase& c = GetParam();
  Describe(c.subject, c.group, c.teacher, c.room);
  // A real session is put in first, so the -1 expected below shows that the search cleared it.
  SessionToPlace = lesson;
  EXPECT_EQ(FindDescribedSession(0), -1);
  EXPECT_EQ(SessionToPlace, -1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
}

const TRefusalCase refusals[] = {
    {"", "", "", "", "Se debe escribir un nombre de asignatura."},
    {"FIS", "", "", "", "Asignatura desconocida."},
    {"MAT", "G9", "", "", "Grupo desconocido."},
    {"MAT", "", "X*", "", "Profesor desconocido."},
    {"MAT", "", "", "R9", "Aula desconocida."},
};
INSTANTIATE_TEST_SUITE_P(Refusals, DescriptionRefusalTest, ::testing::ValuesIn(refusals));

TEST_F(SessionSearchTest, ValidationGivesIndicesNoneForEmptyAndChooseForAPattern) {
  Describe("LEN", "G2", "T*", "");
  int subject = -1, group = -1, teacher = -1, room = -1;
  EXPECT_EQ(ValidateDescription(subject, group, teacher, room), 0);
  EXPECT_EQ(subject, len);
  EXPECT_EQ(group, g2);
  EXPECT_EQ(teacher, ChooseId);
  EXPECT_EQ(room, NoneId);
}

TEST_F(SessionSearchTest, FromTheStartAnUnplacedMatchComesFirstThenAPlacedOne) {
  const int placed = Place(line, Slot(0, 0));
  const int unplaced = AddLesson(line);
  // With another subject, the fixture's own lesson no longer fits MAT and cannot be found instead
  // of the added one.
  Sessions[lesson].Subject = len;
  EXPECT_EQ(FindDescribedSession(0), unplaced);
  EXPECT_EQ(SessionToPlace, unplaced);
  PlaceChain(unplaced, Slot(1, 0));
  EXPECT_EQ(FindDescribedSession(0), placed);
}

TEST_F(SessionSearchTest, SearchingOnFromTheFoundOneWalksEveryMatchInOrderAndWraps) {
  Place(line, Slot(0, 0));
  AddLesson(AddLine(len, g1, t1, r1));
  AddLesson(line);
  std::vector<int> found;
  int at = 1;
  // The first call starts at 1 itself, later ones one past the last find: 2 gives 3 because
  // session 2 is LEN, 4 is past the end and wraps to 0, and 1 gives 1 again.
  for (int k = 0; k < 4; ++k) found.push_back(at = FindDescribedSession(at + (k > 0)));
  EXPECT_EQ(found, (std::vector<int>{1, 3, 0, 1}));
}

TEST_F(SessionSearchTest, AGroupPatternMatchesNoSession) {
  Describe("MAT", "G*");
  EXPECT_EQ(FindDescribedSession(0), -1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Esta sesión no existe en los datos"});
  EXPECT_EQ(Cp1252ToUtf8(DescPosition), "Sesión desconocida");
}

TEST_F(SessionSearchTest, AChosenTeacherInItsRowPassesTheTeacherTest) {
  TeacherAssignmentCount = 1;
  // Row 0 lists t2, and that is enough for the session to pass although T1 is described. What
  // counts is that the chosen teacher stands in the row.
  TeacherAssignments[0].Teachers[0] = t2;
  TSessionRec& s = Sessions[lesson];
  s.Teacher = ChooseId;
  s.ChosenTeacher = t2;
  s.TeacherRow = 0;
  Describe("MAT", "", "T1");
  EXPECT_EQ(FindDescribedSession(0), lesson);
  s.ChosenTeacher = t1;  // not in the row
  HeadlessKernelWindow().Clear();
  EXPECT_EQ(FindDescribedSession(0), -1);
}

TEST_F(SessionSearchTest, TheLengthTestsOnlyFirstUnitsOfLessons) {
  const int twoUnits = AddLesson(line, 2);
  Describe("MAT", "", "", "", "2");
  EXPECT_EQ(FindDescribedSession(0), twoUnits);
  EXPECT_EQ(FindDescribedSession(twoUnits + 1), twoUnits + 1);  // a second unit
  // The second unit of the longer lesson escapes the length test, so it is the type that keeps it
  // out here.
  Describe("MAT", "", "", "", "1", "B");
  HeadlessKernelWindow().Clear();
  EXPECT_EQ(FindDescribedSession(0), -1);
  Sessions[lesson].Type = 'B';
  EXPECT_EQ(FindDescribedSession(0), lesson);
}

TEST_F(SessionSearchTest, AnUnplacedRingWithARoomToChooseTakesTheWantedRoom) {
  const int labs = AddLine(len, g2, t2, ChooseId, "R*");
  const int ring = AddLesson(labs, 2);
  // The units now have different teachers, so the search, which writes the wanted room into the
  // session it finds, must fill only the unit of T2.
  Sessions[ring + 1].Teacher = t1;
  Describe("LEN", "", "T2", "R2");
  EXPECT_EQ(FindDescribedSession(0), ring);
  EXPECT_EQ(Sessions[ring].ChosenRoom, r2);
  EXPECT_EQ(Sessions[ring + 1].ChosenRoom, NoneId);  // another teacher's, and had none
}

TEST_F(SessionSearchTest, TheNextSimilarSessionIsTheNextFirstUnitOfTheSubjectAndGroup) {
  AddLesson(AddLine(mat, g2, t1, r1));
  const int two = Place(line, Slot(0, 1), 0, 2);
  // Session 1 has the subject but group g2, so it is skipped. The position text counts from one:
  // Slot(0, 1) reads as day 1, hour 2.
  EXPECT_EQ(FindNextSimilarSession(lesson), two);
  EXPECT_EQ(Cp1252ToUtf8(DescPosition), "Dia: 1, Hora: 2.0");
  EXPECT_EQ(FindNextSimilarSession(two), lesson);  // the second unit is passed over, then wraps
  EXPECT_EQ(Cp1252ToUtf8(DescPosition), "Sin colocar");
  EXPECT_EQ(FindNextSimilarSession(-3), -3);
}

}  // namespace
