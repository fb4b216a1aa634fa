/*
 * Resets combination records to having no moves and zero in every score part, either the working
 * record alone (which is 1) or the whole table, and in both cases sets CombinationCount to zero.
 */
#include "generation/combinations.h"
#include "solution/placement_rules.h"

namespace {

void ClearRecord(TCombinationRec& r) {
  for (TCombinationMove& m : r.Moves) m = {-1, -1, -1};
  r.MoveCount = 0;
  r.GapsPart = r.PreferencePart = r.ProhibitedPart = r.ConditionPart = 0;
  r.MinSessionsPart = r.PonderationPart = r.AlternationPart = r.Total = 0;
  r.Spare = 0;
}

}  // namespace

void ClearCombinations(int which) {
  if (which == 1) {
    ClearRecord(Combinations[WorkingCombination]);
  } else {
    for (TCombinationRec& r : Combinations) ClearRecord(r);
  }
  CombinationCount = 0;
}
