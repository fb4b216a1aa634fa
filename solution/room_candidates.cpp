/*
 * Lists the rooms that a session whose room is still to be chosen could take at a slot.
 * CandidateRooms gathers the rooms matching the assignment's code patterns and the room a sister
 * lesson uses; FilterCandidateRooms puts the sister room first and strikes out rooms that are
 * taken or full. Struck entries become -1 in place, so the returned count includes them and
 * callers must skip the holes.
 */
#include <algorithm>

#include "generation/session_terms.h"
#include "kernel/availability.h"
#include "kernel/text_helpers.h"
#include "solution/placement_rules.h"

namespace {

// The room a placed sister lesson already uses; -1 when none.
int SisterRoom(int assignment) {
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) {
    const TSessionRec& s = Sessions[i];
    if (s.Assignment == assignment && s.Start >= 0 && IsRealRoom(s.ChosenRoom)) return s.ChosenRoom;
  }
  return -1;
}

int AppendMatchingRooms(const TAssignmentRec& a, int* list, int n) {
  for (int r = 0; r < RoomCount && r < RoomCapacity; ++r) {
    if (Rooms[r].Id == NoneId) continue;
    // One byte longer than the record's field and zero-filled, so an abbreviation that fills the
    // whole field still ends in a null.
    char abbrev[sizeof Rooms[r].Abbrev + 1] = {};
    std::copy_n(Rooms[r].Abbrev, sizeof Rooms[r].Abbrev, abbrev);
    for (const auto& code : a.RoomCodes) {
      char pattern[sizeof code + 1] = {};
      std::copy_n(code, sizeof code, pattern);
      if (n < CandidateRoomSlots && WildcardMatch(pattern, abbrev, 0)) list[n++] = r;
    }
  }
  return n;
}

bool IsUsedTeacher(int t) { return IsRealTeacher(t) && Teachers[t].Id != NoneId; }

int OwnTeacher(const TSessionRec& s) {
  if (IsRealTeacher(s.Teacher)) return s.Teacher;
  return IsRealTeacher(s.ChosenTeacher) ? s.ChosenTeacher : -1;
}

// Another member with a teacher of its own other than `teacher` has
// already chosen the room.
bool TakenByOtherTeacher(int session, int teacher, int room) {
  bool taken = false;
  ForEachRingMember(session, [&](int m) {
    const TSessionRec& other = Sessions[m];
    const int t = OwnTeacher(other);
    // Each member overwrites taken, so the walk has to stop at the first hit or a later member
    // would reset it.
    taken = m != session && t >= 0 && t != teacher && other.ChosenRoom == room;
    return !taken;
  });
  return taken;
}

bool FullSomewhere(int room, int slot, int span, int length) {
  const int* grid = RoomGrid(room);
  if (!grid) return false;
  // With no layer allowed, full stays true below and the room is refused. With 2 layers, a half
  // slot held only in layer 0 does not count as full; the free layer may differ from one half slot
  // to the next.
  const int layers = std::min(RoomCapacityAt(Rooms[room].Availability, slot, length), RoomLayers);
  for (int m = 0; m < span; ++m) {
    const int s = slot + m;
    if (s < 0 || s >= SlotsPerWeek) continue;
    bool full = true;
    for (int layer = 0; layer < layers && full; ++layer) full = grid[layer * SlotsPerWeek + s] >= 0;
    if (full) return true;
  }
  return false;
}

// Only the first n entries can hold a room.
void DropRepeatOfFirst(int* list, int k, int n) {
  // With sister room 5 and matches 3, 5, 7 the list starts as 5, 3, 5, 7; the call for k = 0 turns
  // it into 5, 3, -1, 7.
  for (int j = k + 1; j < n; ++j)
    if (list[j] == list[0]) {
      list[j] = -1;
      return;
    }
}

}  // namespace

int CandidateRooms(int session, int slot, int span, int* list) {
  std::fill(list, list + CandidateRoomSlots, -1);
  const TSessionRec* s = SessionAt(session);
  if (!s || s->Room != ChooseId) return 0;
  const TAssignmentRec* a = AssignmentAt(s->Assignment);
  if (!a) return 0;
  int matching[CandidateRoomSlots];
  const int count = AppendMatchingRooms(*a, matching, 0);
  return FilterCandidateRooms(session, slot, span, SisterRoom(s->Assignment), matching, count, list);
}

int FilterCandidateRooms(int session, int slot, int span, int sisterRoom, const int* matching,
                         int count, int* list) {
  std::fill(list, list + CandidateRoomSlots, -1);
  const TSessionRec* s = SessionAt(session);
  if (!s || s->Room != ChooseId || !AssignmentAt(s->Assignment)) return 0;
  int n = 0;
  if (sisterRoom >= 0) list[n++] = sisterRoom;
  for (int i = 0; i < count && n < CandidateRoomSlots; ++i) list[n++] = matching[i];
  // With no teacher in use (-1) the test against the other ring members is skipped and only the
  // room's occupancy counts.
  const int teacher = IsUsedTeacher(s->Teacher)         ? s->Teacher
                      : IsUsedTeacher(s->ChosenTeacher) ? s->ChosenTeacher
                                                        : -1;
  for (int k = 0; k < n; ++k) {
    if (list[k] < 0) continue;
    DropRepeatOfFirst(list, k, n);
    if (teacher >= 0 && TakenByOtherTeacher(session, teacher, list[k]))
      list[k] = -1;
    else if (FullSomewhere(list[k], slot, span, s->Length))
      list[k] = -1;
  }
  return n;
}
