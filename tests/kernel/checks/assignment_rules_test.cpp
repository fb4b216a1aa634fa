/*
 * Checks the rules for one assignment line by breaking them one at a time. Line hands out a record
 * in the global Assignments array, an edit spoils it, Resolve turns its codes into indices, and
 * CheckAssignmentLine writes its findings to the error table that Errors and ErrorsStarting read
 * back. Most cases sit in one table of edits and expected messages; the later tests cover lines
 * that must pass, rules across several lines, translated messages and the error flag.
 */
#include <cstdio>
#include <functional>

#include "kernel/text_lookup.h"
#include "platform/system/ini_file.h"

#include "tests/kernel/checks/check_fixture.h"

namespace {

using Edit = std::function<void(TAssignmentRec&)>;

// The literals of this file go through SourceText before they reach the record, so that '½' and
// accented letters take the form the fields use.
void Text(char* field, int size, const char* text) { CopyField(field, size, SourceText(text).c_str()); }
// Needs a record named a in scope, and a field that is a true array: with a pointer sizeof would
// give the pointer's size.
#define SET(field, text) Text(a.field, sizeof a.field, text)

struct TRuleCase {
  const char* name;
  Edit edit;
  // Only the beginning is compared, so a case can leave out the part of the message that varies,
  // such as the line number.
  const char* message;  // beginning of the expected line
  int item;
  // The case with number 5 as both a normal and a flexible connection expects two lines from a
  // single record.
  size_t lines = 1;  // lines of that beginning
};

// Each edit changes just the fields its rule needs, but may set off other rules as well. Several
// connection cases therefore also set ConnSessions, so that the connection is not merely one
// without sessions. The limits sit just past the last accepted value: 15 sessions, where 14 pass,
// and flexible connection 0, although level 0 is accepted.
const TRuleCase kRuleCases[] = {
    {"unknown subject", [](TAssignmentRec& a) { SET(SubjectCode, ""); }, "Asignatura desconocida en línea nº 1", 0},
    {"subject that is no activity", [](TAssignmentRec& a) { SET(ActivityCode, "LE"); }, "Actividad desconocida", 0},
    {"unknown group", [](TAssignmentRec& a) { SET(GroupCode, "ZZ"); }, "Grupo desconocido", 1},
    {"unknown teacher", [](TAssignmentRec& a) { SET(TeacherCode, "ZZ"); }, "Profesor desconocido", 2},
    {"teacher pattern", [](TAssignmentRec& a) { SET(TeacherCode, "T*"); }, "Profesor indeterminado (prohibido", 2},
    {"undetermined teacher without group",
     [](TAssignmentRec& a) { SET(TeacherCode, "*"); SET(GroupCode, ""); }, "Profesor indeterminado y sin grupo", 2},
    {"group pattern", [](TAssignmentRec& a) { SET(GroupCode, "G*"); }, "Grupo indeterminado", 2},
    {"unknown third room", [](TAssignmentRec& a) { SET(RoomCodes[2], "ZZ"); }, "Aula desconocida", 3},
    {"no hours", [](TAssignmentRec& a) { SET(Hours, "0"); }, "Nº de horas incorrecto", 4},
    {"half before a number", [](TAssignmentRec& a) { SET(Sessions, "½1"); }, "En sesiones. Antes del '½'", 4},
    {"sessions short of the hours", [](TAssignmentRec& a) { SET(Sessions, "1"); }, "Total de sesiones diferente", 5},
    {"a lone zero", [](TAssignmentRec& a) { SET(Sessions, "101"); }, "Total de sesiones diferente", 5},
    {"a letter among the sessions", [](TAssignmentRec& a) { SET(Sessions, "1a"); }, "Total de sesiones diferente", 5},
    {"fifteen sessions",
     [](TAssignmentRec& a) { SET(Hours, "15"); SET(Sessions, "111111111111111"); }, "Demasiadas sesiones", 5},
    {"blank type", [](TAssignmentRec& a) { a.Type = ' '; }, "Tipo incorrecto", 6},
    {"connection 1000", [](TAssignmentRec& a) { a.Connection = 1000; SET(ConnSessions, "1"); },
     "Nº de conexión incorrecto", 8},
    {"flexible connection 0", [](TAssignmentRec& a) { a.FlexConnection = 0; a.FlexLevel = 1; SET(ConnSessions, "1"); },
     "Nº de conexión flexible incorrecto", 8},
    {"level 21", [](TAssignmentRec& a) { a.FlexConnection = 5; a.FlexLevel = 21; SET(ConnSessions, "1"); },
     "Nivel de conexión incorrecto", 8},
    {"level without flexible connection", [](TAssignmentRec& a) { a.FlexLevel = 1; },
     "Hay nivel de conexión sin nº de conexión flexible", 8},
    {"flexible connection without level", [](TAssignmentRec& a) { a.FlexConnection = 5; SET(ConnSessions, "1"); },
     "Nº de conexión flexible sin nivel", 8},
    {"dots in a flexible connection",
     [](TAssignmentRec& a) { a.FlexConnection = 5; a.FlexLevel = 1; SET(ConnSessions, "1."); },
     "No se puede poner puntos", 8},
    {"level fuller than its grid",
     [](TAssignmentRec& a) { a.FlexConnection = 5; a.FlexLevel = 1; SET(ConnSessions, "11"); },
     "Demasiadas horas en el nivel 1 de la conexión flexible 5 en línea nº 1", 8},
    {"undetermined teacher in a flexible connection",
     [](TAssignmentRec& a) { a.FlexConnection = 5; a.FlexLevel = 1; SET(ConnSessions, "1"); SET(TeacherCode, "*"); },
     "Profesor indeterminado usado en conexión flexible", 8},
    {"two rooms in a flexible connection",
     [](TAssignmentRec& a) { a.FlexConnection = 5; a.FlexLevel = 1; SET(ConnSessions, "1"); SET(RoomCodes[1], "R1"); },
     "Aula indeterminada o alternativa", 8},
    {"a number both normal and flexible",
     [](TAssignmentRec& a) { a.FlexConnection = 5; a.FlexLevel = 1; a.Connection = 5; SET(ConnSessions, "1"); },
     "Conexión 5 usada como conexión normal y como conexión flexible", 8, 2},
    {"connection without connected sessions", [](TAssignmentRec& a) { a.Connection = 3; },
     "Hay nº de conexión y no hay sesiones conectadas", 8},
    {"connected sessions without connection", [](TAssignmentRec& a) { SET(ConnSessions, "1"); },
     "Hay sesiones conectadas y no hay nº de conexión", 8},
    {"undetermined teacher's connected total",
     [](TAssignmentRec& a) { SET(TeacherCode, "*"); a.Connection = 3; SET(ConnSessions, "1"); },
     "Total de sesiones conectadas diferente", 5},
    {"connected session longer than any", [](TAssignmentRec& a) { a.Connection = 3; SET(ConnSessions, "2"); },
     "Sesiones de conexión incorrectas", 8},
    {"connected half hour without one", [](TAssignmentRec& a) { a.Connection = 3; SET(ConnSessions, "1½"); },
     "Sesiones de conexión incorrectas", 8},
    {"connected lone zero", [](TAssignmentRec& a) { a.Connection = 3; SET(ConnSessions, "0"); },
     "Sesiones de conexión incorrectas", 8},
    {"only dots", [](TAssignmentRec& a) { a.Connection = 3; SET(ConnSessions, ".."); },
     "Sesiones de conexión incorrectas", 8},
    {"undetermined teacher without rows", [](TAssignmentRec& a) { SET(TeacherCode, "*"); },
     "Profesor '*' no definido", 8},
    {"open parenthesis", [](TAssignmentRec& a) { a.Connection = 3; SET(ConnSessions, "(1"); },
     "Falta cierre de paréntesis", 2},
    {"empty parentheses", [](TAssignmentRec& a) { a.Connection = 3; SET(ConnSessions, "1()"); },
     "Paréntesis vacío", 2},
};

class AssignmentRulesTest : public CheckTest {};

// Gives the other cases their ground: the line as Line returns it breaks no rule, so what they
// find comes from their edit.
TEST_F(AssignmentRulesTest, ACleanLineWritesNothing) {
  Line();
  Resolve();
  CheckAssignmentLine(0);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(HasAssignmentErrors, 0);
}

TEST_F(AssignmentRulesTest, EachRuleWritesItsLineWithItsItem) {
  for (const TRuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.name);
    // With the count back at 0, Line hands out record 0 again, and the check is always made on
    // index 0.
    AssignmentCount = 0;
    ResetErrorTable();
    HasAssignmentErrors = 0;
    Assignments[0] = TAssignmentRec{};
    // A zeroed record would carry connection 0 and level 0, which are numbers to the rules; NoneId
    // is what says that there is none.
    Assignments[0].Connection = Assignments[0].FlexConnection = Assignments[0].FlexLevel = NoneId;
    c.edit(Line());
    Resolve();
    // One column makes the level of the "11" case fuller than its grid.
    Connections[5].Columns = 1;
    CheckAssignmentLine(0);
    // Other messages may stand in the table too, so only those with the expected beginning are
    // counted. The total is printed on failure to tell a missing message from a changed one.
    const std::vector<TErrorLine> found = ErrorsStarting(c.message);
    ASSERT_EQ(found.size(), c.lines) << "lines: " << Errors().size();
    EXPECT_EQ(found[0].Table, "ASIG");
    // Line counts from 0, while the message text counts from 1: index 0 is "línea nº 1".
    EXPECT_EQ(found[0].Line, 0);
    EXPECT_EQ(found[0].Item, c.item);
    EXPECT_EQ(HasAssignmentErrors, 1);
  }
}

TEST_F(AssignmentRulesTest, LevelZeroAndPatternsThatMatchPass) {
  // Half hours add up across sessions: "1½0½" makes 2 hours and "0½0½" makes 1. A zero is accepted
  // here because a half follows it, unlike the lone zero in "101".
  const Edit passing[] = {
      [](TAssignmentRec& a) { a.FlexConnection = 5; a.FlexLevel = 0; SET(ConnSessions, "1"); },
      [](TAssignmentRec& a) { SET(Hours, "2"); SET(Sessions, "1½0½"); },
      [](TAssignmentRec& a) { a.Connection = 3; SET(ConnSessions, "1"); },
      [](TAssignmentRec& a) { SET(Hours, "1"); SET(Sessions, "0½0½"); },
      [](TAssignmentRec& a) { SET(Hours, "14"); SET(Sessions, "11111111111111"); },
  };
  for (const Edit& edit : passing) {
    AssignmentCount = 0;
    ResetErrorTable();
    Assignments[0] = TAssignmentRec{};
    Assignments[0].Connection = Assignments[0].FlexConnection = Assignments[0].FlexLevel = NoneId;
    edit(Line());
    Resolve();
    // Ten columns leave room for the connected session, so the grid rule stays out of the way.
    Connections[5].Columns = 10;
    CheckAssignmentLine(0);
    // Each unexpected error is reported with its text, which names the rule that fired.
    for (const TErrorLine& e : Errors()) ADD_FAILURE() << e.Text;
  }
}

TEST_F(AssignmentRulesTest, HalfHoursSwitchTheWeekToHalfHourMode) {
  TAssignmentRec& a = Line();
  SET(Hours, "2½");
  // One and a half plus one hour matches the 2½ of Hours, so the line is correct and only the mode
  // changes.
  SET(Sessions, "1½1");
  Resolve();
  CheckAssignmentLine(0);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(HalfHourMode, 1);
}

TEST_F(AssignmentRulesTest, RulesAcrossLinesOfOneFlexibleConnection) {
  TAssignmentRec& a = Line();
  a.FlexConnection = 5;
  a.FlexLevel = 1;
  a.Connection = 7;
  SET(ConnSessions, "1");
  // The second line shares level 1 and normal connection 7 with the first, but has "11" connected
  // against "1". SET writes to a, so this record is filled with CopyField.
  TAssignmentRec& b = Line();
  b.FlexConnection = 5;
  b.FlexLevel = 1;
  b.Connection = 7;
  CopyField(b.ConnSessions, sizeof b.ConnSessions, "11");
  // This line uses connection 7 without a flexible connection, which puts the number both inside
  // and outside flexible connection 5.
  TAssignmentRec& outside = Line();
  outside.Connection = 7;
  CopyField(outside.ConnSessions, sizeof outside.ConnSessions, "1");
  Resolve();
  Connections[5].Columns = 10;
  // Checking the first line alone must bring out the conflicts with the other two.
  CheckAssignmentLine(0);
  EXPECT_EQ(ErrorsStarting("Dos asignaturas del mismo nivel conectadas en conexión flexible 5").size(), 1u);
  EXPECT_EQ(ErrorsStarting("Dos asig. conectadas en conex. flexible deben tener").size(), 1u);
  EXPECT_EQ(ErrorsStarting("Conex. normal 7 usada dentro y fuera de conex. flexible 5").size(), 2u);
}

TEST_F(AssignmentRulesTest, ATranslationWithOtherPlaceholdersFallsBackToTheDefault) {
  const std::string file = start.Path() + "/lang.IDI";
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    // The translation asks for two strings and a number, which does not match the arguments of the
    // default text. Formatting with it would read the wrong arguments, so the Spanish default must
    // appear.
    std::fputs("[Otros]\nSErrAsigDesc=Unknown subject %s %s on line %d\n", f);
    std::fclose(f);
  }
  TIniFile language(file);
  LanguageFile = &language;
  TAssignmentRec& a = Line();
  SET(SubjectCode, "");
  Resolve();
  CheckAssignmentLine(0);
  // The global points to a local object, so it has to be cleared before the test returns.
  LanguageFile = nullptr;
  EXPECT_EQ(ErrorsStarting("Asignatura desconocida en línea nº 1").size(), 1u);
}

TEST_F(AssignmentRulesTest, OnlyLinesSetTheAssignmentErrorFlag) {
  const std::string file = start.Path() + "/lang.IDI";
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("[Otros]\nSErrAsig=IN ASSIGNMENTS\n", f);
    std::fclose(f);
  }
  TIniFile language(file);
  LanguageFile = &language;
  // The heading is tried in Spanish and as translated in the language file. Both go in with -1 for
  // line and item, and neither may raise the flag.
  for (const char* heading : {"EN ASIGNATURAS", "IN ASSIGNMENTS"}) {
    HasAssignmentErrors = 0;
    AddError(heading, "ASIG", -1, -1);
    EXPECT_EQ(HasAssignmentErrors, 0) << heading;
  }
  // An error with a real line index, even 0, raises the flag.
  AddError("Grupo desconocido en línea nº 1", "ASIG", 0, 1);
  LanguageFile = nullptr;
  EXPECT_EQ(HasAssignmentErrors, 1);
}

}  // namespace
