// Text typed and not yet written, through real keys and clicks: a project
// command, an edit command or a record move writes it first, a value
// refused stops it, and Escape takes back only the row still being typed.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentry/cross_table.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "storage/project_file.h"

namespace {

class KeptTypingTest : public RealTypingTest {
 public:
  using RealTypingTest::ClickField;
  using RealTypingTest::main;

  // A cell clicked and text typed into it, left open.
  static void TypeInto(TDBGrid& g, const char* field, int row, const char* text) {
    if (!ClickField(g, field, row)) throw std::logic_error(std::string("no cell ") + field);
    RealType(text);
    if (!g.EditorMode()) throw std::logic_error("the cell is not being edited");
  }
  // "Salvar datos" (as the file named the first time), nothing read back.
  void Save() {
    DialogAnswers.push_back({true, File(), clBlack, {}});
    Click("MSalvarDatos");
    DialogAnswers.clear();
  }
  std::string File() const { return start.Path() + "/tecleado.dat"; }
  // The file read into the model: its lines.
  std::vector<std::string> FileLines() {
    AssignmentCount = 0;
    if (ReadDataFile(File().c_str(), false) != 1) return {"not saved"};
    return ModelLines();
  }
  // The sessions of the file's line of that subject.
  std::string FileSessions(const char* subject) {
    AssignmentCount = 0;
    if (ReadDataFile(File().c_str(), false) != 1) return "not saved";
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Id != NoneId && FieldString(Assignments[i].SubjectCode, 5) == subject)
        return FieldString(Assignments[i].Sessions, sizeof Assignments[i].Sessions);
    return "no line";
  }
  int Refusals() const {
    int n = 0;
    for (const TShownBox& box : Application->MessageBoxes) n += box.Icon() == MB_ICONSTOP;
    return n;
  }
  static bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// A step of a case: what is done, or how a cell is left.
struct TStep {
  const char* how;
  void (*act)(KeptTypingTest&, TMarcoDatos&);
};

std::string StepName(const ::testing::TestParamInfo<TStep>& info) {
  std::string name;
  for (const char* c = info.param.how; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

class EscapeAfterTest : public KeptTypingTest, public ::testing::WithParamInterface<TStep> {};

// A new line typed under GAR with Tab, then the record moved or the data
// saved by something else than the grid, then Escape on the line current
// afterwards: every line stays, in the grid, the model and the file.
TEST_P(EscapeAfterTest, EscapeTakesNoLineTheGridDidNotStartLast) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "4"},
                                    {"ING", "1A", "ROD", "A1", "3"},
                                    {"LEN", "1A", "ROD", "A1", "2"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  RealClick(*w.wwDBNavigator1->Button(nbFirst));
  ASSERT_EQ(w.CurrentAbbrev(ekTeacher), "GAR");
  TDBGrid& g = *w.DBGridAsigProf;
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealKey(VK_DOWN);
  RealType("FIS\t");
  GetParam().act(*this, w);
  RealKey(VK_ESCAPE);
  EXPECT_EQ(g.RecordRows(), 2);
  const std::vector<std::string> all = {"FIS  GAR  ", "ING 1A ROD A1 3", "LEN 1A ROD A1 2", "MAT 1A GAR A1 4"};
  EXPECT_EQ(ModelLines(), all);
  Save();
  EXPECT_EQ(FileLines(), all);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EscapeAfterTest,
    ::testing::Values(TStep{"navigator Next then ROD's line clicked",
                            [](KeptTypingTest&, TMarcoDatos& w) {
                              RealClick(*w.wwDBNavigator1->Button(nbNext));
                              ASSERT_EQ(w.CurrentAbbrev(ekTeacher), "ROD");
                              ASSERT_TRUE(KeptTypingTest::ClickField(*w.DBGridAsigProf, "ASIG", 0));
                            }},
                      TStep{"Salvar datos", [](KeptTypingTest& t, TMarcoDatos&) { t.Save(); }}),
    StepName);

// The hours of a line typed into the cross table's panel, then a command:
// the save writes them, the close box asks first.
TEST_F(KeptTypingTest, HoursTypedIntoTheCrossTablesPanelReachTheFileOrAreAskedAbout) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "4"}}, &TFormParaGen::CBPrGrAs);
  ASSERT_TRUE(w.TabPGA->TabVisible());
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabPGA));
  ASSERT_TRUE(RealClickCell(*w.OvcTablePGA, 1, 1));
  ASSERT_EQ(w.EdNHoras->Text(), "4") << "the panel shows the line";
  const auto typeHours = [&](const char* hours) {
    RealClick(*w.EdNHoras);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType(hours);
  };
  typeHours("6");
  Save();
  EXPECT_EQ(FileLines(), (std::vector<std::string>{"MAT 1A GAR A1 6"}));
  typeHours("7");
  Application->MessageBoxes.clear();
  Application->MessageBoxAnswers.assign(1, IDCANCEL);
  main->Close();
  Application->MessageBoxAnswers.clear();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u) << "the save question";
  EXPECT_NE(Cp1252ToUtf8(Application->MessageBoxes[0].Text).find("ha sido modificado"), std::string::npos);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"MAT 1A GAR A1 7"}));
}

class EditCommandTest : public KeptTypingTest, public ::testing::WithParamInterface<TStep> {};

// Another line chosen with Ctrl and a click, the current line's hours
// typed, then an edit command from the Editar menu, the tool bar or the
// grid's menu: the hours reach their line before the command moves rows.
TEST_P(EditCommandTest, TheTypedCellIsWrittenFirst) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "4"}, {"ING", "1A", "ROD", "A1", "3"}});
  TDBGrid& g = *w.DBGridAsig;
  const int ing = RowOf(g, "ASIG", "ING");
  const int mat = RowOf(g, "ASIG", "MAT");
  ASSERT_TRUE(ClickField(g, "ASIG", ing));
  ASSERT_TRUE(RealClickCell(g, ColumnOf(g, "ASIG"), g.FixedRows() + mat, ssCtrl));  // MAT chosen
  ASSERT_EQ(g.SelectedList().size(), 1u);
  if (Current(g, "ASIG") != "ING") RealKey(ing < mat ? VK_UP : VK_DOWN);
  ASSERT_EQ(Current(g, "ASIG"), "ING");
  TabTo(g, "NHORAS");
  RealType("5");
  ASSERT_TRUE(g.EditorMode());
  GetParam().act(*this, w);
  EXPECT_FALSE(g.EditorMode());
  EXPECT_TRUE(Holds(ModelLines(), "ING 1A ROD A1 5"));
  Save();
  EXPECT_TRUE(Holds(FileLines(), "ING 1A ROD A1 5"));
}

void MainItem(KeptTypingTest& t, const char* name) { static_cast<TMenuItem*>(t.main->FindComponent(name))->Click(); }

INSTANTIATE_TEST_SUITE_P(
    Commands, EditCommandTest,
    ::testing::Values(TStep{"Editar Copiar", [](KeptTypingTest& t, TMarcoDatos&) { MainItem(t, "MCopiar"); }},
                      TStep{"Editar Cortar", [](KeptTypingTest& t, TMarcoDatos&) { MainItem(t, "MCortar"); }},
                      TStep{"Editar Borrar", [](KeptTypingTest& t, TMarcoDatos&) { MainItem(t, "MBorrar"); }},
                      TStep{"copy button", [](KeptTypingTest& t, TMarcoDatos&) { RealClick(*t.main->SpeedButtonCopia); }},
                      TStep{"grid menu Borrar", [](KeptTypingTest&, TMarcoDatos& w) { w.MBorrar->Click(); }}),
    StepName);

class HoursLeftTest : public KeptTypingTest, public ::testing::WithParamInterface<TStep> {};

// A new line's hours typed and left by a command or a click elsewhere
// instead of Tab: its sessions get the default pattern as with Tab.
TEST_P(HoursLeftTest, TheLineGetsItsDefaultSessions) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "4"}});
  TDBGrid& g = *w.DBGridAsig;
  RealKey(VK_END, ssCtrl);
  RealKey(VK_DOWN);
  const char* const typed[] = {"LEN", "1A", "ROD", "A1", "4"};
  for (int f = 0; f < 5; ++f) {
    TabTo(g, LineFields[f]);
    RealType(typed[f]);
  }
  GetParam().act(*this, w);
  Save();
  EXPECT_EQ(FileSessions("LEN"), "1111");
}

INSTANTIATE_TEST_SUITE_P(
    Leavings, HoursLeftTest,
    ::testing::Values(TStep{"Salvar datos", [](KeptTypingTest& t, TMarcoDatos&) { t.Save(); }},
                      TStep{"another page's tab clicked",
                            [](KeptTypingTest&, TMarcoDatos& w) {
                              ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));
                            }}),
    StepName);

// A line's hours typed and the focus taken by the record panel's name: the
// line holds them at once, before any command.
TEST_F(KeptTypingTest, LeavingTheGridWritesItsOpenCell) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "4"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  RealClick(*w.wwDBNavigator1->Button(nbFirst));
  TypeInto(*w.DBGridAsigProf, "NHORAS", 0, "6");
  RealClick(*w.wwDBEditNomProf);
  EXPECT_EQ(RealFocusedControl(), w.wwDBEditNomProf);
  EXPECT_FALSE(w.DBGridAsigProf->EditorMode());
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"MAT 1A GAR A1 6"}));
}

// An abbreviation too long for its field: every click away tells why and
// keeps the text and the focus.
TEST_F(KeptTypingTest, ARefusedValueInARecordPanelIsToldAtEveryClickAway) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
  RealClick(*w.wwDBEditAbrevProf);
  RealKey(VK_HOME);
  RealKey(VK_END, ssShift);
  RealType("LOPEZMARTIN");
  Application->MessageBoxes.clear();
  for (int click = 1; click <= 3; ++click) {
    SCOPED_TRACE(click);
    RealClick(*w.wwDBEditNomProf);
    EXPECT_EQ(Refusals(), click);
    EXPECT_EQ(RealFocusedControl(), w.wwDBEditAbrevProf);
    EXPECT_EQ(w.wwDBEditAbrevProf->Text(), "LOPEZMARTIN");
  }
  EXPECT_EQ(FieldString(Teachers[0].Abbrev, 5), "GAR");
}

// A condition line too long to store, then the navigator's Next or a save:
// each tells why and stops; the line stays typed for its own teacher, and
// is not taken by the next one's.
TEST_F(KeptTypingTest, ARefusedConditionLineStopsTheMoveAndStaysTyped) {
  TMarcoDatos& w = NewSchool(&TFormParaGen::CBMacrosPref);
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "ROD"}});
  RealClick(*w.wwDBNavigator1->Button(nbFirst));
  ASSERT_EQ(w.CurrentAbbrev(ekTeacher), "GAR");
  TFormPref& pref = Preferences();
  RealClick(*pref.EditPref, 10, 10);
  std::string line;
  for (int day = 1; day <= 5; ++day)
    for (int hour = 1; hour <= 4; ++hour) line += "Lx(" + std::to_string(day) + "," + std::to_string(hour) + ") ";
  RealType(line);
  const std::string typed = pref.EditPref->Text();
  ASSERT_GT(typed.size(), 80u);
  const struct {
    const char* how;
    std::function<void()> run;
  } steps[] = {
      {"Next", [&] { RealClick(*w.wwDBNavigator1->Button(nbNext)); }},
      {"Salvar datos", [&] { Save(); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.how);
    Application->MessageBoxes.clear();
    s.run();
    EXPECT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(w.CurrentAbbrev(ekTeacher), "GAR");
    EXPECT_EQ(pref.EditPref->Text(), typed);
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
}

}  // namespace
