// The move lists of the two exchange commands and the steps they share.
#pragma once

#include <functional>
#include <vector>

#include "generation/placement_report.h"
#include "solution/ring_moves.h"

struct TExchangeMove {
  int Session;
  int Start;  // of the ring when it was listed; -1 unplaced
};

// One list of rings per side, in model memory, freed with the lists.
class TExchangeLists {
 public:
  TExchangeLists() = default;
  TExchangeLists(const TExchangeLists&) = delete;
  TExchangeLists& operator=(const TExchangeLists&) = delete;
  ~TExchangeLists();

  // sideOf(session): 1 or 2 for a session of that side, else 0. Lists each
  // ring once, on the side of the member the scan takes first: 1; 0 when
  // neither side has any; -1 when a list cannot be had ("EN INTERCAMBIA 1"
  // / "2" shown).
  int Collect(const std::function<int(int)>& sideOf);

  TExchangeMove* Side[2] = {};
  int Count[2] = {};

 private:
  void Add(int side, int session);
};

// Analyses putting the ring of session at target into the report.
void AnalyzeMove(TPlacementReport& report, int session, int target, int& impossible, int& warnings);

// Puts the ring at target: what its members' rules find in the way is
// taken out first, and listed in displaced (when given) with where it lay.
void PutRingAt(int session, int target, std::vector<TExchangeMove>* displaced = nullptr);

// Undoes moves made by PutRingAt: the listed rings go back to their
// starts, then the rings they displaced (other than listed ones) to theirs.
// The chosen rooms and teachers are given back before anything is placed.
void PutMovesBack(const TExchangeLists& lists, const std::vector<TExchangeMove>& displaced,
                  const TChosenEntities& chosen);
