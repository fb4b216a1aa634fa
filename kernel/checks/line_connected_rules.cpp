// The rules of an assignment line's connected sessions and of its
// undetermined teacher.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "kernel/checks/assignment_rules.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"

namespace {

using Text = unsigned char[sizeof(TAssignmentRec::Sessions)];

bool IsHalf(unsigned char c) { return c == HalfSignByte; }
bool IsMark(unsigned char c) { return c == '.' || c == '(' || c == ')'; }
bool Set(int16_t field) { return field != NoneId; }

// Adds up half units: a digit counts double, a '½' one and a mark nothing. '2½.1' gives 4 + 1 + 0
// + 2 = 7, and '0½' gives 1.
int ConnectedTotal(const char* text, int size) {
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  int total = 0;
  for (int k = 0; k < TextLength(text, size); ++k)
    total += IsHalf(t[k]) ? 1 : IsMark(t[k]) ? 0 : 2 * (t[k] - '0');
  return total;
}

// Digits, '½' and the marks; a '0' only before a '½'.
bool ReadableConnected(const unsigned char* t, int n) {
  for (int k = 0; k < n; ++k) {
    if (IsHalf(t[k]) || IsMark(t[k])) continue;
    if (t[k] < '0' || t[k] > '9') return false;
    // So '0½' can be read, while '10' cannot.
    if (t[k] == '0' && (k + 1 >= n || !IsHalf(t[k + 1]))) return false;
  }
  return true;
}

// Each connected session takes a distinct session of the line of the same
// length, a half-hour one only a half-hour one; true when one is left over.
bool ConnectedSessionsUnmatched(const TAssignmentRec& a) {
  // Working copies, because matched sessions are crossed off with '*' and the line's own texts
  // must stay as they are.
  Text s = {}, c = {};
  const int ns = TextLength(a.Sessions, sizeof a.Sessions);
  const int nc = TextLength(a.ConnSessions, sizeof a.ConnSessions);
  std::memcpy(s, a.Sessions, ns);
  std::memcpy(c, a.ConnSessions, nc);
  // Half-hour sessions are matched first, digit and sign as a pair; otherwise a whole '1' could
  // use up the digit of a '1½'. With '21½' against '1½2', this pass pairs the '1½' and the next
  // one the '2'.
  for (int k = 1; k < nc; ++k) {
    if (!IsHalf(c[k])) continue;
    for (int m = 1; m < ns; ++m)
      if (IsHalf(s[m]) && s[m - 1] == c[k - 1]) {
        c[k - 1] = c[k] = s[m - 1] = s[m] = '*';
        break;
      }
  }
  // A digit whose '½' found no partner may still be crossed off here, but its sign stays and makes
  // the result true.
  for (int k = 0; k < nc; ++k) {
    if (IsMark(c[k]) || IsHalf(c[k]) || c[k] == '*') continue;
    for (int m = 0; m < ns; ++m)
      if (s[m] == c[k]) {
        c[k] = s[m] = '*';
        break;
      }
  }
  // Marks have no counterpart to find, so they are crossed off before looking for leftovers.
  for (int k = 0; k < nc; ++k)
    if (IsMark(c[k])) c[k] = '*';
  return std::any_of(c, c + nc, [](unsigned char ch) { return ch != '*'; });
}

bool OnlyDots(const char* text, int n) {
  return n > 0 && std::all_of(text, text + n, [](char ch) { return ch == '.'; });
}

// The group's letter is not compared, so one row serves all the groups of a level and course.
bool RowForGroup(const TAssignmentRec& a, TEntityRec& g) {
  for (int j = 0; j < TeacherAssignmentRows(); ++j) {
    const TTeacherAssignmentRec& r = TeacherAssignments[j];
    if (FieldIs(r.SubjectCode, a.SubjectCode) &&
        FieldIs(r.Level, FieldText<6>(g.Level(), 6).c_str()) &&
        FieldIs(r.Course, FieldText<4>(g.Course(), 4).c_str()))
      return true;
  }
  return false;
}

}  // namespace

void CheckConnectedSessions(const TLineUnderCheck& c) {
  TAssignmentRec& a = c.Line;
  const int n = TextLength(a.ConnSessions, sizeof a.ConnSessions);
  const bool connected = Set(a.Connection) || Set(a.FlexConnection);
  if (n == 0 && connected)
    FireRule(c, "SErrConexSinSes", "Hay nº de conexión y no hay sesiones conectadas en línea nº %d", 8);
  if (n > 0 && !connected)
    FireRule(c, "SErrSesSinConex", "Hay sesiones conectadas y no hay nº de conexión en línea nº %d", 8);
  // With teacher '*' the connected sessions must cover the whole line: for 6 half units '2.1' fits
  // (4 + 2), while '2' alone fires.
  if (std::strcmp(a.TeacherCode, "*") == 0 && n > 0 &&
      ConnectedTotal(a.ConnSessions, sizeof a.ConnSessions) != c.HalfUnits)
    FireRule(c, "SErrTotSesDif",
             "Total de sesiones conectadas diferente de nº de horas (y profesor *). Línea nº %d", 5);
  // Judged before PadWithZeros, which works on the same text; n is likewise the length before
  // padding.
  const bool unmatched =
      !ReadableConnected(reinterpret_cast<const unsigned char*>(a.ConnSessions), n) ||
      ConnectedSessionsUnmatched(a);
  PadWithZeros(a.ConnSessions, sizeof a.ConnSessions, 2 * DayCount - 1);
  if (unmatched) FireRule(c, "SErrSesConexIncorr", "Sesiones de conexión incorrectas en línea nº %d", 8);
  // A text such as '..' passes the matching above, since marks are crossed off there, and needs
  // this rule of its own.
  if (OnlyDots(a.ConnSessions, n))
    FireRule(c, "SErrSesConexIncorr", "Sesiones de conexión incorrectas en línea nº %d", 8);
}

void CheckUndeterminedTeacherRows(const TLineUnderCheck& c) {
  const TAssignmentRec& a = c.Line;
  // A group without a matching row fires its own finding.
  if (a.TeacherCode[0] == '*')
    for (int g = 0; g < std::clamp(GroupCount, 0, GroupCapacity); ++g)
      if (FieldIs(Groups[g].Abbrev, a.GroupCode) && !RowForGroup(a, Groups[g]))
        FireRule(c, "SErrProfNoDef", "Profesor '*' no definido en asig. de profesores en línea nº %d", 8);
  // Applies whatever the teacher code is. One '½' in a line switches the global mode on, and
  // nothing here switches it off again.
  if (HasChar(a.Hours, sizeof a.Hours, static_cast<char>(HalfSignByte)) ||
      HasChar(a.Sessions, sizeof a.Sessions, static_cast<char>(HalfSignByte)) ||
      HasChar(a.ConnSessions, sizeof a.ConnSessions, static_cast<char>(HalfSignByte)))
    HalfHourMode = 1;
}

void CheckParentheses(const TLineUnderCheck& c) {
  const TAssignmentRec& a = c.Line;
  const std::string_view text(a.ConnSessions, TextLength(a.ConnSessions, sizeof a.ConnSessions));
  // The text is bounded by TextLength, and the last parenthesis of each sort is the one compared:
  // '(1' lacks its close, '2()' is empty.
  const size_t open = text.rfind('('), close = text.rfind(')');
  if (open != text.npos && close == text.npos)
    FireRule(c, "SErrFaltParent", "Falta cierre de paréntesis en línea nº %d", 2);
  if (open != text.npos && close != text.npos && close == open + 1)
    FireRule(c, "SErrParentVac", "Paréntesis vacío en línea nº %d", 2);
}
