// Matching the session records kept from before a rebuild of the session
// list with the rings of the new list, for the regeneration after edits.
#include <algorithm>

#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

using Comparator = int (*)(const TSessionRec*, const TSessionRec*);

// Pass 1 takes only a comparison where every part is equal, pass 2 any.
bool Fits(int comparison, int pass) { return pass == 1 ? comparison == 15 : comparison != 0; }

int EqualParts(const TSessionRec& s, const TSessionRec& o) {
  return (s.Subject == o.Subject ? 1 : 0) + (s.Group == o.Group ? 2 : 0) +
         (s.Teacher == o.Teacher ? 4 : 0) + (s.Room == o.Room ? 8 : 0);
}

template <typename Extra>
int Compare(const TSessionRec* s, const TSessionRec* o, int placeholders, Extra extra) {
  if (!s || !o || o->Matched == 1) return 0;
  if (s->Assignment == NoneId && o->Assignment == NoneId) return placeholders;
  bool comparable = s->Connection == o->Connection && s->FlexConnection == o->FlexConnection &&
                    s->Start < 0 && extra(*s, *o);
  return comparable ? EqualParts(*s, *o) : 0;
}

bool IsRealAssignment(int a) { return a >= 0 && a < AssignmentCapacity; }

int LastNewSession() { return std::min(LastSession, SessionCapacity - 1); }

// The lesson lengths, in units, a new session may belong to; any when
// longest is 0.
struct TLessonUnits {
  int shortest = 0;
  int longest = 0;
  bool Admit(const TSessionRec& s) const {
    return longest <= 0 || (s.UnitCount >= shortest && s.UnitCount <= longest);
  }
};

// The first new session from `from` on that is not matched yet, belongs to
// a lesson of the lengths admitted and fits the first old record, of its
// own line only when asked; -1 when none is left.
int NextCandidate(const TSessionRec& first, int from, int pass, Comparator compare, bool ownLine,
                  TLessonUnits units = {}) {
  for (int i = std::max(from, 0); i <= LastNewSession(); ++i)
    if ((!ownLine || Sessions[i].Assignment == first.Assignment) && Sessions[i].Matched != 1 &&
        units.Admit(Sessions[i]) && Fits(compare(&Sessions[i], &first), pass))
      return i;
  return -1;
}

// Split lessons: old record j takes the first free session i + k that
// fits it; newList[k] names it and oldList[k] is k.
int PairSplit(int i, const TSessionRec* old, int c, int* newList, int* oldList, int pass) {
  for (int j = 0; j <= c; ++j) {
    newList[j] = -1;
    oldList[j] = j;
  }
  int result = 0;
  for (int j = 0; j < c; ++j) {
    int taken = -1;
    for (int k = 0; k < c && i + k <= LastNewSession() && taken < 0; ++k) {
      if (newList[k] != -1) continue;
      int comparison = CompareOldSessionSplit(&Sessions[i + k], &old[j]);
      if (Fits(comparison, pass)) {
        taken = k;
        result = comparison;
      }
    }
    if (taken < 0) return 0;
    newList[taken] = i + taken;
  }
  return result;
}

struct RingSpan {
  int first;
  int size;
};

// A ring laid out as the session list lays rings out: consecutive indices,
// at most MatchListSize of them. Size 0 when the ring is not so.
RingSpan SpanOf(int session) {
  int low = session, high = session, size = 0, last = session;
  ForEachRingMember(session, [&](int m) {
    low = std::min(low, m);
    high = std::max(high, m);
    last = m;
    return ++size <= MatchListSize;
  });
  bool closed = size <= MatchListSize && Sessions[last].Next == session;
  if (!closed || high - low + 1 != size) return {session, 0};
  return {low, size};
}

bool InConnection(const TSessionRec& s) {
  return (s.Connection > 0 && s.Connection < ConnectionTableSize) ||
         (s.FlexConnection > 0 && s.FlexConnection < ConnectionTableSize);
}

// Each old record takes the first free member that fits it, real records
// real members and placeholders placeholders. Old records of a connection
// block are single units; one outside a connection stands either for one
// unit or for its whole lesson, and then covers every unit of the new
// lesson. Every real member must find its old record.
int PairOldFormat(RingSpan ring, const TSessionRec* old, int c, bool connected, int pass,
                  int* newList, int* oldList, int* positions) {
  bool taken[MatchListSize] = {};
  int p = 0;
  int worst = 15;
  for (int l = 0; l < c; ++l) {
    int q = 0, comparison = 0;
    for (; q < ring.size; ++q) {
      const TSessionRec& member = Sessions[ring.first + q];
      if (taken[q] || IsRealAssignment(member.Assignment) != IsRealAssignment(old[l].Assignment)) continue;
      comparison = CompareOldSessionOldFormat(&member, &old[l]);
      if (Fits(comparison, pass)) break;
    }
    if (q == ring.size) return 0;
    const TSessionRec& s = Sessions[ring.first + q];
    int span = connected || s.Length == old[l].Length ? 1 : std::clamp<int>(s.UnitCount, 1, ring.size - q);
    for (int t = q; t < q + span; ++t) {
      if (taken[t]) return 0;
      taken[t] = true;
      newList[p] = ring.first + t;
      oldList[p] = l;
      ++p;
    }
    worst = std::min(worst, comparison);
  }
  for (int q = 0; q < ring.size; ++q)
    if (!taken[q] && IsRealAssignment(Sessions[ring.first + q].Assignment)) return 0;
  *positions = p;
  return worst;
}

bool ValidMatchArguments(const TSessionRec* old, const int* newList, const int* oldList,
                         const int* count) {
  return Sessions && old && newList && oldList && count && *count >= 1 && *count < MatchListSize;
}

}  // namespace

int CompareOldSession(const TSessionRec* s, const TSessionRec* o) {
  return Compare(s, o, 15, [](const TSessionRec& a, const TSessionRec& b) {
    return a.UnitIndex == b.UnitIndex && a.Length == b.Length;
  });
}

int CompareOldSessionSplit(const TSessionRec* s, const TSessionRec* o) {
  return Compare(s, o, 1, [](const TSessionRec&, const TSessionRec&) { return true; });
}

// An old record is as long as one unit of the new lesson or as the whole
// lesson (older files kept a lesson in one record).
int CompareOldSessionOldFormat(const TSessionRec* s, const TSessionRec* o) {
  return Compare(s, o, 1, [](const TSessionRec& a, const TSessionRec& b) {
    return b.Length == a.Length || b.Length == a.UnitCount * a.Length;
  });
}

int MatchOldChainSplit(TSessionRec* old, int* newList, int* oldList, int* count, int pass,
                       TLineScope lines, int splitUnits) {
  if (!ValidMatchArguments(old, newList, oldList, count)) return 0;
  // A lesson split outside a connection goes back to a lesson of the
  // length it was split from: the split units of its line that lie
  // together in the old list came from lessons of two units or more (a
  // unit lying alone goes to a lesson of one).
  TLessonUnits units;
  if (splitUnits > 0 && !InConnection(old[0])) units = {std::min(splitUnits, 2), splitUnits};
  // A line keeps its lessons: its own sessions come before any others.
  for (const bool ownLine : {true, false}) {
    if (!ownLine && lines == TLineScope::OwnLine) break;
    for (int i = NextCandidate(old[0], 0, pass, CompareOldSessionSplit, ownLine, units); i >= 0;
         i = NextCandidate(old[0], i + 1, pass, CompareOldSessionSplit, ownLine, units)) {
      int result = PairSplit(i, old, *count, newList, oldList, pass);
      if (result) return result;
    }
  }
  return 0;
}

int MatchOldChainOldFormat(TSessionRec* old, int* newList, int* oldList, int* count, int pass,
                           TLineScope lines) {
  if (!ValidMatchArguments(old, newList, oldList, count)) return 0;
  int c = *count;
  bool connected = InConnection(old[0]);
  int unit = 2 - HalfHourMode;
  if (connected && std::any_of(old, old + c, [unit](const TSessionRec& o) { return o.Length > unit; }))
    return 0;
  for (const bool ownLine : {true, false}) {
    if (!ownLine && lines == TLineScope::OwnLine) break;
    for (int from = 0;;) {
      int i = NextCandidate(old[0], from, pass, CompareOldSessionOldFormat, ownLine);
      if (i < 0) break;
      RingSpan ring = SpanOf(i);
      from = ring.size ? ring.first + ring.size : i + 1;
      int positions = 0;
      int result = ring.size ? PairOldFormat(ring, old, c, connected, pass, newList, oldList, &positions) : 0;
      if (result) {
        *count = positions;
        return result;
      }
    }
  }
  return 0;
}
