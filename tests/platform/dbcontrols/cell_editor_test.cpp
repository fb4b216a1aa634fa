// A data grid's cell editor under real keys and clicks: it takes no more
// characters than the text column holds, the first key typed into a cell
// edited through a lookup that binds itself on entering is kept, and a
// value the data set's handlers store in another form stays in that form
// however the cell is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"

namespace {

class CellEditorTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"LEN", 3, "Eva"}});
    MakeNames("codes", {{"PR01", 1, "Pedro"}, {"PR04", 2, "Rosa"}});
    table = OpenTable("names", "N");
    codes = NewTable("codes");
    source.SetDataSet(table.get());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    grid = new TDBGrid(form.get());
    grid->SetParent(form.get());
    grid->SetAlign(alClient);
    grid->ReadOnly = false;
    grid->SetColumns({{"N", "N", 3}, {"ABREV", "Abrev", 5}, {"NOMBRE", "Nombre", 10}});
    grid->SetDataSource(&source);
    ShowForInput(*form);
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
  }
  // The lookup edits ABREV, bound to it only as it is entered, as an
  // editor shared by several columns is.
  TLookupComboDlg& LookupBoundOnEnter() {
    auto* lookup = new TLookupComboDlg(form.get());
    lookup->SetParent(form.get());
    lookup->Hide();
    lookup->LookupTable = codes.get();
    lookup->LookupField = "ABREV";
    lookup->SetDataSource(&source);
    lookup->SetDataField("NOMBRE");
    lookup->OnEnter = [this, lookup](TComponent*) { lookup->SetDataField(grid->SelectedFieldName()); };
    grid->SetColumnEditor("ABREV", lookup);
    return *lookup;
  }
  bool ClickCell(const std::string& field, int record) {
    for (int c = 0; c < grid->ColumnCount(); ++c)
      if (grid->ColumnField(c) == field) return RealClickCell(*grid, c + 1, grid->FixedRows() + record);
    return false;
  }

  std::unique_ptr<TTable> table;
  std::unique_ptr<TTable> codes;
  TDataSource source;
  std::unique_ptr<TForm> form;
  TDBGrid* grid = nullptr;
};

TEST_F(CellEditorTest, TheEditorTakesNoMoreThanTheTextColumnHolds) {
  LookupBoundOnEnter();
  const struct {
    const char* field;
    const char* typed;
    const char* held;
  } cells[] = {
      {"NOMBRE", "Maximiliano", "Maximilian"},
      {"ABREV", "PR045", "PR04"},  // through the lookup
      {"N", "1234", "1234"},  // a number column, 3 wide: its value is checked, not its length
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.field);
    ASSERT_TRUE(ClickCell(c.field, 1));
    RealType(c.typed);
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->ActiveEditor()->Text(), c.held);
    RealKey(VK_TAB);
    EXPECT_FALSE(grid->EditorMode());
    const Strings column = Column(*table, c.field);  // the row may have moved
    EXPECT_NE(std::find(column.begin(), column.end(), c.held), column.end());
    EXPECT_TRUE(Application->MessageBoxes.empty());
  }
}

// Typed over a value, and into an empty new row.
TEST_F(CellEditorTest, TheFirstKeyOfALookupCellBoundOnEnterIsKept) {
  LookupBoundOnEnter();
  ASSERT_TRUE(ClickCell("ABREV", 0));
  RealType("PR04\t");
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"PR04", "FIS", "LEN"}));
  ASSERT_TRUE(ClickCell("ABREV", 0));
  RealType("PR01\t");
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "PR01");
  RealKey(VK_END, ssCtrl);
  RealKey(VK_DOWN);
  RealKey(VK_TAB, ssShift);
  RealType("PR04\t");
  RealKey(VK_UP);
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"PR04", "PR01", "FIS", "LEN"}));  // no N yet: first
}

// The data set's handler writes "1" as "001" and posts, as the change
// comes in, and hears no change of its own making; each way of leaving
// the cell keeps "001".
TEST_F(CellEditorTest, AValueStoredInAnotherFormStaysSoHoweverTheCellIsLeft) {
  bool storing = false;
  source.OnDataChange = [this, &storing](TComponent*, TField* field) {
    if (storing || !field || field->FieldName() != "NOMBRE" || field->AsString() != "1") return;
    storing = true;
    table->Edit();
    field->SetAsString("001");
    table->Post();
    storing = false;
  };
  const struct {
    const char* how;
    std::function<void()> leave;
  } leavings[] = {
      {"Tab", [] { RealKey(VK_TAB); }},
      {"Return", [] { RealKey(VK_RETURN); }},
      {"Up", [] { RealKey(VK_UP); }},
      {"Down", [] { RealKey(VK_DOWN); }},
      {"a click on another row", [this] { ASSERT_TRUE(ClickCell("ABREV", 0)); }},
  };
  for (const auto& l : leavings) {
    SCOPED_TRACE(l.how);
    table->First();
    table->Next();
    table->Edit();
    table->FieldByName("NOMBRE")->SetAsString("Luis");
    table->Post();
    ASSERT_TRUE(ClickCell("NOMBRE", 1));
    RealType("1");
    ASSERT_TRUE(grid->EditorMode());
    l.leave();
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Ana", "001", "Eva"}));
  }
}

}  // namespace
