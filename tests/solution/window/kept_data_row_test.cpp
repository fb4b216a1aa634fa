// A row edited in the data window of the generated sample, then a click
// in the timetable below, which rebuilds the sessions: each page's grid
// stays on the record the user was on, scrolled as it was, and the
// preferences panel shows that record once the user is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "dataentry/form_pref.h"
#include "kernel/field_text.h"
#include "platform/dbcontrols/db_navigator.h"
#include "data_pane_fixture.h"

namespace {

// A page of the data window, the grid typed into and, for a page with a
// record panel above its grid, the panel's navigator.
struct TPage {
  const char* name;
  TTabSheet* TMarcoDatos::*tab;
  TDBGrid* TMarcoDatos::*grid;
  TDBNavigator* TMarcoDatos::*navigator;
  const char* field;
  const char* typed;
};

void PrintTo(const TPage& page, std::ostream* os) { *os << page.name; }

class KeptDataRowTest : public DataPaneTest, public ::testing::WithParamInterface<TPage> {};

TEST_P(KeptDataRowTest, TheGridKeepsItsRecordAndScrollAcrossTheRebuild) {
  const TPage& page = GetParam();
  TDBGrid& grid = *(data->*page.grid);
  const int row = ClickALineFarDown(*data, *(data->*page.tab), grid,
                                    page.navigator ? data->*page.navigator : nullptr, page.field);
  ASSERT_GE(row, 0);
  TDataSet* master = page.navigator ? data->PrefOwnerTable : nullptr;
  const int masterId = master ? Id(master) : -1;
  const int id = Id(grid.DataSet());
  const int top = grid.TopRow();
  RealType(page.typed);
  const auto staysOnTheRow = [&](const char* when) {
    EXPECT_EQ(Id(grid.DataSet()), id) << when;
    EXPECT_EQ(grid.Row(), row) << when;
    EXPECT_EQ(grid.TopRow(), top) << when;
    if (master) {
      EXPECT_EQ(Id(master), masterId) << when;
    }
  };
  ASSERT_TRUE(RealClickCell(*solution->ActiveGrid, 1, 1));
  if (std::string(page.field) == "NALUM") {
    EXPECT_EQ(SessionsInStep, 1) << "the sessions rebuilt";
    EXPECT_EQ(Assignments[id].Pupils, 27) << "the edit kept";
  }
  staysOnTheRow("in the timetable");
  ASSERT_TRUE(RealClickCell(grid, grid.Col(), grid.Row()));
  staysOnTheRow("back in the data window");
  auto* pref = dynamic_cast<TFormPref*>(FormPref);
  if (master) {
    ASSERT_TRUE(pref && pref->Visible());
    EXPECT_EQ(std::string(FieldText(pref->OwnerAbbrev).c_str()), Text(master, "ABREV"));
  }
  if (page.tab == &TMarcoDatos::TabAsig) {
    ASSERT_TRUE(pref && pref->Visible() && pref->Assignment);
    EXPECT_EQ(std::string(FieldText(pref->Assignment->SubjectCode).c_str()), Text(grid.DataSet(), "ASIG"));
    EXPECT_EQ(std::string(FieldText(pref->Assignment->GroupCode).c_str()), Text(grid.DataSet(), "GRUP"));
  }
}

// Each line of asig.dbf has an N of its own, 1..n, and the checks number
// line k the k-th row in N order.
void ExpectEveryLineNumberedOnce(const char* when) {
  TTable table;
  table.SetDatabaseName("MIRTAL");
  table.SetTableName("ASIG");
  table.Open();
  table.SetIndexName("N");
  int n = 0;
  for (table.First(); !table.Eof(); table.Next()) {
    ++n;
    const int id = table.FieldByName("ID")->AsInteger();
    EXPECT_EQ(table.FieldByName("N")->AsInteger(), n) << when << ", line " << id;
    const TAssignmentWork* work = AssignmentWorkAt(id);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->LineNo, n) << when << ", line " << id;
  }
  EXPECT_EQ(n, table.RecordCount());
}

// The Nº column of a teacher's lines numbers them 1..n, also once the
// timetable was entered after an edit and the whole check numbered the
// table, and no check reads those numbers for the lines'.
TEST_F(KeptDataRowTest, TheTeachersLinesKeepTheirOwnNumbers) {
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabProfes));
  for (int i = 0; i < 2; ++i) RealClick(*data->wwDBNavigator1->Button(nbNext));
  TDBGrid& grid = *data->DBGridAsigProf;
  ASSERT_GE(grid.RecordRows(), 2);
  const auto numbers = [&grid] {
    std::string shown;
    for (int r = 0; r < grid.RecordRows(); ++r) shown += grid.CellText(Column(grid, "N") - 1, r) + " ";
    return shown;
  };
  std::string ordinal;
  for (int n = 1; n <= grid.RecordRows(); ++n) ordinal += std::to_string(n) + " ";
  ASSERT_EQ(numbers(), ordinal);
  ASSERT_TRUE(RealClickCell(grid, Column(grid, "NALUM"), grid.FixedRows() + 1));
  RealType("27");
  ASSERT_TRUE(RealClickCell(*solution->ActiveGrid, 1, 1));
  ASSERT_EQ(SessionsInStep, 1) << "the sessions rebuilt";
  EXPECT_EQ(numbers(), ordinal) << "in the timetable";
  ExpectEveryLineNumberedOnce("in the timetable");
  ASSERT_TRUE(RealClickCell(grid, grid.Col(), grid.Row()));
  EXPECT_EQ(numbers(), ordinal) << "back in the data window";
  ExpectEveryLineNumberedOnce("back in the data window");
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KeptDataRowTest,
    ::testing::Values(
        TPage{"assignments", &TMarcoDatos::TabAsig, &TMarcoDatos::DBGridAsig, nullptr, "NALUM", "27"},
        TPage{"teachers", &TMarcoDatos::TabProfes, &TMarcoDatos::DBGridAsigProf, &TMarcoDatos::wwDBNavigator1,
              "NALUM", "27"},
        TPage{"groups", &TMarcoDatos::TabGrupos, &TMarcoDatos::DBGridAsigGrup, &TMarcoDatos::wwDBNavigator2, "NALUM",
              "27"},
        TPage{"rooms", &TMarcoDatos::TabAulas, &TMarcoDatos::DBGridAsigAula, &TMarcoDatos::wwDBNavigator3, "NALUM",
              "27"},
        TPage{"teacher assignments", &TMarcoDatos::TabAsigProf, &TMarcoDatos::DBGridAsigDeProf, nullptr, "NGR1",
              "1"}),
    [](const ::testing::TestParamInfo<TPage>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
