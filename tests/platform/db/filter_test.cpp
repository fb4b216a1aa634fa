// Filter expressions against rows.
#include "db_fixture.h"

namespace {

// Builds a small table of awkward values for each test and checks which rows a filter expression
// lets through. SetUp creates and fills asig.dbf; Matching opens a second cursor on it with the
// filter under test and returns the PROF values it can see. The first test runs a list of
// expressions through Matching. The others work on one open cursor, to see what a refused filter
// leaves behind and how the extra filter combines with the table's own.
class FilterTest : public DbTest {
 protected:
  void SetUp() override {
    auto table = NewTable("asig.dbf");
    table->FieldDefs.Add("PROF", ftString, 4);
    table->FieldDefs.Add("AULA0", ftString, 4);
    table->FieldDefs.Add("AULA1", ftString, 4);
    table->FieldDefs.Add("AULAN", ftSmallint);
    table->FieldDefs.Add("ACTIV", ftSmallint);
    table->FieldDefs.Add("MARCA", ftBoolean);
    table->CreateTable();
    table->Open();
    // PROF, AULA0, AULA1, AULAN (blank when 0), ACTIV, MARCA
    const std::tuple<const char*, const char*, const char*, int, int, bool> rows[] = {
        {"AB", "R1", "", 12, 1, true},   {" AB", "R1", "R2", 29998, 0, false}, {"ab", "", "", 0, 1, true},
        {"*", "R2", "", 29999, 0, false}, {"CD", "R1", "", 7, 1, false}};
    for (const auto& [prof, aula0, aula1, auLan, activ, marca] : rows) {
      table->Append();
      table->FieldByName("PROF")->SetAsString(prof);
      table->FieldByName("AULA0")->SetAsString(aula0);
      table->FieldByName("AULA1")->SetAsString(aula1);
      // A 0 is left unset, so the "ab" row has a blank AULAN: that is the row AULAN='' and AULAN =
      // NULL must find and AULAN <= 12 must skip.
      if (auLan) table->FieldByName("AULAN")->SetAsInteger(auLan);
      table->FieldByName("ACTIV")->SetAsInteger(activ);
      table->FieldByName("MARCA")->SetAsBoolean(marca);
      table->Post();
    }
  }

  // The filter is set before Open here, while the later tests set it on an open table. The record
  // count must agree with the rows actually walked.
  Strings Matching(const std::string& filter) {
    auto table = NewTable("asig.dbf");
    table->SetFilter(filter);
    table->SetFiltered(true);
    table->Open();
    Strings profs = Column(*table, "PROF");
    EXPECT_EQ(table->RecordCount(), static_cast<int>(profs.size())) << filter;
    return profs;
  }
};

TEST_F(FilterTest, ExpressionsSelectTheRowsTheySay) {
  // Precedence, traced: PROF='CD' OR (PROF='ab' AND ACTIV=0) gives CD, since "ab" has ACTIV 1.
  // Grouped the other way, CD would fail ACTIV=0 too and nothing would be left.
  const std::pair<const char*, Strings> cases[] = {
      {"PROF='AB'", {"AB"}},  // case and leading blanks count
      {"PROF=' AB'", {" AB"}},
      {"prof = 'AB  '", {"AB"}},  // trailing blanks do not
      {"PROF='*'", {"*"}},        // no wildcards
      {"AULAN='29998'", {" AB"}},
      {"AULAN=''", {"ab"}},
      {"AULA1=''", {"AB", "ab", "*", "CD"}},
      {"ACTIV='1'", {"AB", "ab", "CD"}},
      {"AULAN > 100", {" AB", "*"}},
      {"AULAN <= 12", {"AB", "CD"}},
      {"PROF <> 'AB'", {" AB", "ab", "*", "CD"}},
      {"MARCA = TRUE", {"AB", "ab"}},
      {"MARCA='F' AND AULA0='R1'", {" AB", "CD"}},
      {"AULAN = NULL", {"ab"}},
      {"NOT (AULA0='R1')", {"ab", "*"}},
      {"((AULA0='R1') AND (AULA1='')  AND (AULAN<>'7')) OR (AULAN='29998')", {"AB", " AB"}},
      {"PROF='CD' OR PROF='ab' AND ACTIV=0", {"CD"}},  // AND binds tighter
      {"[PROF]=\"CD\"", {"CD"}},
      {"PROF='it''s'", {}},
      {"PROF LIKE 'A%'", {"AB", " AB"}},  // partial: '%' is any run, blanks around the value go
      {"PROF LIKE '%B'", {"AB", " AB"}},
      {"PROF LIKE 'A'", {}},
      {"PROF LIKE '%'", {"AB", " AB", "ab", "*", "CD"}},
      {"UPPER(PROF) LIKE 'A%'", {"AB", " AB", "ab"}},
      {"UPPER(PROF) = 'AB'", {"AB", "ab"}},
      {"AULAN LIKE '2999%' AND NOT (UPPER(AULA0) LIKE '%2')", {" AB"}},
      {"", {"AB", " AB", "ab", "*", "CD"}},
  };
  // No index is chosen, so the expected lists are in record order.
  for (const auto& [filter, expected] : cases) EXPECT_EQ(Matching(filter), expected) << filter;
}

TEST_F(FilterTest, BadExpressionsAreRefusedAndLeaveTheOldFilter) {
  auto table = OpenTable("asig.dbf");
  table->SetFilter("PROF='AB'");
  table->SetFiltered(true);
  for (const char* bad : {"PROF=", "PROF LIKE", "UPPER(PROF = 'A'", "PROF='AB", "(PROF='AB'", "PROF 'AB'", "NOPE='1'", "PROF='AB' AND"}) {
    EXPECT_THROW(table->SetFilter(bad), EDatabaseError) << bad;
    // The refused text must replace neither the stored expression nor the one in force, hence the
    // count of 1 as well.
    EXPECT_EQ(table->Filter(), "PROF='AB'");
    EXPECT_EQ(table->RecordCount(), 1) << bad;
  }
  // The loop has already required this expression to throw; here only the message matters.
  try {
    table->SetFilter("NOPE='1'");
  } catch (const EDatabaseError& error) {
    EXPECT_STREQ(error.what(), "Campo 'NOPE' no encontrado");
  }
}

// The extra filter holds with the table's own filter on or off.
TEST_F(FilterTest, TheExtraFilterHoldsBesideTheTablesOwn) {
  auto table = OpenTable("asig.dbf");
  table->SetExtraFilter("ACTIV=1");
  EXPECT_EQ(Column(*table, "PROF"), (Strings{"AB", "ab", "CD"}));
  table->SetFilter("AULA0='R1'");
  table->SetFiltered(true);
  // " AB" also has AULA0 R1, but its ACTIV is 0, so the extra filter still keeps it out.
  EXPECT_EQ(Column(*table, "PROF"), (Strings{"AB", "CD"}));
  EXPECT_EQ(table->RecordCount(), 2);
  table->SetFiltered(false);
  EXPECT_EQ(Column(*table, "PROF"), (Strings{"AB", "ab", "CD"}));
  EXPECT_THROW(table->SetExtraFilter("NOPE=1"), EDatabaseError);
  EXPECT_EQ(table->ExtraFilter(), "ACTIV=1");
  // An empty text lifts the extra filter, and the table's own is off by now, so the five rows
  // return.
  table->SetExtraFilter("");
  EXPECT_EQ(table->RecordCount(), 5);
}

}  // namespace
