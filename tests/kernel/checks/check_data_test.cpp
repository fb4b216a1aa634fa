/*
 * Runs the whole data check the way the ordering calls it, from the question to the user through
 * errors and warnings to the result. A test fills the global model, copies it to the tables with
 * FillTables, queues the answers for the headless window and calls Order. A result of 1 lets the
 * ordering go on and 0 stops it. The last test calls CheckData directly to fail its allocations
 * one by one.
 */
#include <cstring>
#include <set>

#include "kernel/check_data.h"
#include "kernel/handles.h"
#include "kernel/difficulty_order.h"
#include "kernel/difficulty_tables.h"
#include "kernel/session_building.h"
#include "platform/core/message_box.h"
#include "tests/kernel/checks/check_fixture.h"

namespace {

class CheckDataTest : public CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    // The checks are installed on top of the base fixture, so TearDown removes them before the
    // base is taken down.
    InstallChecks();
    AskBeforeChecks = 1;
  }
  void TearDown() override {
    UninstallChecks();
    AskBeforeChecks = 1;
    CheckTest::TearDown();
  }
  // CheckData as the ordering runs it.
  static int Order() {
    // The tests change codes in the records directly, so the keys are marked as out of date before
    // each run.
    KeysDirty = 1;
    const int result = OrderByDifficulty();
    FreeDifficultyTables();
    return result;
  }
  static int QuestionsAsked() {
    int n = 0;
    // The icon is a value within the flags and not a single bit: a warning, 0x30, contains the
    // bits of a question, 0x20, so the whole masked field is compared.
    for (const TRecordedBox& b : HeadlessKernelWindow().Boxes) n += (b.Flags & MB_ICONMASK) == MB_ICONQUESTION;
    return n;
  }
};

TEST_F(CheckDataTest, WithoutSubjectNamesNothingIsWritten) {
  SubjectNameCount = 0;
  EXPECT_EQ(Order(), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CheckDataTest, WithoutLinesTheListSaysSo) {
  EXPECT_EQ(Order(), 0);
  const std::vector<TErrorLine> lines = Errors();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Text, "ERRORES:");
  EXPECT_EQ(lines[1].Text, "No hay asignaturas para colocar.");
  for (const TErrorLine& e : lines) {
    EXPECT_EQ(e.Table, "");
    EXPECT_EQ(e.Line, -1);
  }
}

// The question's answer against what the data hold.
TEST_F(CheckDataTest, TheAnswerToTheQuestionAgainstTheData) {
  struct Case {
    const char* name;
    unsigned char ask;
    int answer;
    bool error;    // an unknown teacher on the line
    bool warning;  // the second teacher has no free slot
    int result;
    bool warningsRun;
  };
  // An error stops the run whatever the answer. A warning stops it only after Yes, since the other
  // answers never run the warnings. "Clean, Yes" still expects the heading, which is written even
  // when no warning follows.
  const Case cases[] = {
      {"clean, no question", 0, 0, false, false, 1, false},
      {"clean, No", 1, IDNO, false, false, 1, false},
      {"clean, Yes", 1, IDYES, false, false, 1, true},
      {"warning, No", 1, IDNO, false, true, 1, false},
      {"warning, Yes", 1, IDYES, false, true, 0, true},
      {"error, No", 1, IDNO, true, false, 0, false},
      {"error, Yes", 1, IDYES, true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessKernelWindow().Clear();
    AssignmentCount = 0;
    TAssignmentRec& a = Line();
    CopyField(a.TeacherCode, sizeof a.TeacherCode, c.error ? "ZZ" : "T1");
    // The line is taught by T1, so closing the second teacher's week causes a warning and no
    // error.
    std::memset(Teachers[1].Availability, c.warning ? 'x' : '.', sizeof Teachers[1].Availability);
    AskBeforeChecks = c.ask;
    FillTables();
    HeadlessKernelWindow().Answers = {c.answer};
    EXPECT_EQ(Order(), c.result);
    EXPECT_EQ(QuestionsAsked(), c.ask ? 1 : 0);
    EXPECT_EQ(ErrorsStarting("ADVERTENCIAS").size(), c.warningsRun ? 1u : 0u);
  }
}

TEST_F(CheckDataTest, ATeacherWithNoFreeSlotIsWarnedEvenWithoutHours) {
  Line();
  std::memset(Teachers[1].Availability, 'x', sizeof Teachers[1].Availability);
  FillTables();
  HeadlessKernelWindow().Answers = {IDYES};
  EXPECT_EQ(Order(), 0);
  const auto found = ErrorsStarting("Nº de huecos menor que nº de horas de clase en prof: ");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Text, "Nº de huecos menor que nº de horas de clase en prof:  T2");
  EXPECT_EQ(found[0].Table, "PROFES");
}

TEST_F(CheckDataTest, ALessonLongerThanAnyFreeRunIsWarned) {
  TAssignmentRec& a = Line();
  // A two hour lesson needs four half slots in a row, one more than the longest free run.
  CopyField(a.Sessions, sizeof a.Sessions, "2");
  // Every day offers three free half hours in a row at most.
  for (int s = 0; s < SlotsPerWeek; ++s) Groups[0].Availability[s] = s % 4 == 3 ? 'x' : '.';
  FillTables();
  HeadlessKernelWindow().Answers = {IDYES};
  EXPECT_EQ(Order(), 0);
  EXPECT_EQ(ErrorsStarting("No cabe la sesión de 2.0 horas de la asig. nº 1").size(), 1u);
}

// Line numbers follow the subject order of the assignment table.
TEST_F(CheckDataTest, AssignmentLinesAreNumberedInSubjectOrder) {
  TAssignmentRec& zz = Line();
  CopyField(zz.SubjectCode, sizeof zz.SubjectCode, "ZZ");
  Line();
  FillTables();
  TTable* t = DataMod->TablaAsig;
  AskBeforeChecks = 0;
  EXPECT_EQ(Order(), 0);
  const auto found = ErrorsStarting("Asignatura desconocida en línea nº 2");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Line, 1);
  EXPECT_EQ(found[0].Item, 0);
  EXPECT_EQ(HasErrors, 1);
  EXPECT_TRUE(t->Active());
}

// A filter of the assignment table hides no line from the numbering: the
// warnings name a line by its place among all lines, and asig.dbf numbers
// every line once.
TEST_F(CheckDataTest, AFilteredAssignmentTableIsNumberedAsAWhole) {
  TAssignmentRec& ma = Line();
  CopyField(ma.Sessions, sizeof ma.Sessions, "2");
  TAssignmentRec& le = Line();
  CopyField(le.SubjectCode, sizeof le.SubjectCode, "LE");
  for (int s = 0; s < SlotsPerWeek; ++s) Groups[0].Availability[s] = s % 4 == 3 ? 'x' : '.';
  FillTables();
  TTable* t = DataMod->TablaAsig;
  t->SetFilter("ASIG='MA'");
  t->SetFiltered(true);
  HeadlessKernelWindow().Answers = {IDYES};
  EXPECT_EQ(Order(), 0);
  const auto found = ErrorsStarting("No cabe la sesión");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Text, "No cabe la sesión de 2.0 horas de la asig. nº 2");
  EXPECT_EQ(found[0].Line, 1);
  EXPECT_TRUE(t->Filtered());
  // The filter has to come off to read both rows. A multiset keeps repeated numbers, so {1, 1} or
  // {2, 2} would fail.
  t->SetFiltered(false);
  std::multiset<int> numbers;
  for (t->First(); !t->Eof(); t->Next()) numbers.insert(t->FieldByName("N")->AsInteger());
  EXPECT_EQ(numbers, (std::multiset<int>{1, 2}));
}

// Each allocation of a run with warnings made to fail in turn: a shortage
// that is told stops the check, the count arrays' say which, nothing leaks.
TEST_F(CheckDataTest, NoMemoryForTheCountsStopsTheWarnings) {
  Line();
  FillTables();
  auto prepare = [] {
    HeadlessKernelWindow().Clear();
    // A run uses up its answer, so Yes is queued again each time; without it the warnings and
    // their allocations would not run.
    HeadlessKernelWindow().Answers = {IDYES};
    KeysDirty = 1;
    EXPECT_EQ(ResolveAssignmentKeys(), 1);
    EXPECT_EQ(AllocateKeptTables(), 1);
    EXPECT_EQ(AllocateOrderTables(), 1);
  };
  prepare();
  // This run without a failure shows that the data pass, and gives the number of allocations to go
  // through.
  FailModelAllocAt(0);
  ASSERT_EQ(CheckData(), 1);
  const int calls = ModelAllocCalls();
  std::set<std::string> places;
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE(n);
    prepare();
    // Taken after prepare, so the tables that prepare allocates are not mistaken for a leak of
    // CheckData.
    const int before = LiveModelBlocks();
    FailModelAllocAt(n);
    const int result = CheckData();
    // Switched off at once, so that the next prepare cannot run into the failure.
    FailModelAllocAt(0);
    EXPECT_EQ(LiveModelBlocks(), before);
    for (const TRecordedBox& b : HeadlessKernelWindow().Boxes) {
      // Other boxes, such as the question, are passed over. A failure that shows no message may
      // leave any result, but must still leak nothing.
      if (Cp1252ToUtf8(b.Text).rfind("MEMORIA INSUFICIENTE", 0) != 0) continue;
      places.insert(Cp1252ToUtf8(b.Text));
      EXPECT_EQ(result, 0) << "a shortage that was told must stop the check";
    }
  }
  for (const char* place : {"EN PRUEBAS 1", "EN PRUEBAS 2", "EN PRUEBAS 3"})
    EXPECT_EQ(places.count(std::string("MEMORIA INSUFICIENTE ") + place), 1u) << place;
  FreeDifficultyTables();
}

}  // namespace
