// The import from the exchange tables that a converter left in "\MTEMP".
#include "exchange/exchange_import.h"

#include <cmath>
#include <string>

#include "exchange/import_run.h"
#include "exchange/import_tables.h"
#include "exchange/import_week.h"
#include "exchange/tables/exchange_tables.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "storage/settings.h"

namespace {

bool ExchangeFileExists(const char* file) { return FileExists(std::string(ExchangeFolder) + "\\" + file); }

// ID is the row's index from 0; N is the number the caller chooses, in steps of one for subjects
// and assignments and of ten for groups, teachers and rooms.
void PutNumbering(TTable& t, int n, int i) {
  Put(t, "N", n);
  Put(t, "ID", i);
}

void SubjectName(const TTable& s, TTable& t, int i) {
  PutNumbering(t, i + 1, i);
  Put(t, "NOMBRE", Text(s, "NOMBRE"));
  Put(t, "ABREV", Text(s, "COD"));
  Put(t, "ABREV8", Text(s, "CODLARGO"));
  Put(t, "COLORFONDO", DefaultColor(i));
  Put(t, "COLORFUENT", 0);
  Put(t, "ESTILOFOND", 5);
  Put(t, "POND", 1);
  // ESTAREA may be absent from the exchange table; FindField then gives null and the subject is no
  // activity.
  const TField* activity = s.FindField("ESTAREA");
  Put(t, "ACTIV", activity && activity->AsBoolean() ? 1 : 0);
}

// The fields that groups, teachers and rooms share. N goes up in tens, so the first three rows get
// 10, 20 and 30.
void Entity(TTable& t, int i, const std::string& abbrev) {
  PutNumbering(t, 10 * (i + 1), i);
  Put(t, "ABREV", abbrev);
  Put(t, "CUAD1", FreeAvailability());
  Put(t, "CUAD2", FreeAvailability());
}

void Group(const TTable& s, TTable& t, int i) {
  Entity(t, i, Text(s, "ABREV"));
  for (const char* f : {"TURNO", "NIVEL", "CURSO", "GRUPO"}) Put(t, f, Text(s, f));
  Put(t, "MAXALUM", 0);
  if (s.FindField("DESCRIP")) Put(t, "DESCRIP", Text(s, "DESCRIP"));
}

void Teacher(const TTable& s, TTable& t, int i) {
  Entity(t, i, Text(s, "ABREV"));
  Put(t, "NOMBRE", Text(s, "NOMBRE"));
  Put(t, "DEPART", Text(s, "DEPART"));
  // The two limits are not read from the exchange table; each imported teacher starts with 5 and
  // 2.
  Put(t, "MAXHDIA", 5);
  Put(t, "MINHDIA", 2);
}

void Room(const TTable& s, TTable& t, int i) {
  Entity(t, i, Text(s, "ABREV"));
  Put(t, "NOMBRE", Text(s, "NOMBRE"));
  Put(t, "EDIFICIO", Text(s, "EDIFICIO"));
  Put(t, "MAXALUM", 0);
}

// Fractions are cut, not rounded, and the result is kept within 1 to 999: 2.5 gives 2, 0.5 gives 1
// and 1200 gives 999. The limits are applied to the double, before the cast, so a huge number
// never reaches the int.
int WeeklyHours(double hours) {
  const double whole = std::trunc(hours);
  return whole < 1 ? 1 : whole > 999 ? 999 : static_cast<int>(whole);
}

void Assignment(const TTable& s, TTable& t, int i) {
  PutNumbering(t, i + 1, i);
  Put(t, "ASIG", Text(s, "CASIG"));
  Put(t, "PROF", Text(s, "CPROF"));
  Put(t, "GRUP", Text(s, "CGRUP"));
  Put(t, "AULA0", Text(s, "CAULA"));
  Put(t, "ACTIV", OptionalText(s, "CTAREA"));
  Put(t, "NALUM", 0);
  Put(t, "NHORAS", WeeklyHours(s.FieldByName("HORAS")->AsFloat()));
  // The session pattern is cut to its first 14 characters.
  Put(t, "SESI", Text(s, "SESIONES").substr(0, 14));
}

// The width is deduced from the array itself, so a label cannot be copied with the size of another
// field.
template <std::size_t Width>
void SetCut(char (&field)[Width], const std::string& text) {
  CopyField(field, Width, text.c_str());
}

void DayAndHourLabels(const TTable& s, int step) {
  const int day = PositiveNumber(Text(s, "DIA"));
  const std::string dayName = Text(s, "TEXTODIA");
  // The day name is taken before the hour is checked, so a row with an unusable hour still names
  // its day. An empty text leaves the present name or label in place.
  if (day >= 1 && day <= 7 && !dayName.empty()) SetCut(DayNames[day - 1], dayName);
  const int hour = PositiveNumber(Text(s, "HORA"));
  // The reverse of the export's numbering: hour 3 is entry 4 with whole hours and entry 2 in
  // half-hour mode. Hour 0 would give a negative entry, which the next line rules out before it is
  // used.
  const int k = (hour - 1) * step;
  if (hour < 1 || k >= 2 * HourCount || k >= HourLabelCount) return;
  THourLabelRec& label = HourLabels[k];
  if (const std::string text = OptionalText(s, "TEXTOHOR"); !text.empty()) SetCut(label.Label, text);
  if (const std::string text = Text(s, "HORADESDE"); !text.empty()) SetCut(label.StartTime, text);
  if (const std::string text = Text(s, "MINUTOS"); !text.empty()) SetCut(label.Minutes, text);
}

void ImportAssignments() {
  CopyTableIfPresent(ExchangeFolder, "ASIGT.DBF", "ASIGT", "ASIG", AssignmentCapacity, Assignment);
}

void ImportDayAndHourLabels() {
  if (!ExchangeFileExists("DIASHORAST.DBF")) return;
  TTableObject table = OpenTableObject(ExchangeFolder, "DIASHORAST");
  const int step = HalfHourMode ? 1 : 2;
  // Several rows may name the same day or hour; the last one with a text wins.
  for (table->First(); !table->Eof(); table->Next()) DayAndHourLabels(*table, step);
}

}  // namespace

void ImportNameTables() {
  CopyTableIfPresent(ExchangeFolder, "AsigNomt.DBF", "AsigNomt", "NOMASG", SubjectNameCapacity, SubjectName);
  CopyTableIfPresent(ExchangeFolder, "GRUPOST.DBF", "GRUPOST", "GRUP", GroupCapacity, Group);
  CopyTableIfPresent(ExchangeFolder, "proft.DBF", "proft", "PROF", TeacherCapacity, Teacher);
  CopyTableIfPresent(ExchangeFolder, "AULAT.DBF", "aulat", "AULA", RoomCapacity, Room);
}

int ImportardatosGestion() {
  // The labels are placed by the model's HourCount and HalfHourMode, so the week has to be settled
  // before they are read.
  PrepareImport(ExchangeDayHours());
  return RunImport([] {
    ImportNameTables();
    ImportAssignments();
    ImportDayAndHourLabels();
  });
}
