// Master-detail links and lookup fields.
#include "db_fixture.h"

namespace {

// Checks that a detail table shows just the rows belonging to its master's current row, and that
// lookup fields fetch values from another table. SetUp makes three groups and five lines that
// refer to them by GRUP. A move in the master reaches the detail through a TDataSource, and the
// detail matches its active index against the master fields named.
class MasterDetailTest : public DbTest {
 protected:
  void SetUp() override {
    MakeNames("grup.dbf", {{"1A", 1, "uno"}, {"1B", 2, "dos"}, {"2A", 3, "tres"}});
    auto asig = NewTable("asig.dbf");
    asig->FieldDefs.Add("N", ftSmallint);
    asig->FieldDefs.Add("ASIG", ftString, 4);
    asig->FieldDefs.Add("GRUP", ftString, 4);
    asig->IndexDefs.Add("GRUP", "GRUP");
    asig->IndexDefs.Add("ASIG", "ASIG");
    asig->CreateTable();
    asig->Open();
    const std::tuple<int, const char*, const char*> rows[] = {
        {1, "MAT", "1A"}, {2, "LEN", "1B"}, {3, "ING", "1A"}, {4, "MAT", "2A"}, {5, "LEN", "1A"}};
    for (const auto& [n, subject, group] : rows) {
      asig->Append();
      asig->FieldByName("N")->SetAsInteger(n);
      asig->FieldByName("ASIG")->SetAsString(subject);
      asig->FieldByName("GRUP")->SetAsString(group);
      asig->Post();
    }
  }
};

TEST_F(MasterDetailTest, TheDetailShowsTheRowsOfTheMastersCurrentRow) {
  auto groups = OpenTable("grup.dbf", "N");
  TDataSource groupSource;
  groupSource.SetDataSet(groups.get());
  auto lines = NewTable("asig.dbf");
  lines->SetIndexName("GRUP");
  lines->SetMasterSource(&groupSource);
  lines->SetMasterFields("ABREV");  // another name than the detail's GRUP
  lines->Open();
  EXPECT_EQ(Column(*lines, "N"), (Strings{"1", "3", "5"}));
  groups->Next();
  EXPECT_EQ(Column(*lines, "N"), Strings{"2"});
  lines->Append();  // a new line takes the master's key
  EXPECT_EQ(lines->FieldByName("GRUP")->AsString(), "1B");
  lines->FieldByName("ASIG")->SetAsString("FIS");
  lines->Post();
  EXPECT_EQ(lines->RecordCount(), 2);
  groups->Last();
  EXPECT_EQ(Column(*lines, "ASIG"), Strings{"MAT"});
}

TEST_F(MasterDetailTest, ADetailOfADetailFollowsBoth) {
  auto groups = OpenTable("grup.dbf", "N");
  TDataSource groupSource, lineSource;
  groupSource.SetDataSet(groups.get());
  auto lines = NewTable("asig.dbf");
  lines->SetIndexName("GRUP");
  lines->SetMasterSource(&groupSource);
  lines->SetMasterFields("ABREV");
  lines->Open();
  lineSource.SetDataSet(lines.get());
  // A third cursor, on the same file as lines, linked by ASIG alone and so not limited to one
  // group.
  auto same = NewTable("asig.dbf");
  same->SetIndexName("ASIG");
  same->SetMasterSource(&lineSource);
  same->SetMasterFields("ASIG");
  same->Open();
  EXPECT_EQ(Column(*same, "N"), (Strings{"1", "4"}));  // MAT, in every group
  // The next line of group 1A is number 3, the only ING.
  lines->Next();
  EXPECT_EQ(Column(*same, "N"), Strings{"3"});
  // The move passes through two links: group 1B puts lines on number 2, a LEN, and same then shows
  // both LEN rows.
  groups->Next();
  EXPECT_EQ(Column(*same, "N"), (Strings{"2", "5"}));
  // groups already drives lines, so it cannot also be driven by it.
  EXPECT_THROW(groups->SetMasterSource(&lineSource), EDatabaseError);  // circular
}

TEST_F(MasterDetailTest, LookupFieldsShowTheValueOfTheMatchingRow) {
  auto groups = OpenTable("grup.dbf", "ABREV");
  auto lines = NewTable("asig.dbf");
  // GRUP of the line is sought in ABREV of groups, and NOMBRE of the row found is the value shown.
  TField* name = lines->AddLookupField("NOMGRUP", 10, "GRUP", groups.get(), "ABREV", "NOMBRE");
  lines->Open();
  EXPECT_EQ(name->FieldKind(), fkLookup);
  EXPECT_EQ(Column(*lines, "NOMGRUP"), (Strings{"uno", "dos", "uno", "tres", "uno"}));
  EXPECT_EQ(groups->FieldByName("ABREV")->AsString(), "1A");  // the lookup table did not move
  lines->First();
  lines->Edit();
  lines->FieldByName("GRUP")->SetAsString("9Z");
  // The lookup follows the unposted value: no group is called 9Z, so it is null at once.
  EXPECT_TRUE(name->IsNull());
  EXPECT_THROW(name->SetAsString("x"), EDatabaseError);
  EXPECT_EQ(groups->Lookup("N", {3}, "ABREV"), TValue("2A"));
  // Lookup returned a value of the matching row; Locate makes that row the current one.
  EXPECT_TRUE(groups->Locate("NOMBRE", {"dos"}));
  EXPECT_EQ(groups->FieldByName("ABREV")->AsString(), "1B");
}

}  // namespace
