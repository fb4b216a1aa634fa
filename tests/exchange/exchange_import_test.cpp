// The import from the exchange tables of "\MTEMP" into the working tables.
#include <string>
#include <vector>

#include "exchange/exchange_import.h"
#include "exchange_fixture.h"
#include "kernel/field_text.h"
#include "storage/config_file.h"

namespace {

using Strings = std::vector<std::string>;

// The tests run the import on tables they put in the exchange folder, then read the working tables
// back as text. The suite adds nothing to the fixture but its name.
class ExchangeImportTest : public ExchangeTest {};

TEST_F(ExchangeImportTest, NameTablesBecomeTheWorkingNameTables) {
  std::vector<TRow> subjects;
  // 24 rows just reach the point where the colours repeat: row 23 has the colour of row 0. Row 1
  // alone is marked as a task, which ends up in ACTIV.
  for (int i = 0; i < 24; ++i)
    subjects.push_back({{"COD", "S" + std::to_string(i)}, {"CODLARGO", "Subject" + std::to_string(i)},
                        {"NOMBRE", "Materia " + std::to_string(i)}, {"ESTAREA", i == 1 ? "T" : "F"}});
  MakeExchangeTable("ASIGNOMT", TExchangeTable::AsigNomT, subjects);
  MakeExchangeTable("GRUPOST", TExchangeTable::GruposT,
                    {{{"ABREV", "1A"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "AB"}, {"DESCRIP", "Primero"}}});
  MakeExchangeTable("PROFT", TExchangeTable::ProfT, {{{"ABREV", "ANA"}, {"NOMBRE", "Ana"}, {"DEPART", "Lengua"}}});
  MakeExchangeTable("AULAT", TExchangeTable::AulaT, {{{"ABREV", "LAB"}, {"NOMBRE", "Laboratorio"}, {"EDIFICIO", "B"}}});

  ASSERT_EQ(ImportardatosGestion(), 1);

  const Strings colours = Working("nomasg", "COLORFONDO");
  ASSERT_EQ(colours.size(), 24u);
  EXPECT_EQ(colours[0], std::to_string(DefaultColor(0)));
  EXPECT_EQ(colours[23], colours[0]);
  EXPECT_EQ(Working("nomasg", "ABREV")[23], "S23");
  EXPECT_EQ(Working("nomasg", "ABREV8")[1], "Subject1");
  EXPECT_EQ((Strings{Working("nomasg", "ACTIV")[0], Working("nomasg", "ACTIV")[1]}), (Strings{"0", "1"}));
  // N counts the subjects from 1 and ID from 0, so the last of 24 has 24 and 23.
  EXPECT_EQ(Working("nomasg", "N")[23], "24");
  EXPECT_EQ(Working("nomasg", "ID")[23], "23");
  // The working group field takes one character, so AB is cut to A.
  EXPECT_EQ(Working("grup", "GRUPO"), Strings{"A"});
  // The numbering differs from that of the subjects: the first group has 10, not 1.
  EXPECT_EQ(Working("grup", "N"), Strings{"10"});
  EXPECT_EQ(Working("grup", "DESCRIP"), Strings{"Primero"});
  EXPECT_EQ(Working("grup", "CUAD1"), Strings{std::string(200, '.')});
  // The exchange row gives no daily limits; 5 and 2 are filled in for it.
  EXPECT_EQ(Working("prof", "MAXHDIA"), Strings{"5"});
  EXPECT_EQ(Working("prof", "MINHDIA"), Strings{"2"});
  EXPECT_EQ(Working("prof", "DEPART"), Strings{"Lengua"});
  EXPECT_EQ(Working("aula", "EDIFICIO"), Strings{"B"});
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(KeysDirty, 1);
}

TEST_F(ExchangeImportTest, AssignmentHoursAreWholeAndAtLeastOne) {
  struct Case {
    const char* hours;
    const char* expected;
  };
  const Case cases[] = {{"0", "1"}, {"-2", "1"}, {"0.5", "1"}, {"4.5", "4"}, {"4", "4"}};
  std::vector<TRow> rows;
  for (const Case& c : cases)
    rows.push_back({{"CASIG", "MAT"}, {"CGRUP", "1A"}, {"HORAS", c.hours}, {"SESIONES", "12345678901234567890"},
                    {"CTAREA", "513"}});
  MakeExchangeTable("ASIGT", TExchangeTable::AsigT, rows);

  ASSERT_EQ(ImportardatosGestion(), 1);

  const Strings hours = Working("asig", "NHORAS");
  // Stops here on a wrong count, since the loop below uses the same index for the cases.
  ASSERT_EQ(hours.size(), std::size(cases));
  for (std::size_t i = 0; i < hours.size(); ++i) EXPECT_EQ(hours[i], cases[i].expected) << cases[i].hours;
  // The working field keeps 14 of the 20 characters.
  EXPECT_EQ(Working("asig", "SESI")[0], "12345678901234");
  EXPECT_EQ(Working("asig", "ACTIV")[0], "513");
  EXPECT_EQ(Working("asig", "GRUP")[4], "1A");
}

// Labels are stored by half hour. Counting whole hours, HORA 3 sets record 2 * (3 - 1) = 4;
// counting half hours, it sets record 3 - 1 = 2. The other rows carry a day that is no number, a
// day past the week and an hour 0.
TEST_F(ExchangeImportTest, DayNamesAndHourLabelsFollowTheHourCounting) {
  struct Case {
    int halfHours;
    int record;  // that HORA 3 sets
  };
  for (const Case c : {Case{0, 4}, Case{1, 2}}) {
    MakeExchangeTable("DIASHORAST", TExchangeTable::DiasHorasT,
                      {{{"DIA", "1"}, {"TEXTODIA", "Lunes largo de verdad"}, {"HORA", "3"},
                        {"TEXTOHOR", "Tercera"}, {"HORADESDE", "10:00"}, {"MINUTOS", "55"}},
                       {{"DIA", "x"}, {"TEXTODIA", "Nada"}, {"HORA", "1"}, {"HORADESDE", "08:00"}},
                       {{"DIA", "8"}, {"TEXTODIA", "Octavo"}, {"HORA", "7"}, {"HORADESDE", "20:00"}},
                       {{"DIA", "2"}, {"TEXTODIA", "Martes"}, {"HORA", "0"}, {"HORADESDE", "07:00"}}});
    // Both passes share the global names and labels, so the defaults wipe out what the first pass
    // imported.
    SetConfigDefaults(1);
    // Replaces the fixture's handler, which accepts the dialog as it stands, because the hour
    // counting is chosen in this dialog. The cast to a reference throws if another form is shown.
    Application->OnModalShow = [&](TForm& form) {
      auto& parameters = dynamic_cast<TFormParaGen&>(form);
      parameters.CBMediasHoras->SetChecked(c.halfHours != 0);
      parameters.EdHoras->SetValue(6);
      parameters.BOK->Click();
    };

    ASSERT_EQ(ImportardatosGestion(), 1);

    ASSERT_EQ(HalfHourMode, c.halfHours);
    // The 21 characters of the name are cut to 20.
    EXPECT_STREQ(FieldText(DayNames[0]).c_str(), "Lunes largo de verda");
    EXPECT_STREQ(FieldText(DayNames[1]).c_str(), "Martes");
    // Day 8 has no place in the week, so its name is dropped and the seventh day keeps its own.
    EXPECT_STREQ(FieldText(DayNames[6]).c_str(), "DOMINGO");
    EXPECT_STREQ(FieldText(HourLabels[c.record].Label).c_str(), "Tercera");
    EXPECT_STREQ(FieldText(HourLabels[c.record].StartTime).c_str(), "10:00");
    EXPECT_STREQ(FieldText(HourLabels[c.record].Minutes).c_str(), "55");
    EXPECT_STREQ(FieldText(HourLabels[0].StartTime).c_str(), "08:00") << "a day that is no number keeps its hours";
    EXPECT_STREQ(FieldText(HourLabels[12].StartTime).c_str(), "07:00") << "hour 7 lies past a day of 6 hours";
  }
}

// A missing exchange table is no error: the import returns 1, shows no box and leaves the status
// text empty.
TEST_F(ExchangeImportTest, WithoutExchangeTablesTheWorkingTablesStayEmpty) {
  ASSERT_EQ(ImportardatosGestion(), 1);
  for (const char* table : {"nomasg", "grup", "prof", "aula", "asig"}) EXPECT_TRUE(Working(table, "ID").empty());
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ExchangeImportTest, AMissingFieldEndsTheImportWithItsTablesClosed) {
  MakeExchangeTable("ASIGNOMT", TExchangeTable::AsigNomT, {{{"COD", "MAT"}, {"NOMBRE", "Mates"}}});
  // This layout has ABREV alone, so the import fails on NOMBRE, the field the box must name.
  MakeTable(Exchange(), "PROFT", [](TTable& t) { t.FieldDefs.Add("ABREV", ftString, 4); }, {{{"ABREV", "ANA"}}});
  // Counted after the test tables are made, so that only tables left open by the import can change
  // the number.
  const auto openBefore = TTable::OpenTables().size();

  EXPECT_EQ(ImportardatosGestion(), 0);

  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("NOMBRE"), std::string::npos);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Flags & 0xF0, 0x10);
  EXPECT_EQ(TTable::OpenTables().size(), openBefore);
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
}

TEST_F(ExchangeImportTest, RowsPastTheCapacityAreLeftOutWithOneWarning) {
  MakeExchangeTable("AULAT", TExchangeTable::AulaT,
                    {{{"ABREV", "A1"}, {"NOMBRE", "Uno"}}, {{"ABREV", "A2"}, {"NOMBRE", "Dos"}},
                     {{"ABREV", "A3"}, {"NOMBRE", "Tres"}}, {{"ABREV", "A4"}, {"NOMBRE", "Cuatro"}}});
  const int capacity = RoomCapacity;
  RoomCapacity = 2;
  const int result = ImportardatosGestion();
  // Restored before any check, because a failed ASSERT would return and leave the capacity at 2
  // for later tests.
  RoomCapacity = capacity;

  EXPECT_EQ(result, 1);
  EXPECT_EQ(Working("aula", "ABREV"), (Strings{"A1", "A2"}));
  // Two rows are left out, A3 and A4, yet there is one box.
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("aulat"), std::string::npos);
  // The spaces keep the 2 from matching inside a longer number.
  EXPECT_NE(BoxTexts()[0].find(" 2 "), std::string::npos);
}

}  // namespace
