// Finding the new ring for a group of old session records.
#include <algorithm>
#include <vector>

#include "kernel/checks/regeneration.h"
#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

bool Fits(int comparison, int mode) { return mode == 1 ? comparison == 15 : comparison != 0; }

struct RingExtent {
  int low;
  int size;
};

// Size and lowest index of the ring through i, whatever its size; size 0
// when the walk does not come back.
RingExtent ExtentOf(int i) {
  const int last = std::min(LastSession, SessionCapacity - 1);
  int low = i, size = 0, at = i;
  ForEachRingMember(i, [&](int m) {
    low = std::min(low, m);
    ++size;
    at = Sessions[m].Next;
    return at >= 0 && at <= last;
  });
  if (at != i) return {i, 0};
  return {low, size};
}

// Each old record in order takes the first untaken member that fits it;
// the smallest comparison of the pairs, 0 when one finds none.
int Pair(const TSessionRec* old, RingExtent ring, int mode) {
  std::vector<bool> taken(ring.size, false);
  int smallest = 15;
  for (int j = 0; j < ring.size; ++j) {
    int found = -1, comparison = 0;
    for (int k = 0; k < ring.size && found < 0; ++k) {
      if (taken[k]) continue;
      comparison = CompareOldSession(&Sessions[ring.low + k], &old[j]);
      if (Fits(comparison, mode)) found = k;
    }
    if (found < 0) return 0;
    taken[found] = true;
    smallest = std::min(smallest, comparison);
  }
  return smallest;
}

// The ring through i when it is not matched yet, fits the old group and
// pairs with it: newIndex and oldPosition filled, the pairing's result;
// else 0.
int MatchRingAt(int i, const TSessionRec* oldGroup, int* newIndex, int* oldPosition, int count, int mode) {
  const int last = std::min(LastSession, SessionCapacity - 1);
  if (Sessions[i].Matched == 1 || !Fits(CompareOldSession(&Sessions[i], oldGroup), mode)) return 0;
  const RingExtent ring = ExtentOf(i);
  if (ring.size != count || ring.low + ring.size - 1 > last) return 0;
  const int result = Pair(oldGroup, ring, mode);
  if (!result) return 0;
  for (int j = 0; j < ring.size; ++j) {
    newIndex[j] = ring.low + j;
    oldPosition[j] = j;
  }
  return result;
}

}  // namespace

int MatchOldChain(TSessionRec* oldGroup, int* newIndex, int* oldPosition, int* count, int mode,
                  TLineScope lines, int splitUnits, const std::vector<int>* lineSessions) {
  if (!Sessions || !oldGroup || !newIndex || !oldPosition || !count || *count < 1) return 0;
  if (oldGroup->Split)
    return MatchOldChainSplit(oldGroup, newIndex, oldPosition, count, mode, lines, splitUnits);
  if (FileVersion < 'E') return MatchOldChainOldFormat(oldGroup, newIndex, oldPosition, count, mode, lines);
  const int last = std::min(LastSession, SessionCapacity - 1);
  // A line keeps its lessons: its own new ring comes before any other that
  // fits (lines without teacher or room share "none").
  if (lineSessions) {
    for (int i : *lineSessions)
      if (i <= last)
        if (const int result = MatchRingAt(i, oldGroup, newIndex, oldPosition, *count, mode)) return result;
  } else {
    for (int i = 0; i <= last; ++i)
      if (Sessions[i].Assignment == oldGroup->Assignment)
        if (const int result = MatchRingAt(i, oldGroup, newIndex, oldPosition, *count, mode)) return result;
  }
  if (lines == TLineScope::OwnLine) return 0;
  for (int i = 0; i <= last; ++i)
    if (const int result = MatchRingAt(i, oldGroup, newIndex, oldPosition, *count, mode)) return result;
  return 0;
}
