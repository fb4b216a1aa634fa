// "exportar": the course, group and assignment steps.
#include <charconv>
#include "converter/codes.h"
#include "converter/exchange_files.h"
#include "converter/level_table.h"
#include "converter/mform.h"
#include "converter/xml_records.h"
#include "platform/text/cp1252.h"

namespace {

// The level table's row for a course key; the table is read, never written.
bool FindLevel(TTable& levels, int key) {
  // On success the table is left on the matching row, and the caller reads the level and study
  // from there.
  for (levels.First(); !levels.Eof(); levels.Next()) {
    const std::string text = Trim(levels.FieldByName(LevelKeyField)->AsString());
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not a digit, so a key stored as "123.00" still
    // matches 123; a text without leading digits matches nothing.
    if (error == std::errc() && stop != text.data() && value == key) return true;
  }
  return false;
}

// The first count characters that are not spaces: "1 ESO A" with 4 gives "1ESO".
std::string NonBlank(const std::string& name, std::size_t count) {
  std::string code;
  for (char c : name)
    if (c != ' ' && code.size() < count) code += c;
  return code;
}

}  // namespace

// Writes the courses first, because each group then takes its level, course and study from the
// course row with its key.
void TMForm::CrearCursosYGrupos() {
  CreateExchangeTable("GRUPOST", TExchangeTable::GruposT, stepsFolder_);
  CreateExchangeTable("CURSOST", TExchangeTable::CursosT, stepsFolder_);
  const std::unique_ptr<TTable> courses = OpenExchangeTable("CURSOST", stepsFolder_);
  // The component was made for the staging folder, but the level table lies beside the executable,
  // so it is redirected before it opens.
  wwTableNIVELEX->SetDatabaseName(ExecutableFolder);
  wwTableNIVELEX->Open();
  for (const TXmlRecord& record : FullRecords(Xml(), "CURSOS_DEL_CENTRO")) {
    const std::string key = record.Value(0);
    // A course whose key the level table lacks keeps "Niv" and an empty study; a row with an empty
    // abbreviation also falls back to "Niv".
    std::string level = "Niv", study;
    if (FindLevel(*wwTableNIVELEX, WholeNumber(key))) {
      level = wwTableNIVELEX->FieldByName(LevelAbbrevField)->AsString();
      study = wwTableNIVELEX->FieldByName(LevelStudyField)->AsString();
      if (level.empty()) level = "Niv";
    }
    AppendRow(*courses, {{"CLAVE", key}, {"NIVEL", level}, {"CURSO", record.Value(1).substr(0, 1)}, {"ESTUD", study}});
  }
  // The table is needed no further. The pointer must become null, because FreeTableComponents
  // deletes whatever it still points to.
  delete wwTableNIVELEX;
  wwTableNIVELEX = nullptr;

  const std::unique_ptr<TTable> groups = OpenExchangeTable("GRUPOST", stepsFolder_);
  std::set<std::string> codes;
  for (const TXmlRecord& record : FullRecords(Xml(), "UNIDADES")) {
    const std::string name = record.Value(1);
    const std::string courseKey = record.Value(2);
    std::string level, course, study;
    // Reads through the object that wrote the rows, which still holds the table exclusively. A
    // group whose course key is not found keeps all three texts empty.
    for (courses->First(); !courses->Eof(); courses->Next()) {
      if (courses->FieldByName("CLAVE")->AsString() != courseKey) continue;
      level = courses->FieldByName("NIVEL")->AsString();
      course = courses->FieldByName("CURSO")->AsString();
      study = courses->FieldByName("ESTUD")->AsString();
      break;
    }
    const std::string letter = name.empty() ? "" : name.substr(name.size() - 1);
    const bool yedra = profile_.GroupCode == TGroupCodeRule::NonBlankShortened;
    const std::string first = yedra ? NonBlank(name, 4) : Trim(name.substr(0, 4));
    // For "1 ESO A" the first rule gives "1ESO" and the other "1 ES". If that is taken, the first
    // goes on with "1ES1" and at 10 "1E10", the other with "1 E1" and at 10 "1 10".
    const std::string code = FreeCode(codes, first, first.substr(0, 3), yedra ? TCodeForm::Shortened : TCodeForm::Cut);
    // Level "ESO", course "1" and letter "A" give " ESO 1 A"; this stands only when the course has
    // no study name.
    std::string description = " " + level + " " + course + " " + letter;
    if (!study.empty())
      description = profile_.GroupDescription == TGroupDescriptionRule::NameAndStudy ? "(" + name + ") " + study : study;
    AppendRow(*groups, {{"ABREV", code},
                        {"TURNO", ""},
                        {"NIVEL", level},
                        {"CURSO", course},
                        {"GRUPO", letter},
                        {"CLAVE", record.Value(0)},
                        {"CLAVECURSO", courseKey},
                        {"DESCRIP", description}});
  }
}

// Joins each subject record to every group of its course, one row for each pair. Needs the
// finished ASIGNOMT and GRUPOST, so it comes after the steps that fill them.
void TMForm::CrearAsignaciones() {
  CreateExchangeTable("ASIGT", TExchangeTable::AsigT, stepsFolder_);
  const std::unique_ptr<TTable> lines = OpenExchangeTable("ASIGT", stepsFolder_);
  wwTableGrupos->Open();
  wwTableNomAsg->Open();
  for (const TXmlRecord& record : FullRecords(Xml(), "MATERIAS")) {
    const std::string courseKey = record.Value(0);
    // Both sides are compared trimmed and in upper case, since CrearAsignaturas kept only the
    // first spelling of a name. The first row that matches gives the code.
    const std::string name = Trim(UpperCase(record.Value(2).substr(0, 40)));
    std::string code;
    for (wwTableNomAsg->First(); !wwTableNomAsg->Eof(); wwTableNomAsg->Next()) {
      if (Trim(UpperCase(wwTableNomAsg->FieldByName("NOMBRE")->AsString())) != name) continue;
      code = wwTableNomAsg->FieldByName("COD")->AsString();
      break;
    }
    // Without a code there is nothing to assign, so the record makes no rows.
    if (code.empty()) continue;
    for (wwTableGrupos->First(); !wwTableGrupos->Eof(); wwTableGrupos->Next()) {
      if (wwTableGrupos->FieldByName("CLAVECURSO")->AsString() != courseKey) continue;
      // CASIG and CGRUP together are what "importar" later looks up to get CLAVE and CLAVECURSO
      // back.
      AppendRow(*lines, {{"CASIG", code},
                         {"CGRUP", wwTableGrupos->FieldByName("ABREV")->AsString()},
                         {"CAULA", ""},
                         {"TURNO", ""},
                         {"NIVEL", wwTableGrupos->FieldByName("NIVEL")->AsString()},
                         {"CURSO", wwTableGrupos->FieldByName("CURSO")->AsString()},
                         {"GRUPO", wwTableGrupos->FieldByName("GRUPO")->AsString()},
                         {"HORAS", "4"},
                         {"SESIONES", "1111"},
                         {"CLAVE", record.Value(1)},
                         {"CLAVECURSO", courseKey},
                         {"CTAREA", profile_.ActivityCode}});
    }
  }
  // Both were opened with exclusive access, which would keep later users of the tables out.
  wwTableGrupos->Close();
  wwTableNomAsg->Close();
}
