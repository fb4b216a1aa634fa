// What the commands that move several rings at once share: where a ring
// lies, the report of the moves, and putting everything back.
#pragma once

#include <vector>

#include "generation/placement_report.h"
#include "generation/session_terms.h"

// The start that places the ring as it lies now (its head's start less the
// head's own shift); -1 when the ring is not placed.
inline int RingStart(int ring) {
  const TSessionRec* head = SessionAt(ChainHead(ring));
  if (!head || head->Start < 0) return -1;
  return head->Start - (head->Offset + head->UnitIndex) * UnitSlots();
}

// Every session's lock bit 4 cleared, as before any manual move.
void ClearLockBits();

// Takes out the rings of a displaced list (entries 0..19); the start each
// had goes to the same entry of starts (-1 for none).
void RemoveDisplacedRings(const int* list, int* starts);

// The report of a multi-ring move: an impossible move gets its line
// "SImposibleCambios"; the report is shown when it is impossible or has
// warnings. The answer, notShown when it was not shown, 2 when no report
// dialog is installed.
int AnswerMovesReport(TPlacementReport& report, int impossible, int warnings, int notShown);

// The rooms and teachers every session had chosen, to give back when a
// move is undone (the analysis chooses them anew).
class TChosenEntities {
 public:
  TChosenEntities();
  void Restore() const;

 private:
  std::vector<std::pair<int, int>> chosen_;  // room, teacher
};
