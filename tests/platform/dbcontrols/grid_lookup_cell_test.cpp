// A lookup editing a narrow grid cell, by real keys and clicks: typed text
// wider than the cell widens the column, the box and its "..." button stay
// inside the cell, and a click on the next cell moves there, opening no list.
// A value chosen in the list goes into the open cell, which the key after it
// writes or takes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/typed_texts.h"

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

// After the choice, one key; then what a save would write. The row's cell,
// the row and the table read by another cursor hold one value.
struct TAfterChoice {
  const char* how;
  std::vector<int> keys;
  const char* value;
};
void PrintTo(const TAfterChoice& c, std::ostream* out) { *out << c.how; }

class LookupChoiceTest : public GridLookupCellTest, public ::testing::WithParamInterface<TAfterChoice> {};

TEST_P(LookupChoiceTest, TheChoiceGoesIntoTheOpenCellAndTheKeyWritesOrTakesItBack) {
  ASSERT_TRUE(RealClickCell(*grid, AbrevCol, 1));
  RealType("x");
  Application->OnModalShow = [](TForm& form) {
    auto& list = dynamic_cast<TLookupListDialog&>(form);
    ShowForInput(list);
    RealDblClick(*list.List, 20, 6);  // the first value, MMMM
  };
  RealClick(*lookup->DropButton());
  Application->OnModalShow = nullptr;
  ShowForInput(*form);  // active again once the list is gone, as the window manager makes it
  ASSERT_EQ(Application->ModalForms, (std::vector<std::string>{"LookupListDialog"}));
  EXPECT_EQ(grid->ActiveEditor(), lookup);
  EXPECT_EQ(RealFocusedControl(), lookup->Edit());
  EXPECT_EQ(lookup->Text(), "MMMM");

  for (int key : GetParam().keys) RealKey(key);
  ASSERT_TRUE(WriteTypedTexts());
  EXPECT_EQ(grid->CellText(AbrevCol - 1, 0), GetParam().value);
  table->First();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), GetParam().value);
  auto other = OpenTable("lines", "N");
  EXPECT_EQ(other->FieldByName("ABREV")->AsString(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Keys, LookupChoiceTest,
                         ::testing::Values(TAfterChoice{"Escape", {VK_ESCAPE, VK_DOWN}, "MAT"},
                                           TAfterChoice{"Tab", {VK_TAB}, "MMMM"},
                                           TAfterChoice{"Down", {VK_DOWN}, "MMMM"}),
                         [](const auto& info) { return std::string(info.param.how); });

}  // namespace
