#include "generation/combinations_values.h"

#include <algorithm>
#include <vector>

#include "generation/combinations.h"
#include "generation/conditions.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"

namespace {

// The week of each grid of an entity array as it was at the last look, and
// whether it differs now. The valuation reads no slot beyond the week.
class TGridWatch {
 public:
  void Look(const TEntityRec* array, int count, bool fresh) {
    const size_t week = static_cast<size_t>(WeekSlots());
    if (copies_.size() != week * count) fresh = true;
    if (fresh) copies_.assign(week * count, -1);
    changed_.resize(count);
    for (int e = 0; e < count; ++e) {
      int* copy = copies_.data() + e * week;
      const int* grid = GridOf(array[e]);
      changed_[e] = fresh || !grid || !std::equal(grid, grid + week, copy);
      if (grid && changed_[e]) std::copy(grid, grid + week, copy);
    }
  }
  // An index outside the watched ones counts as changed.
  bool Changed(int e) const { return e < 0 || e >= static_cast<int>(changed_.size()) || changed_[e]; }

 private:
  std::vector<int> copies_;
  std::vector<char> changed_;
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
  p.conditions = CountConditionViolations(GridOf(Teachers[t]), Teachers[t].Conditions);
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

TSessionParts ValueSession(int s, const TSessionKey& key) {
  TSessionParts p;
  p.known = true;
  p.key = key;
  p.overweighted = WeightPonder != 0 && CheckHighWeighting(s, key.start, PondMin) == 0;
  p.alternation = WeightAlter != 0 ? 2 - CheckAlternation(&Sessions[s], key.start, 2) : 0;
  return p;
}

void AddSessionParts(TCombinationRec& r, const TSessionParts& p) {
  if (p.overweighted) r.PonderationPart += 1;
  if (WeightAlter != 0) r.AlternationPart += static_cast<float>(p.alternation);
}

// The weighting test reads the group's grid; the alternation test the grid
// of the first real one of the session's groups, teachers and rooms, in
// that order. A session with no real group or teacher may read a room's
// grid, which is not watched.
bool SessionGridsChanged(const TSessionRec& s) {
  bool watched = false;
  for (int g : {s.ReassignedGroup, s.Group}) {
    if (!IsRealGroup(g)) continue;
    if (groupGrids.Changed(g)) return true;
    watched = true;
  }
  for (int t : {s.ReassignedTeacher, s.Teacher, s.ChosenTeacher}) {
    if (!IsRealTeacher(t)) continue;
    if (teacherGrids.Changed(t)) return true;
    watched = true;
  }
  return !watched;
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
    if (!p.known || teacherGrids.Changed(t)) p = ValueTeacher(t);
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
    if (!p.known || !(p.key == key) || SessionGridsChanged(Sessions[s])) p = ValueSession(s, key);
    AddSessionParts(r, p);
  }
}

}  // namespace

void AddValuationParts(TCombinationRec& r, bool fresh) {
  const TSettings now = CurrentSettings();
  fresh = fresh || !(now == settings);
  settings = now;
  AddTeachers(r, fresh);
  AddSessions(r, fresh);
}
