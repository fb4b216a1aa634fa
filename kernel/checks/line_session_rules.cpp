// The rules of an assignment line's hours, sessions and type.
#include <algorithm>
#include <cstring>

#include "kernel/availability.h"
#include "kernel/checks/assignment_rules.h"
#include "kernel/checks/checks.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"

namespace {

// Highest number of separate sessions a line may have; SessionItems counts one past it, so 15
// stands for "too many".
constexpr int kMaxSessions = 14;

bool IsHalf(unsigned char c) { return c == HalfSignByte; }

// A '½' counts as misplaced at the start of the text or right after another '½': "½2" and "1½½"
// are caught, "1½" and "0½" pass.
bool MisplacedHalf(const char* text, int size) {
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  const int n = TextLength(text, size);
  for (int k = 0; k < n; ++k)
    if (IsHalf(t[k]) && (k == 0 || IsHalf(t[k - 1]))) return true;
  return false;
}

// Only digits and '½' make a session text, and a '0' only before a '½'
// (a lone zero would end the list of sessions early).
bool ReadableSessions(const char* text, int size) {
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  const int n = TextLength(text, size);
  for (int k = 0; k < n; ++k) {
    if (IsHalf(t[k])) continue;
    if (t[k] < '0' || t[k] > '9') return false;
    if (t[k] == '0' && (k + 1 >= n || !IsHalf(t[k + 1]))) return false;
  }
  return true;
}

// The sum is in half hours, the unit of HalfUnits: a digit adds twice its value and a '½' adds
// one, so "21½" gives 4 + 2 + 1 = 7.
int SessionTotal(const char* text, int size) {
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  int total = 0;
  for (int k = 0; k < TextLength(text, size); ++k) total += IsHalf(t[k]) ? 1 : 2 * (t[k] - '0');
  return total;
}

// Stops at the first length of 0 or at 15 items, so a longer list is never walked to its end.
int SessionItems(const char* text) {
  int items = 0;
  while (items <= kMaxSessions && SessionLengthAt(text, items) != 0) ++items;
  return items;
}

}  // namespace

bool HasChar(const char* text, int size, char c) {
  return std::memchr(text, c, TextLength(text, size)) != nullptr;
}

int TextLength(const char* text, int size) { return static_cast<int>(strnlen(text, size)); }

// Clears what an earlier, longer text left behind the terminator, up to last but never beyond the
// field; a field with no terminator is left as it is.
void PadWithZeros(char* text, int size, int last) {
  for (int k = TextLength(text, size); k <= std::min(last, size - 1); ++k) text[k] = '\0';
}

void CheckLineSessions(const TLineUnderCheck& c) {
  TAssignmentRec& a = c.Line;
  if (c.HalfUnits < 1 || c.HalfUnits > 2 * DayCount * HourCount)
    FireRule(c, "SErrNHIncorr", "Nº de horas incorrecto en línea nº %d", 4);
  PadWithZeros(a.Sessions, sizeof a.Sessions, 2 * DayCount - 1);
  if (MisplacedHalf(a.Sessions, sizeof a.Sessions)) {
    LookupText("SErrAntesDe", "En sesiones. Antes del '½' debe haber un número (0,1,2..)",
               TextBuffer);
    AddError(TextBuffer, "ASIG", c.Row, 4);
  }
  // The readability test comes first and short-circuits the sum, because SessionTotal subtracts
  // '0' from whatever byte it meets. Both failures give the same message.
  if (!ReadableSessions(a.Sessions, sizeof a.Sessions) ||
      SessionTotal(a.Sessions, sizeof a.Sessions) != c.HalfUnits)
    FireRule(c, "SErrTotSes", "Total de sesiones diferente de nº de horas. Línea nº %d", 5);
  if (SessionItems(a.Sessions) > kMaxSessions)
    FireRule(c, "SErrDemaSes", "Demasiadas sesiones (más de 14) en línea nº %d", 5);
  if (a.Type != '\0' && a.Type != 'G' && a.Type != 'B')
    FireRule(c, "SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en línea nº %d", 6);
}
