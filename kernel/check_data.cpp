/*
 * Resolves the assignment keys, then fills the class-hour tables, the order entries and the
 * connection weights. A failed resolution ends the run before any table is written. A table whose
 * pointer is null is skipped.
 */
#include "kernel/check_data.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "kernel/availability.h"
#include "kernel/class_hours.h"
#include "kernel/difficulty_tables.h"
#include "kernel/key_resolution.h"
#include "kernel/model_ranges.h"

namespace {

void FillClassHours(int* table, const TEntityRec* records, int count, int capacity,
                    unsigned char kind) {
  if (!table || !records) return;
  TClassHoursOfKind hours(kind);
  // A count above the capacity is cut to it, and empty records leave their table entry as it was.
  for (int i = 0; i < std::clamp(count, 0, capacity); ++i)
    if (records[i].Id != NoneId) table[i] = hours.Of(i);
}

int FreeSlotsOf(const TAssignmentRec& a) {
  char week[SlotsPerWeek];
  std::memset(week, '.', sizeof week);
  BuildAssignmentAvailability(&a, week, 0);
  return CountUsableSlots(week, nullptr);
}

// The lines of a connection share its availability (all of its lines
// merged): it is counted once for them all.
void FillOrderEntries() {
  if (!AssignmentOrder) return;
  std::unordered_map<int, int> connectionSlots;
  for (int i = 0; i < AssignmentLines(); ++i) {
    TOrderEntry& entry = AssignmentOrder[i];
    entry.Assignment = i;
    const TAssignmentRec& a = Assignments[i];
    if (a.Id == NoneId) continue;
    if (!InConnectionTable(a.Connection)) {
      entry.FreeSlots = FreeSlotsOf(a);
      continue;
    }
    const auto [known, added] = connectionSlots.try_emplace(a.Connection, 0);
    if (added) known->second = FreeSlotsOf(a);
    entry.FreeSlots = known->second;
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
  // The flag is clear only while the class hours are summed; the early return above leaves it set
  // as well.
  KeysDirty = 1;
  FillOrderEntries();
  if (ConnectionSizeWeight)
    for (int c = 1; c < ConnectionTableSize; ++c) ConnectionSizeWeight[c] = ConnectionSizeOf(c);
  return 1;
}
