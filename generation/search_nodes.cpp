#include "generation/search_nodes.h"

#include <cstring>

#include "generation/generation_window.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "generation/session_terms.h"
#include "kernel/handles.h"

TSearchNode* SearchRoot = nullptr;
signed char CurrentPowerLevel = 0;
signed char CurrentMinSessionsLevel = 0;
int TreeClash = 0;

TSearchNode* NewNodeBlock() {
  auto* block = static_cast<TSearchNode*>(ModelAlloc(sizeof(TSearchNode) * NodesPerBlock));
  if (!block) return nullptr;
  std::memset(block, 0, sizeof(TSearchNode) * NodesPerBlock);
  SearchMemory += NodeBlockBytes;
  return block;
}

void FreeSearchNodes(TSearchNode* block) {
  if (!block) return;
  for (int i = 0; i < NodesPerBlock; ++i) FreeSearchNodes(block[i].Children);
  ModelFree(block);
  SearchMemory -= NodeBlockBytes;
}

void SetUpRootBlock(TSearchNode* block, int session, int previousSlot) {
  block[0] = {ChainHead(session), previousSlot, -1, nullptr, nullptr};
  for (int i = 1; i < NodesPerBlock; ++i) block[i] = {-1, -1, -1, nullptr, nullptr};
}

void TreeHasChain(const TSearchNode* block, int session) {
  for (int i = 0; i < NodesPerBlock; ++i) {
    if (session != -1 && SameChain(block[i].Session, session)) {
      TreeClash = 1;
      return;
    }
    if (block[i].Children) TreeHasChain(block[i].Children, session);
  }
}

void UndoSubtree(TSearchNode* block) {
  RemoveSubtreePlacements(block);
  RestoreSubtreePlacements(block);
}

void RemoveSubtreePlacements(TSearchNode* block) {
  for (int i = 0; i < NodesPerBlock; ++i)
    if (block[i].Session >= 0 && block[i].ToSlot != -1) {
      RemoveChain(block[i].Session);
      InvalidateMiniGrid();
    }
  for (int i = 0; i < NodesPerBlock; ++i)
    if (block[i].Children) RemoveSubtreePlacements(block[i].Children);
}

void RestoreSubtreePlacements(TSearchNode* block) {
  for (int i = 0; i < NodesPerBlock; ++i) {
    const TSearchNode& node = block[i];
    if (node.Session < 0 || node.FromSlot == -1) continue;
    ForEachRealMember(node.Session, [](int m) {
      Sessions[m].ChosenRoom = Sessions[m].SavedRoom;
      Sessions[m].ChosenTeacher = Sessions[m].SavedTeacher;
    });
    PlaceChain(node.Session, node.FromSlot);
    UnlockChain(node.Session);
    InvalidateMiniGrid();
  }
  for (int i = 0; i < NodesPerBlock; ++i)
    if (block[i].Children) RestoreSubtreePlacements(block[i].Children);
}
