// Typing into a data grid's cell by real keys: the first key of a cell
// edited through a lookup box is its first character, and a cell's editor
// takes no more characters than its column holds, so what is typed after
// a long text goes on to the next cells and rows.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"

namespace {

class CellEditorTypingTest : public RealTypingTest {
 protected:
  // A new school with undetermined teachers ("Asig. de prof." on show),
  // the subject MAT and the teachers PR01 and PR04.
  TMarcoDatos& TwoTeachers() {
    TMarcoDatos& w = NewSchool(&TFormParaGen::CBProfIndet);
    TypeSubjects(w, {"MAT\tMA\tMatemáticas"});
    if (!RealClickTab(*w.PageControl, *w.TabProfes)) throw std::logic_error("no teacher tab");
    for (const char* teacher : {"PR01", "PR04"}) TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, teacher}});
    return w;
  }
  static int TeacherNamed(const std::string& abbrev) {
    for (int i = 0; i < TeacherCount; ++i)
      if (FieldString(Teachers[i].Abbrev, 5) == abbrev) return i;
    return -1;
  }
};

// Each teacher column of "Asig. de prof." and the teacher cell of
// "Asignaturas" take the code typed, typed once and typed again over it.
TEST_F(CellEditorTypingTest, ATeacherCodeTypedIntoALookupCellIsTakenWhole) {
  TMarcoDatos& w = TwoTeachers();
  const struct {
    const char* page;
    TTabSheet* TMarcoDatos::*tab;
    TDBGrid* TMarcoDatos::*grid;
    const char* field;
  } cells[] = {
      {"Asig. de prof.", &TMarcoDatos::TabAsigProf, &TMarcoDatos::DBGridAsigDeProf, "PR1"},
      {"Asig. de prof.", &TMarcoDatos::TabAsigProf, &TMarcoDatos::DBGridAsigDeProf, "PR2"},
      {"Asignaturas", &TMarcoDatos::TabAsig, &TMarcoDatos::DBGridAsig, "PROF"},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(std::string(c.page) + " " + c.field);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *(w.*c.tab)));
    ASSERT_EQ(w.PageControl->ActivePage(), w.*c.tab);
    TDBGrid& g = *(w.*c.grid);
    ASSERT_TRUE(ClickField(g, "ASIG", 0));
    RealType("MAT\t");
    for (const char* typed : {"PR04", "PR01"}) {
      ASSERT_TRUE(ClickField(g, c.field, 0));
      RealType(std::string(typed) + "\t");
      EXPECT_EQ(Current(g, c.field), typed);
    }
    RealKey(VK_UP);
  }
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));
  ASSERT_GE(TeacherAssignmentCount, 1);
  const TTeacherAssignmentRec& row = TeacherAssignments[0];
  EXPECT_EQ(row.Teachers[0], TeacherNamed("PR01"));
  EXPECT_EQ(row.Teachers[1], TeacherNamed("PR01"));
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"MAT  PR01  "}));
}

// Subject names typed row after row at a typist's pace, a long name among
// them: each cell holds what its column takes, no box stops the typing,
// and every row is made.
TEST_F(CellEditorTypingTest, RowsTypedAfterALongTextAreAllMade) {
  TMarcoDatos& w = NewSchool();
  Application->MessageBoxes.clear();
  TDBGrid& g = TypeSubjects(w, {"NAT\tNATURALES\tCiencias naturales", "MAT\tMA\tMatemáticas",
                                "LENGUA\tLE\tLengua castellana"});
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(Rows(g), (std::vector<std::string>{"NAT/NATURALE/Ciencias naturales", "MAT/MA/Matemáticas",
                                               "LENG/LE/Lengua castellana"}));
  std::vector<std::string> model;
  for (int i = 0; i < SubjectNameCount; ++i)
    if (SubjectNames[i].Id != NoneId)
      model.push_back(FieldString(SubjectNames[i].Abbrev, 5) + "/" + FieldString(SubjectNames[i].Abbrev8, 9));
  std::sort(model.begin(), model.end());
  EXPECT_EQ(model, (std::vector<std::string>{"LENG/LE", "MAT/MA", "NAT/NATURALE"}));
}

// The editor of each kind of cell stops at its column's width: code cells
// (their lookup boxes) and plain cells.
TEST_F(CellEditorTypingTest, ACellsEditorTakesNoMoreThanItsColumnHolds) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  const struct {
    const char* field;
    std::string typed;
    std::string kept;
  } cells[] = {
      {"ASIG", "MATEM", "MATE"},
      {"GRUP", "1ABCD", "1ABC"},
      {"NHORAS", "1234", "123"},
      {"EDIFICIO", "AB", "A"},
  };
  Application->MessageBoxes.clear();
  for (const auto& c : cells) {
    SCOPED_TRACE(c.field);
    ASSERT_TRUE(ClickField(g, c.field, 0));
    RealType(c.typed);
    ASSERT_TRUE(g.EditorMode());
    EXPECT_EQ(g.ActiveEditor()->Text(), c.kept);
    RealKey(VK_TAB);
    EXPECT_FALSE(g.EditorMode());
    EXPECT_EQ(Current(g, c.field), c.kept);
  }
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

}  // namespace
