/*
 * Lists the rings an exchange moves, puts them at their targets and undoes the moves. Collect
 * records the starts while the rings still lie in place; the caller then takes the listed rings
 * out, analyses each with AnalyzeMove and puts it with PutRingAt, and on refusal hands the same
 * lists to PutMovesBack. The steps work on the shared Sessions and SessionToPlace, so their order
 * matters.
 */
#include "solution/exchange_moves.h"

#include <algorithm>

#include "kernel/handles.h"
#include "kernel/model_ranges.h"
#include "kernel/window_services.h"
#include "solution/exchange.h"
#include "solution/placement_rules.h"
#include "solution/ring_moves.h"
#include "solution/selection.h"

namespace {

// Scans the sessions from the last down; visit(side, session) for each
// one taken.
template <typename Visit>
void Scan(const std::function<int(int)>& sideOf, Visit visit) {
  for (int i = std::min(LastSession, SessionCapacity - 1); i >= 0;) {
    const int side = sideOf(i);
    if (side == 0) {
      --i;
      continue;
    }
    visit(side - 1, i);
    i = SkipConnectionPeers(i);
  }
}

}  // namespace

int SkipConnectionPeers(int i) {
  const TSessionRec& s = Sessions[i];
  // Only an unbroken run counts: if 7, 6 and 5 share a connection and a start but 4 differs, 7
  // gives 4. Outside the connection table the result is i - 1.
  int j = i - 1;
  while (j >= 0 && InConnectionTable(s.Connection) && Sessions[j].Connection == s.Connection &&
         Sessions[j].Start == s.Start)
    --j;
  return j;
}

TExchangeLists::~TExchangeLists() {
  ModelFree(Side[0]);
  ModelFree(Side[1]);
}

int TExchangeLists::Collect(const std::function<int(int)>& sideOf) {
  int counted[2] = {};
  Scan(sideOf, [&](int side, int) { ++counted[side]; });
  if (counted[0] == 0 && counted[1] == 0) return 0;
  // Add checks no bound, so each side has room for every session counted: 3 and 2 give 110
  // entries.
  const size_t room = static_cast<size_t>(2 * (counted[0] + counted[1]) + 100);
  for (int k = 0; k < 2; ++k) {
    Side[k] = static_cast<TExchangeMove*>(ModelAlloc(room * sizeof(TExchangeMove)));
    if (!Side[k]) {
      ShowOutOfMemory(k == 0 ? "EN INTERCAMBIA 1" : "EN INTERCAMBIA 2");
      return -1;
    }
  }
  // sideOf must answer as in the counting scan, so nothing may move in between.
  Scan(sideOf, [&](int side, int session) { Add(side, session); });
  return 1;
}

// A ring is listed once, on the side where the scan first takes it, with
// the start of the whole ring: a longer lesson has a member in every cell
// of a band, and may have members on both sides.
void TExchangeLists::Add(int side, int session) {
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < Count[k]; ++e)
      if (SameChain(Side[k][e].Session, session)) return;
  Side[side][Count[side]++] = {session, RingStart(session)};
}

void AnalyzeMove(TPlacementReport& report, int session, int target, int& impossible, int& warnings) {
  int list[DisplacedListSize];
  // The list is discarded here; PutRingAt finds the displaced rings anew.
  std::fill(std::begin(list), std::end(list), -1);
  DescStart = target;
  SessionToPlace = session;
  AnalyzePlacement(report, target, impossible, warnings, list);
}

void PutRingAt(int session, int target, std::vector<TExchangeMove>* displaced) {
  SessionToPlace = session;
  AnyRoomChosen = -1;
  ForEachRingMember(session, [&](int member) {
    int list[DisplacedListSize], starts[20];
    std::fill(std::begin(list), std::end(list), -1);
    CheckPlacement(member, target, list);
    RemoveDisplacedRings(list, starts);
    for (int k = 0; k < 20 && displaced; ++k)
      if (list[k] >= 0) displaced->push_back({list[k], starts[k]});
    return true;
  });
  // Placed only after every member's obstacles are gone.
  PlaceChain(session, target);
}

namespace {

bool Listed(const TExchangeLists& lists, int ring) {
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < lists.Count[k]; ++e)
      if (SameChain(lists.Side[k][e].Session, ring)) return true;
  return false;
}

}  // namespace

void PutMovesBack(const TExchangeLists& lists, const std::vector<TExchangeMove>& displaced,
                  const TChosenEntities& chosen) {
  // All listed rings leave first, since one may lie on another's old start.
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < lists.Count[k]; ++e) RemoveChain(lists.Side[k][e].Session);
  chosen.Restore();
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < lists.Count[k]; ++e)
      if (lists.Side[k][e].Start >= 0) PlaceChain(lists.Side[k][e].Session, lists.Side[k][e].Start);
  // A listed ring displaced later was recorded at its target, so placing it from here would undo
  // its return.
  for (const TExchangeMove& d : displaced)
    if (d.Start >= 0 && !Listed(lists, d.Session)) PlaceChain(d.Session, d.Start);
}
