// What a change combination does to the week of one teacher, group or
// room, cell by cell: the model behind the combination view's grids. The
// entity kind is told by its array (Teachers, Groups or Rooms).
#pragma once

#include <string>
#include <vector>

#include "generation/combinations.h"
#include "kernel/model.h"

// The combination on show in the review and in the view: a stored one, or
// the working record when the view shows a manual placement.
extern int CurrentCombination;

// The navigation buttons of the review and of the view.
enum class TCombinationStep { Previous, Next, First, Last };
// Moves CurrentCombination within 0..CombinationCount - 1; false when
// Previous or Next stands at its end and nothing is to be drawn again.
bool StepCombination(TCombinationStep step);

// Calls visit(move) for the session moves of a record: from the first
// until the first empty one, free-text moves and broken ones skipped.
template <typename Visit>
void ForEachSessionMove(const TCombinationRec& rec, Visit visit);

// The entities a combination touches, each list ascending without repeats.
struct TTouchedEntities {
  std::vector<int> Teachers;
  std::vector<int> Groups;
  std::vector<int> Rooms;
};
TTouchedEntities TouchedEntities(const TCombinationRec& rec);

// The member occupies that entity's grid (the entity it is placed in).
bool MemberBelongs(const TSessionRec& member, const TEntityRec* entities, int entity);
// The member, with its ring started at `base`, holds half slot `slot`.
bool MemberCovers(const TSessionRec& member, int base, int slot);

// What the change puts at a half slot of the entity: the head of a ring
// moved there, -2 when the slot is vacated, -1 when untouched.
int SessionAtSlot(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot);
// The occupant of the half slot after the change (-1 empty); rooms are
// read on their first layer.
int OccupantAfterChange(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot);
// Whether, after the change, half slots `slot` and `slot` + 1 hold one
// lesson running through them, which the view labels once.
bool OneLessonInBothHalves(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot);

// Whether moved lessons leave (origin) or enter (destination) a half slot.
constexpr unsigned CellOrigin = 1;
constexpr unsigned CellDestination = 2;
unsigned CellChange(const TCombinationRec& rec, const TEntityRec* entities, int entity, int slot);
// The cell colour of a change (0x00BBGGRR): yellow both, lime origin,
// aqua destination, `unchanged` neither.
int ChangeColour(unsigned change, int unchanged);

// The subject abbreviation to write for an occupant in the entity's grid:
// that of the first ring member placed in the entity (the occupant's own
// when none is); "" when the occupant is no session of a real assignment.
std::string OccupantSubject(int occupant, const TEntityRec* entities, int entity);

template <typename Visit>
void ForEachSessionMove(const TCombinationRec& rec, Visit visit) {
  for (const TCombinationMove& move : rec.Moves) {
    if (move.Session == -1) return;
    if (move.Session == FreeTextMove || !SessionAt(move.Session)) continue;
    visit(move);
  }
}
