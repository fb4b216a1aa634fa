// A double click on an error of the list, with another page in front: the
// preferences panel shows the line jumped to, and a condition typed into
// its macro line is that line's, in the model and in the saved file.
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "storage/project_file.h"

namespace {

class ErrorJumpPanelTest : public RealTypingTest {
 public:
  using RealTypingTest::ClickField;
  using RealTypingTest::RowOf;
  using RealTypingTest::Current;

 protected:
  // The error list's row whose text holds a part; -1 when none.
  static int ErrorRow(const TDBGrid& errors, const std::string& part) {
    for (int r = 0; r < errors.RecordRows(); ++r)
      if (Cp1252ToUtf8(errors.CellText(0, r)).find(part) != std::string::npos) return r;
    return -1;
  }
  std::string File() const { return start.Path() + "/salto.dat"; }
  void Save() {
    DialogAnswers.push_back({true, File(), clBlack, {}});
    Click("MSalvarDatos");
    DialogAnswers.clear();
  }
};

// The page in front when the error is double clicked: the groups' page, or
// the lines' page with another line current.
struct TFrontPage {
  const char* name;
  void (*show)(TMarcoDatos&);
};

void PrintTo(const TFrontPage& page, std::ostream* os) { *os << page.name; }

class ErrorJumpFromTest : public ErrorJumpPanelTest, public ::testing::WithParamInterface<TFrontPage> {};

TEST_P(ErrorJumpFromTest, TheMacroLineTypedAfterTheJumpIsTheJumpedLines) {
  TMarcoDatos& w = SchoolWithLines(
      {{"ANA", "1A", "GAR", "A1", "2"}, {"BIO", "1A", "ROD", "A1", "99"}, {"CUL", "1A", "GAR", "A1", "3"}},
      &TFormParaGen::CBMacrosPref);
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  GetParam().show(w);
  TDBGrid& errors = *w.gridErrores;
  const int row = ErrorRow(errors, "horas incorrecto");
  ASSERT_GE(row, 0) << "the hours are listed as wrong";
  ASSERT_TRUE(RealDblClickCell(errors, 1, errors.FixedRows() + row));
  ASSERT_EQ(w.PageControl->ActivePage(), w.TabAsig);
  ASSERT_EQ(Current(*w.DBGridAsig, "ASIG"), "BIO");
  EXPECT_EQ(w.DBGridAsig->SelectedFieldName(), "NHORAS");
  TFormPref& pref = Preferences();
  EXPECT_EQ(pref.OwnerKind, 's');
  ASSERT_NE(pref.Assignment, nullptr);
  EXPECT_EQ(FieldString(pref.Assignment->SubjectCode, 5), "BIO");
  RealClick(*pref.EditPref, 10, 10);
  RealType("Lx(1,2)");
  Save();
  const std::string typed = LineConditions("BIO");
  EXPECT_NE(typed, "");
  for (const char* other : {"ANA", "CUL"}) EXPECT_EQ(LineConditions(other), "") << other;
  AssignmentCount = 0;
  ASSERT_EQ(ReadDataFile(File().c_str(), false), 1);
  EXPECT_EQ(LineConditions("BIO"), typed);
  for (const char* other : {"ANA", "CUL"}) EXPECT_EQ(LineConditions(other), "") << other;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ErrorJumpFromTest,
    ::testing::Values(TFrontPage{"groups", [](TMarcoDatos&) {}},
                      TFrontPage{"lines", [](TMarcoDatos& w) {
                                   ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
                                   TDBGrid& g = *w.DBGridAsig;
                                   using T = ErrorJumpPanelTest;
                                   ASSERT_TRUE(T::ClickField(g, "NHORAS", T::RowOf(g, "ASIG", "CUL")));
                                   ASSERT_EQ(T::Current(g, "ASIG"), "CUL");
                                 }}));

}  // namespace
