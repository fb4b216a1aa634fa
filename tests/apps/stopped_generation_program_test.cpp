// A generated timetable, not saved, whose line is then given more hours
// than the week has: "Generar > Poner > Todas las sesiones" and Generar
// stop on the errors in the data, the error list names the line, and the
// timetable stays as it was, in the window and in the file saved.
#include <string>
#include <vector>

#include "apps/timetable_program_fixture.h"
#include "generation/window/form_generar.h"

namespace {

class StoppedGenerationProgramTest : public TimetableProgramTest {
 protected:
  // The error list's lines as "TABLA LINEA".
  static std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    TTable* t = DataMod->TablaErrores;
    if (!t->Active()) t->Open();
    for (t->First(); !t->Eof(); t->Next())
      if (t->FieldByName("LINEA")->AsInteger() >= 0)
        lines.push_back(t->FieldByName("TABLA")->AsString() + " " + t->FieldByName("LINEA")->AsString());
    return lines;
  }
};

TEST_F(StoppedGenerationProgramTest, AGenerationStoppedByTheChecksKeepsTheTimetable) {
  Application->MessageBoxAnswers = {IDNO};
  TMarcoDatos& data = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "3", "21"}});
  Application->MessageBoxAnswers.clear();
  CompleteSchool(data);
  Generated();
  const int line = Line("MAT");
  ASSERT_GE(line, 0);
  const std::vector<std::string> placed = Lessons(line);
  ASSERT_EQ(placed.size(), 2u);
  ASSERT_TRUE(std::none_of(placed.begin(), placed.end(), [](const std::string& l) { return l.starts_with("-"); }));
  ASSERT_TRUE(SolutionModified);

  Retype(data, "MAT", {{"NHORAS", "88"}});
  ASSERT_EQ(FieldString(Assignments[line].Hours, sizeof Assignments[line].Hours), "88");
  Application->MessageBoxAnswers = {IDNO, IDYES};  // not saved; the checks made
  Application->OnModalShow = [](TForm& form) {
    if (form.Name == "FormGenerar") RealClick(*FormGenerar->BGenerar);
  };
  Click("MPonerTodas");
  Application->OnModalShow = nullptr;
  Application->MessageBoxAnswers.clear();
  ShowForInput(*main);

  const std::vector<std::string> errors = ErrorLines();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "ASIG 0"), errors.end()) << testing::PrintToString(errors);
  EXPECT_EQ(Lessons(line), placed);
  SaveAndOpen("detenida.dat");
  const int reopened = Line("MAT");
  ASSERT_GE(reopened, 0);
  EXPECT_EQ(Lessons(reopened), placed);
}

}  // namespace
