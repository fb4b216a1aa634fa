// The moving runs: placed rings taken out and handed to the search for a
// better place; a ring that finds none goes back where it was.
#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/placement.h"
#include "generation/ring_steps.h"
#include "generation/run_control.h"
#include "generation/run_loops.h"
#include "generation/run_steps.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"
#include "kernel/availability.h"
#include "platform/core/message_box.h"

namespace {

void MoveRing(int k) {
  const int from = Sessions[k].Start - (Sessions[k].Offset + Sessions[k].UnitIndex) * UnitSlots();
  ForEachRingMember(k, [](int m) {
    Sessions[m].SavedRoom = Sessions[m].ChosenRoom;
    Sessions[m].SavedTeacher = Sessions[m].ChosenTeacher;
    return true;
  });
  RemoveChain(k);
  InvalidateMiniGrid();
  PlaceSessionWithAlternatives(k, from);
  if (IsPlaced(k)) return;
  ForEachRingMember(k, [](int m) {
    Sessions[m].ChosenRoom = Sessions[m].SavedRoom;
    Sessions[m].ChosenTeacher = Sessions[m].SavedTeacher;
    return true;
  });
  PlaceChain(k, from);
  InvalidateMiniGrid();
}

// Whether the placed session p keeps every generation condition where it
// stands; the first test that fails decides.
bool MeetsConditions(int p) {
  const int at = Sessions[p].Start;
  return CheckHighWeighting(p, at, PondMax) != 0 &&
         CheckAlternation(&Sessions[p], at, static_cast<unsigned char>(AltMin)) >= AltMin &&
         CheckContiguity(p, at, 100) != 0 && CheckPreferences(p, at, PrefMax) != 0 &&
         CheckTeacherDayLoad(-1, p, at, MinSessionsPerTeacher) != 0;
}

bool BreaksConditions(int p) {
  const TSessionRec& s = Sessions[p];
  if (!IsPlaced(p) || (s.Flags & 1) || CheckPreferences(p, s.Start, PrefMax) == 2) return false;
  return !MeetsConditions(p);
}

// Marked sessions without a place have no old place to go back to.
bool MarkedAndPlaced(int p) { return (Sessions[p].Flags & 2) && IsPlaced(p); }

// The walk of the moving loops: single steps past the sessions left
// alone, ring steps after a move.
void WalkMoving(bool (*wanted)(int)) {
  PlacingMode = 0;
  GenerationState = RunGoing;
  while (CurrentSession >= 0) {
    if (!StepOverEmptySessions()) break;
    LoopResumeSession = CurrentSession;
    if (!wanted(CurrentSession)) {
      --CurrentSession;
      continue;
    }
    LastAttemptedSession = CurrentSession;
    ShowGenerationProgress(CurrentSession);
    MoveRing(CurrentSession);
    switch (GenerationState) {
      case RunStop:
        ShowCannotPlace(LastAttemptedSession);
        CurrentSession = LoopResumeSession = SkipToPrevChain(LastAttemptedSession);
        return;
      case RunStopAfterChange:
        CurrentSession = SkipToPrevChain(LastAttemptedSession);
        return;
      case RunSkip:
        if (CurrentSession > 0) {
          CurrentSession = LoopResumeSession = SkipToPrevChain(CurrentSession);
          GenerationState = RunGoing;
          continue;
        }
        [[fallthrough]];
      default:
        CurrentSession = SkipToPrevChain(CurrentSession);
    }
  }
  FinishGeneration();
}

}  // namespace

void RunMoveUnfitLoop() { WalkMoving(BreaksConditions); }

void RunMoveMarkedLoop() { WalkMoving(MarkedAndPlaced); }

void MoveEditedSession(int s) {
  PlacingMode = 0;
  // A resumed run searches again rather than giving up on the old stop.
  GenerationState = RunGoing;
  if (s < 0 || s > LastSession || !SessionAt(s)) {
    TellUser("SNoSesEdit", "No hay sesión editada", MB_OK | MB_ICONEXCLAMATION);
    BPararClick();
    return;
  }
  if (!IsPlaced(s)) {
    TellUser("SSesEditnoColoc", "La sesión editada no está colocada", MB_OK | MB_ICONEXCLAMATION);
    BPararClick();
    return;
  }
  ShowGenerationProgress(s);
  MoveRing(s);
  if (GenerationState == RunStop) {
    StoppedByUser = 1;
    ShowCannotPlace(s);
  } else {
    FinishGeneration();
  }
}
