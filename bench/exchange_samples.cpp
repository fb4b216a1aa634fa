/*
 * Turns the school held in the model's arrays into eight sequences of text records, which
 * ExchangeXmlText then renders as one file. Courses, units and subjects refer to each other by the
 * numbers of CourseKey, and WriteSampleLevelTable writes the same numbers into the level table, so
 * file and table fit together. The values of a record stand in the order of its sequence's field
 * names, so the two lists have to be changed together.
 */
#include "bench/exchange_samples.h"

#include <cstdio>
#include <map>
#include <set>

#include "converter/level_table.h"
#include "converter/profile.h"
#include <cstring>
#include "kernel/model.h"
#include "platform/db/table.h"
#include "platform/text/cp1252.h"

namespace {

struct TCourseDef {
  const char* Level;  // as the sample school's groups carry it
  const char* Name;
  const char* Abbrev;
  const char* Study;
};

// A course's position here is its index everywhere below: it enters the course key and the subject
// keys, so inserting an entry in the middle renumbers those after it.
const TCourseDef CourseDefs[] = {
    {"1ESO", "1º ESO", "ESO", "Educación Secundaria Obligatoria"},
    {"2ESO", "2º ESO", "ESO", "Educación Secundaria Obligatoria"},
    {"3ESO", "3º ESO", "ESO", "Educación Secundaria Obligatoria"},
    {"4ESO", "4º ESO", "ESO", "Educación Secundaria Obligatoria"},
    {"1BAC", "1º Bachillerato", "BACH", "Bachillerato"},
    {"2BAC", "2º Bachillerato", "BACH", "Bachillerato"},
};
// Course keys of the level tables beyond the sample's.
const TCourseDef OtherCourses[] = {
    {"", "1º FP Básica", "FPB", "Formación Profesional Básica"},
    {"", "1º Grado Medio", "CFGM", "Ciclo Formativo de Grado Medio"},
};

const TConverterProfile& Profile(TSampleSystem system) {
  return system == TSampleSystem::Yedra ? YedraProfile() : RayuelaProfile();
}

// Course index 3 (4º ESO) gives 6004 for Yedra and 3104 for Rayuela.
int CourseKey(TSampleSystem system, int course) { return (system == TSampleSystem::Yedra ? 6001 : 3101) + course; }

// A record's text field (filled up to its width or terminated).
std::string Text(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }
// The width comes from the array's type, so a field filled to its last character, without a
// terminator, is still read within its bounds.
template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return Text(field, N);
}
template <std::size_t N>
std::string Utf8(const char (&field)[N]) {
  return Cp1252ToUtf8(Text(field));
}

// Finds the course by the group's level text and gives -1 when none matches.
// SampleExchangeSequences uses the result as an index into CourseDefs, so the groups must carry
// the levels listed there.
int CourseOf(TEntityRec& group) {
  for (int c = 0; c < static_cast<int>(std::size(CourseDefs)); ++c)
    if (Text(group.Level(), 6) == CourseDefs[c].Level) return c;
  return -1;
}

// "Surname Surname, First" as the three parts of an employee's name.
std::vector<std::string> NameParts(const std::string& name) {
  // "García López, Ana" gives García, López and Ana. The first blank ends the first surname; a
  // missing second surname or first name stays an empty text, so there are three parts in any
  // case, as the last three fields of EMPLEADOS need.
  const std::size_t comma = name.find(", ");
  const std::string surnames = name.substr(0, comma);
  const std::size_t blank = surnames.find(' ');
  return {surnames.substr(0, blank), blank == std::string::npos ? "" : surnames.substr(blank + 1),
          comma == std::string::npos ? "" : name.substr(comma + 2)};
}

std::string Time(int minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

// Seven slots of 55 minutes from 08:00, a break of 30 after the third
// and one of 20 before the seventh; the June template's are 45 minutes.
void AddSlots(TXmlSequence& slots, const std::string& templateKey, int length, const std::string& prefix) {
  // Minutes since midnight. With 55-minute slots the third ends at 645, the break moves the fourth
  // to 675 (11:15), the sixth ends at 840 and the seventh runs from 860 to 915.
  int start = 8 * 60;
  for (int hour = 1; hour <= 7; ++hour) {
    if (hour == 4) start += 30;
    if (hour == 7) start += 20;
    // The prefix keeps slot keys apart when a file holds two templates: T1 and J1 are both first
    // hours.
    slots.Records.push_back({prefix + std::to_string(hour), std::to_string(hour) + "ª (" + Time(start) + ")",
                             std::to_string(start), std::to_string(start + length), templateKey});
    start += length;
  }
}

}  // namespace

const char* SampleExchangeFile(TSampleSystem system) {
  return system == TSampleSystem::Yedra ? "yedra_ejemplo.xml" : "rayuela_ejemplo.xml";
}

std::vector<TXmlSequence> SampleExchangeSequences(TSampleSystem system) {
  TXmlSequence courses{"CURSOS_DEL_CENTRO", {"X_OFERTAMATRIG", "D_OFERTAMATRIG"}, {}};
  for (int c = 0; c < static_cast<int>(std::size(CourseDefs)); ++c)
    courses.Records.push_back({std::to_string(CourseKey(system, c)), CourseDefs[c].Name});

  TXmlSequence units{"UNIDADES", {"X_UNIDAD", "T_NOMBRE", "X_OFERTAMATRIG"}, {}};
  std::map<int, std::set<std::string>> subjectsOfCourse;
  for (int g = 0; g < GroupCount; ++g) {
    const int c = CourseOf(Groups[g]);
    units.Records.push_back({std::to_string(70001 + g), std::string(CourseDefs[c].Name) + " " + Text(Groups[g].Letter(), 2),
                             std::to_string(CourseKey(system, c))});
  }
  // Collects which subjects each course is taught by matching assignments to groups; the set keeps
  // a subject once however many groups of the course have it.
  for (int i = 0; i < AssignmentCount; ++i)
    for (int g = 0; g < GroupCount; ++g)
      if (Text(Groups[g].Abbrev) == Text(Assignments[i].GroupCode))
        subjectsOfCourse[CourseOf(Groups[g])].insert(Text(Assignments[i].SubjectCode));

  TXmlSequence subjects{"MATERIAS", {"X_OFERTAMATRIG", "X_MATERIAOMG", "D_MATERIAC"}, {}};
  std::map<std::string, std::string> departmentOf;
  for (const auto& [course, codes] : subjectsOfCourse)
    for (int s = 0; s < SubjectNameCount; ++s) {
      if (!codes.count(Text(SubjectNames[s].Abbrev))) continue;
      // The subject key joins course and subject index: course 2 and subject 7 give 200207. Keys
      // stay distinct across courses while there are at most 100 subject names.
      subjects.Records.push_back({std::to_string(CourseKey(system, course)),
                                  std::to_string(200000 + course * 100 + s), Utf8(SubjectNames[s].Name)});
      // The subject's name doubles as the name of its department; a subject met again in a later
      // course leaves the first entry in place.
      departmentOf.emplace(Text(SubjectNames[s].Abbrev), Utf8(SubjectNames[s].Name));
    }

  // The teaching activity takes its code from the converter's own profile, so the sample follows
  // when the profile changes.
  TXmlSequence activities{"ACTIVIDADES",
                          {"X_TIPOACT", "X_ACTIVIDAD", "D_ACTIVIDAD"},
                          {{"1", Profile(system).ActivityCode, "Docencia directa"},
                           {"2", "GUARDIA", "Guardia de recreo"}}};

  TXmlSequence teachers{"EMPLEADOS", {"X_EMPLEADO", "F_TOMAPOS", "D_DEPARTAMENTO", "APELLIDO1", "APELLIDO2", "NOMBRE"}, {}};
  for (int t = 0; t < TeacherCount; ++t) {
    std::string department = "Tutoría";
    // The teacher's first assignment decides the department; a teacher without assignments keeps
    // the preset one.
    for (int i = 0; i < AssignmentCount; ++i)
      if (Text(Assignments[i].TeacherCode) == Text(Teachers[t].Abbrev)) {
        department = departmentOf[Text(Assignments[i].SubjectCode)];
        break;
      }
    // The year runs from 2010 to 2024 and then starts again: teacher 0 and teacher 15 both get
    // 01/09/2010.
    std::vector<std::string> record = {std::to_string(90001 + t), "01/09/20" + std::to_string(10 + t % 15), department};
    for (const std::string& part : NameParts(Utf8(Teachers[t].Name))) record.push_back(part);
    teachers.Records.push_back(record);
  }

  TXmlSequence rooms{"DEPENDENCIAS", {"X_DEPENDENCIA", "D_DEPENDENCIA"}, {}};
  for (int r = 0; r < RoomCount; ++r) rooms.Records.push_back({Text(Rooms[r].Abbrev), Utf8(Rooms[r].Name)});

  TXmlSequence templates{"JORNADAS_ESCOLARES",
                         {"X_JORNADA", "D_JORNADA", "F_INICIO", "F_FIN"},
                         {{"1", "Jornada ordinaria", "15/09/2025", "19/06/2026"}}};
  TXmlSequence slots{"TRAMOS_HORARIOS", {"X_TRAMO", "D_TRAMO", "N_INICIO", "N_FIN", "X_JORNADA"}, {}};
  AddSlots(slots, "1", 55, "T");
  // Only Rayuela gets a second template; its slots point to it by the key "2".
  if (system == TSampleSystem::Rayuela) {
    templates.Records.push_back({"2", "Jornada de junio", "01/06/2026", "19/06/2026"});
    AddSlots(slots, "2", 45, "J");
  }
  return {courses, units, subjects, activities, teachers, rooms, templates, slots};
}

std::string SampleExchangeText(TSampleSystem system) {
  return ExchangeXmlText("2025-2026", SampleExchangeSequences(system),
                         system == TSampleSystem::Yedra ? "UTF-8" : "ISO-8859-1");
}

void WriteSampleLevelTable(TSampleSystem system, const std::string& folder) {
  TTable table;
  table.SetDatabaseName(folder);
  table.SetTableName(Profile(system).LevelTable);
  DeclareLevelTable(table);
  table.CreateTable();
  table.Open();
  auto add = [&](int key, const TCourseDef& course) {
    table.Append();
    table.FieldByName(LevelKeyField)->SetAsInteger(key);
    table.FieldByName(LevelAbbrevField)->SetAsString(course.Abbrev);
    table.FieldByName(LevelStudyField)->SetAsString(SourceText(course.Study));
    table.Post();
  };
  for (int c = 0; c < static_cast<int>(std::size(CourseDefs)); ++c) add(CourseKey(system, c), CourseDefs[c]);
  // Indexes from 50 keep these keys clear of the sample's own: 6051 and 6052 for Yedra beside 6001
  // to 6006.
  for (int c = 0; c < static_cast<int>(std::size(OtherCourses)); ++c) add(CourseKey(system, 50 + c), OtherCourses[c]);
  table.Close();
}
