// Cleaning the carried-over timetable: a ring whose members chose one room
// under different teachers goes.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

int SessionsInUse() { return std::clamp(LastSession + 1, 0, SessionCapacity); }

bool Placed(int i) { return Sessions[i].Start >= 0; }

// The teacher a member teaches as for the chosen-room rule: its own, else
// the chosen one; -1 when neither names a teacher.
int RoomRuleTeacher(const TSessionRec& s) {
  if (IsRealTeacher(s.Teacher) && Teachers[s.Teacher].Id != NoneId) return s.Teacher;
  if (IsRealTeacher(s.ChosenTeacher) && Teachers[s.ChosenTeacher].Id != NoneId)
    return s.ChosenTeacher;
  return -1;
}

}  // namespace

// A ring goes when two of its members chose one room under different
// teachers: for each ring and chosen room, the first teacher found and
// whether another one was, gathered in one pass over the list.
void RemoveSharedChosenRooms() {
  const int n = SessionsInUse();
  std::vector<int> rings(n, -1);
  for (int i = 0; i < n; ++i)
    if (rings[i] < 0)
      ForEachRingMember(i, [&](int m) {
        if (m < n) rings[m] = i;
        return true;
      });
  struct TTeachers {
    int first;
    bool another;
  };
  std::map<std::pair<int, int>, TTeachers> byRoom;  // by ring and chosen room
  for (int y = 0; y < n; ++y) {
    const int teacher = RoomRuleTeacher(Sessions[y]);
    if (teacher < 0 || Sessions[y].ChosenRoom >= ChooseId) continue;
    const auto [at, added] = byRoom.try_emplace({rings[y], Sessions[y].ChosenRoom}, TTeachers{teacher, false});
    at->second.another = at->second.another || at->second.first != teacher;
  }
  for (int x = 0; x < n; ++x) {
    if (!Placed(x) || RoomRuleTeacher(Sessions[x]) < 0 || Sessions[x].ChosenRoom >= ChooseId) continue;
    if (byRoom.at({rings[x], Sessions[x].ChosenRoom}).another) RemoveChain(x);
  }
}
