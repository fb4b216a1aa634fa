/*
 * Shared steps of a multi-ring move that may have to be undone: lock bits are cleared, displaced
 * rings leave the grids with their starts noted, the user is asked about the outcome, and a
 * snapshot of the chosen rooms and teachers can be written back.
 */
#include "solution/ring_moves.h"

#include "kernel/text_lookup.h"
#include "solution/manual_placement.h"

void ClearLockBits() {
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i) Sessions[i].Flags &= ~4;
}

void RemoveDisplacedRings(const int* list, int* starts) {
  for (int k = 0; k < 20; ++k) {
    // Read before RemoveChain: RingStart gives -1 for an unplaced ring, so the place to return to
    // would be lost.
    starts[k] = list[k] >= 0 ? RingStart(list[k]) : -1;
    if (list[k] >= 0) RemoveChain(list[k]);
  }
}

int AnswerMovesReport(TPlacementReport& report, int impossible, int warnings, int notShown) {
  if (impossible)
    AddReportLine(report, LookupText("SImposibleCambios", "¡¡¡Imposible efectuar cambios!!!.", nullptr));
  if (!impossible && !warnings) return notShown;
  return AskPlacementReport(report);
}

TChosenEntities::TChosenEntities() {
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
    chosen_.emplace_back(Sessions[i].ChosenRoom, Sessions[i].ChosenTeacher);
}

void TChosenEntities::Restore() const {
  for (size_t i = 0; i < chosen_.size(); ++i) {
    Sessions[i].ChosenRoom = chosen_[i].first;
    Sessions[i].ChosenTeacher = chosen_[i].second;
  }
}
