// The preferences panel of "Asignaturas" shows the line under the grid
// when the filter bar takes the grid to another line on its first row; a
// macro typed there is that line's, in the saved file. Coming back to the
// window keeps the grid's cell.
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentry/form_buscar.h"
#include "kernel/condition_codec.h"
#include "platform/forms/dialogs.h"
#include "storage/project_file.h"

namespace {

class PanelFollowsLineTest : public RealTypingTest {
 protected:
  // Subjects ANA, BYG and GEH, and one line of each typed on
  // "Asignaturas", sound; that page in front, macros on.
  TMarcoDatos& School() {
    TMarcoDatos& w = NewSchool(&TFormParaGen::CBMacrosPref);
    TypeSubjects(w, {"ANA\tAN\tAnatomía", "BYG\tBY\tBiología", "GEH\tGE\tGeografía"});
    if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
    TDBGrid& g = *w.DBGridAsig;
    const char* lines[][3] = {{"ANA", "2", "11"}, {"BYG", "3", "111"}, {"GEH", "1", "1"}};
    for (const auto& line : lines) {
      if (&line == &lines[0] && !ClickField(g, "ASIG", 0)) throw std::logic_error("no row");
      if (&line != &lines[0]) {
        RealKey(VK_END, ssCtrl);
        RealKey(VK_DOWN);
      }
      TabTo(g, "ASIG");
      RealType(line[0]);
      TabTo(g, "NHORAS");
      RealType(line[1]);
      TabTo(g, "SESI");
      RealType(line[2]);
    }
    RealKey(VK_UP);
    if (Rows(g, {"ASIG"}).size() != 3) throw std::logic_error("not three lines");
    if (!ClickField(g, "NHORAS", 0)) throw std::logic_error("no first row");
    return w;
  }
  // The conditions of the model's line of a subject, as text.
  static std::string LineConditions(const char* subject) {
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Id != NoneId && FieldString(Assignments[i].SubjectCode, 5) == subject) {
        char text[ConditionTextSize] = {};
        ConditionsToText(Assignments[i].Conditions, text);
        return text;
      }
    return "no line";
  }
  static std::string PanelLine() {
    const TFormPref& pref = Preferences();
    if (pref.OwnerKind != 's' || !pref.Assignment) return "not a line";
    return FieldString(pref.Assignment->SubjectCode, 5);
  }
  std::string File() const { return start.Path() + "/panel.dat"; }
};

// The filter bar's subject box: all of it replaced by a text.
void TypeSubjectFilter(TMarcoDatos& w, const char* text) {
  RealClick(*w.CBAsigFiltro);
  RealKey(VK_HOME);
  RealKey(VK_END, ssShift);
  RealType(text);
}

// The filter bar moves the grid from BYG's line to GEH's, both on its
// first row.
TEST_F(PanelFollowsLineTest, TheMacroTypedAfterTheFilterBarMovedTheGridIsTheShownLines) {
  TMarcoDatos& w = School();
  TDBGrid& g = *w.DBGridAsig;
  TypeSubjectFilter(w, "BYG");
  ASSERT_EQ(Rows(g, {"ASIG"}), std::vector<std::string>{"BYG"});
  ASSERT_EQ(PanelLine(), "BYG");
  TypeSubjectFilter(w, "GEH");
  ASSERT_EQ(Rows(g, {"ASIG"}).front(), "GEH");
  ASSERT_EQ(Current(g, "ASIG"), "GEH");
  EXPECT_EQ(PanelLine(), "GEH");
  TFormPref& pref = Preferences();
  RealClick(*pref.EditPref, 10, 10);
  RealType("Vx(0,1)");
  RealKey(VK_RETURN);
  DialogAnswers.push_back({true, File(), clBlack, {}});
  Click("MSalvarDatos");
  DialogAnswers.clear();
  const std::string typed = LineConditions("GEH");
  EXPECT_NE(typed, "");
  EXPECT_EQ(LineConditions("BYG"), "");
  AssignmentCount = 0;
  ASSERT_EQ(ReadDataFile(File().c_str(), false), 1);
  EXPECT_EQ(LineConditions("GEH"), typed);
  EXPECT_EQ(LineConditions("BYG"), "");
}

// The find window opened by its key and closed by its close box, and the
// page's tab clicked: the grid stays on the line and in the teacher's
// column it was left in, and the panel on the teacher.
TEST_F(PanelFollowsLineTest, ComingBackToTheWindowKeepsTheCell) {
  TMarcoDatos& w = SchoolWithLines({{"ANA", "1A", "GAR", "A1", "2"}, {"BIO", "1A", "ROD", "A1", "3"}});
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "PROF", RowOf(g, "ASIG", "BIO")));
  ASSERT_EQ(Preferences().OwnerKind, 'p');
  RealKey('U', ssCtrl);
  ASSERT_NE(FormBuscar, nullptr);
  ASSERT_TRUE(FormBuscar->Visible());
  RealCloseBox(*FormBuscar);
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  EXPECT_EQ(Current(g, "ASIG"), "BIO");
  EXPECT_EQ(g.SelectedFieldName(), "PROF");
  EXPECT_EQ(Preferences().OwnerKind, 'p');
  EXPECT_EQ(FieldString(Preferences().OwnerAbbrev, 5), "ROD");
}

}  // namespace
