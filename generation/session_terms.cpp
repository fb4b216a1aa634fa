/*
 * Resolves the raw fields of a session into what the search works with. One group of functions
 * picks the entity that counts for a session and hands out that entity's occupancy grid, so an
 * index of -1 passes straight through to a null grid. Another turns the global break hours into
 * day blocks and answers questions about them in half slots. The rest looks up abbreviations and
 * gives an empty string for an unusable index.
 */
#include "generation/session_terms.h"

#include <algorithm>

#include "kernel/field_text.h"

namespace {

// The range and reality checks come before the array is touched, so -1 from an Effective function
// is a valid argument.
const int* GridIn(const TEntityRec* array, bool (*isReal)(int), int index) {
  return index >= 0 && isReal(index) ? GridOf(array[index]) : nullptr;
}

}  // namespace

int EffectiveGroup(const TSessionRec& s) {
  return EffectiveEntity(Groups, IsRealGroup, s.ReassignedGroup, s.Group, NoneId, false, false);
}

int EffectiveTeacher(const TSessionRec& s, bool anyChosen) {
  return EffectiveEntity(Teachers, IsRealTeacher, s.ReassignedTeacher, s.Teacher, s.ChosenTeacher,
                         anyChosen, false);
}

int EffectiveRoom(const TSessionRec& s, bool anyChosen) {
  return EffectiveEntity(Rooms, IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom, anyChosen, false);
}

const int* GroupGrid(int group) { return GridIn(Groups, IsRealGroup, group); }
const int* TeacherGrid(int teacher) { return GridIn(Teachers, IsRealTeacher, teacher); }
const int* RoomGrid(int room) { return GridIn(Rooms, IsRealRoom, room); }

TDayBlocks CurrentDayBlocks() {
  TDayBlocks b{true, 0, {}};
  bool ended = false;
  // Break hours 3, 5, 0, 0 give breaks at half slots 6 and 10. With 3, 0, 5 the value after the
  // zero makes the whole pattern invalid.
  for (int h : BreakHours) {
    if (h == 0) {
      ended = true;
    } else if (ended) {
      return {false, 0, {}};
    } else {
      b.breaks[b.breakCount++] = h * 2;
    }
  }
  return b;
}

// With breaks at 6 and 10, position 7 lies in the block from 6 up to 10, and a position equal to a
// break starts the new block.
int TDayBlocks::BlockStart(int q) const {
  int start = 0;
  for (int i = 0; i < breakCount; ++i)
    if (breaks[i] <= q) start = std::max(start, breaks[i]);
  return start;
}

int TDayBlocks::BlockEnd(int q) const {
  int end = DaySlots();
  for (int i = 0; i < breakCount; ++i)
    if (breaks[i] > q) end = std::min(end, breaks[i]);
  return end;
}

bool TDayBlocks::SomeBlockAtLeast(int width) const {
  int start = 0;
  for (int i = 0; i < breakCount; ++i) {
    if (breaks[i] - start >= width) return true;
    start = breaks[i];
  }
  return DaySlots() - start >= width;
}

std::string EntityAbbrev(const TEntityRec* records, bool (*isReal)(int), int index) {
  return isReal(index) ? FieldText(records[index].Abbrev).c_str() : "";
}

std::string SubjectAbbrev(int subject) {
  const bool real = SubjectNames && subject >= 0 && subject < SubjectNameCapacity && subject < ChooseId;
  return real ? FieldText(SubjectNames[subject].Abbrev).c_str() : "";
}
