// Assignment lines made from department lines: the group lists, the checks
// with their places in the error list, the building and the storing.
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/department_assignments.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"
#include "storage/error_table.h"
#include "storage/settings.h"

namespace {

struct Finding {
  std::string text;
  int line;
  int item;
  bool operator==(const Finding&) const = default;
};

// GoogleTest prints mismatches through this operator and finds it because it shares Finding's
// namespace. The text is cp1252, so accents may look odd on a UTF-8 console.
std::ostream& operator<<(std::ostream& os, const Finding& f) {
  return os << "{" << f.text << ", " << f.line << ", " << f.item << "}";
}

// Puts department lines straight into the global arrays and runs them through
// BuildDepartmentAssignments, which checks them and fills the error table, and
// StoreCreatedAssignments, which places the result in Assignments. Most tests start from one line
// that passes the checks and alter a detail.
class DepartmentLinesTest : public DataWindowTest {
 protected:
  // Group slots 0 to 2 are A, B and C of ESO 1, which the example line shares out. ESO 2 and BACH
  // 1 also have an A, so a search that ignored course or level would pick up a wrong group. The
  // error table is emptied last, so that a test starts with no findings.
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    DayCount = 5;
    HourCount = 6;
    AddSubject(0, "MAT");
    AddEntity(Teachers, TeacherCount, 0, "P1");
    AddEntity(Teachers, TeacherCount, 1, "P2");
    AddGroup(0, "ESO", "1", 'A');
    AddGroup(1, "ESO", "1", 'B');
    AddGroup(2, "ESO", "1", 'C');
    AddGroup(3, "ESO", "2", 'A');
    AddGroup(4, "BACH", "1", 'A');
    ResetErrorTable();
  }
  void TearDown() override {
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  static void AddGroup(int slot, const std::string& level, const std::string& course, char letter) {
    // The code joins the level's first letter, the course and the group letter: ESO, 1 and A give
    // E1A, the form in which Lines() reports groups.
    TEntityRec& g = AddEntity(Groups, GroupCount, slot, level.substr(0, 1) + course + letter);
    Copy(g.Level(), 6, level);
    Copy(g.Course(), 4, course);
    g.Letter()[0] = letter;
  }

  // The example line: ESO 1 with its three groups, P1 giving C, P2 two more.
  static TDepartmentLineRec& AddDepartmentLine(int slot, int n, const std::string& department = "Ciencias") {
    TDepartmentLineRec& d = DepartmentLines[slot];
    EmptyDepartmentLine(d);
    d.Id = slot;
    d.Marked = 1;
    // n is the line number the messages show, which is separate from the slot: slot 2 mapped to 4
    // is reported as "línea nº 4".
    DepartmentLineMap[slot] = n;
    Copy(d.Department, sizeof d.Department, department);
    Copy(d.SubjectCode, sizeof d.SubjectCode, "MAT");
    d.Subject = 0;
    Copy(d.Level, sizeof d.Level, "ESO");
    Copy(d.Course, sizeof d.Course, "1");
    // The figures agree with each other: the sessions 111 add up to the 3 hours, and the teachers'
    // 1 + 2 groups to the GroupCount of 3. Changing one without its partner raises a finding.
    Copy(d.Hours, sizeof d.Hours, "3");
    Copy(d.Sessions, sizeof d.Sessions, "111");
    d.GroupCount = 3;
    SetTeacher(d, 0, 0, 1, "C");
    SetTeacher(d, 1, 1, 2, "");
    if (slot >= DepartmentLineCount) DepartmentLineCount = slot + 1;
    return d;
  }

  // The code is read from Teachers, so the teacher must already be in the model. An empty list
  // means that the teacher takes groups from those no list has claimed.
  static void SetTeacher(TDepartmentLineRec& d, int k, int teacher, int groups, const std::string& list) {
    d.Teachers[k] = teacher;
    Copy(d.TeacherCodes[k], 5, FieldString(Teachers[teacher].Abbrev, 7));
    d.GroupsPerTeacher[k] = groups;
    Copy(d.TeacherGroups[k], 21, list);
  }

  static std::vector<Finding> Findings() {
    std::vector<Finding> found;
    TTable* errors = DataMod->TablaErrores;
    for (errors->First(); !errors->Eof(); errors->Next())
      found.push_back({ColumnText(errors, "TEXTO"), Number(errors, "LINEA"), Number(errors, "ITEM")});
    return found;
  }

  // (teacher code, group code) of every assignment line in use.
  static std::vector<std::pair<std::string, std::string>> Lines() {
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Id != NoneId)
        lines.emplace_back(FieldString(Assignments[i].TeacherCode, 5), FieldString(Assignments[i].GroupCode, 5));
    return lines;
  }

  // The two steps the button also leads to, without a window. After a finding the build returns
  // nothing, so there is nothing to store.
  static void CreateLines(const std::string& department = "Ciencias") {
    StoreCreatedAssignments(BuildDepartmentAssignments(department));
  }
};

// An unknown letter is dropped, a repeated one is kept twice, and blanks around a part do not
// count. A part is matched whole: AB is not read as A and B, so "AB,C" gives just C. The order is
// that of the list and not of the groups.
TEST_F(DepartmentLinesTest, AGroupListNamesTheGroupsOfItsLevelAndCourseInListOrder) {
  const struct {
    const char* list;
    std::vector<int> groups;
  } cases[] = {
      {"A,C", {0, 2}}, {"C,A", {2, 0}}, {"A,X", {0}},   {"A,A", {0, 0}},
      {"", {}},        {"A, B", {0, 1}}, {" C ", {2}}, {"AB,C", {2}}, {"A,", {0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseGroupList("ESO", "1", c.list), c.groups) << c.list;
  // Group 3 is the A of ESO 2. That course has no B, and the B of ESO 1 must not stand in for it.
  EXPECT_EQ(ParseGroupList("ESO", "2", "A,B"), std::vector<int>{3});
}

// P1's list claims C, which leaves A and B for the two groups of P2. The lines come out in the
// order of the teacher slots, so C is first.
TEST_F(DepartmentLinesTest, TeachersWithAListGetItsGroupsAndTheOthersShareTheRest) {
  AddDepartmentLine(0, 1);
  CreateLines();
  EXPECT_EQ(HasErrors, 0);
  using L = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Lines(), (L{{"P1", "E1C"}, {"P2", "E1A"}, {"P2", "E1B"}}));
  EXPECT_EQ(Assignments[0].Subject, 0);
  EXPECT_EQ(Assignments[0].Teacher, 0);
  EXPECT_EQ(Assignments[0].Group, 2);
  EXPECT_EQ(FieldString(Assignments[2].Sessions, 29), "111");
}

TEST_F(DepartmentLinesTest, AListedSubsetLeavesTheOtherGroupsOut) {
  TDepartmentLineRec& d = AddDepartmentLine(0, 1);
  Copy(d.Groups, sizeof d.Groups, "A,C");
  d.GroupCount = 2;
  SetTeacher(d, 0, 0, 2, "");
  // Slot 1 still holds P2's code and a count of 2. The NoneId alone takes it out of the sum, which
  // is then P1's 2 against a GroupCount of 2.
  d.Teachers[1] = NoneId;
  CreateLines();
  using L = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Lines(), (L{{"P1", "E1A"}, {"P1", "E1C"}}));
}

// Each change spoils the valid example line, and the expected list shows which findings go
// together. A GroupCount of 2 gives one finding and no further one about the teachers' sum,
// although they still add up to 3. Raising P1's count to 2 gives two, since P1 lists one group and
// the sum becomes 2 + 2 = 4.
TEST_F(DepartmentLinesTest, EachCheckWritesItsTextLineAndItemAndNothingIsBuilt) {
  const struct {
    const char* name;
    void (*change)(TDepartmentLineRec&);
    std::vector<Finding> findings;
  } cases[] = {
      {"unknown level", [](TDepartmentLineRec& d) { Copy(d.Level, 6, "FP"); },
       {{"Nivel desconocido en línea nº 4", 3, 1}}},
      {"unknown course", [](TDepartmentLineRec& d) { Copy(d.Course, 4, "3"); },
       {{"Curso desconocido en línea nº 4", 3, 2}}},
      {"group count", [](TDepartmentLineRec& d) { d.GroupCount = 2; },
       {{"Nº de grupos erróneo en línea nº 4", 3, 7}}},
      {"listed count",
       [](TDepartmentLineRec& d) { Copy(d.Groups, 41, "A,C"); },
       {{"Nº de grupos erróneo en línea nº 4", 3, 7}}},
      {"teacher's count and sum", [](TDepartmentLineRec& d) { d.GroupsPerTeacher[0] = 2; },
       {{"Nº de grupos erróneo en un profesor en línea nº 4", 3, 10},
        {"Suma de grupos de profesores distinta de nº de grupos en línea nº 4", 3, 10}}},
      {"teacher's group outside the list",
       [](TDepartmentLineRec& d) {
         // The line now lists two groups and the teachers' 1 + 1 matches, so what remains wrong is
         // P1's C, which is not in "A,B".
         Copy(d.Groups, 41, "A,B");
         d.GroupCount = 2;
         d.GroupsPerTeacher[1] = 1;
       },
       {{"Grupo no existe en un profesor en línea nº 4", 3, 9}}},
      {"no hours",
       [](TDepartmentLineRec& d) {
         // The sessions are emptied along with the hours so that both totals are zero and only the
         // hours are reported.
         Copy(d.Hours, 4, "0");
         Copy(d.Sessions, 29, "");
       },
       {{"Nº de horas incorrecto en línea nº 4", 3, 5}}},
      {"half first",
       [](TDepartmentLineRec& d) {
         Copy(d.Hours, 4, "1");
         // The literal is split because a hex escape takes every hex digit that follows: "\xBD1"
         // would be read as one character too large for a byte.
         Copy(d.Sessions, 29, "\xBD" "1");
       },
       {{"En sesiones. Antes del '½' debe haber un número (0,1,2..)", 3, 6},
        {"Total de sesiones diferente de nº de horas. Línea nº 4", 3, 6}}},
      {"too many sessions",
       [](TDepartmentLineRec& d) {
         // Fifteen sessions of one hour match the 15 hours, so only the limit of 14 is broken.
         Copy(d.Hours, 4, "15");
         Copy(d.Sessions, 29, std::string(15, '1'));
       },
       {{"Demasiadas sesiones (más de 14) en línea nº 4", 3, 6}}},
      {"type", [](TDepartmentLineRec& d) { d.Type = 'X'; },
       {{"Tipo incorrecto (' ' o 'G' o 'B') en línea nº 4", 3, 7}}},
      {"halves that add up",
       [](TDepartmentLineRec& d) {
         // The half joins the digit before it: 1½ + 1 makes the 2½ hours.
         Copy(d.Hours, 4, "2\xBD");
         Copy(d.Sessions, 29, "1\xBD" "1");
       },
       {}},
      {"a slot naming no teacher counts for nothing",
       [](TDepartmentLineRec& d) {
         // Were the 5 counted, the sum would be 8 instead of 3 and raise a finding.
         d.Teachers[2] = NoneId;
         d.GroupsPerTeacher[2] = 5;
       },
       {}},
  };
  for (const auto& c : cases) {
    // Findings and HasErrors would carry over from one case to the next, so each case starts with
    // an empty error table and no assignments.
    ResetErrorTable();
    for (int i = 0; i < AssignmentCapacity; ++i) EmptyAssignment(Assignments[i]);
    AssignmentCount = 0;
    // Slot 2 with number 4 tells the two apart: a message built from the slot would say nº 3.
    c.change(AddDepartmentLine(2, 4));
    const std::vector<TAssignmentRec> built = BuildDepartmentAssignments("Ciencias");
    std::vector<Finding> expected;
    for (const Finding& f : c.findings) expected.push_back({Utf8ToCp1252(f.text), f.line, f.item});
    EXPECT_EQ(Findings(), expected) << c.name;
    // HasErrors is a flag and not a count: it stays at 1 where a case gives two findings.
    EXPECT_EQ(HasErrors, expected.empty() ? 0 : 1) << c.name;
    EXPECT_EQ(built.empty(), !expected.empty()) << c.name;
  }
}

// Both lines are wrong, one by its level and the other by its type, so checking either would leave
// a finding.
TEST_F(DepartmentLinesTest, OtherDepartmentsAndUnmarkedLinesAreNeitherCheckedNorUsed) {
  Copy(AddDepartmentLine(0, 1, "Letras").Level, 6, "FP");
  AddDepartmentLine(1, 2).Marked = 0;
  DepartmentLines[1].Type = 'X';
  EXPECT_TRUE(BuildDepartmentAssignments("Ciencias").empty());
  EXPECT_EQ(HasErrors, 0);
}

// The second run swaps the teachers, so its lines match the earlier ones in subject and group but
// not in teacher. They must take their place: the count stays at 3 and does not become 6.
TEST_F(DepartmentLinesTest, ASecondRunReplacesTheFirstRunsLinesAlsoWithAnotherTeacher) {
  TDepartmentLineRec& d = AddDepartmentLine(0, 1);
  CreateLines();
  SetTeacher(d, 0, 1, 1, "C");
  SetTeacher(d, 1, 0, 2, "");
  CreateLines();
  using L = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Lines(), (L{{"P2", "E1C"}, {"P1", "E1A"}, {"P1", "E1B"}}));
  EXPECT_EQ(AssignmentCount, 3);
}

// The line already there is for group C, which QUI also covers, and it must survive because its
// code differs. That makes 1 + 3 = 4 lines. The second run finds QUI's own three and replaces
// them, so the count stays at 4.
TEST_F(DepartmentLinesTest, ALineOfNoSubjectReplacesOnlyALineOfTheSameCode) {
  AddLine(0, "FIS", "E1C", "P1").Group = 2;
  TDepartmentLineRec& d = AddDepartmentLine(0, 1);
  d.Subject = NoneId;
  Copy(d.SubjectCode, 5, "QUI");
  CreateLines();
  EXPECT_EQ(FieldString(Assignments[0].SubjectCode, 5), "FIS");
  EXPECT_EQ(AssignmentCount, 4);
  CreateLines();
  EXPECT_EQ(AssignmentCount, 4);
}

// The assignments carry ChooseId and "*" in place of a teacher, while the real teachers and their
// group counts are kept in a TeacherAssignments row.
TEST_F(DepartmentLinesTest, AnUndeterminedTeacherGivesStarLinesAndKeepsItsTeacherRowCurrent) {
  TDepartmentLineRec& d = AddDepartmentLine(0, 1);
  d.UndeterminedTeacher = 1;
  CreateLines();
  EXPECT_EQ(StoreUndeterminedTeacherRows("Ciencias"), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Assignments[i].Teacher, ChooseId);
    EXPECT_EQ(FieldString(Assignments[i].TeacherCode, 5), "*");
  }
  ASSERT_EQ(TeacherAssignmentCount, 1);
  // A reference into the global array, so the checks after the second store read the updated row.
  const TTeacherAssignmentRec& row = TeacherAssignments[0];
  EXPECT_EQ(row.Id, 0);
  EXPECT_EQ(row.Subject, 0);
  EXPECT_EQ(FieldString(row.Level, 6), "ESO");
  EXPECT_EQ(FieldString(row.Course, 5), "1");
  EXPECT_EQ(row.Teachers[1], 1);
  EXPECT_EQ(row.GroupsPerTeacher[1], 2);
  // P2 gives up one group to P1 in a third slot, keeping the sum at 1 + 1 + 1 = 3. Storing again
  // must update the same row and not add a second one.
  SetTeacher(d, 1, 1, 1, "");
  SetTeacher(d, 2, 0, 1, "");
  StoreUndeterminedTeacherRows("Ciencias");
  EXPECT_EQ(TeacherAssignmentCount, 1);
  EXPECT_EQ(row.GroupsPerTeacher[1], 1);
  EXPECT_EQ(row.Teachers[2], 0);
  EXPECT_EQ(FieldString(row.TeacherCodes[2], 5), "P1");
}

// The button on the departments page, on the tables the window fills.
class CreateLinesButtonTest : public DepartmentLinesTest {
 protected:
  // Department lines are added before this call, because the window fills its tables from the
  // model.
  TMarcoDatos& OpenOnDepartment() {
    TMarcoDatos& w = MakeWindow();
    TTable* departments = DataMod->TablaDepart;
    departments->Append();
    Put(departments, "DEP", "Ciencias");
    departments->Post();
    w.PageControl->SelectPage(w.TabDepart);
    HeadlessKernelWindow().Clear();
    return w;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Finding& f : Findings()) texts.push_back(f.text);
    return texts;
  }
};

TEST_F(CreateLinesButtonTest, OneWrongLineKeepsEveryLineOutAndTheListSaysWhy) {
  AddDepartmentLine(0, 1);
  AddDepartmentLine(1, 2).Type = 'X';
  TMarcoDatos& w = OpenOnDepartment();
  w.BCrearAsignaturas->Click();
  EXPECT_EQ(AssignmentCount, 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"EN DEPARTAMENTOS",
                                               Utf8ToCp1252("Tipo incorrecto (' ' o 'G' o 'B') en línea nº 2"),
                                               "Hay errores. No se han creado las asignaturas."}));
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
}

TEST_F(CreateLinesButtonTest, CreatedLinesReachTheModelAndTheTableAndTheSaveQuestion) {
  AddDepartmentLine(0, 1);
  TMarcoDatos& w = OpenOnDepartment();
  // Cleared after the window has opened, so that the values checked below come from the click.
  DataModified = 0;
  EditsUnchecked = LinesChanged = 0;
  w.BCrearAsignaturas->Click();
  EXPECT_EQ(AssignmentCount, 3);
  EXPECT_EQ(Texts(), std::vector<std::string>{"EN DEPARTAMENTOS"});
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(EditsUnchecked, 1);
  EXPECT_EQ(LinesChanged, 1);
  EXPECT_EQ(DataMod->TablaAsig->RecordCount(), 3);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Text, "Proceso terminado");
}

TEST_F(CreateLinesButtonTest, LinesThatFindNoSlotAreCountedInTheMessage) {
  AddDepartmentLine(0, 1);
  TMarcoDatos& w = OpenOnDepartment();
  const int capacity = AssignmentCapacity;
  // Lowered only once the window is open. With slot 0 taken by FIS there is room for one of the
  // three new lines, so two are reported as not created.
  AssignmentCapacity = 2;
  AddLine(0, "FIS", "E1A", "P1");
  w.BCrearAsignaturas->Click();
  // Restored before the checks, because a failing ASSERT leaves the test at once and the small
  // capacity would reach later tests.
  AssignmentCapacity = capacity;
  EXPECT_EQ(AssignmentCount, 2);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Text,
            Utf8ToCp1252("Proceso terminado. 2 líneas no se han creado: no caben."));
}

}  // namespace
