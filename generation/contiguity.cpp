// The contiguity test: a lesson must not open new gaps in its teacher's
// days, and a half-hour lesson must sit next to its group's other lessons.
#include <algorithm>
#include <vector>

#include "generation/conditions.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/difficulty_tables.h"

namespace {

constexpr int StrictLevel = 100;

struct TBlockTally {
  int first = -1;
  int last = -1;
  int count = 0;
  void Add(int pos) {
    if (first < 0) first = pos;
    last = pos;
    ++count;
  }
  int Gaps() const { return count ? last - first + 1 - count : 0; }
};

// The blocks of a day: cut at the breaks in use, or the whole day.
struct TDayCuts {
  int count = 0;
  int start[8] = {};
  int end[8] = {};

  TDayCuts() = default;
  explicit TDayCuts(const TDayBlocks& blocks) {
    const int D = DaySlots();
    for (int from = 0; from < D; ++count) {
      const int to = blocks.valid ? blocks.BlockEnd(from) : D;
      start[count] = from;
      end[count] = to;
      from = to;
    }
  }
};

struct TLesson {
  int day;
  int q;
  int span;
  bool Covers(int pos) const { return pos >= q && pos < q + span; }
};

struct TDayTally {
  int gaps = 0;
  int occupied = 0;
  bool lessonAlone = false;  // the lesson's block holds nothing else
};

// Gaps and occupied half slots of one day of the grid, with the lesson
// counted when it is given.
TDayTally TallyDay(const int* grid, int day, const TDayCuts& cuts, const TLesson* lesson) {
  TDayTally t;
  const int* cells = grid + day * DaySlots();
  for (int b = 0; b < cuts.count; ++b) {
    TBlockTally tally;
    bool holdsLesson = false;
    bool holdsOther = false;
    for (int pos = cuts.start[b]; pos < cuts.end[b]; ++pos) {
      const bool mine = lesson && lesson->Covers(pos);
      const bool other = !mine && cells[pos] >= 0;
      if (mine || other) tally.Add(pos);
      holdsLesson = holdsLesson || (lesson && pos == lesson->q);
      holdsOther = holdsOther || other;
    }
    t.lessonAlone = t.lessonAlone || (holdsLesson && !holdsOther);
    t.gaps += tally.Gaps();
    t.occupied += tally.count;
  }
  return t;
}

bool SameCuts(const TDayCuts& a, const TDayCuts& b) {
  return a.count == b.count && std::equal(a.start, a.start + a.count, b.start) &&
         std::equal(a.end, a.end + a.count, b.end);
}

// The tallies of a teacher's days without the lesson, with a copy of the
// week they were taken from: between two evaluations of a teacher its
// grid has mostly not changed.
struct TWeekTally {
  int daySlots = 0;
  TDayCuts cuts;
  std::vector<int> week;
  TDayTally days[7];
};

std::vector<TWeekTally> teacherWeeks;

const TWeekTally& TeacherWeek(int teacher, const int* grid, const TDayCuts& cuts) {
  if (teacherWeeks.size() <= static_cast<size_t>(teacher)) teacherWeeks.resize(teacher + 1);
  TWeekTally& w = teacherWeeks[teacher];
  const size_t slots = static_cast<size_t>(DayCount * DaySlots());
  if (w.daySlots == DaySlots() && SameCuts(w.cuts, cuts) && w.week.size() == slots &&
      std::equal(w.week.begin(), w.week.end(), grid))
    return w;
  w.daySlots = DaySlots();
  w.cuts = cuts;
  w.week.assign(grid, grid + slots);
  for (int day = 0; day < DayCount; ++day) w.days[day] = TallyDay(grid, day, cuts, nullptr);
  return w;
}

int TeacherGapsResult(const TSessionRec& s, const TLesson& lesson, int level) {
  const int teacher = EffectiveTeacher(s, false);
  const int* grid = TeacherGrid(teacher);
  if (!grid) return 1;
  const TDayCuts cuts(CurrentDayBlocks());
  const TWeekTally& week = TeacherWeek(teacher, grid, cuts);
  const TDayTally before = week.days[lesson.day];
  if (before.occupied == 0) return 1;
  const TDayTally after = TallyDay(grid, lesson.day, cuts, &lesson);
  if (after.lessonAlone) return 0;
  int gapsAfter = after.gaps;
  int gapsBefore = before.gaps;
  int occupied = after.occupied;
  for (int day = 0; day < DayCount; ++day) {
    if (day == lesson.day) continue;
    const TDayTally& other = week.days[day];
    gapsAfter += other.gaps;
    gapsBefore += other.gaps;
    occupied += other.occupied;
  }
  if (level == StrictLevel && gapsAfter > 0) return 0;
  int result = 1;
  const int hoursOf = EffectiveTeacher(s, true);
  if (TeacherHoursTable && hoursOf >= 0 && hoursOf < TeacherCount &&
      TeacherHoursTable[hoursOf] - occupied < (ContigMax - level) * 4 + gapsAfter)
    result = 0;
  if (level == 2 && gapsAfter < gapsBefore) result = 1;
  if (level == 1 && gapsAfter <= gapsBefore) result = 1;
  return result;
}

bool GroupHolds(const int* grid, int day, int pos) {
  return pos >= 0 && pos < DaySlots() && grid[day * DaySlots() + pos] >= 0;
}

// A half-hour lesson must close a half hour opened by the group's lesson
// before it, or open one that the group's lesson after it closes.
int HalfHourResult(const TSessionRec& s, const TLesson& l) {
  const int* grid = GroupGrid(EffectiveGroup(s));
  if (!grid) return 0;
  const bool afterOne = (l.q - 1) % 2 == 0 && GroupHolds(grid, l.day, l.q - 1) &&
                        !GroupHolds(grid, l.day, l.q);
  const bool beforeOne = (l.q + l.span) % 2 == 1 && GroupHolds(grid, l.day, l.q + l.span) &&
                         !GroupHolds(grid, l.day, l.q + l.span - 1);
  return afterOne || beforeOne ? 1 : 0;
}

}  // namespace

int CheckContiguity(int member, int slot, int level) {
  if (level == 0) return 1;
  const TSessionRec* s = SessionAt(member);
  if (!s || !WeekFitsGrids()) return 1;
  const int start = slot + s->Offset * UnitSlots();
  if (start < 0 || start >= WeekSlots()) return 1;
  const TLesson lesson{start / DaySlots(), start % DaySlots(), MemberSpan(*s)};
  int result = TeacherGapsResult(*s, lesson, level);
  if (lesson.span % 2 == 1 && IsRealGroup(s->Group)) result = HalfHourResult(*s, lesson);
  return result;
}
