// Events, Abort, data sources and muted notifications.
#include "db_fixture.h"
#include "platform/db/data_source.h"

namespace {

class EventsTest : public DbTest {
 protected:
  void SetUp() override {
    MakeNames("prof.dbf", {{"A", 1, "x"}, {"B", 2, "y"}});
    table = OpenTable("prof.dbf");
    // The handlers go in once the table is open, so the log starts empty of anything opening
    // fires. The first pair is spelled out to fix the element type for the braces that follow.
    for (auto [event, name] : {std::pair{&table->BeforeInsert, "BeforeInsert"}, {&table->AfterInsert, "AfterInsert"},
                               {&table->OnNewRecord, "OnNewRecord"}, {&table->BeforeEdit, "BeforeEdit"},
                               {&table->BeforePost, "BeforePost"}, {&table->AfterPost, "AfterPost"},
                               {&table->BeforeDelete, "BeforeDelete"}, {&table->AfterDelete, "AfterDelete"},
                               {&table->BeforeScroll, "BeforeScroll"}, {&table->AfterScroll, "AfterScroll"},
                               {&table->BeforeCancel, "BeforeCancel"}})
      *event = [this, name = std::string(name)](TDataSet*) { log.push_back(name); };
  }

  std::unique_ptr<TTable> table;
  Strings log;
};

TEST_F(EventsTest, OperationsFireTheirEventsInOrder) {
  table->Append();
  table->FieldByName("ABREV")->SetAsString("C");
  table->Next();  // posts first
  table->Delete();
  // Append gives the first five entries, with the scroll nested inside the insert. Next must post
  // the new row before it moves, which gives the next four. Delete gives the last four, scrolling
  // because the cursor leaves the row that went.
  EXPECT_EQ(log, (Strings{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost",
                          "AfterPost", "BeforeScroll", "AfterScroll", "BeforeDelete", "BeforeScroll", "AfterDelete",
                          "AfterScroll"}));
}

TEST_F(EventsTest, AbortGivesTheOperationUpAndLeavesTheTableAsItWas) {
  // Replaces the logging handler for this event; the others go on logging.
  table->BeforeDelete = [](TDataSet*) { Abort(); };
  EXPECT_THROW(table->Delete(), EAbort);
  EXPECT_EQ(table->RecordCount(), 2);

  table->BeforePost = [](TDataSet*) { Abort(); };
  table->Edit();
  table->FieldByName("ABREV")->SetAsString("Z");
  EXPECT_THROW(table->Post(), EAbort);
  EXPECT_EQ(table->State(), dsEdit);  // still editing, nothing written
  table->Cancel();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "A");

  table->OnNewRecord = [](TDataSet*) { Abort(); };
  // OnNewRecord runs when the insert has already begun, so giving up here must also undo the new
  // row and return to row A.
  EXPECT_THROW(table->Append(), EAbort);
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "A");

  table->BeforeInsert = [](TDataSet*) { Abort(); };
  EXPECT_THROW(table->Insert(), EAbort);
  EXPECT_EQ(table->RecordCount(), 2);
}

TEST_F(EventsTest, DataSourcesHearRowFieldAndStateChanges) {
  TDataSource source;
  std::vector<std::string> heard;
  source.OnDataChange = [&](TComponent*, TField* field) {
    // A null field means that the whole row may have changed; otherwise just that field did.
    heard.push_back(field ? "field " + field->FieldName() : "row");
  };
  source.OnStateChange = [&](TComponent*) { heard.push_back("state " + std::to_string(source.State())); };
  source.SetDataSet(table.get());
  // Attaching an open table is itself a state change, here to browsing.
  EXPECT_EQ(heard, Strings{"state 1"});
  heard.clear();
  table->Next();
  table->Edit();
  table->FieldByName("NOMBRE")->SetAsString("q");
  table->Post();
  // Next gives "row"; Edit gives "state 2" and "row"; setting the field names it; Post gives
  // "state 1" and "row".
  EXPECT_EQ(heard, (Strings{"row", "state 2", "row", "field NOMBRE", "state 1", "row"}));
  heard.clear();
  source.SetEnabled(false);
  table->First();
  // A disabled source reports itself inactive once, and the move to the first row is not heard.
  EXPECT_EQ(heard, Strings{"state 0"});
}

TEST_F(EventsTest, DisabledControlsNestAndTellOnceAtTheEnd) {
  TDataSource source;
  int changes = 0;
  source.OnDataChange = [&](TComponent*, TField*) { ++changes; };
  source.SetDataSet(table.get());
  table->DisableControls();
  table->DisableControls();
  table->Next();
  table->Edit();
  table->FieldByName("NOMBRE")->SetAsString("q");
  table->Post();
  table->EnableControls();
  // Two calls to DisableControls need two to EnableControls, so after the first one the move, edit
  // and post stay unheard.
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(table->ControlsDisabled());
  table->EnableControls();
  // All that was held back arrives as a single notice.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(table->ControlsDisabled());
}

}  // namespace
