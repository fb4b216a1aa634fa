/*
 * Keeps the list of solutions the search finds, values them and carries one out. StoreCombination
 * flattens the search tree into the working record, drops repeats, copies the moves to the next
 * stored record and totals its weighted parts. The working record is shared state under the names
 * DisplacedSessions and DisplacedCount, so storing a solution overwrites whatever moves it held.
 */
#include "generation/combinations.h"

#include <algorithm>
#include <string>

#include "generation/combinations_values.h"
#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/search_nodes.h"
#include "generation/session_terms.h"
#include "solution/placement_rules.h"

TCombinationRec Combinations[StoredCombinations + 1];
int CombinationCount = 0;
TCombinationMove (&DisplacedSessions)[MovesPerCombination] = Combinations[WorkingCombination].Moves;
int& DisplacedCount = Combinations[WorkingCombination].MoveCount;

namespace {

// Only the first DisplacedCount moves are compared, so a longer stored record with the same
// beginning matches too, and an empty working record matches any.
bool BeginsWithWorkingMoves(const TCombinationRec& stored) {
  for (int i = 0; i < DisplacedCount; ++i) {
    const TCombinationMove& a = stored.Moves[i];
    const TCombinationMove& b = DisplacedSessions[i];
    if (a.Session != b.Session || a.ToSlot != b.ToSlot || a.FromSlot != b.FromSlot) return false;
  }
  return true;
}

bool AlreadyStored() {
  for (int i = 0; i < CombinationCount; ++i)
    if (BeginsWithWorkingMoves(Combinations[i])) return true;
  return false;
}

float WeightedTotal(const TCombinationRec& r) {
  float total = static_cast<float>(WeightGaps) * r.GapsPart;
  total += 100.0f * r.ConditionPart;
  // These two weights are fixed, unlike the others: one teacher short of the minimum costs 1000,
  // as much as ten condition violations.
  total += 1000.0f * r.MinSessionsPart;
  total += static_cast<float>(WeightProhib) * r.ProhibitedPart;
  total += static_cast<float>(WeightPrefer) * r.PreferencePart;
  total += static_cast<float>(WeightPonder) * r.PonderationPart;
  total += static_cast<float>(WeightAlter) * r.AlternationPart;
  return total;
}

}  // namespace

bool AppendTreeMoves(const TSearchNode* block) {
  for (int i = 0; i < NodesPerBlock; ++i) {
    const TSearchNode& node = block[i];
    if (node.Session > -1) {
      if (DisplacedCount >= MovesPerCombination) return false;
      // A node is written before its children, so the root block's first used node becomes move 0,
      // whose ring decides the result of ApplyCombination.
      DisplacedSessions[DisplacedCount++] = {node.Session, node.ToSlot, node.FromSlot};
    }
    if (node.Children && !AppendTreeMoves(node.Children)) return false;
  }
  return true;
}

void StoreCombination(TSearchNode* root) {
  const int stored = CombinationCount;
  ClearCombinations(1);
  // The count is put back after the clearing, so that the records stored so far stay in the list.
  CombinationCount = stored;
  if (!AppendTreeMoves(root) || AlreadyStored() || CombinationCount >= StoredCombinations) return;
  TCombinationRec& r = Combinations[CombinationCount];
  std::copy(std::begin(DisplacedSessions), std::end(DisplacedSessions), r.Moves);
  r.MoveCount = DisplacedCount;
  r.GapsPart = r.PreferencePart = r.ProhibitedPart = r.ConditionPart = 0;
  r.MinSessionsPart = r.PonderationPart = r.AlternationPart = 0;
  AddValuationParts(r, CombinationCount == 0);
  r.Total = WeightedTotal(r);
  r.Spare = 0;
  ++CombinationCount;
  GenerationWindow().SetLabel(TGenLabel::CombEncontradas, std::to_string(CombinationCount));
}

int CompareCombinations(int i, int j) {
  // Lower totals sort first: 50 against 80 gives d = 30 and returns -1.
  const float d = Combinations[j].Total - Combinations[i].Total;
  if (d == 0) return 0;
  return d > 0 ? -1 : 1;
}

void SwapCombinations(int i, int j) { std::swap(Combinations[i], Combinations[j]); }

int ApplyCombination(int k) {
  if (k < 0 || k >= StoredCombinations) return 0;
  const TCombinationRec& r = Combinations[k];
  const int count = std::clamp(r.MoveCount, 0, MovesPerCombination);
  // Every ring is lifted before any is placed, because a destination may still be held by another
  // ring of the same combination. Rings without an origin have nothing to lift.
  for (int i = count - 1; i >= 0; --i)
    if (r.Moves[i].Session > -1 && r.Moves[i].FromSlot > -1) RemoveChain(r.Moves[i].Session);
  for (int i = count - 1; i >= 0; --i)
    if (r.Moves[i].Session > -1 && r.Moves[i].ToSlot > -1) PlaceChain(r.Moves[i].Session, r.Moves[i].ToSlot);
  const TSessionRec* first = count > 0 ? SessionAt(r.Moves[0].Session) : nullptr;
  return first && first->Start >= 0 ? 1 : 0;
}
