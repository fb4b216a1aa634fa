// Cleaning the carried-over timetable: broken rings, clashes between
// rings, sessions with no teacher, rooms chosen twice in a ring.
#include <algorithm>
#include <vector>

#include "kernel/availability.h"
#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

int SessionsInUse() { return std::clamp(LastSession + 1, 0, SessionCapacity); }

bool Placed(int i) { return Sessions[i].Start >= 0; }

struct TRingWindow {
  int From = SlotsPerWeek;  // earliest slot of a placed member
  int To = 0;               // one past the latest
};

std::vector<int> RingOf(int i) {
  std::vector<int> members;
  ForEachRingMember(i, [&](int m) {
    members.push_back(m);
    return true;
  });
  return members;
}

TRingWindow WindowOf(const std::vector<int>& members) {
  TRingWindow w;
  for (int m : members)
    if (Placed(m)) {
      w.From = std::min(w.From, Sessions[m].Start);
      w.To = std::max(w.To, Sessions[m].Start + static_cast<int>(Sessions[m].Length));
    }
  return w;
}

// Two placements overlap in time; the same start always does (a length of
// 0 included).
bool Overlap(const TSessionRec& a, const TSessionRec& b) {
  if (a.Start == b.Start) return true;
  return a.Start < b.Start + b.Length && b.Start < a.Start + a.Length;
}

// Rings, counted by their first members from index 0 up to last, with a
// placed member in room at a time that overlaps x.
int RingsUsingRoom(int room, const TSessionRec& x, int last) {
  int rings = 0;
  for (int head = 0; head <= last && head < SessionsInUse();) {
    bool uses = false;
    ForEachRingMember(head, [&](int m) {
      const TSessionRec& y = Sessions[m];
      uses = Placed(m) && CarriedRoom(y, true) == room && Overlap(x, y);
      return !uses;
    });
    rings += uses ? 1 : 0;
    head = std::max(head + 1, Sessions[head].Next + 1);
  }
  return rings;
}

bool MembersClash(int x, int y, int e) {
  const TSessionRec& a = Sessions[x];
  const TSessionRec& b = Sessions[y];
  if (!Placed(x) || !Placed(y) || !Overlap(a, b)) return false;
  const int group = CarriedGroup(a);
  if (group >= 0 && group == CarriedGroup(b)) return true;
  const int teacher = CarriedTeacher(a, true);
  if (teacher >= 0 && teacher == CarriedTeacher(b, true)) return true;
  const int room = CarriedRoom(a, true);
  if (room < 0 || room != CarriedRoom(b, true)) return false;
  return RingsUsingRoom(room, a, e) > RoomCapacityAt(Rooms[room].Availability, a.Start, a.Length);
}

bool RingsClash(const std::vector<int>& ringD, int e) {
  bool clash = false;
  ForEachRingMember(e, [&](int y) {
    for (int x : ringD)
      if (MembersClash(x, y, e)) clash = true;
    return !clash;
  });
  return clash;
}

// The later rings that clash with d's: a session of the same line at the
// same time, or any member meeting one of d's ring on a group, a teacher or
// a room already full. d's handling ends at the first clash of rings.
void RemoveClashesWith(int d, const std::vector<TRingWindow>& windows, const std::vector<int>& rings) {
  const std::vector<int> ringD = RingOf(d);
  const TRingWindow wd = WindowOf(ringD);
  for (int e = d + 1; e < SessionsInUse(); ++e) {
    if (!Placed(e)) continue;
    if (Sessions[e].Assignment == Sessions[d].Assignment) {
      if (Overlap(Sessions[e], Sessions[d])) RemoveChain(e);
      continue;
    }
    if (windows[e].To <= wd.From || wd.To <= windows[e].From) continue;
    if (rings[e] == rings[d]) continue;
    if (RingsClash(ringD, e)) {
      RemoveChain(e);
      return;
    }
  }
}

bool TeacherNeverChosen(const TSessionRec& s) {
  return s.Teacher == ChooseId && s.ChosenTeacher == NoneId;
}

// The teacher a member teaches as for the chosen-room rule: its own, else
// the chosen one; -1 when neither names a teacher.
int RoomRuleTeacher(const TSessionRec& s) {
  if (IsRealTeacher(s.Teacher) && Teachers[s.Teacher].Id != NoneId) return s.Teacher;
  if (IsRealTeacher(s.ChosenTeacher) && Teachers[s.ChosenTeacher].Id != NoneId)
    return s.ChosenTeacher;
  return -1;
}

// Whether the walk from each session through Next comes back to it, for
// rings of any size: every walk is followed once, so the whole list costs
// one pass.
std::vector<bool> MembersOfClosedRings(int n) {
  enum : unsigned char { Unseen, OnWalk, Done };
  std::vector<unsigned char> state(n, Unseen);
  std::vector<bool> closed(n, false);
  std::vector<int> walk;
  for (int d = 0; d < n; ++d) {
    walk.clear();
    int at = d;
    for (; at >= 0 && at < n && state[at] == Unseen; at = Sessions[at].Next) {
      state[at] = OnWalk;
      walk.push_back(at);
    }
    // Meeting its own walk again closes a ring from that member on; a walk
    // that leaves the list or runs into an earlier one never comes back.
    if (at >= 0 && at < n && state[at] == OnWalk)
      for (auto m = std::find(walk.begin(), walk.end(), at); m != walk.end(); ++m) closed[*m] = true;
    for (int m : walk) state[m] = Done;
  }
  return closed;
}

}  // namespace

void RepairBrokenRings() {
  const int n = SessionsInUse();
  const std::vector<bool> closed = MembersOfClosedRings(n);
  for (int d = 0; d < n; ++d) {
    if (closed[d]) continue;
    TSessionRec& s = Sessions[d];
    s.Next = d;
    s.UnitIndex = 0;
    s.UnitCount = 1;
    s.Block = NoneId;
    s.Split = 1;
  }
}

void RemoveClashes() {
  const int n = SessionsInUse();
  for (int i = 0; i < n; ++i) Sessions[i].Matched = 0;
  // The rings are whole here: each is walked once, and known by its
  // lowest member.
  std::vector<int> rings(n, -1);
  std::vector<TRingWindow> windows(n);
  for (int i = 0; i < n; ++i) {
    if (rings[i] >= 0) continue;
    const std::vector<int> members = RingOf(i);
    const TRingWindow window = WindowOf(members);
    for (int m : members) {
      if (m >= n) continue;
      rings[m] = i;
      windows[m] = window;
    }
  }
  for (int d = 0; d < n; ++d)
    if (Placed(d)) RemoveClashesWith(d, windows, rings);
  for (int i = 0; i < n; ++i)
    if (TeacherNeverChosen(Sessions[i])) RemoveChain(i);
}

void RemoveSharedChosenRooms() {
  for (int x = 0; x < SessionsInUse(); ++x) {
    const TSessionRec& s = Sessions[x];
    const int teacher = RoomRuleTeacher(s);
    if (!Placed(x) || teacher < 0) continue;
    bool shared = false;
    ForEachRingMember(x, [&](int y) {
      const TSessionRec& m = Sessions[y];
      const int other = RoomRuleTeacher(m);
      shared = y != x && other >= 0 && m.ChosenRoom < ChooseId && m.ChosenRoom == s.ChosenRoom &&
               other != teacher;
      return !shared;
    });
    if (shared) RemoveChain(x);
  }
}
