// A record panel (a data-aware edit, a navigator) and a data grid over one
// table, driven by real clicks and keys: "+" while a record is typed posts
// it and starts the next; a new record nothing was typed into goes when
// the user moves on from it, also when the table's new-record event posts
// it at once with its defaults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"

namespace {

class UntouchedRecordTest : public DbTest {
 public:
  void Press(TNavigateBtn b) { RealClick(*navigator->Button(b)); }

 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"LEN", 3, "Eva"}});
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 500, 300);
    edit = new TDBEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 120, 22);
    edit->SetDataSource(&source);
    edit->SetDataField("NOMBRE");
    navigator = new TDBNavigator(form.get());
    navigator->SetParent(form.get());
    navigator->SetBounds(10, 40, 400, 25);
    navigator->SetDataSource(&source);
    grid = new TDBGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(10, 80, 400, 200);
    grid->SetColumns({{"ABREV", "Abrev", 6}, {"NOMBRE", "Nombre", 10}});
    grid->SetDataSource(&source);
    ShowForInput(*form);
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
  }
  // As the data tables of teachers, groups and rooms: the new record gets
  // its number and abbreviation and is posted at once.
  void PostNewRecordsAtOnce() {
    table->OnNewRecord = [](TDataSet* d) {
      d->FieldByName("N")->SetAsInteger(9);
      d->FieldByName("ABREV")->SetAsString("NEW");
      d->Post();
    };
  }
  void TypeName(const char* name) {
    RealClick(*edit);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType(name);
  }
  std::string CurrentAbbrev() const { return table->FieldByName("ABREV")->AsString(); }

  std::unique_ptr<TTable> table;
  TDataSource source;
  std::unique_ptr<TForm> form;
  TDBEdit* edit = nullptr;
  TDBNavigator* navigator = nullptr;
  TDBGrid* grid = nullptr;
};

TEST_F(UntouchedRecordTest, PlusPostsTheRecordBeingTypedAndStartsTheNext) {
  Press(nbInsert);
  TypeName("Rosa");
  ASSERT_EQ(table->State(), dsInsert);
  EXPECT_TRUE(navigator->Button(nbInsert)->Enabled());
  Press(nbInsert);
  EXPECT_EQ(table->State(), dsInsert);
  EXPECT_EQ(edit->Text(), "");
  TypeName("Teo");
  Press(nbPost);
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Rosa", "Teo", "Ana", "Luis", "Eva"}));
}

// A record the table refuses to post stays typed, with the reason shown;
// mended, "+" goes on.
TEST_F(UntouchedRecordTest, PlusOnARefusedRecordSaysWhyAndKeepsIt) {
  table->BeforePost = [](TDataSet* d) {
    if (d->FieldByName("NOMBRE")->AsString() == "Nadie") DatabaseError("Nombre no admitido");
  };
  Press(nbInsert);
  TypeName("Nadie");
  Press(nbInsert);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("Nombre no admitido"), std::string::npos);
  EXPECT_EQ(table->State(), dsInsert);
  EXPECT_EQ(edit->Text(), "Nadie");
  TypeName("Rosa");
  Press(nbInsert);
  EXPECT_EQ(table->State(), dsInsert);
  Press(nbCancel);
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Rosa", "Ana", "Luis", "Eva"}));
}

struct TGoOn {
  const char* how;
  std::function<void(UntouchedRecordTest&, TDBGrid&)> act;
  const char* current;  // where the cursor stands after
};

// From the second row, "+" posts NEW (N 9, the last row); each way of
// going on from it takes it back and lands where it would from its place.
TEST_F(UntouchedRecordTest, ARecordPostedByItsNewRecordEventGoesUntouched) {
  PostNewRecordsAtOnce();
  const TGoOn ways[] = {
      {"+", [](UntouchedRecordTest& t, TDBGrid&) { t.Press(nbInsert); }, "NEW"},
      {"<", [](UntouchedRecordTest& t, TDBGrid&) { t.Press(nbPrior); }, "LEN"},
      {"|<", [](UntouchedRecordTest& t, TDBGrid&) { t.Press(nbFirst); }, "MAT"},
      {"<<", [](UntouchedRecordTest& t, TDBGrid&) { t.Press(nbPriorPage); }, "MAT"},
      {"Up in the grid",
       [](UntouchedRecordTest&, TDBGrid& g) {
         RealClickCell(g, 1, g.Row());
         RealKey(VK_UP);
       },
       "LEN"},
      {"a click on the grid's first row", [](UntouchedRecordTest&, TDBGrid& g) { RealClickCell(g, 1, g.FixedRows()); },
       "MAT"},
  };
  for (const TGoOn& way : ways) {
    SCOPED_TRACE(way.how);
    table->First();
    Press(nbNext);
    Press(nbInsert);
    ASSERT_EQ(CurrentAbbrev(), "NEW");
    ASSERT_EQ(table->RecordCount(), 4);
    way.act(*this, *grid);
    EXPECT_EQ(CurrentAbbrev(), way.current);
    EXPECT_EQ(grid->RecordRows(), way.current == std::string("NEW") ? 4 : 3);
    EXPECT_EQ(Column(*table, "ABREV"), (way.current == std::string("NEW") ? Strings{"MAT", "FIS", "LEN", "NEW"}
                                                                       : Strings{"MAT", "FIS", "LEN"}));
    table->Last();
    table->DropUntouchedRow();
  }
}

// Typed into, or changed from anywhere, the posted record is the user's.
TEST_F(UntouchedRecordTest, ARecordTypedIntoStays) {
  PostNewRecordsAtOnce();
  Press(nbInsert);
  TypeName("Rosa");
  Press(nbPost);
  Press(nbFirst);
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Ana", "Luis", "Eva", "Rosa"}));
  Press(nbInsert);
  auto other = OpenTable("names", "N");
  other->Last();
  other->Edit();
  other->FieldByName("NOMBRE")->SetAsString("Otra");
  other->Post();
  Press(nbPrior);
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Ana", "Luis", "Eva", "Rosa", "Otra"}));
}

}  // namespace
