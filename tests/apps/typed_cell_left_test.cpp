// A lines grid's cell typed into and left without Tab, Return or an arrow,
// through real keys and clicks: by a click on another control, on another
// page's tab, on the preferences panel, or by a project command. What was
// typed reaches its line, the model and the saved file, or stops the
// command with its message when the column cannot hold it.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "storage/project_file.h"

namespace {

class TypedCellLeftTest : public RealTypingTest {
 protected:
  // A field's cell of a row clicked and text typed into it, nothing more.
  static void TypeInto(TDBGrid& g, const char* field, int row, const char* text) {
    if (!ClickField(g, field, row)) throw std::logic_error(std::string("no cell ") + field);
    RealType(text);
    if (!g.EditorMode()) throw std::logic_error("the cell is not being edited");
  }
  // "Salvar datos" (a new school is saved as the name given), then the file
  // read back: its lines.
  std::vector<std::string> SavedLines() {
    const std::string path = start.Path() + "/dejado.dat";
    DialogAnswers.push_back({true, path, clBlack, {}});
    Click("MSalvarDatos");
    DialogAnswers.clear();
    AssignmentCount = 0;
    if (ReadDataFile(path.c_str(), false) != 1) return {"not saved"};
    return ModelLines();
  }
  // The save questions a step asked, each answered Cancel.
  static int SaveQuestions(const std::function<void()>& step) {
    Application->MessageBoxes.clear();
    Application->MessageBoxAnswers.assign(4, IDCANCEL);
    step();
    Application->MessageBoxAnswers.clear();
    DialogAnswers.clear();
    int n = 0;
    for (const TShownBox& box : Application->MessageBoxes)
      n += Cp1252ToUtf8(box.Text).find("ha sido modificado") != std::string::npos;
    return n;
  }
};

// Each way of leaving a cell without confirming it.
struct TLeaving {
  const char* how;
  void (*leave)(TMarcoDatos&);
};

class LeftByTest : public TypedCellLeftTest, public ::testing::WithParamInterface<TLeaving> {};

// An existing line's hours, and a new line's subject, typed on "Asignaturas"
// and left: kept in the model and the file.
TEST_P(LeftByTest, AssignmentCellsReachTheirLines) {
  TMarcoDatos& w = SchoolWithALine();
  TDBGrid& g = *w.DBGridAsig;
  // The page entered from the tool bar shows its preferences panel.
  RealClick(*main->OvcFontComboBox);
  RealKey(VK_ESCAPE);  // its list closed
  TypeInto(g, "NHORAS", 0, "5");
  GetParam().leave(w);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"MAT 1A GAR A1 5"}));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealKey(VK_END, ssCtrl);
  RealKey(VK_DOWN);
  RealType("LEN");
  GetParam().leave(w);
  const std::vector<std::string> typed = {"LEN    ", "MAT 1A GAR A1 5"};
  EXPECT_EQ(ModelLines(), typed);
  EXPECT_EQ(SavedLines(), typed);
}

// The lines under a teacher: an existing row's group, and a new row's
// subject.
TEST_P(LeftByTest, ATeachersLineCellReachesItsLine) {
  TMarcoDatos& w = SchoolWithALine();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TDBGrid& g = *w.DBGridAsigProf;
  TypeInto(g, "GRUP", 0, "2B");
  GetParam().leave(w);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"MAT 2B GAR A1 4"}));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealKey(VK_DOWN);
  RealType("LEN");
  GetParam().leave(w);
  const std::vector<std::string> typed = {"LEN  GAR  ", "MAT 2B GAR A1 4"};
  EXPECT_EQ(ModelLines(), typed);
  EXPECT_EQ(SavedLines(), typed);
}

INSTANTIATE_TEST_SUITE_P(
    Leavings, LeftByTest,
    ::testing::Values(
        TLeaving{"tab", [](TMarcoDatos& w) { ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent)); }},
        TLeaving{"preferences",
                 [](TMarcoDatos&) {
                   auto* panel = dynamic_cast<TFormPref*>(FormPref);
                   ASSERT_TRUE(panel && panel->Visible());
                   ASSERT_TRUE(RealClickCell(*panel->gridPref, 1, 1));
                 }}),
    [](const ::testing::TestParamInfo<TLeaving>& info) { return std::string(info.param.how); });

// "LEN" typed into the first cell of the new line and the filter bar's group
// box clicked: the line stays, with its subject.
TEST_F(TypedCellLeftTest, ANewLineTypedIntoStaysWhenTheFilterBarIsClicked) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  TypeInto(g, "ASIG", 0, "LEN");
  RealClick(*w.CBGrupFiltro);
  EXPECT_EQ(RealFocusedControl(), w.CBGrupFiltro) << "the focus goes where it was clicked";
  ASSERT_EQ(g.RecordRows(), 1);
  EXPECT_EQ(Cp1252ToUtf8(g.CellText(ColumnOf(g, "ASIG") - 1, 0)), "LEN");
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"LEN    "}));
  EXPECT_EQ(SavedLines(), (std::vector<std::string>{"LEN    "}));
}

// A group typed and the project saved, opened or closed at once: the save
// writes it, the others ask first.
TEST_F(TypedCellLeftTest, ACommandSeesTheTypedCell) {
  TMarcoDatos& w = SchoolWithALine();
  ASSERT_EQ(SavedLines(), (std::vector<std::string>{"MAT 1A GAR A1 4"}));
  TypeInto(*w.DBGridAsig, "GRUP", 0, "2B");
  EXPECT_EQ(SavedLines(), (std::vector<std::string>{"MAT 2B GAR A1 4"}));
  const struct {
    const char* how;
    const char* typed;
    std::function<void()> run;
  } commands[] = {
      {"Abrir datos", "3C", [&] { Click("MAbrirDatos"); }},
      {"closing the program", "4D", [&] { main->Close(); }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.how);
    TypeInto(*w.DBGridAsig, "GRUP", 0, c.typed);
    EXPECT_EQ(SaveQuestions(c.run), 1);
    EXPECT_EQ(ModelLines(), (std::vector<std::string>{std::string("MAT ") + c.typed + " GAR A1 4"}));
  }
}

// An existing line's hours, then a new line's subject, typed and "Editar >
// Insertar línea" chosen with the cell still open: each reaches its line
// (beside the lines inserted), which the saved file holds.
TEST_F(TypedCellLeftTest, InsertingALineKeepsTheTypedCell) {
  TMarcoDatos& w = SchoolWithALine();
  TDBGrid& g = *w.DBGridAsig;
  const auto holds = [](const std::vector<std::string>& lines, const char* line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  TypeInto(g, "NHORAS", 0, "5");
  Click("MInsertar");
  EXPECT_FALSE(g.EditorMode());
  EXPECT_TRUE(holds(ModelLines(), "MAT 1A GAR A1 5"));
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealKey(VK_END, ssCtrl);
  RealKey(VK_DOWN);
  RealType("LEN");
  ASSERT_TRUE(g.EditorMode());
  Click("MInsertar");
  for (const std::vector<std::string>& lines : {ModelLines(), SavedLines()}) {
    EXPECT_TRUE(holds(lines, "MAT 1A GAR A1 5"));
    EXPECT_TRUE(holds(lines, "LEN    "));
  }
}

// A value its column refuses, then a command, a click on another control
// or on another page's tab: the column's message once, and the command or
// the move given up, the text left in the cell for correction.
TEST_F(TypedCellLeftTest, ARefusedCellKeepsItsTextAndStopsWhatLeavesIt) {
  TMarcoDatos& w = SchoolWithALine();
  TDBGrid& g = *w.DBGridAsig;
  const struct {
    const char* how;
    std::function<void()> leave;
  } leavings[] = {
      {"Salvar datos", [&] { Click("MSalvarDatos"); }},
      {"Insertar línea", [&] { Click("MInsertar"); }},
      {"a click on the filter bar", [&] { RealClick(*w.CBGrupFiltro); }},
      {"a click on another page's tab", [&] { ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent)); }},
  };
  for (const auto& l : leavings) {
    SCOPED_TRACE(l.how);
    TypeInto(g, "SESI", 0, "2x");
    Application->MessageBoxes.clear();
    l.leave();
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(Application->MessageBoxes[0].Text),
              "Sesiones: \"2x\" no es un valor válido para este campo: admite una cifra por sesión, sus horas, "
              "con ½ detrás para media hora.");
    EXPECT_EQ(w.PageControl->ActivePage(), w.TabAsig);
    ASSERT_TRUE(g.EditorMode());
    EXPECT_EQ(g.ActiveEditor()->Text(), "2x");
    EXPECT_EQ(RealFocusedControl(), g.ActiveEditor());
    EXPECT_FALSE(std::filesystem::exists(start.Path() + "/dejado.dat"));
    EXPECT_EQ(ModelLines(), (std::vector<std::string>{"MAT 1A GAR A1 4"}));
    RealKey(VK_ESCAPE);
  }
}

}  // namespace
