/*
 * Judges whether a whole ring can start at a slot. EvaluatePosition clears the displacement list
 * and the room table, in placing mode 1 prepares shared rooms and pupil counts for the ring, then
 * runs each real member through the hard and soft tests until one fails. The members write into
 * the same list, so a passing result is the number of rings listed for the ring as a whole. The
 * preparation has to come first because it changes the members' ChosenRoom.
 */
#include "generation/slot_evaluation.h"

#include <algorithm>
#include <vector>

#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/run_control.h"
#include "generation/search_nodes.h"
#include "generation/session_terms.h"
#include "kernel/availability.h"
#include "kernel/difficulty_tables.h"

namespace {

// A teacher keeps one room inside the ring: members whose room is to be
// chosen take the room of a member with the same teacher.
void ShareFixedRooms(int session) {
  ForEachRealMember(session, [&](int m) {
    const TSessionRec& owner = Sessions[m];
    if (!IsRealRoom(owner.Room)) return;
    const int teacher = IsRealTeacher(owner.Teacher)         ? owner.Teacher
                        : IsRealTeacher(owner.ChosenTeacher) ? owner.ChosenTeacher
                                                             : -1;
    if (teacher < 0) return;
    // The table is indexed only below RoomCount. EvaluatePosition resets TakenBy before this runs,
    // so marks from an earlier position do not linger.
    if (RoomUseTable && owner.Room < RoomCount) RoomUseTable[owner.Room].TakenBy = teacher;
    ForEachRealMember(session, [&](int n) {
      TSessionRec& other = Sessions[n];
      const bool sameTeacher = IsRealTeacher(owner.Teacher) && other.Teacher == owner.Teacher;
      const bool sameChosen =
          IsRealTeacher(owner.ChosenTeacher) && other.ChosenTeacher == owner.ChosenTeacher;
      // Only members still marked ChooseId are written, so a fixed room is not overridden. If two
      // members with the same teacher have different fixed rooms, the later one in the walk wins.
      if (other.Room == ChooseId && (sameTeacher || sameChosen)) other.ChosenRoom = owner.Room;
    });
  });
}

// The result is used as an index into TeacherPupilTable, which is cleared only up to TeacherCount,
// hence the extra bound.
int PupilTeacher(const TSessionRec& s) {
  const int t = IsRealTeacher(s.Teacher) ? s.Teacher : s.ChosenTeacher;
  return IsRealTeacher(t) && t < TeacherCount ? t : -1;
}

// A teacher's pupils in the room at the busiest moment of the ring: the
// members at one position of the run (Offset + UnitIndex) are taught at
// once, the units of one lesson one after another.
void CountTeacherPupils(int session) {
  if (!TeacherPupilTable) return;
  std::fill(TeacherPupilTable, TeacherPupilTable + std::max(TeacherCount, 0), 0);
  struct TShare {
    int teacher, position, pupils;
  };
  static std::vector<TShare> shares;  // kept: no allocation once it has grown
  shares.clear();
  ForEachRealMember(session, [&](int m) {
    const TSessionRec& s = Sessions[m];
    const int t = PupilTeacher(s);
    if (t < 0) return;
    const int position = s.Offset + s.UnitIndex;
    // Pupils are summed per teacher and position, then the largest sum is kept. Members of 20 and
    // 15 pupils at position 0 and one of 30 at position 1 give max(35, 30) = 35.
    for (TShare& share : shares)
      if (share.teacher == t && share.position == position) {
        share.pupils += s.Pupils;
        return;
      }
    shares.push_back({t, position, s.Pupils});
  });
  for (const TShare& share : shares)
    TeacherPupilTable[share.teacher] = std::max(TeacherPupilTable[share.teacher], share.pupils);
}

// The levels p, t, c and f set how strict the soft tests are. The hard test may add rings to list
// even when a later test fails the member.
bool MemberPasses(int m, int slot, int p, int t, int c, int f, int* list) {
  if (CheckAlternation(&Sessions[m], slot, static_cast<unsigned char>(t)) < t) return false;
  // One comparison covers both cases: the refusal codes start at 31, and a list that has grown to
  // ten rings or more is rejected as well.
  if (CheckSlotFeasibility(m, slot, list, f) >= 10) return false;
  if (!CheckHighWeighting(m, slot, p) || !CheckContiguity(m, slot, c) ||
      !CheckPreferences(m, slot, f))
    return false;
  return CheckTeacherDayLoad(-1, m, slot, CurrentMinSessionsLevel) != 0;
}

int ListedRings(const int* list) {
  int n = 0;
  while (n < DisplacementListSize && list[n] != -1) ++n;
  return n;
}

}  // namespace

int EvaluatePosition(int session, int slot, int p, int t, int c, int f, int* list) {
  if (slot < 0 || !SessionAt(session)) return SlotImpossible;
  // ListedRings counts up to the first -1, so the whole list must be reset before any member adds
  // to it.
  std::fill(list, list + DisplacementListSize, -1);
  if (RoomUseTable)
    for (int r = 0; r < RoomCount && r < RoomCapacity; ++r) RoomUseTable[r].TakenBy = NoneId;
  GenerationWindow().ProcessGenerationMessages(true);
  if (PlacingMode == 1) {
    ShareFixedRooms(session);
    CountTeacherPupils(session);
  }
  bool passes = true;
  ForEachRingMember(session, [&](int m) {
    if (HasRealAssignment(Sessions[m])) passes = MemberPasses(m, slot, p, t, c, f, list);
    return passes;
  });
  if (!passes) {
    // Rooms chosen while testing a failed position must not carry over to the next one. In
    // advanced generation they are left as they are.
    if (!AdvancedGeneration) ForEachRealMember(session, [](int m) { Sessions[m].ChosenRoom = NoneId; });
    return SlotImpossible;
  }
  return ListedRings(list);
}
