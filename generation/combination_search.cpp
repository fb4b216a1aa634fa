/*
 * Searches displacements for one session at rising depth and puts one of the combinations found
 * into effect. The list is cleared once, before the first depth, so the solutions of all depths
 * compete in it. Sorting must come before ApplyChosen, which takes record 0 without asking unless
 * ShowChanges is set.
 */
#include <string>

#include "generation/combinations.h"
#include "generation/conditions.h"
#include "generation/displacement_search.h"
#include "generation/generation_window.h"
#include "generation/placement.h"
#include "generation/run_control.h"
#include "generation/search_nodes.h"
#include "kernel/model.h"
#include "kernel/sorting.h"
#include "solution/placement_rules.h"

namespace {

void ClearConditionLabels(TGenerationWindow& w) {
  for (TGenLabel l : {TGenLabel::Pond, TGenLabel::Alter, TGenLabel::Contig, TGenLabel::Prefer,
                      TGenLabel::Prohib})
    w.SetLabel(l, "");
}

bool InFlexibleConnection(int session) { return Sessions[session].FlexConnection != NoneId; }

// Puts the chosen combination into effect; 0 when none is applied.
int ApplyChosen() {
  if (!ShowChanges) return ApplyCombination(0);
  const int e = ChooseCombination();
  // Only -2 also stops the run through BPararClick; other answers outside the list just apply
  // nothing.
  if (e == -2) {
    BPararClick();
    return 0;
  }
  if (e < 0 || e >= CombinationCount) return 0;
  const int applied = ApplyCombination(e);
  if (GenerationState == RunStop) GenerationState = RunStopAfterChange;
  return applied;
}

}  // namespace

int SearchWithCombinations(int a, int b) {
  if (!SessionAt(a)) return 0;
  TGenerationWindow& w = GenerationWindow();
  ClearCombinations(0);
  SearchRoot = nullptr;
  AltMax = AltMin = 0;
  CurrentMinSessionsLevel = 0;
  ClearConditionLabels(w);
  // With Potencia 2 this runs powers 0 and 1, shown as 1 and 2, each on a tree of its own.
  for (int power = 0; power < Potencia; ++power) {
    w.SetLabel(TGenLabel::Pot, std::to_string(power + 1));
    TSearchNode* root = BeginSearchStep(a, b, power);
    if (!root) return 0;
    SearchDisplacements(root, power, 0, 0, 0, 0);
    EndSearchStep(root);
  }
  if (CombinationCount <= 0) {
    if (!InFlexibleConnection(a)) w.ShowButtons(TGenButtons::Stopped);
    return 0;
  }
  ShellSort(CombinationCount, CompareCombinations, SwapCombinations);
  if (!ApplyChosen()) return 0;
  if (!InFlexibleConnection(a)) w.ShowButtons(TGenButtons::Running);
  return 1;
}
