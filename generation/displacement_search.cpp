/*
 * Places rings by depth-first search with undo. SearchDisplacements walks a block of nodes,
 * PlaceNode tries the slots of one node, and Displace moves the rings in the way into a child
 * block and calls SearchDisplacements again with one less depth. Success leaves the rings placed
 * and locked with their nodes still linked; failure makes Displace restore the position before the
 * next slot is tried. The levels share the session table, the node tree and the run-control
 * globals, so each change must be undone in reverse order.
 */
#include "generation/displacement_search.h"

#include <algorithm>
#include <array>
#include <deque>

#include "generation/candidate_slots.h"
#include "generation/combinations.h"
#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/ring_index.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "generation/search_nodes.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/window_services.h"

namespace {

// Only depth changes on the way down; the other four values are handed on as received.
struct TLevels {
  int depth, p, t, c, f;
};

// Candidate lists for the nested calls, kept for the whole run: one per
// level of recursion, taken and given back in stack order.
class TCandidateList {
 public:
  TCandidateList() {
    if (pool.size() <= depth) pool.emplace_back();
    list_ = pool[depth++].data();
    // The array still holds the slots of its last use, so it is emptied before anyone reads it.
    std::fill(list_, list_ + SlotsPerWeek, -1);
  }
  ~TCandidateList() { --depth; }
  // A copy would lower depth a second time on destruction and hand an outer level's array to a
  // nested call.
  TCandidateList(const TCandidateList&) = delete;
  TCandidateList& operator=(const TCandidateList&) = delete;
  int* data() { return list_; }

 private:
  // A deque keeps its elements in place when it grows at the end, so the pointers held by outer
  // levels stay valid.
  static inline std::deque<std::array<int, SlotsPerWeek>> pool;
  static inline size_t depth = 0;
  int* list_;
};

bool ClashesWithTree(const int* list) {
  // The result of the TreeHasChain calls is read from this global, so a value left by an earlier
  // check must go first.
  TreeClash = 0;
  if (!SearchRoot) return false;
  for (int i = 0; i < NodesPerBlock; ++i)
    if (list[i] != -1) TreeHasChain(SearchRoot, list[i]);
  return TreeClash != 0;
}

// At this depth a complete solution is stored and then handled as a failure, which makes the
// search go on to further combinations.
bool AtTopOfAdvancedSearch(int depth) { return AdvancedGeneration && depth == CurrentPowerLevel; }

// The rings in the way leave, the node's ring takes the slot and the
// displaced rings are placed again one level deeper. True on success.
bool Displace(TSearchNode* block, TSearchNode& node, int slot, const int* list, const TLevels& l,
              bool& gaveUp) {
  // Running out of nodes is noticed before any ring has moved, so there is nothing to undo. gaveUp
  // tells PlaceNode to leave its loop instead of trying the next slot.
  TSearchNode* children = NewNodeBlock();
  if (!children) {
    ShowOutOfMemory("EN RECURRE 2");
    GenerationState = RunSkip;
    CurrentSession = SearchAbandoned;
    gaveUp = true;
    return false;
  }
  node.Children = children;
  for (int i = 0; i < NodesPerBlock; ++i) {
    children[i] = {-1, -1, -1, nullptr, block};
    SetNodeSession(children[i], list[i]);
  }
  for (int i = 0; i < NodesPerBlock; ++i) {
    if (children[i].Session < 0) continue;
    // FromSlot remembers where the ring stood; PlaceNode strikes that slot from the ring's
    // candidates one level down.
    children[i].FromSlot = RemoveChain(children[i].Session);
    InvalidateMiniGrid();
    ForEachRealMember(children[i].Session, [](int m) {
      Sessions[m].SavedRoom = Sessions[m].ChosenRoom;
      Sessions[m].SavedTeacher = Sessions[m].ChosenTeacher;
    });
  }
  PlaceChain(node.Session, slot);
  InvalidateMiniGrid();
  LockChain(node.Session);
  node.ToSlot = slot;
  // The node's ring stays placed and locked during the nested search and is unlocked only if that
  // search fails.
  int r = SearchDisplacements(children, l.depth - 1, l.p, l.t, l.c, l.f);
  if (r == 1 && AtTopOfAdvancedSearch(l.depth)) {
    StoreCombination(block);
    r = 0;
  }
  if (r == 1) return true;
  // The node's ring leaves first because it stands where displaced rings were. The subtree is
  // undone before its nodes are freed, since the undo works from them.
  RemoveChain(node.Session);
  UnlockChain(node.Session);
  InvalidateMiniGrid();
  UndoSubtree(children);
  FreeSearchNodes(children);
  node.Children = nullptr;
  node.ToSlot = -1;
  return false;
}

// Tries the node's candidate slots in order; true when its ring was placed.
bool PlaceNode(TSearchNode* block, TSearchNode& node, int* candidates, const TLevels& l) {
  CandidateSlots(node.Session, candidates);
  const int slots = WeekSlots();
  // A displaced ring may not simply return to the slot it was driven from.
  std::replace(candidates, candidates + slots, node.FromSlot, -1);
  int list[DisplacementListSize];
  for (int k = 0; k < slots; ++k) {
    if (GenerationState != RunGoing) return false;
    const int slot = candidates[k];
    if (slot == -1) continue;
    int u = EvaluatePosition(node.Session, slot, l.p, l.t, l.c, l.f, list);
    // Moving a ring that already belongs to the current tree would disturb a step the search still
    // relies on, so such a slot is refused.
    if (u >= 1 && u <= 10 && ClashesWithTree(list)) u = SlotImpossible;
    // At depth 0 only a free slot will do, as nothing may be displaced any more. Once the
    // combination store is full, the remaining candidates are skipped.
    if (u > 10 || (u > 0 && l.depth == 0) || (AdvancedGeneration && CombinationCount >= StoredCombinations))
      continue;
    if (u == 0) {
      node.ToSlot = slot;
      PlaceChain(node.Session, slot);
      if (AtTopOfAdvancedSearch(l.depth)) {
        StoreCombination(block);
        RemoveChain(node.Session);
        continue;
      }
      InvalidateMiniGrid();
      LockChain(node.Session);
      return true;
    }
    bool gaveUp = false;
    if (Displace(block, node, slot, list, l, gaveUp)) return true;
    if (gaveUp) return false;
  }
  return false;
}

// Whether a member of head's ring is among the first NodesPerBlock
// entries of the list.
bool RingListed(const int* list, int head) {
  const int id = RingId(head);
  if (id >= 0)
    return std::any_of(list, list + NodesPerBlock, [&](int e) { return e >= 0 && RingId(e) == id; });
  bool present = false;
  // The walk must end at the first hit, because a further member would overwrite present.
  ForEachRingMember(head, [&](int m) {
    present = std::find(list, list + NodesPerBlock, m) != list + NodesPerBlock;
    return !present;
  });
  return present;
}

}  // namespace

// An empty block counts as solved. A node already placed is not retried when a later one fails;
// the block fails as a whole and Displace, one level up, takes it back.
int SearchDisplacements(TSearchNode* block, int depth, int p, int t, int c, int f) {
  if (GenerationState == RunStop && CurrentSession != SearchAbandoned) CurrentSession = SearchAbandoned;
  if (!WeekFitsGrids()) return 0;
  bool placed[NodesPerBlock];
  std::fill(placed, placed + NodesPerBlock, true);
  TCandidateList candidates;
  // This counter must fall by the same amount at the end, so no return may be added in between.
  SearchMemory += 4 * DayCount * HourCount;
  const TLevels levels{depth, p, t, c, f};
  for (int j = 0; j < NodesPerBlock; ++j) {
    TSearchNode& node = block[j];
    if (node.Session == -1) continue;
    if (j >= 1 && !placed[j - 1]) {
      placed[j] = false;
      continue;
    }
    placed[j] = PlaceNode(block, node, candidates.data(), levels);
  }
  SearchMemory -= 4 * DayCount * HourCount;
  return std::all_of(placed, placed + NodesPerBlock, [](bool b) { return b; }) ? 1 : 0;
}

// Several members of one ring can be in the way; storing the head and checking the whole ring
// enters it just once.
int CollectDisplacedChain(int* list, int session) {
  const int head = RingHead(session);
  if (RingListed(list, head)) return 0;
  int* free = std::find(list, list + DisplacementListSize, -1);
  if (free == list + DisplacementListSize) return 0;
  *free = head;
  return 1;
}
