/*
 * Copies the live session array and free texts into storage of its own, and can write them back
 * over a half-built list. Grids and teachers' counts are not copied, because they are derived from
 * the sessions again.
 */
#include "kernel/checks/kept_timetable.h"

#include <algorithm>
#include <cstring>

#include "kernel/handles.h"
#include "kernel/model.h"
#include "storage/session_entry.h"

namespace {

constexpr int kSpareRecords = 100;

int SessionsInUse() { return std::clamp(LastSession + 1, 0, SessionCapacity); }

}  // namespace

// The old entries go first, so that what EnterSessions enters does not mix with cells and counts
// of the former list.
void EnterTimetableAgain() {
  ClearAllGrids();
  for (int i = 0; i < TeacherAssignmentCapacity; ++i)
    std::memset(TeacherAssignments[i].Used, 0, sizeof TeacherAssignments[i].Used);
  EnterSessions(TEntryRule::ProjectFile);
}

TKeptTimetable::TKeptTimetable() {
  const int n = SessionsInUse();
  sessions_.Records = static_cast<TSessionRec*>(ModelAlloc(sizeof(TSessionRec) * (n + kSpareRecords)));
  if (!sessions_.Records) return;
  std::memcpy(sessions_.Records, ::Sessions, sizeof(TSessionRec) * n);
  sessions_.Last = n - 1;
  if (FreeTexts) freeTexts_.assign(FreeTexts, FreeTexts + FreeTextCapacity);
}

TKeptTimetable::~TKeptTimetable() { ModelFree(sessions_.Records); }

void TKeptTimetable::BringBack() const {
  if (!Held()) return;
  // The whole array is reset, not just the kept part, so no rebuilt session survives beyond the
  // last one copied back.
  for (int i = 0; i < SessionCapacity; ++i) ResetSessionRecord(::Sessions[i]);
  std::memcpy(::Sessions, sessions_.Records, sizeof(TSessionRec) * (sessions_.Last + 1));
  LastSession = std::max(sessions_.Last, 0);
  if (FreeTexts) std::copy(freeTexts_.begin(), freeTexts_.end(), FreeTexts);
  EnterTimetableAgain();
}
