/*
 * Computes data per assignment or entity on first request and hands out the kept result until a
 * reset. Each accessor gives TIndexCache::Get an index, a capacity and a build lambda, which runs
 * once per index; an index out of range ends as null cells, an empty list or an empty condition
 * set. The builders read the model's global arrays, so a change there goes unnoticed until
 * ResetSearchCaches or, for the session lists alone, ForgetAssignmentSessions. Both free the
 * storage, so pointers and references into it must not be kept across them.
 */
#include "generation/search_caches.h"

#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "kernel/availability.h"
#include "kernel/model.h"
#include "kernel/room_loads.h"
#include "kernel/text_helpers.h"

namespace {

using TCells = std::array<char, SlotsPerWeek>;

// Values built on first use, one entry per index below a capacity. The
// entries are left unset until built: a run touches the memory of the
// indices it reads, not that of the whole capacity.
template <typename T>
struct TIndexCache {
  std::unique_ptr<T[]> values;
  std::vector<bool> ready;

  void Reset() {
    values.reset();
    ready.clear();
  }
  // Null for an index outside 0..capacity-1.
  template <typename Build>
  const T* Get(int index, int capacity, Build build) {
    if (index < 0 || index >= capacity) return nullptr;
    // The first call after a reset fixes the size, so the capacity must not grow before the next
    // Reset. List entries start as empty vectors, but cell arrays start with indeterminate bytes,
    // so their builders have to write all SlotsPerWeek cells.
    if (!values) {
      values = std::make_unique_for_overwrite<T[]>(static_cast<size_t>(capacity));
      ready.assign(static_cast<size_t>(capacity), false);
    }
    if (!ready[index]) {
      build(values[index]);
      // An empty list counts as built too, so an assignment without matches is not searched for
      // again.
      ready[index] = true;
    }
    return &values[index];
  }
};

using TCellCache = TIndexCache<TCells>;
using TListCache = TIndexCache<std::vector<int>>;
using TConditionCache = TIndexCache<TConditionSet>;

TCellCache lessonCells, candidateClasses, groupCells, teacherCells, roomCells;
TListCache matchingRooms, firstCodeRooms, assignmentSessions;
TConditionCache lessonConditions, groupConditions, teacherConditions, roomConditions;

const char* CellsOrNull(const TCells* cells) { return cells ? cells->data() : nullptr; }

// The static empty vector outlives the call, so the returned reference is valid even without a
// list.
const std::vector<int>& ListOrNone(const std::vector<int>* list) {
  static const std::vector<int> none;
  return list ? *list : none;
}

template <size_t N>
std::string FieldString(const char (&field)[N]) {
  // One byte more than the field, so that a field filling all N characters still ends in a zero.
  char text[N + 1] = {};
  std::memcpy(text, field, N);
  return text;
}

// Appends the rooms in use matching the first `codes` room codes.
void AppendRoomsMatching(const TAssignmentRec& a, int codes, std::vector<int>& rooms) {
  std::string patterns[std::size(a.RoomCodes)];
  for (int c = 0; c < codes; ++c) patterns[c] = FieldString(a.RoomCodes[c]);
  for (int r = 0; r < RoomCount && r < RoomCapacity; ++r) {
    if (Rooms[r].Id == NoneId) continue;
    const std::string abbrev = FieldString(Rooms[r].Abbrev);
    // No break after a match: a room 3 that matches codes 0 and 2 is listed as 3, 3.
    for (int c = 0; c < codes; ++c)
      if (WildcardMatch(patterns[c].c_str(), abbrev.c_str(), 0)) rooms.push_back(r);
  }
}

// The kind of entity is told by the address of its array, so array must be the start of Groups,
// Teachers or Rooms, not a pointer to a later record.
TCellCache* EntityCache(const TEntityRec* array) {
  if (array == Groups) return &groupCells;
  if (array == Teachers) return &teacherCells;
  if (array == Rooms) return &roomCells;
  return nullptr;
}

TConditionCache* ConditionCache(const TEntityRec* array) {
  if (array == Groups) return &groupConditions;
  if (array == Teachers) return &teacherConditions;
  if (array == Rooms) return &roomConditions;
  return nullptr;
}

}  // namespace

void ResetSearchCaches() {
  for (TCellCache* c : {&lessonCells, &candidateClasses, &groupCells, &teacherCells, &roomCells})
    c->Reset();
  for (TListCache* c : {&matchingRooms, &firstCodeRooms, &assignmentSessions}) c->Reset();
  for (TConditionCache* c : {&lessonConditions, &groupConditions, &teacherConditions, &roomConditions})
    c->Reset();
  // The data module empties a deleted room's grid in place.
  RecountRoomLoads();
}

const char* LessonCells(int assignment) {
  return CellsOrNull(lessonCells.Get(assignment, AssignmentCapacity, [&](TCells& cells) {
    cells.fill('.');
    MergeConditions(cells.data(), Assignments[assignment].Conditions, 0);
    MergeConditions(cells.data(), Assignments[assignment].Conditions, 1);
  }));
}

const char* CandidateClasses(int assignment) {
  return CellsOrNull(candidateClasses.Get(assignment, AssignmentCapacity, [&](TCells& cells) {
    cells.fill('.');
    BuildAssignmentAvailability(&Assignments[assignment], cells.data(), 0);
    BuildAssignmentAvailability(&Assignments[assignment], cells.data(), 1);
  }));
}

const char* EntityCells(const TEntityRec* array, int index) {
  TCellCache* cache = EntityCache(array);
  // Leaves before EntityCapacity is asked about an array that is none of the three.
  if (!cache) return nullptr;
  return CellsOrNull(cache->Get(index, EntityCapacity(array), [&](TCells& cells) {
    // The copy fills the whole entry, so no blanking is needed, and it must come before
    // ApplyConditions, whose result it would otherwise overwrite.
    std::memcpy(cells.data(), array[index].Availability, SlotsPerWeek);
    ApplyConditions(cells.data(), array[index].Conditions, 1);
  }));
}

const TConditionSet& LessonConditions(int assignment) {
  // One shared empty set, so that an index out of range still yields a valid reference.
  static const TConditionSet none{};
  const TConditionSet* set = lessonConditions.Get(assignment, AssignmentCapacity, [&](TConditionSet& c) {
    c = DecodeConditions(Assignments[assignment].Conditions);
  });
  return set ? *set : none;
}

const TConditionSet& EntityConditions(const TEntityRec* array, int index) {
  static const TConditionSet none{};
  TConditionCache* cache = ConditionCache(array);
  const TConditionSet* set = cache ? cache->Get(index, EntityCapacity(array), [&](TConditionSet& c) {
    c = DecodeConditions(array[index].Conditions);
  })
                                   : nullptr;
  return set ? *set : none;
}

const std::vector<int>& MatchingRooms(int assignment) {
  return ListOrNone(matchingRooms.Get(assignment, AssignmentCapacity, [&](std::vector<int>& rooms) {
    AppendRoomsMatching(Assignments[assignment], std::size(Assignments[assignment].RoomCodes), rooms);
  }));
}

const std::vector<int>& FirstCodeRooms(int assignment) {
  return ListOrNone(firstCodeRooms.Get(assignment, AssignmentCapacity, [&](std::vector<int>& rooms) {
    AppendRoomsMatching(Assignments[assignment], 1, rooms);
  }));
}

const std::vector<int>& AssignmentSessions(int assignment) {
  return ListOrNone(assignmentSessions.Get(assignment, AssignmentCapacity, [&](std::vector<int>& sessions) {
    // One pass over all sessions for each assignment asked about; adding them in index order keeps
    // the list ascending.
    for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
      if (Sessions[i].Assignment == assignment) sessions.push_back(i);
  }));
}

// Drops the lists of all assignments at once; a loop over a list from AssignmentSessions must not
// call this before it ends.
void ForgetAssignmentSessions() { assignmentSessions.Reset(); }
