#include "solution/session_flags.h"

#include "generation/session_terms.h"
#include "kernel/rings.h"
#include "solution/cell_edits.h"

namespace {

// Fixed and marked lessons are kept in the project file: a change of either
// bit is a change of the solution, so closing asks to save it.
void MarkSolutionModified() { SolutionModified = 1; }

// Clears the other bit before flipping this one: the two toggles never
// call each other, so a session with both bits set cannot send them round.
void Toggle(const TEntityRec* rows, int row, int day, int half, uint8_t own, uint8_t other) {
  const int session = CellSession(rows, row, day, half);
  if (session < 0) return;
  MarkSolutionModified();
  ForEachRingMember(session, [&](int m) {
    Sessions[m].Flags = static_cast<uint8_t>((Sessions[m].Flags & ~other) ^ own);
    return true;
  });
}

// The lock bit kept, `bit` as the cell's session has it, the other cleared.
uint8_t FlagsLike(uint8_t flags, uint8_t cellFlags, uint8_t bit) {
  return static_cast<uint8_t>((flags & LockFlag) | (cellFlags & bit));
}

void SetRing(int session, uint8_t cellFlags, uint8_t bit) {
  ForEachRingMember(session, [&](int m) {
    Sessions[m].Flags = FlagsLike(Sessions[m].Flags, cellFlags, bit);
    return true;
  });
}

void SetRowTimetable(const TEntityRec* rows, int row, int day, int half, uint8_t bit) {
  const int session = CellSession(rows, row, day, half);
  if (session < 0) return;
  MarkSolutionModified();
  const uint8_t cellFlags = Sessions[session].Flags;
  const int daySlots = DaySlots();
  for (int slot = 0; slot < WeekSlots(); ++slot) {
    const int s = CellSession(rows, row, slot / daySlots, slot % daySlots);
    if (s >= 0) SetRing(s, cellFlags, bit);
  }
}

}  // namespace

void ToggleFixed(const TEntityRec* rows, int row, int day, int half) {
  Toggle(rows, row, day, half, FixedFlag, MarkedFlag);
}

void ToggleMarked(const TEntityRec* rows, int row, int day, int half) {
  Toggle(rows, row, day, half, MarkedFlag, FixedFlag);
}

void FixRowTimetable(const TEntityRec* rows, int row, int day, int half) {
  SetRowTimetable(rows, row, day, half, FixedFlag);
}

void MarkRowTimetable(const TEntityRec* rows, int row, int day, int half) {
  SetRowTimetable(rows, row, day, half, MarkedFlag);
}

void FixAllPlaced(const TEntityRec* rows, int row, int day, int half) {
  const int session = CellSession(rows, row, day, half);
  if (session < 0) return;
  MarkSolutionModified();
  const uint8_t cellFlags = Sessions[session].Flags;
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
    if (Sessions[i].Start >= 0) Sessions[i].Flags = FlagsLike(Sessions[i].Flags, cellFlags, FixedFlag);
}
