#include <cstring>
#include <initializer_list>
#include <vector>

#include "kernel/rings.h"
#include "kernel/text_helpers.h"
#include "solution/exchange.h"
#include "solution/exchange_moves.h"
#include "solution/ring_moves.h"

int ExchangeDay1 = 0, ExchangeHour1 = 0, ExchangeDay2 = 0, ExchangeHour2 = 0;
char ExchangeTeacherPattern[ExchangeTextSize];
char ExchangeGroupPattern[ExchangeTextSize];
char ExchangeRoomPattern[ExchangeTextSize];
char ExchangeSubject1[ExchangeTextSize], ExchangeGroup1[ExchangeTextSize], ExchangeTeacher1[ExchangeTextSize];
char ExchangeSubject2[ExchangeTextSize], ExchangeGroup2[ExchangeTextSize], ExchangeTeacher2[ExchangeTextSize];

namespace {

constexpr int Band = -1;

// The two cells, hours in half slots.
struct TCells {
  int day[2];
  int half[2];

  bool Valid() const {
    for (int k = 0; k < 2; ++k)
      if (day[k] < Band || day[k] >= DayCount || half[k] < Band || half[k] >= DaySlots()) return false;
    const bool sameCell = day[0] == day[1] && half[0] == half[1];
    return !sameCell && (day[0] == Band) == (day[1] == Band) && (half[0] == Band) == (half[1] == Band) &&
           !(day[0] == Band && half[0] == Band);
  }
  bool Holds(int k, int slot) const {
    const int d = slot / DaySlots(), h = slot % DaySlots();
    return (day[k] == Band || day[k] == d) && (half[k] == Band || h == half[k] || h == half[k] + 1);
  }
  // Whether a member covering length half slots from slot lies in cell k.
  bool Covers(int k, int slot, int length) const {
    for (int i = slot; i < slot + length; ++i)
      if (i / DaySlots() == slot / DaySlots() && Holds(k, i)) return true;
    return false;
  }
  // Where a ring of side k that starts at slot goes: the other cell, with
  // a band keeping the ring's own day or hour.
  int Target(int k, int slot) const {
    const int other = 1 - k;
    const int d = day[other] == Band ? slot / DaySlots() : day[other];
    const int h = half[other] == Band ? slot % DaySlots() : half[other];
    return d * DaySlots() + h;
  }
};

// "*" meets every session; any other pattern only a session that names
// at least one entity of the kind, each of them matching it.
bool Matches(const char* pattern, const TEntityRec* records, bool (*isReal)(int),
             std::initializer_list<int> named) {
  if (std::strcmp(pattern, "*") == 0) return true;
  bool any = false;
  for (int index : named) {
    if (!isReal(index)) continue;
    if (!WildcardMatch(pattern, EntityAbbrev(records, isReal, index).c_str(), 0)) return false;
    any = true;
  }
  return any;
}

bool PassesPatterns(const TSessionRec& s) {
  return Matches(ExchangeTeacherPattern, Teachers, IsRealTeacher,
                 {s.ReassignedTeacher, s.Teacher, s.ChosenTeacher}) &&
         Matches(ExchangeGroupPattern, Groups, IsRealGroup, {s.ReassignedGroup, s.Group}) &&
         Matches(ExchangeRoomPattern, Rooms, IsRealRoom, {s.ReassignedRoom, s.Room, s.ChosenRoom});
}

// A ring lying in both cells swaps its own hours: it keeps its start.
bool LiesInBoth(const TCells& cells, int ring) {
  bool in[2] = {};
  ForEachRingMember(ring, [&](int m) {
    const TSessionRec& s = Sessions[m];
    for (int k = 0; k < 2; ++k) in[k] = in[k] || (s.Start >= 0 && cells.Covers(k, s.Start, s.Length));
    return true;
  });
  return in[0] && in[1];
}

// Where each listed ring goes, side 1 then side 2; read while the rings
// still lie where the lists found them.
std::vector<int> Targets(const TCells& cells, const TExchangeLists& lists) {
  std::vector<int> targets;
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < lists.Count[k]; ++e) {
      const TExchangeMove& move = lists.Side[k][e];
      targets.push_back(LiesInBoth(cells, move.Session) ? move.Start : cells.Target(k, move.Start));
    }
  return targets;
}

}  // namespace

void ExchangeCells(const TGenerationRun& runGeneration) {
  const TCells cells{{ExchangeDay1, ExchangeDay2},
                     {ExchangeHour1 < 0 ? ExchangeHour1 : ExchangeHour1 * 2,
                      ExchangeHour2 < 0 ? ExchangeHour2 : ExchangeHour2 * 2}};
  if (!cells.Valid()) return;
  TExchangeLists lists;
  const int found = lists.Collect([&](int i) {
    const TSessionRec& s = Sessions[i];
    if (s.Start < 0 || !HasRealAssignment(s) || !PassesPatterns(s)) return 0;
    return cells.Holds(1, s.Start) ? 2 : cells.Holds(0, s.Start) ? 1 : 0;
  });
  if (found <= 0) return;
  const std::vector<int> targets = Targets(cells, lists);
  TPlacementReport report;
  ClearLockBits();
  const TChosenEntities chosen;
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < lists.Count[k]; ++e) RemoveChain(lists.Side[k][e].Session);
  // Each ring is put at its target once analysed, so that the analysis of
  // the next one sees it, and reports it when it has to give way.
  std::vector<TExchangeMove> displaced;
  int impossible = 0, warnings = 0;
  for (int k = 0, t = 0; k < 2 && !impossible; ++k)
    for (int e = 0; e < lists.Count[k] && !impossible; ++e, ++t) {
      AnalyzeMove(report, lists.Side[k][e].Session, targets[t], impossible, warnings);
      if (!impossible) PutRingAt(lists.Side[k][e].Session, targets[t], &displaced);
    }
  const int answer = AnswerMovesReport(report, impossible, warnings, 0);
  if (impossible || answer == 2) return PutMovesBack(lists, displaced, chosen);
  if (answer == 6 && runGeneration) runGeneration("PonerDesplazadas");
}
