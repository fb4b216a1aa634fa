// A teacher chosen in the "..." list of a line's teacher cell, by real
// clicks and keys, over a text typed first: the list goes, the cell stays
// open with the choice, and the key after it writes it or takes the whole
// edit back. The cell, the model and the saved file hold one teacher. A
// subject chosen in the cross table's panel straight from the table goes
// into its box, which holds the focus and writes it to the line.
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

class LookupChoiceProgramTest : public RealTypingTest {
 protected:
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
  // The list the next press opens: a double click on its first row; its
  // caption, UTF-8, into `caption`.
  static void ChooseFirst(std::string& caption) {
    Application->OnModalShow = [&caption](TForm& form) {
      auto& list = dynamic_cast<TLookupListDialog&>(form);
      caption = Cp1252ToUtf8(list.Caption());
      ShowForInput(list);
      RealDblClick(*list.List, 20, 6);
    };
  }
  void ListGone() {
    Application->OnModalShow = nullptr;
    ShowForInput(*main);  // active again once the list is gone, as the window manager makes it
  }
};

class CellChoiceTest : public LookupChoiceProgramTest, public ::testing::WithParamInterface<TAfterChoice> {};

TEST_P(CellChoiceTest, TheCellTheModelAndTheFileHoldTheSameTeacher) {
  TMarcoDatos& w = SchoolWithALine({"GAR", "BEA"});
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "PROF", 0));
  RealType("x");
  std::string listCaption;
  ChooseFirst(listCaption);  // BEA
  RealClick(*dynamic_cast<TLookupComboDlg&>(*g.ActiveEditor()).DropButton());
  ListGone();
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

INSTANTIATE_TEST_SUITE_P(Keys, CellChoiceTest,
                         ::testing::Values(TAfterChoice{"Escape", {VK_ESCAPE, VK_DOWN}, "GAR"},
                                           TAfterChoice{"Tab", {VK_TAB}, "BEA"},
                                           TAfterChoice{"Down", {VK_DOWN}, "BEA"}),
                         [](const auto& info) { return std::string(info.param.how); });

// The cross table's cell of GAR and 1A clicked, then "..." of its subject:
// LEN chosen there is the line's, whether the table is clicked again or the
// data saved at once.
class PanelChoiceTest : public LookupChoiceProgramTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PanelChoiceTest, ASubjectChosenInTheCrossTablesPanelIsTheLines) {
  TMarcoDatos& w = NewSchool(&TFormParaGen::CBPrGrAs);
  TypeSubjects(w, {"MAT\tMA\tMatemáticas", "LEN\tLE\tLengua"});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1A"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  ASSERT_TRUE(ClickField(*w.DBGridAsig, "ASIG", 0));
  RealType("MAT\t1A\tGAR\tA1\t");
  TabTo(*w.DBGridAsig, "NHORAS");
  RealType("4\t");
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabPGA));
  ASSERT_TRUE(RealClickCell(*w.OvcTablePGA, 1, 1));
  ASSERT_EQ(w.wwDBLookupComboDlgAsig2->Text(), "MAT") << "the panel shows the line";

  std::string listCaption;
  ChooseFirst(listCaption);  // LEN
  RealClick(*w.wwDBLookupComboDlgAsig2->DropButton());
  ListGone();
  EXPECT_EQ(w.wwDBLookupComboDlgAsig2->Text(), "LEN");
  EXPECT_EQ(RealFocusedControl(), w.wwDBLookupComboDlgAsig2->Edit());
  if (GetParam()) {
    ASSERT_TRUE(RealClickCell(*w.OvcTablePGA, 1, 1));
  }
  const std::vector<std::string> line = {"LEN 1A GAR A1 4"};
  const auto [model, file] = SavedLines();
  EXPECT_EQ(model, line);
  EXPECT_EQ(file, line);
}

INSTANTIATE_TEST_SUITE_P(Leavings, PanelChoiceTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "TableClicked" : "SavedAtOnce"); });

}  // namespace
