// The line the user was on in a page's grid, then a visit to the Pr/Gr/As
// page (which rewrites the assignment lines) or a generation from the menu
// (which reloads the model from the tables and rewrites them, and leaves
// the subject names in front): back on the page, its grid stands on that
// line again, scrolled as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "bench/generation_driver.h"
#include "generation/window/run_generation.h"
#include "platform/core/message_box.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "data_pane_fixture.h"

namespace {

struct TPage {
  const char* name;
  TTabSheet* TMarcoDatos::*tab;
  TDBGrid* TMarcoDatos::*grid;
  TDBNavigator* TMarcoDatos::*navigator;  // of the record panel over the grid
  const char* field;
  bool scrolls;  // the grid holds more lines than it shows
};

// What the user does between leaving the page and coming back to it.
struct TPath {
  const char* name;
  void (*walk)(TMarcoDatos& data);
};

void VisitCrossTable(TMarcoDatos& data) {
  data.TabPGA->SetTabVisible(true);  // as the project's option shows it
  ASSERT_TRUE(RealClickTab(*data.PageControl, *data.TabPGA));
  ASSERT_EQ(data.PageControl->ActivePage(), data.TabPGA);
}

// Generar > Poner > Todas las sesiones, from the keyboard.
void GenerateAll(TMarcoDatos& data) {
  bool generated = false;
  FixedGenerationSeed = 2;
  Application->OnModalShow = [&](TForm& form) {
    generated |= form.Name == "FormGenerar";
    DriveGenerationWindow(form);
  };
  Application->MessageBoxAnswers = {IDNO};
  RealKey('G', ssAlt);
  ASSERT_EQ(RealOpenMenu(), "&Generar");
  RealKey('P');
  RealKey('T');
  Application->OnModalShow = nullptr;
  Application->MessageBoxAnswers.clear();
  ASSERT_TRUE(generated);
  ASSERT_EQ(data.PageControl->ActivePage(), data.TabNomAsg) << "the generation leaves the subject names in front";
}

class KeptPageLineTest : public DataPaneTest, public ::testing::WithParamInterface<std::tuple<TPage, TPath>> {};

TEST_P(KeptPageLineTest, ThePagesGridStandsOnTheUsersLineWhenTheUserComesBack) {
  const auto& [page, path] = GetParam();
  TTabSheet& tab = *(data->*page.tab);
  TDBGrid& grid = *(data->*page.grid);
  const int row = ClickALineFarDown(*data, tab, grid, page.navigator ? data->*page.navigator : nullptr, page.field);
  ASSERT_GE(row, 0);
  if (page.scrolls) {
    ASSERT_GT(grid.TopRow(), grid.FixedRows()) << "the grid is scrolled";
  }
  TDataSet* master = page.navigator ? data->PrefOwnerTable : nullptr;
  const int masterId = master ? Id(master) : -1;
  const int id = Id(grid.DataSet());
  const int fromTop = row - grid.TopRow();

  path.walk(*data);
  ASSERT_TRUE(RealClickTab(*data->PageControl, tab));

  ASSERT_EQ(data->PageControl->ActivePage(), &tab);
  EXPECT_EQ(Id(grid.DataSet()), id);
  // Where the user saw it; the page's order may have moved it (the subject
  // names are sorted when first left).
  EXPECT_EQ(grid.Row() - grid.TopRow(), fromTop);
  if (master) {
    EXPECT_EQ(Id(master), masterId);
  }
}

// The user's line was the last one the grid showed whole; meanwhile the
// data pane got smaller: back on the page the line is still in sight.
TEST_F(DataPaneTest, TheKeptLineStaysInSightOfAPaneMadeSmaller) {
  TDBGrid& grid = *data->DBGridAsig;
  ASSERT_GE(ClickALineFarDown(*data, *data->TabAsig, grid, nullptr, "NALUM"), 0);
  const int row = grid.TopRow() + grid.VisibleRowCount() - 1;
  ASSERT_TRUE(RealClickCell(grid, Column(grid, "NALUM"), row));
  const int id = Id(grid.DataSet());
  VisitCrossTable(*data);
  main->PanelSol->SetHeight(main->PanelSol->Height() + 150);
  ProcessInput();
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabAsig));
  EXPECT_EQ(Id(grid.DataSet()), id);
  const TRect cell = grid.CellRect(grid.Col(), grid.Row());
  EXPECT_GT(cell.Height(), 0);
  EXPECT_LE(cell.Bottom, grid.ClientHeight());
  EXPECT_TRUE(RealClickCell(grid, grid.Col(), grid.Row()));
  EXPECT_EQ(Id(grid.DataSet()), id);
}

// The user's line is the last one the grid shows whole; the pane gets
// smaller while the page is in front, by the panes' splitter or with the
// window: the line stays in sight and takes the next click.
TEST_F(DataPaneTest, TheCurrentLineStaysInSightOfAPaneMadeSmallerInFront) {
  const struct {
    const char* name;
    void (*shrink)(TMainForm& main);
  } paths[] = {
      {"the timetable's pane taller", [](TMainForm& m) { m.PanelSol->SetHeight(m.PanelSol->Height() + 150); }},
      {"the window lower", [](TMainForm& m) { m.SetBounds(m.Left(), m.Top(), m.Width(), m.Height() - 150); }},
  };
  TDBGrid& grid = *data->DBGridAsig;
  ASSERT_GE(ClickALineFarDown(*data, *data->TabAsig, grid, nullptr, "NALUM"), 0);
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    const int row = grid.TopRow() + grid.VisibleRowCount() - 1;
    ASSERT_TRUE(RealClickCell(grid, Column(grid, "NALUM"), row));
    const int id = Id(grid.DataSet());
    const int height = grid.Height();
    path.shrink(*main);
    ProcessInput();
    ASSERT_LT(grid.Height(), height);
    EXPECT_EQ(Id(grid.DataSet()), id);
    const TRect cell = grid.CellRect(grid.Col(), grid.Row());
    EXPECT_GT(cell.Height(), 0);
    EXPECT_LE(cell.Bottom, grid.ClientHeight());
    EXPECT_TRUE(RealClickCell(grid, grid.Col(), grid.Row()));
    EXPECT_EQ(Id(grid.DataSet()), id);
  }
}

// The grid shows no blank room below its last line while lines above it
// are hidden, and the current line is in sight.
void ExpectLastPageFull(const TDBGrid& grid) {
  const int last = grid.FixedRows() + grid.RecordRows() - 1;
  const TRect lastLine = grid.CellRect(grid.Col(), last);
  if (grid.TopRow() > grid.FixedRows()) {
    EXPECT_GT(lastLine.Height(), 0) << "the last line shows";
    EXPECT_GT(lastLine.Bottom + grid.GridLineWidth() + grid.RowHeights(last), grid.ClientHeight()) << "no blank line";
  }
  const TRect cell = grid.CellRect(grid.Col(), grid.Row());
  EXPECT_GT(cell.Height(), 0);
  EXPECT_LE(cell.Bottom, grid.ClientHeight());
}

// Back on a page whose line the commit's sort moved to the end (the
// subject names, sorted when first left), or after the window got
// taller: the grid is not scrolled past its lines.
TEST_F(DataPaneTest, BackOnThePageTheGridIsNotScrolledPastItsLines) {
  const struct {
    const char* name;
    TTabSheet* TMarcoDatos::*tab;
    TDBGrid* TMarcoDatos::*grid;
    const char* field;
    bool lastBySort;  // the line that sorts last; else the grid's last line
    int taller;       // the pixels the window gets meanwhile
  } cases[] = {{"moved in the sort", &TMarcoDatos::TabNomAsg, &TMarcoDatos::DBGridNomAsg, "ABREV", true, 0},
               {"a window made taller", &TMarcoDatos::TabAsig, &TMarcoDatos::DBGridAsig, "NALUM", false, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTabSheet& tab = *(data->*c.tab);
    TDBGrid& grid = *(data->*c.grid);
    ASSERT_TRUE(RealClickTab(*data->PageControl, tab));
    const int column = Column(grid, c.field);
    ASSERT_TRUE(RealClickCell(grid, column, grid.FixedRows()));
    int target = grid.RecordRows() - 1;
    if (c.lastBySort) {
      for (int r = 0; r < grid.RecordRows(); ++r)
        if (grid.CellText(column - 1, r) > grid.CellText(column - 1, target)) target = r;
      ASSERT_LT(target, grid.RecordRows() - 1) << "the sort moves the line";
    }
    // Ctrl+End, then up to the line: the grid ends on its last line.
    RealKey(VK_END, ssCtrl);
    for (int r = grid.RecordRows() - 1; r > target; --r) RealKey(VK_UP);
    ASSERT_GT(grid.TopRow(), grid.FixedRows());
    const int id = Id(grid.DataSet());
    VisitCrossTable(*data);
    main->SetBounds(main->Left(), main->Top(), main->Width(), main->Height() + c.taller);
    ProcessInput();
    ASSERT_TRUE(RealClickTab(*data->PageControl, tab));
    EXPECT_EQ(Id(grid.DataSet()), id);
    if (c.lastBySort) {
      EXPECT_EQ(grid.Row(), grid.FixedRows() + grid.RecordRows() - 1) << "the sort moved the line to the end";
    }
    ExpectLastPageFull(grid);
    main->SetBounds(main->Left(), main->Top(), main->Width(), main->Height() - c.taller);
    ProcessInput();
  }
}

INSTANTIATE_TEST_SUITE_P(
    PagesAndPaths, KeptPageLineTest,
    ::testing::Combine(
        ::testing::Values(TPage{"assignments", &TMarcoDatos::TabAsig, &TMarcoDatos::DBGridAsig, nullptr, "NALUM", true},
                          TPage{"teachers", &TMarcoDatos::TabProfes, &TMarcoDatos::DBGridAsigProf,
                                &TMarcoDatos::wwDBNavigator1, "NALUM", false},
                          TPage{"teacher_assignments", &TMarcoDatos::TabAsigProf, &TMarcoDatos::DBGridAsigDeProf,
                                nullptr, "NGR1", false},
                          TPage{"subject_names", &TMarcoDatos::TabNomAsg, &TMarcoDatos::DBGridNomAsg, nullptr,
                                "NOMBRE", true}),
        ::testing::Values(TPath{"cross_table", VisitCrossTable}, TPath{"generation", GenerateAll})),
    [](const ::testing::TestParamInfo<std::tuple<TPage, TPath>>& info) {
      return std::string(std::get<0>(info.param).name) + "_after_" + std::get<1>(info.param).name;
    });

}  // namespace
