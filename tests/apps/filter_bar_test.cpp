// The filter bar of "Asignaturas" through real keys: what is typed into it
// stays there; it filters the lines once they are sound and says why not,
// whole on the status line, while one is faulty.
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"

namespace {

class FilterBarTest : public RealTypingTest {
 protected:
  // The subjects column of the rows on show.
  static std::vector<std::string> Subjects(const TDBGrid& g) { return Rows(g, {"ASIG"}); }
  std::string Status() const { return Cp1252ToUtf8(main->StatusLine->Panels(0)->Text()); }
};

TEST_F(FilterBarTest, TheBarKeepsWhatIsTypedAndFiltersOnceTheLinesAreSound) {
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
  EXPECT_EQ(w.CBAsigFiltro->Text(), "MAT");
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
  RealKey(VK_END);
  RealKey(VK_BACK);
  RealType("T");
  EXPECT_EQ(w.CBAsigFiltro->Text(), "MAT");
  EXPECT_EQ(HasAssignmentErrors, 0);
  EXPECT_TRUE(DataMod->TablaAsig->Filtered());
  EXPECT_EQ(Subjects(g), std::vector<std::string>{"MAT"});
  EXPECT_EQ(Status(), "");
}

}  // namespace
