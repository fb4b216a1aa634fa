// The preferences panel of "Asignaturas" shows the line under the grid
// when the filter bar or dialog, a sort or the error list's jump changes
// the line on its first row; a macro typed there is that line's, in the
// saved file. Coming back to the window keeps the grid's cell.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentry/form_buscar.h"
#include "kernel/checks/checks.h"
#include "platform/core/message_box.h"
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
  static std::string PanelLine() {
    const TFormPref& pref = Preferences();
    if (pref.OwnerKind != 's' || !pref.Assignment) return "not a line";
    return FieldString(pref.Assignment->SubjectCode, 5);
  }
  // The panel's caption, "ABR >> Name".
  static std::string PanelCaption() { return Cp1252ToUtf8(Preferences().stNombre->Caption()); }
  std::string File() const { return start.Path() + "/panel.dat"; }
  // "Vx(0,1)" typed into the panel's macro line, Return, "Salvar datos":
  // the line of one subject holds it, in the model and in the file read
  // back, and the line of another nothing.
  void TypedMacroIsTheLines(const char* holder, const char* other) {
    RealClick(*Preferences().EditPref, 10, 10);
    RealType("Vx(0,1)");
    RealKey(VK_RETURN);
    DialogAnswers.push_back({true, File(), clBlack, {}});
    Click("MSalvarDatos");
    DialogAnswers.clear();
    const std::string typed = LineConditions(holder);
    EXPECT_NE(typed, "");
    EXPECT_EQ(LineConditions(other), "");
    AssignmentCount = 0;
    ASSERT_EQ(ReadDataFile(File().c_str(), false), 1);
    EXPECT_EQ(LineConditions(holder), typed) << "read back";
    EXPECT_EQ(LineConditions(other), "") << "read back";
  }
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

// The filter dialog's condition "ASIG = text", set when it shows.
void AnswerFilterDialog(const char* text) {
  Application->OnModalShow = [text](TForm& form) {
    auto& fields = *static_cast<TListBox*>(form.FindComponent("LBCampos"));
    const std::vector<std::string> names = fields.Items().Lines();
    fields.ClickItem(static_cast<int>(std::find(names.begin(), names.end(), "ASIG") - names.begin()));
    RealClick(*static_cast<TEdit*>(form.FindComponent("EValor")));
    RealType(text);
    RealClick(*static_cast<TButton*>(form.FindComponent("OKBtn")));
  };
}

// The grid on its first row, ANA's line, whose record changes: a filter
// or a jump brings another line onto that row, a sort another line onto
// it and ANA's line, the grid's still, lower down, the model's slots
// reordered. The panel reads the grid's line, and a macro typed there is
// that line's, not the other's.
TEST_F(PanelFollowsLineTest, ThePanelFollowsTheGridsLineWhenTheFirstRowChanges) {
  struct TCase {
    const char* name;
    std::function<void(TMarcoDatos&)> move;
    const char* line;     // the grid's line then
    const char* caption;  // the panel's caption then
    const char* left;     // the other line
  };
  const TCase cases[] = {
      {"filter dialog by Ctrl+F",
       [](TMarcoDatos&) {
         AnswerFilterDialog("GEH");
         RealKey('F', ssCtrl);
         Application->OnModalShow = nullptr;
       },
       "GEH", "GEH >> Geografía", "ANA"},
      {"filter dialog by the tool bar",
       [this](TMarcoDatos&) {
         AnswerFilterDialog("BYG");
         RealClick(*main->SpeedButtonFiltro);
         Application->OnModalShow = nullptr;
       },
       "BYG", "BYG >> Biología", "ANA"},
      {"sort by the hours title",
       [](TMarcoDatos& w) {
         TDBGrid& g = *w.DBGridAsig;
         if (!RealClickCell(g, ColumnOf(g, "NHORAS"), 0)) throw std::logic_error("no title");
       },
       "ANA", "ANA >> Anatomía", "GEH"},
      {"error list's jump to a line the filter bar hid",
       [](TMarcoDatos& w) {
         TypeSubjectFilter(w, "GEH");
         if (Current(*w.DBGridAsig, "ASIG") != "GEH") throw std::logic_error("not filtered");
         if (!ClickField(*w.DBGridAsig, "ASIG", 0)) throw std::logic_error("no row");
         AddError("ADVERTENCIAS", "", -1, -1);
         AddError("huecos insuficiente para asig. 1", "ASIG", 0, -1);
         AdjustPanes();
         TDBGrid& errors = *w.gridErrores;
         for (int r = 0; r < errors.RecordRows(); ++r)
           if (Cp1252ToUtf8(errors.CellText(0, r)).starts_with("huecos insuficiente")) {
             if (!RealDblClickCell(errors, 1, errors.FixedRows() + r)) throw std::logic_error("error not on show");
             return;
           }
         throw std::logic_error("error not listed");
       },
       "ANA", "ANA >> Anatomía", "GEH"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TStartSorts sorts;
    Application->MessageBoxAnswers = {IDNO};  // not saving the school before
    TMarcoDatos& w = School();
    Application->MessageBoxAnswers.clear();
    TDBGrid& g = *w.DBGridAsig;
    ASSERT_EQ(Current(g, "ASIG"), "ANA");
    c.move(w);
    ASSERT_EQ(Current(g, "ASIG"), c.line);
    EXPECT_EQ(PanelCaption(), c.caption);
    EXPECT_EQ(PanelLine(), c.line);
    TypedMacroIsTheLines(c.line, c.left);
  }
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
