/*
 * Checks that the generation window drops repeated label texts and spaces out its message
 * processing, and that incidents reach a dBase table once per assignment. The throttle reads a
 * clock the test moves by hand, and the incident tests run in a temporary folder put in place of
 * the program's start folder.
 */
#include <filesystem>

#include "generation/generation_window.h"
#include "generation/incidents.h"
#include "kernel/model.h"
#include "platform/db/table.h"
#include "platform/system/scoped_temp_folder.h"
#include "search_fixture.h"

namespace {

TEST(GenerationWindowTest, ALabelIsWrittenOnlyWhenItsTextChanges) {
  THeadlessGenerationWindow w;
  w.SetLabel(TGenLabel::Pot, "1");
  w.SetLabel(TGenLabel::Pot, "1");
  w.SetLabel(TGenLabel::Pond, "S");
  w.SetLabel(TGenLabel::Pot, "2");
  ASSERT_EQ(w.LabelChanges.size(), 3u);
  EXPECT_EQ(w.LabelChanges[2].second, "2");
  EXPECT_EQ(w.Label(TGenLabel::Pond), "S");
}

TEST(GenerationWindowTest, YieldsAtMostEveryTwentyMilliseconds) {
  long long now = 1000;
  TYieldThrottle throttle([&] { return now; });
  EXPECT_TRUE(throttle.Due()) << "the first call always yields";
  now += 19;
  EXPECT_FALSE(throttle.Due());
  now += 1;
  EXPECT_TRUE(throttle.Due());
  EXPECT_FALSE(throttle.Due());
}

TEST(GenerationWindowTest, HeadlessProcessesOnAScriptedCount) {
  THeadlessGenerationWindow w;
  int runs = 0;
  w.OnProcessMessages = [&] { ++runs; };
  // Seven calls at a period of three complete two periods, and the one call left over runs
  // nothing.
  w.ProcessEvery = 3;
  for (int i = 0; i < 7; ++i) w.ProcessGenerationMessages(true);
  EXPECT_EQ(runs, 2);
}

class IncidentTableTest : public ::testing::Test {
 protected:
  TScopedTempFolder folder;
  std::string savedStart;

  // StartFolder and the memory of logged incidents outlive a test, so both are set here and again
  // in TearDown; otherwise an assignment logged by one test would count as logged in the next.
  void SetUp() override {
    savedStart = StartFolder;
    StartFolder = folder.Path();
    SetIncidentWriter(nullptr);
    ForgetLoggedIncidents();
  }
  void TearDown() override {
    StartFolder = savedStart;
    ForgetLoggedIncidents();
  }
  void CreateTable() {
    TTable t;
    t.SetDatabaseName(folder.Path());
    t.SetTableName("inciden.dbf");
    t.FieldDefs.Add("NASIG", ftInteger);
    t.FieldDefs.Add("TEXTO", ftString, 200);
    t.IndexDefs.Add("NASIG", "NASIG");
    t.CreateTable();
  }
  int Rows() {
    TTable t;
    t.SetDatabaseName(folder.Path());
    t.SetTableName("inciden.dbf");
    t.Open();
    return t.RecordCount();
  }
};

TEST_F(IncidentTableTest, OneRowPerAssignment) {
  CreateTable();
  RecordIncident(4, "Compruebe 4");
  RecordIncident(4, "Compruebe 4 otra vez");
  RecordIncident(9, "Compruebe 9");
  EXPECT_EQ(Rows(), 2);
  // With the memory emptied, the row in the table is the only trace of assignment 9, so the next
  // call shows that the table is consulted too.
  ForgetLoggedIncidents();
  RecordIncident(9, "Compruebe 9");
  EXPECT_EQ(Rows(), 2) << "the table already has the assignment's row";
}

TEST_F(IncidentTableTest, WithoutTheTableTheIncidentIsSkipped) {
  RecordIncident(4, "Compruebe 4");
  EXPECT_FALSE(std::filesystem::exists(folder / "inciden.dbf"));
}

}  // namespace
