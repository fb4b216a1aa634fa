/*
 * Turns the outcome of a placement analysis into report lines. Refusal flags, rule conflicts and
 * availability codes each select a text by key, complete it with the abbreviation or description
 * concerned and append it to the caller's report. Tables tie each availability code to its key,
 * default text and kind of entity; the entity is then read from the session, or from
 * FreeTextToPlace for a free text. The functions given flags or a code return whether they found
 * something to report, and leave it to the caller to combine the answers. Sessions are only read
 * here.
 */
#include "generation/placement_report_lines.h"

#include <algorithm>
#include <vector>

#include "generation/session_description.h"
#include "generation/session_terms.h"
#include "kernel/condition_codec.h"
#include "kernel/text_lookup.h"

namespace {

void Line(TPlacementReport& report, const std::string& text) { AddReportLine(report, text.c_str()); }

// Half slots count from 0 within the day and hours from 1, hence the 2 added before halving: with
// 12 half slots a day, slot 17 is the day's number 5 and gives (5 + 2) * 0.5 = 3.5.
double HourOf(int slot, int daySlots) { return ((slot % daySlots) + 2) * 0.5; }

// A condition list as the report prints it: control characters as '-'.
std::string ConditionsText(const char* list) {
  char text[ConditionTextSize] = {};
  ConditionsToText(list, text);
  std::string result(text);
  // The cast is needed where char is signed: an accented CP1252 letter such as 0xF3 would be -13,
  // count as below 32 and be printed as '-'.
  std::replace_if(result.begin(), result.end(), [](char c) { return static_cast<unsigned char>(c) < 32; },
                  '-');
  return result;
}

enum TKind { Group, Teacher, Room, Subject };

// One code's line: text is the default passed to the lookup of key, and kind decides whose
// abbreviation completes the line.
struct TAvailabilityLine {
  int code;
  const char* key;
  const char* text;
  TKind kind;
};

// Codes -1..-8: the key's text and the entity's Abbrev.
constexpr TAvailabilityLine CellLines[] = {
    {-1, "SCeldaProhibGrupo", "Celda prohibida para el grupo", Group},
    {-2, "SCeldaProhibProfe", "Celda prohibida para el profesor", Teacher},
    {-3, "SCeldaProhibAula", "Celda prohibida para el aula", Room},
    {-4, "SCeldaNoDeseGrupo", "Celda no deseada por el grupo", Group},
    {-5, "SCeldaNoDeseProfe", "Celda no deseada por el profesor", Teacher},
    {-6, "SCeldaNoDeseAula", "Celda no deseada para el aula", Room},
    {-7, "SCeldaProhibAsig", "Celda prohibida para la asignatura", Subject},
    {-8, "SCeldaNoDeseAsig", "Celda no deseada para la asignatura", Subject},
};

// Codes -10..-13: the conditions not met and the entity's Abbrev.
constexpr TAvailabilityLine PreferenceLines[] = {
    {-10, "SNoPrefGrup", "No se cumplen pref (%s) del grupo %s", Group},
    {-11, "SNoPrefProf", "No se cumplen pref (%s) del profesor %s", Teacher},
    {-12, "SNoPrefAula", "No se cumplen pref (%s) del aula %s", Room},
    {-13, "SNoPrefAsig", "No se cumplen pref (%s) de la asignatura %s", Subject},
};

// Taking the array by reference keeps its length, so one search serves tables of different sizes.
// Null means the code is not in this table, which lets ReportAvailability go on to the next one.
template <std::size_t N>
const TAvailabilityLine* Find(const TAvailabilityLine (&lines)[N], int code) {
  for (const TAvailabilityLine& l : lines)
    if (l.code == code) return &l;
  return nullptr;
}

// The entity of a kind that the member occupies: the first real one of
// the reassigned, the plain and the chosen.
int MemberEntity(const TSessionRec& s, TKind kind) {
  switch (kind) {
    case Group: return EffectiveGroup(s);
    case Teacher: return EffectiveTeacher(s, true);
    case Room: return EffectiveRoom(s, true);
    case Subject: return s.Subject;
  }
  return -1;
}

// A Subject would fall through to Rooms here, and to IsRealRoom in IsReal, so callers must branch
// on Subject first, as AbbrevOf and PreferenceText do.
const TEntityRec* Records(TKind kind) { return kind == Group ? Groups : kind == Teacher ? Teachers : Rooms; }

using TIsReal = bool (*)(int);

TIsReal IsReal(TKind kind) {
  return kind == Group ? IsRealGroup : kind == Teacher ? IsRealTeacher : IsRealRoom;
}

std::string AbbrevOf(TKind kind, int index) {
  return kind == Subject ? SubjectAbbrev(index) : EntityAbbrev(Records(kind), IsReal(kind), index);
}

// A subject's conditions are those of the member's assignment, while the other kinds have them in
// their entity record. Without an assignment or a real entity the conditions stay empty and the
// line is still produced, with nothing between its brackets.
std::string PreferenceText(const TSessionRec& s, const TAvailabilityLine& l) {
  const int index = MemberEntity(s, l.kind);
  std::string conditions;
  if (l.kind == Subject) {
    if (const TAssignmentRec* a = AssignmentAt(s.Assignment)) conditions = ConditionsText(a->Conditions);
  } else if (IsReal(l.kind)(index)) {
    conditions = ConditionsText(Records(l.kind)[index].Conditions);
  }
  const std::string format = LookupFormat(l.key, l.text);
  // The arguments follow the order of the two %s in the default texts: conditions first,
  // abbreviation second.
  return FormatText(format.c_str(), conditions.c_str(), AbbrevOf(l.kind, index).c_str());
}

// An entity that is not real is left out of the comparison, so two sessions that both lack a
// teacher do not count as sharing one.
bool Shares(const TSessionRec& u, int group, int teacher, int room) {
  return (IsRealGroup(group) && u.Group == group) || (IsRealTeacher(teacher) && u.Teacher == teacher) ||
         (IsRealRoom(room) && u.Room == room);
}

}  // namespace

std::string ReportText(const char* key, const char* defaultText) {
  return LookupText(key, defaultText, nullptr);
}

std::string SessionText(const TSessionRec& s, int width) {
  char buffer[DescriptionSize];
  DescribeSession(s, buffer);
  // A negative width is raised to 0 and gives an empty text; cast directly it would become a huge
  // length and cut nothing.
  return std::string(buffer).substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

// The tests do not exclude one another: a placement refused for several reasons gets the lines of
// each.
bool ReportRefusals(TPlacementReport& report, const TSessionRec& s, int slot, int listed, int flags) {
  bool impossible = false;
  if (listed >= 10) {
    impossible = true;
    Line(report, ReportText("SExcesoSesDespl", "Exceso de sesiones para desplazar."));
  }
  if (flags & NoFitFlag) {
    impossible = true;
    Line(report, ReportText("SParteNoCabe", "Parte de la sesión no cabe."));
  }
  if (flags & PinnedFlag) {
    impossible = true;
    // slot is where the placement begins and Offset counts units within it. With UnitSlots() 2,
    // slot 4, Offset 1 and a span of 2, the member holds half slots 6 and 7, so the range passed
    // is 6 to 8 with the end excluded.
    const int from = slot + s.Offset * UnitSlots();
    ReportFixedSessionsAt(report, from, from + MemberSpan(s), s.Group, s.Teacher, s.Room);
  }
  return impossible;
}

bool ReportRuleConflicts(TPlacementReport& report, const TSessionRec& s, int flags) {
  // The description is cut to 10 characters because it opens a sentence: four of the default texts
  // continue it after a comma.
  const std::string desc10 = SessionText(s, 10);
  // The texts are looked up and built before a flag is tested, and the order here is the order of
  // the lines in the report.
  const struct {
    int flag;
    std::string text;
  } lines[] = {
      {SameDayFlag, desc10 + ReportText("SYaExiste", ", ya existe en ese día.")},
      {DayMaximumFlag, ReportText("SMasHosrasProf", "Más horas de las permitidas por profesor y día para ") +
                           " " + EntityAbbrev(Teachers, IsRealTeacher, s.Teacher)},
      {BreakFlag, desc10 + ReportText("SSobreCorte", ", se colocará sobre un corte.")},
      {TeacherBuildingFlag, desc10 + ReportText("SCambioEdifProf", ", cambiará de edificio el profesor.")},
      {GroupBuildingFlag, desc10 + ReportText("SCambioEdifGrup", ", cambiará de edificio el grupo.")},
  };
  bool any = false;
  for (const auto& l : lines)
    if (flags & l.flag) {
      any = true;
      Line(report, l.text);
    }
  return any;
}

bool ReportAvailability(TPlacementReport& report, const TSessionRec& s, int code) {
  if (const TAvailabilityLine* l = Find(CellLines, code)) {
    Line(report, ReportText(l->key, l->text) + " " + AbbrevOf(l->kind, MemberEntity(s, l->kind)));
    return true;
  }
  if (const TAvailabilityLine* l = Find(PreferenceLines, code)) {
    Line(report, PreferenceText(s, *l));
    return true;
  }
  // A code in neither table, such as 0 or -9, adds no line.
  return false;
}

bool ReportFreeTextAvailability(TPlacementReport& report, int code) {
  // The free text's own defaults of the teacher and room texts end in a blank.
  constexpr TAvailabilityLine lines[] = {
      {-1, "SCeldaProhibGrupo", "Celda prohibida para el grupo", Group},
      {-2, "SCeldaProhibProfe", "Celda prohibida para el profesor ", Teacher},
      {-3, "SCeldaProhibAula", "Celda prohibida para el aula ", Room},
      {-4, "SCeldaNoDeseGrupo", "Celda no deseada por el grupo", Group},
      {-5, "SCeldaNoDeseProfe", "Celda no deseada por el profesor", Teacher},
      {-6, "SCeldaNoDeseAula", "Celda no deseada para el aula", Room},
  };
  // This table has no subject entries and there is no second table for conditions, so codes from
  // -7 downwards return false without a line.
  const TAvailabilityLine* l = Find(lines, code);
  if (!l) return false;
  const TFreeTextRec& f = FreeTextToPlace;
  const int index = l->kind == Group ? f.Group : l->kind == Teacher ? f.Teacher : f.Room;
  Line(report, ReportText(l->key, l->text) + " " + AbbrevOf(l->kind, index));
  return true;
}

// Not only the sessions starting at the target: a lesson that began
// earlier, or one under a later hour of a longer lesson, is as much in the
// way, and the report is to say why the placement cannot be made.
void ReportFixedSessionsAt(TPlacementReport& report, int from, int to, int group, int teacher, int room) {
  // LastSession is an inclusive index; the bound by capacity keeps the loop inside the array, and
  // with -1 it does not run at all.
  const int last = std::min(LastSession, SessionCapacity - 1);
  std::vector<int> named;
  for (int u = 0; u <= last; ++u) {
    const TSessionRec& s = Sessions[u];
    // Both ranges exclude their end. A session with Start 4 and Length 2 holds 4 and 5: it is
    // passed over for from = 6, since 4 + 2 <= 6, but is in the way for from = 5. A negative Start
    // means not placed.
    if (!(s.Flags & 1) || s.Start < 0 || s.Start >= to || s.Start + s.Length <= from ||
        !Shares(s, group, teacher, room))
      continue;
    // Several members of one ring can match; remembering the ring's head names the lesson once,
    // with the description of the first member that matched.
    const int head = ChainHead(u);
    if (std::find(named.begin(), named.end(), head) != named.end()) continue;
    named.push_back(head);
    const std::string format = LookupFormat("SDesplazarSesFija", "Es necesario desplazar una sesión fija: (%s)");
    Line(report, FormatText(format.c_str(), SessionText(s).c_str()));
  }
}

std::string FreeTextRemovalText(const TFreeTextRec& f) {
  // At least 1, because the day and the hour are found by dividing by it and HourCount may be 0.
  const int daySlots = std::max(HourCount * 2, 1);
  const std::string format = LookupFormat(
      "SElimTexto", "Se eliminará un texto del prof: %s grupo: %s y aula: %s. dia: %d hora: %1.1f");
  return FormatText(format.c_str(), EntityAbbrev(Teachers, IsRealTeacher, f.Teacher).c_str(),
                    EntityAbbrev(Groups, IsRealGroup, f.Group).c_str(),
                    EntityAbbrev(Rooms, IsRealRoom, f.Room).c_str(), f.Slot / daySlots + 1,
                    HourOf(f.Slot, daySlots));
}
