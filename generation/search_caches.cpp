#include "generation/search_caches.h"

#include <array>
#include <cstring>
#include <vector>

#include "kernel/availability.h"
#include "kernel/model.h"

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

TCellCache* EntityCache(const TEntityRec* array) {
  if (array == Groups) return &groupCells;
  if (array == Teachers) return &teacherCells;
  if (array == Rooms) return &roomCells;
  return nullptr;
}

int CapacityOf(const TEntityRec* array) {
  if (array == Groups) return GroupCapacity;
  if (array == Teachers) return TeacherCapacity;
  return RoomCapacity;
}

}  // namespace

void ResetSearchCaches() {
  for (TCellCache* c : {&lessonCells, &candidateClasses, &groupCells, &teacherCells, &roomCells})
    c->Reset();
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
  return cache->Get(index, CapacityOf(array), [&](char* cells) {
    std::memcpy(cells, array[index].Availability, SlotsPerWeek);
    ApplyConditions(cells, array[index].Conditions, 1);
  });
}
