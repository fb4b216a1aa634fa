// The tree of the displacement search: blocks of ten nodes, one node per
// ring the search places, a node's children the rings it displaced.
#pragma once

constexpr int NodesPerBlock = 10;
constexpr int NodeBlockBytes = 200;  // what a block counts in SearchMemory

struct TSearchNode {
  int Session;   // ring head; -1 = empty node
  int FromSlot;  // head slot before the search moved the ring; -1 none
  int ToSlot;    // head slot where the search placed it; -1 not placed
  TSearchNode* Children;  // block of the rings displaced for this one
  TSearchNode* Parent;    // block holding the parent node; null at the root
};

// Root block of the search that runs now; null between searches.
extern TSearchNode* SearchRoot;
extern signed char CurrentPowerLevel;
extern signed char CurrentMinSessionsLevel;
// Set by TreeHasChain when a ring to displace is already in the tree.
extern int TreeClash;

// A block of empty nodes (SearchMemory += 200); null when memory is short.
TSearchNode* NewNodeBlock();
// Frees a block and, depth first, all its child blocks (SearchMemory
// -= 200 each).
void FreeSearchNodes(TSearchNode* block);
// A root block: node 0 the ring of session, coming from previousSlot.
void SetUpRootBlock(TSearchNode* block, int session, int previousSlot);

// Gives a node its ring; the tree keeps count of the rings its live blocks
// hold, so that TreeHasChain need not walk it.
void SetNodeSession(TSearchNode& node, int session);
// Sets TreeClash when a node of the tree under block, the search's root,
// holds the ring of session.
void TreeHasChain(const TSearchNode* block, int session);
// Takes every placement of the subtree away, then puts every displaced
// ring back where it came from.
void UndoSubtree(TSearchNode* block);
void RemoveSubtreePlacements(TSearchNode* block);
void RestoreSubtreePlacements(TSearchNode* block);
