// A data grid's cells under real presses: a press given up while a value
// refused elsewhere keeps the focus flips no check box, and the plain
// editor of a narrow column leaves the next cell to its click.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"

namespace {

constexpr int NCol = 1;  // past the indicator
constexpr int NameCol = 2;

class GridPressesTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}});
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 240);
    grid = new TDBGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(0, 40, 400, 200);
    grid->ReadOnly = false;
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
  }
  // The table of flags, ACTIVA shown as check boxes.
  void ShowFlags() {
    flags = NewTable("flags");
    flags->FieldDefs.Add("N", ftSmallint);
    flags->FieldDefs.Add("ACTIVA", ftBoolean);
    flags->CreateTable();
    flags->Open();
    flags->Append();
    flags->FieldByName("N")->SetAsInteger(1);
    flags->FieldByName("ACTIVA")->SetAsBoolean(false);
    flags->Post();
    source.SetDataSet(flags.get());
    grid->SetColumns({{"N", "N", 4}, {"ACTIVA", "Activa", 6}});
    grid->SetColumnCheckBox("ACTIVA");
    grid->SetDataSource(&source);
  }
  // As a fresh look at the file: the value the table holds on disk.
  std::string SavedFlag() {
    auto saved = OpenTable("flags");
    return saved->FieldByName("ACTIVA")->AsString();
  }
  void PressCell(int col, int row, bool twice = false) {
    const TRect cell = grid->CellRect(col, row);
    const int x = (cell.Left + cell.Right) / 2;
    const int y = (cell.Top + cell.Bottom) / 2;
    twice ? RealDblClick(*grid, x, y) : RealClick(*grid, x, y);
  }

  std::unique_ptr<TTable> flags;
  TDataSource source;
  std::unique_ptr<TForm> form;
  TDBGrid* grid = nullptr;
};

// The record above the grid holds an abbreviation too long for its field:
// every press on the current check box cell is told and given up, the
// mark as it was in the row and in the file. Corrected, the press flips it.
TEST_F(GridPressesTest, APressGivenUpFlipsNoCheckBox) {
  ShowFlags();
  auto names = OpenTable("names", "N");
  TDataSource namesSource;
  namesSource.SetDataSet(names.get());
  auto* abbrev = new TDBEdit(form.get());
  abbrev->SetParent(form.get());
  abbrev->SetBounds(10, 8, 120, 24);
  abbrev->SetDataSource(&namesSource);
  abbrev->SetDataField("ABREV");
  ShowForInput(*form);
  PressCell(2, 1);
  ASSERT_EQ(grid->SelectedFieldName(), "ACTIVA");
  ASSERT_FALSE(flags->FieldByName("ACTIVA")->AsBoolean());
  RealClick(*abbrev);
  RealKey(VK_HOME);
  RealKey(VK_END, ssShift);
  RealType("LOPEZ");
  Application->MessageBoxes.clear();
  const struct {
    const char* what;
    bool twice;
  } presses[] = {{"click", false}, {"double click", true}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.what);
    PressCell(2, 1, p.twice);
    EXPECT_FALSE(Application->MessageBoxes.empty());
    EXPECT_EQ(RealFocusedControl(), abbrev);
    EXPECT_FALSE(flags->FieldByName("ACTIVA")->AsBoolean());
    EXPECT_EQ(flags->State(), dsBrowse);
    EXPECT_EQ(SavedFlag(), "False");
  }
  RealKey(VK_BACK);
  PressCell(2, 1);
  EXPECT_EQ(RealFocusedControl(), grid);
  EXPECT_EQ(names->FieldByName("ABREV")->AsString(), "LOPE");
  EXPECT_TRUE(flags->FieldByName("ACTIVA")->AsBoolean());
}

// A column narrower than an editor widens while it is edited: the next
// cell, where it shows, takes the click and what is typed next.
TEST_F(GridPressesTest, TheNextCellOfANarrowColumnTakesTheClickAndTheTyping) {
  auto names = OpenTable("names", "N");
  source.SetDataSet(names.get());
  grid->SetColumns({{"N", "N", 1}, {"NOMBRE", "Nombre", 10}});
  grid->SetDataSource(&source);
  ShowForInput(*form);
  ASSERT_LT(grid->ColWidths(NCol), 39);
  ASSERT_TRUE(RealClickCell(*grid, NCol, 1));
  RealType("7");
  TWinControl* editor = grid->ActiveEditor();
  ASSERT_NE(editor, nullptr);
  const TRect cell = grid->CellRect(NCol, 1);
  EXPECT_GE(editor->Width(), 40);
  EXPECT_LE(editor->Left() + editor->Width(), cell.Right + grid->GridLineWidth());
  const TRect next = grid->CellRect(NameCol, 1);
  RealClick(*grid, next.Left + 2, (next.Top + next.Bottom) / 2);
  EXPECT_EQ(grid->Col(), NameCol);
  RealType("Z");
  RealKey(VK_DOWN);
  EXPECT_EQ(Column(*names, "N"), (Strings{"2", "7"}));
  names->Last();
  EXPECT_EQ(names->FieldByName("NOMBRE")->AsString(), "Z");
}

}  // namespace
