// The difficulty order of the assignment lines and the per-entity tables
// that the checks fill and the placement search reads.
#pragma once

#include <cstdint>

struct TOrderEntry {
  int32_t Assignment;
  int32_t FreeSlots;  // usable half slots of the line's combined availability
  float Weight;
};
static_assert(sizeof(TOrderEntry) == 12);

// Working state of the placement search, one per room.
struct TRoomUse {
  int32_t TakenBy;  // teacher holding the room within the ring tested; NoneId
  int32_t Slack;    // pupil capacity left; 30000 not a candidate, 29999 no limit
  int32_t Load;     // occupied slots of the room's first layer
};

// Kept from one OrderByDifficulty to the next.
extern TRoomUse* RoomUseTable;           // RoomCount + 5
extern int* TeacherPupilTable;           // TeacherCount
extern int* TeacherHoursTable;           // TeacherCount, class hours in half slots
extern int* GroupHoursTable;             // GroupCount
extern int* RoomHoursTable;              // RoomCount
extern unsigned char* GroupWeightLevel;  // GroupCount
// Alive while OrderByDifficulty runs.
extern float* GroupLoadRatio;        // GroupCount + 5: class hours / usable slots
extern float* TeacherLoadRatio;      // TeacherCount + 5
extern float* RoomLoadRatio;         // RoomCount + 5
extern float* ConnectionSizeWeight;  // 1000, by connection number
// From OrderByDifficulty to the end of BuildSessions.
extern TOrderEntry* AssignmentOrder;  // AssignmentCount + 5

// Each frees the old tables and allocates them zeroed, in order; on a
// failure the message is shown and 0 returned. The kept tables allocated
// so far stay; the order tables allocated so far are freed.
int AllocateKeptTables();
int AllocateOrderTables();

void FreeKeptTables();
void FreeRatioTables();  // the ratio tables and ConnectionSizeWeight
void FreeAssignmentOrder();
// Every table above (the model is freed).
void FreeDifficultyTables();
