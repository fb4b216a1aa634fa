#include "kernel/check_data.h"

#include <algorithm>
#include <cstring>

#include "kernel/availability.h"
#include "kernel/class_hours.h"
#include "kernel/difficulty_tables.h"
#include "kernel/key_resolution.h"
#include "kernel/model_ranges.h"

namespace {

void FillClassHours(int* table, const TEntityRec* records, int count, int capacity,
                    unsigned char kind) {
  if (!table || !records) return;
  for (int i = 0; i < std::clamp(count, 0, capacity); ++i)
    if (records[i].Id != NoneId) table[i] = ClassHours(kind, i);
}

void FillOrderEntries() {
  if (!AssignmentOrder) return;
  for (int i = 0; i < AssignmentLines(); ++i) {
    TOrderEntry& entry = AssignmentOrder[i];
    entry.Assignment = i;
    if (Assignments[i].Id == NoneId) continue;
    char week[SlotsPerWeek];
    std::memset(week, '.', sizeof week);
    BuildAssignmentAvailability(&Assignments[i], week, 0);
    entry.FreeSlots = CountUsableSlots(week, nullptr);
  }
}

}  // namespace

int FillCheckTables() {
  KeysDirty = 1;
  if (!ResolveAssignmentKeys()) return 0;
  KeysDirty = 0;
  FillClassHours(GroupHoursTable, Groups, GroupCount, GroupCapacity, 1);
  FillClassHours(TeacherHoursTable, Teachers, TeacherCount, TeacherCapacity, 2);
  FillClassHours(RoomHoursTable, Rooms, RoomCount, RoomCapacity, 3);
  KeysDirty = 1;
  FillOrderEntries();
  if (ConnectionSizeWeight)
    for (int c = 1; c < ConnectionTableSize; ++c) ConnectionSizeWeight[c] = ConnectionSizeOf(c);
  return 1;
}
