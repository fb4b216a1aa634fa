// A teacher chosen in the "..." list of a line's teacher cell, by real
// clicks and keys, over a text typed first: the list goes, the cell stays
// open with the choice, and the key after it writes it or takes the whole
// edit back. The cell, the model and the saved file hold one teacher.
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "storage/project_file.h"

namespace {

struct TAfterChoice {
  const char* how;
  std::vector<int> keys;
  const char* teacher;  // the line's, after the keys
};
void PrintTo(const TAfterChoice& c, std::ostream* out) { *out << c.how; }

class LookupChoiceProgramTest : public RealTypingTest, public ::testing::WithParamInterface<TAfterChoice> {
 protected:
  // Teachers GAR and BEA and the line "MAT 1A GAR A1 4"; "Asignaturas" in
  // front.
  TMarcoDatos& SchoolWithALine() {
    TMarcoDatos& w = NewSchool();
    if (!RealClickTab(*w.PageControl, *w.TabProfes)) throw std::logic_error("no teacher tab");
    TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
    TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "BEA"}});
    if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
    if (!ClickField(*w.DBGridAsig, "ASIG", 0)) throw std::logic_error("no row");
    RealType("MAT\t1A\tGAR\tA1\t");
    TabTo(*w.DBGridAsig, "NHORAS");
    RealType("4\t");
    RealKey(VK_UP);
    return w;
  }
  // "Salvar datos" as the name given: the model's lines, then the file's.
  std::pair<std::vector<std::string>, std::vector<std::string>> SavedLines() {
    const std::string path = start.Path() + "/elegido.dat";
    DialogAnswers.push_back({true, path, clBlack, {}});
    Click("MSalvarDatos");
    DialogAnswers.clear();
    const std::vector<std::string> model = ModelLines();
    AssignmentCount = 0;
    if (ReadDataFile(path.c_str(), false) != 1) return {model, {"not saved"}};
    return {model, ModelLines()};
  }
};

TEST_P(LookupChoiceProgramTest, TheCellTheModelAndTheFileHoldTheSameTeacher) {
  TMarcoDatos& w = SchoolWithALine();
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "PROF", 0));
  RealType("x");
  std::string listCaption;
  Application->OnModalShow = [&listCaption](TForm& form) {
    auto& list = dynamic_cast<TLookupListDialog&>(form);
    listCaption = Cp1252ToUtf8(list.Caption());
    ShowForInput(list);
    RealDblClick(*list.List, 20, 6);  // the first teacher, BEA
  };
  RealClick(*dynamic_cast<TLookupComboDlg&>(*g.ActiveEditor()).DropButton());
  Application->OnModalShow = nullptr;
  ShowForInput(*main);  // active again once the list is gone, as the window manager makes it
  EXPECT_EQ(listCaption, "Lista de profesores");
  ASSERT_NE(g.ActiveEditor(), nullptr) << "the cell stays open";
  EXPECT_EQ(Cp1252ToUtf8(g.ActiveEditor()->Text()), "BEA");
  EXPECT_EQ(RealFocusedControl(), dynamic_cast<TLookupComboDlg&>(*g.ActiveEditor()).Edit());

  for (int key : GetParam().keys) RealKey(key);
  EXPECT_EQ(Cp1252ToUtf8(g.CellText(ColumnOf(g, "PROF") - 1, 0)), GetParam().teacher);
  const std::vector<std::string> line = {std::string("MAT 1A ") + GetParam().teacher + " A1 4"};
  const auto [model, file] = SavedLines();
  EXPECT_EQ(model, line);
  EXPECT_EQ(file, line);
}

INSTANTIATE_TEST_SUITE_P(Keys, LookupChoiceProgramTest,
                         ::testing::Values(TAfterChoice{"Escape", {VK_ESCAPE, VK_DOWN}, "GAR"},
                                           TAfterChoice{"Tab", {VK_TAB}, "BEA"},
                                           TAfterChoice{"Down", {VK_DOWN}, "BEA"}),
                         [](const auto& info) { return std::string(info.param.how); });

}  // namespace
