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

}  // namespace

int MatchOldChain(TSessionRec* oldGroup, int* newIndex, int* oldPosition, int* count, int mode,
                  TLineScope lines, int splitUnits) {
  if (!Sessions || !oldGroup || !newIndex || !oldPosition || !count || *count < 1) return 0;
  if (oldGroup->Split)
    return MatchOldChainSplit(oldGroup, newIndex, oldPosition, count, mode, lines, splitUnits);
  if (FileVersion < 'E') return MatchOldChainOldFormat(oldGroup, newIndex, oldPosition, count, mode, lines);
  const int last = std::min(LastSession, SessionCapacity - 1);
  // A line keeps its lessons: its own new ring comes before any other that
  // fits (lines without teacher or room share "none").
  for (const bool ownLine : {true, false}) {
    if (!ownLine && lines == TLineScope::OwnLine) break;
    for (int i = 0; i <= last; ++i) {
      if (ownLine && Sessions[i].Assignment != oldGroup->Assignment) continue;
      if (Sessions[i].Matched == 1 || !Fits(CompareOldSession(&Sessions[i], oldGroup), mode)) continue;
      const RingExtent ring = ExtentOf(i);
      if (ring.size != *count || ring.low + ring.size - 1 > last) continue;
      const int result = Pair(oldGroup, ring, mode);
      if (!result) continue;
      for (int j = 0; j < ring.size; ++j) {
        newIndex[j] = ring.low + j;
        oldPosition[j] = j;
      }
      return result;
    }
  }
  return 0;
}
