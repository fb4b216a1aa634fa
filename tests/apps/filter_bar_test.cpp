// The filter bar of "Asignaturas" through real keys: it filters the lines
// once they are sound and says why not, whole on the status line, while
// one is faulty; its boxes show the filter in force, and the line panel
// the grid's line, whatever lifted the filter.
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"

namespace {

class FilterBarTest : public RealTypingTest {
 protected:
  // The subjects column of the rows on show.
  static std::vector<std::string> Subjects(const TDBGrid& g) { return Rows(g, {"ASIG"}); }
  std::string Status() const { return Cp1252ToUtf8(main->StatusLine->Panels(0)->Text()); }

  // Subjects ANA, ING and MAT, groups 1EA and 1EB, and the sound lines
  // "ANA 1EB", "ING 1EA", "MAT 1EA" typed on "Asignaturas", filtered to
  // 1EA by the bar's group box; the grid on ING's hours.
  TMarcoDatos& FilteredTo1EA() {
    TMarcoDatos& w = NewSchool();
    TypeSubjects(w, {"ANA\tAN\tAnatomía", "ING\tIN\tInglés", "MAT\tMA\tMatemáticas"});
    if (!RealClickTab(*w.PageControl, *w.TabGrupos)) throw std::logic_error("no group tab");
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1EA"}});
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1EB"}});
    if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
    TDBGrid& g = *w.DBGridAsig;
    const char* lines[][2] = {{"ANA", "1EB"}, {"ING", "1EA"}, {"MAT", "1EA"}};
    for (const auto& line : lines) {
      if (&line == &lines[0] && !ClickField(g, "ASIG", 0)) throw std::logic_error("no row");
      if (&line != &lines[0]) {
        RealKey(VK_END, ssCtrl);
        RealKey(VK_DOWN);
      }
      TabTo(g, "ASIG");
      RealType(line[0]);
      TabTo(g, "GRUP");
      RealType(line[1]);
      TabTo(g, "NHORAS");
      RealType("2");
      TabTo(g, "SESI");
      RealType("11");
    }
    RealKey(VK_UP);
    RealClick(*w.CBGrupFiltro);
    RealKey(VK_DOWN);  // from the empty item to 1EA
    if (Subjects(g) != std::vector<std::string>{"ING", "MAT"}) throw std::logic_error("not filtered to 1EA");
    if (!ClickField(g, "NHORAS", 0)) throw std::logic_error("no first row");
    return w;
  }
  // The line the preferences panel shows.
  static std::string PanelLine() {
    const TFormPref& pref = Preferences();
    return pref.OwnerKind == 's' && pref.Assignment ? FieldString(pref.Assignment->SubjectCode, 5) : "not a line";
  }
  static std::vector<std::string> BarTexts(const TMarcoDatos& w) {
    std::vector<std::string> texts;
    for (const TComboBox* box : {w.CBAsigFiltro, w.CBProfFiltro, w.CBGrupFiltro, w.CBAulaFiltro, w.CBConexFiltro})
      texts.push_back(box->Text());
    return texts;
  }
  const std::vector<std::string> noFilter = {"", "", "", "", ""};
};

// ING's hours made 99 (a faulty line), Return, Down; then 1EB chosen in
// the group box: the change is refused and every line shows, the bar
// empty, the panel on the grid's line.
TEST_F(FilterBarTest, ARefusedChangeShowsNoFilterAndThePanelTheGridsLine) {
  TMarcoDatos& w = FilteredTo1EA();
  TDBGrid& g = *w.DBGridAsig;
  RealType("99\r");
  RealKey(VK_DOWN);
  ASSERT_EQ(Current(g, "ASIG"), "MAT");
  ASSERT_EQ(PanelLine(), "MAT");
  RealClick(*w.CBGrupFiltro);
  RealKey(VK_DOWN);  // 1EB chosen
  EXPECT_EQ(Status(), "Filtro sin aplicar: hay errores en las líneas de asignaturas");
  EXPECT_FALSE(DataMod->TablaAsig->Filtered());
  EXPECT_EQ(Subjects(g), (std::vector<std::string>{"ANA", "ING", "MAT"}));
  EXPECT_EQ(BarTexts(w), noFilter);
  EXPECT_EQ(PanelLine(), Current(g, "ASIG"));
}

// The filter dialog cancelled, with no filter and with one of its own in
// force: no message, the lines, the dialog's conditions and the status
// line as they were.
TEST_F(FilterBarTest, ACancelledFilterDialogChangesAndSaysNothing) {
  TMarcoDatos& w = FilteredTo1EA();
  TDBGrid& g = *w.DBGridAsig;
  RealClick(*w.CBGrupFiltro);
  RealKey(VK_UP);  // back to the empty item: no filter
  ASSERT_EQ(Subjects(g).size(), 3u);
  ASSERT_TRUE(ClickField(g, "NHORAS", 0));
  for (const char* condition : {"", "MAT"}) {
    SCOPED_TRACE(condition);
    if (*condition) {
      Application->OnModalShow = [condition](TForm& form) {
        RealClick(*static_cast<TEdit*>(form.FindComponent("EValor")));
        RealType(condition);
        RealClick(*static_cast<TButton*>(form.FindComponent("OKBtn")));
      };
      RealKey('F', ssCtrl);
    }
    const std::vector<std::string> shown = Subjects(g);
    const int conditions = w.wwFilterDialogAsig->ConditionCount();
    const std::string status = Status(), hint = g.IndicatorButton()->Hint();
    Application->MessageBoxes.clear();
    Application->OnModalShow = [](TForm& form) { RealClick(*static_cast<TButton*>(form.FindComponent("CancelBtn"))); };
    RealKey('F', ssCtrl);
    Application->OnModalShow = nullptr;
    EXPECT_TRUE(Application->MessageBoxes.empty());
    EXPECT_EQ(Subjects(g), shown);
    EXPECT_EQ(w.wwFilterDialogAsig->ConditionCount(), conditions);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(g.IndicatorButton()->Hint(), hint);
  }
  EXPECT_EQ(Subjects(g), std::vector<std::string>{"MAT"});
}

// The same faulty line left by a click on "Grupos", and its error double
// clicked there: back on the lines, every line shows and the bar says so;
// the panel is on the line jumped to.
TEST_F(FilterBarTest, AJumpToAFaultyLineShowsEveryLineAndNoFilter) {
  TMarcoDatos& w = FilteredTo1EA();
  TDBGrid& g = *w.DBGridAsig;
  RealType("99\r");
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  TDBGrid& errors = *w.gridErrores;
  int row = -1;
  for (int r = 0; r < errors.RecordRows(); ++r)
    if (Cp1252ToUtf8(errors.CellText(0, r)).find("horas incorrecto") != std::string::npos) row = r;
  ASSERT_GE(row, 0);
  ASSERT_TRUE(RealDblClickCell(errors, 1, errors.FixedRows() + row));
  ASSERT_EQ(w.PageControl->ActivePage(), w.TabAsig);
  EXPECT_EQ(Current(g, "ASIG"), "ING");
  EXPECT_EQ(Subjects(g), (std::vector<std::string>{"ANA", "ING", "MAT"}));
  EXPECT_EQ(BarTexts(w), noFilter);
  EXPECT_EQ(PanelLine(), "ING");
}

TEST_F(FilterBarTest, TheBarFiltersOnceTheLinesAreSoundAndShowsNoFilterMeanwhile) {
  TMarcoDatos& w = NewSchool();
  TypeSubjects(w, {"MAT\tMA\tMatemáticas", "LEN\tLE\tLengua"});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  const std::vector<std::pair<const char*, const char*>> lines[] = {
      {{"NHORAS", "4"}, {"ASIG", "MAT"}}, {{"NHORAS", "2"}, {"ASIG", "XYZ"}}, {{"NHORAS", "3"}, {"ASIG", "LEN"}}};
  for (const auto& line : lines) {
    RealKey(VK_END, ssCtrl);
    RealKey(VK_DOWN);  // a new row; the untouched first one stays
    for (const auto& [field, text] : line) {
      TabTo(g, field);
      RealType(text);
    }
  }
  RealKey(VK_UP);
  ASSERT_EQ(Subjects(g).size(), 3u);

  RealClick(*w.CBAsigFiltro);
  RealType("MAT");
  EXPECT_EQ(w.CBAsigFiltro->Text(), "");  // no filter holds
  EXPECT_EQ(HasAssignmentErrors, 1);
  EXPECT_FALSE(DataMod->TablaAsig->Filtered());
  EXPECT_EQ(Subjects(g).size(), 3u);
  EXPECT_EQ(Status(), "Filtro sin aplicar: hay errores en las líneas de asignaturas");
  EXPECT_EQ(RealCutTexts(*main->StatusLine), std::vector<std::string>{});

  const int faulty = RowOf(g, "ASIG", "XYZ");
  ASSERT_GE(faulty, 0);
  ASSERT_TRUE(ClickField(g, "ASIG", faulty));
  RealType("LEN\t");
  RealClick(*w.CBAsigFiltro);
  RealType("MAT");
  EXPECT_EQ(w.CBAsigFiltro->Text(), "MAT");
  EXPECT_EQ(HasAssignmentErrors, 0);
  EXPECT_TRUE(DataMod->TablaAsig->Filtered());
  EXPECT_EQ(Subjects(g), std::vector<std::string>{"MAT"});
  EXPECT_EQ(Status(), "");
}

}  // namespace
