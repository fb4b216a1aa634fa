// Whether the cells a session or a free text would take are allowed by
// the availability and conditions of its group, teacher and room and by
// its own conditions: the first reason against, or 1.
#include <cstring>

#include "generation/session_terms.h"
#include "kernel/availability.h"
#include "solution/placement_rules.h"

// To be set before the two free-text functions below are called; both read the group, teacher and
// room from here.
TFreeTextRec FreeTextToPlace{-1, {}, NoneId, NoneId, NoneId, {}, {}};

namespace {

// An entity's cells with its conditions written over them, soft kinds
// included.
struct TCells {
  // Null when there is no such entity; cells is then unset, so each test looks at entity first.
  const TEntityRec* entity = nullptr;
  char cells[SlotsPerWeek];

  TCells(const TEntityRec* array, int index) {
    if (index < 0) return;
    entity = &array[index];
    std::memcpy(cells, entity->Availability, SlotsPerWeek);
    ApplyConditions(cells, entity->Conditions, 1);
  }
  // The cast matters for codes above 127, which a signed char would make negative and let pass.
  bool Forbidden(int slot) const { return entity && static_cast<unsigned char>(cells[slot]) >= 'x'; }
  bool AgainstPreference(int slot) const { return entity && cells[slot] == 'p'; }
  bool ConditionsBroken(int slot) const {
    return entity && CheckEntityConditions(GridOf(*entity), entity->Conditions, slot, 'p') > 0;
  }
};

bool InWeek(int slot) { return slot >= 0 && slot < SlotsPerWeek; }

}  // namespace

// Three passes over the session's cells rank the reasons: forbidden cells, then broken conditions,
// then preferences. With 'p' for the teacher in the first cell and 'x' for the room in the second,
// the answer is -3, not -5. A missing session or assignment gives 1.
int CheckAvailability(int session, int slot) {
  const TSessionRec* s = SessionAt(session);
  if (!s || s->Assignment == NoneId) return 1;
  if (!HasRealAssignment(*s)) return 1;
  const TAssignmentRec& a = Assignments[s->Assignment];
  char lesson[SlotsPerWeek];
  std::memset(lesson, '.', sizeof lesson);
  MergeConditions(lesson, a.Conditions, 0);
  const TCells group(Groups, EffectiveGroup(*s));
  const TCells teacher(Teachers, EffectiveTeacher(*s, false));
  const TCells room(Rooms, EffectiveRoom(*s, false));
  // With slot 10, Offset 1 and 2 slots per unit, start is 12; a span of 2 then covers 12 and 13.
  const int start = slot + s->Offset * UnitSlots();
  const int end = start + MemberSpan(*s);
  for (int q = start; q < end; ++q) {
    // The cell arrays hold one week, so a slot outside it must not index them.
    if (!InWeek(q)) continue;
    if (group.Forbidden(q)) return -1;
    if (teacher.Forbidden(q)) return -2;
    if (room.Forbidden(q)) return -3;
    if (static_cast<unsigned char>(lesson[q]) >= 'x') return -7;
  }
  for (int q = start; q < end; ++q) {
    if (!InWeek(q)) continue;
    if (group.ConditionsBroken(q)) return -10;
    if (teacher.ConditionsBroken(q)) return -11;
    if (room.ConditionsBroken(q)) return -12;
    // Tested at start, not q, so its answer is the same in each turn; it ranks behind the first
    // cell's other conditions but ahead of those of later cells.
    if (CheckAssignmentConditions(s, a.Conditions, start, 'p') > 0) return -13;
  }
  for (int q = start; q < end; ++q) {
    if (!InWeek(q)) continue;
    if (group.AgainstPreference(q)) return -4;
    if (teacher.AgainstPreference(q)) return -5;
    if (room.AgainstPreference(q)) return -6;
  }
  return 1;
}

int CheckFreeTextAvailability(int slot) {
  if (!InWeek(slot)) return 1;
  const TFreeTextRec& f = FreeTextToPlace;
  const TCells group(Groups, IsRealGroup(f.Group) ? f.Group : -1);
  const TCells teacher(Teachers, IsRealTeacher(f.Teacher) ? f.Teacher : -1);
  const TCells room(Rooms, IsRealRoom(f.Room) ? f.Room : -1);
  if (group.Forbidden(slot)) return -1;
  if (teacher.Forbidden(slot)) return -2;
  if (room.Forbidden(slot)) return -3;
  if (group.AgainstPreference(slot)) return -4;
  if (teacher.AgainstPreference(slot)) return -5;
  if (room.AgainstPreference(slot)) return -6;
  return 1;
}

// Adds the sessions that hold this slot in the grids of the free text's group, teacher and room.
// The free places of list must hold -1 on entry; entries already there are kept and counted. A
// pinned session ends the search at once with 1024 instead of a count.
int CollectSessionsUnderFreeText(int slot, int* list) {
  const TFreeTextRec& f = FreeTextToPlace;
  const int* grids[] = {GroupGrid(IsRealGroup(f.Group) ? f.Group : -1),
                        TeacherGrid(IsRealTeacher(f.Teacher) ? f.Teacher : -1),
                        RoomGrid(IsRealRoom(f.Room) ? f.Room : -1)};
  for (const int* grid : grids) {
    const int x = grid && InWeek(slot) ? grid[slot] : -1;
    if (x < 0) continue;
    if (IsPinned(Sessions[x])) return 1024;
    bool listed = false;
    // One entry stands for a whole ring, so a session with a ring member already listed is passed
    // over.
    ForEachRingMember(x, [&](int m) {
      for (int i = 0; i < 10 && !listed; ++i) listed = list[i] == m;
      return !listed;
    });
    if (listed) continue;
    for (int i = 0; i < 20; ++i)
      if (list[i] == -1) {
        list[i] = x;
        break;
      }
  }
  int n = 0;
  while (n < DisplacedListSize && list[n] != -1) ++n;
  return n;
}
