// The real converter programs started by the wizards, in a start folder of
// the test's own with their level table, their file dialog scripted: the
// sample school's exchange file comes into the model, and its placed
// timetable goes back out as the system's timetable XML.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/exchange_samples.h"
#include "bench/sample_school.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "kernel/text_helpers.h"
#include "main_window_fixture.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/system/process.h"
#include "platform/text/cp1252.h"
#include "platform/xml/xml_document.h"
#include "storage/project_digest.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

constexpr int ImportYedra = 14, ImportRayuela = 11, ExportYedra = 14;

template <std::size_t N>
std::string Utf8(const char (&field)[N]) {
  return Cp1252ToUtf8(FieldText(field).c_str());
}

const TXmlSequence& Sequence(const std::vector<TXmlSequence>& sequences, const std::string& name) {
  for (const TXmlSequence& s : sequences)
    if (s.Name == name) return s;
  throw std::runtime_error(name);
}

class ConverterEndToEndTest : public MainWindowExchangeTest {
 protected:
  void SetUp() override {
    MainWindowExchangeTest::SetUp();
    setenv("MIRTAL_SCRIPT", (start / "script.txt").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("MIRTAL_SCRIPT");
    MainWindowExchangeTest::TearDown();
  }

  // The converter and its level table in the start folder, the sample
  // school's file beside them and chosen by the converter's file dialog.
  void Install(TSampleSystem system, const char* program, const char* binary) {
    fs::copy_file(binary, start / program, fs::copy_options::overwrite_existing);
    WriteSampleLevelTable(system, start.Path());
    BuildSampleSchool();
    TakeSavedDigest();  // the school in memory stands for one as saved
    sample = SampleExchangeSequences(system);
    xml = start / SampleExchangeFile(system);
    start.Write(SampleExchangeFile(system), SampleExchangeText(system));
    start.Write("script.txt", "file " + xml + "\n");
  }

  // The wizard's choice; a converter that ends without a result cancels
  // the wait, so that a failing child cannot hang the test.
  void Choose(int item, TConverterState& converter) {
    Answer(item);
    Application->OnProcessMessages = [this, &converter] {
      if (converter.Process == 0 || ProcessRunning(converter.Process)) return;
      if (TIniFile(start / "Tesselar.ini").ReadInteger("Transformadores", "Transformado", 0) != 0) return;
      converter.WaitCancelled = 1;
    };
  }

  // "Importar Datos" through the installed converter; true when it
  // finished and the data window opened on the imported data.
  bool Import(TSampleSystem system, const char* program, const char* binary, int item) {
    Install(system, program, binary);
    Choose(item, TFormAsistenteImportarDatos::ConverterState);
    main->MImportardatosClick(main.get());
    return MarcoDatos != nullptr && Boxes() == Finished(program);
  }

  // The end box of a converter, titled as its window reads.
  static std::string Finished(const std::string& program) {
    return "Exportar e importar datos entre Tesselar y " + program.substr(std::string("TransMirtal").size()) +
           "\tProceso finalizado\n";
  }

  std::string Boxes() const { return start.Read("script.txt.boxes"); }

  std::vector<TXmlSequence> sample;
  std::string xml;
};

TEST_F(ConverterEndToEndTest, YedraBringsTheSampleSchoolInAndItsTimetableOut) {
  ASSERT_TRUE(Import(TSampleSystem::Yedra, "TransMirtalYedra", MIRTAL_YEDRA, ImportYedra)) << Boxes();
  EXPECT_TRUE(FileExists("C:\\MTEMP\\PERIODOS.DBF"));

  // Subjects, teachers, rooms and units as the file gives them.
  std::set<std::string> subjectNames, modelSubjects;
  for (const auto& r : Sequence(sample, "MATERIAS").Records) subjectNames.insert(r[2]);
  for (int i = 0; i < SubjectNameCount; ++i) modelSubjects.insert(Utf8(SubjectNames[i].Name));
  for (const std::string& name : subjectNames) EXPECT_TRUE(modelSubjects.count(name)) << name;
  const auto& teachers = Sequence(sample, "EMPLEADOS").Records;
  ASSERT_EQ(TeacherCount, static_cast<int>(teachers.size()));
  for (int t = 0; t < TeacherCount; ++t)
    EXPECT_EQ(Utf8(Teachers[t].Name), teachers[t][3] + " " + teachers[t][4] + ", " + teachers[t][5]);
  const auto& rooms = Sequence(sample, "DEPENDENCIAS").Records;
  ASSERT_EQ(RoomCount, static_cast<int>(rooms.size()));
  for (int r = 0; r < RoomCount; ++r) EXPECT_EQ(Utf8(Rooms[r].Name), rooms[r][1]);
  const auto& units = Sequence(sample, "UNIDADES").Records;
  ASSERT_EQ(GroupCount, static_cast<int>(units.size()));

  // One line per subject and unit of its course.
  std::multiset<std::pair<std::string, std::string>> expected, lines;  // subject name, unit key
  for (const auto& subject : Sequence(sample, "MATERIAS").Records)
    for (const auto& unit : units)
      if (unit[2] == subject[0]) expected.insert({subject[2], unit[0]});
  for (int i = 0; i < AssignmentCount; ++i) {
    const TAssignmentRec& a = Assignments[i];
    lines.insert({Utf8(SubjectNames[a.Subject].Name), units[a.Group][0]});
  }
  EXPECT_EQ(lines, expected);
  // The template's slots label the hours (a label for each half hour).
  const auto& slots = Sequence(sample, "TRAMOS_HORARIOS").Records;
  for (int h = 0; h < 7; ++h) EXPECT_EQ(Utf8(HourLabels[2 * h].Label), slots[h][1]);

  // Every line gets a teacher; the sessions are placed, a few of each
  // group, at the group's free slots.
  for (int i = 0; i < AssignmentCount; ++i) {
    Assignments[i].Teacher = i % TeacherCount;
    CopyField(Assignments[i].TeacherCode, 5, Teachers[i % TeacherCount].Abbrev);
  }
  for (int s = 0; s <= LastSession; ++s) Sessions[s].Teacher = Assignments[Sessions[s].Assignment].Teacher;
  std::map<int, int> nextSlot;  // group -> slots used
  std::multiset<std::tuple<std::string, std::string, std::string, std::string>> placed;  // employee, slot, unit, subject key
  for (int s = 0; s <= LastSession && placed.size() < 60; s += 3) {
    const TAssignmentRec& a = Assignments[Sessions[s].Assignment];
    int& used = nextSlot[a.Group];
    if (used >= 5 || Sessions[s].Start >= 0) continue;
    const int day = used, hour = a.Group % HourCount;
    PlaceChain(s, day * HourCount * 2 + hour * 2);
    ++used;
    std::string subjectKey;
    for (const auto& subject : Sequence(sample, "MATERIAS").Records)
      if (subject[0] == units[a.Group][2] && subject[2] == Utf8(SubjectNames[a.Subject].Name)) subjectKey = subject[1];
    placed.insert({teachers[a.Teacher][0], slots[hour][0], units[a.Group][0], subjectKey});
  }
  ASSERT_FALSE(placed.empty());

  fs::remove(start / "script.txt.boxes");
  Choose(ExportYedra, TFormAsistenteExportar::ConverterState);
  main->MExportarClick(main.get());
  EXPECT_EQ(Boxes(), Finished("TransMirtalYedra"));

  // The output read on its own: each teacher's placed sessions under his
  // employee key, with the sample file's slot, unit and subject keys.
  TXmlDocument out;
  ASSERT_TRUE(out.Load(start / ("ResultadoMirtal" + std::string(SampleExchangeFile(TSampleSystem::Yedra)))))
      << out.LoadError();
  std::multiset<std::tuple<std::string, std::string, std::string, std::string>> written;
  const TXmlNodeList blocks =
      out.SelectNodes("/SERVICIO/BLOQUE_DATOS/grupo_datos[@seq='HORARIOS_REGULARES']/grupo_datos");
  EXPECT_EQ(blocks.Length(), TeacherCount);
  for (int b = 0; b < blocks.Length(); ++b) {
    std::string employee;
    for (const TXmlNode& node : blocks.Item(b).ChildElements()) {
      if (node.NodeName() == "dato" && node.Attribute("nombre_dato") == "X_EMPLEADO") employee = node.Text();
      if (node.NodeName() != "grupo_datos") continue;
      std::map<std::string, std::string> datos;
      for (const TXmlNode& dato : node.ChildElements("dato")) datos[dato.Attribute("nombre_dato")] = dato.Text();
      written.insert({employee, datos["X_TRAMO"], datos["X_UNIDAD"], datos["X_MATERIAOMG"]});
    }
  }
  EXPECT_EQ(written, placed);
}

TEST_F(ConverterEndToEndTest, RayuelaBringsTheSampleSchoolIn) {
  ASSERT_TRUE(Import(TSampleSystem::Rayuela, "TransMirtalRayuela", MIRTAL_RAYUELA, ImportRayuela)) << Boxes();
  EXPECT_EQ(GroupCount, static_cast<int>(Sequence(sample, "UNIDADES").Records.size()));
  EXPECT_EQ(Utf8(Groups[0].Abbrev), "1º E");
  // Of the two templates, the dialog closed as it opened: the first.
  EXPECT_EQ(Utf8(HourLabels[0].Label), "1ª (08:00)");
  EXPECT_EQ(Utf8(HourLabels[6].StartTime), "11:15");
  // Its lines pass the checks and become sessions; the end names only the
  // groups whose four hours a subject outgrow the week of the template's 7.
  EXPECT_EQ(HourCount, 7);
  int sessions = 0;
  for (int s = 0; s <= LastSession; ++s)
    sessions += Sessions[s].Assignment >= 0 && Sessions[s].Assignment < AssignmentCount;
  EXPECT_EQ(sessions, 4 * AssignmentCount);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text.find("errores"), std::string::npos) << Application->MessageBoxes[0].Text;
}

}  // namespace
