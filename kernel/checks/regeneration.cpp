// The regeneration after data edits: the session list is built again from
// the data and the old timetable is carried over onto it.
#include "kernel/checks/regeneration.h"

#include <algorithm>
#include <string>

#include "kernel/busy_status.h"
#include "kernel/data_digest.h"
#include "kernel/checks/kept_timetable.h"
#include "kernel/checks/regeneration_steps.h"
#include "kernel/difficulty_order.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/session_building.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "storage/data_entry_state.h"
#include "storage/settings.h"

namespace {

int SessionsInUse() { return std::clamp(LastSession + 1, 0, SessionCapacity); }

// A lesson counts as unplaced when its record names a valid assignment and its Start is negative;
// other records are passed over.
int UnplacedLessons(const TSessionRec* records, int last) {
  int unplaced = 0;
  for (int i = 0; i <= last; ++i)
    if (IsAssignmentIndex(records[i].Assignment) && records[i].Start < 0) ++unplaced;
  return unplaced;
}

// Compares unplaced lessons before and after, so lessons that had no place already cause no
// message: 3 before and 5 after shows it, 5 and 5 does not.
void TellLostSessions(TOldSessions old) {
  if (old.Last <= 0 || LastSession <= 0) return;
  if (UnplacedLessons(Sessions, SessionsInUse() - 1) <= UnplacedLessons(old.Records, old.Last))
    return;
  LookupText("SQuitadoSes",
             "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.\\n\\n",
             TextBuffer);
  // Copied out because the next lookup writes into the same TextBuffer.
  std::string text = TextBuffer;
  if (AutoReorganize) {
    LookupText("STengaEnCuenta", "Tenga en cuenta que está activada la reorganización automática.",
               TextBuffer);
    text += TextBuffer;
  }
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

// The old timetable is held by kept, and old refers to its records, so kept must outlive every
// step that reads old, down to TellLostSessions. The copy is taken before ResetSessions, and a
// failed ordering or building brings it back.
int Regenerate() {
  const TKeptTimetable kept;
  const TOldSessions old = kept.Sessions();
  if (!kept.Held()) {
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
    kept.BringBack();
    AskBeforeChecks = askBeforeChecks;
    return 0;
  }
  AskBeforeChecks = 1;

  ShowBusyStatus(WorkingStatus, " 1/4");
  // MatchRingAt skips sessions whose Matched is 1, so the marks are cleared on both lists before
  // any matching starts.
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
  // Comes after the steps that take rings out or put sessions back, so that the grids follow the
  // final Start values.
  EnterTimetableAgain();
  KernelWindow().SetMeterPercent(0);
  EndBusyStatus();

  TellLostSessions(old);
  SessionsInStep = 1;
  // Raised only after the carry-over, because MatchOldChain picks the matcher for the old records
  // by FileVersion.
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
  // The digest is compared whatever the result, so a failed run that brought the old timetable
  // back also keeps the earlier modified flag.
  if (TimetableDigest() == before) SolutionModified = wasModified;
  return result;
}

int RegenerateWhenOutOfStep() { return AutoReorganize && SessionsInStep == 0 ? RegenerateAfterEdit() : 1; }
