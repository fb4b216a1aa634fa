/*
 * Builds, undoes and frees the tree of a displacement search and counts which rings it holds.
 * NewNodeBlock gives an empty block, SetNodeSession puts rings into it, and UndoSubtree reverts
 * the moves its nodes record. The counts in inTree stay right only while Session is changed
 * through SetNodeSession and blocks are released through FreeSearchNodes.
 */
#include "generation/search_nodes.h"

#include <cstring>
#include <vector>

#include "generation/generation_window.h"
#include "generation/ring_index.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "generation/session_terms.h"
#include "kernel/handles.h"

TSearchNode* SearchRoot = nullptr;
signed char CurrentPowerLevel = 0;
signed char CurrentMinSessionsLevel = 0;
int TreeClash = 0;

namespace {

// Per session, how many nodes of the live blocks hold a ring it belongs
// to: a ring is in the tree when its head's entry is not 0.
std::vector<int> inTree;

void CountInTree(int session, int step) {
  if (session < 0) return;
  if (inTree.size() < static_cast<size_t>(SessionCapacity)) inTree.resize(SessionCapacity, 0);
  // Counting every member of the ring lets TreeHasChain look up whichever member it is given.
  ForEachRingMember(session, [&](int m) {
    inTree[m] += step;
    return true;
  });
}

}  // namespace

void SetNodeSession(TSearchNode& node, int session) {
  CountInTree(node.Session, -1);
  node.Session = session;
  CountInTree(session, 1);
}

TSearchNode* NewNodeBlock() {
  auto* block = static_cast<TSearchNode*>(ModelAlloc(sizeof(TSearchNode) * NodesPerBlock));
  if (!block) return nullptr;
  std::memset(block, 0, sizeof(TSearchNode) * NodesPerBlock);
  for (int i = 0; i < NodesPerBlock; ++i) block[i].Session = -1;
  // A fixed 200 is counted, not the bytes requested: with 8-byte pointers and 4-byte ints a block
  // takes 320. FreeSearchNodes must subtract the same constant.
  SearchMemory += NodeBlockBytes;
  return block;
}

void FreeSearchNodes(TSearchNode* block) {
  if (!block) return;
  for (int i = 0; i < NodesPerBlock; ++i) {
    FreeSearchNodes(block[i].Children);
    CountInTree(block[i].Session, -1);
  }
  ModelFree(block);
  SearchMemory -= NodeBlockBytes;
}

void SetUpRootBlock(TSearchNode* block, int session, int previousSlot) {
  for (int i = 0; i < NodesPerBlock; ++i) {
    // Takes the old ring out of the count before the next line overwrites the node.
    SetNodeSession(block[i], -1);
    // Child pointers are dropped without being freed, so the block must not have children yet.
    block[i] = {-1, -1, -1, nullptr, nullptr};
  }
  SetNodeSession(block[0], RingHead(session));
  block[0].FromSlot = previousSlot;
}

void TreeHasChain(const TSearchNode* block, int session) {
  // The count covers all live blocks; block itself is only tested for null. TreeClash is set here
  // but not cleared.
  if (block && SessionAt(session) && static_cast<size_t>(session) < inTree.size() && inTree[session] > 0)
    TreeClash = 1;
}

void UndoSubtree(TSearchNode* block) {
  // All placements go before any ring returns, because a ring's old slot may be covered by one
  // placed elsewhere in the subtree.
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
    // A ring that had no slot before the search stays unplaced.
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
