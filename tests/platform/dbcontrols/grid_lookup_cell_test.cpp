// A lookup editing a narrow grid cell, by real keys and clicks: typed text
// wider than the cell widens the column, the box and its "..." button stay
// inside the cell, and a click on the next cell moves there, opening no list.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"

namespace {

constexpr int AbrevCol = 1;  // past the indicator; the narrow N follows

class GridLookupCellTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("lines", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}});
    MakeNames("subjects", {{"MMMM", 1, "Mates"}});
    table = OpenTable("lines", "N");
    subjects = NewTable("subjects");
    source.SetDataSet(table.get());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 200);
    grid = new TDBGrid(form.get());
    grid->SetParent(form.get());
    grid->SetAlign(alClient);
    grid->ReadOnly = false;
    grid->SetColumns({{"ABREV", "Abrev", 2}, {"N", "N", 3}, {"NOMBRE", "Nombre", 10}});
    grid->SetDataSource(&source);
    lookup = new TLookupComboDlg(form.get());
    lookup->SetParent(form.get());
    lookup->Hide();
    lookup->LookupTable = subjects.get();
    lookup->LookupField = "ABREV";
    lookup->SetDataSource(&source);
    lookup->SetDataField("ABREV");
    grid->SetColumnEditor("ABREV", lookup);
    ShowForInput(*form);
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
  }

  std::unique_ptr<TTable> table;
  std::unique_ptr<TTable> subjects;
  TDataSource source;
  std::unique_ptr<TForm> form;
  TDBGrid* grid = nullptr;
  TLookupComboDlg* lookup = nullptr;
};

// A click on another row also posts the row typed into, which lays the
// grid out again: the next cell stays where it was seen.
TEST_F(GridLookupCellTest, TheBoxAndItsButtonLieInTheirCellAndTheNextCellTakesTheClick) {
  const struct {
    int row;  // the grid's, from 1
    const char* text;
    int clickedRow;
  } cases[] = {{1, "MMMM", 1}, {2, "WWWW", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const int nextLeft = grid->CellRect(AbrevCol + 1, c.row).Left;
    ASSERT_TRUE(RealClickCell(*grid, AbrevCol, c.row));
    RealType(c.text);
    ASSERT_EQ(grid->ActiveEditor(), lookup);
    form->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/GridLookupCell_" + c.text + ".png");

    const TRect cell = grid->CellRect(AbrevCol, c.row);
    const int cellEnd = cell.Right + grid->GridLineWidth();  // the line after a cell is the cell's
    EXPECT_GT(cell.Right, nextLeft);                          // the column gave the text room
    EXPECT_EQ(lookup->Left(), cell.Left);
    EXPECT_LE(lookup->Left() + lookup->Width(), cellEnd);
    const TSpeedButton& button = *lookup->DropButton();
    EXPECT_TRUE(button.Visible());
    EXPECT_LE(lookup->Left() + button.Left() + button.Width(), cellEnd);
    EXPECT_EQ(RealCutTexts(*lookup), std::vector<std::string>{});

    ASSERT_TRUE(RealClickCell(*grid, AbrevCol + 1, c.clickedRow));
    EXPECT_TRUE(Application->ModalForms.empty());
    EXPECT_EQ(grid->Col(), AbrevCol + 1);
    EXPECT_EQ(grid->Row(), c.clickedRow);
    EXPECT_EQ(grid->ActiveEditor(), nullptr);
    EXPECT_EQ(grid->CellText(AbrevCol - 1, c.row - 1), c.text);
  }
}

// The button itself still opens the list.
TEST_F(GridLookupCellTest, AClickOnTheButtonOpensTheList) {
  ASSERT_TRUE(RealClickCell(*grid, AbrevCol, 1));
  RealType("M");
  ASSERT_EQ(grid->ActiveEditor(), lookup);
  RealClick(*lookup->DropButton());
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"LookupListDialog"}));
}

}  // namespace
