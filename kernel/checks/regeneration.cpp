// The regeneration after data edits: the session list is built again from
// the data and the old timetable is carried over onto it.
#include "kernel/checks/regeneration.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/busy_status.h"
#include "kernel/data_digest.h"
#include "kernel/checks/regeneration_steps.h"
#include "kernel/difficulty_order.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/session_building.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "storage/data_entry_state.h"
#include "storage/session_entry.h"
#include "storage/settings.h"

namespace {

constexpr int kSpareRecords = 100;

int SessionsInUse() { return std::clamp(LastSession + 1, 0, SessionCapacity); }

TOldSessions CopyOldSessions() {
  const int n = SessionsInUse();
  TOldSessions old;
  old.Records = static_cast<TSessionRec*>(ModelAlloc(sizeof(TSessionRec) * (n + kSpareRecords)));
  if (!old.Records) return old;
  std::memcpy(old.Records, Sessions, sizeof(TSessionRec) * n);
  old.Last = n - 1;
  return old;
}

// The grids from the placed sessions' Start values, and the chosen
// teachers' rows counted again.
void EnterTimetableAgain() {
  ClearAllGrids();
  for (int i = 0; i < TeacherAssignmentCapacity; ++i)
    std::memset(TeacherAssignments[i].Used, 0, sizeof TeacherAssignments[i].Used);
  EnterSessions(TEntryRule::ProjectFile);
}

void RestoreOldTimetable(TOldSessions old, unsigned char askBeforeChecks) {
  for (int i = 0; i < SessionCapacity; ++i) ResetSessionRecord(Sessions[i]);
  std::memcpy(Sessions, old.Records, sizeof(TSessionRec) * (old.Last + 1));
  LastSession = std::max(old.Last, 0);
  EnterTimetableAgain();
  AskBeforeChecks = askBeforeChecks;
}

int UnplacedLessons(const TSessionRec* records, int last) {
  int unplaced = 0;
  for (int i = 0; i <= last; ++i)
    if (IsAssignmentIndex(records[i].Assignment) && records[i].Start < 0) ++unplaced;
  return unplaced;
}

void TellLostSessions(TOldSessions old) {
  if (old.Last <= 0 || LastSession <= 0) return;
  if (UnplacedLessons(Sessions, SessionsInUse() - 1) <= UnplacedLessons(old.Records, old.Last))
    return;
  LookupText("SQuitadoSes",
             "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.\\n\\n",
             TextBuffer);
  std::string text = TextBuffer;
  if (AutoReorganize) {
    LookupText("STengaEnCuenta", "Tenga en cuenta que está activada la reorganización automática.",
               TextBuffer);
    text += TextBuffer;
  }
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

int Regenerate() {
  TOldSessions old = CopyOldSessions();
  if (!old.Records) {
    LookupText("SMemInsufRegen", "Memoria insuficiente para regenerar.", TextBuffer);
    KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONSTOP);
    return 0;
  }
  const unsigned char askBeforeChecks = AskBeforeChecks;
  AskBeforeChecks = 0;
  ResetSessions(0);
  // The sessions are numbered anew: a layout's cell would name another one.
  for (TCellLayout& layout : CellLayouts) layout.CurrentSession = -1;
  if (!OrderByDifficulty() || !BuildSessions()) {
    RestoreOldTimetable(old, askBeforeChecks);
    ModelFree(old.Records);
    return 0;
  }
  AskBeforeChecks = 1;

  ShowBusyStatus(WorkingStatus, " 1/4");
  for (int i = 0; i < SessionsInUse(); ++i) Sessions[i].Matched = 0;
  for (int i = 0; i <= old.Last; ++i) old.Records[i].Matched = 0;
  CarryOverLessons(old);
  RepairBrokenRings();
  ShowBusyStatus(WorkingStatus, " 3/4");
  RemoveClashes();
  KernelWindow().SetMeterPercent(0);
  ShowBusyStatus(WorkingStatus, " 4/4");
  RestoreFlexibleSessions(old);
  RemoveSharedChosenRooms();
  EnterTimetableAgain();
  KernelWindow().SetMeterPercent(0);
  EndBusyStatus();

  TellLostSessions(old);
  ModelFree(old.Records);
  SessionsInStep = 1;
  if (FileVersion < 'K') FileVersion = 'K';
  MovingSession = -1;
  return 1;
}

}  // namespace

// Sessions placed again where they were leave the timetable unmodified.
int RegenerateAfterEdit() {
  if (!Sessions) return 0;
  const std::uint64_t before = TimetableDigest();
  const unsigned char wasModified = SolutionModified;
  const int result = Regenerate();
  if (TimetableDigest() == before) SolutionModified = wasModified;
  return result;
}

int RegenerateWhenOutOfStep() { return AutoReorganize && SessionsInStep == 0 ? RegenerateAfterEdit() : 1; }
