// The placing runs: the unplaced rings, from the last session down, each
// handed to the placement once.
#include <algorithm>

#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/placement.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "generation/run_loops.h"
#include "generation/run_steps.h"
#include "kernel/model.h"
#include "platform/core/message_box.h"

int DisplacedAssignments[205] = {-1};

namespace {

constexpr int DisplacedListed = 200;

bool IsFixed(int s) { return (Sessions[s].Flags & 1) != 0; }

// A ring just like the one that has just failed is not tried again.
bool TwinOfFailure(int s) {
  return LastAttemptedSession >= 0 && SameLessonShape(LastAttemptedSession, s) == 1 &&
         !IsPlaced(LastAttemptedSession);
}

bool UnplacedFree(int s) { return !IsFixed(s) && !IsPlaced(s); }

bool Displaced(int s) {
  if (IsPlaced(s)) return false;
  const int* first = DisplacedAssignments;
  const int* last = std::find(first, first + DisplacedListed, -1);
  return std::find(first, last, Sessions[s].Assignment) != last;
}

// The walk of the placing loops; true when it ran out of sessions, false
// when it returned on a stop. In the second pass nothing stops it but Parar.
bool WalkPlacing(bool (*wanted)(int)) {
  PlacingMode = 1;
  GenerationState = RunGoing;
  while (CurrentSession >= 0) {
    if (!StepOverEmptySessions()) break;
    LoopResumeSession = CurrentSession;
    if (!wanted(CurrentSession) || TwinOfFailure(CurrentSession)) {
      CurrentSession = SkipToPrevChain(CurrentSession);
      continue;
    }
    LastAttemptedSession = CurrentSession;
    ShowGenerationProgress(CurrentSession);
    PlaceSessionWithAlternatives(CurrentSession, -1);
    if (SecondPass) {
      if (StoppedByUser) {
        StoppedByUser = 0;
        return false;
      }
      CurrentSession = SkipToPrevChain(LoopResumeSession);
      GenerationState = RunGoing;
      continue;
    }
    switch (GenerationState) {
      case RunStop:
        ShowCannotPlace(LastAttemptedSession);
        CurrentSession = SkipToPrevChain(LastAttemptedSession);
        return false;
      case RunStopAfterChange:
        CurrentSession = SkipToPrevChain(LastAttemptedSession);
        return false;
      case RunSkip:
        if (CurrentSession > 0) GenerationState = RunGoing;
        [[fallthrough]];
      default:
        CurrentSession = SkipToPrevChain(CurrentSession);
    }
  }
  return true;
}

}  // namespace

void RunPlacementLoop() {
  if (!WalkPlacing(UnplacedFree)) return;
  RunSecondPass();
  FinishGeneration();
}

void RunSecondPass() {
  if (CountUnplacedSessions() > LastSession / 10) return;
  GenerationWindow().ShowButtons(TGenButtons::SecondPass);
  CurrentSession = LastSession;
  SecondPass = 1;
  Potencia = 1;
  RunUnplacedLoop();
  Potencia = 1;
  SecondPass = 0;
}

void RunUnplacedLoop() {
  const bool secondPass = SecondPass != 0;
  if (WalkPlacing(UnplacedFree) && !secondPass) FinishGeneration();
}

void RunDisplacedLoop() {
  if (WalkPlacing(Displaced)) FinishGeneration();
}

void PlaceEditedSession(int s) {
  PlacingMode = 1;
  // A resumed run searches again rather than giving up on the old stop.
  GenerationState = RunGoing;
  if (s < 0 || s > LastSession || !SessionAt(s)) {
    TellUser("SNoSesEdit", "No hay sesión editada", MB_OK | MB_ICONEXCLAMATION);
    BPararClick();
    return;
  }
  for (int i = 0; i <= LastSession && IsPlaced(s); ++i)
    if (Sessions[i].Assignment == Sessions[s].Assignment && !IsPlaced(i)) s = i;
  if (IsPlaced(s)) {
    TellUser("SSesEditColoc", "La sesión editada ya está colocada", MB_OK | MB_ICONEXCLAMATION);
    BPararClick();
    return;
  }
  ShowGenerationProgress(s);
  PlaceSessionWithAlternatives(s, -1);
  if (GenerationState == RunStop) {
    StoppedByUser = 1;
    ShowCannotPlace(s);
  } else {
    FinishGeneration();
  }
}
