// "exportar" in-process for both profiles: the XML file's sequences become
// the exchange tables.
#include <filesystem>

#include "converter/plantillas.h"
#include "converter_fixture.h"

namespace {

using TColumnValues = std::vector<std::string>;

// The level table holds 6001 alone, so courses 9999 and 6003 test the fallback: level "Niv" and an
// empty study. 6003 also has no unit in Units, so its subject must produce no ASIGT row.
const TXmlSequence Courses{"CURSOS_DEL_CENTRO",
                           {"X_OFERTAMATRIG", "D_OFERTAMATRIG"},
                           {{"6001", "1º ESO"}, {"9999", "2º Otro"}, {"6003", "3º ESO"}}};
// U1 and U2 share a course and clash on their first characters, which forces a numbered code. U3
// belongs to a course without a level row. U4 names course 7777, which Courses does not list, so
// its level comes out empty rather than "Niv", while the key 7777 itself is kept.
const TXmlSequence Units{"UNIDADES",
                         {"X_UNIDAD", "T_NOMBRE", "X_OFERTAMATRIG"},
                         {{"U1", "1º ESO A", "6001"},
                          {"U2", "1º ESO B", "6001"},
                          {"U3", "2º X A", "9999"},
                          {"U4", "Suelto Z", "7777"}}};
// The first two teachers share the initials GLP, so the second becomes GLP1. The stray spaces in
// the third show that initials are taken before trimming (" LP") but the name after it. E4 has
// just two datos and still makes a row, with blank initials and the name " ,".
const TXmlSequence Teachers{"EMPLEADOS",
                            {},
                            {{"E1", "01/09/2020", "Lengua", "García", "López", "Pedro"},
                             {"E2", "02/09/2021", "Lengua", "González", "Luque", "Pilar"},
                             {"E3", "03/09/2022", "Música", " Gómez", "Lara ", "Paula"},
                             {"E4", "x"}}};
// These rows cover a repeated code (LAB, then LA1), an empty code replaced by the start of the
// name (Gimn), a code cut to four characters (AULA) and a record too short to count.
const TXmlSequence Rooms{
    "DEPENDENCIAS", {}, {{"LAB", "Laboratorio"}, {"LAB", "Laboratorio 2"}, {"", "Gimnasio"}, {"AULA01", "Aula uno"}, {"solo"}}};
const TXmlSequence Activities{"ACTIVIDADES", {}, {{"1", "DOCENCIA1", "Docencia directa"}}};
const TXmlSequence OneTemplate{"JORNADAS_ESCOLARES", {}, {{"J1", "Ordinaria", "01/09/2025", "30/06/2026"}}};
// Times are minutes since midnight: 510 is 08:30 and 565 is 09:25. T2 is listed before T1 on
// purpose, so hours numbered in file order would fail the test.
const TXmlSequence Slots{"TRAMOS_HORARIOS", {}, {{"T2", "2ª", "565", "620", "J1"}, {"T1", "1ª", "510", "565", "J1"}}};

// Fifteen records give fourteen distinct subjects, because Lengua and LENGUA differ in case alone.
// The twelve Matemáticas names share their first four letters, enough to push the numbered codes
// past one digit.
TXmlSequence Subjects() {
  TXmlSequence subjects{"MATERIAS", {"X_OFERTAMATRIG", "X_MATERIAOMG", "D_MATERIAC"}, {}};
  subjects.Records = {{"6001", "M1", "Lengua"}, {"9999", "M2", "LENGUA"}};
  for (int i = 1; i <= 12; ++i) subjects.Records.push_back({"6001", "M" + std::to_string(10 + i), "Matemáticas " + std::to_string(i)});
  subjects.Records.push_back({"6003", "M9", "Física"});
  return subjects;
}

std::vector<TXmlSequence> School() { return {Subjects(), Activities, Teachers, Rooms, Courses, Units, OneTemplate, Slots}; }

// Holds what differs between the profiles for the same School() file. PrintTo makes a failing case
// show its profile title instead of the raw bytes of the struct.
struct TProfileCase {
  const TConverterProfile& (*Profile)();
  TColumnValues GroupCodes;
  std::string FirstDescription;
  std::string ActivityCode;
  friend void PrintTo(const TProfileCase& c, std::ostream* os) { *os << c.Profile().Title; }
};

class ExportarTest : public ConverterTest, public ::testing::WithParamInterface<TProfileCase> {
 protected:
  // The base has to run first, since it prepares the program folder. The profile's own level table
  // is then written again with the shorter study "Secundaria", the text expected in ESTUD and in
  // the first description.
  void SetUp() override {
    ConverterTest::SetUp();
    WriteLevelTable(program.Path(), GetParam().Profile().LevelTable, {{6001, "ESO", "Secundaria"}});
  }
};

TEST_P(ExportarTest, TheSequencesBecomeTheExchangeTables) {
  const TProfileCase& c = GetParam();
  ChooseXml(School());
  TMForm& f = Form(c.Profile());
  f.BExportarClick(&f);
  // An assertion rather than an expectation, because the caption check below indexes the first
  // message box.
  ASSERT_EQ(BoxTexts(), TColumnValues{"Proceso finalizado"});
  EXPECT_EQ(f.ResultadoProceso, 1);
  EXPECT_EQ(Application->MessageBoxes[0].Caption, SourceText(c.Profile().Caption));

  // A clash replaces the end of the four-character code with a number: Mate, Mat1 to Mat9, then
  // Ma10 and Ma11. The activity is appended after the subjects as DOCE, which is why the checks on
  // its columns use back().
  EXPECT_EQ(Column("ASIGNOMT", "COD"), (TColumnValues{"Leng", "Mate", "Mat1", "Mat2", "Mat3", "Mat4", "Mat5", "Mat6",
                                                      "Mat7", "Mat8", "Mat9", "Ma10", "Ma11", "Físi", "DOCE"}));
  EXPECT_EQ(Column("ASIGNOMT", "CODTAREA").back(), "DOCENCIA1");
  EXPECT_EQ(Column("ASIGNOMT", "CODLARGO")[1], "Matemáti");
  EXPECT_EQ(Column("ASIGNOMT", "ESTAREA").back(), "True");

  // Initials from the texts as given; a missing name part gives none.
  EXPECT_EQ(Column("PROFT", "ABREV"), (TColumnValues{"GLP", "GLP1", " LP", ""}));
  EXPECT_EQ(Column("PROFT", "NOMBRE"),
            (TColumnValues{"García López, Pedro", "González Luque, Pilar", "Gómez Lara, Paula", " ,"}));
  EXPECT_EQ(Column("PROFT", "F_TOMAPOS")[3], "x");
  // A record of one dato is no record.
  EXPECT_EQ(Column("AULAT", "ABREV"), (TColumnValues{"LAB", "LA1", "Gimn", "AULA"}));

  EXPECT_EQ(Column("CURSOST", "NIVEL"), (TColumnValues{"ESO", "Niv", "Niv"}));
  EXPECT_EQ(Column("CURSOST", "CURSO"), (TColumnValues{"1", "2", "3"}));
  EXPECT_EQ(Column("CURSOST", "ESTUD"), (TColumnValues{"Secundaria", "", ""}));
  EXPECT_EQ(Column("GRUPOST", "ABREV"), c.GroupCodes);
  EXPECT_EQ(Column("GRUPOST", "NIVEL"), (TColumnValues{"ESO", "ESO", "Niv", ""}));
  EXPECT_EQ(Column("GRUPOST", "GRUPO"), (TColumnValues{"A", "B", "A", "Z"}));
  // A description joins study, level, course and group with spaces and keeps the spaces of empty
  // parts: no study gives " Niv 2 A", and with just the group left it is "   Z".
  EXPECT_EQ(Column("GRUPOST", "DESCRIP")[0], c.FirstDescription);
  EXPECT_EQ(Column("GRUPOST", "DESCRIP")[2], " Niv 2 A");
  EXPECT_EQ(Column("GRUPOST", "DESCRIP")[3], "   Z");
  EXPECT_EQ(Column("GRUPOST", "CLAVECURSO"), (TColumnValues{"6001", "6001", "9999", "7777"}));

  // Lengua and LENGUA share a row; the course without units gives none.
  const TColumnValues subjects = Column("ASIGT", "CASIG");
  // Course 6001 has 13 subjects and two units, so 26 rows; 9999 has one of each, so one more; 6003
  // has no unit. The assertion also guards the iterators and indexes that follow.
  ASSERT_EQ(subjects.size(), 27u);
  EXPECT_EQ(TColumnValues(subjects.begin(), subjects.begin() + 3), (TColumnValues{"Leng", "Leng", "Leng"}));
  EXPECT_EQ(Column("ASIGT", "CGRUP")[2], c.GroupCodes[2]);
  EXPECT_EQ(Column("ASIGT", "CLAVE")[2], "M2");
  EXPECT_EQ(Column("ASIGT", "CTAREA")[0], c.ActivityCode);
  EXPECT_EQ(Column("ASIGT", "HORAS")[0], "4");
  EXPECT_EQ(Column("ASIGT", "SESIONES")[0], "1111");

  // Listed later but earlier in the day, the first slot becomes hour 1.
  EXPECT_EQ(Column("DIASHORAST2", "HORA")[0], "1");
  // The first digit is the day and the second the hour. Two slots over seven days give 14 rows,
  // with the day changing fastest.
  EXPECT_EQ(Column("DIASHORAST", "DIHO"),
            (TColumnValues{"11", "21", "31", "41", "51", "61", "71", "12", "22", "32", "42", "52", "62", "72"}));
  EXPECT_EQ(Column("DIASHORAST", "HORADESDE")[0], "08:30");
  EXPECT_EQ(Column("DIASHORAST", "HORAHASTA")[0], "09:25");
  EXPECT_EQ(Column("DIASHORAST", "MINUTOS")[0], "55");
  EXPECT_EQ(Column("DIASHORAST", "CODDIHO")[0], "T1");
  EXPECT_EQ(Column("DIASHORAST2", "ORDEN")[0], "565");
  EXPECT_EQ(Column("PERIODOS", "CJORNADA"), TColumnValues{"J1"});
  EXPECT_EQ(Column("PERIODOS", "FECFIN"), TColumnValues{"30/06/2026"});
}

// Twelve units whose names differ in the last letter need twelve distinct codes. The eleventh is
// the first with a two-digit number, so it gives up one more character of the name (1º10) to stay
// at four. The file leaves out subjects, teachers, rooms and activities, which the groups do not
// need.
TEST_P(ExportarTest, TwelveUnitsOfOneCourseGetTwelveCodes) {
  TXmlSequence units{"UNIDADES", {}, {}};
  for (char letter = 'A'; letter < 'A' + 12; ++letter)
    units.Records.push_back({std::string("U") + letter, std::string("1º ESO ") + letter, "6001"});
  ChooseXml({Courses, units, OneTemplate, Slots});
  TMForm& f = Form(GetParam().Profile());
  f.BExportarClick(&f);
  const TColumnValues codes = Column("GRUPOST", "ABREV");
  ASSERT_EQ(codes.size(), 12u);
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 12u);
  EXPECT_EQ(codes[0], GetParam().GroupCodes[0]);
  EXPECT_EQ(codes[1], GetParam().GroupCodes[1]);
  EXPECT_EQ(codes[10], "1º10");
  EXPECT_EQ(codes[11], "1º11");
}

// Group codes are the first four characters of the unit's name, with spaces dropped for Yedra and
// kept for Rayuela: "1º ESO A" gives "1ºES" or "1º E". The titles become test names, so they must
// be made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Profiles, ExportarTest,
                         ::testing::Values(TProfileCase{YedraProfile, {"1ºES", "1ºE1", "2ºXA", "Suel"}, "(1º ESO A) Secundaria", "513"},
                                           TProfileCase{RayuelaProfile, {"1º E", "1º 1", "2º X", "Suel"}, "Secundaria", "1"}),
                         [](const auto& info) { return info.param.Profile().Title; });

}  // namespace
