/*
 * Owns the tables behind the difficulty order and manages them in three groups with separate
 * lifetimes: kept tables, ratio tables and AssignmentOrder. Both allocators free their old tables
 * first and size the new ones from the current entity counts, so a changed count needs a new
 * allocation before the tables are indexed by it.
 */
#include "kernel/difficulty_tables.h"

#include <algorithm>

#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/window_services.h"

TRoomUse* RoomUseTable = nullptr;
int* TeacherPupilTable = nullptr;
int* TeacherHoursTable = nullptr;
int* GroupHoursTable = nullptr;
int* RoomHoursTable = nullptr;
unsigned char* GroupWeightLevel = nullptr;
float* GroupLoadRatio = nullptr;
float* TeacherLoadRatio = nullptr;
float* RoomLoadRatio = nullptr;
float* ConnectionSizeWeight = nullptr;
TOrderEntry* AssignmentOrder = nullptr;

namespace {

constexpr int Spare = 5;

template <typename T>
void Free(T*& table) {
  // ModelFree must accept null, since the first allocation frees tables that were never allocated.
  // Clearing the pointer lets the free functions run repeatedly and in any order.
  ModelFree(table);
  table = nullptr;
}

// A table of no entries still gets a block, so readers never meet null.
template <typename T>
bool Allocate(T*& table, int entries, const char* place) {
  table = static_cast<T*>(ModelAlloc(sizeof(T) * std::max(entries, 1)));
  if (table) return true;
  ShowOutOfMemory(place);
  return false;
}

// A negative count becomes 0 before Spare is added, so such a table still gets all 5 spare
// entries.
int Count(int count) { return std::max(count, 0); }

}  // namespace

int AllocateKeptTables() {
  // All old copies go first: none sized for other counts stays behind a failure.
  FreeKeptTables();
  // The chain stops at the first failure; the tables after it stay null because all were freed
  // above.
  return Allocate(RoomUseTable, Count(RoomCount) + Spare, "EN NUMERAR 6") &&
         Allocate(TeacherPupilTable, Count(TeacherCount), "EN NUMERAR 7") &&
         Allocate(TeacherHoursTable, Count(TeacherCount), "EN NUMERAR 8") &&
         Allocate(GroupHoursTable, Count(GroupCount), "EN NUMERAR 9") &&
         Allocate(RoomHoursTable, Count(RoomCount), "EN NUMERAR 10") &&
         Allocate(GroupWeightLevel, Count(GroupCount), "EN NUMERAR 11");
}

int AllocateOrderTables() {
  FreeRatioTables();
  FreeAssignmentOrder();
  const bool allocated =
      Allocate(GroupLoadRatio, Count(GroupCount) + Spare, "EN NUMERAR 1") &&
      Allocate(TeacherLoadRatio, Count(TeacherCount) + Spare, "EN NUMERAR 2") &&
      Allocate(RoomLoadRatio, Count(RoomCount) + Spare, "EN NUMERAR 3") &&
      Allocate(ConnectionSizeWeight, ConnectionTableSize, "EN NUMERAR 4") &&
      Allocate(AssignmentOrder, Count(AssignmentCount) + Spare, "EN NUMERAR 5");
  if (allocated) return 1;
  // Also right after a partial failure: tables not reached are still null, and the kept tables are
  // left alone.
  FreeRatioTables();
  FreeAssignmentOrder();
  return 0;
}

void FreeKeptTables() {
  Free(RoomUseTable);
  Free(TeacherPupilTable);
  Free(TeacherHoursTable);
  Free(GroupHoursTable);
  Free(RoomHoursTable);
  Free(GroupWeightLevel);
}

void FreeRatioTables() {
  Free(GroupLoadRatio);
  Free(TeacherLoadRatio);
  Free(RoomLoadRatio);
  Free(ConnectionSizeWeight);
}

void FreeAssignmentOrder() { Free(AssignmentOrder); }

void FreeDifficultyTables() {
  FreeKeptTables();
  FreeRatioTables();
  FreeAssignmentOrder();
}
