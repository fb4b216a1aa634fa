// The terms in which the search reads a session: units, spans, days and
// the entities whose grids it occupies.
#pragma once

#include <string>

#include "kernel/model.h"
#include "kernel/rings.h"

// Half slots of one time unit: 2, or 1 in half-hour mode.
inline int UnitSlots() { return 2 - HalfHourMode; }
// Half slots of a day.
inline int DaySlots() { return HourCount * 2; }
// Half slots of the week, kept inside the grids.
inline int WeekSlots() {
  const int slots = DayCount * HourCount * 2;
  return slots < 0 ? 0 : slots > SlotsPerWeek ? SlotsPerWeek : slots;
}

// The week shape lies inside the grids (7 days of 20 hours at most).
inline bool WeekFitsGrids() { return DayCount >= 1 && DayCount <= 7 && HourCount >= 1 && HourCount <= 20; }

inline bool HasRealAssignment(const TSessionRec& s) {
  return s.Assignment >= 0 && s.Assignment < AssignmentCapacity;
}

// The half slots a member covers from its own start: its length, or for a
// unit of a longer lesson the rest of the lesson from this unit on.
inline int MemberSpan(const TSessionRec& s) {
  const int u = UnitSlots();
  return s.Length > u ? s.Length : (s.UnitCount - s.UnitIndex) * u;
}

// An entity's or subject's Abbrev; empty for an index that is not a real one.
std::string EntityAbbrev(const TEntityRec* records, bool (*isReal)(int), int index);
std::string SubjectAbbrev(int subject);

// Effective entities, -1 when none is real. A chosen teacher or room
// counts only when the session says it is to be chosen, unless anyChosen.
int EffectiveGroup(const TSessionRec& s);
int EffectiveTeacher(const TSessionRec& s, bool anyChosen);
int EffectiveRoom(const TSessionRec& s, bool anyChosen);

// Occupancy grids; null for -1 or an entity without a grid.
const int* GroupGrid(int group);
const int* TeacherGrid(int teacher);
const int* RoomGrid(int room);  // layer 0; layer k at + k * SlotsPerWeek

// Fixed (bit 1) or locked by the running search (bit 4).
inline bool IsPinned(const TSessionRec& s) { return (s.Flags & (1 | 4)) != 0; }

// The break hours in use cut a day into blocks. Only a leading run of
// non-zero break hours counts; any other pattern gives no blocks.
struct TDayBlocks {
  bool valid;
  int breakCount;
  int breaks[6];  // half slots

  int BlockStart(int q) const;
  int BlockEnd(int q) const;  // one past the block's last half slot
  bool SomeBlockAtLeast(int width) const;
};
TDayBlocks CurrentDayBlocks();

// Calls visit(index) for every member of the ring of `session` that has a
// real assignment.
template <typename Visit>
void ForEachRealMember(int session, Visit visit) {
  ForEachRingMember(session, [&](int m) {
    if (HasRealAssignment(Sessions[m])) visit(m);
    return true;
  });
}
