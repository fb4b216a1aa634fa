// Where the placed sessions lay when the clash removal began: for each
// group, teacher and room (as the removal reads them, a chosen one
// included), the sessions in each half slot. Sessions only leave their
// places during the removal, so every session that can still meet a given
// one is found here; the caller checks each again.
#pragma once

#include <cstdint>
#include <vector>

class TClashOccupancy {
 public:
  // Sessions 0..sessions - 1.
  explicit TClashOccupancy(int sessions);

  // Calls visit(y) for every session that took x's group, teacher or room
  // at one of x's half slots, x included; once for each slot and entity
  // they share.
  template <typename Visit>
  void ForEachSharer(int x, Visit visit) const {
    for (const TEntry& key : KeysOf(x))
      for (auto [at, end] = Range(key.key); at != end; ++at) visit(at->session);
  }
  // The sessions in the room at one of x's half slots, x included, once
  // for each slot they share.
  std::vector<int> InRoom(int room, int x) const;

 private:
  struct TEntry {
    std::uint64_t key;
    int session;
    bool operator<(const TEntry& other) const {
      return key != other.key ? key < other.key : session < other.session;
    }
  };
  using TIterator = std::vector<TEntry>::const_iterator;

  // The keys of x's entities at each of its half slots, as x took them.
  static std::vector<TEntry> KeysOf(int x);
  std::pair<TIterator, TIterator> Range(std::uint64_t key) const;

  std::vector<TEntry> entries_;  // sorted
};
