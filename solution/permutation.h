// The cyclic permutation of marked cells: each marked lesson moves to the
// next marked cell, the last to the first, after the generator's report.
#pragma once

#include "solution/manual_placement.h"

// Marks the session's ring at slot in the first free entry of
// PermutationList; a ring marked already (by any member) is unmarked
// instead and the later entries move down. A full list takes no mark.
void TogglePermutationMark(int session, int slot);

// Moves the marked rings round: entry i's ring to entry i + 1's cell, the
// last to the first. Rings in the way are taken out. An impossible or
// cancelled report puts every ring back where it was before, displaced
// ones too; else the marks are cleared, and a 6 re-places the displaced
// rings with runGeneration("PonerDesplazadas"). False, nothing done, with
// fewer than two marks.
bool PermuteMarked(const TGenerationRun& runGeneration);
