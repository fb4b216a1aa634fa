// Free texts give way to sessions: a text outside the week or on a cell
// that a session of its teacher, group or room holds is cleared.
#include <cstring>

#include "kernel/model.h"

namespace {

bool HeldBySession(const TEntityRec* array, int index, bool real, int slot) {
  if (!real) return false;
  const int* grid = GridOf(array[index]);
  return grid && grid[slot] >= 0;
}

void ClearFreeText(TFreeTextRec& f) {
  EmptyFreeText(f);
  SolutionModified = 1;
}

}  // namespace

void EmptyFreeText(TFreeTextRec& f) {
  std::memset(&f, 0, sizeof f);
  f.Teacher = f.Group = f.Room = NoneId;
  f.Slot = -1;
}

void ProjectFreeTexts() {
  const int weekSlots = DayCount * HourCount * 2;
  for (int i = 0; i < FreeTextCapacity; ++i) {
    TFreeTextRec& f = FreeTexts[i];
    if (f.Slot == -1) continue;
    if (f.Slot < 0 || f.Slot >= weekSlots || f.Slot >= SlotsPerWeek ||
        HeldBySession(Teachers, f.Teacher, IsRealTeacher(f.Teacher), f.Slot) ||
        HeldBySession(Groups, f.Group, IsRealGroup(f.Group), f.Slot) ||
        HeldBySession(Rooms, f.Room, IsRealRoom(f.Room), f.Slot))
      ClearFreeText(f);
  }
}
