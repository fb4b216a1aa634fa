// Unplaced lessons keep the teacher, group or room given to them by hand
// when the sessions are rebuilt (so also when a project is opened). They
// are matched after the placed ones, so that they take no ring a placed
// lesson needs.
#include <algorithm>
#include <vector>

#include "kernel/checks/regeneration.h"
#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/rings.h"

namespace {

bool IsUnplacedLesson(const TSessionRec& o) { return o.Matched != 1 && IsAssignmentIndex(o.Assignment) && o.Start < 0; }

// Records of the old ring that starts at i, as the placed ones count them.
int GroupSize(TOldSessions old, int i) { return std::clamp(old.Records[i].Next - i + 1, 1, old.Last - i + 1); }

void TakeReassignments(TOldSessions old, int first, const std::vector<int>& newIndex,
                       const std::vector<int>& oldPosition, int count) {
  for (int j = 0; j < count; ++j) {
    const int x = newIndex[j];
    if (!SessionAt(x) || first + oldPosition[j] > old.Last) continue;
    TSessionRec& o = old.Records[first + oldPosition[j]];
    TSessionRec& s = Sessions[x];
    if (IsAssignmentIndex(s.Assignment)) {
      s.ReassignedTeacher = o.ReassignedTeacher;
      s.ReassignedGroup = o.ReassignedGroup;
      s.ReassignedRoom = o.ReassignedRoom;
    }
    o.Matched = 1;
    s.Matched = 1;
  }
}

void UnplacedPass(TOldSessions old, int mode, std::vector<int>& newIndex, std::vector<int>& oldPosition) {
  for (int i = 0; i <= old.Last;) {
    if (!IsUnplacedLesson(old.Records[i])) {
      ++i;
      continue;
    }
    const int n = GroupSize(old, i);
    int count = n;
    const int result = MatchOldChain(&old.Records[i], newIndex.data(), oldPosition.data(), &count, mode);
    if (mode == 1 ? result == 15 : result != 0)
      TakeReassignments(old, i, newIndex, oldPosition, std::clamp(count, 0, static_cast<int>(newIndex.size())));
    i += n;
  }
}

}  // namespace

void CarryOverUnplacedReassignments(TOldSessions old) {
  int largest = 1;
  for (int i = 0; i <= old.Last; ++i) largest = std::max(largest, GroupSize(old, i));
  const size_t lists = std::max<size_t>(MatchListSize, largest + 1);
  std::vector<int> newIndex(lists, -1), oldPosition(lists, 0);
  UnplacedPass(old, 1, newIndex, oldPosition);
  UnplacedPass(old, 2, newIndex, oldPosition);
}
