// "importar" in-process: SOLUC and the tables of an earlier "exportar"
// become the timetable XML beside the chosen file.
#include "converter/exchange_files.h"
#include "converter_fixture.h"
#include "platform/core/clock.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/xml/xml_document.h"

namespace {

using TColumnValues = std::vector<std::string>;

// Creates the table with its layout and appends the rows. Values are UTF-8 literals converted to
// the tables' code page. A field that a row does not name is never set, which is how the cases
// express a missing key or room.
void Table(const char* name, TExchangeTable layout, const std::vector<std::vector<std::pair<const char*, std::string>>>& rows) {
  CreateExchangeTable(name, layout);
  const std::unique_ptr<TTable> table = OpenExchangeTable(name);
  for (const auto& row : rows) {
    table->Append();
    for (const auto& [field, value] : row) table->FieldByName(field)->SetAsString(SourceText(value));
    table->Post();
  }
}

// "NAME=text" of each dato of a block.
TColumnValues Datos(TXmlNode block) {
  // Takes direct children only, so a teacher's block gives his own two datos and not those of the
  // activities nested in it.
  TColumnValues datos;
  for (const TXmlNode& dato : block.ChildElements("dato"))
    datos.push_back(Cp1252ToUtf8(dato.Attribute("nombre_dato") + "=" + dato.Text()));
  return datos;
}

// The separator is left out while the text is still empty. Strings from Datos contain at least
// "=", so this happens for the first one only.
std::string Joined(const TColumnValues& datos) {
  std::string text;
  for (const std::string& dato : datos) text += (text.empty() ? "" : "\t") + dato;
  return text;
}

// Year is what the profile makes of "2025-2026": Yedra writes 2025, Rayuela keeps the hyphen.
// DefaultActivity is the X_ACTIVIDAD expected when neither the session nor its subject has an
// activity code.
struct TImportCase {
  const TConverterProfile& (*Profile)();
  std::string Year;
  std::string DefaultActivity;
  friend void PrintTo(const TImportCase& c, std::ostream* os) { *os << c.Profile().Title; }
};

class ImportarTest : public ConverterTest, public ::testing::WithParamInterface<TImportCase> {
 protected:
  void SetUp() override {
    ConverterTest::SetUp();
    // Fixes the time that the output carries in its fecha attribute: 02/09/2024 08:05:09.
    SetTestClock({2024, 9, 2, 8, 5, 9, 0});
  }
  void TearDown() override {
    // The fixed clock must not carry over into tests that run later.
    UseRealClock();
    ConverterTest::TearDown();
  }
  using TRows = std::vector<std::vector<std::pair<const char*, std::string>>>;
  // The outside keys of an earlier "exportar", with these teachers and
  // sessions.
  void WriteTables(const TRows& teachers, const TRows& sessions) {
    Table("PROFT", TExchangeTable::ProfT, teachers);
    Table("SOLUC", TExchangeTable::Soluc, sessions);
    // Subject plus group finds the outside keys. The second Mate row for the same pair holds
    // "later", a value no expected output contains, so the first match has to win. Hist has a row
    // with blank keys, a different case from a pair that has no row at all.
    Table("ASIGT", TExchangeTable::AsigT,
          {{{"CASIG", "Leng"}, {"CGRUP", "1ºES"}, {"CLAVE", "M1"}, {"CLAVECURSO", "6001"}},
           {{"CASIG", "Mate"}, {"CGRUP", "1ºES"}, {"CLAVE", "M11"}, {"CLAVECURSO", "6001"}},
           {{"CASIG", "Mate"}, {"CGRUP", "1ºES"}, {"CLAVE", "later"}, {"CLAVECURSO", "later"}},
           {{"CASIG", "DOCE"}, {"CGRUP", "1ºES"}, {"CLAVE", "D1"}, {"CLAVECURSO", "6001"}},
           {{"CASIG", "Hist"}, {"CGRUP", "1ºES"}, {"CLAVE", ""}, {"CLAVECURSO", ""}}});
    // Leng and Mate have no CODTAREA, so their sessions fall back to the profile's default
    // activity. DOCE and GUAR supply their own.
    Table("ASIGNOMT", TExchangeTable::AsigNomT,
          {{{"COD", "Leng"}},
           {{"COD", "Mate"}},
           {{"COD", "DOCE"}, {"CODTAREA", "DOCENCIA1"}},
           {{"COD", "GUAR"}, {"CODTAREA", "G1"}}});
    // DIHO is the day followed by the hour. There is no row 31, which the cases below use as an
    // unknown slot. "8:05" lacks its leading zero and must still be read as 8 * 60 + 5 = 485
    // minutes.
    Table("DIASHORAST", TExchangeTable::DiasHorasT,
          {{{"DIHO", "11"}, {"DIA", "1"}, {"CODDIHO", "T1"}, {"HORADESDE", "8:05"}, {"HORAHASTA", "09:00"}},
           {{"DIHO", "22"}, {"DIA", "2"}, {"CODDIHO", "T2"}, {"HORADESDE", "09:00"}, {"HORAHASTA", "09:55"}},
           {{"DIHO", "34"}, {"DIA", "3"}, {"CODDIHO", "T4"}, {"HORADESDE", "11:00"}, {"HORAHASTA", "11:55"}}});
    // One known group; a session of any other, such as XX, gets an empty X_UNIDAD.
    Table("GRUPOST", TExchangeTable::GruposT, {{{"ABREV", "1ºES"}, {"CLAVE", "U1"}}});
    Table("CURSOST", TExchangeTable::CursosT, {});
    Table("AULAT", TExchangeTable::AulaT, {});
    // These two dates become F_INICIO and F_FIN of the activities written.
    Table("PERIODOS", TExchangeTable::Periodos, {{{"FECINI", "01/09/2025"}, {"FECFIN", "30/06/2026"}}});
  }
  void WriteTables() {
    // Day 0 and hour 0 mark a session that is not placed: GLP has four sessions but three are
    // written, and SIN ends up with none. The hours 2.5 and 3.5 test the rounding, and O'R carries
    // a quote into the filter text.
    WriteTables({{{"ABREV", "GLP"}, {"X_EMPLEADO", "E1"}, {"F_TOMAPOS", "01/09/2020"}},
                 {{"ABREV", "O'R"}, {"X_EMPLEADO", "E2"}, {"F_TOMAPOS", "02/09/2021"}},
                 {{"ABREV", "SIN"}, {"X_EMPLEADO", "E3"}, {"F_TOMAPOS", "03/09/2022"}}},
                {{{"PROF", "GLP"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"AULA", "LAB"}, {"DIA", "1"}, {"HORA", "1"}},
                 {{"PROF", "GLP"}, {"ASIG", "Mate"}, {"CODGRUPO", "1ºES"}, {"TAREA", "77"}, {"DIA", "2"}, {"HORA", "2.5"}},
                 {{"PROF", "GLP"}, {"ASIG", "Mate"}, {"CODGRUPO", "1ºES"}, {"DIA", "0"}, {"HORA", "0"}},
                 {{"PROF", "GLP"}, {"ASIG", "DOCE"}, {"CODGRUPO", "1ºES"}, {"DIA", "3"}, {"HORA", "3.5"}},
                 {{"PROF", "O'R"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "2"}, {"HORA", "2"}},
                 {{"PROF", "SIN"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "0"}, {"HORA", "0"}}});
  }
  // The file of the outside system the output goes beside.
  void ChooseFile(const std::string& text) {
    // The output is looked for in the same folder, under this name with ResultadoMirtal put in
    // front.
    data.Write("horario.xml", text);
    TDialogAnswer answer;
    answer.Text = data / "horario.xml";
    DialogAnswers.push_back(answer);
  }
  // The declaration, the comment and the year block must survive the import, while the OTRO block
  // must be gone from the result. The year's dato has no nombre_dato here; the output names it
  // C_ANNO.
  const std::string Source = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- exportado -->\n"
                             "<SERVICIO><BLOQUE_DATOS><grupo_datos seq=\"ANNO_ACADEMICO\"><dato>2025-2026</dato>"
                             "</grupo_datos><grupo_datos seq=\"OTRO\"/></BLOQUE_DATOS></SERVICIO>";
};

// Checks the output first as raw text, for the declaration, comment and root attributes, then as a
// parsed tree: a year block, then one block per teacher with an inner block per placed session.
TEST_P(ImportarTest, TheTimetableGoesOutTeacherByTeacherWithTheOutsideKeys) {
  WriteTables();
  ChooseFile(Source);
  TMForm& f = Form(GetParam().Profile());
  f.BImportarClick(&f);
  EXPECT_EQ(BoxTexts(), TColumnValues{"Proceso finalizado"});
  EXPECT_EQ(f.ResultadoProceso, 1);

  const std::string saved = data.Read("ResultadoMirtalhorario.xml");
  EXPECT_EQ(saved.find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), 0u);
  EXPECT_NE(saved.find("<!-- exportado -->"), std::string::npos);
  EXPECT_NE(saved.find("<SERVICIO modulo=\"HORARIOS\" tipo=\"I\" autor=\"HORARIOS\" fecha=\"02/09/2024 08:05:09\">"),
            std::string::npos);
  // Also covers the blocks of the chosen file that the timetable does not use.
  EXPECT_EQ(saved.find("OTRO"), std::string::npos);

  TXmlDocument out;
  ASSERT_TRUE(out.Load(data / "ResultadoMirtalhorario.xml"));
  const TXmlNodeList blocks = out.SelectNodes("/SERVICIO/BLOQUE_DATOS/grupo_datos");
  // Asserted because the items are indexed next; the year block comes before the timetable.
  ASSERT_EQ(blocks.Length(), 2);
  EXPECT_EQ(blocks.Item(0).Attribute("seq"), "ANNO_ACADEMICO");
  EXPECT_EQ(Datos(blocks.Item(0)), TColumnValues{"C_ANNO=" + GetParam().Year});
  EXPECT_EQ(blocks.Item(1).Attribute("seq"), "HORARIOS_REGULARES");
  // Counts the teacher blocks, including the teacher without activities. Further down, the same
  // attribute on a teacher counts his activities: 3, 1 and 0.
  EXPECT_EQ(blocks.Item(1).Attribute("registros"), "3");

  const std::vector<TXmlNode> teachers = blocks.Item(1).ChildElements();
  ASSERT_EQ(teachers.size(), 3u);
  EXPECT_EQ(teachers[0].Attribute("seq"), "HORARIO_REGULAR_PROFESOR_1");
  EXPECT_EQ(Datos(teachers[0]), (TColumnValues{"X_EMPLEADO=E1", "F_TOMAPOS=01/09/2020"}));
  EXPECT_EQ((TColumnValues{teachers[0].Attribute("registros"), teachers[1].Attribute("registros"),
                           teachers[2].Attribute("registros")}),
            (TColumnValues{"3", "1", "0"}));
  // The quote of O'R doubled in the filter finds his session.
  EXPECT_EQ(Datos(teachers[1].ChildElements("grupo_datos")[0])[1], "X_TRAMO=T2");
  // A teacher without a placed session: his two datos alone.
  EXPECT_EQ(Datos(teachers[2]), (TColumnValues{"X_EMPLEADO=E3", "F_TOMAPOS=03/09/2022"}));
  // Two children in all means that no empty activity block was added after the two datos.
  EXPECT_EQ(teachers[2].ChildElements().size(), 2u);

  const std::vector<TXmlNode> lessons = teachers[0].ChildElements("grupo_datos");
  ASSERT_EQ(lessons.size(), 3u);
  EXPECT_EQ(lessons[2].Attribute("seq"), "ACTIVIDAD_3");
  // Day 1 and hour 1 find DIHO 11, so X_TRAMO is T1 and 8:05 to 09:00 becomes 485 to 540. Leng
  // with 1ºES gives M1 and 6001. Neither the session nor Leng has an activity code, so the default
  // is written.
  EXPECT_EQ(Datos(lessons[0]),
            (TColumnValues{"N_DIASEMANA=1", "X_TRAMO=T1", "X_DEPENDENCIA=LAB", "X_UNIDAD=U1", "X_OFERTAMATRIG=6001",
                           "X_MATERIAOMG=M1", "F_INICIO=01/09/2025", "F_FIN=30/06/2026", "N_HORINI=485",
                           "N_HORFIN=540", "X_ACTIVIDAD=" + GetParam().DefaultActivity}));
  // 2.5 is looked up as hour 2; the session's own activity code first.
  EXPECT_EQ(Datos(lessons[1])[1], "X_TRAMO=T2");
  // M11 comes from the first of the two ASIGT rows for Mate and 1ºES, not from the one marked
  // "later".
  EXPECT_EQ(Datos(lessons[1])[5], "X_MATERIAOMG=M11");
  EXPECT_EQ(Datos(lessons[1])[10], "X_ACTIVIDAD=77");
  // 3.5 is hour 4; the subject's activity code; no room.
  EXPECT_EQ(Datos(lessons[2]),
            (TColumnValues{"N_DIASEMANA=3", "X_TRAMO=T4", "X_DEPENDENCIA=", "X_UNIDAD=U1", "X_OFERTAMATRIG=6001",
                           "X_MATERIAOMG=D1", "F_INICIO=01/09/2025", "F_FIN=30/06/2026", "N_HORINI=660",
                           "N_HORFIN=715", "X_ACTIVIDAD=DOCENCIA1"}));
}

// Records the system has no key for are written with the key empty, for
// the system to take or refuse; only a session no teacher block takes is
// left out. The end message counts both.
TEST_P(ImportarTest, RecordsWithoutAnOutsideKeyAreWrittenAndCounted) {
  // The end message names the outside system, so the expected notes are built from the profile
  // instead of a fixed name.
  const std::string system = GetParam().Profile().SystemName;
  const std::string dates = "F_INICIO=01/09/2025\tF_FIN=30/06/2026\t";
  // One run of the import: the tables to write, what the last teacher's block must contain, and
  // the text that must follow "Proceso finalizado". Only the last teacher is compared, so a case
  // that adds one puts him at the end.
  struct TCase {
    const char* Name;
    TRows Teachers, Sessions;
    // The last teacher block: its datos and those of its activities
    // joined by tabs.
    std::string TeacherDatos;
    TColumnValues Activities;
    std::string Note;
  };
  const TRows glp = {{{"ABREV", "GLP"}, {"X_EMPLEADO", "E1"}, {"F_TOMAPOS", "01/09/2020"}}};
  // The notes count sessions per missing key, so one session can appear in several lines. With
  // group XX, the unit, course and subject are all empty; Hist has a group but blank course and
  // subject keys, hence 1, 2 and 2. Day 3 hour 1 has no slot, which also empties the day and sets
  // both times to 0. An empty room is not reported. For teacher ZZZ the unplaced session is left
  // out of both numbers: 2 of 3, not 3 of 4.
  const std::vector<TCase> cases = {
      {"a teacher the main program added",
       {glp[0], {{"ABREV", "NEW"}, {"NOMBRE", "Nuevo"}}},
       {{{"PROF", "NEW"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "2"}, {"HORA", "2"}}},
       "X_EMPLEADO=\tF_TOMAPOS=",
       {"N_DIASEMANA=2\tX_TRAMO=T2\tX_DEPENDENCIA=\tX_UNIDAD=U1\tX_OFERTAMATRIG=6001\tX_MATERIAOMG=M1\t" + dates +
        "N_HORINI=540\tN_HORFIN=595\tX_ACTIVIDAD=" + GetParam().DefaultActivity},
       "\n\nSe han escrito con una clave de " + system + " vacía:\n  1 profesor sin X_EMPLEADO (clave del profesor)"},
      {"a group, a line and a slot without keys",
       glp,
       {{{"PROF", "GLP"}, {"ASIG", "Mate"}, {"CODGRUPO", "XX"}, {"DIA", "1"}, {"HORA", "1"}},
        {{"PROF", "GLP"}, {"ASIG", "Hist"}, {"CODGRUPO", "1ºES"}, {"AULA", "A1"}, {"DIA", "2"}, {"HORA", "2"}},
        {{"PROF", "GLP"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "3"}, {"HORA", "1"}}},
       "X_EMPLEADO=E1\tF_TOMAPOS=01/09/2020",
       {"N_DIASEMANA=1\tX_TRAMO=T1\tX_DEPENDENCIA=\tX_UNIDAD=\tX_OFERTAMATRIG=\tX_MATERIAOMG=\t" + dates +
            "N_HORINI=485\tN_HORFIN=540\tX_ACTIVIDAD=" + GetParam().DefaultActivity,
        "N_DIASEMANA=2\tX_TRAMO=T2\tX_DEPENDENCIA=A1\tX_UNIDAD=U1\tX_OFERTAMATRIG=\tX_MATERIAOMG=\t" + dates +
            "N_HORINI=540\tN_HORFIN=595\tX_ACTIVIDAD=" + GetParam().DefaultActivity,
        "N_DIASEMANA=\tX_TRAMO=\tX_DEPENDENCIA=\tX_UNIDAD=U1\tX_OFERTAMATRIG=6001\tX_MATERIAOMG=M1\t" + dates +
            "N_HORINI=0\tN_HORFIN=0\tX_ACTIVIDAD=" + GetParam().DefaultActivity},
       "\n\nSe han escrito con una clave de " + system + " vacía:"
       "\n  1 sesión sin X_UNIDAD (clave del grupo)"
       "\n  2 sesiones sin X_OFERTAMATRIG (clave del curso)"
       "\n  2 sesiones sin X_MATERIAOMG (clave de la materia)"
       "\n  1 sesión sin X_TRAMO (clave del día y la hora)"},
      {"guards without a group",
       glp,
       {{{"PROF", "GLP"}, {"ASIG", "GUAR"}, {"DIA", "1"}, {"HORA", "1"}},
        {{"PROF", "GLP"}, {"ASIG", "GUAR"}, {"TAREA", "G2"}, {"DIA", "2"}, {"HORA", "2"}}},
       "X_EMPLEADO=E1\tF_TOMAPOS=01/09/2020",
       {"N_DIASEMANA=1\tX_TRAMO=T1\tX_DEPENDENCIA=\tX_UNIDAD=\tX_OFERTAMATRIG=\tX_MATERIAOMG=\t" + dates +
            "N_HORINI=485\tN_HORFIN=540\tX_ACTIVIDAD=G1",
        "N_DIASEMANA=2\tX_TRAMO=T2\tX_DEPENDENCIA=\tX_UNIDAD=\tX_OFERTAMATRIG=\tX_MATERIAOMG=\t" + dates +
            "N_HORINI=540\tN_HORFIN=595\tX_ACTIVIDAD=G2"},
       "\n\nSe han escrito con una clave de " + system + " vacía:"
       "\n  2 sesiones sin X_UNIDAD (clave del grupo)"
       "\n  2 sesiones sin X_OFERTAMATRIG (clave del curso)"
       "\n  2 sesiones sin X_MATERIAOMG (clave de la materia)"},
      {"sessions whose teacher is in no teacher row",
       glp,
       {{{"PROF", "ZZZ"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "1"}, {"HORA", "1"}},
        {{"PROF", "GLP"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "2"}, {"HORA", "2"}},
        {{"PROF", "ZZZ"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "0"}, {"HORA", "0"}},
        {{"PROF", "ZZZ"}, {"ASIG", "Mate"}, {"CODGRUPO", "1ºES"}, {"DIA", "3"}, {"HORA", "1"}}},
       "X_EMPLEADO=E1\tF_TOMAPOS=01/09/2020",
       {"N_DIASEMANA=2\tX_TRAMO=T2\tX_DEPENDENCIA=\tX_UNIDAD=U1\tX_OFERTAMATRIG=6001\tX_MATERIAOMG=M1\t" + dates +
        "N_HORINI=540\tN_HORFIN=595\tX_ACTIVIDAD=" + GetParam().DefaultActivity},
       "\n\nNo se han escrito 2 de las 3 sesiones colocadas: no tienen profesor o su profesor no está en la tabla "
       "de profesores de intercambio (PROFT)."},
      {"a session without a teacher",
       glp,
       {{{"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "1"}, {"HORA", "1"}},
        {{"PROF", "GLP"}, {"ASIG", "Leng"}, {"CODGRUPO", "1ºES"}, {"DIA", "2"}, {"HORA", "2"}}},
       "X_EMPLEADO=E1\tF_TOMAPOS=01/09/2020",
       {"N_DIASEMANA=2\tX_TRAMO=T2\tX_DEPENDENCIA=\tX_UNIDAD=U1\tX_OFERTAMATRIG=6001\tX_MATERIAOMG=M1\t" + dates +
        "N_HORINI=540\tN_HORFIN=595\tX_ACTIVIDAD=" + GetParam().DefaultActivity},
       "\n\nNo se ha escrito 1 de las 2 sesiones colocadas: no tiene profesor o su profesor no está en la tabla "
       "de profesores de intercambio (PROFT)."},
  };
  // One window serves all the cases, so a count left over from an earlier import would show up in
  // a later note.
  TMForm& f = Form(GetParam().Profile());
  ShowForInput(f);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteTables(c.Teachers, c.Sessions);
    ChooseFile(Source);
    // Boxes pile up in the application and the result stays in the form. Both are reset so that
    // the checks below can be met only by this click.
    Application->MessageBoxes.clear();
    f.ResultadoProceso = 0;
    RealClick(*f.BImportar);
    EXPECT_EQ(BoxTexts(), TColumnValues{"Proceso finalizado" + c.Note});
    EXPECT_EQ(f.ResultadoProceso, 1);

    TXmlDocument out;
    ASSERT_TRUE(out.Load(data / "ResultadoMirtalhorario.xml"));
    const TXmlNodeList teachers =
        out.SelectNodes("/SERVICIO/BLOQUE_DATOS/grupo_datos[@seq='HORARIOS_REGULARES']/grupo_datos");
    // A teacher without an outside key still has a block, so blocks and PROFT rows agree in
    // number. It also makes the last item valid to read.
    ASSERT_EQ(teachers.Length(), static_cast<int>(c.Teachers.size()));
    const TXmlNode teacher = teachers.Item(teachers.Length() - 1);
    EXPECT_EQ(Joined(Datos(teacher)), c.TeacherDatos);
    // The attribute has to agree with the activities really written, not with the sessions in
    // SOLUC, some of which are left out.
    EXPECT_EQ(teacher.Attribute("registros"), std::to_string(c.Activities.size()));
    TColumnValues activities;
    for (const TXmlNode& activity : teacher.ChildElements("grupo_datos")) activities.push_back(Joined(Datos(activity)));
    EXPECT_EQ(activities, c.Activities);
  }
}

// Two ways to stop early. The first run has no exchange tables, so the profile's missing periods
// text is the only message. The second has the tables but a file without BLOQUE_DATOS, and its
// message must name both the file and the block.
TEST_P(ImportarTest, WithoutPeriodsOrTheDataBlockNothingIsWritten) {
  ChooseFile(Source);
  TMForm& f = Form(GetParam().Profile());
  f.BImportarClick(&f);
  // The expected text goes through the code page and back, just as the shown text does, so both
  // sides are compared in the same form.
  EXPECT_EQ(BoxTexts(), TColumnValues{Cp1252ToUtf8(SourceText(GetParam().Profile().MissingPeriods))});

  WriteTables();
  Application->MessageBoxes.clear();
  ChooseFile("<?xml version=\"1.0\"?><SERVICIO><OTRO/></SERVICIO>");
  f.BImportarClick(&f);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("horario.xml"), std::string::npos) << BoxTexts()[0];
  EXPECT_NE(BoxTexts()[0].find("BLOQUE_DATOS"), std::string::npos);
  // The result is still 0 after both runs on the same form, so neither of them set it to finished.
  EXPECT_EQ(f.ResultadoProceso, 0);
  // An empty read stands for a file that was not created.
  EXPECT_TRUE(data.Read("ResultadoMirtalhorario.xml").empty());
}

INSTANTIATE_TEST_SUITE_P(Profiles, ImportarTest,
                         ::testing::Values(TImportCase{YedraProfile, "2025", "153"},
                                           TImportCase{RayuelaProfile, "2025-", "1"}),
                         [](const auto& info) { return info.param.Profile().Title; });

}  // namespace
