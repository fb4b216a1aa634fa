#include "generation/combination_cells.h"

#include <algorithm>

#include "generation/session_terms.h"
#include "kernel/rings.h"

int CurrentCombination = 0;

bool StepCombination(TCombinationStep step) {
  switch (step) {
    case TCombinationStep::Previous:
      if (CurrentCombination <= 0) return false;
      --CurrentCombination;
      return true;
    case TCombinationStep::Next:
      if (CurrentCombination >= CombinationCount - 1) return false;
      ++CurrentCombination;
      return true;
    case TCombinationStep::First:
      CurrentCombination = 0;
      return true;
    case TCombinationStep::Last:
      CurrentCombination = std::max(0, CombinationCount - 1);
      return true;
  }
  return false;
}

namespace {

void AddOnce(std::vector<int>& list, int entity) {
  if (entity >= 0 && std::find(list.begin(), list.end(), entity) == list.end()) list.push_back(entity);
}

// The entity of the kind of `entities` that a member is placed in; -1 when
// none or for an array of no kind.
int PlacedEntity(const TSessionRec& s, const TEntityRec* entities) {
  if (!entities) return -1;
  if (entities == Teachers) return EffectiveTeacher(s, true);
  if (entities == Groups) return EffectiveGroup(s);
  if (entities == Rooms) return EffectiveRoom(s, true);
  return -1;
}

// Calls visit(move, member) for every member of a moved ring that is
// placed in the entity.
template <typename Visit>
void ForEachBelongingMember(const TCombinationRec& rec, const TEntityRec* entities, int entity, Visit visit) {
  ForEachSessionMove(rec, [&](const TCombinationMove& move) {
    ForEachRingMember(move.Session, [&](int m) {
      if (MemberBelongs(Sessions[m], entities, entity)) visit(move, Sessions[m]);
      return true;
    });
  });
}

}  // namespace

TTouchedEntities TouchedEntities(const TCombinationRec& rec) {
  TTouchedEntities touched;
  ForEachSessionMove(rec, [&](const TCombinationMove& move) {
    ForEachRingMember(move.Session, [&](int m) {
      AddOnce(touched.Teachers, EffectiveTeacher(Sessions[m], true));
      AddOnce(touched.Groups, EffectiveGroup(Sessions[m]));
      AddOnce(touched.Rooms, EffectiveRoom(Sessions[m], true));
      return true;
    });
  });
  for (auto* list : {&touched.Teachers, &touched.Groups, &touched.Rooms})
    std::sort(list->begin(), list->end());
  return touched;
}

bool MemberBelongs(const TSessionRec& member, const TEntityRec* entities, int entity) {
  return entity >= 0 && HasRealAssignment(member) && PlacedEntity(member, entities) == entity;
}

// As the ring is placed: from its own start, its length, within the day
// of the ring's start.
bool MemberCovers(const TSessionRec& member, int base, int slot) {
  if (base < 0 || slot < 0) return false;
  const int start = base + (member.Offset + member.UnitIndex) * UnitSlots();
  const int day = std::max(1, DaySlots());
  return slot >= start && slot < start + member.Length && slot / day == base / day;
}

int SessionAtSlot(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot) {
  int result = -1;
  int entered = -1;
  ForEachBelongingMember(rec, entities, entity, [&](const TCombinationMove& move, const TSessionRec& m) {
    if (entered >= 0) return;
    if (MemberCovers(m, move.FromSlot, slot)) result = -2;
    if (MemberCovers(m, move.ToSlot, slot)) entered = move.Session;
  });
  return entered >= 0 ? entered : result;
}

int OccupantAfterChange(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot) {
  const int change = SessionAtSlot(rec, entities, entity, slot);
  if (change >= 0) return change;
  if (change == -2) return -1;
  const int* grid = entities == Teachers ? TeacherGrid(entity)
                    : entities == Groups ? GroupGrid(entity)
                    : entities == Rooms  ? RoomGrid(entity)
                                         : nullptr;
  return grid && slot >= 0 && slot < SlotsPerWeek ? grid[slot] : -1;
}

bool OneLessonInBothHalves(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot) {
  const int first = OccupantAfterChange(rec, entities, entity, slot);
  const int second = OccupantAfterChange(rec, entities, entity, slot + 1);
  if (first < 0 || second < 0) return false;
  // A session in both halves runs through them (a long session keeps its
  // one Start, which the comparison of starts below would miss).
  if (first == second) return true;
  // A moved ring has no Start at its destination yet: the comparison of
  // starts would take two moved lessons for one.
  if (SessionAtSlot(rec, entities, entity, slot) >= 0 || SessionAtSlot(rec, entities, entity, slot + 1) >= 0)
    return false;
  return SameCellContent(first, second, slot, slot + 1) != 0;
}

unsigned CellChange(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot) {
  unsigned change = 0;
  ForEachBelongingMember(rec, entities, entity, [&](const TCombinationMove& move, const TSessionRec& m) {
    if (MemberCovers(m, move.FromSlot, slot)) change |= CellOrigin;
    if (MemberCovers(m, move.ToSlot, slot)) change |= CellDestination;
  });
  return change;
}

int ChangeColour(unsigned change, int unchanged) {
  switch (change & (CellOrigin | CellDestination)) {
    case CellOrigin | CellDestination:
      return 0x00FFFF;  // yellow
    case CellOrigin:
      return 0x00FF00;  // lime
    case CellDestination:
      return 0xFFFF00;  // aqua
    default:
      return unchanged;
  }
}

std::string OccupantSubject(int occupant, const TEntityRec* entities, int entity) {
  const TSessionRec* s = SessionAt(occupant);
  if (!s || !HasRealAssignment(*s)) return "";
  int labelled = occupant;
  ForEachRingMember(occupant, [&](int m) {
    if (!MemberBelongs(Sessions[m], entities, entity)) return true;
    labelled = m;
    return false;
  });
  return SubjectAbbrev(Sessions[labelled].Subject);
}
