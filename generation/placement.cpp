/*
 * Places one session's ring and shows the banner when that fails. PlaceSessionWithAlternatives
 * clears the choices of earlier attempts, then searches once in mode 0 and otherwise in rounds of
 * AttemptPlacement, which first settles teachers still to be chosen. A round that rearranged a
 * flexible connection returns -1 to ask for another. A failed search with nothing left to
 * rearrange sets GenerationState to RunStop.
 */
#include "generation/placement.h"

#include <string>

#include "generation/flexible_redistribution.h"
#include "generation/generation_window.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "generation/session_description.h"
#include "generation/session_terms.h"
#include "generation/teacher_choice.h"
#include "kernel/flexible_arrangements.h"
#include "kernel/text_lookup.h"

namespace {

void ForgetChoices(int a) {
  ForEachRealMember(a, [](int m) {
    Sessions[m].ChosenRoom = NoneId;
    // Outside mode 1 a teacher chosen earlier stays as it is.
    if (PlacingMode == 1) Sessions[m].ChosenTeacher = NoneId;
  });
}

// The first placed lesson of the same shape; -1 when none.
int PlacedSister(int a) {
  for (int s = 0; s <= LastSession && s < SessionCapacity; ++s)
    if (SameLessonShape(a, s) && Sessions[s].Start >= 0) return s;
  return -1;
}

// The unplaced sessions of the assignment take the sister's teachers.
void TakeSisterTeachers(int sister) {
  ForEachRealMember(sister, [](int m) {
    const TSessionRec& chosen = Sessions[m];
    // Only a member with an open teacher and a choice already made passes anything on; a
    // ChosenTeacher of ChooseId or above counts as no choice.
    if (chosen.Teacher != ChooseId || chosen.ChosenTeacher >= ChooseId) return;
    for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
      if (i != m && Sessions[i].Assignment == chosen.Assignment && Sessions[i].Start < 0)
        Sessions[i].ChosenTeacher = chosen.ChosenTeacher;
  });
}

// r = 0 tries the flexible connection's next arrangement; true when the
// attempt starts again.
bool RetryAfterFailure(int r, int a) {
  if (r != 0) return false;
  if (RedistributeFlexibleConnection(a) == 1) return true;
  GenerationState = RunStop;
  return false;
}

// One round of the attempt loop; -1 asks for another round.
int AttemptPlacement(int& a, int b) {
  GenerationWindow().ShowButtons(TGenButtons::Running);
  if (!NeedsTeacherChoice(a)) {
    const int r = SearchPlacement(a, b);
    return RetryAfterFailure(r, a) ? -1 : r;
  }
  // A placed lesson of the same shape has settled the teachers already, so one search with them
  // takes the place of the teacher retries.
  if (const int sister = PlacedSister(a); sister >= 0) {
    TakeSisterTeachers(sister);
    const int r = SearchPlacement(a, b);
    return RetryAfterFailure(r, a) ? -1 : r;
  }
  switch (PlaceWithTeacherRetries(a, b)) {
    case TTeacherRetry::Placed:
      return 1;
    case TTeacherRetry::TryAgain:
      return -1;
    case TTeacherRetry::NotPlaced:
      break;
  }
  return 0;
}

}  // namespace

int PlaceSessionWithAlternatives(int a, int b) {
  // An unknown session returns 0 before the clock, the choices or GenerationState are touched.
  if (!SessionAt(a)) return 0;
  TGenerationWindow& w = GenerationWindow();
  IncidentLogged = 0;
  w.StartSessionClock();
  ReadGenerationConditions();
  ForgetChoices(a);
  int r = 0;
  if (PlacingMode == 0) {
    r = SearchPlacement(a, b);
    if (r == 0) GenerationState = RunStop;
  } else {
    // Cleared before the first round only, so the rounds share whatever is left here.
    for (int& shift : ShiftState) shift = 0;
    do r = AttemptPlacement(a, b);
    while (r == -1);
  }
  w.StopSessionClock();
  return r;
}

void ShowCannotPlace(int a) {
  if (a < 0 || !SessionAt(a)) return;
  TGenerationWindow& w = GenerationWindow();
  w.PlayLoopingSound("nopuedo.wav");
  // With SecondPass set only the sound plays; the stop stamp, the label and the buttons keep their
  // state.
  if (SecondPass) return;
  StopStamp = w.TotalClockTime();
  if (PlacingMode == 1)
    LookupText("SNoPuedoColoc", "*\\n* NO PUEDO COLOCAR *\\n* ", TextBuffer);
  else
    LookupText("SNoPuedoMover", "*\\n* NO PUEDO MOVER *\\n* ", TextBuffer);
  char description[DescriptionSize];
  w.SetLabel(TGenLabel::TextoGen,
             std::string(TextBuffer) + " " + DescribeSession(Sessions[a], description) + " *\n*");
  w.ShowButtons(TGenButtons::Stopped);
}
