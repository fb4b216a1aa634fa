#include "generation/ring_index.h"

#include <algorithm>
#include <vector>

#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

constexpr int Unknown = -2;

int openScopes = 0;

// Per session; sized once per run, so the search allocates nothing.
struct TRingIndex {
  std::vector<int> head, id, size;

  void Clear() {
    head.assign(static_cast<size_t>(std::max(SessionCapacity, 0)), Unknown);
    id.assign(head.size(), Unknown);
    size.assign(head.size(), Unknown);
  }
  bool Covers(int s) const { return s >= 0 && s < static_cast<int>(head.size()) && SessionAt(s); }
} index;

int WalkSize(int session) {
  int n = 0;
  ForEachRingMember(session, [&](int) {
    ++n;
    return true;
  });
  return n;
}

// Walks the ring once: a ring that comes back to session gives all its
// members its lowest index as their number; any other gets -1 for session.
void Number(int session) {
  static std::vector<int> members;  // kept: no allocation once it has grown
  members.clear();
  bool closed = false;
  ForEachRingMember(session, [&](int m) {
    members.push_back(m);
    const int next = Sessions[m].Next;
    closed = next == session;
    return true;
  });
  if (!closed) {
    index.id[session] = -1;
    return;
  }
  int lowest = session;
  for (int m : members) lowest = std::min(lowest, m);
  for (int m : members) {
    index.id[m] = lowest;
    index.size[m] = static_cast<int>(members.size());
  }
}

}  // namespace

TRingIndexScope::TRingIndexScope() {
  if (openScopes++ == 0) index.Clear();
}

// Closed, the index is not read again before the next run clears it.
TRingIndexScope::~TRingIndexScope() { --openScopes; }

void ForgetRingIndex() {
  if (openScopes > 0) index.Clear();
}

int RingHead(int session) {
  if (openScopes == 0 || !index.Covers(session)) return ChainHead(session);
  int& head = index.head[session];
  if (head == Unknown) head = ChainHead(session);
  return head;
}

int RingId(int session) {
  if (openScopes == 0 || !index.Covers(session)) return -1;
  if (index.id[session] == Unknown) Number(session);
  return index.id[session];
}

int RingSize(int session) {
  if (RingId(session) < 0) return WalkSize(session);
  return index.size[session];
}
