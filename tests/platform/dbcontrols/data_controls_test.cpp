// The data-aware controls on a small table: they show the current row,
// follow the moves, put the row into edit state when the user types and
// hand their value to the post.
#include <gtest/gtest.h>

#include "platform/core/message_box.h"
#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/application.h"

namespace {

class DataControlsTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"LEN", 3, "Eva"}});
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
  }
  void TearDown() override { Application->ClearScript(); }

  std::unique_ptr<TTable> table;
  TDataSource source;
};

TEST_F(DataControlsTest, NavigatorMovesAndEnablesItsButtons) {
  TDBNavigator navigator(nullptr);
  navigator.SetVisibleButtons(NavMoveButtons | NavButton(nbDelete));
  navigator.SetDataSource(&source);
  EXPECT_EQ(navigator.Button(nbInsert), nullptr);
  EXPECT_FALSE(navigator.Button(nbFirst)->Enabled());
  EXPECT_TRUE(navigator.Button(nbNext)->Enabled());
  navigator.BtnClick(nbLast);
  EXPECT_EQ(table->RecNo(), 3);
  EXPECT_FALSE(navigator.Button(nbLast)->Enabled());
  navigator.Button(nbPrior)->Click();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "FIS");
  Application->MessageBoxAnswers = {IDCANCEL};
  navigator.BtnClick(nbDelete);
  EXPECT_EQ(table->RecordCount(), 3);
  Application->MessageBoxAnswers = {IDOK};
  navigator.BtnClick(nbDelete);
  EXPECT_EQ(Column(*table, "N"), (Strings{"1", "3"}));
}

TEST_F(DataControlsTest, MemoShowsTheFieldOfTheCurrentRow) {
  TDBMemo memo(nullptr);
  memo.SetReadOnly(true);
  memo.SetDataSource(&source);
  memo.SetDataField("NOMBRE");
  EXPECT_EQ(memo.Lines()[0], "Ana");
  table->Next();
  EXPECT_EQ(memo.Lines()[0], "Luis");
  table->Close();
  EXPECT_EQ(memo.Lines().Count(), 0);
}

// Typing starts the edit; the post takes the typed values; Cancel shows
// the stored ones again.
TEST_F(DataControlsTest, EditsWriteTheirValuesWhenTheRowIsPosted) {
  TDBEdit edit(nullptr);
  edit.SetDataSource(&source);
  edit.SetDataField("NOMBRE");
  TDBSpinEdit spin(nullptr);
  spin.SetMaxValue(100);
  spin.SetDataSource(&source);
  spin.SetDataField("N");
  EXPECT_EQ(spin.IntValue(), 1);
  edit.SetText("Rosa");
  EXPECT_EQ(table->State(), dsEdit);
  spin.SetText("42");
  EXPECT_EQ(edit.Text(), "Rosa");
  table->Post();
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "Rosa");
  EXPECT_EQ(table->FieldByName("N")->AsInteger(), 42);
  table->First();
  edit.SetText("Nadie");
  table->Cancel();
  EXPECT_EQ(edit.Text(), "Luis");
}

TEST_F(DataControlsTest, GridListsTheRowsAndFollowsTheCurrentOne) {
  TDBGrid grid(nullptr);
  grid.SetColumns({{"NOMBRE", "Nombre", 10}});
  grid.SetDataSource(&source);
  ASSERT_EQ(grid.RecordRows(), 3);
  EXPECT_EQ(grid.CellText(0, 2), "Eva");
  table->Last();
  EXPECT_EQ(grid.Row(), 3);
  grid.SetRow(1);
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "Ana");
  table->Append();
  table->FieldByName("NOMBRE")->SetAsString("Teo");
  table->FieldByName("N")->SetAsInteger(9);
  table->Post();
  EXPECT_EQ(grid.RecordRows(), 4);
  EXPECT_EQ(grid.CellText(0, 3), "Teo");
}

}  // namespace
