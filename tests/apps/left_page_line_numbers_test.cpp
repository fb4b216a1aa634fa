// A faulty line, then the page of a teacher, group, room or connection
// whose lines come after it, or "Asignaturas" filtered to them, is left:
// the error list names the line by its place among all lines, its double
// click goes there, and asig.dbf, in the working folder and exported,
// numbers every line once. A record's page still counts its own lines
// 1..k; the filtered "Asignaturas" shows each line's own number.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "exchange/exchange_export.h"
#include "kernel/checks/checks.h"
#include "kernel/checks/table_numbering.h"
#include "mainwindow/child_windows.h"
#include "platform/forms/dialogs.h"
#include "storage/project_file.h"

namespace {

// A page with a record panel over the lines of its record, and the record
// whose lines come after the faulty one.
struct TLinesPage {
  const char* name;
  TTabSheet* TMarcoDatos::*tab;
  TDBGrid* TMarcoDatos::*grid;
  TDBNavigator* TMarcoDatos::*navigator;  // null: the first record is the one
  const char* owner;
};

void PrintTo(const TLinesPage& page, std::ostream* os) { *os << page.name; }

class LeftPageLineNumbersTest : public RealTypingTest, public ::testing::WithParamInterface<TLinesPage> {
 protected:
  // Teachers ROD and GAR, groups 1A and 2B, rooms A1 and A2, and four
  // lines typed on "Asignaturas", in subject order: the second has 99
  // hours; the last two are GAR's, 2B's, A2's and connection 001's. A
  // sound school names its subjects, gives the second line 2 hours, every
  // line two sessions of 1, and connects no line: none is faulty.
  TMarcoDatos& School(bool sound = false) {
    TMarcoDatos& w = NewSchool();
    if (sound) TypeSubjects(w, {"ANA\tAN\tAnatomía", "BIO\tBI\tBiología", "CUL\tCU\tCultura", "DIB\tDI\tDibujo"});
    const auto records = [&](TTabSheet* tab, TDBNavigator* navigator, TDBEdit* abbrev, const char* first,
                             const char* second) {
      if (!RealClickTab(*w.PageControl, *tab)) throw std::logic_error("no record page");
      for (const char* code : {first, second}) TypeRecord(navigator, {{abbrev, code}});
    };
    records(w.TabProfes, w.wwDBNavigator1, w.wwDBEditAbrevProf, "ROD", "GAR");
    records(w.TabGrupos, w.wwDBNavigator2, w.wwDBEditAbrevGrup, "1A", "2B");
    records(w.TabAulas, w.wwDBNavigator3, w.wwDBEditAbrevAula, "A1", "A2");
    if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
    TDBGrid& g = *w.DBGridAsig;
    const char* sessions = sound ? "11" : "";
    const char* connection = sound ? "" : "001";
    const std::vector<std::vector<const char*>> lines = {
        {"ANA", "1A", "ROD", "A1", "2", sessions, ""},
        {"BIO", "1A", "ROD", "A1", sound ? "2" : "99", sessions, ""},
        {"CUL", "2B", "GAR", "A2", "2", sessions, connection},
        {"DIB", "2B", "GAR", "A2", "2", sessions, connection}};
    const char* fields[] = {"ASIG", "GRUP", "PROF", "AULA0", "NHORAS", "SESI", "NCON"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == 0 && !ClickField(g, "ASIG", 0)) throw std::logic_error("no row");
      if (i > 0) {
        RealKey(VK_END, ssCtrl);
        RealKey(VK_DOWN);
      }
      for (std::size_t f = 0; f < lines[i].size(); ++f) {
        if (!*lines[i][f]) continue;
        TabTo(g, fields[f]);
        RealType(lines[i][f]);
      }
    }
    RealKey(VK_UP);
    return w;
  }
  // The page's record panel on the record of that abbreviation.
  static void GoToOwner(TMarcoDatos& w, const TLinesPage& page) {
    if (!page.navigator) return;
    TDBNavigator& navigator = *(w.*page.navigator);
    RealClick(*navigator.Button(nbFirst));
    for (int i = 0; i < 3 && ColumnText(w.PrefOwnerTable, "ABREV") != page.owner; ++i)
      RealClick(*navigator.Button(nbNext));
  }
  // The error list's text that holds a part; "" when none.
  static std::string ErrorText(const TDBGrid& errors, const std::string& part, int* row = nullptr) {
    for (int r = 0; r < errors.RecordRows(); ++r) {
      const std::string text = Cp1252ToUtf8(errors.CellText(0, r));
      if (text.find(part) == std::string::npos) continue;
      if (row) *row = r;
      return text;
    }
    return "";
  }
  // The N of every row of an asig.dbf, in ascending order.
  static std::vector<int> Numbers(const std::string& folder) {
    TTable table;
    table.SetDatabaseName(folder);
    table.SetTableName("asig.dbf");
    table.Open();
    std::vector<int> numbers;
    for (table.First(); !table.Eof(); table.Next()) numbers.push_back(table.FieldByName("N")->AsInteger());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
  static std::vector<std::string> Column(const TDBGrid& grid, const std::string& field) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.RecordRows(); ++r) texts.push_back(grid.CellText(ColumnOf(grid, field) - 1, r));
    return texts;
  }
  std::string File() const { return start.Path() + "/lineas.dat"; }
  void FilteredPageNumbersEveryLineAmongAllLines(void (*filter)(TMarcoDatos&));
  // Salvar datos: the file's lines keep one number each and read back as
  // the model held them.
  void SaveAndReadBack();
};

using Strings = std::vector<std::string>;

const std::vector<int> EveryLineOnce = {1, 2, 3, 4};

void LeftPageLineNumbersTest::SaveAndReadBack() {
  DialogAnswers.push_back({true, File(), clBlack, {}});
  Click("MSalvarDatos");
  DialogAnswers.clear();
  EXPECT_EQ(Numbers(start.Path()), EveryLineOnce) << "saved";
  const std::vector<std::string> saved = ModelLines();
  ASSERT_EQ(saved.size(), 4u);
  AssignmentCount = 0;
  ASSERT_EQ(ReadDataFile(File().c_str(), false), 1);
  EXPECT_EQ(ModelLines(), saved);
}

TEST_P(LeftPageLineNumbersTest, TheErrorListNamesTheLineAmongAllLines) {
  const TLinesPage& page = GetParam();
  TMarcoDatos& w = School();
  TDBGrid& errors = *w.gridErrores;
  TDBGrid& lines = *(w.*page.grid);
  const std::string wrongHours = "Nº de horas incorrecto en línea nº 2";
  for (const char* when : {"first", "again"}) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *(w.*page.tab)));
    GoToOwner(w, page);
    ASSERT_EQ(Column(lines, "ASIG"), (Strings{"CUL", "DIB"})) << page.owner << "'s lines";
    EXPECT_EQ(Column(lines, "N"), (Strings{"1", "2"}));
    EXPECT_EQ(Numbers(start.Path()), EveryLineOnce) << "on the page";
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));
    EXPECT_EQ(ErrorText(errors, "horas incorrecto"), wrongHours);
    EXPECT_EQ(Numbers(start.Path()), EveryLineOnce) << "page left";
  }
  ASSERT_EQ(Exportar(), 1);
  EXPECT_EQ(Numbers(start.Path() + "/Export"), EveryLineOnce) << "exported";

  int row = -1;
  ASSERT_EQ(ErrorText(errors, "horas incorrecto", &row), wrongHours);
  ASSERT_TRUE(RealDblClickCell(errors, 1, errors.FixedRows() + row));
  ASSERT_EQ(w.PageControl->ActivePage(), w.TabAsig);
  EXPECT_EQ(Current(*w.DBGridAsig, "ASIG"), "BIO");
  EXPECT_EQ(w.DBGridAsig->SelectedFieldName(), "NHORAS");

  SaveAndReadBack();
}

// "Insertar línea" on a teacher's line: the new line stands beside it, the
// page counts the three 1..3, and once the page is left every line of the
// table still has a number of its own and the faulty one its place.
TEST_F(LeftPageLineNumbersTest, ALineInsertedOnTheTeachersPageIsCountedWhereItShows) {
  TMarcoDatos& w = School();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  GoToOwner(w, {"teachers", &TMarcoDatos::TabProfes, &TMarcoDatos::DBGridAsigProf, &TMarcoDatos::wwDBNavigator1,
                "GAR"});
  TDBGrid& lines = *w.DBGridAsigProf;
  ASSERT_TRUE(ClickField(lines, "ASIG", 1));
  Click("MInsertar");
  ASSERT_EQ(lines.RecordRows(), 3);
  TabTo(lines, "ASIG");
  ASSERT_EQ(Current(lines, "ASIG"), "-") << "the new line";
  RealType("CAB");
  RealKey(VK_UP);
  EXPECT_EQ(Numbers(start.Path()), (std::vector<int>{1, 2, 3, 4, 5})) << "on the page";
  EXPECT_EQ(Column(lines, "ASIG"), (Strings{"CUL", "DIB", "CAB"}));
  EXPECT_EQ(Column(lines, "N"), (Strings{"1", "2", "3"}));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));
  EXPECT_EQ(ErrorText(*w.gridErrores, "horas incorrecto"), "Nº de horas incorrecto en línea nº 2");
  EXPECT_EQ(Numbers(start.Path()), (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  EXPECT_EQ(Column(lines, "ASIG"), (Strings{"CAB", "CUL", "DIB"})) << "in subject order again";
  EXPECT_EQ(Column(lines, "N"), (Strings{"1", "2", "3"}));
}

// "Asignaturas" filtered to 2B's lines hides ANA and BIO; DIB, shown
// second, is the fourth line.
void LeftPageLineNumbersTest::FilteredPageNumbersEveryLineAmongAllLines(void (*filter)(TMarcoDatos&)) {
  TMarcoDatos& w = School(true);
  TDBGrid& g = *w.DBGridAsig;
  filter(w);
  ASSERT_EQ(Column(g, "ASIG"), (Strings{"CUL", "DIB"}));
  EXPECT_EQ(Column(g, "N"), (Strings{"3", "4"}));
  EXPECT_EQ(Numbers(start.Path()), EveryLineOnce) << "filtered";

  ASSERT_TRUE(ClickField(g, "NHORAS", 1));
  RealType("99\t");
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));
  TDBGrid& errors = *w.gridErrores;
  const std::string wrongHours = "Nº de horas incorrecto en línea nº 4";
  EXPECT_EQ(ErrorText(errors, "horas incorrecto"), wrongHours);
  EXPECT_EQ(Numbers(start.Path()), EveryLineOnce) << "page left";
  ASSERT_EQ(Exportar(), 1);
  EXPECT_EQ(Numbers(start.Path() + "/Export"), EveryLineOnce) << "exported";

  int row = -1;
  ASSERT_EQ(ErrorText(errors, "horas incorrecto", &row), wrongHours);
  ASSERT_TRUE(RealDblClickCell(errors, 1, errors.FixedRows() + row));
  ASSERT_EQ(w.PageControl->ActivePage(), w.TabAsig);
  EXPECT_EQ(Current(g, "ASIG"), "DIB");
  EXPECT_EQ(g.SelectedFieldName(), "NHORAS");

  SaveAndReadBack();
}

TEST_F(LeftPageLineNumbersTest, TheAssignmentPageFilteredByItsBarNumbersEveryLineAmongAllLines) {
  FilteredPageNumbersEveryLineAmongAllLines([](TMarcoDatos& w) {
    RealClick(*w.CBGrupFiltro);
    RealType("2B");
  });
}

TEST_F(LeftPageLineNumbersTest, TheAssignmentPageFilteredByTheDialogNumbersEveryLineAmongAllLines) {
  FilteredPageNumbersEveryLineAmongAllLines([](TMarcoDatos& w) {
    Application->OnModalShow = [](TForm& form) {
      auto& fields = *static_cast<TListBox*>(form.FindComponent("LBCampos"));
      const std::vector<std::string> names = fields.Items().Lines();
      fields.ClickItem(static_cast<int>(std::find(names.begin(), names.end(), "GRUP") - names.begin()));
      RealClick(*static_cast<TEdit*>(form.FindComponent("EValor")));
      RealType("2B");
      RealClick(*static_cast<TButton*>(form.FindComponent("OKBtn")));
    };
    ASSERT_TRUE(ClickField(*w.DBGridAsig, "ASIG", 0));
    RealKey('F', ssCtrl);
    Application->OnModalShow = nullptr;
  });
}

// "Asignaturas" sorted or not by its "Prof." title, another page visited,
// perhaps sorted by its hours title, and left; the error's double click
// from another page or from "Asignaturas": the list, the jump and the
// grid's N name one line, numbered as "Asignaturas" lists it.
TEST_F(LeftPageLineNumbersTest, TheListTheJumpAndTheGridNameOneLineWhateverTheSorts) {
  struct TCase {
    const char* name;
    TTabSheet* TMarcoDatos::*page;
    TDBGrid* TMarcoDatos::*grid;
    bool byTeacher;   // "Asignaturas" sorted by its teacher title
    bool pageByHours; // the page left sorted by its hours title
    bool fromLines;   // the double click with "Asignaturas" in front
    const char* line; // BIO's number
  };
  const TCase cases[] = {
      {"teachers", &TMarcoDatos::TabProfes, &TMarcoDatos::DBGridAsigProf, true, false, false, "4"},
      {"groups", &TMarcoDatos::TabGrupos, &TMarcoDatos::DBGridAsigGrup, true, false, false, "4"},
      {"rooms", &TMarcoDatos::TabAulas, &TMarcoDatos::DBGridAsigAula, true, false, true, "4"},
      {"connections", &TMarcoDatos::TabConex, &TMarcoDatos::DBGridConex, true, false, false, "4"},
      {"teachers by hours", &TMarcoDatos::TabProfes, &TMarcoDatos::DBGridAsigProf, false, true, false, "2"},
      {"both sorted", &TMarcoDatos::TabProfes, &TMarcoDatos::DBGridAsigProf, true, true, true, "4"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TStartSorts sorts;
    TMarcoDatos& w = School();
    TDBGrid& g = *w.DBGridAsig;
    if (c.byTeacher) {
      ASSERT_TRUE(RealClickCell(g, ColumnOf(g, "PROF"), 0));
    }
    ASSERT_TRUE(RealClickTab(*w.PageControl, *(w.*c.page)));
    TDBGrid& lines = *(w.*c.grid);
    if (c.pageByHours) {
      ASSERT_TRUE(RealClickCell(lines, ColumnOf(lines, "NHORAS"), 0));
    }
    EXPECT_EQ(Numbers(start.Path()), EveryLineOnce) << "on the page";
    ASSERT_TRUE(RealClickTab(*w.PageControl, c.fromLines ? *w.TabAsig : *w.TabComent));
    TDBGrid& errors = *w.gridErrores;
    const std::string wrongHours = std::string("Nº de horas incorrecto en línea nº ") + c.line;
    int row = -1;
    ASSERT_EQ(ErrorText(errors, "horas incorrecto", &row), wrongHours);
    EXPECT_EQ(Numbers(start.Path()), EveryLineOnce) << "page left";
    ASSERT_TRUE(RealDblClickCell(errors, 1, errors.FixedRows() + row));
    ASSERT_EQ(w.PageControl->ActivePage(), w.TabAsig);
    EXPECT_EQ(Current(g, "ASIG"), "BIO");
    EXPECT_EQ(Current(g, "N"), c.line);
    EXPECT_EQ(Column(g, "N"), (Strings{"1", "2", "3", "4"}));
  }
}

// A check's finding about a line while "Asignaturas" is filtered: the
// line shown is jumped to among the rows shown; a hidden one brings every
// line on show.
TEST_F(LeftPageLineNumbersTest, TheJumpOnAFilteredAssignmentPageFindsTheLineByItsNumber) {
  struct TCase {
    int line;
    const char* subject;
    std::size_t shown;
  };
  for (const TCase& c : {TCase{2, "CUL", 2}, TCase{3, "DIB", 2}, TCase{0, "ANA", 4}}) {
    SCOPED_TRACE(c.subject);
    TMarcoDatos& w = School(true);
    TDBGrid& g = *w.DBGridAsig;
    RealClick(*w.CBGrupFiltro);
    RealType("2B");
    ASSERT_EQ(Column(g, "ASIG"), (Strings{"CUL", "DIB"}));
    ASSERT_TRUE(ClickField(g, "ASIG", 0));
    AddError("ADVERTENCIAS", "", -1, -1);
    AddError(("huecos insuficiente para asig. " + std::to_string(c.line + 1)).c_str(), "ASIG", c.line, -1);
    AdjustPanes();
    TDBGrid& errors = *w.gridErrores;
    int row = -1;
    ASSERT_NE(ErrorText(errors, "huecos insuficiente", &row), "");
    ASSERT_TRUE(RealDblClickCell(errors, 1, errors.FixedRows() + row));
    EXPECT_EQ(Current(g, "ASIG"), c.subject);
    EXPECT_EQ(Current(g, "N"), std::to_string(c.line + 1));
    EXPECT_EQ(Column(g, "ASIG").size(), c.shown);
  }
}

// A line typed at the end of "Asignaturas" filtered to 2B takes a number of
// its own at once: in the working table and in an export from the page.
TEST_F(LeftPageLineNumbersTest, ALineTypedOnAFilteredPageTakesANumberOfItsOwn) {
  TMarcoDatos& w = School(true);
  TDBGrid& g = *w.DBGridAsig;
  RealClick(*w.CBGrupFiltro);
  RealType("2B");
  ASSERT_EQ(Column(g, "ASIG"), (Strings{"CUL", "DIB"}));
  ASSERT_TRUE(ClickField(g, "ASIG", 1));
  RealKey(VK_END, ssCtrl);
  RealKey(VK_DOWN);
  TabTo(g, "ASIG");
  RealType("ANA");
  TabTo(g, "NHORAS");
  RealType("2");
  RealKey(VK_UP);
  const std::vector<int> five = {1, 2, 3, 4, 5};
  EXPECT_EQ(Numbers(start.Path()), five) << "typed";
  ASSERT_EQ(Exportar(), 1);
  EXPECT_EQ(Numbers(start.Path() + "/Export"), five) << "exported";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LeftPageLineNumbersTest,
    ::testing::Values(
        TLinesPage{"teachers", &TMarcoDatos::TabProfes, &TMarcoDatos::DBGridAsigProf, &TMarcoDatos::wwDBNavigator1,
                   "GAR"},
        TLinesPage{"groups", &TMarcoDatos::TabGrupos, &TMarcoDatos::DBGridAsigGrup, &TMarcoDatos::wwDBNavigator2,
                   "2B"},
        TLinesPage{"rooms", &TMarcoDatos::TabAulas, &TMarcoDatos::DBGridAsigAula, &TMarcoDatos::wwDBNavigator3,
                   "A2"},
        TLinesPage{"connections", &TMarcoDatos::TabConex, &TMarcoDatos::DBGridConex, nullptr, "001"}),
    [](const ::testing::TestParamInfo<TLinesPage>& info) { return std::string(info.param.name); });

}  // namespace
