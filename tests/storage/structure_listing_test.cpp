// The structure listing on a small school: a page per teacher, group or
// room with the assignment lines that name it, on the data window's page.
#include <map>
#include <string>
#include <vector>

#include "data_module_fixture.h"
#include "platform/reports/page_model.h"
#include "platform/reports/report.h"
#include "platform/text/cp1252.h"
#include "storage/structure_listing.h"

namespace {

// Plays the data window with empty copies, so nothing reaches the model through it. Only Page
// matters: a test sets it to choose whether teachers, groups or rooms are listed.
class TPageLink : public TDataEntryLink {
 public:
  void AssignmentsToTable() override {}
  void TeacherAssignmentsToTable() override {}
  void TeacherRecordToModel(int) override {}
  void GroupRecordToModel(int) override {}
  void RoomRecordToModel(int) override {}
  void AssignmentRecordToModel(int) override {}
  void ShowLinePreferences() override {}
  std::string ActivePageName() const override { return Page; }
  std::string FilterText(TAssignmentFilter) const override { return ""; }
  std::string Page;
};

// What one printed page shows.
struct TListedPage {
  std::string Abbrev;
  std::string Name;
  std::vector<std::string> Lines;  // the numbers of the assignment lines
  bool operator==(const TListedPage&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TListedPage. A failed comparison then prints P1 'Ana' [1 3 ] instead of raw bytes.
void PrintTo(const TListedPage& p, std::ostream* os) {
  *os << p.Abbrev << " '" << p.Name << "' [";
  for (const std::string& n : p.Lines) *os << n << " ";
  *os << "]";
}

class StructureListingTest : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    SetDataEntryLink(&link);
    // Stands in for the page setup dialog: a Tag of 1 on the form means the user confirmed. The
    // hook is global, which is why TearDown clears it.
    PageSetUpQuestion = [](TForm& form, TReport&) { form.Tag = 1; };
    Rows("NomAsg.dbf", {{{"ABREV", "MAT"}, {"NOMBRE", "Matemáticas"}}, {{"ABREV", "LEN"}, {"NOMBRE", "Lengua"}}});
    Rows("prof.dbf", {{{"ABREV", "P1"}, {"NOMBRE", "Ana"}},
                      {{"ABREV", "P2"}, {"NOMBRE", "Luis"}},
                      {{"ABREV", "P3"}, {"NOMBRE", "Sin clases"}}});
    Rows("grup.dbf", {{{"ABREV", "1A"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}},
                      {{"ABREV", "1B"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "B"}}});
    Rows("aula.dbf", {{{"ABREV", "A1"}, {"NOMBRE", "Aula uno"}}, {{"ABREV", "A2"}, {"NOMBRE", "Aula dos"}}});
    Rows("asig.dbf", {{{"N", "1"}, {"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "P1"}, {"AULA0", "A1"}},
                      {{"N", "2"}, {"ASIG", "LEN"}, {"GRUP", "1B"}, {"PROF", "P2"}, {"AULA0", "A2"},
                       {"AULA1", "A1"}},
                      {{"N", "3"}, {"ASIG", "LEN"}, {"GRUP", "1A"}, {"PROF", "P1"}, {"AULA0", "A2"}}});
  }
  void TearDown() override {
    PageSetUpQuestion = nullptr;
    DataModuleTest::TearDown();
  }

  using TRow = std::map<std::string, std::string>;
  // Writes through a table object of its own, not the data module's, so the module's events do not
  // renumber or refuse the rows. Values are UTF-8 literals and are stored as Windows-1252; fields
  // not named in a row are left unset.
  void Rows(const std::string& table, const std::vector<TRow>& rows) {
    auto t = Open(table);
    for (const TRow& row : rows) {
      t->Append();
      for (const auto& [field, value] : row) t->FieldByName(field)->SetAsString(Utf8ToCp1252(value));
      t->Post();
    }
  }

  static std::string Text(const TReportPage& page, const char* name) {
    const auto items = page.Named(name);
    return items.empty() ? "<none>" : Cp1252ToUtf8(items.front()->Text());
  }

  // Turns the prepared report into comparable values, so Prepare must have run. QRExpr1 is placed
  // once per assignment line, and its texts are collected in page order; a page without lines
  // gives an empty list.
  static std::vector<TListedPage> Listed(const TFormEstructPr& form) {
    std::vector<TListedPage> listed;
    for (const TReportPage& page : form.QR->Pages()) {
      TListedPage p{Text(page, "QRExprAbrev"), Text(page, "QRExprNombre"), {}};
      for (const TPlacedItem* n : page.Named("QRExpr1")) p.Lines.push_back(n->Text());
      listed.push_back(p);
    }
    return listed;
  }

  TPageLink link;
};

struct TPageCase {
  const char* Page;
  const char* Title;
  std::vector<TListedPage> Pages;
};

TEST_F(StructureListingTest, EachRecordOfThePageGetsAPageWithTheLinesThatNameIt) {
  // Groups have no name field in these rows, so their pages show shift, level, course and group
  // joined by two blanks: M, ESO, 1 and A give "M  ESO  1  A".
  const TPageCase cases[] = {
      {"TabProfes", "Lista de profesores", {{"P1", "Ana", {"1", "3"}}, {"P2", "Luis", {"2"}}, {"P3", "Sin clases", {}}}},
      {"TabGrupos", "Lista de grupos", {{"1A", "M  ESO  1  A", {"1", "3"}}, {"1B", "M  ESO  1  B", {"2"}}}},
      // Line 2 has A1 as its second room only.
      {"TabAulas", "Lista de aulas", {{"A1", "Aula uno", {"1"}}, {"A2", "Aula dos", {"2", "3"}}}},
  };
  for (const TPageCase& c : cases) {
    SCOPED_TRACE(c.Page);
    link.Page = c.Page;
    TFormEstructPr form(nullptr);
    // Set by the hook from SetUp, which shows that the constructor itself asks the question.
    EXPECT_EQ(form.Tag, 1);
    ASSERT_TRUE(form.QR->Prepare());
    EXPECT_EQ(Listed(form), c.Pages);
    EXPECT_EQ(Text(form.QR->Pages().front(), "LabelTitulo"), c.Title);
  }
}

TEST_F(StructureListingTest, ALineShowsItsSubjectsNameAndRoomsAndAPageWithoutLinesItsHeadings) {
  link.Page = "TabProfes";
  TFormEstructPr form(nullptr);
  ASSERT_TRUE(form.QR->Prepare());
  const TReportPages& pages = form.QR->Pages();
  // One page per teacher, P3 included; stopping here on a mismatch keeps the indexing below within
  // range.
  ASSERT_EQ(pages.size(), 3u);
  // The line stores only MAT; the full name comes from the matching row of NomAsg.dbf.
  EXPECT_EQ(Text(pages[0], "QRDBText1"), "Matemáticas");
  EXPECT_EQ(Text(pages[1], "QRExpr5"), "A2 A1 ");  // the blank after the second room stays
  const TReportPage& idle = pages[2];
  for (const auto& [name, heading] : std::map<std::string, std::string>{
           {"QRLabel13", "Nº"}, {"QRLabel14", "Asig."}, {"QRLabel17", "Aula"}, {"QRLabel23", "SesionesCon"}})
    EXPECT_EQ(Text(idle, name.c_str()), heading) << name;
  EXPECT_TRUE(idle.Named("QRExpr1").empty());
}

TEST_F(StructureListingTest, WithoutTheQuestionAnsweredTheFormIsNotConfirmed) {
  // Replaces the hook from SetUp with one that leaves the form alone, so Tag keeps its initial 0.
  PageSetUpQuestion = [](TForm&, TReport&) {};
  link.Page = "TabProfes";
  TFormEstructPr refused(nullptr);
  EXPECT_EQ(refused.Tag, 0);
  EXPECT_TRUE(refused.QR->Prepare()) << "the report is built all the same";
}

}  // namespace
