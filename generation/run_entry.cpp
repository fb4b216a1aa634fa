// How a run begins: a fresh session list for "PonerTodas", the existing
// timetable brought in step with the data for every other mode.
#include <cstring>

#include "generation/conditions.h"
#include "generation/generation_window.h"
#include "generation/ring_index.h"
#include "generation/run_control.h"
#include "generation/run_loops.h"
#include "generation/run_steps.h"
#include "kernel/checks/kept_timetable.h"
#include "kernel/checks/regeneration.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/session_building.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "storage/seams.h"
#include "storage/settings.h"

namespace {

// False when the user cancelled.
bool SaveModifiedSolution() {
  if (!SolutionModified) return true;
  LookupText("SSolucActModif", "Solución actual han sido modificada. ¿Salvar?", TextBuffer);
  const int answer =
      KernelWindow().MessageBox(TextBuffer, CaptionWarning, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
  // Only Cancel stops the run; No goes on without saving.
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) GenerationWindow().SaveProject();
  return true;
}

bool HasPlacedFreeTexts() {
  for (int i = 0; i < FreeTextCapacity; ++i)
    if (const TFreeTextRec* t = FreeTextAt(i); t && t->Slot != -1) return true;
  return false;
}

void ClearFreeTexts() {
  for (int i = 0; i < FreeTextCapacity; ++i)
    if (TFreeTextRec* t = FreeTextAt(i)) {
      std::memset(t, 0, sizeof *t);
      // Zeroing leaves Slot at 0, which HasPlacedFreeTexts would take for a placed text; -1 marks
      // it as not placed.
      t->Slot = -1;
    }
}

// False when the user cancelled.
bool SettleFreeTexts() {
  // Only these two modes put the question; the others keep the free texts unasked.
  if (ModeName != "PonerNoColocadas" && ModeName != "PonerTodas") return true;
  if (!HasPlacedFreeTexts()) return true;
  LookupText("SHayTextosLibres", "Esta solución contiene textos libres. ¿Conservarlos?", TextBuffer);
  const int answer =
      KernelWindow().MessageBox(TextBuffer, CaptionWarning, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  if (answer == IDNO) ClearFreeTexts();
  return true;
}

}  // namespace

namespace {

// A fresh session list; false when the run must not start, and then the
// timetable is back as it was.
bool BuildFreshSessions(TGenerationWindow& window) {
  // Taken before ResetSessions, so that each failure below can bring the old timetable back.
  // SolutionExists is kept apart and restored with it.
  const TKeptTimetable kept;
  const unsigned char hadSolution = SolutionExists;
  const auto bringBack = [&] {
    kept.BringBack();
    SolutionExists = hadSolution;
    StorageWindow().UpdateCaption();
  };
  SolutionExists = 1;
  StorageWindow().UpdateCaption();
  KeysDirty = 1;
  ResetSessions(1);
  // The steps run in this order, keys, difficulty order, sessions, and the first that fails ends
  // the build. KeysDirty returns to 0 only once the keys are resolved.
  if (!ResolveAssignmentKeys()) {
    bringBack();
    // Its message is shown; Generar must be offered again.
    window.ShowButtons(TGenButtons::Stopped);
    return false;
  }
  KeysDirty = 0;
  if (!OrderByDifficulty()) {
    bringBack();
    window.CloseGenerationWindow();
    window.ShowDataWindow();
    return false;
  }
  if (!BuildSessions()) {
    bringBack();
    window.CloseGenerationWindow();
    return false;
  }
  return true;
}

}  // namespace

void StartFreshRun() {
  TGenerationWindow& window = GenerationWindow();
  if (!SaveModifiedSolution()) {
    window.ShowButtons(TGenButtons::Stopped);
    return;
  }
  RegeneratingRun = 0;
  SecondPass = 0;
  // Half-hour mode sets the range of contiguity levels to 2 down to 0, so a search that relaxes
  // them step by step tries 2, 1 and 0.
  if (HalfHourMode) {
    ContigMax = 2;
    ContigMin = 0;
  }
  if (!BuildFreshSessions(window)) return;
  // The sessions were just built again, so ring heads and sizes remembered by an open index no
  // longer apply.
  ForgetRingIndex();
  SessionsInStep = 1;
  // LastSession is read only after the build, because it belongs to the new list; the run begins
  // at its top end.
  CurrentSession = LastSession;
  RunPlacementLoop();
  KeysDirty = 1;
}

// Returns 1 only when the regeneration succeeded. RegeneratingRun stays 1 on the early returns
// too, until a fresh run sets it to 0.
int CheckAndReorganize() {
  RegeneratingRun = 1;
  if (!SolutionExists) {
    TellUser("SNoHaySoluc", "No hay solución en memoria.", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  if (AssignmentCount <= 0) {
    TellUser("SNoHayAsig", "No hay asignaturas para colocar.", MB_OK | MB_ICONSTOP);
    return 0;
  }
  // Asked after the checks above, so the user is not questioned about free texts when there is
  // nothing to reorganize.
  if (!SettleFreeTexts()) return 0;
  const unsigned char keptAutoReorganize = AutoReorganize;
  // Switched off while the timetable is regenerated, then put back whether or not that succeeded.
  AutoReorganize = 0;
  const int regenerated = RegenerateAfterEdit();
  ForgetRingIndex();
  AutoReorganize = keptAutoReorganize;
  return regenerated ? 1 : 0;
}
