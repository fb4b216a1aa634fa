// Whether two timetable cells show the same content, so that drawing and
// printing can merge equal neighbouring cells.
#include <initializer_list>

#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

constexpr int MaxCellSessions = 200;

struct CellSessions {
  int count = 0;
  int items[MaxCellSessions];
};

bool IsId(int v) { return v >= 0 && v < ChooseId; }

int FirstId(std::initializer_list<int> candidates) {
  for (int v : candidates)
    if (IsId(v)) return v;
  return NoneId;
}

int EffectiveGroup(const TSessionRec& s) { return FirstId({s.ReassignedGroup, s.Group}); }

int EffectiveTeacher(const TSessionRec& s) {
  return FirstId({s.ReassignedTeacher, s.Teacher, s.ChosenTeacher});
}

int EffectiveRoom(const TSessionRec& s) { return FirstId({s.ReassignedRoom, s.Room, s.ChosenRoom}); }

// A session belongs to every entity it names, reassigned or not; for an
// array other than the three entity arrays every session belongs.
bool BelongsTo(const TSessionRec& s, const TEntityRec* entities, int e) {
  auto names = [e](std::initializer_list<int> candidates) {
    for (int v : candidates)
      if (IsId(v) && v == e) return true;
    return false;
  };
  if (!entities) return true;
  if (entities == Teachers) return names({s.ReassignedTeacher, s.Teacher, s.ChosenTeacher});
  if (entities == Groups) return names({s.ReassignedGroup, s.Group});
  if (entities == Rooms) return names({s.ReassignedRoom, s.Room, s.ChosenRoom});
  return true;
}

// The real members of the ring of session that start at slot and belong to
// entity e of entities.
CellSessions CellOf(int session, int slot, const TEntityRec* entities, int e) {
  CellSessions cell;
  ForEachRingMember(session, [&](int m) {
    const TSessionRec& s = Sessions[m];
    if (s.Assignment >= 0 && s.Assignment < AssignmentCapacity && s.Start == slot &&
        BelongsTo(s, entities, e))
      cell.items[cell.count++] = m;
    return cell.count < MaxCellSessions;
  });
  return cell;
}

// Partner tests are symmetric, so one helper serves both directions.
template <typename Partner>
bool EachHasPartner(const CellSessions& a, const CellSessions& b, Partner partner) {
  for (int i = 0; i < a.count; ++i) {
    bool found = false;
    for (int j = 0; j < b.count && !found; ++j) found = partner(Sessions[a.items[i]], Sessions[b.items[j]]);
    if (!found) return false;
  }
  return true;
}

template <typename Partner>
int SameCell(int sessionA, int sessionB, int slotA, int slotB, const TEntityRec* entities, int e,
             Partner partner) {
  if (sessionA < 0 || sessionB < 0 || slotA < 0 || slotB < 0 || e < 0) return 0;
  if (!SessionAt(sessionA) || !SessionAt(sessionB)) return 0;
  CellSessions a = CellOf(sessionA, slotA, entities, e);
  CellSessions b = CellOf(sessionB, slotB, entities, e);
  bool same = a.count == b.count && EachHasPartner(a, b, partner) && EachHasPartner(b, a, partner);
  return same ? 1 : 0;
}

bool SameTeaching(const TSessionRec& x, const TSessionRec& y) {
  return x.Assignment == y.Assignment && EffectiveGroup(x) == EffectiveGroup(y) &&
         EffectiveTeacher(x) == EffectiveTeacher(y);
}

bool SameContent(const TSessionRec& x, const TSessionRec& y) {
  return SameTeaching(x, y) && EffectiveRoom(x) == EffectiveRoom(y);
}

bool SameAssignment(const TSessionRec& x, const TSessionRec& y) { return x.Assignment == y.Assignment; }

}  // namespace

int SameCellContent(int sessionA, int sessionB, int slotA, int slotB) {
  return SameCell(sessionA, sessionB, slotA, slotB, nullptr, 0, SameAssignment);
}

int SameCellContentFor(int sessionA, int sessionB, int slotA, int slotB, const TEntityRec* entities,
                       int entityIndex) {
  return SameCell(sessionA, sessionB, slotA, slotB, entities, entityIndex, SameContent);
}

int SameCellTeachingFor(int sessionA, int sessionB, int slotA, int slotB, const TEntityRec* entities,
                        int entityIndex) {
  return SameCell(sessionA, sessionB, slotA, slotB, entities, entityIndex, SameTeaching);
}
