// A two-hour lesson split by hand with the session panel's "Disgregar",
// both hours fixed, then its line's sessions typed anew on "Asignaturas",
// by real keys and clicks: when the timetable is entered again, the line
// keeps every lesson where it was, the split hours fixed, and so after
// "Salvar datos como" and "Abrir datos" of the "Archivos" menu.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/timetable_program_fixture.h"

namespace {

class SplitLessonProgramTest : public TimetableProgramTest {};

TEST_F(SplitLessonProgramTest, FixedSplitHoursStayOnTheirLineWhenItsSessionsAreRetyped) {
  const struct {
    const char *hours, *sessions, *retyped;
  } cases[] = {{"2", "2", "11"}, {"3", "21", "111"}, {"3", "21", "12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sessions) + " retyped " + c.retyped);
    Application->MessageBoxAnswers = {IDNO};  // a question to save the project before, if any
    TMarcoDatos& data = SchoolWithLines({{"MAT", "1A", "GAR", "A1", c.hours, c.sessions}});
    Application->MessageBoxAnswers.clear();
    CompleteSchool(data);
    TMarcoSoluc& w = Generated();
    const int line = Line("MAT");
    ASSERT_GE(line, 0);
    SplitAndFix(w, line);
    const std::vector<std::string> kept = Lessons(line);
    ASSERT_EQ(std::count_if(kept.begin(), kept.end(), [](const std::string& l) { return l.ends_with("/1sf"); }), 2)
        << testing::PrintToString(kept);

    Retype(data, "MAT", {{"SESI", c.retyped}});
    ASSERT_EQ(Cp1252ToUtf8(FieldString(Assignments[line].Sessions, sizeof Assignments[line].Sessions)), c.retyped);

    Application->MessageBoxes.clear();
    ASSERT_TRUE(RealClickCell(*w.ActiveGrid, 1, 1));
    ASSERT_EQ(SessionsInStep, 1);
    EXPECT_EQ(Lessons(line), kept);
    EXPECT_TRUE(Application->MessageBoxes.empty()) << Application->MessageBoxes.front().Text;

    SaveAndOpen("partido" + std::to_string(&c - cases) + ".dat");
    const int reopened = Line("MAT");
    ASSERT_GE(reopened, 0);
    EXPECT_EQ(Cp1252ToUtf8(FieldString(Assignments[reopened].Sessions, sizeof Assignments[reopened].Sessions)),
              c.retyped);
    EXPECT_EQ(Lessons(reopened), kept);
    EXPECT_TRUE(Application->MessageBoxes.empty()) << Application->MessageBoxes.front().Text;
  }
}

// A line of three hours "21", its two-hour lesson split and both hours
// fixed, its one-hour lesson placed and not fixed, is given two hours
// "11": the fixed hours keep their places, the unfixed one is left out,
// and so in the file saved and opened again.
TEST_F(SplitLessonProgramTest, ALineGivenFewerHoursKeepsItsFixedHours) {
  Application->MessageBoxAnswers = {IDNO};
  TMarcoDatos& data = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "3", "21"}});
  Application->MessageBoxAnswers.clear();
  CompleteSchool(data);
  TMarcoSoluc& w = Generated();
  const int line = Line("MAT");
  ASSERT_GE(line, 0);
  SplitAndFix(w, line);
  std::vector<std::string> fixed = Lessons(line);
  ASSERT_EQ(fixed.size(), 3u);
  std::erase_if(fixed, [](const std::string& l) { return !l.ends_with("/1sf"); });
  ASSERT_EQ(fixed.size(), 2u) << "the one-hour lesson is not fixed";

  Retype(data, "MAT", {{"NHORAS", "2"}, {"SESI", "11"}});
  ASSERT_EQ(FieldString(Assignments[line].Hours, sizeof Assignments[line].Hours), "2");
  ASSERT_TRUE(RealClickCell(*w.ActiveGrid, 1, 1));
  ASSERT_EQ(SessionsInStep, 1);
  EXPECT_EQ(Lessons(line), fixed);

  SaveAndOpen("menos_horas.dat");
  const int reopened = Line("MAT");
  ASSERT_GE(reopened, 0);
  EXPECT_EQ(Lessons(reopened), fixed);
}

}  // namespace
