// The rules of an unposted row.
#include "db_fixture.h"

namespace {

// Checks what becomes of a row in edit or insert state when the table moves, closes, cancels or
// runs a handler. The rule underneath is that leaving a changed row posts it and leaving an
// untouched one cancels it. SetUp opens one cursor in N order on two rows, and the tests drive it
// and look at state, position and count.
class PendingRowTest : public DbTest {
 protected:
  void SetUp() override {
    MakeNames("prof.dbf", {{"A", 1, "x"}, {"B", 2, "y"}});
    table = OpenTable("prof.dbf", "N");
  }

  std::unique_ptr<TTable> table;
};

TEST_F(PendingRowTest, LeavingARowPostsItWhenChangedAndCancelsItOtherwise) {
  const std::pair<const char*, std::function<void(TTable&)>> leaves[] = {
      {"Next", [](TTable& t) { t.Next(); }},
      {"First", [](TTable& t) { t.First(); }},
      {"index", [](TTable& t) { t.SetIndexName("ABREV"); }},
      {"range", [](TTable& t) { t.SetRange({0}, {99}); }},
      {"filter", [](TTable& t) { t.SetFiltered(true); }},
      {"FlushBuffers", [](TTable& t) { t.FlushBuffers(); }},
  };
  int expected = 2;
  // Each way of leaving is tried on an untouched row, then on one with N set. The new N runs from
  // 12 to 17, inside the range 0 to 99, so a posted row stays visible and counts.
  for (const auto& [how, leave] : leaves) {
    table->Append();
    leave(*table);
    EXPECT_EQ(table->State(), dsBrowse) << how;
    EXPECT_EQ(table->RecordCount(), expected) << how << ": an untouched row is cancelled";
    table->Append();
    table->FieldByName("N")->SetAsInteger(10 + expected);
    leave(*table);
    EXPECT_EQ(table->RecordCount(), ++expected) << how << ": a changed row is posted";
    // Undo what the way of leaving may have set, so the next one starts from the same view.
    table->SetFiltered(false);
    table->CancelRange();
    table->SetIndexName("N");
  }
}

TEST_F(PendingRowTest, CloseDiscardsAPendingRow) {
  table->Edit();
  table->FieldByName("ABREV")->SetAsString("Q");
  table->Close();
  // A fresh cursor shows what was really stored.
  EXPECT_EQ(Column(*OpenTable("prof.dbf"), "ABREV"), (Strings{"A", "B"}));
}

TEST_F(PendingRowTest, ValuesSetInOnNewRecordCountAsChangesOnlyWhileItRuns) {
  bool modifiedInside = false;
  table->OnNewRecord = [&](TDataSet* t) {
    t->FieldByName("NOMBRE")->SetAsString("new");
    modifiedInside = t->Modified();
  };
  table->Append();
  EXPECT_TRUE(modifiedInside);
  EXPECT_FALSE(table->Modified());
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "new");
  // NOMBRE has a value, but the handler gave it, so the row counts as untouched and the move
  // cancels it.
  table->First();
  EXPECT_EQ(table->RecordCount(), 2);  // given up: nothing was typed
}

TEST_F(PendingRowTest, OnNewRecordMayPostMoveOrChangeTheIndex) {
  table->OnNewRecord = [](TDataSet* t) {
    t->FieldByName("ABREV")->SetAsString("P");
    t->Post();
    t->Edit();  // and carry on editing the posted row
  };
  table->Append();
  EXPECT_EQ(table->State(), dsEdit);
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "P");
  // Only the second edit is cancelled; the handler had already posted P, the third row.
  table->Cancel();
  EXPECT_EQ(table->RecordCount(), 3);

  table->OnNewRecord = [](TDataSet* t) { t->First(); };  // nothing set yet: the row is given up
  table->Append();
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(table->RecordCount(), 3);

  table->OnNewRecord = [](TDataSet* t) {
    t->FieldByName("ABREV")->SetAsString("Q");
    // While the handler runs its values do count as changes, so this posts the row, where First on
    // an unfilled row gave it up.
    t->SetIndexName("ABREV");  // changing the index posts the row just filled
  };
  table->Append();
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"A", "B", "P", "Q"}));
}

TEST_F(PendingRowTest, APostedRowIsFollowedOrDropsOutOfTheFilter) {
  table->SetFilter("NOMBRE<>'gone'");
  table->SetFiltered(true);
  table->Edit();
  table->FieldByName("N")->SetAsInteger(50);
  table->Post();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "A");
  // With N 50 the row now sorts after B, and the cursor went with it.
  EXPECT_EQ(table->RecNo(), 2);
  table->First();
  table->Edit();
  table->FieldByName("NOMBRE")->SetAsString("gone");
  table->Post();
  EXPECT_EQ(table->RecordCount(), 1);
  // The row changed here was B, first in the order; once it fails the filter the cursor lands on
  // A.
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "A");
}

TEST_F(PendingRowTest, CancelReturnsToTheRowBeforeTheInsert) {
  table->Next();
  // The insert starts from B, the row Cancel must come back to.
  table->Insert();
  table->FieldByName("ABREV")->SetAsString("X");
  table->Cancel();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "B");
  EXPECT_EQ(table->RecordCount(), 2);
  table->Edit();
  table->Delete();  // deleting while editing deletes the row
  EXPECT_EQ(Column(*table, "ABREV"), Strings{"A"});
}

}  // namespace
