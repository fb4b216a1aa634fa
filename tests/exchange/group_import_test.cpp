// The import of groups by type into assignment lines, and of a data set
// from the folder Import.
#include <string>
#include <vector>

#include "exchange/exchange_import.h"
#include "exchange_fixture.h"
#include "storage/table_schema.h"

namespace {

using Strings = std::vector<std::string>;

// Checks two results for the same weekly hours: the digits of the sessions, one digit per session,
// and the hours as text.
TEST(SessionPatternTest, OneHourSessionsWhenTheyFitOneADay) {
  struct Case {
    double hours;
    int days;
    const char* pattern;
    const char* hoursText;
  };
  // With 5 days, 3 hours fit as three single sessions. 7 hours do not, so sessions of two come
  // first and the odd hour last: 2+2+2+1. The half of 2.5 gets no session but stays in the text as
  // \xBD, the one-half sign of code page 1252. Patterns stop at 14 digits, so 40 hours give 14
  // twos, only 28 hours, while the text still says 40.
  const Case cases[] = {{3, 5, "111", "3"},         {6, 5, "222", "6"},    {7, 5, "2221", "7"},
                        {7, 7, "1111111", "7"},     {0, 5, "", "0"},       {2.5, 5, "11", "2\xBD"},
                        {40, 5, "22222222222222", "40"}, {21, 30, "11111111111111", "21"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SessionPattern(c.hours, c.days), c.pattern) << c.hours << " in " << c.days;
    EXPECT_EQ(HoursText(c.hours), c.hoursText) << c.hours;
  }
}

// The number at the end ties the fields together: ASIG3 is a subject, CON3 its connection and DIV3
// its division. There are 20 such triples per record.
void DeclareGroupTypes(TTable& t) {
  t.FieldDefs.Add("TNCG", ftString, 12);
  t.FieldDefs.Add("TNC", ftString, 10);
  for (const char* prefix : {"ASIG", "CON", "DIV"})
    for (int n = 1; n <= 20; ++n) t.FieldDefs.Add(prefix + std::to_string(n), ftString, 4);
}

// The index puts the keys in order whatever the order of the records, which the numbering of
// connections in the tests below relies on.
void DeclareConnections(TTable& t) {
  t.FieldDefs.Add("TNCCON", ftString, 14);
  t.FieldDefs.Add("NCON", ftSmallint);
  t.IndexDefs.Add("TNCCON", "TNCCON");
}

void DeclareCourseSubjects(TTable& t) {
  t.FieldDefs.Add("NIVEL", ftString, 5);
  t.FieldDefs.Add("CURSO", ftString, 3);
  t.FieldDefs.Add("ASIG", ftString, 4);
  t.FieldDefs.Add("HORAS", ftFloat);
}

class GroupImportTest : public ExchangeTest {
 protected:
  void Groups(const std::vector<TRow>& rows) { MakeExchangeTable("GRUPOST", TExchangeTable::GruposT, rows); }
  void Types(const std::vector<TRow>& rows) { MakeTable(Exchange(), "TIPGRUP", DeclareGroupTypes, rows); }
  void Connections(const std::vector<TRow>& rows) { MakeTable(Exchange(), "CONEX", DeclareConnections, rows); }
  void CourseSubjects(const std::vector<TRow>& rows) {
    MakeTable(Exchange(), "ASIGCURT", DeclareCourseSubjects, rows);
  }
};

TEST_F(GroupImportTest, EachGroupGetsOneLinePerSubjectAndDivision) {
  // Shift, level, course and group joined give the key looked up in TNCG: M + ESO + 1 + A is
  // MESO1A. Both groups give that key, though their abbreviations differ.
  Groups({{{"ABREV", "1A"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}},
          {{"ABREV", "1X"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}}});
  // ING stands twice but with divisions 1 and 2, so both lines stay, while "mat" has no division
  // to tell it from "MAT". A connection key is TNC followed by the CON value: MESO1 + R finds a
  // record in CONEX, MESO1 + Z finds none.
  Types({{{"TNCG", "MESO1A"}, {"TNC", "MESO1"},
          {"ASIG1", "MAT"}, {"ASIG2", "mat"}, {"ASIG3", "ING"}, {"DIV3", "1"}, {"ASIG4", "ING"}, {"DIV4", "2"},
          {"ASIG5", "REL"}, {"CON5", "R"}, {"ASIG6", "FRA"}, {"CON6", "Z"}, {"ASIG7", "MUS"}, {"CON7", "R"}}});
  // The stored numbers 77 and 5 are there to be overwritten, and AAAA comes last in the table
  // although its key sorts first.
  Connections({{{"TNCCON", "MESO1R"}, {"NCON", "77"}}, {{"TNCCON", "MESO1R"}, {"NCON", "77"}},
               {{"TNCCON", "AAAA"}, {"NCON", "5"}}});
  // Hours are given per level, course and subject, not per group. ING and MUS have no record here,
  // so their hours and sessions stay blank.
  CourseSubjects({{{"NIVEL", "ESO"}, {"CURSO", "1"}, {"ASIG", "MAT"}, {"HORAS", "7"}},
                  {{"NIVEL", "ESO"}, {"CURSO", "1"}, {"ASIG", "REL"}, {"HORAS", "2.5"}},
                  {{"NIVEL", "ESO"}, {"CURSO", "1"}, {"ASIG", "FRA"}, {"HORAS", "2"}}});

  ASSERT_EQ(ImportarDatosGrupos(), 1);

  // "mat" repeats "MAT"; the second group of the same key repeats the first.
  EXPECT_EQ(Working("asig", "ASIG"), (Strings{"MAT", "ING", "ING", "REL", "FRA", "MUS"}));
  EXPECT_EQ(Working("asig", "GRUP"), Strings(6, "1A"));
  EXPECT_EQ(Working("asig", "NHORAS"), (Strings{"7", "", "", "2\xBD", "2", ""}));
  // The same rule as in the pattern test: 7 hours in "2221", and the 2.5 of REL in "11".
  EXPECT_EQ(Working("asig", "SESI"), (Strings{"2221", "", "", "11", "11", ""}));
  // Keys number where they change, in key order: AAAA 1, MESO1R 2.
  EXPECT_EQ(Working("asig", "NCON"), (Strings{"", "", "", "2", "", ""}));
  // Only REL gets a connection. FRA has hours but an unknown key; MUS names the same key as REL
  // but has no hours, and its number and connection sessions are expected blank.
  EXPECT_EQ(Working("asig", "SESICON"), (Strings{"", "", "", "11", "", ""}));
  // Read in record order: the two MESO1R records share number 2 and AAAA, the last record, has 1.
  EXPECT_EQ(Column(Exchange(), "CONEX", "NCON"), (Strings{"2", "2", "1"}));
  EXPECT_EQ(Working("asig", "N"), (Strings{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(GroupImportTest, ConnectionsPastTheLastNumberKeepTheirNumberAndGiveNone) {
  std::vector<TRow> connections;
  // Padding to four digits makes key order equal to record order, so record i would get number i +
  // 1.
  for (int i = 0; i < 1002; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "K%04d", i);
    connections.push_back({{"TNCCON", key}, {"NCON", "5"}});
  }
  Connections(connections);
  Groups({{{"ABREV", "1A"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}}});
  // The group has no shift, so its key is just ESO1A. K + 0998 points at the last connection that
  // can be numbered, K + 1000 at one beyond it.
  Types({{{"TNCG", "ESO1A"}, {"TNC", "K"}, {"ASIG1", "MAT"}, {"CON1", "0998"}, {"ASIG2", "LEN"}, {"CON2", "1000"}}});
  CourseSubjects({{{"NIVEL", "ESO"}, {"CURSO", "1"}, {"ASIG", "MAT"}, {"HORAS", "3"}},
                  {{"NIVEL", "ESO"}, {"CURSO", "1"}, {"ASIG", "LEN"}, {"HORAS", "3"}}});

  ASSERT_EQ(ImportarDatosGrupos(), 1);

  const Strings numbers = Column(Exchange(), "CONEX", "NCON");
  // Record 998 gets 999, the last number given; from record 999 on, the 5 stored beforehand stays.
  EXPECT_EQ(numbers[998], "999");
  EXPECT_EQ(numbers[999], "5");
  EXPECT_EQ(numbers[1001], "5");
  // LEN finds its connection in the table but must not take over the 5 left there.
  EXPECT_EQ(Working("asig", "NCON"), (Strings{"999", ""}));
}

// A missing TIPGRUP is not a failure: the import still returns 1 and brings in the group, but
// creates no assignment lines.
TEST_F(GroupImportTest, WithoutGroupTypesOnlyTheNamesComeIn) {
  Groups({{{"ABREV", "1A"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}}});
  ASSERT_EQ(ImportarDatosGrupos(), 1);
  EXPECT_EQ(Working("grup", "ABREV"), Strings{"1A"});
  EXPECT_TRUE(Working("asig", "ID").empty());
}

class FolderImportTest : public ExchangeTest {
 protected:
  std::string Import() const { return start / "Import"; }
  // Writes a table with a storage layout to the folder Import, where the tests above use the
  // exchange folder.
  void Table(const char* name, TSchema schema, const std::vector<TRow>& rows) {
    MakeTable(Import(), name, [&](TTable& t) { DeclareSchema(t, schema); }, rows);
  }
};

TEST_F(FolderImportTest, TheOwnLayoutsKeepAvailabilityAndConnections) {
  struct Case {
    const char* hours;
    const char* expected;
  };
  // Hours come in whole: a fraction is dropped whether written with \xBD, a comma or a point, and
  // a result of 0 is raised to 1, as for "0" and a lone \xBD.
  const Case cases[] = {{"0", "1"}, {"4", "4"}, {"4\xBD", "4"}, {"4,5", "4"}, {"3.5", "3"}, {"\xBD", "1"}};
  std::vector<TRow> lines;
  for (const Case& c : cases)
    lines.push_back({{"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "ANA"}, {"AULA", "LAB"}, {"NHORAS", c.hours},
                     {"SESI", "1111111111111111"}, {"NCON", "4"}, {"SESICON", "2222222222222222"}, {"TIPO", "A"}});
  Table("ASIG", TSchema::ImportAsig, lines);
  // ANA's zero limits are to be replaced by 5 and 2, while LUIS keeps 6 and 3. Each teacher fills
  // only one of the two CUAD fields, so the other shows what a blank one becomes: 200 dots.
  Table("PROF", TSchema::Prof,
        {{{"ABREV", "ANA"}, {"MAXHDIA", "0"}, {"MINHDIA", "0"}, {"CUAD1", "xx"}},
         {{"ABREV", "LUIS"}, {"MAXHDIA", "6"}, {"MINHDIA", "3"}, {"CUAD2", "pp"}}});
  Table("GRUP", TSchema::Grup, {{{"ABREV", "1A"}, {"MAXALUM", "30"}, {"DESCRIP", "Primero"}}});
  // The colour and the ACTIV mark are set here to show that neither is carried over.
  Table("NOMASG", TSchema::NomAsg, {{{"ABREV", "MAT"}, {"COLORFONDO", "7"}, {"ACTIV", "1"}}});
  // Without a room table the import must still succeed and leave the rooms empty, though the lines
  // name LAB.
  std::filesystem::remove(Import() + "/aula.dbf");
  std::filesystem::remove(Import() + "/aula.mdx");

  ASSERT_EQ(ImportarDatosGestionP10(), 1) << (BoxTexts().empty() ? "" : BoxTexts()[0]);

  const Strings hours = Working("asig", "NHORAS");
  // Must stop the test on a mismatch, because the loop uses the same index for both lists.
  ASSERT_EQ(hours.size(), std::size(cases));
  for (std::size_t i = 0; i < hours.size(); ++i) EXPECT_EQ(hours[i], cases[i].expected) << cases[i].hours;
  // The 16 digits written above are cut to 14, the longest pattern kept.
  EXPECT_EQ(Working("asig", "SESI")[0], "11111111111111");
  EXPECT_EQ(Working("asig", "SESICON")[0], "22222222222222");
  EXPECT_EQ(Working("asig", "AULA0")[0], "LAB");
  EXPECT_EQ(Working("asig", "NCON")[0], "4");
  EXPECT_EQ(Working("prof", "MAXHDIA"), (Strings{"5", "6"}));
  EXPECT_EQ(Working("prof", "MINHDIA"), (Strings{"2", "3"}));
  EXPECT_EQ(Working("prof", "CUAD1"), (Strings{"xx", std::string(200, '.')}));
  EXPECT_EQ(Working("prof", "CUAD2"), (Strings{std::string(200, '.'), "pp"}));
  EXPECT_EQ(Working("grup", "MAXALUM"), Strings{"30"});
  EXPECT_EQ(Working("nomasg", "COLORFONDO"), Strings{std::to_string(DefaultColor(0))});
  EXPECT_EQ(Working("nomasg", "ACTIV"), Strings{""});
  EXPECT_TRUE(Working("aula", "ID").empty());
}

// Every table is checked before any is copied: a room table of the groups'
// layout leaves the lines of the valid ASIG out of the working tables too.
TEST_F(FolderImportTest, ATableOfAnotherLayoutIsNamedAndNothingIsImported) {
  Table("ASIG", TSchema::ImportAsig, {{{"ASIG", "MAT"}, {"GRUP", "1A"}, {"NHORAS", "2"}}});
  Table("aula", TSchema::Grup, {{{"ABREV", "LAB"}}});
  HeadlessKernelWindow().Clear();
  EXPECT_EQ(ImportarDatosGestionP10(), 0);
  EXPECT_EQ(BoxTexts(), Strings{"La tabla aula.dbf de la carpeta Import no tiene el campo NOMBRE. No se ha importado nada."});
  EXPECT_TRUE(Working("asig", "ASIG").empty());
  EXPECT_TRUE(Working("aula", "ABREV").empty());
}

TEST_F(FolderImportTest, UnreadableHoursEndTheImport) {
  // Blank, not a number, and a doubled half sign; a single one after the 4 is accepted in the
  // layout test.
  for (const char* hours : {"", "x", "4\xBD\xBD"}) {
    HeadlessKernelWindow().Clear();
    // The bad hours stand in the second record, after one that can be read, so the failure comes
    // with the table already in use.
    Table("ASIG", TSchema::ImportAsig, {{{"ASIG", "MAT"}, {"NHORAS", "2"}}, {{"ASIG", "LEN"}, {"NHORAS", hours}}});
    // Counted after the table has been made, so that the comparison shows only tables the failed
    // import left open.
    const auto openBefore = TTable::OpenTables().size();
    EXPECT_EQ(ImportarDatosGestionP10(), 0) << hours;
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(TTable::OpenTables().size(), openBefore);
  }
}

}  // namespace
