// The preferences panel beside lines being typed: the totals of a new
// teacher or group count the lines typed under it at once, and a new row
// of "Asignaturas" shows nothing of the line the cursor left.
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/core/message_box.h"

namespace {

class PanelLinesTest : public RealTypingTest {
 protected:
  // The panel's figures, "Tot:... Real:... Disp:...".
  static std::string Figures() { return Cp1252ToUtf8(Preferences().stRecuento->Caption()); }
  static std::string Total() {
    const std::string figures = Figures();
    return figures.substr(0, figures.find(' '));
  }
};

struct TPageCase {
  const char* name;
  TTabSheet* TMarcoDatos::*page;
  TDBNavigator* TMarcoDatos::*navigator;
  TDBEdit* TMarcoDatos::*abbrevEdit;
  TDBGrid* TMarcoDatos::*grid;
  const char* otherField;  // of the line, typed; the page's own comes with the row
  const char* otherCode;
};

void PrintTo(const TPageCase& c, std::ostream* os) { *os << c.name; }

class PanelTotalsTest : public PanelLinesTest, public ::testing::WithParamInterface<TPageCase> {};

// A new record, then two lines of 4 and 2 hours typed in the grid under
// it: the total reads each line's hours as they are typed.
TEST_P(PanelTotalsTest, ANewRecordsTotalCountsItsLinesAsTheyAreTyped) {
  const TPageCase& c = GetParam();
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *(w.*c.page)));
  TypeRecord(w.*c.navigator, {{w.*c.abbrevEdit, "NEW"}});
  ASSERT_EQ(FieldString(Preferences().OwnerAbbrev, 5), "NEW");
  ASSERT_EQ(Total(), "Tot:0.0");
  TDBGrid& g = *(w.*c.grid);
  const std::pair<const char*, const char*> lines[] = {{"4", "Tot:4.0"}, {"2", "Tot:6.0"}};
  for (const auto& [hours, total] : lines) {
    SCOPED_TRACE(hours);
    if (&hours == &lines[0].first) {
      ASSERT_TRUE(ClickField(g, "ASIG", 0));
    } else {
      RealKey(VK_END, ssCtrl);
      RealKey(VK_DOWN);
    }
    TabTo(g, "ASIG");
    RealType("MAT");
    TabTo(g, c.otherField);
    RealType(c.otherCode);
    TabTo(g, "NHORAS");
    RealType(hours);
    RealKey(VK_TAB);
    EXPECT_EQ(Total(), total) << Figures();
  }
  RealKey(VK_UP);
  EXPECT_EQ(Total(), "Tot:6.0") << Figures();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PanelTotalsTest,
    ::testing::Values(TPageCase{"Teacher", &TMarcoDatos::TabProfes, &TMarcoDatos::wwDBNavigator1,
                                &TMarcoDatos::wwDBEditAbrevProf, &TMarcoDatos::DBGridAsigProf, "GRUP", "1A"},
                      TPageCase{"Group", &TMarcoDatos::TabGrupos, &TMarcoDatos::wwDBNavigator2,
                                &TMarcoDatos::wwDBEditAbrevGrup, &TMarcoDatos::DBGridAsigGrup, "PROF", "GAR"}),
    [](const ::testing::TestParamInfo<TPageCase>& info) { return info.param.name; });

// On the last line, in its hours or in its teacher's column, Ctrl+End and
// Down: the new row is current, and the panel shows nothing of the line
// or the teacher left; hours typed into the row make it the panel's line.
TEST_F(PanelLinesTest, ANewRowShowsNothingOfTheLineLeft) {
  for (const char* field : {"NHORAS", "PROF"}) {
    SCOPED_TRACE(field);
    Application->MessageBoxAnswers = {IDNO};  // not saving the school before
    TMarcoDatos& w = SchoolWithLines({{"ANA", "1A", "GAR", "A1", "2"}, {"BIO", "1A", "ROD", "A1", "3"}});
    Application->MessageBoxAnswers.clear();
    TDBGrid& g = *w.DBGridAsig;
    ASSERT_TRUE(ClickField(g, field, RowOf(g, "ASIG", "BIO")));
    ASSERT_EQ(Total(), "Tot:3.0") << Figures();  // BIO's hours, or all of ROD's
    RealKey(VK_END, ssCtrl);
    RealKey(VK_DOWN);
    ASSERT_EQ(g.DataSet()->State(), dsInsert);
    const TFormPref& pref = Preferences();
    EXPECT_EQ(pref.OwnerKind, 0);
    EXPECT_EQ(pref.Assignment, nullptr);
    EXPECT_EQ(Figures(), "");
    EXPECT_EQ(Cp1252ToUtf8(pref.stNombre->Caption()), "");
    TabTo(g, "NHORAS");
    RealType("5\t");
    EXPECT_EQ(Total(), "Tot:5.0") << Figures();
  }
}

}  // namespace
