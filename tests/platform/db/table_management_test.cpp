// Creating, emptying, renaming and deleting tables; databases and names.
#include <filesystem>

#include "db_fixture.h"
#include "platform/db/database.h"
#include "platform/system/drive_fixture.h"

namespace {

class TableManagementTest : public DbTest {
 protected:
  void SetUp() override { MakeNames("prof.dbf", {{"A", 1, "x"}, {"B", 2, "y"}}); }
};

TEST_F(TableManagementTest, CreateTableReplacesTheFilesAndItsIndex) {
  auto table = NewTable("prof.dbf");
  table->FieldDefs.Add("OTRO", ftString, 3);
  table->CreateTable();  // no tags: the old index file goes
  EXPECT_FALSE(std::filesystem::exists(folder / "prof.mdx"));
  table->Open();
  EXPECT_EQ(table->RecordCount(), 0);
  EXPECT_EQ(table->FieldCount(), 1);
  EXPECT_THROW(table->CreateTable(), EDatabaseError);  // open

  auto copy = NewTable("copy.dbf");
  // The definitions are copied while the source is open and must serve after it has closed.
  copy->FieldDefs = table->FieldDefs;  // a table's field definitions copied
  table->Close();
  copy->CreateTable();
  EXPECT_EQ(OpenTable("copy.dbf")->FieldByName("OTRO")->Size(), 3);

  auto bad = NewTable("bad.dbf");
  // A dBASE field name holds at most ten characters.
  bad->FieldDefs.Add("NOMBRE_DEMASIADO_LARGO", ftString, 3);
  EXPECT_THROW(bad->CreateTable(), EDatabaseError);
  bad->FieldDefs.Clear();
  bad->FieldDefs.Add("A", ftString, 3);
  bad->IndexDefs.Add("X", "NOPE");
  EXPECT_THROW(bad->CreateTable(), EDatabaseError);
  // The failed creation must leave no file behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "bad.dbf"));
}

TEST_F(TableManagementTest, EmptyTableKeepsTheTagsAndOpenCursorsSeeItEmpty) {
  auto reader = OpenTable("prof.dbf", "ABREV");
  // The reader stands on a row that is about to vanish under it, emptied through another table
  // object.
  reader->Last();
  auto emptier = NewTable("PROF.DBF");
  emptier->EmptyTable();
  EXPECT_TRUE(reader->IsEmpty());
  EXPECT_TRUE(reader->Eof());
  EXPECT_EQ(reader->IndexDefs.Count(), 3);
  reader->Append();
  reader->FieldByName("ABREV")->SetAsString("C");
  reader->Post();
  reader->Close();
  // Opening by NOMBRE shows that the tag survived the emptying, and the count that the row added
  // since was stored.
  EXPECT_EQ(OpenTable("prof.dbf", "NOMBRE")->RecordCount(), 1);
  emptier->EmptyTable();
  emptier->EmptyTable();  // an empty table stays empty
  EXPECT_EQ(OpenTable("prof.dbf", "N")->RecordCount(), 0);
}

TEST_F(TableManagementTest, RenameAndDeleteTakeTheIndexFileAlong) {
  // Neither the extension nor the letter case need match the file's.
  auto table = NewTable("Prof");
  table->RenameTable("profTemp");
  EXPECT_EQ(table->TableName(), "profTemp");
  EXPECT_TRUE(std::filesystem::exists(folder / "profTemp.dbf"));
  EXPECT_TRUE(std::filesystem::exists(folder / "profTemp.mdx"));
  EXPECT_FALSE(std::filesystem::exists(folder / "prof.mdx"));
  EXPECT_EQ(OpenTable("PROFTEMP", "NOMBRE")->RecordCount(), 2);

  MakeNames("other.dbf", {});
  EXPECT_THROW(table->RenameTable("other"), EDatabaseError);  // exists
  auto holder = OpenTable("proftemp.dbf");
  // Another cursor holds the file open, so it cannot be deleted until that one closes.
  EXPECT_THROW(table->DeleteTable(), EDatabaseError);  // busy
  holder->Close();
  table->DeleteTable();
  EXPECT_FALSE(std::filesystem::exists(folder / "profTemp.dbf"));
  EXPECT_FALSE(std::filesystem::exists(folder / "profTemp.mdx"));
  EXPECT_THROW(table->Open(), EDatabaseError);
}

TEST_F(TableManagementTest, ExclusiveOpeningExcludesOtherCursors) {
  auto shared = OpenTable("prof.dbf");
  auto exclusive = NewTable("prof.dbf");
  exclusive->SetExclusive(true);
  // The exclusion works both ways: no exclusive opening beside a shared cursor, and no shared one
  // beside an exclusive.
  EXPECT_THROW(exclusive->Open(), EDatabaseError);
  shared->Close();
  exclusive->Open();
  EXPECT_THROW(OpenTable("prof.dbf"), EDatabaseError);
}

class DatabaseTest : public DriveTest {};

TEST_F(DatabaseTest, TablesFindTheirFolderByConnectionNameOrPath) {
  std::filesystem::create_directories(drive / "MTEMP");
  std::filesystem::create_directories(drive / "start");
  TDatabase database;
  database.SetDatabaseName("Mirtal");
  database.Params = {"Path=" + drive.Path() + "\\start"};
  database.Open();
  TTable created;
  // Connection names are matched without regard to case, and the file goes to the folder given by
  // Path.
  created.SetDatabaseName("MIRTAL");
  created.SetTableName("Nomasg.dbf");
  created.FieldDefs.Add("ABREV", ftString, 4);
  created.CreateTable();
  EXPECT_TRUE(std::filesystem::exists(drive / "start/Nomasg.dbf"));

  TTable byName;
  byName.SetDatabaseName("mirtal");
  byName.SetTableName("NOMASG");
  byName.Open();
  database.Close();  // closes its tables
  EXPECT_FALSE(byName.Active());

  // With or without the drive letter, in either case, the path leads to the same folder. The file
  // of the pass before is still there and CreateTable replaces it.
  for (const char* path : {"\\MTEMP", "C:\\MTEMP", "c:\\mtemp"}) {
    TTable exchange;
    exchange.SetDatabaseName(path);
    exchange.SetTableName("asig.dbf");
    exchange.FieldDefs.Add("ASIG", ftString, 4);
    exchange.CreateTable();
    exchange.Open();
    EXPECT_TRUE(std::filesystem::exists(drive / "MTEMP/asig.dbf")) << path;
  }
  TTable nowhere;
  nowhere.SetDatabaseName("\\NOPE");
  nowhere.SetTableName("x");
  // The folder does not exist, so opening fails.
  EXPECT_THROW(nowhere.Open(), EDatabaseError);
}

}  // namespace
