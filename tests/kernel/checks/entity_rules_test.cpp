/*
 * Runs the checks of subjects, groups, teachers, rooms and teacher assignment rows on a small
 * school with faults put in, and compares the lines they write to the error table. A test changes
 * records in the model, fills the data tables from them, calls the check and finds its errors by
 * how their text begins. Tests that check in several rounds reset the error table in between where
 * earlier lines would be counted again.
 */
#include <cstring>

#include "tests/kernel/checks/check_fixture.h"

namespace {

class EntityRulesTest : public CheckTest {};

TEST_F(EntityRulesTest, RepeatedAndMissingSubjectAbbreviations) {
  CopyField(SubjectNames[1].Abbrev, sizeof SubjectNames[1].Abbrev, "MA");  // both "MA"
  // The two empty abbreviations count as missing, not as repeats of each other: the repeated lines
  // stay at two, one for each MA.
  Subject("");
  Subject("");
  FillTables();
  CheckSubjectNames();
  const auto repeated = ErrorsStarting("Abreviatura repetida en nº ");
  ASSERT_EQ(repeated.size(), 2u);
  EXPECT_EQ(repeated[0].Text, "Abreviatura repetida en nº 1");
  EXPECT_EQ(repeated[1].Text, "Abreviatura repetida en nº 2");
  EXPECT_EQ(repeated[1].Table, "NOMASG");
  EXPECT_EQ(repeated[1].Line, 1);
  EXPECT_EQ(ErrorsStarting("Sin abreviatura en línea nº ").size(), 2u);
}

TEST_F(EntityRulesTest, WeightingMustLieBetweenOneAndFive) {
  // Both limits, 1 and 5, are accepted; 0 and 6 lie just outside, and 255 is the largest value a
  // uint8_t holds.
  for (auto [weighting, fires] : {std::pair{0, true}, {1, false}, {5, false}, {6, true}, {255, true}}) {
    SCOPED_TRACE(weighting);
    ResetErrorTable();
    SubjectNames[0].Weighting = static_cast<uint8_t>(weighting);
    FillTables();
    CheckSubjectNames();
    const auto found = ErrorsStarting("Ponderación errónea en línea nº 1");
    ASSERT_EQ(found.size(), fires ? 1u : 0u);
    if (fires) {
      EXPECT_EQ(found[0].Item, 2);
    }
  }
}

TEST_F(EntityRulesTest, BadAvailabilityCharactersAreReplacedOneLineEach) {
  // '3' is refused for a group but accepted for a room. Each bad slot gets a line of its own, so
  // two slots give two lines, and both become '.'.
  Groups[0].Availability[3] = Groups[0].Availability[7] = '3';
  Rooms[0].Availability[3] = '3';
  FillTables();
  EXPECT_EQ(CheckEntities("grup", -1), 1);
  EXPECT_EQ(ErrorsStarting("Caracter incorrecto en el cuadro horario Nº 1").size(), 2u);
  EXPECT_EQ(Groups[0].Availability[3], '.');
  EXPECT_EQ(Groups[0].Availability[7], '.');
  ResetErrorTable();
  EXPECT_EQ(CheckEntities("AULA", -1), 0);
  EXPECT_EQ(Rooms[0].Availability[3], '3');
  EXPECT_EQ(Errors().size(), 1u);  // the heading alone
  EXPECT_EQ(Errors()[0].Text, "EN AULAS:");  // the field keeps no trailing blank
}

TEST_F(EntityRulesTest, GroupsNeedLevelCourseAndLetter) {
  // Level, course and letter all lie within Name, so clearing it takes out all three at once.
  std::memset(Groups[0].Name, 0, sizeof Groups[0].Name);
  FillTables();
  EXPECT_EQ(CheckEntities("Grup", -1), 1);
  for (const char* text : {"Grupo nº 1 sin nivel", "Grupo nº 1 sin curso", "Grupo nº 1 sin grupo"})
    EXPECT_EQ(ErrorsStarting(text).size(), 1u) << text;
}

TEST_F(EntityRulesTest, AnAbbreviationMatchedOnlyAsAPatternIsNoRepeat) {
  // Read as a pattern, T* would match T1, so a comparison with wildcards would report a repeat
  // here.
  CopyField(Teachers[1].Abbrev, sizeof Teachers[1].Abbrev, "T*");
  FillTables();
  EXPECT_EQ(CheckEntities("Prof", -1), 0);
  // The tables are not filled again: the row still holds T*, and the repeat is found from the
  // record.
  CopyField(Teachers[1].Abbrev, sizeof Teachers[1].Abbrev, "T1");
  EXPECT_EQ(CheckEntities("Prof", -1), 1);
  EXPECT_EQ(ErrorsStarting("Abreviatura repetida en nº ").size(), 2u);
}

TEST_F(EntityRulesTest, AnEmptyTableWritesNothingAndLeavesTheHandlersFree) {
  FillTables();
  // RoomCount is still 1, so the check must go by the table's rows. Without rows not even the
  // heading is written.
  DataMod->TablaAula->EmptyTable();
  EXPECT_EQ(CheckEntities("Aula", -1), 0);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(DataMod->Checking, 0);
  EXPECT_EQ(CheckEntities("Otro", -1), 1);
}

TEST_F(EntityRulesTest, ChecksDoNothingWhileSwitchedOff) {
  SubjectNames[0].Weighting = 0;
  FillTables();
  ChecksEnabled = 0;
  CheckSubjectNames();
  EXPECT_EQ(CheckEntities("Grup", -1), 0);
  CheckTeacherAssignments();
  CheckAssignments();
  EXPECT_TRUE(Errors().empty());
}

class TeacherAssignmentRulesTest : public CheckTest {
 protected:
  // A row of MA for 1ESO A.
  static TTeacherAssignmentRec& Row() {
    const int i = TeacherAssignmentCount++;
    TTeacherAssignmentRec& r = TeacherAssignments[i];
    r.Id = i;
    CopyField(r.SubjectCode, sizeof r.SubjectCode, "MA");
    CopyField(r.Level, sizeof r.Level, "1ESO");
    CopyField(r.Course, sizeof r.Course, "A");
    return r;
  }
  static void StarLine() {
    TAssignmentRec& a = Line();
    CopyField(a.TeacherCode, sizeof a.TeacherCode, "*");
  }
  static void FillRows() {
    DataMod->Filling = 1;
    Rows(DataMod->TablaAsigProf, TeacherAssignmentCount,
         [](int i) { return std::string(TeacherAssignments[i].SubjectCode); }, "ASIG");
    DataMod->Filling = 0;
  }
};

TEST_F(TeacherAssignmentRulesTest, GroupsGivenMustAddUpToTheStarLines) {
  TTeacherAssignmentRec& r = Row();
  CopyField(r.TeacherCodes[0], sizeof r.TeacherCodes[0], "T1");
  r.GroupsPerTeacher[0] = 3;
  // Both star lines are MA for G1, which is 1ESO A like the row: two lines against 3 groups.
  StarLine();
  StarLine();
  FillRows();
  CheckTeacherAssignments();
  const auto found = ErrorsStarting("Suma de grupos en línea 1 incorrecto");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Text, "Suma de grupos en línea 1 incorrecto (puestos: 3; en asignaturas:2)");
  EXPECT_EQ(found[0].Table, "ASIGPROF");
  EXPECT_EQ(HasUndeterminedTeachers, 1);
}

TEST_F(TeacherAssignmentRulesTest, EachColumnNeedsAKnownTeacher) {
  TTeacherAssignmentRec& r = Row();
  // The text numbers columns from 1: index 3 has groups but no teacher and is column 4, index 4
  // has the unknown ZZ and is column 5. Columns left empty are not reported.
  r.GroupsPerTeacher[3] = 2;
  r.GroupsPerTeacher[4] = 1;
  CopyField(r.TeacherCodes[4], sizeof r.TeacherCodes[4], "ZZ");
  FillRows();
  CheckTeacherAssignments();
  const auto missing = ErrorsStarting("Sin profesor en columna");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].Text, "Sin profesor en columna 4, línea 1.");
  const auto unknown = ErrorsStarting("Profesor desconocido en columna");
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].Text, "Profesor desconocido en columna 5 línea 1.");
  EXPECT_EQ(unknown[0].Item, 1);
}

TEST_F(TeacherAssignmentRulesTest, RowRules) {
  TTeacherAssignmentRec& r = Row();
  CopyField(r.SubjectCode, sizeof r.SubjectCode, "XX");
  // An empty course breaks two rules, the missing course and the unknown level and course. With XX
  // and no groups or teachers, this one row breaks all five rules listed below.
  CopyField(r.Course, sizeof r.Course, "");
  FillRows();
  CheckTeacherAssignments();
  for (auto [text, item] : {std::pair{"Sin curso en línea nº 1", 2}, {"No existe asignatura de línea nº 1", 0},
                            {"No existe Nivel/Curso de línea nº 1", 1},
                            {"No se ha asignado ningún Nº de grupos en línea nº 1", 0},
                            {"No se ha asignado ningún profesor en línea nº 1", 0}}) {
    const auto found = ErrorsStarting(text);
    ASSERT_EQ(found.size(), 1u) << text;
    EXPECT_EQ(found[0].Item, item) << text;
  }
}

}  // namespace
