/*
 * Keeps one sorted list of key and session pairs, where a key joins entity kind, entity and half
 * slot, and finds the sessions of a key by binary search. The list is filled once in the
 * constructor and not updated when sessions move, while queries read the current Start of the
 * session asked about.
 */
#include "kernel/checks/clash_occupancy.h"

#include <algorithm>

#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"

namespace {

enum TKind : std::uint64_t { GroupKind, TeacherKind, RoomKind };

// The slot fills the low 16 bits, the entity the next 32 and the kind those above: teacher 3 at
// slot 20 has 196628 below its kind bits. A negative entity would spill into the kind, so KeysOf
// skips those.
std::uint64_t Key(TKind kind, int entity, int slot) {
  return (static_cast<std::uint64_t>(kind) << 48) | (static_cast<std::uint64_t>(entity) << 16) |
         static_cast<std::uint64_t>(slot);
}

// The half slots a placed session takes for the clash rule: one for a
// session of no length, which meets whatever lies over its start.
struct TSlots {
  int from, to;
};

TSlots SlotsOf(const TSessionRec& s) { return {s.Start, s.Start + std::max<int>(s.Length, 1)}; }

}  // namespace

TClashOccupancy::TClashOccupancy(int sessions) {
  for (int x = 0; x < sessions; ++x)
    if (Sessions[x].Start >= 0) {
      const std::vector<TEntry> keys = KeysOf(x);
      entries_.insert(entries_.end(), keys.begin(), keys.end());
    }
  std::sort(entries_.begin(), entries_.end());
}

std::vector<TClashOccupancy::TEntry> TClashOccupancy::KeysOf(int x) {
  const TSessionRec& s = Sessions[x];
  std::vector<TEntry> keys;
  if (s.Start < 0) return keys;
  const TSlots slots = SlotsOf(s);
  const std::pair<TKind, int> entities[] = {
      {GroupKind, CarriedGroup(s)}, {TeacherKind, CarriedTeacher(s, true)}, {RoomKind, CarriedRoom(s, true)}};
  for (const auto& [kind, entity] : entities)
    if (entity >= 0)
      for (int slot = slots.from; slot < slots.to; ++slot) keys.push_back({Key(kind, entity, slot), x});
  return keys;
}

std::pair<TClashOccupancy::TIterator, TClashOccupancy::TIterator> TClashOccupancy::Range(
    std::uint64_t key) const {
  // Session -1 sorts before every real index, so the search lands on the key's first entry; an
  // absent key gives an empty range.
  const auto from = std::lower_bound(entries_.begin(), entries_.end(), TEntry{key, -1});
  auto to = from;
  while (to != entries_.end() && to->key == key) ++to;
  return {from, to};
}

std::vector<int> TClashOccupancy::InRoom(int room, int x) const {
  std::vector<int> sessions;
  // Start is not tested here as it is in KeysOf, so x must be placed.
  const TSlots slots = SlotsOf(Sessions[x]);
  for (int slot = slots.from; slot < slots.to; ++slot)
    for (auto [at, end] = Range(Key(RoomKind, room, slot)); at != end; ++at) sessions.push_back(at->session);
  return sessions;
}
