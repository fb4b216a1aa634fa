// The export of the names and the timetable to the folder Export and to
// the exchange folder.
#include <cstring>
#include <string>
#include <vector>

#include "exchange/exchange_export.h"
#include "exchange_fixture.h"
#include "kernel/text_helpers.h"
#include "storage/config_file.h"

namespace {

using Strings = std::vector<std::string>;

// The end wraps at midnight: 23:30 plus 60 minutes is 1470, less 1440 leaves 00:30. Seconds are
// dropped, and the hour is padded to two digits. A start of 00:00 yields no end at all, just like
// a start of 25:00 or text that is not wholly a number.
TEST(PeriodEndTest, EndsAreTimesOfDayOrNothing) {
  struct Case {
    const char* start;
    const char* minutes;
    const char* end;
  };
  const Case cases[] = {{"9:00", "55", "09:55"}, {"23:30", "60", "00:30"}, {"08:05:00", "10", "08:15"},
                        {"00:00", "30", ""},     {"nueve", "30", ""},      {"08:00", "", ""},
                        {"08:00", "3x", ""},     {"25:00", "10", ""}};
  for (const Case& c : cases) EXPECT_EQ(PeriodEnd(c.start, c.minutes), c.end) << c.start << " + " << c.minutes;
}

// Every entity gets Id 0, so the tests tell them apart by position and abbreviation.
void Entity(TEntityRec& e, const char* abbrev) {
  e.Id = 0;
  CopyField(e.Abbrev, sizeof e.Abbrev, abbrev);
}

class ExportTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    SetConfigDefaults(1);
    CopyField(SubjectNames[0].Abbrev, sizeof SubjectNames[0].Abbrev, "MAT");
    Entity(Teachers[0], "ANA");
    Entity(Teachers[1], "LUIS");
    Entity(Rooms[0], "LAB");
    Entity(Rooms[1], "GIM");
    Entity(Groups[0], "1A");
    Entity(Groups[1], "1B");
    // The name holds several short texts at fixed offsets: M at 0, ESO at 2, 1 at 8 and B at 12.
    // The zeros between them call for memcpy with a length, 13 characters and the closing zero.
    // The literal is split before the 1 because \01 would be read as a single octal character.
    std::memcpy(Groups[1].Name, "M\0ESO\0\0\0" "1\0\0\0B", 14);
    CopyField(Assignments[0].ActivityCode, sizeof Assignments[0].ActivityCode, "513");
    // All five sessions start alike, on subject MAT and group 1A, so that each line below changes
    // just what its row is to show.
    for (int i = 0; i < 5; ++i) {
      TSessionRec& s = Sessions[i];
      ResetSessionRecord(s);
      s.Assignment = 0;
      s.Subject = 0;
      s.Group = 0;
      s.Length = 2;
    }
    // The index of the last session, not their number.
    LastSession = 4;
    // A table of slots and of the entities that a session's row names.
    Session(0, 13, 2).Teacher = 0;
    // The reassigned teacher wins over Teacher 0, so this row names LUIS and not ANA.
    Sessions[0].ReassignedTeacher = 1;
    Sessions[0].Room = 0;
    // ChooseId sends the export to the chosen teacher and room, here both 1: LUIS and GIM.
    Session(1, 0, 3).Teacher = ChooseId;
    Sessions[1].ChosenTeacher = 1;
    Sessions[1].Room = ChooseId;
    Sessions[1].ChosenRoom = 1;
    Sessions[1].ReassignedGroup = 1;
    // A start of -1 is an unplaced session. It still gives a row, with day 0 and hour 0.
    Session(2, -1, 2);
    // Without an assignment the session gives no row, which is why the expected columns have four
    // values for five sessions.
    Session(3, 5, 2).Assignment = NoneId;
    // The last half hour of the week: 5 days of 12 half hours end at index 59.
    Session(4, 59, 1).Teacher = 0;
    Sessions[4].ReassignedRoom = 1;
    Sessions[4].Room = 0;
    Sessions[4].Group = NoneId;

    // Opens a table without creating it, so it must already be in the start folder, unlike those
    // of MakeExchangeTable.
    auto add = [&](const char* table, const std::vector<TRow>& rows) {
      TTable t;
      t.SetDatabaseName(start.Path());
      t.SetTableName(table);
      t.Open();
      for (const TRow& row : rows) PutRow(t, row);
    };
    add("nomasg", {{{"ABREV", "MAT"}, {"ABREV8", "Matemat"}, {"NOMBRE", "Matemáticas"}},
                   {{"ABREV", "LEN"}, {"NOMBRE", "Lengua"}}});
    add("grup", {{{"ABREV", "1A"}}, {{"ABREV", "1B"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"GRUPO", "B"}}});
    // The rows with "*" stand between the real ones to show that the export skips them without
    // stopping there.
    add("prof", {{{"ABREV", "ANA"}}, {{"ABREV", "*"}}, {{"ABREV", "*"}}, {{"ABREV", "LUIS"}, {"DEPART", "Mat"}}});
    add("aula", {{{"ABREV", "*"}}, {{"ABREV", "LAB"}}, {{"ABREV", "GIM"}, {"EDIFICIO", "B"}}});
    // The exchange tables hold one name each with a key of its own, or none for the rooms. This
    // lets the tests see known names kept and the others appended.
    MakeExchangeTable("ASIGNOMT", TExchangeTable::AsigNomT, {{{"COD", "MAT"}, {"CODTAREA", "x"}}});
    MakeExchangeTable("GRUPOST", TExchangeTable::GruposT, {{{"ABREV", "1A"}, {"CLAVE", "77"}}});
    MakeExchangeTable("PROFT", TExchangeTable::ProfT, {{{"ABREV", "ANA"}, {"X_EMPLEADO", "9"}}});
    MakeExchangeTable("AULAT", TExchangeTable::AulaT, {});
    // Only day 1, hour 1 exists beforehand; its CODDIHO has to survive the export.
    MakeExchangeTable("DIASHORAST", TExchangeTable::DiasHorasT,
                      {{{"DIA", "1"}, {"HORA", "1"}, {"DIHO", "11"}, {"CODDIHO", "K11"}}});
    CopyField(HourLabels[0].StartTime, sizeof HourLabels[0].StartTime, "9:00");
    CopyField(HourLabels[0].Minutes, sizeof HourLabels[0].Minutes, "55");
    CopyField(HourLabels[2].Minutes, sizeof HourLabels[2].Minutes, "cinco");
  }

  // Returns the session so that the caller can set one more field in the same statement.
  static TSessionRec& Session(int i, int start, int length) {
    Sessions[i].Start = start;
    Sessions[i].Length = static_cast<uint8_t>(length);
    return Sessions[i];
  }

  std::string ExportFolder() const { return start / "Export"; }

  // A failed ASSERT leaves only this helper and the calling test runs on, so the first failure
  // reported is the one to read. The message is the first box, if there was one.
  void ExportBoth() {
    ASSERT_EQ(Exportar(), 1) << (BoxTexts().empty() ? "" : BoxTexts()[0]);
    ASSERT_EQ(Exportar2(), 1) << (BoxTexts().empty() ? "" : BoxTexts()[0]);
  }
};

TEST_F(ExportTest, EachLiveSessionGivesARowAtItsDayAndHour) {
  ExportBoth();
  for (const std::string& folder : {ExportFolder(), Exchange()}) {
    SCOPED_TRACE(folder);
    // Starts count half hours, 12 to a day of 6 hours. Start 13 is 1 day and 1 half hour, so day
    // 2, hour 1.5; start 59 is 4 days and 11 half hours, so day 5, hour 6.5.
    EXPECT_EQ(Column(folder, "SOLUC", "DIA"), (Strings{"2", "1", "0", "5"}));
    EXPECT_EQ(Column(folder, "SOLUC", "HORA"), (Strings{"1.5", "1", "0", "6.5"}));
    // Lengths are in half hours too: 3 becomes 1.5.
    EXPECT_EQ(Column(folder, "SOLUC", "SESIONES"), (Strings{"1", "1.5", "1", "0.5"}));
    EXPECT_EQ(Column(folder, "SOLUC", "PROF"), (Strings{"LUIS", "LUIS", "", "ANA"}));
    EXPECT_EQ(Column(folder, "SOLUC", "AULA"), (Strings{"LAB", "GIM", "", "GIM"}));
    EXPECT_EQ(Column(folder, "SOLUC", "CODGRUPO"), (Strings{"1A", "1B", "1A", ""}));
    EXPECT_EQ(Column(folder, "SOLUC", "NIVEL"), (Strings{"", "ESO", "", ""}));
    EXPECT_EQ(Column(folder, "SOLUC", "GRUPO"), (Strings{"", "B", "", ""}));
    EXPECT_EQ(Column(folder, "SOLUC", "ASIG"), Strings(4, "MAT"));
  }
  // The activity code of the assignment goes only to the exchange folder; the column in Export
  // stays empty.
  EXPECT_EQ(Column(ExportFolder(), "SOLUC", "TAREA"), Strings(4, ""));
  EXPECT_EQ(Column(Exchange(), "SOLUC", "TAREA"), Strings(4, "513"));
  EXPECT_EQ(DataMod->TablaSoluc->DatabaseName(), "\\MTEMP");
  EXPECT_FALSE(DataMod->TablaSoluc->Active());
}

// The second export must find the names appended by the first and add nothing. MAT keeps its
// CODTAREA, while LEN arrives with that field empty.
TEST_F(ExportTest, NamesMissingFromTheExchangeTablesAreAppendedOnce) {
  ExportBoth();
  ExportBoth();
  EXPECT_EQ(Column(Exchange(), "AsigNomt", "COD"), (Strings{"MAT", "LEN"}));
  EXPECT_EQ(Column(Exchange(), "AsigNomt", "CODTAREA"), (Strings{"x", ""}));
  EXPECT_EQ(Column(Exchange(), "GRUPOST", "ABREV"), (Strings{"1A", "1B"}));
  EXPECT_EQ(Column(Exchange(), "GRUPOST", "NIVEL"), (Strings{"", "ESO"}));
  EXPECT_EQ(Column(Exchange(), "proft", "ABREV"), (Strings{"ANA", "LUIS"}));
  EXPECT_EQ(Column(Exchange(), "proft", "DEPART"), (Strings{"", "Mat"}));
  EXPECT_EQ(Column(Exchange(), "aulat", "ABREV"), (Strings{"LAB", "GIM"}));
  EXPECT_EQ(Column(Exchange(), "aulat", "EDIFICIO"), (Strings{"", "B"}));
  EXPECT_EQ(Column(ExportFolder(), "PROF", "ABREV"), (Strings{"ANA", "LUIS"}));
  EXPECT_EQ(Column(ExportFolder(), "AULA", "ABREV"), (Strings{"LAB", "GIM"}));
  EXPECT_EQ(Working("prof", "ABREV").size(), 4u) << "the working table keeps its rows";
}

TEST_F(ExportTest, DayAndHourRowsAreEditedInPlaceOrAppended) {
  // Reads the table anew on each call, so the same lambda shows the state after the second export.
  const auto row = [&](const char* field, int i) { return Column(Exchange(), "DiasHorast", field)[i]; };
  ExportBoth();
  // 5 days of 6 hours. The row index is (day - 1) * 6 + hour - 1.
  ASSERT_EQ(Column(Exchange(), "DiasHorast", "DIA").size(), 30u);
  // Row 0 came from the converter and is edited; row 6 is day 2, hour 1.
  EXPECT_EQ(row("CODDIHO", 0), "K11");
  EXPECT_EQ(row("TEXTODIA", 0), "LUNES");
  EXPECT_EQ(row("HORADESDE", 0), "09:00");
  EXPECT_EQ(row("HORAHASTA", 0), "09:55");
  EXPECT_EQ(row("TEXTOHOR", 0), "1");
  EXPECT_EQ(row("DIHO", 6), "21");
  EXPECT_EQ(row("TEXTODIA", 6), "MARTES");
  EXPECT_EQ(row("HORADESDE", 6), "9:00") << "an appended row keeps the time as stored";
  EXPECT_EQ(row("HORAHASTA", 6), "09:55");
  EXPECT_EQ(row("TEXTOHOR", 6), "") << "appended rows carry no hour text";
  // Hour 2 takes label 2, whose minutes are no number.
  EXPECT_EQ(row("HORA", 7), "2");
  EXPECT_EQ(row("HORADESDE", 7), "02:00");
  EXPECT_EQ(row("MINUTOS", 7), "cinco");
  EXPECT_EQ(row("HORAHASTA", 7), "");

  ExportBoth();
  EXPECT_EQ(Column(Exchange(), "DiasHorast", "DIA").size(), 30u);
  EXPECT_EQ(row("HORADESDE", 6), "09:00") << "now edited in place";
  EXPECT_EQ(row("TEXTOHOR", 6), "1");
}

// Export lies in the start folder, so the first export still succeeds. The second fails on its
// first missing table and shows a single box.
TEST_F(ExportTest, WithoutTheExchangeFolderTheExportStopsWithAMessage) {
  std::filesystem::remove_all(Exchange());
  ASSERT_EQ(Exportar(), 1);
  EXPECT_EQ(Exportar2(), 0);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("SOLUC.DBF"), std::string::npos);
  // In Win32 message box flags the bits of 0xF0 hold the icon, and 0x10 is the error sign.
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Flags & 0xF0, 0x10);
}

}  // namespace
