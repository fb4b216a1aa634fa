// Small services beside the key resolution: connection sizes, clearing
// every occupancy grid, and the teacher-assignment row of a chosen teacher.
#include <algorithm>

#include "kernel/availability.h"
#include "kernel/field_text.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model_ranges.h"
#include "kernel/room_loads.h"

namespace {

constexpr int MemberListLimit = 100;

// Writes -1 to the first `slots` entries of each grid, so further layers of a room stay as they
// were. Records whose Id is outside the capacity, such as empty ones with NoneId, are skipped.
void ClearFirstLayers(TEntityRec* records, int count, int capacity, int slots) {
  if (!records) return;
  for (int i = 0; i < std::clamp(count, 0, capacity); ++i) {
    int* grid = GridOf(records[i]);
    if (grid && records[i].Id >= 0 && records[i].Id < capacity) std::fill(grid, grid + slots, -1);
  }
}

// The first teacher-assignment row of the subject for the group's level
// and course; -1 when none.
int RowForGroup(int subject, const TEntityRec& group) {
  // Offsets 2 and 8 are those of Level() and Course(), which cannot be called on a const group.
  const FieldText<6> level(group.Name + 2, 5);
  const FieldText<4> course(group.Name + 8, 3);
  for (int r = 0; r < TeacherAssignmentRows(); ++r) {
    const TTeacherAssignmentRec& row = TeacherAssignments[r];
    if (row.Subject == subject && FieldText<6>(row.Level) == level.c_str() &&
        FieldText<5>(row.Course) == course.c_str())
      return r;
  }
  return -1;
}

// Counts in the first matching entry and returns, so a teacher listed twice in a row is counted
// once.
void CountChosenTeacher(TTeacherAssignmentRec& row, int teacher) {
  for (int k = 0; k < 10; ++k) {
    if (!IsRealTeacher(row.Teachers[k]) || row.Teachers[k] != teacher) continue;
    if (row.Used[k] < 255) ++row.Used[k];
    return;
  }
}

}  // namespace

float ConnectionSizeOf(int connection) {
  if (!Connections || connection < 0 || connection >= ConnectionTableSize) return 0;
  const TConnectionRec& c = Connections[connection];
  const int* list = MembersOf(c);
  if (!list) return 0;
  // The block size bounds the walk in case the -1 is absent: a block of 12 bytes allows three
  // entries.
  const int listed = static_cast<int>(HandleBlockSize(c.Members) / sizeof(int));
  const int limit = std::min(MemberListLimit, listed);
  int n = 0;
  while (n < limit && list[n] != -1) ++n;
  return static_cast<float>(n);
}

// The room loads are recounted last, once the room grids have been cleared.
void ClearAllOccupancy() {
  const int slots = CurrentWeek().slots;
  ClearFirstLayers(Teachers, TeacherCount, TeacherCapacity, slots);
  ClearFirstLayers(Groups, GroupCount, GroupCapacity, slots);
  ClearFirstLayers(Rooms, RoomCount, RoomCapacity, slots);
  RecountRoomLoads();
}

// Acts on a placed session whose line leaves the teacher open and which has no real reassigned
// teacher; otherwise TeacherRow stays as it is.
void LinkChosenTeacherRow(int session) {
  TSessionRec* s = SessionAt(session);
  if (!s || s->Assignment == NoneId || s->Start == -1 || s->Teacher < ChooseId ||
      s->ReassignedTeacher < ChooseId)
    return;
  // Only lower-numbered sessions are searched, so call this in ascending order. If sessions 4 and
  // 7 share line and chosen teacher, 4 finds the row and raises the count, and 7 copies the row
  // and returns before counting again.
  for (int i = 0; i < session; ++i) {
    if (Sessions[i].Assignment == s->Assignment && Sessions[i].ChosenTeacher == s->ChosenTeacher) {
      s->TeacherRow = Sessions[i].TeacherRow;
      return;
    }
  }
  const TAssignmentRec* a = AssignmentAt(s->Assignment);
  if (!a || a->TeacherCode[0] != '*' || !IsRealGroup(a->Group)) return;
  const int row = RowForGroup(a->Subject, Groups[a->Group]);
  if (row < 0) return;
  s->TeacherRow = row;
  CountChosenTeacher(TeacherAssignments[row], s->ChosenTeacher);
}
