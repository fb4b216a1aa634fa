// Rows of the connections and departments pages as a person types them,
// and the delete question of the record panels, by real keys and clicks.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/graphics.h"

namespace {

class PageRowsTest : public RealTypingTest {
 protected:
  // A field's texts down the grid's rows.
  static std::vector<std::string> Column(const TDBGrid& g, const std::string& field) {
    std::vector<std::string> texts;
    for (int r = 0; r < g.RecordRows(); ++r) texts.push_back(Cp1252ToUtf8(g.CellText(ColumnOf(g, field) - 1, r)));
    return texts;
  }
};

// A subject that sorts after the next line, typed on the connections page:
// the line keeps its row, and Down goes to the next line, adding none.
TEST_F(PageRowsTest, ALineEditedOnTheConnectionsPageKeepsItsRow) {
  TMarcoDatos& w = SchoolWithLines({{"BIO", "1A", "GAR", "A1", "2", "11"}, {"LEN", "1A", "ROD", "A1", "2", "11"}});
  for (int row : {0, 1}) {
    ASSERT_TRUE(ClickField(*w.DBGridAsig, "NCON", row));
    RealType("001\t");
  }
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabConex));
  TDBGrid& g = *w.DBGridConex;
  ASSERT_EQ(Column(g, "ASIG"), (std::vector<std::string>{"BIO", "LEN"}));
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealType("MAT");
  RealKey(VK_DOWN);
  EXPECT_EQ(Column(g, "ASIG"), (std::vector<std::string>{"MAT", "LEN"}));
  EXPECT_EQ(g.Row() - g.FixedRows(), 1);
  EXPECT_EQ(Current(g, "ASIG"), "LEN");
  EXPECT_EQ(g.DataSet()->State(), dsBrowse) << "no new line";
  RealKey(VK_DOWN);  // past the last line: a new one, as on every grid
  EXPECT_EQ(g.DataSet()->State(), dsInsert);
  RealKey(VK_ESCAPE);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"LEN 1A ROD A1 2", "MAT 1A GAR A1 2"}));
}

// The connections page sorted by its hours title: its lines keep that
// order when the page is shown again, and a line given more hours keeps
// its row until then.
TEST_F(PageRowsTest, TheConnectionsPageListsItsLinesInItsTitleSort) {
  const TStartSorts sorts;
  const std::string connectionSort = TabSortFields[seConnections];
  TMarcoDatos& w = SchoolWithLines({{"BIO", "1A", "ROD", "A1", "3", "111"}, {"LEN", "1A", "GAR", "A1", "2", "11"}});
  for (int row : {0, 1}) {
    ASSERT_TRUE(ClickField(*w.DBGridAsig, "NCON", row));
    RealType("001\t");
  }
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabConex));
  TDBGrid& g = *w.DBGridConex;
  ASSERT_EQ(Column(g, "ASIG"), (std::vector<std::string>{"BIO", "LEN"}));
  ASSERT_TRUE(RealClickCell(g, ColumnOf(g, "NHORAS"), 0));
  EXPECT_EQ(Column(g, "ASIG"), (std::vector<std::string>{"LEN", "BIO"})) << "sorted by the title";
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabConex));
  EXPECT_EQ(Column(g, "ASIG"), (std::vector<std::string>{"LEN", "BIO"})) << "shown again";
  ASSERT_TRUE(ClickField(g, "NHORAS", 0));
  RealType("4");
  TabTo(g, "SESI");
  RealType("1111");
  RealKey(VK_DOWN);
  EXPECT_EQ(Column(g, "ASIG"), (std::vector<std::string>{"LEN", "BIO"}));
  EXPECT_EQ(Column(g, "NHORAS"), (std::vector<std::string>{"4", "3"}));
  EXPECT_EQ(Current(g, "ASIG"), "BIO");
  EXPECT_EQ(g.DataSet()->State(), dsBrowse) << "no new line";
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"BIO 1A ROD A1 3", "LEN 1A GAR A1 4"}));
  TabSortFields[seConnections] = connectionSort;
}

// Every title of the lines grids shows whole, in the language's texts
// ("Conex" over the connection numbers), and the line numbers' column
// holds the four figures of a large school's lines.
TEST_F(PageRowsTest, TheLinesGridsShowTheirTitlesAndNumbersWhole) {
  TMarcoDatos& w = NewSchool();
  for (TDBGrid* g : {w.DBGridAsig, w.DBGridAsigProf, w.DBGridAsigGrup, w.DBGridAsigAula, w.DBGridConex}) {
    SCOPED_TRACE(g->Name);
    TBitmap measure(1, 1);
    TCanvas& canvas = measure.Canvas();
    canvas.Font = g->TitleFont;
    for (int c = 0; c < g->ColumnCount(); ++c) {
      std::string title = g->ColumnTitle(g->ColumnField(c));
      for (std::size_t start = 0, tilde; start <= title.size(); start = tilde + 1) {
        tilde = std::min(title.find('~', start), title.size());
        const std::string line = title.substr(start, tilde - start);
        EXPECT_GE(g->ColWidths(c + 1), canvas.TextWidth(line) + 6) << g->ColumnField(c) << " " << line;
      }
    }
    canvas.Font = g->Font();
    EXPECT_GE(g->ColWidths(ColumnOf(*g, "N")), canvas.TextWidth("9999") + 6);
  }
  EXPECT_EQ(w.DBGridAsig->ColumnTitle("NCON"), "Conex");
}

// New lines of a department, typed after a line of another page was
// current: each is numbered after the department's lines.
TEST_F(PageRowsTest, ANewDepartmentLineShowsItsOwnNumber) {
  TMarcoDatos& w = SchoolWithLines({{"BIO", "1A", "GAR", "A1", "2", "11"},
                                    {"LEN", "1A", "ROD", "A1", "2", "11"},
                                    {"MAT", "1A", "GAR", "A1", "2", "11"}});
  ASSERT_TRUE(ClickField(*w.DBGridAsig, "NHORAS", 2));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabDepart));
  TDBGrid& g = *w.DBGridAsigDepart;
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealType("MAT\t");
  for (const char* subject : {"LEN", "BIO"}) {
    RealKey(VK_END, ssCtrl);
    RealKey(VK_DOWN);
    TabTo(g, "ASIG");
    RealType(std::string(subject) + "\t");
  }
  RealKey(VK_UP);
  EXPECT_EQ(Column(g, "ASIG"), (std::vector<std::string>{"MAT", "LEN", "BIO"}));
  EXPECT_EQ(Column(g, "N"), (std::vector<std::string>{"1", "2", "3"}));
}

// The record panels' delete question bears the program's title, as the
// grids' and every other box do.
TEST_F(PageRowsTest, TheDeleteQuestionBearsTheProgramsTitle) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "4"}});
  const std::string title = Application->Title;
  Application->Title = "Tesselar. Generador de horarios ";
  const struct {
    const char* page;
    TTabSheet* TMarcoDatos::*tab;
    TDBNavigator* TMarcoDatos::*navigator;
  } panels[] = {
      {"Profesores", &TMarcoDatos::TabProfes, &TMarcoDatos::wwDBNavigator1},
      {"Grupos", &TMarcoDatos::TabGrupos, &TMarcoDatos::wwDBNavigator2},
  };
  for (const auto& p : panels) {
    SCOPED_TRACE(p.page);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *(w.*p.tab)));
    Application->MessageBoxes.clear();
    Application->MessageBoxAnswers = {IDCANCEL};
    RealClick(*(w.*p.navigator)->Button(nbDelete));
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(Application->MessageBoxes[0].Text), "¿Borrar registro actual?");
    EXPECT_EQ(Application->MessageBoxes[0].Caption, Application->Title);
  }
  Application->Title = title;
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"MAT 1A GAR A1 4"}));
}

}  // namespace
