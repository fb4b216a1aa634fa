// The hard test of one member at one slot.
#include <algorithm>
#include <string>

#include "generation/conditions.h"
#include "generation/displacement_search.h"
#include "generation/incidents.h"
#include "generation/ring_index.h"
#include "generation/ring_steps.h"
#include "generation/session_description.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"

namespace {

constexpr int Fits = -1;  // no refusal yet

// What the steps share about one member at one slot. The ring's head and the member can fall on
// different days: with 12 half slots a day, head slot 10, Offset 1, UnitIndex 1 and 2 half slots
// per unit, start is 14, headDay 0, day 1 and q 2.
struct TMemberTest {
  int m;
  const TSessionRec& s;
  int start;  // the member's own start slot
  int span;
  int D;
  int headDay;
  int day;
  int q;
  const int* group;
  const int* teacher;
  int room;
  const int* roomGrid;
  int* list;
  // Half slots of the teacher released by displaced rings. OccupationTest adds to it and
  // DayMaximumTest subtracts it, so the order of those two steps matters.
  int freed = 0;
};

bool InWeek(int slot) { return slot >= 0 && slot < SlotsPerWeek; }

// Null when a reassigned entity replaces the session's own one, so callers can tell a lesson's
// original entity from a substitute.
const int* OwnGrid(const int* (*grid)(int), bool (*isReal)(int), int reassigned, int own) {
  return !isReal(reassigned) && isReal(own) ? grid(own) : nullptr;
}

// The unit index must match too: another unit of an equally shaped lesson in this cell is not a
// duplicate.
bool SameLessonAt(const TMemberTest& t, const int* grid) {
  if (!grid || !InWeek(t.start)) return false;
  const int x = grid[t.start];
  return x >= 0 && SameLessonShape(x, t.m) && Sessions[x].UnitIndex == t.s.UnitIndex;
}

// Step 1: a lesson of the same shape and unit already there.
int SameLessonTest(const TMemberTest& t) {
  const TSessionRec& s = t.s;
  const bool own = OwnGrid(GroupGrid, IsRealGroup, s.ReassignedGroup, s.Group) ||
                   OwnGrid(TeacherGrid, IsRealTeacher, s.ReassignedTeacher, s.Teacher) ||
                   OwnGrid(RoomGrid, IsRealRoom, s.ReassignedRoom, s.Room);
  // Zero differs from Fits, so CheckSlotFeasibility returns it at once as "no rings to displace",
  // and the later steps do not run for this member.
  if (!own) return 0;
  if (SameLessonAt(t, t.group) || SameLessonAt(t, t.teacher) || SameLessonAt(t, t.roomGrid))
    return SameLessonThere;
  return Fits;
}

// Step 2: the day's end and the breaks.
int DayTest(const TMemberTest& t) {
  // A lesson may not run past the end of its day, and no member may slip to a day after the
  // head's.
  if (t.q + t.span > t.D || t.day > t.headDay) return OutsideDay;
  const TDayBlocks blocks = CurrentDayBlocks();
  // Breaks bind only if some block could hold the span. With a break at 6 in a day of 12, a span
  // of 4 at position 4 is refused (4 < 6 < 8) and at position 2 it fits, ending exactly at the
  // break. A span of 8 fits in neither block and may cross.
  if (!blocks.valid || !blocks.SomeBlockAtLeast(t.span)) return Fits;
  for (int i = 0; i < blocks.breakCount; ++i)
    if (t.q < blocks.breaks[i] && blocks.breaks[i] < t.q + t.span) return OutsideDay;
  return Fits;
}

bool IsBlank(char c) { return c == 0 || c == ' '; }

// The building the teacher's lessons of x's ring are given in.
char RingBuilding(int x, int teacher) {
  // Only members with this teacher count, and the last non-blank building in the walk is the one
  // returned.
  char building = 0;
  ForEachRingMember(x, [&](int n) {
    if (Sessions[n].Teacher == teacher && !IsBlank(Sessions[n].Building))
      building = Sessions[n].Building;
    return true;
  });
  return building;
}

// Step 3: the teacher changes building only at a break.
int BuildingTest(TMemberTest& t) {
  const char building = Assignments[t.s.Assignment].Building;
  const int* own = OwnGrid(TeacherGrid, IsRealTeacher, t.s.ReassignedTeacher, t.s.Teacher);
  // The rule applies only when it is switched on, the assignment names a building and the teacher
  // is the session's own, not a reassigned one.
  if (!BuildingChangeAtBreaks || IsBlank(building) || !own) return Fits;
  const TDayBlocks blocks = CurrentDayBlocks();
  if (!blocks.valid) return Fits;
  // Only the block around the member's start is scanned, since beyond a break the teacher may be
  // in another building.
  for (int pos = blocks.BlockStart(t.q); pos < blocks.BlockEnd(t.q); ++pos) {
    const int slot = t.day * t.D + pos;
    const int x = InWeek(slot) ? own[slot] : -1;
    if (x < 0) continue;
    const char other = RingBuilding(x, t.s.Teacher);
    if (IsBlank(other) || other == building) continue;
    // Pinned lessons cannot be displaced, so one of them in the way refuses the slot. Any other
    // ring goes into the list for the caller to weigh.
    if (IsPinned(Sessions[x])) return PinnedInTheWay;
    CollectDisplacedChain(t.list, x);
  }
  return Fits;
}

// The member of x's ring that teaches the subject to the group; -1 none.
int SameSubjectMember(int x, const TSessionRec& s) {
  int found = -1;
  ForEachRingMember(x, [&](int n) {
    const TSessionRec& o = Sessions[n];
    // Two sessions of type 'G' do not count as the same subject, so they may share a day.
    if (o.Subject == s.Subject && o.Group == s.Group && !(s.Type == 'G' && o.Type == 'G')) found = n;
    return found < 0;
  });
  return found;
}

// Step 4: one lesson of the subject a day.
int SameDayTest(TMemberTest& t) {
  if (!t.group || t.s.Type == 'B') return Fits;
  // The scan covers the head's whole day, not just the span. It ends at the first lesson of the
  // same subject, so this step lists at most one ring for the member.
  for (int pos = 0; pos < t.D; ++pos) {
    const int slot = t.headDay * t.D + pos;
    const int x = InWeek(slot) ? t.group[slot] : -1;
    if (x < 0) continue;
    const int n = SameSubjectMember(x, t.s);
    if (n < 0) continue;
    if (IsPinned(Sessions[n])) return PinnedInTheWay;
    CollectDisplacedChain(t.list, x);
    return Fits;
  }
  return Fits;
}

// Step 5.4: the room's layers at one slot.
int RoomTest(TMemberTest& t, int slot) {
  // The room can take as many lessons at once as its availability allows over the whole span,
  // capped at the number of layers the grid holds. With no layers the loop is skipped, allPinned
  // stays true and the slot is refused.
  const int layers =
      std::min(RoomCapacityAt(Rooms[t.room].Availability, t.start, t.span), RoomLayers);
  bool allPinned = true;
  bool allTaken = true;
  int best = -1;
  int lightest = 100;
  for (int layer = 0; layer < layers; ++layer) {
    const int x = t.roomGrid ? t.roomGrid[layer * SlotsPerWeek + slot] : -1;
    if (x < 0) {
      allPinned = allTaken = false;
      continue;
    }
    if (IsPinned(Sessions[x])) continue;
    allPinned = false;
    // Among full layers the smallest ring is the cheapest to move: rings of 3 and 2 members weigh
    // 30 and 20, so the second is picked. Rings of ten or more never get under the starting 100,
    // and then the first unpinned layer stands.
    const int weight = 10 * RingSize(x);
    if (best < 0) best = layer;
    if (weight < lightest) {
      lightest = weight;
      best = layer;
    }
  }
  if (allPinned) return PinnedInTheWay;
  // allTaken means every layer read held a lesson, so the grid is not null here. One free layer is
  // enough to displace nothing.
  if (allTaken) CollectDisplacedChain(t.list, t.roomGrid[best * SlotsPerWeek + slot]);
  return Fits;
}

void RecordTeacherIncident(const TSessionRec& s) {
  char description[DescriptionSize];
  const std::string text = std::string("Compruebe si el profesor de la asignatura ") +
                           DescribeSession(s, description) + " es correcto.";
  RecordIncident(s.Assignment, text.c_str());
}

// Step 5: the cells of the span.
int OccupationTest(TMemberTest& t, int preference) {
  // For each cell the group is tested first, then the teacher, then the room. The first refusal
  // ends the walk, though rings listed up to then stay in the list.
  const int last = t.start + t.span - 1;
  for (int slot = t.start; slot <= last; ++slot) {
    // Cells outside the grids or past the head's day have no occupancy to test.
    if (!InWeek(slot) || slot / t.D > t.headDay) continue;
    if (t.group && t.group[slot] >= 0) {
      if (IsPinned(Sessions[t.group[slot]])) return PinnedInTheWay;
      CollectDisplacedChain(t.list, t.group[slot]);
    }
    if (t.teacher) {
      const int x = t.teacher[slot];
      if (x >= 0) {
        if (IsPinned(Sessions[x])) return PinnedInTheWay;
        if (CollectDisplacedChain(t.list, x) && Sessions[x].Type != 'G') t.freed += Sessions[x].Length;
      }
    } else if (t.s.Teacher == ChooseId && t.s.ChosenTeacher == NoneId && slot == last) {
      RecordTeacherIncident(t.s);
      return NoTeacherChoice;
    }
    if (t.room >= 0) {
      if (const int r = RoomTest(t, slot); r != Fits) return r;
    } else if (t.s.Room == ChooseId && t.s.ChosenRoom == NoneId && slot == last) {
      // The room is chosen for the whole span in one call, which is why it waits for the last
      // cell.
      if (!ChooseRoom(t.m, t.start, t.span, preference)) return NoRoomChoice;
    }
  }
  return Fits;
}

// Step 6: the teacher's daily maximum.
int DayMaximumTest(const TMemberTest& t) {
  const TSessionRec& s = t.s;
  const int teacher = IsRealTeacher(s.Teacher) ? s.Teacher : s.ChosenTeacher;
  const int* grid = TeacherGrid(IsRealTeacher(teacher) ? teacher : -1);
  if (!grid || s.Type == 'G') return Fits;
  int taken = 0;
  for (int pos = 0; pos < t.D; ++pos) {
    // Sessions of type 'G' do not count towards the teacher's load, neither here nor as the member
    // under test.
    const int slot = t.headDay * t.D + pos;
    if (InWeek(slot) && grid[slot] >= 0 && Sessions[grid[slot]].Type != 'G') ++taken;
  }
  // MaxPerDay is in hours and the rest in half slots. A maximum of 5 allows 10: with 9 taken and a
  // span of 2 the total of 11 is refused, but if displaced rings free 2 it drops to 9 and fits.
  if (Teachers[teacher].MaxPerDay * 2 < taken + t.span - t.freed) return OverDayMaximum;
  return Fits;
}

int ListedRings(const int* list) {
  int n = 0;
  while (n < DisplacementListSize && list[n] != -1) ++n;
  return n;
}

}  // namespace

// Returns a refusal code or the number of rings in list. The caller must have filled list with -1
// beforehand. Rings listed for earlier members are kept and counted again, so the result is the
// running total for the ring.
int CheckSlotFeasibility(int member, int slot, int* list, int preference) {
  const TSessionRec* s = SessionAt(member);
  // The day length is checked before the test is built because the day and position are found by
  // dividing by it.
  if (!s || !HasRealAssignment(*s) || DaySlots() <= 0) return OutsideDay;
  const int D = DaySlots();
  const int start = slot + (s->Offset + s->UnitIndex) * UnitSlots();
  const int room = EffectiveRoom(*s, false);
  TMemberTest t{member,
                *s,
                start,
                MemberSpan(*s),
                D,
                slot / D,
                start / D,
                start % D,
                GroupGrid(EffectiveGroup(*s)),
                TeacherGrid(EffectiveTeacher(*s, false)),
                room,
                RoomGrid(room),
                list};
  if (s->Type != 'G')
    if (const int r = SameLessonTest(t); r != Fits) return r;
  int r = DayTest(t);
  if (r == Fits) r = BuildingTest(t);
  if (r == Fits) r = SameDayTest(t);
  if (r == Fits) r = OccupationTest(t, preference);
  if (r == Fits) r = DayMaximumTest(t);
  return r == Fits ? ListedRings(list) : r;
}
