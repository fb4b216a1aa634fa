/*
 * Small steps and queries on the session list that the run loops share, with their message box.
 */
#include "generation/run_steps.h"

#include "generation/run_control.h"
#include "generation/session_terms.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"

// An index where SessionAt gives null is passed over like a record without an assignment.
bool StepOverEmptySessions() {
  while (CurrentSession >= 0) {
    const TSessionRec* s = SessionAt(CurrentSession);
    if (s && s->Assignment != NoneId) return true;
    --CurrentSession;
  }
  return false;
}

int CountUnplacedSessions() {
  int n = 0;
  for (int s = 0; s <= LastSession && s < SessionCapacity; ++s)
    if (HasRealAssignment(Sessions[s]) && Sessions[s].Start == -1) ++n;
  return n;
}

// An index without a record counts as not placed.
bool IsPlaced(int session) {
  const TSessionRec* s = SessionAt(session);
  return s && s->Start >= 0;
}

int TellUser(const char* key, const char* defaultText, int flags) {
  LookupText(key, defaultText, TextBuffer);
  return KernelWindow().MessageBox(TextBuffer, CaptionAttention, flags);
}
