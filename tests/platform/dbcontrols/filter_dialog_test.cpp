#include <gtest/gtest.h>

#include <functional>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_localisation.h"
#include "platform/dbcontrols/filter_dialog.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

namespace {

class FilterDialogTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"MAT", 3, "O'Neil"}, {"LEN", 4, "Ana"}});
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
    dialog.DataSource = &source;
    dialog.DefaultField = "NOMBRE";
    dialog.Caption = "Filtrar nombres";
  }
  void TearDown() override { Application->ClearScript(); }

  template <class T>
  static T* Part(TForm& form, const char* name) {
    return dynamic_cast<T*>(form.FindComponent(name));
  }

  // The user's part in the dialog's window; records the fields listed
  // when the user is done.
  void Play(const std::function<void(TForm&)>& play) {
    Application->OnModalShow = [this, play](TForm& form) {
      play(form);
      listed = Part<TListBox>(form, "LBCampos")->Items().Lines();
    };
  }

  std::unique_ptr<TTable> table;
  TDataSource source;
  TFilterDialog dialog;
  Strings listed;
};

// Every condition must hold; a field keeps one condition, whatever the
// case of its name; a quote in the text is taken as a quote. The table's
// own filter is neither used nor touched.
TEST_F(FilterDialogTest, ConditionsBecomeTheTablesExtraFilter) {
  dialog.SetCondition("ABREV", "MAT");
  dialog.SetCondition("nombre", "Luis");
  dialog.SetCondition("NOMBRE", "Ana");
  EXPECT_EQ(dialog.ConditionCount(), 2);
  dialog.Apply();
  EXPECT_FALSE(table->Filtered());
  EXPECT_EQ(Column(*table, "N"), (Strings{"1"}));
  dialog.SetCondition("NOMBRE", "O'Neil");
  dialog.Apply();
  EXPECT_EQ(Column(*table, "N"), (Strings{"3"}));
  dialog.SetCondition("NOMBRE", "");
  EXPECT_EQ(dialog.Condition("nombre"), "");
  EXPECT_EQ(dialog.Condition("abrev"), "MAT");
}

// Cleared and applied, the dialog lets every row through; cleared alone,
// it leaves the table as it was.
TEST_F(FilterDialogTest, ClearingThenApplyingLiftsTheFilter) {
  dialog.SetCondition("ABREV", "LEN");
  dialog.Apply();
  dialog.Clear();
  EXPECT_EQ(dialog.ConditionCount(), 0);
  EXPECT_EQ(Column(*table, "N"), (Strings{"4"}));
  dialog.Apply();
  EXPECT_EQ(table->ExtraFilter(), "");
  EXPECT_EQ(table->RecordCount(), 4);
}

TEST_F(FilterDialogTest, ValuesMatchAsTheConditionSays) {
  struct Case {
    const char* field;
    const char* text;
    TFilterMatch match;
    bool caseSensitive;
    Strings rows;
  };
  const Case cases[] = {
      {"NOMBRE", "an", fmStart, false, {"1", "4"}},
      {"NOMBRE", "an", fmExact, false, {}},
      {"NOMBRE", "ANA", fmExact, false, {"1", "4"}},
      {"NOMBRE", "ANA", fmExact, true, {}},
      {"NOMBRE", "an", fmStart, true, {}},
      {"NOMBRE", "ui", fmAnywhere, false, {"2"}},
      {"NOMBRE", "o%l", fmStart, false, {"3"}},   // "%" is any run
      {"ABREV", "fis or len", fmStart, false, {"2", "4"}},
      {"ABREV", "m and %t", fmStart, false, {"1", "3"}},
      {"ABREV", "null or fis", fmExact, false, {"2"}},
      {"N", "3", fmExact, false, {"3"}},
  };
  for (const Case& c : cases) {
    dialog.Clear();
    dialog.SetCondition(TFilterCondition{c.field, c.text, c.match, c.caseSensitive});
    dialog.Apply();
    EXPECT_EQ(Column(*table, "N"), c.rows) << c.field << " " << c.text;
  }
}

// The window lists the default field first; the user's value, kind of
// match and case become the condition on OK; the table's own filter stays.
TEST_F(FilterDialogTest, TheWindowSetsTheChosenFieldsCondition) {
  table->SetFilter("N > 1");
  table->SetFiltered(true);
  Play([](TForm& form) {
    Part<TListBox>(form, "LBCampos")->ClickItem(1);  // ABREV
    Part<TEdit>(form, "EValor")->SetText("ma");
    Part<TRadioGroup>(form, "RGTipo")->ClickItem(fmStart);
    form.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFilterDialogForm.png");
    Part<TButton>(form, "OKBtn")->Click();
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(listed, (Strings{"NOMBRE", "ABREV: ma", "N"}));
  EXPECT_EQ(dialog.Condition("ABREV"), "ma");
  EXPECT_TRUE(table->Filtered());
  EXPECT_EQ(Column(*table, "N"), (Strings{"3"}));
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

// OK with no condition says so and lifts the filter; Cancel keeps the
// conditions and the rows as they were.
TEST_F(FilterDialogTest, OKWithoutConditionsSaysSoAndCancelChangesNothing) {
  dialog.SetCondition("ABREV", "LEN");
  dialog.Apply();
  Play([](TForm& form) {
    Part<TEdit>(form, "EValor")->SetText("Ana");
    Part<TButton>(form, "CancelBtn")->Click();
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.ConditionCount(), 1);
  EXPECT_EQ(Column(*table, "N"), (Strings{"4"}));
  Play([](TForm& form) {
    Part<TButton>(form, "BLimpiar")->Click();
    Part<TButton>(form, "OKBtn")->Click();
  });
  EXPECT_TRUE(dialog.Execute());
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, DBText(TDBString::NoCriteria));
  EXPECT_EQ(dialog.ConditionCount(), 0);
  EXPECT_EQ(table->RecordCount(), 4);
}

}  // namespace
