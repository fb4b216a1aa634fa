#include "generation/session_terms.h"

#include <algorithm>

namespace {

const int* GridIn(const TEntityRec* array, bool (*isReal)(int), int index) {
  return index >= 0 && isReal(index) ? GridOf(array[index]) : nullptr;
}

}  // namespace

int EffectiveGroup(const TSessionRec& s) {
  if (IsRealGroup(s.ReassignedGroup)) return s.ReassignedGroup;
  return IsRealGroup(s.Group) ? s.Group : -1;
}

int EffectiveTeacher(const TSessionRec& s, bool anyChosen) {
  if (IsRealTeacher(s.ReassignedTeacher)) return s.ReassignedTeacher;
  if (IsRealTeacher(s.Teacher)) return s.Teacher;
  if ((anyChosen || s.Teacher == ChooseId) && IsRealTeacher(s.ChosenTeacher)) return s.ChosenTeacher;
  return -1;
}

int EffectiveRoom(const TSessionRec& s, bool anyChosen) {
  if (IsRealRoom(s.ReassignedRoom)) return s.ReassignedRoom;
  if (IsRealRoom(s.Room)) return s.Room;
  if ((anyChosen || s.Room == ChooseId) && IsRealRoom(s.ChosenRoom)) return s.ChosenRoom;
  return -1;
}

const int* GroupGrid(int group) { return GridIn(Groups, IsRealGroup, group); }
const int* TeacherGrid(int teacher) { return GridIn(Teachers, IsRealTeacher, teacher); }
const int* RoomGrid(int room) { return GridIn(Rooms, IsRealRoom, room); }

TDayBlocks CurrentDayBlocks() {
  TDayBlocks b{true, 0, {}};
  bool ended = false;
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
