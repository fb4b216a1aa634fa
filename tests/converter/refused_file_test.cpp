// A file the converter refuses, in either direction, leaves every table of
// the exchange folder as it was and writes no timetable XML.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "converter/exchange_files.h"
#include "converter_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/real_input/real_input.h"

namespace {

namespace fs = std::filesystem;
using TFolderBytes = std::map<std::string, std::string>;

// A complete school that both profiles export without complaint. The refused files are made from
// it by spoiling one thing, so the refusal can only come from that.
const std::vector<TXmlSequence> School = {
    {"MATERIAS", {}, {{"6001", "M1", "Lengua"}, {"6001", "M2", "Matemáticas"}}},
    {"EMPLEADOS", {}, {{"E1", "01/09/2020", "Lengua", "García", "López", "Pedro"}}},
    {"DEPENDENCIAS", {}, {{"LAB", "Laboratorio"}}},
    {"CURSOS_DEL_CENTRO", {}, {{"6001", "1º ESO"}}},
    {"UNIDADES", {}, {{"U1", "1º ESO A", "6001"}}},
    {"JORNADAS_ESCOLARES", {}, {{"J1", "Ordinaria", "01/09/2025", "30/06/2026"}}},
    {"TRAMOS_HORARIOS", {}, {{"T1", "1ª", "510", "565", "J1"}, {"T2", "2ª", "565", "620", "J1"}}}};

// The school with one sequence replaced (or left out when records is empty).
std::string SchoolWith(const std::string& sequence, const std::vector<std::vector<std::string>>& records) {
  std::vector<TXmlSequence> sequences;
  // The replaced sequence keeps its place among the others, so only its records differ from the
  // good file.
  for (const TXmlSequence& s : School)
    if (s.Name != sequence)
      sequences.push_back(s);
    else if (!records.empty())
      sequences.push_back({s.Name, {}, records});
  return ExchangeXmlText("2025-2026", sequences);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text. Without that, SERVICIO to SERVICIOS would find its
  // own result again and never end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string Bytes(const fs::path& file) {
  // Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that
  // cannot be opened reads as empty.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files added, removed or changed between two snapshots.
std::vector<std::string> Changed(const TFolderBytes& before, const TFolderBytes& after) {
  std::vector<std::string> names;
  // This pass finds the removed and the changed files, the next one only the added, so no name is
  // listed twice.
  for (const auto& [name, bytes] : before)
    if (!after.contains(name) || after.at(name) != bytes) names.push_back(name);
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) names.push_back(name);
  return names;
}

// An exchange file whose data block nests records levels deep.
std::string Nested(int levels) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SERVICIO><BLOQUE_DATOS>";
  // Every element opened is closed again below, so the text is well-formed and its depth is the
  // only thing to refuse.
  for (int i = 0; i < levels; ++i) text += "<grupo_datos>";
  text += "<dato>1</dato>";
  for (int i = 0; i < levels; ++i) text += "</grupo_datos>";
  return text + "</BLOQUE_DATOS></SERVICIO>\n";
}

// "línea N" of the first byte outside ASCII.
std::string LineOfFirstAccent(const std::string& text) {
  // char may be signed, which would make bytes from 0x80 up negative; the cast lets them compare
  // as 128 to 255.
  const auto accent = std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return "(línea " + std::to_string(1 + std::count(text.begin(), accent, '\n')) + ")";
}

struct TBadFile {
  const char* Name;
  std::string Bytes;
  std::string Message;  // a part of the one message shown
  // False where the fault lies in the templates, courses or slots, which only the exportar test
  // tries.
  bool RefusedByImportar;
};

std::vector<TBadFile> BadFiles() {
  // The accent's line is counted in this UTF-8 text but expected for its 1252 copy; the conversion
  // leaves the line breaks alone, so the number is the same. Cutting at the last </dato> leaves
  // exactly that element open, as the message says.
  const std::string good = ExchangeXmlText("2025-2026", School);
  return {
      {"cut", good.substr(0, good.size() / 2), "no es un XML bien formado", true},
      {"cut in its last record", good.substr(0, good.rfind("</dato>")), "termina antes de cerrar el elemento dato.",
       true},
      {"not XML", "Esto no es un archivo XML.\n", "no es un XML bien formado", true},
      {"empty", "", "no tiene elemento raíz", true},
      {"ISO-8859-1 under UTF-8", Utf8ToCp1252(good),
       "no se puede leer en la codificación UTF-8 que declara " + LineOfFirstAccent(good), true},
      {"unknown encoding", Replaced(good, "UTF-8", "X-NINGUNA"),
       "no se puede leer en la codificación X-NINGUNA que declara.", true},
      {"nested 300,000 deep", Nested(300'000), "anida sus elementos a más de 64 niveles", true},
      {"another root", Replaced(good, "SERVICIO", "SERVICIOS"), "no tiene el elemento /SERVICIO/BLOQUE_DATOS", true},
      {"no template", SchoolWith("JORNADAS_ESCOLARES", {}), "no tiene ninguna plantilla horaria", false},
      {"course key", SchoolWith("CURSOS_DEL_CENTRO", {{"6x", "1º ESO"}}), "'6x' no es un número entero", false},
      {"slot time", SchoolWith("TRAMOS_HORARIOS", {{"T1", "1ª", "8:30", "565", "J1"}}), "'8:30' no es un número entero",
       false},
  };
}

class RefusedFileTest : public ConverterTest, public ::testing::WithParamInterface<const TConverterProfile& (*)()> {
 protected:
  // The exchange folder after a good "exportar" and the main program's
  // export of a timetable.
  void FillExchangeFolder() {
    ChooseXml(School, "bueno.xml");
    TMForm& f = Form(GetParam()());
    f.BExportarClick(&f);
    // A failed ASSERT leaves only this helper, not the test that called it; the exportar test
    // therefore checks for the three tables itself.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Proceso finalizado"});
    CreateExchangeTable("SOLUC", TExchangeTable::Soluc);
    const std::unique_ptr<TTable> soluc = OpenExchangeTable("SOLUC");
    AppendRow(*soluc, {{"PROF", "GLP"}, {"ASIG", "Leng"}, {"CODGRUPO", SourceText("1ºES")}, {"DIA", "1"}, {"HORA", "1"}});
  }
  // Every file of the exchange folder and below it, by its path there.
  TFolderBytes Snapshot() const {
    TFolderBytes files;
    // Folders are recorded too, with a fixed text in place of bytes, so one that is added or
    // removed also counts as a change.
    for (const auto& entry : fs::recursive_directory_iterator(Exchange()))
      files[fs::relative(entry.path(), Exchange()).string()] =
          entry.is_regular_file() ? Bytes(entry.path()) : "<folder>";
    return files;
  }
  void Choose(const TBadFile& bad) {
    data.Write("malo.xml", bad.Bytes);
    TDialogAnswer answer;
    answer.Text = data / "malo.xml";
    DialogAnswers.push_back(answer);
    // Drops the "Proceso finalizado" of the good export and the message of the case before, so
    // that ExpectRefused can ask for exactly one.
    Application->MessageBoxes.clear();
  }
  void ExpectRefused(const TMForm& f, const TBadFile& bad) {
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find(bad.Message), std::string::npos) << BoxTexts()[0];
    EXPECT_EQ(Application->MessageBoxes[0].Caption, SourceText(f.Profile().Caption));
    EXPECT_EQ(Application->MessageBoxes[0].Buttons(), MB_OK);
    EXPECT_EQ(f.ResultadoProceso, 0);
  }
};

TEST_P(RefusedFileTest, ExportarLeavesEveryExchangeTableAsItWas) {
  FillExchangeFolder();
  const TFolderBytes before = Snapshot();
  // Guards against a comparison that passes because the folder was empty from the start. One table
  // of each kind is looked for, SOLUC being the one the fixture adds by hand.
  ASSERT_EQ(before.count("PERIODOS.dbf") + before.count("ASIGT.dbf") + before.count("SOLUC.dbf"), 3u);
  for (const TBadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.Name);
    Choose(bad);
    TMForm& f = Form(GetParam()());
    ShowForInput(f);
    RealClick(*f.BExportar);
    ExpectRefused(f, bad);
    // The snapshot is taken once, before the loop, so every case is held against the state after
    // the good export and not against what an earlier refusal left.
    EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});
  }
}

TEST_P(RefusedFileTest, ImportarWritesNothingOverTheLastTimetable) {
  FillExchangeFolder();
  // An earlier result is planted under the name that goes with malo.xml. Its text must survive,
  // which shows more than the absence of a new file would.
  data.Write("ResultadoMirtalmalo.xml", "<SERVICIO>anterior</SERVICIO>");
  const TFolderBytes before = Snapshot();
  for (const TBadFile& bad : BadFiles()) {
    if (!bad.RefusedByImportar) continue;
    SCOPED_TRACE(bad.Name);
    Choose(bad);
    TMForm& f = Form(GetParam()());
    ShowForInput(f);
    RealClick(*f.BImportar);
    ExpectRefused(f, bad);
    EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});
    EXPECT_EQ(data.Read("ResultadoMirtalmalo.xml"), "<SERVICIO>anterior</SERVICIO>");
  }
}

// Each test runs once per profile. The title becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Profiles, RefusedFileTest, ::testing::Values(YedraProfile, RayuelaProfile),
                         [](const auto& info) { return info.param().Title; });

}  // namespace
