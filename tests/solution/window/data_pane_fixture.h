// The generated sample with the data window above the timetable, both on
// the offscreen screen where real clicks land.
#pragma once

#include <algorithm>
#include <string>

#include "dataentry/marco_datos.h"
#include "mainwindow/pending_globals.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/real_input/real_input.h"
#include "solution_window_fixture.h"

class DataPaneTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    solution = OpenSchool();
    ASSERT_NE(solution, nullptr);
    main->SetWindowState(wsNormal);
    ShowForInput(*main);
    main->SetBounds(0, 0, 800, 780);
    main->PanelInfo->SetWidth(200);
    savedPaneHeight = SolutionPaneHeightSaved;
    SolutionPaneHeightSaved = 250;  // what the panes come back to
    main->PanelSol->SetHeight(250);
    ProcessInput();
    data = dynamic_cast<TMarcoDatos*>(MarcoDatos);
    ASSERT_NE(data, nullptr);
  }
  void TearDown() override {
    SolutionPaneHeightSaved = savedPaneHeight;
    SolutionWindowTest::TearDown();
  }
  // The school shown, with its solution window.
  virtual TMarcoSoluc* OpenSchool() { return &OpenGeneratedSample(); }

  // The grid column (fixed ones counted) of a field; -1 when not shown.
  static int Column(const TDBGrid& grid, const std::string& field) {
    for (int c = 0; c < grid.ColumnCount(); ++c)
      if (grid.ColumnField(c) == field) return c + 1;
    return -1;
  }
  // A click on a page's tab, Next on its record panel's navigator (when it
  // has one) to an owner a few on, then a click in a field's cell of a line
  // three pages down the grid; the line's grid row, or -1 when a click
  // found nothing to land on.
  static int ClickALineFarDown(TMarcoDatos& data, TTabSheet& tab, TDBGrid& grid, TDBNavigator* navigator,
                               const std::string& field) {
    if (!RealClickTab(*data.PageControl, tab)) return -1;
    if (navigator)
      for (int i = 0; i < 4; ++i) RealClick(*navigator->Button(nbNext));
    if (!RealClickCell(grid, Column(grid, field), grid.FixedRows())) return -1;
    for (int i = 0; i < 3; ++i) RealKey(VK_NEXT);
    const int row = std::min(grid.TopRow() + 2, grid.FixedRows() + grid.RecordRows() - 1);
    return RealClickCell(grid, Column(grid, field), row) ? row : -1;
  }
  static int Id(TDataSet* table) { return table->FieldByName("ID")->AsInteger(); }
  static std::string Text(TDataSet* table, const char* field) {
    std::string text = table->FieldByName(field)->AsString();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  TMarcoSoluc* solution = nullptr;
  TMarcoDatos* data = nullptr;
  int savedPaneHeight = 0;
};
