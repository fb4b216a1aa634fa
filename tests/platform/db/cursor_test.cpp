// Moving, several cursors on one file, writing through, bookmarks.
#include "db_fixture.h"

namespace {

class CursorTest : public DbTest {
 protected:
  void SetUp() override { MakeNames("prof.dbf", {{"A", 1, "x"}, {"B", 2, "y"}, {"C", 3, "z"}}); }
};

TEST_F(CursorTest, MovesReportTheirEnds) {
  auto table = OpenTable("prof.dbf");
  EXPECT_TRUE(table->Bof());
  EXPECT_FALSE(table->Eof());
  EXPECT_EQ(table->MoveBy(5), 2);
  EXPECT_TRUE(table->Eof());
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "C");
  EXPECT_EQ(table->RecNo(), 3);
  table->Prior();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "B");
  EXPECT_EQ(table->MoveBy(-5), -1);
  EXPECT_TRUE(table->Bof());
  table->Last();
  EXPECT_TRUE(table->Eof());
  EXPECT_EQ(table->RecordCount(), 3);
  table->SetFilter("ABREV='Q'");
  table->SetFiltered(true);
  EXPECT_TRUE(table->IsEmpty());
  EXPECT_TRUE(table->Eof() && table->Bof());
  EXPECT_EQ(table->RecNo(), 0);
  EXPECT_THROW(table->Delete(), EDatabaseError);
}

TEST_F(CursorTest, CursorsShareTheRowsButNotTheirPosition) {
  auto one = OpenTable("prof.dbf", "N");
  auto two = OpenTable("PROF", "ABREV");
  two->Last();
  one->Edit();
  one->FieldByName("ABREV")->SetAsString("Z");
  one->Post();
  EXPECT_EQ(two->FieldByName("ABREV")->AsString(), "C");  // two stays where it was
  EXPECT_EQ(Column(*two, "ABREV"), (Strings{"B", "C", "Z"}));
  one->Append();
  one->FieldByName("ABREV")->SetAsString("D");
  EXPECT_EQ(two->RecordCount(), 3);  // an unposted row is invisible to others
  one->Post();
  EXPECT_EQ(two->RecordCount(), 4);
  two->FindKey({"C"});
  one->FindKey({3});
  one->Delete();
  EXPECT_EQ(two->FieldByName("ABREV")->AsString(), "D");  // its row went: it stands on the next one
}

TEST_F(CursorTest, PostsWriteTheRecordInPlace) {
  const std::string before = folder.Read("prof.dbf");
  auto table = OpenTable("prof.dbf");
  table->Next();
  table->Edit();
  table->FieldByName("NOMBRE")->SetAsString("yy");
  table->Post();
  const std::string edited = folder.Read("prof.dbf");
  ASSERT_EQ(edited.size(), before.size());
  std::size_t differences = 0;
  for (std::size_t i = 0; i < before.size(); ++i) differences += before[i] != edited[i];
  EXPECT_LE(differences, 4u);  // "y" became "yy", and the header's date
  table->Delete();
  const std::string deleted = folder.Read("prof.dbf");
  const std::size_t secondRow = deleted.size() - 1 - 2 * 21;  // records of 1 + 4 + 6 + 10 bytes
  EXPECT_EQ(deleted[secondRow], '*');  // soft-deleted where it lies
  EXPECT_EQ(deleted.size(), before.size());
}

TEST_F(CursorTest, DeletingWhileWalkingVisitsEveryRow) {
  auto table = OpenTable("prof.dbf");
  Strings kept;
  for (table->First(); !table->Eof();) {
    if (table->FieldByName("ABREV")->AsString() != "B") {
      table->Delete();
    } else {
      kept.push_back(table->FieldByName("ABREV")->AsString());
      table->Next();
    }
  }
  EXPECT_EQ(kept, Strings{"B"});
  EXPECT_EQ(Column(*OpenTable("prof.dbf"), "ABREV"), Strings{"B"});
}

TEST_F(CursorTest, BookmarksReturnToTheirRowWhileItIsShown) {
  auto table = OpenTable("prof.dbf", "N");
  table->Next();
  TBookmark mark = table->GetBookmark();
  table->SetIndexName("NOMBRE");
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "B");  // a new order keeps the row
  table->First();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "C");
  table->GotoBookmark(mark);
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "B");
  table->SetFilter("ABREV<>'B'");
  table->SetFiltered(true);
  EXPECT_FALSE(table->BookmarkValid(mark));
  EXPECT_THROW(table->GotoBookmark(mark), EDatabaseError);
  table->FreeBookmark(mark);
  EXPECT_FALSE(mark.Set);
}

// A place kept while a file's last cursor closes and it opens again holds
// while the file is unchanged, and never lands on a row of a rewritten file.
TEST_F(CursorTest, ABookmarkOutlivesReopeningTheFileButNotRewritingIt) {
  const auto markOnB = [this] {
    auto table = OpenTable("prof.dbf");
    table->Next();
    return table->GetBookmark();
  };  // the file's last cursor closes
  TBookmark mark = markOnB();
  auto reopened = OpenTable("prof.dbf");
  ASSERT_TRUE(reopened->BookmarkValid(mark));
  reopened->GotoBookmark(mark);
  EXPECT_EQ(reopened->FieldByName("ABREV")->AsString(), "B");
  reopened.reset();

  mark = markOnB();
  NewTable("prof.dbf")->DeleteTable();
  MakeNames("prof.dbf", {{"X", 7, "q"}, {"Y", 8, "r"}});
  auto rewritten = OpenTable("prof.dbf");
  EXPECT_FALSE(rewritten->BookmarkValid(mark));
  EXPECT_THROW(rewritten->GotoBookmark(mark), EDatabaseError);
  EXPECT_EQ(rewritten->FieldByName("ABREV")->AsString(), "X");
}

}  // namespace
