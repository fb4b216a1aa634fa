#include "generation/search_caches.h"

#include <array>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/availability.h"
#include "kernel/model.h"
#include "kernel/room_loads.h"
#include "kernel/text_helpers.h"

namespace {

using TCells = std::array<char, SlotsPerWeek>;

// Cells built on first use, one entry per index.
struct TCellCache {
  std::vector<TCells> cells;
  std::vector<bool> ready;

  void Reset() {
    cells.clear();
    ready.clear();
  }
  template <typename Build>
  const char* Get(int index, int capacity, Build build) {
    if (index < 0 || index >= capacity) return nullptr;
    if (cells.empty()) {
      cells.resize(static_cast<size_t>(capacity));
      ready.assign(static_cast<size_t>(capacity), false);
    }
    if (!ready[index]) {
      build(cells[index].data());
      ready[index] = true;
    }
    return cells[index].data();
  }
};

TCellCache lessonCells, candidateClasses, groupCells, teacherCells, roomCells;

// Index lists built on first use, one per assignment.
struct TListCache {
  std::vector<std::vector<int>> lists;
  std::vector<bool> ready;

  void Reset() {
    lists.clear();
    ready.clear();
  }
  template <typename Build>
  const std::vector<int>& Get(int index, Build build) {
    static const std::vector<int> none;
    if (index < 0 || index >= AssignmentCapacity) return none;
    if (lists.empty()) {
      lists.resize(static_cast<size_t>(AssignmentCapacity));
      ready.assign(static_cast<size_t>(AssignmentCapacity), false);
    }
    if (!ready[index]) {
      build(lists[index]);
      ready[index] = true;
    }
    return lists[index];
  }
};

TListCache matchingRooms, firstCodeRooms, assignmentSessions;

template <size_t N>
std::string FieldString(const char (&field)[N]) {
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
    for (int c = 0; c < codes; ++c)
      if (WildcardMatch(patterns[c].c_str(), abbrev.c_str(), 0)) rooms.push_back(r);
  }
}

TCellCache* EntityCache(const TEntityRec* array) {
  if (array == Groups) return &groupCells;
  if (array == Teachers) return &teacherCells;
  if (array == Rooms) return &roomCells;
  return nullptr;
}

}  // namespace

void ResetSearchCaches() {
  for (TCellCache* c : {&lessonCells, &candidateClasses, &groupCells, &teacherCells, &roomCells})
    c->Reset();
  for (TListCache* c : {&matchingRooms, &firstCodeRooms, &assignmentSessions}) c->Reset();
  // The data module empties a deleted room's grid in place.
  RecountRoomLoads();
}

const char* LessonCells(int assignment) {
  return lessonCells.Get(assignment, AssignmentCapacity, [&](char* cells) {
    std::memset(cells, '.', SlotsPerWeek);
    MergeConditions(cells, Assignments[assignment].Conditions, 0);
    MergeConditions(cells, Assignments[assignment].Conditions, 1);
  });
}

const char* CandidateClasses(int assignment) {
  return candidateClasses.Get(assignment, AssignmentCapacity, [&](char* cells) {
    std::memset(cells, '.', SlotsPerWeek);
    BuildAssignmentAvailability(&Assignments[assignment], cells, 0);
    BuildAssignmentAvailability(&Assignments[assignment], cells, 1);
  });
}

const char* EntityCells(const TEntityRec* array, int index) {
  TCellCache* cache = EntityCache(array);
  if (!cache) return nullptr;
  return cache->Get(index, EntityCapacity(array), [&](char* cells) {
    std::memcpy(cells, array[index].Availability, SlotsPerWeek);
    ApplyConditions(cells, array[index].Conditions, 1);
  });
}

const std::vector<int>& MatchingRooms(int assignment) {
  return matchingRooms.Get(assignment, [&](std::vector<int>& rooms) {
    AppendRoomsMatching(Assignments[assignment], std::size(Assignments[assignment].RoomCodes), rooms);
  });
}

const std::vector<int>& FirstCodeRooms(int assignment) {
  return firstCodeRooms.Get(assignment, [&](std::vector<int>& rooms) {
    AppendRoomsMatching(Assignments[assignment], 1, rooms);
  });
}

const std::vector<int>& AssignmentSessions(int assignment) {
  return assignmentSessions.Get(assignment, [&](std::vector<int>& sessions) {
    for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
      if (Sessions[i].Assignment == assignment) sessions.push_back(i);
  });
}

void ForgetAssignmentSessions() { assignmentSessions.Reset(); }
