/*
 * Moves the marked rings one place round the list of marks and undoes everything when the report
 * is impossible or declined. All marked rings leave the grids first, then each is analyzed and
 * placed in turn, so a later ring is weighed against those already moved. Marks start at entry 1
 * and have no gaps, which MarkedCount relies on.
 */
#include "solution/permutation.h"

#include <algorithm>

#include "solution/placement_rules.h"
#include "solution/ring_moves.h"
#include "solution/selection.h"

namespace {

constexpr int FirstEntry = 1;
constexpr int LastEntry = PermutationListSize - 1;

int MarkedCount() {
  int k = 0;
  while (FirstEntry + k <= LastEntry && PermutationList[FirstEntry + k].Session >= 0) ++k;
  return k;
}

// What each entry's move took out, and where those rings were.
struct TEntryDisplaced {
  int list[DisplacedListSize];
  int starts[20];
};

}  // namespace

void TogglePermutationMark(int session, int slot) {
  for (int i = FirstEntry; i <= LastEntry; ++i) {
    if (PermutationList[i].Session < 0 || !SameChain(PermutationList[i].Session, session)) continue;
    // Closing the gap keeps the marks contiguous and their order, which decides where each ring
    // goes.
    std::copy(PermutationList + i + 1, PermutationList + LastEntry + 1, PermutationList + i);
    PermutationList[LastEntry] = {-1, -1};
    return;
  }
  const int free = FirstEntry + MarkedCount();
  if (free <= LastEntry) PermutationList[free] = {session, slot};
}

bool PermuteMarked(const TGenerationRun& runGeneration) {
  const int count = MarkedCount();
  if (count < 2) return false;
  const int last = FirstEntry + count - 1;
  TPlacementReport report;
  ClearLockBits();
  const TChosenEntities chosen;
  int starts[PermutationListSize];
  for (int i = FirstEntry; i <= last; ++i) {
    // The start must be read before RemoveChain takes the ring out; the undo needs it.
    starts[i] = RingStart(PermutationList[i].Session);
    RemoveChain(PermutationList[i].Session);
  }
  TEntryDisplaced displaced[PermutationListSize];
  for (TEntryDisplaced& d : displaced) {
    std::fill(std::begin(d.list), std::end(d.list), -1);
    std::fill(std::begin(d.starts), std::end(d.starts), -1);
  }
  int impossible = 0, warnings = 0;
  for (int i = FirstEntry; i <= last && !impossible; ++i) {
    // With marks A, B and C, A goes to B's slot, B to C's and C to A's.
    const int target = PermutationList[i == last ? FirstEntry : i + 1].Slot;
    DescStart = target;
    SessionToPlace = PermutationList[i].Session;
    AnalyzePlacement(report, target, impossible, warnings, displaced[i].list);
    if (impossible) break;
    RemoveDisplacedRings(displaced[i].list, displaced[i].starts);
    PlaceChain(PermutationList[i].Session, target);
  }
  const int answer = AnswerMovesReport(report, impossible, warnings, 1);
  if (impossible || answer == 2) {
    // The order matters: the moved rings free the cells, the chosen entities return to their
    // earlier values, and only then do the marked and displaced rings go back under them.
    for (int i = FirstEntry; i <= last; ++i) RemoveChain(PermutationList[i].Session);
    chosen.Restore();
    for (int i = FirstEntry; i <= last; ++i) PlaceChain(PermutationList[i].Session, starts[i]);
    for (int i = FirstEntry; i <= last; ++i)
      for (int k = 0; k < 20; ++k)
        if (displaced[i].list[k] >= 0) PlaceChain(displaced[i].list[k], displaced[i].starts[k]);
  } else {
    ClearPermutationList();
  }
  if (answer == 6 && !impossible && runGeneration) runGeneration("PonerDesplazadas");
  return true;
}
