// The rules of an assignment line's normal and flexible connections.
#include <algorithm>
#include <functional>
#include <string>

#include "kernel/availability.h"
#include "kernel/checks/assignment_rules.h"
#include "kernel/checks/checks.h"
#include "kernel/checks/messages.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"

namespace {

bool Set(int16_t field) { return field != NoneId; }

bool InRange(int16_t field, int low, int high) { return field >= low && field <= high; }

bool IsConnectionMark(char c) { return c == '(' || c == ')' || c == '.'; }

// The first line (this one too when withSelf) that satisfies test, or -1.
int FirstLine(const TLineUnderCheck& c, bool withSelf,
              const std::function<bool(const TAssignmentRec&)>& test) {
  // The count is capped so that the scan stays inside the table.
  for (int j = 0; j < std::min(AssignmentCount, AssignmentCapacity); ++j)
    if ((withSelf || j != c.Index) && test(Assignments[j])) return j;
  return -1;
}

// Half units of the connected sessions, marks left out.
int ConnectedLength(const TAssignmentRec& a) {
  int total = 0;
  // A zero from SessionLengthAt ends the loop. Marks come back as their own characters and would
  // add their character codes if they were not skipped.
  for (int k = 0; const char v = SessionLengthAt(a.ConnSessions, k); ++k)
    if (!IsConnectionMark(v)) total += static_cast<unsigned char>(v);
  return total;
}

// The level's connected hours over the lines up to this one, read at every
// character position of their texts.
double LevelHours(const TLineUnderCheck& c) {
  // As the sum stops at this line, an excess is reported from the line that crosses the limit
  // onwards, and the earlier lines of the level stay without a finding.
  const TAssignmentRec& a = c.Line;
  int sum = 0;
  for (int j = 0; j <= c.Index; ++j) {
    const TAssignmentRec& o = Assignments[j];
    if (!Set(o.FlexConnection) || o.FlexConnection != a.FlexConnection || o.FlexLevel != a.FlexLevel)
      continue;
    for (int k = 0; k < TextLength(o.ConnSessions, sizeof o.ConnSessions); ++k)
      if (!IsConnectionMark(o.ConnSessions[k]))
        sum += static_cast<unsigned char>(SessionLengthAt(o.ConnSessions, k));
  }
  // Half units become hours when HalfHourModeFirst is 0 and stay half units when it is 1: a sum of
  // 5 gives 2.5 or 5. The double keeps the odd half, which would be lost in an integer division
  // and could hide an excess.
  return static_cast<double>(sum) / (2 - c.HalfHourModeFirst);
}

// The format takes a, b and then the line number, and a translated text must keep that order. Rows
// count from 0, hence the + 1 in the text but not in the stored row.
void FireFormatted(const TLineUnderCheck& c, const char* key, const char* defaultText, int a, int b) {
  const std::string format = LookupFormat(key, defaultText);
  AddError(FormatText(format.c_str(), a, b, c.Row + 1), "ASIG", c.Row, 8);
}

// The same for formats with a single number before the line number.
void FireFormatted(const TLineUnderCheck& c, const char* key, const char* defaultText, int a) {
  const std::string format = LookupFormat(key, defaultText);
  AddError(FormatText(format.c_str(), a, c.Row + 1), "ASIG", c.Row, 8);
}

bool BothSet(const TAssignmentRec& o) { return Set(o.FlexConnection) && Set(o.Connection); }

// The tests are independent, so one line can give several findings. Unset numbers skip the range
// tests; a flexible number and a level must be set together.
void CheckNumbers(const TLineUnderCheck& c) {
  const TAssignmentRec& a = c.Line;
  if (Set(a.Connection) && !InRange(a.Connection, 1, 999))
    FireRule(c, "SErrNConIncorr", "Nº de conexión incorrecto (nº con<1 o nº con>999) en línea nº %d", 8);
  if (Set(a.FlexConnection) && !InRange(a.FlexConnection, 1, 999))
    FireRule(c, "SErrNConFlexIncorr",
             "Nº de conexión flexible incorrecto (nº con<1 o nº con>999) en línea nº %d", 8);
  if (Set(a.FlexLevel) && !InRange(a.FlexLevel, 0, 20))
    FireRule(c, "SErrNivConIncorr", "Nivel de conexión incorrecto (nivel<1 o nivel>5) en línea nº %d", 8);
  if (Set(a.FlexLevel) && !Set(a.FlexConnection))
    FireRule(c, "SErrNivSinNconF", "Hay nivel de conexión sin nº de conexión flexible en línea nº %d", 8);
  if (!Set(a.FlexLevel) && Set(a.FlexConnection))
    FireRule(c, "SErrConFSinNiv", "Nº de conexión flexible sin nivel en línea nº %d", 8);
  if (Set(a.FlexConnection) && Set(a.FlexLevel) && HasChar(a.ConnSessions, sizeof a.ConnSessions, '.'))
    FireRule(c, "SErrNoPtosFlex", "No se puede poner puntos en conexión flexible - línea nº %d", 8);
}

// Another line of this connection inside this flexible connection at this
// level, where both numbers are one: it can only fire where the line's
// connection number is its flexible one, a case the last rule reports too.
void CheckSameLevelInside(const TLineUnderCheck& c) {
  const TAssignmentRec& a = c.Line;
  // The line itself is left out, as it would match its own numbers whenever its normal and
  // flexible connection are equal.
  const int j = FirstLine(c, false, [&a](const TAssignmentRec& o) {
    return BothSet(o) && o.FlexConnection == a.FlexConnection && o.Connection == a.Connection &&
           o.FlexConnection == a.Connection && o.FlexLevel == a.FlexLevel;
  });
  if (j < 0) return;
  const std::string format = LookupFormat(
      "SErrIgualNivCon", "Igual nivel en la conexión %d dentro de conexión flexible %d en línea nº %d");
  AddError(FormatText(format.c_str(), Assignments[j].Connection, Assignments[j].FlexConnection,
                      c.Row + 1),
           "ASIG", c.Row, 8);
}

// Expects FlexConnection to be set, which its caller tests; several comparisons below rely on that
// to keep unset numbers from matching.
void CheckFlexible(const TLineUnderCheck& c) {
  const TAssignmentRec& a = c.Line;
  CheckSameLevelInside(c);
  // The range is tested again because CheckNumbers only reports a bad number and does not stop
  // these rules, and here it becomes an index.
  const TConnectionRec* flex = InRange(a.FlexConnection, 1, 999) && Connections ? &Connections[a.FlexConnection] : nullptr;
  // With 4 columns, a level total of 4 still fits and 4.5 fires.
  if (flex && flex->Columns < LevelHours(c))
    FireFormatted(c, "SErrDemasHorasNiv",
                  "Demasiadas horas en el nivel %d de la conexión flexible %d en línea nº %d",
                  a.FlexLevel, a.FlexConnection);
  if (a.TeacherCode[0] == '*')
    FireRule(c, "SErrProfIndetConF", "Profesor indeterminado usado en conexión flexible en línea nº %d", 8);
  // Two or more filled room codes are alternatives, and a '*' in any of them leaves the room open;
  // a flexible connection accepts neither.
  int rooms = 0;
  bool pattern = false;
  for (const auto& room : a.RoomCodes) {
    rooms += room[0] != '\0' ? 1 : 0;
    pattern = pattern || HasChar(room, sizeof room, '*');
  }
  if (rooms >= 2 || pattern)
    FireRule(c, "SErrAulaindetConF",
             "Aula indeterminada o alternativa usada en Conexión Flexible en línea nº %d.", 8);
  // Normal and flexible connections may not share a number. This line is searched too, so one that
  // uses the same number for both fires by itself. An unset a.Connection finds nothing, since
  // BothSet demands a set flexible number.
  if (FirstLine(c, true, [&a](const TAssignmentRec& o) {
        return BothSet(o) && o.FlexConnection == a.Connection;
      }) >= 0)
    FireFormatted(c, "SErrNUsaConConF",
                  "Conexión %d usada como conexión normal y como conexión flexible en línea nº %d",
                  a.Connection);
  // Without this test, an unset connection number would equal that of any other line without one
  // in the last of these searches.
  if (Set(a.Connection)) {
    if (FirstLine(c, false, [&a](const TAssignmentRec& o) {
          return BothSet(o) && o.Connection == a.Connection && o.FlexLevel == a.FlexLevel;
        }) >= 0)
      FireFormatted(c, "SErr2AsigNivelCon",
                    "Dos asignaturas del mismo nivel conectadas en conexión flexible %d en línea nº %d",
                    a.FlexConnection);
    // Compares total lengths, not how many sessions there are: one session of 2 hours equals two
    // of 1 hour.
    if (FirstLine(c, false, [&a](const TAssignmentRec& o) {
          return BothSet(o) && o.Connection == a.Connection && ConnectedLength(o) != ConnectedLength(a);
        }) >= 0)
      FireRule(c, "SErrAsigIgualNSes",
               "Dos asig. conectadas en conex. flexible deben tener el mismo nº de sesiones. Línea nº %d", 8);
    // Looks for the same normal number under another flexible connection or under none. The line
    // itself cannot match, as its flexible number equals its own.
    if (FirstLine(c, true, [&a](const TAssignmentRec& o) {
          return Set(o.Connection) && o.FlexConnection != a.FlexConnection && o.Connection == a.Connection;
        }) >= 0)
      FireFormatted(c, "SErrNConFlexNoFlex", "Conex. normal %d usada dentro y fuera de conex. flexible %d. Línea nº %d",
                    a.Connection, a.FlexConnection);
  }
  // Set(o.Connection) matters here, since this search also runs when a.Connection is unset and
  // would otherwise match lines without any connection.
  if (FirstLine(c, true, [&a](const TAssignmentRec& o) {
        return !Set(o.FlexConnection) && Set(o.Connection) && o.Connection == a.Connection;
      }) >= 0)
    FireFormatted(c, "SErrNConFlexNoFlex", "Conex. normal %d usada dentro y fuera de conex. flexible %d. Línea nº %d",
                  a.Connection, a.FlexConnection);
  // The reverse of the earlier search: this line's flexible number used as a normal one. BothSet
  // is not asked for, so lines outside flexible connections count too.
  if (FirstLine(c, true, [&a](const TAssignmentRec& o) { return o.Connection == a.FlexConnection; }) >= 0)
    FireFormatted(c, "SErrNUsaConConF",
                  "Conexión %d usada como conexión normal y como conexión flexible en línea nº %d",
                  a.FlexConnection);
}

}  // namespace

// Number faults do not end the check: a line with a flexible number out of range still goes
// through the flexible rules.
void CheckLineConnections(const TLineUnderCheck& c) {
  CheckNumbers(c);
  if (Set(c.Line.FlexConnection)) CheckFlexible(c);
}
