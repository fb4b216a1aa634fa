// Availability strings: what a condition list writes onto them, how two
// of them merge, and how much of the week they leave usable.
#include "kernel/availability.h"

#include <algorithm>
#include <cstring>

#include "kernel/model.h"

namespace {

constexpr unsigned char HalfSign = 0xBD;
constexpr int SessionTextSize = 29;  // TAssignmentRec::Sessions and ConnSessions
// The highest capacity a single digit can express, used as the starting value of a minimum.
constexpr int MaxRoomCapacity = 9;

bool IsPlainKind(unsigned char c) {
  return c == '.' || c == 'p' || c == 'x' || c == 'z' || (c >= '1' && c <= '9');
}

bool IsMark(unsigned char c) { return c == 'o' || c == 'a' || c == 'd'; }

// Relies on character order: '.' < digits < 'p' < 'x' < 'z', so the stricter character wins
// whichever side it comes from. An 'x' replaces a 'p', but a 'p' leaves an 'x' alone. Digits in
// the source are never carried over.
unsigned char MergedPlain(unsigned char dst, unsigned char src) {
  const bool plain = src == '.' || src == 'p' || src == 'x' || src == 'z';
  return plain && dst < src ? src : dst;
}

// Marks never cover digits, 'x' or 'z'. Between 'a' and 'd' the one merged last wins, so the merge
// order matters, while an 'o' stays once it is there. A 'd' lands only on an 'a'.
unsigned char MergedMark(unsigned char dst, unsigned char src) {
  if (src == 'a' && (dst == '.' || dst == 'd')) return 'a';
  if (src == 'd' && dst == 'a') return 'd';
  if (src == 'o' && (dst == '.' || dst == 'p' || dst == 'a' || dst == 'd')) return 'o';
  return dst;
}

void MergeEntity(const TEntityRec* array, int index, char* dst, int layer) {
  MergeAvailability(dst, array[index].Availability, layer);
  MergeConditions(dst, array[index].Conditions, layer);
}

void MergeAssignmentLine(const TAssignmentRec& a, char* dst, int layer) {
  if (IsRealTeacher(a.Teacher)) MergeEntity(Teachers, a.Teacher, dst, layer);
  if (IsRealGroup(a.Group)) MergeEntity(Groups, a.Group, dst, layer);
  if (IsRealRoom(a.Room)) MergeEntity(Rooms, a.Room, dst, layer);
  MergeConditions(dst, a.Conditions, layer);
}

bool IsConnectionNumber(int connection) {
  return connection >= 1 && connection < ConnectionTableSize;
}

// A digit counts as that many usable places, so '3' adds 3; 'x', 'z' and '0' add nothing.
int SlotWorth(unsigned char c) {
  if (c == '.' || c == 'p' || IsMark(c)) return 1;
  if (c >= '1' && c <= '9') return c - '0';
  return 0;
}

// A counting condition's own deduction already covers the forbidden
// slots of its range, so they are given back, at most `limit` of them.
int ForbiddenInRange(const char* week, const WeekShape& w, int from, int to, int limit) {
  int found = 0;
  for (int d = 0; d < w.days; ++d)
    for (int h = from; h < to && found < limit; ++h) {
      const char c = week[d * w.daySlots + h];
      if (c == 'x' || c == 'z') ++found;
    }
  return found;
}

// With Days() 2 and bounds '2' and '6' the limit is 4 * 2 = 8 half slots. Three forbidden slots in
// that range, on whatever days, leave a deduction of 5; eight or more leave 0. Reversed bounds
// give a limit of 0.
int CountingDeduction(const char* week, const WeekShape& w, const ConditionEntry& e) {
  const int from = ConditionBound(e.from, w.daySlots);
  const int to = ConditionBound(e.to, w.daySlots);
  const int limit = std::max(0, to - from) * std::min(e.Days(), w.days);
  return limit - ForbiddenInRange(week, w, from, to, limit);
}

// Unlike SlotWorth, an 'x' still has room for one here. An unknown character returns the current
// value and so does not affect the minimum.
int SlotCapacity(unsigned char c, int current) {
  if (c == 'z' || c == '0') return 0;
  if (c >= '2' && c <= '9') return c - '0';
  if (c == '.' || c == 'p' || c == 'x' || c == '1' || IsMark(c)) return 1;
  return current;
}

}  // namespace

WeekShape CurrentWeek() {
  WeekShape w;
  w.days = std::clamp(DayCount, 0, 7);
  // At least one hour is kept, so daySlots is never 0 and callers can divide by it.
  w.daySlots = 2 * std::clamp(HourCount, 1, 20);
  w.slots = w.days * w.daySlots;
  return w;
}

ConditionEntry ConditionEntryAt(const char* list, int k) {
  if (!list || k < 0 || k >= ConditionEntryCount) return {0, 0, 0, 0};
  const auto* e = reinterpret_cast<const unsigned char*>(list) + 4 * k;
  return {e[0], e[1], e[2], e[3]};
}

// Bounds run on past '9' in character order: ':' is 10 and 'T' is 36 half slots.
int ConditionBound(unsigned char bound, int daySlots) {
  return std::clamp(bound - '0', 0, daySlots);
}

// Counts items, not characters: a digit and a following HalfSign are one item. For '2', HalfSign,
// '1' item 0 is 5 and item 1 is 2, in half slots. Brackets and dots are items that return their
// own character code, which lies above the largest length, 19. Past the end the result is 0.
char SessionLengthAt(const char* text, int i) {
  if (!text) return 0;
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  for (int p = 0, item = 0; p < SessionTextSize && t[p]; ++p, ++item) {
    const unsigned char c = t[p];
    int value = 2 * (c - '0');
    if (c == '(' || c == ')' || c == '.') {
      value = c;
    } else if (c >= '0' && c <= '9' && p + 1 < SessionTextSize && t[p + 1] == HalfSign) {
      value = 2 * (c - '0') + 1;
      ++p;
    }
    if (item == i) return static_cast<char>(value);
  }
  return 0;
}

void ApplyConditions(char* dst, const char* list, int withMarks) {
  if (!dst) return;
  const WeekShape w = CurrentWeek();
  for (int k = 0; k < ConditionEntryCount; ++k) {
    const ConditionEntry e = ConditionEntryAt(list, k);
    // Marks are written only on request; kinds that are neither plain nor marks are skipped.
    if (!IsPlainKind(e.kind) && !(withMarks && IsMark(e.kind))) continue;
    int firstDay = 0;
    int lastDay = w.days;
    if (e.day != '@') {
      // Digits and 'T' give -1 here, so counting and alternation entries write nothing.
      firstDay = e.DayIndex();
      lastDay = firstDay + 1;
      if (firstDay < 0 || firstDay >= w.days) continue;
    }
    const int from = ConditionBound(e.from, w.daySlots);
    const int to = ConditionBound(e.to, w.daySlots);
    // Overwrites without merging, so a later entry wins where two overlap. With 16 half slots a
    // day, day 'B' from '4' to '8' fills slots 20 to 23. The maximum turns reversed bounds into an
    // empty range.
    for (int d = firstDay; d < lastDay; ++d)
      std::fill(dst + d * w.daySlots + from, dst + d * w.daySlots + std::max(from, to),
                static_cast<char>(e.kind));
  }
}

void MergeAvailability(char* dst, const char* src, int layer) {
  if (!dst || !src || (layer != 0 && layer != 1)) return;
  auto* d = reinterpret_cast<unsigned char*>(dst);
  const auto* s = reinterpret_cast<const unsigned char*>(src);
  const int slots = CurrentWeek().slots;
  for (int i = 0; i < slots; ++i)
    d[i] = layer == 0 ? MergedPlain(d[i], s[i]) : MergedMark(d[i], s[i]);
}

// The list is first written onto a blank week and then merged, so that the merge rules decide;
// applying it directly to dst could replace an 'x' with a weaker kind.
void MergeConditions(char* dst, const char* list, int layer) {
  char written[SlotsPerWeek];
  std::memset(written, '.', sizeof written);
  ApplyConditions(written, list, layer);
  MergeAvailability(dst, written, layer);
}

// Merges into what dst already holds, so the caller must fill it first. A connected assignment
// takes in every line with the same connection number, since each one's teacher, group and room
// restrict the slot.
void BuildAssignmentAvailability(const TAssignmentRec* assignment, char* dst, int layer) {
  if (!assignment || !dst) return;
  if (!IsConnectionNumber(assignment->Connection)) {
    MergeAssignmentLine(*assignment, dst, layer);
    return;
  }
  const int count = Assignments ? std::min(AssignmentCount, AssignmentCapacity) : 0;
  for (int i = 0; i < count; ++i)
    if (Assignments[i].Connection == assignment->Connection)
      MergeAssignmentLine(Assignments[i], dst, layer);
}

int CountUsableSlots(const char* availability, const char* list) {
  if (!availability) return 0;
  const WeekShape w = CurrentWeek();
  char week[SlotsPerWeek];
  std::memcpy(week, availability, w.slots);
  // Merged before the counting, because CountingDeduction must see the slots that the list itself
  // forbids.
  if (list) MergeConditions(week, list, 0);
  int usable = 0;
  for (int s = 0; s < w.slots; ++s) usable += SlotWorth(static_cast<unsigned char>(week[s]));
  for (int k = 0; list && k < ConditionEntryCount; ++k) {
    const ConditionEntry e = ConditionEntryAt(list, k);
    if (e.IsCounting()) usable -= CountingDeduction(week, w, e);
  }
  return usable;
}

// The tightest slot decides: '4' followed by '2' gives 2. A null string or an empty range gives
// MaxRoomCapacity.
int RoomCapacityAt(const char* availability, int start, int length) {
  int capacity = MaxRoomCapacity;
  if (!availability) return capacity;
  // Added in 64 bits so that a large start and length cannot overflow before the cut to the week.
  const long long end = std::min<long long>(static_cast<long long>(start) + length, SlotsPerWeek);
  for (long long s = std::max(start, 0); s < end; ++s)
    capacity =
        std::min(capacity, SlotCapacity(static_cast<unsigned char>(availability[s]), capacity));
  return capacity;
}

char AvailabilityAt(const TEntityRec& entity, int slot) {
  if (slot < 0 || slot >= SlotsPerWeek) return ' ';
  char marks[SlotsPerWeek];
  std::memset(marks, '.', sizeof marks);
  ApplyConditions(marks, entity.Conditions, 1);
  // A '.' means that no condition spoke, so the entity's own character is used. Slots beyond the
  // current week return the blank mark instead.
  if (marks[slot] != '.' || slot >= CurrentWeek().slots) return marks[slot];
  return entity.Availability[slot];
}
