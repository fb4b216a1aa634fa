#include <gtest/gtest.h>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/filter_dialog.h"

namespace {

class FilterDialogTest : public DbTest {
 protected:
  void SetUp() override {
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"MAT", 3, "O'Neil"}, {"LEN", 4, "Ana"}});
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
    dialog.DataSource = &source;
  }

  std::unique_ptr<TTable> table;
  TDataSource source;
  TFilterDialog dialog;
};

// Every condition must hold; a field keeps one condition, whatever the
// case of its name; a quote in the text is taken as a quote.
TEST_F(FilterDialogTest, ConditionsBecomeTheTablesFilter) {
  dialog.SetCondition("ABREV", "MAT");
  dialog.SetCondition("nombre", "Luis");
  dialog.SetCondition("NOMBRE", "Ana");
  EXPECT_EQ(dialog.ConditionCount(), 2);
  dialog.Apply();
  EXPECT_TRUE(table->Filtered());
  EXPECT_EQ(Column(*table, "N"), (Strings{"1"}));
  dialog.SetCondition("NOMBRE", "O'Neil");
  dialog.Apply();
  EXPECT_EQ(Column(*table, "N"), (Strings{"3"}));
  dialog.SetCondition("NOMBRE", "");
  EXPECT_EQ(dialog.Condition("nombre"), "");
  EXPECT_EQ(dialog.Condition("abrev"), "MAT");
}

// Cleared and applied, the dialog leaves the table unfiltered; cleared
// alone, it leaves the table as it was.
TEST_F(FilterDialogTest, ClearingThenApplyingLiftsTheFilter) {
  dialog.SetCondition("ABREV", "LEN");
  dialog.Apply();
  dialog.Clear();
  EXPECT_EQ(dialog.ConditionCount(), 0);
  EXPECT_EQ(Column(*table, "N"), (Strings{"4"}));
  dialog.Apply();
  EXPECT_FALSE(table->Filtered());
  EXPECT_EQ(table->Filter(), "");
  EXPECT_EQ(table->RecordCount(), 4);
}

}  // namespace
