// The choice of a room from a lesson's room list during the slot test:
// the tightest fit for the teacher's pupils among the rooms free over the
// span, the least used on ties.
#include <algorithm>
#include <vector>

#include "generation/search_caches.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"
#include "kernel/difficulty_tables.h"
#include "kernel/room_loads.h"
#include "solution/placement_rules.h"

namespace {

constexpr int NotCandidate = 30000;
// One below NotCandidate, so a room without a limit still passes the final choice but ranks behind
// rooms with a smaller slack.
constexpr int NoLimit = 29999;

int RoomsInTable() { return RoomUseTable ? std::clamp(RoomCount, 0, RoomCapacity) : 0; }

// The chosen room of the first placed session of the assignment; -1 none.
int SisterRoom(int assignment) {
  // Sessions not yet placed are ignored, even if they still carry a chosen room.
  for (int i : AssignmentSessions(assignment)) {
    const TSessionRec& o = Sessions[i];
    if (o.Start >= 0 && IsRealRoom(o.ChosenRoom)) return o.ChosenRoom;
  }
  return -1;
}

bool RoomUsable(int room, int start, int span, int length, int preference) {
  const TEntityRec& r = Rooms[room];
  const int* grid = RoomGrid(room);
  const int layers = std::min(RoomCapacityAt(r.Availability, start, length), RoomLayers);
  const char worst = preference != 0 ? 'o' : 'p';
  for (int slot = start; slot < start + span; ++slot) {
    if (slot < 0 || slot >= SlotsPerWeek) continue;
    // Starts true, so a room with no layers at this position is refused. One free layer is enough,
    // and it may differ from slot to slot; a missing grid counts as free.
    bool full = true;
    for (int layer = 0; layer < layers && full; ++layer)
      full = grid && grid[layer * SlotsPerWeek + slot] >= 0;
    if (full || r.Availability[slot] > worst) return false;
  }
  return true;
}

void GiveRoom(int member, int room) {
  const TSessionRec& s = Sessions[member];
  const int teacher =
      s.Teacher == ChooseId && IsRealTeacher(s.ChosenTeacher) ? s.ChosenTeacher : s.Teacher;
  // Marks the room as used, so that a later ChooseRoom passes over it while the mark stands.
  RoomUseTable[room].TakenBy = teacher;
  // Members with the same teacher get the same room, so the teacher is not split between rooms.
  ForEachRealMember(member, [&](int n) {
    if (Sessions[n].Teacher == teacher || Sessions[n].ChosenTeacher == teacher)
      Sessions[n].ChosenRoom = room;
  });
}

}  // namespace

// Returns 0 when the member has no room to choose or there is no table. Otherwise it fills in
// loads only: 0 for the room a placed session of the assignment already has, else the first-layer
// load of the listed rooms.
int PrepareRoomChoice(int member) {
  const TSessionRec* s = SessionAt(member);
  if (!s || s->Room != ChooseId || !RoomUseTable) return 0;
  if (const int sister = SisterRoom(s->Assignment); sister >= 0) {
    if (sister < RoomsInTable()) RoomUseTable[sister].Load = 0;
    return 1;
  }
  if (!AssignmentAt(s->Assignment)) return 1;
  for (int r : FirstCodeRooms(s->Assignment))
    if (r < RoomsInTable()) RoomUseTable[r].Load = RoomFirstLayerLoad(r);
  return 1;
}

int ChooseRoom(int member, int start, int span, int preference) {
  if (!RoomUseTable) return 0;
  const TSessionRec& s = Sessions[member];
  // Must come before PrepareRoomChoice, whose loads it would otherwise overwrite. Rooms that stay
  // at NotCandidate are passed over in the final choice.
  for (int r = 0; r < RoomsInTable(); ++r) RoomUseTable[r].Slack = RoomUseTable[r].Load = NotCandidate;
  PrepareRoomChoice(member);
  int candidates[CandidateRoomSlots];
  const std::vector<int>& matching = MatchingRooms(s.Assignment);
  const int listed = FilterCandidateRooms(member, start, span, SisterRoom(s.Assignment), matching.data(),
                                          static_cast<int>(matching.size()), candidates);
  for (int i = 0; i < listed; ++i) {
    const int r = candidates[i];
    if (r < 0 || r >= RoomsInTable() || !RoomUsable(r, start, span, s.Length, preference)) continue;
    if (RoomUseTable[r].TakenBy != NoneId) continue;
    const bool unlimited = Rooms[r].MaxPerDay == 0 || !IsRealTeacher(s.Teacher) || !TeacherPupilTable ||
                           s.Teacher >= TeacherCount;
    // The places left over: a limit of 30 with 25 pupils gives 5. A limit of 20 gives -5, and the
    // final choice drops negative values.
    RoomUseTable[r].Slack =
        unlimited ? NoLimit : Rooms[r].MaxPerDay - TeacherPupilTable[s.Teacher];
  }
  int best = -1;
  int bestSlack = NoLimit;
  int bestLoad = NotCandidate;
  for (int r = 0; r < RoomsInTable(); ++r) {
    const TRoomUse& use = RoomUseTable[r];
    if (Rooms[r].Id == NoneId || use.Slack < 0 || use.Slack >= NotCandidate) continue;
    if (use.Slack <= bestSlack && use.Load <= bestLoad) {
      best = r;
      bestSlack = use.Slack;
      bestLoad = use.Load;
    }
  }
  // Without a suitable room no session has been changed and no room marked as taken.
  if (best < 0) return 0;
  GiveRoom(member, best);
  return 1;
}
