#include "generation/combinations_values.h"

#include <algorithm>
#include <vector>

#include "generation/combinations.h"
#include "generation/conditions.h"
#include "generation/search_caches.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"

namespace {

constexpr unsigned char EveryDay = 0x7F;

// The week of each grid of an entity array as it was at the last look, and
// the days that differ now. The valuation reads no slot beyond the week.
class TGridWatch {
 public:
  void Look(const TEntityRec* array, int count, bool fresh) {
    const int day = DaySlots();
    const size_t week = static_cast<size_t>(WeekSlots());
    if (copies_.size() != week * count) fresh = true;
    if (fresh) copies_.assign(week * count, -1);
    changed_.resize(count);
    for (int e = 0; e < count; ++e) {
      int* copy = copies_.data() + e * week;
      const int* grid = GridOf(array[e]);
      changed_[e] = fresh || !grid ? EveryDay : 0;
      for (int d = 0; grid && !fresh && d < DayCount; ++d)
        if (!std::equal(grid + d * day, grid + (d + 1) * day, copy + d * day)) changed_[e] |= 1 << d;
      if (grid && changed_[e]) std::copy(grid, grid + week, copy);
    }
  }
  // An index outside the watched ones counts as changed on every day.
  unsigned char ChangedDays(int e) const {
    return e < 0 || e >= static_cast<int>(changed_.size()) ? EveryDay : changed_[e];
  }

 private:
  std::vector<int> copies_;
  std::vector<unsigned char> changed_;
};

struct TTeacherParts {
  bool known = false;
  int gaps = 0;
  int prohibited = 0;
  int offPreference = 0;
  int conditions = 0;
  bool shortOfMinimum = false;
};

// What a session's parts read besides the grids.
struct TSessionKey {
  int start, group, reassignedGroup, teacher, reassignedTeacher, chosenTeacher, room,
      reassignedRoom, chosenRoom;
  bool operator==(const TSessionKey&) const = default;
};

struct TSessionParts {
  bool known = false;
  TSessionKey key{};
  bool overweighted = false;
  int alternation = 0;
  // The grids and days the tests read: the real ones among the session's
  // groups and teachers; a session with none may read a room's grid,
  // which is not watched.
  int groups[2];
  int teachers[3];
  unsigned char days = 0;
  bool unwatched = false;
};

// The settings the parts depend on; a change values everything again.
struct TSettings {
  bool ponderation, alternation;
  int minSessions, pondMin;
  bool operator==(const TSettings&) const = default;
};

TGridWatch teacherGrids;
TGridWatch groupGrids;
std::vector<TTeacherParts> teacherParts;
std::vector<TSessionParts> sessionParts;
TSettings settings{};

int TeachersInUse() { return Teachers ? std::clamp(TeacherCount, 0, TeacherCapacity) : 0; }
int GroupsInUse() { return Groups ? std::clamp(GroupCount, 0, GroupCapacity) : 0; }

TSettings CurrentSettings() {
  return {WeightPonder != 0, WeightAlter != 0, MinSessionsPerTeacher, PondMin};
}

TTeacherParts ValueTeacher(int t) {
  TTeacherParts p;
  p.known = true;
  CountGapsAndViolations(Teachers, t, &p.gaps, &p.prohibited, &p.offPreference);
  p.conditions = CountConditionViolations(GridOf(Teachers[t]), EntityConditions(Teachers, t));
  p.shortOfMinimum = MinSessionsPerTeacher != 0 &&
                     CheckTeacherDayLoad(t, -1, -1, MinSessionsPerTeacher) == 0;
  return p;
}

void AddTeacherParts(TCombinationRec& r, const TTeacherParts& p) {
  r.GapsPart += static_cast<float>(p.gaps / 2);
  r.ProhibitedPart += static_cast<float>(p.prohibited / 2);
  r.PreferencePart += static_cast<float>(p.offPreference / 2);
  r.ConditionPart += static_cast<float>(p.conditions);
  if (p.shortOfMinimum) r.MinSessionsPart += 1;
}

TSessionKey KeyOf(const TSessionRec& s) {
  return {s.Start,   s.Group, s.ReassignedGroup, s.Teacher,       s.ReassignedTeacher,
          s.ChosenTeacher, s.Room,  s.ReassignedRoom,  s.ChosenRoom};
}

// The weighting test reads the day of the session's own start; the
// alternation test, asked in mode 2, the days on each side of the session's
// start, in the grid of the first real one of the session's groups,
// teachers and rooms.
unsigned char DaysRead(const TSessionRec& s, int start) {
  const int day = DaySlots();
  unsigned char days = 0;
  for (int d = start / day - 1; d <= start / day + 1; ++d)
    if (d >= 0 && d < 7) days |= 1 << d;
  const int own = start + s.Offset * UnitSlots();
  if (own >= 0 && own < WeekSlots()) days |= 1 << (own / day);
  return days;
}

void NoteGridsRead(const TSessionRec& s, TSessionParts& p) {
  const int groups[] = {s.ReassignedGroup, s.Group};
  const int teachers[] = {s.ReassignedTeacher, s.Teacher, s.ChosenTeacher};
  for (int k = 0; k < 2; ++k) p.groups[k] = IsRealGroup(groups[k]) ? groups[k] : -1;
  for (int k = 0; k < 3; ++k) p.teachers[k] = IsRealTeacher(teachers[k]) ? teachers[k] : -1;
  p.unwatched = std::all_of(std::begin(p.groups), std::end(p.groups), [](int i) { return i < 0; }) &&
                std::all_of(std::begin(p.teachers), std::end(p.teachers), [](int i) { return i < 0; });
  p.days = DaysRead(s, p.key.start);
}

TSessionParts ValueSession(int s, const TSessionKey& key) {
  TSessionParts p;
  p.known = true;
  p.key = key;
  NoteGridsRead(Sessions[s], p);
  p.overweighted = WeightPonder != 0 && CheckHighWeighting(s, key.start, PondMin) == 0;
  p.alternation = WeightAlter != 0 ? 2 - CheckAlternation(&Sessions[s], key.start, 2) : 0;
  return p;
}

void AddSessionParts(TCombinationRec& r, const TSessionParts& p) {
  if (p.overweighted) r.PonderationPart += 1;
  if (WeightAlter != 0) r.AlternationPart += static_cast<float>(p.alternation);
}

bool GridsReadChanged(const TSessionParts& p) {
  if (p.unwatched) return true;
  for (int g : p.groups)
    if (g >= 0 && (groupGrids.ChangedDays(g) & p.days)) return true;
  for (int t : p.teachers)
    if (t >= 0 && (teacherGrids.ChangedDays(t) & p.days)) return true;
  return false;
}

// Every known entry was right at the previous call: what is not looked at
// now is forgotten, so that a grid change it missed cannot leave it stale.
void AddTeachers(TCombinationRec& r, bool fresh) {
  const int teachers = TeachersInUse();
  teacherGrids.Look(Teachers, teachers, fresh);
  if (fresh || static_cast<int>(teacherParts.size()) != teachers) teacherParts.assign(teachers, {});
  for (int t = 0; t < teachers; ++t) {
    TTeacherParts& p = teacherParts[t];
    if (Teachers[t].Id == NoneId) {
      p.known = false;
      continue;
    }
    if (!p.known || teacherGrids.ChangedDays(t)) p = ValueTeacher(t);
    AddTeacherParts(r, p);
  }
}

void AddSessions(TCombinationRec& r, bool fresh) {
  const int sessions = Sessions ? std::clamp(LastSession + 1, 0, SessionCapacity) : 0;
  groupGrids.Look(Groups, GroupsInUse(), fresh);
  if (fresh || static_cast<int>(sessionParts.size()) != sessions) sessionParts.assign(sessions, {});
  for (int s = 0; s < sessions; ++s) {
    TSessionParts& p = sessionParts[s];
    if (Sessions[s].Start == -1) {
      p.known = false;
      continue;
    }
    const TSessionKey key = KeyOf(Sessions[s]);
    if (!p.known || !(p.key == key) || GridsReadChanged(p)) p = ValueSession(s, key);
    AddSessionParts(r, p);
  }
}

}  // namespace

void AddValuationParts(TCombinationRec& r, bool fresh) {
  const TSettings now = CurrentSettings();
  fresh = fresh || !(now == settings) || !WeekFitsGrids();  // the day masks hold 7 days
  settings = now;
  AddTeachers(r, fresh);
  AddSessions(r, fresh);
}
