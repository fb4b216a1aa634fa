// Cleaning the carried-over timetable: broken rings, clashes between
// rings, sessions with no teacher.
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "kernel/availability.h"
#include "kernel/checks/clash_occupancy.h"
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

// The rings, whole here (every walk through Next comes back), each known
// by its lowest member, with the window of its placed members as the
// removal begins.
struct TRings {
  std::vector<int> of;
  std::vector<TRingWindow> windows;  // by session
  // The members that begin a ring when the list is stepped from ring to
  // ring (from i to the index after its last member, Next(i) + 1), by ring
  // and ascending: what the room rule counts.
  std::vector<std::vector<int>> heads;

  explicit TRings(int n) : of(n, -1), windows(n), heads(n) {
    for (int i = 0; i < n; ++i) {
      if (of[i] >= 0) continue;
      const std::vector<int> members = RingOf(i);
      const TRingWindow window = WindowOf(members);
      for (int m : members) {
        if (m >= n) continue;
        of[m] = i;
        windows[m] = window;
      }
    }
    for (int head = 0; head < n; head = std::max(head + 1, Sessions[head].Next + 1)) heads[of[head]].push_back(head);
  }
};

// A later ring that an earlier one may meet: its members ascending and the
// pairs of members (earlier, later) that took one group, teacher or room at
// one time. A clash of a pair that shares only a room depends on how many
// rings are counted up to the later session.
struct TMeeting {
  std::vector<int> members;
  std::vector<std::pair<int, int>> pairs;
  bool roomPairs = false;
};

bool SharesGroupOrTeacher(const TSessionRec& a, const TSessionRec& b) {
  const int group = CarriedGroup(a), teacher = CarriedTeacher(a, true);
  return (group >= 0 && group == CarriedGroup(b)) || (teacher >= 0 && teacher == CarriedTeacher(b, true));
}

// Each placed ring is handled once for each of its placed members, in index
// order; only the sessions of the member's line and the members of rings
// its ring meets in the occupancy can be touched, so only they are visited,
// in index order, with the whole rule applied to each.
class TClashRemoval {
 public:
  explicit TClashRemoval(int n) : n_(n), rings_(n), occupancy_(n) {
    for (int i = 0; i < n; ++i) lines_[Sessions[i].Assignment].push_back(i);
  }

  void Run() {
    for (int d = 0; d < n_; ++d)
      if (Placed(d)) RemoveClashesWith(d);
  }

 private:
  // Rings, counted by their first members from index 0 up to last, with a
  // placed member in room at a time that overlaps x.
  int RingsUsingRoom(int room, int x, int last) const {
    std::vector<int> rings;
    for (int m : occupancy_.InRoom(room, x))
      if (Placed(m)) rings.push_back(rings_.of[m]);
    std::sort(rings.begin(), rings.end());
    rings.erase(std::unique(rings.begin(), rings.end()), rings.end());
    int count = 0;
    for (int r : rings) {
      const std::vector<int>& heads = rings_.heads[r];
      count += static_cast<int>(std::upper_bound(heads.begin(), heads.end(), last) - heads.begin());
    }
    return count;
  }

  bool MembersClash(int x, int y, int e) const {
    const TSessionRec& a = Sessions[x];
    const TSessionRec& b = Sessions[y];
    if (!Placed(x) || !Placed(y) || !Overlap(a, b)) return false;
    if (SharesGroupOrTeacher(a, b)) return true;
    const int room = CarriedRoom(a, true);
    if (room < 0 || room != CarriedRoom(b, true)) return false;
    return RingsUsingRoom(room, x, e) > RoomCapacityAt(Rooms[room].Availability, a.Start, a.Length);
  }

  bool RingsClash(const TMeeting& meeting, int e) const {
    for (const auto& [x, y] : meeting.pairs)
      if (MembersClash(x, y, e)) return true;
    return false;
  }

  // The rings that ring meets, from its members placed now: no other can
  // meet it later.
  const std::vector<TMeeting>& MeetingsOf(int ring) {
    auto known = meetings_.find(ring);
    if (known != meetings_.end()) return known->second;
    std::map<int, TMeeting> byRing;
    for (int x : RingOf(ring))
      if (x < n_ && Placed(x))
        occupancy_.ForEachSharer(x, [&](int y) {
          if (rings_.of[y] != ring) byRing[rings_.of[y]].pairs.push_back({x, y});
        });
    std::vector<TMeeting>& meetings = meetings_[ring];
    for (auto& [other, meeting] : byRing) {
      std::sort(meeting.pairs.begin(), meeting.pairs.end());
      meeting.pairs.erase(std::unique(meeting.pairs.begin(), meeting.pairs.end()), meeting.pairs.end());
      for (const auto& [x, y] : meeting.pairs)
        meeting.roomPairs = meeting.roomPairs || !SharesGroupOrTeacher(Sessions[x], Sessions[y]);
      meeting.members = RingOf(other);
      std::sort(meeting.members.begin(), meeting.members.end());
      meetings.push_back(std::move(meeting));
    }
    return meetings;
  }

  struct TVisit {
    int e;
    int meeting;  // -1 for a session of d's line
    bool operator<(const TVisit& other) const {
      return e != other.e ? e < other.e : meeting < other.meeting;
    }
  };

  std::vector<TVisit> VisitsFor(int d, const std::vector<TMeeting>& meetings) const {
    std::vector<TVisit> visits;
    const std::vector<int>& line = lines_.at(Sessions[d].Assignment);
    for (auto e = std::upper_bound(line.begin(), line.end(), d); e != line.end(); ++e) visits.push_back({*e, -1});
    for (int k = 0; k < static_cast<int>(meetings.size()); ++k) {
      const std::vector<int>& members = meetings[k].members;
      for (auto e = std::upper_bound(members.begin(), members.end(), d); e != members.end(); ++e)
        if (*e < n_) visits.push_back({*e, k});
    }
    std::sort(visits.begin(), visits.end());
    return visits;
  }

  // The later rings that clash with d's: a session of the same line at the
  // same time, or any member meeting one of d's ring on a group, a teacher
  // or a room already full. d's handling ends at the first clash of rings.
  void RemoveClashesWith(int d) {
    const std::vector<TMeeting>& meetings = MeetingsOf(rings_.of[d]);
    const std::vector<TVisit> visits = VisitsFor(d, meetings);
    if (visits.empty()) return;
    const TRingWindow wd = WindowOf(RingOf(d));
    // A ring met only on groups and teachers that does not clash at one
    // member clashes at none: removals only take sessions out.
    std::vector<bool> settled(meetings.size(), false);
    for (const TVisit& v : visits) {
      const int e = v.e;
      if (!Placed(e)) continue;
      if (Sessions[e].Assignment == Sessions[d].Assignment) {
        if (v.meeting < 0 && Overlap(Sessions[e], Sessions[d])) RemoveChain(e);
        continue;
      }
      if (v.meeting < 0 || settled[v.meeting]) continue;
      if (rings_.windows[e].To <= wd.From || wd.To <= rings_.windows[e].From) continue;
      if (rings_.of[e] == rings_.of[d]) continue;
      const TMeeting& meeting = meetings[v.meeting];
      if (RingsClash(meeting, e)) {
        RemoveChain(e);
        return;
      }
      settled[v.meeting] = !meeting.roomPairs;
    }
  }

  const int n_;
  const TRings rings_;
  const TClashOccupancy occupancy_;
  std::unordered_map<int, std::vector<int>> lines_;  // sessions by line, ascending
  std::unordered_map<int, std::vector<TMeeting>> meetings_;  // by ring
};

bool TeacherNeverChosen(const TSessionRec& s) {
  return s.Teacher == ChooseId && s.ChosenTeacher == NoneId;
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
  TClashRemoval(n).Run();
  for (int i = 0; i < n; ++i)
    if (TeacherNeverChosen(Sessions[i])) RemoveChain(i);
}
