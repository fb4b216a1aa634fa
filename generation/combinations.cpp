#include "generation/combinations.h"

#include <algorithm>
#include <string>

#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/search_nodes.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"
#include "solution/placement_rules.h"

TCombinationRec Combinations[StoredCombinations + 1];
int CombinationCount = 0;
TCombinationMove (&DisplacedSessions)[MovesPerCombination] = Combinations[WorkingCombination].Moves;
int& DisplacedCount = Combinations[WorkingCombination].MoveCount;

namespace {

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

int TeachersInUse() { return Teachers ? std::clamp(TeacherCount, 0, TeacherCapacity) : 0; }

void ValueTeachers(TCombinationRec& r) {
  for (int t = 0; t < TeachersInUse(); ++t) {
    if (Teachers[t].Id == NoneId) continue;
    int gaps = 0, prohibited = 0, offPreference = 0;
    CountGapsAndViolations(Teachers, t, &gaps, &prohibited, &offPreference);
    r.GapsPart += static_cast<float>(gaps / 2);
    r.ProhibitedPart += static_cast<float>(prohibited / 2);
    r.PreferencePart += static_cast<float>(offPreference / 2);
    r.ConditionPart += static_cast<float>(CountConditionViolations(GridOf(Teachers[t]), Teachers[t].Conditions));
    if (MinSessionsPerTeacher != 0 && CheckTeacherDayLoad(t, -1, -1, MinSessionsPerTeacher) == 0)
      r.MinSessionsPart += 1;
  }
}

void ValueSessions(TCombinationRec& r) {
  for (int s = 0; s <= LastSession && s < SessionCapacity; ++s) {
    if (Sessions[s].Start == -1) continue;
    if (WeightPonder != 0 && CheckHighWeighting(s, Sessions[s].Start, PondMin) == 0)
      r.PonderationPart += 1;
    if (WeightAlter != 0)
      r.AlternationPart += static_cast<float>(2 - CheckAlternation(&Sessions[s], Sessions[s].Start, 2));
  }
}

float WeightedTotal(const TCombinationRec& r) {
  float total = static_cast<float>(WeightGaps) * r.GapsPart;
  total += 100.0f * r.ConditionPart;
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
      DisplacedSessions[DisplacedCount++] = {node.Session, node.ToSlot, node.FromSlot};
    }
    if (node.Children && !AppendTreeMoves(node.Children)) return false;
  }
  return true;
}

void StoreCombination(TSearchNode* root) {
  const int stored = CombinationCount;
  ClearCombinations(1);
  CombinationCount = stored;
  if (!AppendTreeMoves(root) || AlreadyStored() || CombinationCount >= StoredCombinations) return;
  TCombinationRec& r = Combinations[CombinationCount];
  std::copy(std::begin(DisplacedSessions), std::end(DisplacedSessions), r.Moves);
  r.MoveCount = DisplacedCount;
  r.GapsPart = r.PreferencePart = r.ProhibitedPart = r.ConditionPart = 0;
  r.MinSessionsPart = r.PonderationPart = r.AlternationPart = 0;
  ValueTeachers(r);
  ValueSessions(r);
  r.Total = WeightedTotal(r);
  r.Spare = 0;
  ++CombinationCount;
  GenerationWindow().SetLabel(TGenLabel::CombEncontradas, std::to_string(CombinationCount));
}

int CompareCombinations(int i, int j) {
  const float d = Combinations[j].Total - Combinations[i].Total;
  if (d == 0) return 0;
  return d > 0 ? -1 : 1;
}

void SwapCombinations(int i, int j) { std::swap(Combinations[i], Combinations[j]); }

int ApplyCombination(int k) {
  if (k < 0 || k >= StoredCombinations) return 0;
  const TCombinationRec& r = Combinations[k];
  const int count = std::clamp(r.MoveCount, 0, MovesPerCombination);
  for (int i = count - 1; i >= 0; --i)
    if (r.Moves[i].Session > -1 && r.Moves[i].FromSlot > -1) RemoveChain(r.Moves[i].Session);
  for (int i = count - 1; i >= 0; --i)
    if (r.Moves[i].Session > -1 && r.Moves[i].ToSlot > -1) PlaceChain(r.Moves[i].Session, r.Moves[i].ToSlot);
  const TSessionRec* first = count > 0 ? SessionAt(r.Moves[0].Session) : nullptr;
  return first && first->Start >= 0 ? 1 : 0;
}
