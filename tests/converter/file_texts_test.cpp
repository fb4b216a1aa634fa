// The texts of the file reach the exchange tables as written where the
// tables' code page holds them, and apart from each other where it does
// not, with the end message naming them.
#include "converter_fixture.h"

namespace {

using TColumnValues = std::vector<std::string>;

// One course with one unit means each subject yields exactly one ASIGT row, so those rows can be
// compared one to one with the subjects. The teacher's ă and Ș are not in the tables' code page.
std::vector<TXmlSequence> School(const std::string& subject1, const std::string& subject2, const std::string& room) {
  return {{"MATERIAS", {}, {{"6001", "M1", subject1}, {"6001", "M2", subject2}}},
          {"EMPLEADOS", {}, {{"E1", "01/09/2020", "Lengua", "Bălan", "Popescu", "Ștefan"}}},
          {"DEPENDENCIAS", {}, {{"A1", room}}},
          {"CURSOS_DEL_CENTRO", {}, {{"6001", "1º ESO"}}},
          {"UNIDADES", {}, {{"U1", "1º ESO A", "6001"}}},
          {"JORNADAS_ESCOLARES", {}, {{"J1", "Ordinaria", "01/09/2025", "30/06/2026"}}},
          {"TRAMOS_HORARIOS", {}, {{"T1", "1ª", "510", "565", "J1"}}}};
}

// The parameter is the profile function itself, hence the double call GetParam()().
class FileTextsTest : public ConverterTest, public ::testing::WithParamInterface<const TConverterProfile& (*)()> {
 protected:
  // Takes the finished bytes, so a test can choose the encoding of the file. The dialog answer has
  // to be queued before the click, which reads it.
  void Exportar(const std::string& bytes) {
    data.Write("centro.xml", bytes);
    TDialogAnswer answer;
    answer.Text = data / "centro.xml";
    DialogAnswers.push_back(answer);
    TMForm& f = Form(GetParam()());
    f.BExportarClick(&f);
    EXPECT_EQ(f.ResultadoProceso, 1);
  }
};

TEST_P(FileTextsTest, AFileInIso885915KeepsItsAccents) {
  std::vector<TXmlSequence> school = School("Matemáticas", "Educación Física", "Aula de Música");
  // The default teacher's ă and Ș do not exist in ISO-8859-15, so a name that this encoding can
  // hold takes its place. Index 1 is the EMPLEADOS sequence.
  school[1].Records[0] = {"E1", "01/09/2020", "Lengua", "Núñez", "Peña", "Begoña"};
  Exportar(ExchangeXmlText("2025-2026", school, "ISO-8859-15"));
  // The exact match also proves that no text was reported as changed.
  EXPECT_EQ(BoxTexts(), TColumnValues{"Proceso finalizado"});
  EXPECT_EQ(Column("ASIGNOMT", "NOMBRE"), (TColumnValues{"Matemáticas", "Educación Física"}));
  EXPECT_EQ(Column("PROFT", "NOMBRE"), TColumnValues{"Núñez Peña, Begoña"});
  EXPECT_EQ(Column("AULAT", "NOMBRE"), TColumnValues{"Aula de Música"});
  EXPECT_EQ(Column("CURSOST", "CURSO"), TColumnValues{"1"});
  EXPECT_EQ(Column("GRUPOST", "GRUPO"), TColumnValues{"A"});
  // In UTF-8 "º" takes two bytes, so three bytes are "1º". What follows differs by profile.
  EXPECT_EQ(Column("GRUPOST", "ABREV")[0].substr(0, 3), "1º");
  EXPECT_EQ(Column("DIASHORAST", "TEXTOHOR")[0], "1ª");
}

TEST_P(FileTextsTest, TextsOutsideTheCodePageStayApartAndAreNamed) {
  Exportar(ExchangeXmlText("2025-2026", School("数学", "物理", "🎵")));
  // Two subjects, two codes: the physics lines keep their own subject.
  EXPECT_EQ(Column("ASIGNOMT", "NOMBRE"), (TColumnValues{"??", "?? (2)"}));
  const TColumnValues codes = Column("ASIGNOMT", "COD");
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_NE(codes[0], codes[1]);
  EXPECT_EQ(Column("ASIGT", "CASIG"), codes);
  EXPECT_EQ(Column("ASIGT", "CLAVE"), (TColumnValues{"M1", "M2"}));
  EXPECT_EQ(Column("PROFT", "NOMBRE"), TColumnValues{"Balan Popescu, Stefan"});
  EXPECT_EQ(Column("AULAT", "NOMBRE"), TColumnValues{"?"});

  ASSERT_EQ(BoxTexts().size(), 1u);
  const std::string message = BoxTexts()[0];
  EXPECT_EQ(message.find("Proceso finalizado"), 0u) << message;
  // The message quotes the text as stored, followed by the code points that were lost, so "Stefan"
  // lists U+0218 alone.
  for (const char* line : {"\"??\" (U+6570 U+5B66)", "\"?? (2)\" (U+7269 U+7406)", "\"Balan\" (U+0103)",
                           "\"Stefan\" (U+0218)", "\"?\" (U+1F3B5)"})
    EXPECT_NE(message.find(line), std::string::npos) << line << "\n" << message;
}

INSTANTIATE_TEST_SUITE_P(Profiles, FileTextsTest, ::testing::Values(YedraProfile, RayuelaProfile),
                         [](const auto& info) { return info.param().Title; });

}  // namespace
