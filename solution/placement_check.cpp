// CheckPlacement: the rules a manual move of a ring member is held to.
#include <algorithm>

#include "generation/displacement_search.h"
#include "generation/session_terms.h"
#include "generation/teacher_choice.h"
#include "kernel/availability.h"
#include "solution/manual_room_choice.h"
#include "solution/placement_rules.h"

// Starts as not asked; ChooseManualRoom changes it to 0 or 1.
int AnyRoomChosen = -1;

namespace {

// The state the rules share for one member. s refers to the live record, so a teacher or room
// chosen in one step is seen by the next. With D = 12, UnitSlots() = 2, slot 14 and Offset 1,
// start is 16, day 1 and pos 4. freed adds up the lengths of the teacher's displaced lessons for
// DayMaximumRule.
struct TCheck {
  int m;
  const TSessionRec& s;
  int slot;   // the slot given
  int start;  // the member's own slot
  int span;
  int D;
  int day;  // of the slot given
  int pos;  // of the member's own slot
  int* list;
  int flags = 0;
  int freed = 0;
};

// Step 1: the grid in which lessons of the subject are looked for; null
// with no group, teacher or room.
const int* SameDayGrid(const TSessionRec& s) {
  if (const int* g = GroupGrid(EffectiveGroup(s))) return g;
  if (const int* t = TeacherGrid(IsRealTeacher(s.Teacher) ? s.Teacher : -1)) return t;
  return RoomGrid(IsRealRoom(s.Room) ? s.Room : -1);
}

// Subject and group must both match, and two lessons of type 'B' do not count as the same. The
// walk stops at the first match.
bool TeachesSameSubject(int x, const TSessionRec& s) {
  bool found = false;
  ForEachRingMember(x, [&](int n) {
    const TSessionRec& o = Sessions[n];
    found = o.Subject == s.Subject && o.Group == s.Group && !(s.Type == 'B' && o.Type == 'B');
    return !found;
  });
  return found;
}

void SameDayRule(TCheck& c, const int* grid) {
  for (int pos = 0; pos < c.D; ++pos) {
    const int x = grid[c.day * c.D + pos];
    if (x >= 0 && TeachesSameSubject(x, c.s)) {
      c.flags |= SameDayFlag;
      return;
    }
  }
}

void BreakRule(TCheck& c) {
  const TDayBlocks blocks = CurrentDayBlocks();
  // When no block of the day is long enough for the lesson, a break cannot be avoided and is not
  // reported.
  if (!blocks.valid || !blocks.SomeBlockAtLeast(c.span)) return;
  for (int i = 0; i < blocks.breakCount; ++i)
    if (c.pos < blocks.breaks[i] && blocks.breaks[i] < c.pos + c.span) c.flags |= BreakFlag;
}

// A building of 0 means none is set and never makes a change.
bool OtherBuildingAt(const int* grid, int slot, char building) {
  if (!grid || slot < 0 || slot >= SlotsPerWeek || grid[slot] < 0) return false;
  const char other = Sessions[grid[slot]].Building;
  return other != 0 && other != building;
}

// The slot before the lesson, else the one after it on the same day.
bool BuildingChangeNextTo(const TCheck& c, const int* grid) {
  if (c.pos > 0 && OtherBuildingAt(grid, c.start - 1, c.s.Building)) return true;
  // The position just behind the lesson, by its unit count. For start 16, pos 4 and two slots, it
  // is 6, and the slot looked at is 16 - 4 + 6 = 18.
  const int after = c.pos + c.s.UnitCount * UnitSlots();
  return after < c.D && OtherBuildingAt(grid, c.start - c.pos + after, c.s.Building);
}

void BuildingRules(TCheck& c) {
  if (c.s.Building == 0) return;
  int teacher = -1;
  for (int t : {c.s.ReassignedTeacher, c.s.ChosenTeacher, c.s.Teacher})
    if (teacher < 0 && IsRealTeacher(t)) teacher = t;
  if (BuildingChangeNextTo(c, TeacherGrid(teacher))) c.flags |= TeacherBuildingFlag;
  if (BuildingChangeNextTo(c, GroupGrid(EffectiveGroup(c.s)))) c.flags |= GroupBuildingFlag;
}

void ChooseRingTeachers(int m) {
  ForEachRealMember(m, [](int n) {
    const TSessionRec& o = Sessions[n];
    // Both values at ChooseId or above mean that no teacher has been picked yet.
    if (o.Teacher == ChooseId && o.ChosenTeacher >= ChooseId && o.ReassignedTeacher >= ChooseId)
      AssignUndeterminedTeachers(n, 0);
  });
}

int RingSize(int x) {
  int n = 0;
  ForEachRingMember(x, [&](int) { return ++n > 0; });
  return n;
}

// Step 5d; false when every layer is held by a pinned ring.
bool RoomCell(TCheck& c, int room, int q) {
  const int* grid = RoomGrid(room);
  if (!grid) return true;
  const int layers = std::min(RoomCapacityAt(Rooms[room].Availability, c.start, c.span), RoomLayers);
  bool anyFree = false;
  bool allTaken = true;
  int best = -1;
  int fewest = 10;
  for (int layer = 0; layer < layers; ++layer) {
    const int x = grid[layer * SlotsPerWeek + q];
    if (x < 0) {
      anyFree = true;
      allTaken = false;
      continue;
    }
    if (IsPinned(Sessions[x])) continue;
    anyFree = true;
    const int size = RingSize(x);
    if (best < 0) best = layer;
    if (size < fewest) {
      fewest = size;
      best = layer;
    }
  }
  if (!anyFree) return false;
  // best is valid here: a layer can be taken yet usable only when its ring is not pinned, and such
  // a ring has set best.
  if (allTaken) CollectDisplacedChain(c.list, grid[best * SlotsPerWeek + q]);
  return true;
}

// Step 5; false when a pinned session is in the way.
bool CellRules(TCheck& c) {
  const int last = c.start + c.span - 1;
  for (int q = c.start; q <= last; ++q) {
    // Slots past the day or the week are left out; CheckPlacement has flagged the overrun already.
    if (q < 0 || q >= SlotsPerWeek || q / c.D > c.day) continue;
    const int* group = GroupGrid(EffectiveGroup(c.s));
    if (group && group[q] >= 0) {
      if (IsPinned(Sessions[group[q]])) return false;
      CollectDisplacedChain(c.list, group[q]);
    }
    bool chooseTeachers = true;
    // Read again for each slot, since ChooseRingTeachers may have given the member a teacher at
    // the slot before.
    const int* teacher = TeacherGrid(EffectiveTeacher(c.s, false));
    if (teacher && teacher[q] >= 0) {
      const int x = teacher[q];
      if (IsPinned(Sessions[x])) return false;
      if (CollectDisplacedChain(c.list, x)) {
        if (Sessions[x].Type == 'G')
          chooseTeachers = false;
        else
          c.freed += Sessions[x].Length;
      }
    }
    if (chooseTeachers) ChooseRingTeachers(c.m);
    if (const int room = EffectiveRoom(c.s, false); room >= 0 && !RoomCell(c, room, q)) return false;
    // Asked at the last slot only, so the user sees at most one room question for the member.
    if (q == last && c.s.Room == ChooseId && !IsRealRoom(c.s.ReassignedRoom))
      c.flags |= ChooseManualRoom(c.m, c.start, c.span);
  }
  return true;
}

void DayMaximumRule(TCheck& c) {
  if (!IsRealTeacher(c.s.Teacher) || c.s.Type == 'G') return;
  const int teacher = IsRealTeacher(c.s.ReassignedTeacher) ? c.s.ReassignedTeacher : c.s.Teacher;
  const int* grid = TeacherGrid(teacher);
  if (!grid) return;
  int taken = 0;
  for (int pos = 0; pos < c.D; ++pos) {
    const int x = grid[c.day * c.D + pos];
    taken += x >= 0 && Sessions[x].Type != 'G';
  }
  // MaxPerDay is doubled because the grid counts half slots. With a maximum of 5, 9 taken and a
  // span of 2 give 11 > 10 and the flag; if 2 are freed, 9 passes.
  if (taken + c.span - c.freed > Teachers[teacher].MaxPerDay * 2) c.flags |= DayMaximumFlag;
}

// The list ends at its first -1, so the caller must fill it with -1 beforehand.
int Listed(const int* list) {
  int n = 0;
  while (n < DisplacedListSize && list[n] != -1) ++n;
  return n;
}

}  // namespace

// The flags sit above the low byte and the count in it: SameDayFlag and BreakFlag with three rings
// give 17 * 256 + 3 = 4355. A pinned ring ends the check early and its result carries no count.
int CheckPlacement(int session, int slot, int* list) {
  const TSessionRec* s = SessionAt(session);
  if (!s || !WeekFitsGrids() || slot < 0 || slot >= WeekSlots()) return NoFitFlag * 256;
  if (s->Type != 'G' && !IsRealGroup(s->Group) && !IsRealTeacher(s->Teacher) && !IsRealRoom(s->Room))
    return 0;
  const int D = DaySlots();
  const int start = slot + s->Offset * UnitSlots();
  // Adding D before the second remainder keeps pos from going negative when Offset puts start
  // before slot 0.
  TCheck c{session, *s, slot, start, MemberSpan(*s), D, slot / D, ((start % D) + D) % D, list};
  if (s->Type != 'G') {
    const int* grid = SameDayGrid(*s);
    if (!grid) return 0;
    SameDayRule(c, grid);
  }
  // The second test catches a member that begins on the next day: with D = 12, slot 22 and two
  // slots of offset, start is 24, so pos is 0 and the first test alone would pass it.
  if (c.pos + c.span > D || start / D > c.day) c.flags |= NoFitFlag;
  BreakRule(c);
  BuildingRules(c);
  if (!CellRules(c)) return (c.flags | PinnedFlag) * 256;
  DayMaximumRule(c);
  return c.flags * 256 + Listed(list);
}
