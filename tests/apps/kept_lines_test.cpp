// Lines grids through real keys and clicks: every row shown is a line of
// the model and of the saved file, and a row the program started, left
// untouched, leaves nothing behind.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/forms/dialogs.h"
#include "storage/project_file.h"

namespace {

class KeptLinesTest : public RealTypingTest {
 protected:
  // "Salvar datos como", then the file read back into the model.
  std::vector<std::string> SavedLines(const char* name) {
    TDialogAnswer answer;
    answer.Text = start.Path() + "/" + name;
    DialogAnswers.push_back(answer);
    Click("MSalvarDatosComo");
    const std::vector<std::string> shown = ModelLines();
    AssignmentCount = 0;
    if (ReadDataFile(answer.Text.c_str(), false) != 1) ADD_FAILURE() << "not read back";
    std::vector<std::string> saved = ModelLines();
    EXPECT_EQ(saved, shown) << "the model before the save";
    return saved;
  }
  // The grid's rows as "ASIG GRUP PROF AULA0 NHORAS", sorted.
  static std::vector<std::string> Shown(const TDBGrid& g) {
    std::vector<std::string> rows = Rows(g, {"ASIG", "GRUP", "PROF", "AULA0", "NHORAS"});
    for (std::string& row : rows) std::replace(row.begin(), row.end(), '/', ' ');
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // A line typed from the subject cell of a row, cell by cell.
  static void TypeLine(TDBGrid& g, int row, const std::vector<std::pair<const char*, const char*>>& cells) {
    if (!ClickField(g, "ASIG", row)) throw std::logic_error("no such row");
    for (const auto& [field, text] : cells) {
      TabTo(g, field);
      RealType(text);
    }
  }
};

// Visiting the empty teacher and group pages starts no line; the line typed
// on "Asignaturas" is the one saved.
TEST_F(KeptLinesTest, EmptyPagesVisitedLeaveNoLineBehind) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  EXPECT_EQ(Shown(g).size(), 1u) << "one row to type into";
  TypeLine(g, 0, {{"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "GAR"}, {"AULA0", "A1"}, {"NHORAS", "4"}});
  RealKey(VK_DOWN);
  Shoot("KeptLines-corto");
  RealKey(VK_UP);
  const std::vector<std::string> typed = {"MAT 1A GAR A1 4"};
  EXPECT_EQ(Shown(g), typed);
  EXPECT_EQ(SavedLines("corto.dat"), typed);
}

// Escape on a row the program started, before anything is typed into it,
// takes the row away: Down on the last row, Return in the last column, on
// "Asignaturas" and under a teacher.
TEST_F(KeptLinesTest, EscapeCancelsARowNotTypedIn) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  TypeLine(g, 0, {{"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "GAR"}, {"AULA0", "A1"}, {"NHORAS", "4"}});
  RealKey(VK_UP);
  const std::vector<std::string> typed = {"MAT 1A GAR A1 4"};
  struct Start {
    const char* how;
    void (*keys)(TDBGrid&);
  };
  const Start starts[] = {
      {"Down on the last row", [](TDBGrid&) { RealKey(VK_DOWN); }},
      {"Return in the last column",
       [](TDBGrid& grid) {
         for (int keys = 0; keys < grid.ColCount() && grid.Col() < grid.ColCount() - 1; ++keys) RealKey(VK_TAB);
         RealKey(VK_RETURN);
       }},
  };
  for (TDBGrid* grid : {&g, w.DBGridAsigProf}) {
    if (grid == w.DBGridAsigProf) {
      ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
    }
    for (const Start& s : starts) {
      SCOPED_TRACE(std::string(grid->Name) + ": " + s.how);
      ASSERT_TRUE(ClickField(*grid, "GRUP", 0));
      s.keys(*grid);
      ASSERT_EQ(grid->RecordRows(), 2) << "a new row";
      RealKey(VK_ESCAPE);
      EXPECT_EQ(Shown(*grid), typed);
      EXPECT_EQ(ModelLines(), typed);
    }
  }
  EXPECT_EQ(SavedLines("escape.dat"), typed);
}

// Escape twice on a line still being typed: the first drops the cell's
// text, the second the line, from the grid, the model and the file; on
// "Asignaturas" and under a teacher.
TEST_F(KeptLinesTest, EscapeTwiceTakesBackALineStillBeingTyped) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  TypeLine(g, 0, {{"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "GAR"}, {"AULA0", "A1"}, {"NHORAS", "4"}});
  RealKey(VK_UP);
  const std::vector<std::string> typed = {"MAT 1A GAR A1 4"};
  for (TDBGrid* grid : {&g, w.DBGridAsigProf}) {
    SCOPED_TRACE(grid->Name);
    if (grid == w.DBGridAsigProf) {
      ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
    }
    ASSERT_TRUE(ClickField(*grid, "ASIG", 0));
    RealKey(VK_DOWN);
    TabTo(*grid, "ASIG");
    RealType("LEN\t");
    TabTo(*grid, "GRUP");
    RealType("1B");
    RealKey(VK_ESCAPE);
    EXPECT_EQ(grid->RecordRows(), 2) << "the line stays after the first";
    RealKey(VK_ESCAPE);
    EXPECT_EQ(Shown(*grid), typed);
    EXPECT_EQ(ModelLines(), typed);
  }
  EXPECT_EQ(SavedLines("escape2.dat"), typed);
}

}  // namespace
