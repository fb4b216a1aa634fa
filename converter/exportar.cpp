// "exportar": the school-management system's XML file becomes the
// exchange tables. The subject, activity, teacher and room steps.
#include "converter/changed_texts.h"
#include "converter/codes.h"
#include "converter/exchange_files.h"
#include "converter/mform.h"
#include "converter/staged_tables.h"
#include "converter/xml_records.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"
#include "platform/xml/xml_document.h"

// Builds the tables in a staging folder and puts them in place as the last step, so an error in an
// earlier step ends the run before the exchange folder gets any of them.
void TMForm::BExportarClick(TComponent*) {
  MakeTableComponents(ConverterExchangeFolder);
  // A run that stopped before AnadirActividades cleared these sets would otherwise leave its codes
  // and names taken.
  ListaCodigos.clear();
  ListaNombres.clear();
  if (!ChooseXmlFile()) return;
  if (!FileExists(ExecutableFolder + "/" + profile_.LevelTable)) return Message(profile_.MissingLevelTable);
  if (!LoadXml()) return;
  TStagedTables staged;
  stepsFolder_ = staged.Folder();
  // CrearAsignaciones reads through the form's own table components, so these must point to the
  // tables just staged, not to those of an earlier run.
  MakeTableComponents(stepsFolder_);
  const bool done = RunSteps([&] {
    CrearAsignaturas();
    AnadirActividades();
    CrearProfesores();
    CrearAulas();
    CrearCursosYGrupos();
    CrearAsignaciones();
    CrearTramosYPeriodos();
    staged.PutInPlace({"JORNADAS.DBF"});
  });
  // Reached after success and after an error alike, since RunSteps turns an exception into false.
  stepsFolder_ = ConverterExchangeFolder;
  if (done) Finish(ChangedTextsNote(Xml().ChangedTexts()));
}

void TMForm::CrearAsignaturas() {
  CreateExchangeTable("ASIGNOMT", TExchangeTable::AsigNomT, stepsFolder_);
  const std::unique_ptr<TTable> table = OpenExchangeTable("ASIGNOMT", stepsFolder_);
  for (const TXmlRecord& record : FullRecords(Xml(), "MATERIAS")) {
    const std::string name = record.Value(2);
    // The same subject comes once for each course that has it; the first spelling makes the row,
    // and later ones that differ only in case are passed over.
    if (!ListaNombres.insert(UpperCase(name)).second) continue;
    const std::string candidate = name.substr(0, 4);
    // A second subject starting with "Mate" gets "Mat1"; at counter 10 the form is "Ma10".
    const std::string code = FreeCode(ListaCodigos, candidate, candidate.substr(0, 3), TCodeForm::Shortened);
    AppendRow(*table, {{"COD", code}, {"CODLARGO", name.substr(0, 8)}, {"NOMBRE", name}, {"ESTAREA", "F"}});
  }
}

// Adds to the table that CrearAsignaturas created, so it must run after it. The activity's key
// serves as both COD and CODTAREA, which lets "importar" go from a session's subject code back to
// the activity.
void TMForm::AnadirActividades() {
  const std::unique_ptr<TTable> table = OpenExchangeTable("ASIGNOMT", stepsFolder_);
  for (const TXmlRecord& record : FullRecords(Xml(), "ACTIVIDADES")) {
    const std::string key = record.Value(1);
    const std::string name = record.Value(2);
    AppendRow(*table, {{"COD", key},
                       {"CODLARGO", name.substr(0, 8)},
                       {"NOMBRE", name},
                       {"CODTAREA", key},
                       {"ESTAREA", "T"}});
  }
  ListaCodigos.clear();
  ListaNombres.clear();
}

void TMForm::CrearProfesores() {
  CreateExchangeTable("PROFT", TExchangeTable::ProfT, stepsFolder_);
  const std::unique_ptr<TTable> table = OpenExchangeTable("PROFT", stepsFolder_);
  std::set<std::string> codes;
  for (const TXmlRecord& record : FullRecords(Xml(), "EMPLEADOS")) {
    // The initials come from the texts as given, before trimming.
    std::string initials;
    // Fields 3 to 5 are the parts of NOMBRE; an empty part gives no initial. Teachers who share
    // "GLJ" become "GLJ", "GLJ1", and at counter 10 "GL10".
    for (int position : {3, 4, 5})
      if (!record.Raw(position).empty()) initials += record.Raw(position)[0];
    AppendRow(*table, {{"ABREV", FreeCode(codes, initials, initials, TCodeForm::Cut)},
                       {"NOMBRE", record.Value(3) + " " + record.Value(4) + ", " + record.Value(5)},
                       {"DEPART", record.Value(2)},
                       {"X_EMPLEADO", record.Value(0)},
                       {"F_TOMAPOS", record.Value(1)}});
  }
}

void TMForm::CrearAulas() {
  CreateExchangeTable("AULAT", TExchangeTable::AulaT, stepsFolder_);
  const std::unique_ptr<TTable> table = OpenExchangeTable("AULAT", stepsFolder_);
  std::set<std::string> codes;
  for (const TXmlRecord& record : FullRecords(Xml(), "DEPENDENCIAS")) {
    const std::string name = record.Value(1);
    std::string code = record.Value(0);
    // A room without a code of its own takes the start of its name. On a clash two characters are
    // kept, so "AULA" is followed by "AU1" and "AU2".
    if (code.empty()) code = name.substr(0, 4);
    AppendRow(*table, {{"ABREV", FreeCode(codes, code, code.substr(0, 2), TCodeForm::Cut)},
                       {"NOMBRE", name},
                       {"DEPCENTRO", ""}});
  }
}
