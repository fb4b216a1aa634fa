// Carrying the old lessons over to the matching new rings: an exact pass,
// then a partial one, first on each old lesson's own line only, then on
// any line; the placed lessons first, the fixed ones before the others,
// then the unplaced ones, which keep
// what was done to them by hand (split shape, chosen and reassigned
// entities, flags) as the placed ones do. Within each pass the whole
// lessons go first, then the split ones, each to a lesson of the length
// it was split from; after the passes on its own line, a split one that
// found none goes to any lesson of its line left.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "kernel/busy_status.h"
#include "kernel/checks/regeneration.h"
#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/rings.h"

namespace {

bool IsPlaceholder(const TSessionRec& s) { return s.Assignment == NoneId; }

// Records in the old group that starts at i (at least 1, within the copy).
int GroupSize(TOldSessions old, int i) {
  return std::clamp(old.Records[i].Next - i + 1, 1, old.Last - i + 1);
}

int LargestGroup(TOldSessions old) {
  int largest = 1;
  for (int i = 0; i <= old.Last; ++i) largest = std::max(largest, GroupSize(old, i));
  return largest;
}

void TakeNextRule(TSessionRec& x, const TSessionRec& o, int j, int first, int n, int at) {
  if (o.Split) x.Next = j == 0 ? first + n - 1 : at - 1;
}

// The fields of the old record that x takes; false when x is left
// unplaced.
bool TakeOldRecord(int at, const TSessionRec& o, int j, int first, int n) {
  TSessionRec& x = Sessions[at];
  if (IsPlaceholder(x)) {
    x.Split = o.Split;
    TakeNextRule(x, o, j, first, n, at);
    return false;
  }
  x.Start = o.Start;
  x.Flags = o.Flags;
  x.ChosenTeacher = o.ChosenTeacher;
  x.SavedTeacher = o.SavedTeacher;
  x.ChosenRoom = o.ChosenRoom;
  x.SavedRoom = o.SavedRoom;
  x.ReassignedTeacher = o.ReassignedTeacher;
  x.ReassignedGroup = o.ReassignedGroup;
  x.ReassignedRoom = o.ReassignedRoom;
  if (FileVersion > 'D') {
    TakeNextRule(x, o, j, first, n, at);
    x.Block = o.Block;
    x.UnitIndex = o.UnitIndex;
    x.UnitCount = o.UnitCount;
    x.Split = o.Split;
    x.Offset = o.Offset;
    if (TDistributionCell* cell = ConnectionCellAt(x.Connection, x.GridRow, x.GridColumn)) {
      cell->UnitIndex = x.UnitIndex;
      cell->UnitCount = x.UnitCount;
    }
  }
  const int unit = 2 - HalfHourMode;
  if (FileVersion < 'E' && o.Length > unit) x.Start += x.UnitIndex * unit;
  if (x.Start < 0 || x.Start >= std::min(DayCount * HourCount * 2, SlotsPerWeek)) x.Start = -1;
  return x.Start >= 0;
}

// x into its room's grid at slot, unless its ring is there already; false
// when every usable layer is taken.
bool EnterRoomSlot(int x, int room, int slot) {
  if (!GridOf(Rooms[room])) return true;
  int* cell = RoomLayerFor(x, room, slot);
  if (!cell) return false;
  if (*cell == -1) *cell = x;
  return true;
}

// x into the grids of its group, teacher and room; false when the room had
// no layer left.
bool EnterPlacement(int x) {
  const TSessionRec& s = Sessions[x];
  const int group = CarriedGroup(s), teacher = CarriedTeacher(s), room = CarriedRoom(s);
  for (int slot = s.Start; slot < s.Start + SlotsInStartDay(s); ++slot) {
    if (group >= 0)
      if (int* grid = GridOf(Groups[group])) grid[slot] = x;
    if (teacher >= 0)
      if (int* grid = GridOf(Teachers[teacher])) grid[slot] = x;
    if (room >= 0 && !EnterRoomSlot(x, room, slot)) return false;
  }
  return true;
}

void CarryOverGroup(TOldSessions old, int first, int n, const std::vector<int>& newIndex,
                    const std::vector<int>& oldPosition, int count) {
  std::vector<int> placed;
  for (int j = 0; j < count; ++j) {
    const int x = newIndex[j];
    if (!SessionAt(x) || first + oldPosition[j] > old.Last) continue;
    TSessionRec& o = old.Records[first + oldPosition[j]];
    if (TakeOldRecord(x, o, j, newIndex[0], n)) placed.push_back(x);
    o.Matched = 1;
    Sessions[x].Matched = 1;
  }
  for (int x : placed)
    if (!EnterPlacement(x)) {
      RemoveChain(x);
      return;
    }
}

// A unit split by hand out of a lesson outside any connection: a ring of
// its own.
bool IsSplitUnit(TOldSessions old, int i) {
  const TSessionRec& o = old.Records[i];
  return o.Split && o.Next == i && IsAssignmentIndex(o.Assignment) && !InConnectionTable(o.Connection) &&
         !InConnectionTable(o.FlexConnection);
}

// For every split unit, how many split units of its line lie together
// with it in the old list (the units of one split lesson always do); 0 for
// every other record.
std::vector<int> SplitRuns(TOldSessions old) {
  std::vector<int> runs(old.Last + 1, 0);
  for (int i = 0; i <= old.Last;) {
    int end = i;
    while (end <= old.Last && IsSplitUnit(old, end) && old.Records[end].Assignment == old.Records[i].Assignment)
      ++end;
    std::fill(runs.begin() + i, runs.begin() + end, end - i);
    i = std::max(end, i + 1);
  }
  return runs;
}

enum class TOldKind { Fixed, Placed, Unplaced };

TOldKind KindOf(const TSessionRec& o) {
  if (IsAssignmentIndex(o.Assignment) && o.Start < 0) return TOldKind::Unplaced;
  return o.Flags & 1 ? TOldKind::Fixed : TOldKind::Placed;
}

// Where a group of the kind starts. Rings that start with a placeholder
// go with the placed ones, as the placed walk takes them.
bool StartsGroup(const TSessionRec& o, TOldKind kind) { return o.Matched != 1 && KindOf(o) == kind; }

// The new sessions of each line, in index order: what a line's own pass
// looks at.
using TSessionsByLine = std::unordered_map<int, std::vector<int>>;

TSessionsByLine SessionsByLine() {
  TSessionsByLine byLine;
  for (int i = 0; i <= std::min(LastSession, SessionCapacity - 1); ++i) byLine[Sessions[i].Assignment].push_back(i);
  return byLine;
}

const std::vector<int>* LineSessions(const TSessionsByLine& byLine, int line) {
  static const std::vector<int> none;
  const auto sessions = byLine.find(line);
  return sessions == byLine.end() ? &none : &sessions->second;
}

struct TMatchLists {
  std::vector<int> splitRuns, newIndex, oldPosition;
  TSessionsByLine byLine;
};

// Matches the old group of n records at i and carries it over when the
// pass counts the result.
void MatchGroup(TOldSessions old, int i, int n, int mode, TLineScope lines, int splitUnits,
                std::vector<int>& newIndex, std::vector<int>& oldPosition, const TSessionsByLine& byLine) {
  int count = n;
  const int result = MatchOldChain(&old.Records[i], newIndex.data(), oldPosition.data(), &count, mode, lines,
                                   splitUnits, LineSessions(byLine, old.Records[i].Assignment));
  if (mode == 1 ? result == 15 : result != 0)
    CarryOverGroup(old, i, n, newIndex, oldPosition, std::clamp(count, 0, static_cast<int>(newIndex.size())));
}

// take(i, n) for every old group of the kind still to match, at i with n
// records.
template <typename Take>
void ForEachGroup(TOldSessions old, TOldKind kind, Take take) {
  for (int i = 0; i <= old.Last;) {
    ShowRegenerationProgress(i);
    if (!StartsGroup(old.Records[i], kind)) {
      ++i;
      continue;
    }
    const int n = GroupSize(old, i);
    take(i, n);
    i += n;
  }
}

// The whole lessons first: a split group takes any unit of a lesson of its
// length, and so could take one that a whole lesson needs.
void MatchPass(TOldSessions old, TOldKind kind, int mode, TLineScope lines, TMatchLists& m) {
  for (const bool split : {false, true})
    ForEachGroup(old, kind, [&](int i, int n) {
      if ((old.Records[i].Split != 0) == split)
        MatchGroup(old, i, n, mode, lines, m.splitRuns[i], m.newIndex, m.oldPosition, m.byLine);
    });
}

// The split units held to a lesson of their length that found none on
// their line take any of its lessons left.
void MatchSplitUnitsToAnyLength(TOldSessions old, TOldKind kind, int mode, TMatchLists& m) {
  ForEachGroup(old, kind, [&](int i, int n) {
    if (m.splitRuns[i] > 0) MatchGroup(old, i, n, mode, TLineScope::OwnLine, 0, m.newIndex, m.oldPosition, m.byLine);
  });
}

void MatchOnOwnLine(TOldSessions old, TOldKind kind, TMatchLists& m) {
  MatchPass(old, kind, 1, TLineScope::OwnLine, m);
  MatchPass(old, kind, 2, TLineScope::OwnLine, m);
  MatchSplitUnitsToAnyLength(old, kind, 1, m);
  MatchSplitUnitsToAnyLength(old, kind, 2, m);
}

void MatchOnAnyLine(TOldSessions old, TOldKind kind, TMatchLists& m) {
  MatchPass(old, kind, 1, TLineScope::AnyLine, m);
  MatchPass(old, kind, 2, TLineScope::AnyLine, m);
}

}  // namespace

void CarryOverLessons(TOldSessions old) {
  const size_t lists = std::max<size_t>(MatchListSize, LargestGroup(old) + 1);
  TMatchLists m{SplitRuns(old), std::vector<int>(lists, -1), std::vector<int>(lists, 0), SessionsByLine()};
  // An edited line no longer matches itself exactly: its lessons go back
  // to it before an identical line could take them exactly, split units
  // to a lesson of any length when none of theirs is left. A line that
  // lost hours keeps its fixed ones. The unplaced lessons come last, so
  // that they take no ring a placed lesson needs.
  MatchOnOwnLine(old, TOldKind::Fixed, m);
  MatchOnOwnLine(old, TOldKind::Placed, m);
  MatchOnAnyLine(old, TOldKind::Fixed, m);
  ShowBusyStatus(WorkingStatus, " 2/4");
  MatchOnAnyLine(old, TOldKind::Placed, m);
  MatchOnOwnLine(old, TOldKind::Unplaced, m);
  MatchOnAnyLine(old, TOldKind::Unplaced, m);
}
