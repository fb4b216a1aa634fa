// Index tags: orders, ties, keys, ranges and the index file.
#include "db_fixture.h"

namespace {

// Checks how index tags order a table, how keys and ranges are searched in that order, and how the
// tags are kept in the .mdx file. SetUp makes prof.dbf with tied N and NOMBRE values and with "MA"
// and "ma", so that ties and letter case show in the order. The tests then open cursors on it by
// tag name, mostly comparing the ABREV column with the order expected; expression tags get a table
// of their own.
class IndexTest : public DbTest {
 protected:
  void SetUp() override {
    MakeNames("prof.dbf", {{"MA", 30, "Bea"}, {"LE", 10, "Ana"}, {"FI", 20, "Bea"}, {"AR", 10, "Carla"},
                           {"ma", 5, "Ana"}});
  }
};

TEST_F(IndexTest, TagsOrderRowsWithTiesByRecordNumber) {
  auto table = OpenTable("prof.dbf", "N");
  // LE and AR both have N 10 and come in record order, second before fourth.
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"ma", "LE", "AR", "FI", "MA"}));
  table->SetIndexName("ABREV");  // case-sensitive: capitals first
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"AR", "FI", "LE", "MA", "ma"}));
  table->SetIndexName("nombre");  // descending; ties keep record order
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"AR", "MA", "FI", "LE", "ma"}));
  // An empty index name goes back to record order.
  table->SetIndexName("");
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"MA", "LE", "FI", "AR", "ma"}));
  EXPECT_THROW(table->SetIndexName("NOPE"), EDatabaseError);
  // The failed switch leaves the index as it was, here none.
  EXPECT_EQ(table->IndexName(), "");
}

TEST_F(IndexTest, OrdersStayCurrentAfterPostsAndDeletes) {
  auto table = OpenTable("prof.dbf", "N");
  table->FindKey({20});
  table->Edit();
  table->FieldByName("N")->SetAsInteger(1);
  table->Post();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "FI");  // the cursor followed the row
  // RecNo counts in index order: N 1 is now the lowest value, below the 5 of "ma".
  EXPECT_EQ(table->RecNo(), 1);
  table->Append();
  table->FieldByName("ABREV")->SetAsString("ZZ");
  table->FieldByName("N")->SetAsInteger(10);
  table->Post();
  table->FindKey({30});
  table->Delete();
  // ZZ ties with LE and AR at 10 and comes last of the three, as the newest record.
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"FI", "ma", "LE", "AR", "ZZ"}));
  // ABREV was not the active tag during the changes, yet it must reflect them.
  table->SetIndexName("ABREV");
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"AR", "FI", "LE", "ZZ", "ma"}));
}

TEST_F(IndexTest, ExpressionTagsConcatenateFieldsAtFullWidth) {
  auto groups = NewTable("grup.dbf");
  groups->FieldDefs.Add("ABREV", ftString, 4);
  groups->FieldDefs.Add("TURNO", ftString, 1);
  groups->FieldDefs.Add("NIVEL", ftString, 5);
  groups->FieldDefs.Add("CURSO", ftString, 3);
  groups->FieldDefs.Add("GRUPO", ftString, 1);
  groups->IndexDefs.Add("TNCG", "TURNO+NIVEL+CURSO+GRUPO", ixExpression);
  groups->CreateTable();
  groups->SetIndexName("TNCG");
  groups->Open();
  // Blank-padding matters: "ESO" + "1" sorts before "ESOB" + "1".
  const char* rows[][5] = {{"G1", "M", "ESOB", "1", "A"}, {"G2", "M", "ESO", "2", "A"}, {"G3", "M", "ESO", "1", "B"},
                           {"G4", "M", "ESO", "1", "A"}, {"G5", "", "ESO", "1", "A"}};
  for (const auto& row : rows) {
    groups->Append();
    for (int i = 0; i < 5; ++i) groups->Fields(i)->SetAsString(row[i]);
    groups->Post();
  }
  // The blank TURNO of G5 sorts before "M". The rest compare as "MESO  1  A", "MESO  1  B", "MESO
  // 2  A" and "MESOB 1  A".
  EXPECT_EQ(Column(*groups, "ABREV"), (Strings{"G5", "G4", "G3", "G2", "G1"}));
  // The key is spelled at full width: "M", "ESO" padded to 5, "1" padded to 3, then "B", ten
  // characters in all.
  EXPECT_TRUE(groups->FindKey({"MESO  1  B"}));
  EXPECT_EQ(groups->FieldByName("ABREV")->AsString(), "G3");
  EXPECT_EQ(groups->IndexFieldCount(), 4);
  EXPECT_EQ(groups->IndexFields(0)->FieldName(), "TURNO");
}

TEST_F(IndexTest, FindKeyAndFindNearestCompareWithoutTrailingBlanks) {
  auto table = OpenTable("prof.dbf", "ABREV");
  EXPECT_TRUE(table->FindKey({"LE"}));
  EXPECT_EQ(table->FieldByName("N")->AsInteger(), 10);
  EXPECT_TRUE(table->FindKey({"LE  "}));
  EXPECT_FALSE(table->FindKey({"L"}));
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "LE");  // a miss does not move
  // FindNearest stops at the first key not below the one given: after AR and FI that is LE.
  table->FindNearest({"G"});
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "LE");
  // "zz" lies beyond the last key, "ma", so the cursor ends at Eof.
  table->FindNearest({"zz"});
  EXPECT_TRUE(table->Eof());
  // After SetKey the field assignment fills the search key, not the row; GotoKey looks it up and
  // returns the table to browsing.
  table->SetKey();
  table->FieldByName("ABREV")->SetAsString("FI");
  EXPECT_TRUE(table->GotoKey());
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "Bea");
  EXPECT_EQ(table->State(), dsBrowse);
  table->SetIndexName("N");
  EXPECT_TRUE(table->FindKey({"10"}));  // a number given as text
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "LE");
  // More values than the tag has fields is an error, and so is a key search with no index.
  EXPECT_THROW(table->FindKey({1, 2}), EDatabaseError);
  table->SetIndexName("");
  EXPECT_THROW(table->FindKey({"LE"}), EDatabaseError);
}

TEST_F(IndexTest, RangesKeepTheRowsBetweenTheirEnds) {
  auto table = OpenTable("prof.dbf", "N");
  // Both ends belong to the range: 10 and 20 stay, 5 and 30 go.
  table->SetRange({10}, {20});
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"LE", "AR", "FI"}));
  EXPECT_EQ(table->RecordCount(), 3);
  table->Append();
  table->FieldByName("N")->SetAsInteger(99);
  table->FieldByName("ABREV")->SetAsString("OUT");
  table->Post();  // outside the range: drops out of the cursor
  EXPECT_EQ(table->RecordCount(), 3);
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "FI");
  table->CancelRange();
  EXPECT_EQ(table->RecordCount(), 6);
  table->SetIndexFieldNames("NOMBRE;N");  // an order of our own on two fields
  // One value for a two-field order limits NOMBRE only; N then orders the two Beas, 20 before 30.
  table->SetRange({"Bea"}, {"Bea"});
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"FI", "MA"}));
}

TEST_F(IndexTest, TheIndexFileHoldsTheTagsAndTheTableReportsThem) {
  // After the heading comes one line per tag: name, expression and options, parted by tabs, with D
  // for descending.
  EXPECT_EQ(folder.Read("prof.mdx"), "MIRTAL INDEX 1\nN\tN\t\nABREV\tABREV\t\nNOMBRE\tNOMBRE\tD\n");
  EXPECT_EQ(folder.Read("prof.dbf")[28], 0);  // no production index claimed for other readers
  auto table = OpenTable("PROF.DBF");
  ASSERT_EQ(table->IndexDefs.Count(), 3);
  EXPECT_EQ(table->IndexDefs.Items(2).Options, ixDescending);
  ASSERT_NE(table->IndexDefs.GetIndexForFields("abrev"), nullptr);
  EXPECT_EQ(table->IndexDefs.GetIndexForFields("abrev")->Name, "ABREV");
  EXPECT_EQ(table->IndexDefs.GetIndexForFields("N;ABREV"), nullptr);
  table->Close();

  // Under our own heading, a tag on an unknown field or an unknown option stops the table from
  // opening.
  folder.Write("prof.mdx", "MIRTAL INDEX 1\nN\tNOPE\t\n");
  EXPECT_THROW(OpenTable("prof.dbf"), EDatabaseError);
  folder.Write("prof.mdx", "MIRTAL INDEX 1\nN\tN\tQ\n");
  EXPECT_THROW(OpenTable("prof.dbf"), EDatabaseError);
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end.
  folder.Write("prof.mdx", std::string("\0\1 another program's index", 27));
  EXPECT_EQ(OpenTable("prof.dbf")->IndexDefs.Count(), 0);  // ignored
}

}  // namespace
