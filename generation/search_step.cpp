/*
 * Opens and closes one displacement search: BeginSearchStep clears old marks and publishes a new
 * root block, and EndSearchStep frees the whole tree and clears SearchRoot.
 */
#include "generation/placement.h"
#include "generation/run_control.h"
#include "generation/search_nodes.h"
#include "generation/session_terms.h"
#include "kernel/window_services.h"

namespace {

void ClearSearchMarks() {
  for (int s = 0; s <= LastSession && s < SessionCapacity; ++s) Sessions[s].Flags &= ~4;
  for (int r = 0; r < RoomCount && r < RoomCapacity; ++r) {
    int* grid = Rooms[r].Id != NoneId ? GridOf(Rooms[r]) : nullptr;
    // A negative cell such as -5 becomes -1; cells of 0 and above stay.
    for (int j = 0; grid && j < WeekSlots(); ++j)
      if (grid[j] < 0) grid[j] = -1;
  }
}

}  // namespace

TSearchNode* BeginSearchStep(int session, int previousSlot, int power) {
  ClearSearchMarks();
  TSearchNode* root = NewNodeBlock();
  if (!root) {
    // On this path SearchRoot and CurrentPowerLevel are not assigned.
    ShowOutOfMemory("EN COLOCA 2");
    GenerationState = RunStop;
    CurrentSession = SearchAbandoned;
    return nullptr;
  }
  SetUpRootBlock(root, session, previousSlot);
  CurrentPowerLevel = static_cast<signed char>(power);
  SearchRoot = root;
  return root;
}

void EndSearchStep(TSearchNode* root) {
  FreeSearchNodes(root);
  SearchRoot = nullptr;
}
