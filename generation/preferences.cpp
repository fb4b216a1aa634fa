// The preference test: cells against preference and forbidden cells of
// the lesson's group, teacher and room and of its own conditions, and the
// conditions on days, ranges and blocks.
#include "generation/conditions.h"
#include "generation/search_caches.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"

namespace {

struct TEntityCells {
  const TEntityRec* entity;
  const char* cells;
  const TConditionSet* conditions;
};

TEntityCells CellsOf(const TEntityRec* array, int index) {
  // A negative index means the lesson has no such entity; the null entity pointer makes both the
  // cell and the condition tests pass over it.
  if (index < 0) return {nullptr, nullptr, nullptr};
  return {&array[index], EntityCells(array, index), &EntityConditions(array, index)};
}

// The facts of one lesson at one position, gathered once so that the tests of each level look at
// the same span and entities.
struct TPreferenceTest {
  const TSessionRec& s;
  int start;
  int span;
  const char* lesson;
  TEntityCells entities[3];  // group, teacher, room

  bool AnyCell(bool (*refuses)(char lesson, char entity)) const;
  bool EntityConditionsHold(int slot, char minKind) const;
  bool LessonConditionsHold(char minKind) const {
    return CheckAssignmentConditions(&s, LessonConditions(s.Assignment), start, minKind) == 0;
  }
};

// The lesson's own cell is also tried alone, with a free entity cell.
bool TPreferenceTest::AnyCell(bool (*refuses)(char lesson, char entity)) const {
  for (int slot = start; slot < start + span; ++slot) {
    // Cells outside the week are skipped, so a span that runs over the edge is judged by its
    // inside cells alone.
    if (slot < 0 || slot >= SlotsPerWeek) continue;
    for (const TEntityCells& e : entities)
      if (e.entity && refuses(lesson[slot], e.cells[slot])) return true;
    // Needed when the lesson has no entity at all, as the loop above then tests nothing.
    if (refuses(lesson[slot], '.')) return true;
  }
  return false;
}

bool TPreferenceTest::EntityConditionsHold(int slot, char minKind) const {
  for (const TEntityCells& e : entities)
    if (e.entity && !e.conditions->Empty() &&
        CheckEntityConditions(GridOf(*e.entity), *e.conditions, slot, minKind) != 0)
      return false;
  return true;
}

// Compared as unsigned, so that bytes over 127 rank above the letters where char is signed.
bool Above(char c, char limit) { return static_cast<unsigned char>(c) > static_cast<unsigned char>(limit); }

}  // namespace

// Returns 0 when refused, 2 when accepted with an 'o' cell in the span, and 1 when accepted
// without one. A member without a real assignment gives 0.
int CheckPreferences(int member, int slot, int level) {
  const TSessionRec* s = SessionAt(member);
  if (!s || !HasRealAssignment(*s)) return 0;
  const TPreferenceTest t{*s,
                          slot + s->Offset * UnitSlots(),
                          MemberSpan(*s),
                          LessonCells(s->Assignment),
                          {CellsOf(Groups, EffectiveGroup(*s)), CellsOf(Teachers, EffectiveTeacher(*s, true)),
                           CellsOf(Rooms, EffectiveRoom(*s, true))}};

  // In this branch only cells above 'x' refuse, and the answer is never 2.
  if (!ProhibitionsOn || AdvancedGeneration) {
    if (t.AnyCell([](char a, char e) { return Above(a, 'x') || Above(e, 'x'); })) return 0;
    return t.EntityConditionsHold(t.start, 'z') && t.LessonConditionsHold('z') ? 1 : 0;
  }
  const bool seen = t.AnyCell([](char a, char e) { return a == 'o' || e == 'o'; });
  if (level != 0) {
    // The lesson's own 'p' passes here but an entity's 'p' refuses. At level 0 a 'p' passes on
    // both sides and refusal begins at 'q'.
    if (t.AnyCell([](char a, char e) { return Above(a, 'p') || !Above('p', e); })) return 0;
    if (!t.EntityConditionsHold(t.start, 'p') || !t.LessonConditionsHold('p')) return 0;
  } else {
    if (t.AnyCell([](char a, char e) { return Above(a, 'p') || Above(e, 'p'); })) return 0;
    // Level 0 tests the entities' conditions at every cell of the span, the other level only at
    // its start.
    for (int cell = t.start; cell < t.start + t.span; ++cell)
      if (!t.EntityConditionsHold(cell, 'x')) return 0;
    if (!t.LessonConditionsHold('x')) return 0;
  }
  return seen ? 2 : 1;
}
