/*
 * Writes the dBase tables of subject names and of courses with their subjects from the lists held
 * here. The same routines serve two folders: the main one gets the names and two empty course
 * tables, its "general" subfolder gets the names and the filled courses. A course's key joins its
 * row to the rows of its subjects, and a subject's abbreviation joins those to the names. The
 * clock is set before any table is created, because the file headers carry its date.
 */
#include "bench/curriculum_templates.h"

#include <string>
#include <vector>

#include "kernel/model.h"
#include "platform/core/clock.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"
#include "storage/table_schema.h"

namespace {

// The files keep this date in their headers.
constexpr TClockTime DeliveryDate = {2026, 9, 1, 9, 0, 0, 0};

// The texts are UTF-8 as in this source and are converted when Set writes them. The abbreviation
// is what the course lists refer to, and nothing checks that it exists, so a subject added to a
// course needs its entry here too.
struct TSubjectName {
  const char* abbrev;
  const char* abbrev8;
  // The full name is the one text here with accents, so it is the one that the conversion in Set
  // matters for.
  const char* name;
  int weight;
};

// Names as the sample school spells them, where it has the subject.
const TSubjectName SubjectNames[] = {
    {"LEN", "LENGUA", "Lengua Castellana y Literatura", 3},
    {"MAT", "MATEMAT", "Matemáticas", 3},
    {"ING", "INGLES", "Inglés", 3},
    {"GEH", "GEOGHIST", "Geografía e Historia", 2},
    {"BYG", "BIOLGEOL", "Biología y Geología", 2},
    {"FYQ", "FISQUIM", "Física y Química", 2},
    {"EF", "EDFISICA", "Educación Física", 1},
    {"MUS", "MUSICA", "Música", 1},
    {"EPV", "PLASTICA", "Educación Plástica, Visual y Audiovisual", 1},
    {"TEC", "TECNOLOG", "Tecnología y Digitalización", 2},
    {"TUT", "TUTORIA", "Tutoría", 1},
    {"FRA", "FRANCES", "Francés", 2},
    {"RLE", "REFLENG", "Refuerzo de Lengua", 1},
    {"RMA", "REFMAT", "Refuerzo de Matemáticas", 1},
    {"CCL", "CULTCLAS", "Cultura Clásica", 1},
    {"REL", "RELIGION", "Religión", 1},
    {"ATE", "ATENCEDU", "Atención Educativa", 1},
    {"ECO", "ECONOMIA", "Economía", 2},
    {"LAT", "LATIN", "Latín", 2},
    {"INF", "INFORMAT", "Informática", 2},
    {"FIL", "FILOSOF", "Filosofía", 2},
    {"MCS", "MATCCSS", "Matemáticas Aplicadas a las CC. Sociales", 3},
    {"GRI", "GRIEGO", "Griego", 2},
    {"DT", "DIBTEC", "Dibujo Técnico", 2},
    {"HMC", "HMUNDOC", "Historia del Mundo Contemporáneo", 2},
    {"TIN", "TECINGEN", "Tecnología e Ingeniería", 2},
    {"ANA", "ANATOMIA", "Anatomía Aplicada", 2},
    {"LUN", "LITUNIV", "Literatura Universal", 2},
    {"HES", "HESPANA", "Historia de España", 3},
    {"HFI", "HFILOSOF", "Historia de la Filosofía", 2},
    {"QUI", "QUIMICA", "Química", 2},
    {"BIO", "BIOLOGIA", "Biología", 2},
    {"GEO", "GEOGRAF", "Geografía", 2},
    {"FIS", "FISICA", "Física", 2},
    {"GEL", "GEOLOGIA", "Geología y Ciencias Ambientales", 2},
    {"HAR", "HARTE", "Historia del Arte", 2},
    {"EMP", "EMPRESA", "Empresa y Diseño de Modelos de Negocio", 2},
    {"PSI", "PSICOLOG", "Psicología", 1},
    {"CTM", "CTIERRA", "Ciencias de la Tierra", 1},
    {"FR2", "FRANCES2", "Segunda Lengua Extranjera: Francés", 1},
    {"TIC", "TIC", "Tecnologías de la Información", 1},
};

struct TCourseSubject {
  const char* abbrev;
  // In 1º of ESO the common subjects add up to 27 hours; one option of two hours and one hour of
  // REL or ATE make the 30.
  char block;  // 'C' common, 'O' optional
  const char* hours;
  // One digit for each session, its length in hours, so the digits must add up to hours: "21" is a
  // double and a single hour for a subject of 3. Nothing checks this, so change both together.
  const char* sessions;
};

// The level and the course are kept apart because the table stores them in fields of their own
// beside the key made of the two.
struct TCourse {
  const char* level;
  const char* course;
  std::vector<TCourseSubject> subjects;
};

// A pupil of ESO takes 30 hours a week: the common subjects, the optional
// ones of two hours (one of them in 1º to 3º, three options and one more
// in 4º) and Religión or Atención Educativa.
const TCourse Courses[] = {
    {"ESO", "1",
     {{"LEN", 'C', "4", "1111"}, {"MAT", 'C', "4", "1111"}, {"ING", 'C', "4", "1111"},
      {"GEH", 'C', "3", "111"}, {"BYG", 'C', "3", "111"}, {"EF", 'C', "2", "11"},
      {"MUS", 'C', "2", "11"}, {"EPV", 'C', "2", "11"}, {"TEC", 'C', "2", "2"},
      {"TUT", 'C', "1", "1"}, {"FRA", 'O', "2", "11"}, {"RLE", 'O', "2", "11"},
      {"RMA", 'O', "2", "11"}, {"REL", 'O', "1", "1"}, {"ATE", 'O', "1", "1"}}},
    {"ESO", "2",
     {{"LEN", 'C', "4", "1111"}, {"MAT", 'C', "4", "1111"}, {"ING", 'C', "4", "1111"},
      {"GEH", 'C', "3", "111"}, {"FYQ", 'C', "3", "111"}, {"EF", 'C', "2", "11"},
      {"MUS", 'C', "2", "11"}, {"EPV", 'C', "2", "11"}, {"TEC", 'C', "2", "2"},
      {"TUT", 'C', "1", "1"}, {"FRA", 'O', "2", "11"}, {"RLE", 'O', "2", "11"},
      {"RMA", 'O', "2", "11"}, {"REL", 'O', "1", "1"}, {"ATE", 'O', "1", "1"}}},
    {"ESO", "3",
     {{"LEN", 'C', "4", "1111"}, {"MAT", 'C', "4", "1111"}, {"ING", 'C', "3", "111"},
      {"GEH", 'C', "3", "111"}, {"BYG", 'C', "2", "11"}, {"FYQ", 'C', "2", "11"},
      {"EF", 'C', "2", "11"}, {"MUS", 'C', "2", "11"}, {"TEC", 'C', "2", "2"},
      {"EPV", 'C', "2", "11"}, {"TUT", 'C', "1", "1"}, {"FRA", 'O', "2", "11"},
      {"CCL", 'O', "2", "11"}, {"RMA", 'O', "2", "11"}, {"REL", 'O', "1", "1"},
      {"ATE", 'O', "1", "1"}}},
    {"ESO", "4",
     {{"LEN", 'C', "4", "1111"}, {"MAT", 'C', "4", "1111"}, {"ING", 'C', "4", "1111"},
      {"GEH", 'C', "3", "111"}, {"EF", 'C', "2", "11"}, {"TUT", 'C', "1", "1"},
      {"BYG", 'O', "3", "111"}, {"FYQ", 'O', "3", "111"}, {"ECO", 'O', "3", "111"},
      {"LAT", 'O', "3", "111"}, {"TEC", 'O', "3", "21"}, {"INF", 'O', "3", "21"},
      {"MUS", 'O', "3", "111"}, {"FRA", 'O', "3", "111"}, {"EPV", 'O', "2", "2"},
      {"FIL", 'O', "2", "11"}, {"TIC", 'O', "2", "2"}, {"REL", 'O', "1", "1"},
      {"ATE", 'O', "1", "1"}}},
    {"BACH", "1",
     {{"LEN", 'C', "3", "111"}, {"ING", 'C', "3", "111"}, {"FIL", 'C', "3", "111"},
      {"EF", 'C', "2", "11"}, {"TUT", 'C', "1", "1"}, {"MAT", 'O', "4", "1111"},
      {"MCS", 'O', "4", "1111"}, {"LAT", 'O', "4", "1111"}, {"FYQ", 'O', "4", "1111"},
      {"GRI", 'O', "4", "1111"}, {"ECO", 'O', "4", "1111"}, {"BYG", 'O', "4", "1111"},
      {"DT", 'O', "4", "22"}, {"HMC", 'O', "4", "1111"}, {"TIN", 'O', "4", "22"},
      {"ANA", 'O', "4", "1111"}, {"LUN", 'O', "4", "1111"}, {"FRA", 'O', "2", "11"},
      {"REL", 'O', "1", "1"}, {"ATE", 'O', "1", "1"}}},
    {"BACH", "2",
     {{"LEN", 'C', "3", "111"}, {"ING", 'C', "3", "111"}, {"HES", 'C', "3", "111"},
      {"HFI", 'C', "3", "111"}, {"MAT", 'O', "4", "1111"}, {"MCS", 'O', "4", "1111"},
      {"LAT", 'O', "4", "1111"}, {"QUI", 'O', "4", "1111"}, {"BIO", 'O', "4", "1111"},
      {"GRI", 'O', "4", "1111"}, {"GEO", 'O', "4", "1111"}, {"FIS", 'O', "4", "1111"},
      {"GEL", 'O', "4", "1111"}, {"HAR", 'O', "4", "1111"}, {"EMP", 'O', "4", "1111"},
      {"PSI", 'O', "2", "11"}, {"CTM", 'O', "2", "11"}, {"FR2", 'O', "2", "11"},
      {"TIC", 'O', "2", "2"}, {"REL", 'O', "1", "1"}}},
};

// A new, empty table of that layout, opened.
std::unique_ptr<TTable> NewTable(const std::string& folder, const char* name, TSchema schema) {
  // The table is made without an owner, so the returned unique_ptr alone holds it, and it goes
  // when the caller's variable does.
  auto table = std::make_unique<TTable>(nullptr);
  table->SetDatabaseName(folder);
  table->SetTableName(name);
  table->SetTableType(ttDBase);
  // The folder, name, type and fields have to be set before CreateTable, which makes the file from
  // them. Only then is there a table to open.
  DeclareSchema(*table, schema);
  table->CreateTable();
  table->Open();
  return table;
}

// For text fields, colours among them, which are passed as digits. Numeric fields are set directly
// with SetAsInteger.
void Set(TTable& table, const char* field, const std::string& utf8) {
  table.FieldByName(field)->SetAsString(SourceText(utf8.c_str()));
}

// Called once for each folder with the same list, so both copies hold the same rows in the same
// order.
void WriteNames(const std::string& folder) {
  auto table = NewTable(folder, "NomAsgpl", TSchema::NomAsgPl);
  int n = 0;
  for (const TSubjectName& subject : SubjectNames) {
    table->Append();
    // Numbers the subjects from 1 in the order of the list. The default colour below is taken from
    // the same number, so moving an entry changes both its N and its colour.
    table->FieldByName("N")->SetAsInteger(++n);
    Set(*table, "ABREV", subject.abbrev);
    Set(*table, "ABREV8", subject.abbrev8);
    Set(*table, "NOMBRE", subject.name);
    table->FieldByName("POND")->SetAsInteger(subject.weight);
    Set(*table, "COLORFUENT", "0");
    Set(*table, "COLORFONDO", std::to_string(DefaultColor(n)));
    table->FieldByName("ESTILOFOND")->SetAsInteger(0);
    // Ends the row begun by Append, so every field has to be set between the two calls.
    table->Post();
  }
}

void WriteCourses(const std::string& folder, bool withRows) {
  auto courses = NewTable(folder, "NivCurPl", TSchema::NivCurPl);
  auto subjects = NewTable(folder, "AsigCurPl.DBF", TSchema::AsigCurPl);
  // Both tables have been created by now, so without rows they are still left in the folder, with
  // their fields and no records.
  if (!withRows) return;
  for (const TCourse& course : Courses) {
    // Level "ESO" and course "1" give "ESO1". The same string goes into NIVCUR of both tables,
    // which is how the subjects find their course.
    const std::string key = std::string(course.level) + course.course;
    courses->Append();
    Set(*courses, "NIVCUR", key);
    Set(*courses, "NIVEL", course.level);
    Set(*courses, "CURSO", course.course);
    courses->Post();
    // Starts again for each course, so N gives a subject's place within its course and identifies
    // a row only together with NIVCUR.
    int n = 0;
    for (const TCourseSubject& subject : course.subjects) {
      subjects->Append();
      subjects->FieldByName("N")->SetAsInteger(++n);
      Set(*subjects, "NIVCUR", key);
      Set(*subjects, "ABREV", subject.abbrev);
      // The block is a single char with no terminator, so it is made into a string of length one
      // first.
      Set(*subjects, "BLOQUE", std::string(1, subject.block));
      Set(*subjects, "NHORAS", subject.hours);
      Set(*subjects, "SESIONES", subject.sessions);
      subjects->Post();
    }
  }
}

}  // namespace

// The folder for the general templates must exist before the tables are created in it, so it is
// made ahead of all the writing.
void WriteDeliveredTemplates(const std::string& folder) {
  // Has to come before the first table is created, or the headers would carry the day of the run
  // and the files would differ from one run to the next.
  SetTestClock(DeliveryDate);
  const std::string general = folder + "/general";
  ForceFolders(general);
  WriteNames(folder);
  // Only the layout is wanted here; the rows go to the general folder below.
  WriteCourses(folder, false);
  WriteNames(general);
  WriteCourses(general, true);
}
