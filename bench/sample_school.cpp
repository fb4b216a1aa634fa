/*
 * Fills the model with a made-up secondary school, turning the fixed tables of subjects, rooms,
 * years and names into records. Subjects, groups and rooms are stored first because the teaching
 * lines copy their codes; teachers are created along the way, whenever a line finds nobody in its
 * department with hours to spare. The Add functions write at the model's current count and raise
 * it, so a record's index is its place in the order of adding. Nothing is random: the same
 * arguments give the same school.
 */
#include "bench/sample_school.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "platform/text/cp1252.h"

namespace {

constexpr int Days = 5;
// The most weekly hours a teacher is filled up to. TStaff::Take and TutorFor both keep to it when
// they give a line to an existing teacher.
constexpr int MaxTeachingHours = 18;

// An empty department, as the tutorial has, sends the line to TutorFor instead of to a
// department's teachers. Each code in rooms has to exist in SpecialRooms.
struct TSubject {
  const char* code;
  const char* name;
  const char* department;
  const char* rooms;  // room codes separated by blanks; "" the group's room
};

// code, name, department, rooms
const TSubject Subjects[] = {
    {"LEN", "Lengua Castellana y Literatura", "LEN", ""},
    {"MAT", "Matemáticas", "MAT", ""},
    {"ING", "Inglés", "ING", ""},
    {"GEH", "Geografía e Historia", "GEH", ""},
    {"BYG", "Biología y Geología", "BYG", "LAB1"},
    {"FYQ", "Física y Química", "FYQ", "LAB2"},
    {"EF", "Educación Física", "EF", "GIM PIS"},
    {"MUS", "Música", "MUS", "MUS DES1"},
    {"EPV", "Educación Plástica, Visual y Audiovisual", "DIB", "PLA DES2"},
    {"TEC", "Tecnología y Digitalización", "TEC", "TEC1 TEC2"},
    {"FRA", "Francés", "FRA", ""},
    {"RLE", "Refuerzo de Lengua", "LEN", "DES1 DES2"},
    {"RMA", "Refuerzo de Matemáticas", "MAT", "DES1 DES2"},
    {"CCL", "Cultura Clásica", "CLA", ""},
    {"TUT", "Tutoría", "", ""},
    {"ECO", "Economía", "ECO", ""},
    {"LAT", "Latín", "CLA", ""},
    {"INF", "Informática", "TEC", "INF1 INF2"},
    {"FIL", "Filosofía", "FIL", ""},
    {"MCS", "Matemáticas Aplicadas a las CC. Sociales", "MAT", ""},
    {"GRI", "Griego", "CLA", ""},
    {"DT", "Dibujo Técnico", "DIB", "PLA"},
    {"HMC", "Historia del Mundo Contemporáneo", "GEH", ""},
    {"TIN", "Tecnología e Ingeniería", "TEC", "TEC1 TEC2"},
    {"ANA", "Anatomía Aplicada", "BYG", "LAB1"},
    {"LUN", "Literatura Universal", "LEN", ""},
    {"HES", "Historia de España", "GEH", ""},
    {"HFI", "Historia de la Filosofía", "FIL", ""},
    {"QUI", "Química", "FYQ", "LAB2"},
    {"BIO", "Biología", "BYG", "LAB1"},
    {"GEO", "Geografía", "GEH", ""},
    {"FIS", "Física", "FYQ", "LAB2"},
    {"GEL", "Geología y Ciencias Ambientales", "BYG", "LAB1"},
    {"HAR", "Historia del Arte", "GEH", ""},
    {"EMP", "Empresa y Diseño de Modelos de Negocio", "ECO", ""},
    {"PSI", "Psicología", "FIL", ""},
    {"CTM", "Ciencias de la Tierra", "BYG", "LAB1"},
    {"FR2", "Segunda Lengua Extranjera: Francés", "FRA", ""},
    {"TIC", "Tecnologías de la Información", "TEC", "INF1 INF2"},
};

// One line per group of the year, or a block: one subject per group, all
// four taught at the same time (a connection). flexible: the block's
// groups take turns on two levels.
struct TCourseLine {
  // A second subject is what makes the line a block, so a block must fill all four places:
  // AddYearLines reads them in turn.
  const char* subjects[4];  // one subject for all groups when the others are null
  int hours;
  // One digit a lesson, and the digits add up to hours: "1111" is four lessons of one hour for a
  // line of 4.
  const char* sessions;  // lesson lengths in hours
  bool chosenTeacher = false;  // taught by a teacher of the subject's row ("*")
  bool flexible = false;
};

// The prefix and a letter make the group's code: "1E" and "A" give "1EA".
struct TYear {
  const char* level;
  const char* groupPrefix;
  std::vector<TCourseLine> lines;
};

// A block counts once for each group, so a group's lines add up to 29 hours a week in 1ESO, 2ESO
// and 3ESO, 28 in 1BAC and 26 in 4ESO and 2BAC. Keep the sums within the week when changing a
// line; the shortest week allowed has 5 * 6 = 30 hours.
const TYear Years[] = {
    {"1ESO", "1E", {{{"LEN"}, 4, "1111"}, {{"MAT"}, 4, "1111"}, {{"ING"}, 4, "1111"},
                    {{"GEH"}, 3, "111"}, {{"BYG"}, 3, "111"}, {{"EF"}, 2, "11", true},
                    {{"MUS"}, 2, "11"}, {{"EPV"}, 2, "11"}, {{"TEC"}, 2, "11"},
                    {{"FRA", "FRA", "RLE", "RMA"}, 2, "11"}, {{"TUT"}, 1, "1"}}},
    {"2ESO", "2E", {{{"LEN"}, 4, "1111"}, {{"MAT"}, 4, "1111"}, {{"ING"}, 4, "1111"},
                    {{"GEH"}, 3, "111"}, {{"FYQ"}, 3, "111"}, {{"EF"}, 2, "11", true},
                    {{"MUS"}, 2, "11"}, {{"EPV"}, 2, "11"}, {{"TEC"}, 2, "11"},
                    {{"FRA", "FRA", "RLE", "RMA"}, 2, "11"}, {{"TUT"}, 1, "1"}}},
    {"3ESO", "3E", {{{"LEN"}, 4, "1111"}, {{"MAT"}, 4, "1111"}, {{"ING"}, 3, "111"},
                    {{"GEH"}, 3, "111"}, {{"BYG"}, 2, "11"}, {{"FYQ"}, 2, "11"},
                    {{"EF"}, 2, "11"}, {{"MUS"}, 2, "11"}, {{"TEC"}, 2, "11"},
                    {{"EPV"}, 2, "11"}, {{"FRA", "FRA", "CCL", "RMA"}, 2, "11"},
                    {{"TUT"}, 1, "1"}}},
    {"4ESO", "4E", {{{"LEN"}, 4, "1111"}, {{"MAT"}, 4, "1111"}, {{"ING"}, 4, "1111"},
                    {{"GEH"}, 3, "111"}, {{"EF"}, 2, "11"}, {{"TUT"}, 1, "1"},
                    {{"BYG", "ECO", "LAT", "TEC"}, 3, "111"},
                    {{"FYQ", "FRA", "INF", "MUS"}, 3, "111"},
                    {{"EPV", "FIL", "TIC", "FRA"}, 2, "11"}}},
    {"1BAC", "1B", {{{"LEN"}, 3, "111"}, {{"ING"}, 3, "111"}, {{"FIL"}, 3, "111"},
                    {{"EF"}, 2, "11"}, {{"TUT"}, 1, "1"},
                    {{"MAT", "MAT", "LAT", "MCS"}, 4, "1111"},
                    {{"FYQ", "FYQ", "GRI", "ECO"}, 4, "1111"},
                    {{"BYG", "DT", "HMC", "HMC"}, 4, "1111"},
                    {{"TIN", "ANA", "FRA", "LUN"}, 4, "1111"}}},
    {"2BAC", "2B", {{{"LEN"}, 3, "111"}, {{"ING"}, 3, "111"}, {{"HES"}, 3, "111"},
                    {{"HFI"}, 3, "111"},
                    {{"MAT", "MAT", "LAT", "MCS"}, 4, "1111"},
                    {{"QUI", "BIO", "GRI", "GEO"}, 4, "1111"},
                    {{"FIS", "GEL", "HAR", "EMP"}, 4, "1111"},
                    {{"PSI", "CTM", "FR2", "TIC"}, 2, "11", false, true}}},
};
// Four groups a year as delivered; a larger school for the benchmarks has
// more, and its special rooms hold as many classes at once as it has
// groups of four.
int GroupsPerYear = 4;
int Hours = 7;  // a day; the delivered school's seventh comes after the break at the third
// One letter for each group of a year, so its length of 12 is also the upper limit for
// GroupsPerYear.
const char Letters[] = "ABCDEFGHIJKL";

const char* const Surnames[] = {
    "García", "Martínez", "López", "Sánchez", "Pérez", "Gómez", "Martín", "Jiménez", "Ruiz",
    "Hernández", "Díaz", "Moreno", "Muñoz", "Álvarez", "Romero", "Alonso", "Gutiérrez", "Navarro",
    "Torres", "Domínguez", "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano", "Blanco", "Molina",
    "Morales", "Suárez", "Ortega", "Delgado", "Castro", "Ortiz", "Rubio", "Marín", "Sanz", "Núñez",
    "Iglesias", "Medina", "Garrido", "Cortés", "Castillo", "Santos", "Lozano", "Guerrero", "Cano",
    "Prieto", "Méndez", "Cruz", "Calvo", "Gallego", "Vidal", "León", "Márquez", "Herrera", "Peña"};
// The 56 surnames and 19 first names have no common factor, so a first surname and first name come
// together again only after 56 * 19 = 1064 teachers.
const char* const FirstNames[] = {"Ana", "José", "María", "Javier", "Carmen", "David", "Lucía",
                                  "Manuel", "Pilar", "Francisco", "Elena", "Antonio", "Isabel",
                                  "Pablo", "Rosa", "Sergio", "Laura", "Miguel", "Cristina"};

std::string Cp(const char* utf8) { return SourceText(utf8); }

// Takes the field's size from its array type, so size and field cannot disagree. It does not
// accept a plain pointer.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  CopyField(field, static_cast<int>(N), text.c_str());
}

// Gives -1 for an unknown code. AddYearLines uses the result as an index without a test, so every
// code in Years must also stand in Subjects.
int SubjectIndex(const char* code) {
  for (int i = 0; i < static_cast<int>(std::size(Subjects)); ++i)
    if (std::string(Subjects[i].code) == code) return i;
  return -1;
}

// Near white (white itself means no colour chosen) on the dark blues and
// reds of the default colours, black elsewhere.
int ReadableFontColor(int backColor) {
  // Red is in the lowest byte and blue in the third.
  const int r = backColor & 0xFF, g = (backColor >> 8) & 0xFF, b = (backColor >> 16) & 0xFF;
  // The weights add up to 1000, so the limit is a brightness of 128 out of 255. Full blue gives
  // 114 * 255 = 29070 and gets the light font; full green gives 587 * 255 = 149685 and gets black.
  return 299 * r + 587 * g + 114 * b < 128000 ? 0xFEFEFE : 0x000000;
}

// Keeps the order of Subjects, so an index from SubjectIndex is also the Id of the record in
// SubjectNames.
void AddSubjects() {
  for (int i = 0; i < static_cast<int>(std::size(Subjects)); ++i) {
    TSubjectNameRec& s = SubjectNames[i];
    s.Id = i;
    Put(s.Abbrev, Subjects[i].code);
    Put(s.Abbrev8, Subjects[i].code);
    Put(s.Name, Cp(Subjects[i].name));
    s.Weighting = static_cast<uint8_t>(std::string(Subjects[i].code) == "EF" ? 2 : 1);
    s.BackColor = DefaultColor(i);
    s.FontColor = ReadableFontColor(s.BackColor);
  }
  SubjectNameCount = static_cast<int>(std::size(Subjects));
}

struct TRoomDef {
  const char* code;
  const char* name;
};
const TRoomDef SpecialRooms[] = {
    {"LAB1", "Laboratorio de Biología"}, {"LAB2", "Laboratorio de Física y Química"},
    {"GIM", "Gimnasio"},                 {"PIS", "Pista polideportiva"},
    {"MUS", "Aula de Música"},           {"PLA", "Aula de Plástica"},
    {"TEC1", "Taller de Tecnología 1"},  {"TEC2", "Taller de Tecnología 2"},
    {"INF1", "Aula de Informática 1"},   {"INF2", "Aula de Informática 2"},
    {"DES1", "Aula de desdobles 1"},     {"DES2", "Aula de desdobles 2"},
};

// Appends one record to groups, rooms or teachers. count is the model's own counter, passed by
// reference: Id is the index from 0, LineNo the same counted from 1.
void AddEntity(TEntityRec* records, int& count, const std::string& code, const std::string& name,
               int maxPerDay) {
  TEntityRec& e = records[count];
  e.Id = count;
  e.LineNo = count + 1;
  Put(e.Abbrev, code);
  Put(e.Name, name);
  e.MaxPerDay = maxPerDay;
  ++count;
}

// Every group has its own room, named after it.
void AddGroupsAndRooms() {
  for (const TYear& year : Years)
    for (int k = 0; k < GroupsPerYear; ++k) {
      const std::string letter(1, Letters[k]);
      const std::string code = std::string(year.groupPrefix) + letter;
      // Bound before AddEntity raises GroupCount, so that g is the record being added and not the
      // one after it.
      TEntityRec& g = Groups[GroupCount];
      AddEntity(Groups, GroupCount, code, "", Hours);
      CopyField(g.Level(), 6, year.level);
      CopyField(g.Course(), 4, "LOM");
      CopyField(g.Letter(), 2, letter.c_str());
      // The room of group 1EA is A1EA. PutRooms builds the same code again from the group's
      // abbreviation, so the two must change together.
      AddEntity(Rooms, RoomCount, "A" + code, Cp("Aula ") + code, 30);
    }
  // Rounds up: 4 groups a year give 1, 6 give 2 and 12 give 3.
  const int classesAtOnce = (GroupsPerYear + 3) / 4;
  for (const TRoomDef& r : SpecialRooms) {
    TEntityRec& room = Rooms[RoomCount];
    AddEntity(Rooms, RoomCount, r.code, Cp(r.name), 30);
    // Every slot of the week gets the number as a digit, such as '2'. With at most 12 groups a
    // year it never passes '3', so one character is enough. For a single class the availability
    // stays as the reset left it.
    if (classesAtOnce > 1) std::fill(room.Availability, room.Availability + SlotsPerWeek, '0' + classesAtOnce);
  }
}

// Teachers by department, added as the lines need them: a teacher takes
// lines until MaxTeachingHours.
struct TStaff {
  std::map<std::string, std::vector<int>> byDepartment;
  // Hours given so far, indexed by teacher number like Teachers. The two stay in step only while
  // every teacher is added through Take.
  std::vector<int> load;

  // busy: teachers already teaching at the same time (a block).
  int Take(const std::string& department, int hours, const std::vector<int>& busy = {}) {
    // The first teacher of the department who fits gets the line. With 4-hour lines a teacher
    // stops at 16, since a fifth would make 20, but a later 2-hour line can still fill the
    // remaining 2.
    for (int t : byDepartment[department])
      if (load[t] + hours <= MaxTeachingHours && std::find(busy.begin(), busy.end(), t) == busy.end())
        return load[t] += hours, t;
    // Taken before AddEntity raises the count, so it is the new teacher's index and also the place
    // where push_back puts the load.
    const int t = TeacherCount;
    // The two surnames always differ: their positions t and 7t + 3 are 6t + 3 apart, an odd
    // number, while the list has an even length of 56. Teacher 0 gets places 0 and 3, teacher 1
    // gets 1 and 10.
    const std::string name = std::string(Surnames[t % std::size(Surnames)]) + " " +
                             Surnames[(t * 7 + 3) % std::size(Surnames)] + ", " +
                             FirstNames[t % std::size(FirstNames)];
    // Teacher 5 in LEN becomes LE05 and teacher 105 becomes L105. The running number keeps codes
    // apart between departments with the same first letters.
    char code[8];
    // Four characters, as the lines hold them.
    std::snprintf(code, sizeof code, t < 100 ? "%.2s%02d" : "%.1s%03d", department.c_str(), t);
    AddEntity(Teachers, TeacherCount, code, Cp(name.c_str()), 6);
    byDepartment[department].push_back(t);
    load.push_back(hours);
    return t;
  }
};

// The tutor of a group teaches its tutorial hour; the first teacher of any
// department with room for it.
int TutorFor(TStaff& staff, int hours) {
  // A tutorial has no department to search, so all teachers are tried in the order they were
  // added. A new one is created only when everybody is full.
  for (int t = 0; t < TeacherCount; ++t)
    if (staff.load[t] + hours <= MaxTeachingHours) return staff.load[t] += hours, t;
  return staff.Take("LEN", hours);
}

// The subject's rooms, or the group's own; a single special room has the
// group's room as the other choice.
void PutRooms(TAssignmentRec& a, const TSubject& s, int group) {
  std::vector<std::string> codes;
  const std::string list = s.rooms;
  // For "GIM PIS" the first pass cuts at 3 and goes on from 4; the second finds no blank, takes
  // the end of the text and leaves the loop. An empty list makes no pass.
  for (size_t at = 0; at < list.size();) {
    const size_t end = std::min(list.find(' ', at), list.size());
    codes.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  // "" gives just the group's room, "LAB1" gives LAB1 and then the group's room, and "GIM PIS"
  // stays as it is.
  if (codes.size() < 2) codes.push_back(std::string("A") + Groups[group].Abbrev);
  for (size_t k = 0; k < codes.size() && k < 5; ++k) Put(a.RoomCodes[k], codes[k]);
}

// Appends one teaching line, with its hours stored as text. The count is raised at the end, so the
// caller finds the line at AssignmentCount - 1.
void AddLine(int subject, int group, const std::string& teacherCode, const TCourseLine& line) {
  TAssignmentRec& a = Assignments[AssignmentCount];
  a.Id = AssignmentCount;
  Put(a.SubjectCode, Subjects[subject].code);
  Put(a.GroupCode, Groups[group].Abbrev);
  Put(a.TeacherCode, teacherCode);
  PutRooms(a, Subjects[subject], group);
  Put(a.Hours, std::to_string(line.hours));
  Put(a.Sessions, line.sessions);
  a.Pupils = 28;
  ++AssignmentCount;
}

// One teacher-assignment row for the "*" lines of a subject and year: two
// teachers with two groups each.
void AddTeacherRow(int subject, const char* level, TStaff& staff, int hours) {
  TTeacherAssignmentRec& row = TeacherAssignments[TeacherAssignmentCount];
  row.Id = TeacherAssignmentCount;
  row.Subject = subject;
  Put(row.SubjectCode, Subjects[subject].code);
  Put(row.Level, level);
  Put(row.Course, "LOM");
  for (int k = 0; k < 2; ++k) {
    // The hours are booked here because the "*" lines themselves name no teacher and book none. In
    // a year of four groups each entry stands for two, so a 2-hour subject books 4 hours.
    const int t = staff.Take(Subjects[subject].department, 2 * hours);
    row.Teachers[k] = t;
    Put(row.TeacherCodes[k], Teachers[t].Abbrev);
    // BuildSampleSchool keeps GroupsPerYear even, so the two halves cover the whole year.
    row.GroupsPerTeacher[k] = static_cast<uint8_t>(GroupsPerYear / 2);
  }
  ++TeacherAssignmentCount;
}

// Adds one line for each group and each entry of the year. firstGroup is the index of the year's
// first group; the two counters are references so that numbering runs on from year to year and no
// two blocks share a number.
void AddYearLines(const TYear& year, int firstGroup, TStaff& staff, int& connection, int& flexible) {
  for (const TCourseLine& line : year.lines) {
    const bool block = line.subjects[1] != nullptr;
    const int number = block ? (line.flexible ? ++flexible : ++connection) : NoneId;
    if (line.chosenTeacher) AddTeacherRow(SubjectIndex(line.subjects[0]), year.level, staff, line.hours);
    // Starts empty for each line. The groups of a block are taught at the same time, so a teacher
    // may take only one of them; for other lines an empty list is passed and one teacher can serve
    // several groups.
    std::vector<int> busy;
    for (int k = 0; k < GroupsPerYear; ++k) {
      const int g = firstGroup + k;
      // Beyond four groups the block's subjects start over: the sixth group, k = 5, gets
      // subjects[1].
      const int subject = SubjectIndex(line.subjects[block ? k % 4 : 0]);
      const std::string department = Subjects[subject].department;
      std::string teacher = "*";
      if (!line.chosenTeacher) {
        const int t = department.empty() ? TutorFor(staff, line.hours)
                                         : staff.Take(department, line.hours, block ? busy : std::vector<int>{});
        busy.push_back(t);
        teacher = Teachers[t].Abbrev;
      }
      AddLine(subject, g, teacher, line);
      TAssignmentRec& a = Assignments[AssignmentCount - 1];
      if (!block) continue;
      Put(a.ConnSessions, line.sessions);
      if (line.flexible) {
        // A lesson of a flexible connection has one room, no alternatives.
        for (int r = 1; r < 5; ++r) Put(a.RoomCodes[r], "");
        // These numbers start at 901, well above the ordinary connections, which run from 1 to 13
        // with the present table.
        a.FlexConnection = static_cast<int16_t>(number);
        // Groups go in pairs: k = 0 and 1 get level 1, k = 2 and 3 get level 2.
        a.FlexLevel = static_cast<int16_t>(k / 2 + 1);
      } else {
        a.Connection = static_cast<int16_t>(number);
      }
    }
  }
}

// Some teachers cannot come at the first hour of a day or at the
// last of another (reduced timetables, other duties).
void MarkUnavailableHours() {
  // Every fourth teacher is marked, on the next day each time and by turns at the first and the
  // last hour: teacher 0 on day 0 at the first, teacher 4 on day 1 at the last, teacher 8 on day 2
  // at the first.
  for (int t = 0; t < TeacherCount; t += 4) {
    const int day = (t / 4) % Days;
    const int hour = t % 8 == 0 ? 0 : Hours - 1;
    // Availability has two slots an hour, day after day. With 7 hours, teacher 4 has day 1 and
    // hour 6, so slots 14 + 12 = 26 and 27 are marked.
    for (int h = 0; h < 2; ++h) Teachers[t].Availability[day * Hours * 2 + hour * 2 + h] = 'x';
  }
}

}  // namespace

void BuildSampleSchool(int groupsPerYear, int hoursPerDay) {
  // Rounds down to an even number and then limits it to 2..12: 5 becomes 4, 1 becomes 2 and 40
  // becomes 12. AddTeacherRow needs the even number for its halves.
  GroupsPerYear = std::clamp(groupsPerYear / 2 * 2, 2, static_cast<int>(sizeof Letters) - 1);
  Hours = std::clamp(hoursPerDay, 6, 20);
  // Must come before anything is added, since the records are written at the model's current
  // counts.
  ResetModel();
  ResetSessions(1);
  DayCount = Days;
  HourCount = Hours;
  HalfHourMode = 0;
  BreakHours[0] = 3;
  AddSubjects();
  AddGroupsAndRooms();
  TStaff staff;
  int connection = 0;
  int flexible = 900;
  int firstGroup = 0;
  for (const TYear& year : Years) {
    AddYearLines(year, firstGroup, staff, connection, flexible);
    // AddGroupsAndRooms stores the groups year by year in this same order, so the next year starts
    // GroupsPerYear further on.
    firstGroup += GroupsPerYear;
  }
  // Has to follow the lines, because the teachers exist only once these have been added.
  MarkUnavailableHours();
  DataLoaded = 1;
  KeysDirty = 1;
}
