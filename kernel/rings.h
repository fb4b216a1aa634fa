// Session rings and the occupancy grids: the only routines that write
// session indices into the grids while a timetable is edited.
#pragma once

#include "kernel/model.h"
#include "kernel/model_records.h"

// Entries of the new-index and old-position lists that the matching of
// old sessions fills (the regeneration's arrays).
constexpr int MatchListSize = 110;

// Calls visit(index) for every member of the ring of session, starting with
// session, until the walk comes back or visit returns false. Broken links
// cannot hang it: it stops at a link outside the session array and after
// SessionCapacity steps.
template <typename Visit>
void ForEachRingMember(int session, Visit visit) {
  if (!Sessions || session < 0 || session >= SessionCapacity) return;
  int i = session;
  for (int steps = 0; steps < SessionCapacity; ++steps) {
    if (!visit(i)) return;
    i = Sessions[i].Next;
    if (i == session || i < 0 || i >= SessionCapacity) return;
  }
}

// The lowest index of the ring's members; where a walk over a cell's
// lessons starts, so that it lists them in one order.
inline int SmallestRingMember(int session) {
  int smallest = session;
  ForEachRingMember(session, [&](int m) {
    smallest = m < smallest ? m : smallest;
    return true;
  });
  return smallest;
}

int SameChain(int a, int b);
void PlaceChain(int session, int start);
int PlaceChainMember(TSessionRec* member, int memberIndex, int start, unsigned char isHead);
int RemoveChain(int session);
int RemoveChainMember(TSessionRec* member, int memberIndex, int previous);

int SameCellContent(int sessionA, int sessionB, int slotA, int slotB);
int SameCellContentFor(int sessionA, int sessionB, int slotA, int slotB,
                       const TEntityRec* entities, int entityIndex);
int SameCellTeachingFor(int sessionA, int sessionB, int slotA, int slotB,
                        const TEntityRec* entities, int entityIndex);

int CompareOldSession(const TSessionRec* newSession, const TSessionRec* oldRecord);
int CompareOldSessionSplit(const TSessionRec* newSession, const TSessionRec* oldRecord);
int CompareOldSessionOldFormat(const TSessionRec* newSession, const TSessionRec* oldRecord);
// The new rings an old lesson may go to: its own line's only, or any (its
// own line's still first).
enum class TLineScope { OwnLine, AnyLine };
// splitUnits: for a lesson split outside a connection, how many split
// units of its line lie together with it in the old list (the lessons it
// can have been split from); it then goes only to a unit of a lesson of
// two to that many units (of one when it lies alone). 0: any length.
int MatchOldChainSplit(TSessionRec* oldRecords, int* newList, int* oldList, int* count, int pass,
                       TLineScope lines = TLineScope::AnyLine, int splitUnits = 0);
int MatchOldChainOldFormat(TSessionRec* oldRecords, int* newList, int* oldList, int* count, int pass,
                           TLineScope lines = TLineScope::AnyLine);
