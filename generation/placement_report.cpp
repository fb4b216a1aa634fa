/*
 * Starts the analysis of a manual placement and reads its recorded moves afterwards.
 * AnalyzePlacement takes the session to place or, without one, the free text, and reports the
 * placement as impossible when there is neither. CollectDisplacedAssignments then lists the
 * assignments whose sessions end up unplaced.
 */
#include "generation/placement_report.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "generation/combination_cells.h"
#include "generation/placement_analysis.h"
#include "generation/placement_report_lines.h"
#include "generation/run_loops.h"
#include "generation/session_terms.h"

int PlacementImpossible = 0;

TCombinationMove RingRemoval(int ring) {
  int lowest = ring;
  // Lies above every slot of the week, at most 7 * 2 * 20 = 280 of them; a ring with no placed
  // member returns it as FromSlot.
  int start = 1000;
  ForEachRingMember(ring, [&](int m) {
    const TSessionRec& s = Sessions[m];
    if (HasRealAssignment(s) && s.Next >= 0 && s.Next < lowest) lowest = s.Next;
    if (s.Start >= 0 && s.Start < start) start = s.Start;
    return true;
  });
  return {lowest, -1, start};
}

void AddReportLine(TPlacementReport& report, const char* text) {
  report.Lines.emplace_back(text, strnlen(text, ReportLineSize - 1));
}

namespace {

bool MovedAgainLater(int j, int moves) {
  for (int k = j + 1; k < moves; ++k)
    if (DisplacedSessions[k].Session == DisplacedSessions[j].Session) return true;
  return false;
}

}  // namespace

void AnalyzePlacement(TPlacementReport& report, int slot, int& impossible, int& conflicts, int* list) {
  PlacementImpossible = 0;
  TPlacementAnalysis analysis{report, slot, impossible, conflicts, list};
  if (SessionToPlace >= 0)
    AnalyzeSessionPlacement(analysis);
  else if (FreeTextToPlace.Slot >= 0)
    AnalyzeFreeTextPlacement(analysis);
  else
    analysis.Impossible(ReportText("SSesDesc", "Sesión desconocida."));
}

void CollectDisplacedAssignments() {
  std::fill(std::begin(DisplacedAssignments), std::end(DisplacedAssignments), -1);
  const int moves = std::clamp(DisplacedCount, 0, MovesPerCombination);
  int n = 0;
  for (int j = 0; j < moves; ++j) {
    const TCombinationMove& m = DisplacedSessions[j];
    // Only a session's last move counts, and only when it ends at -1: one taken out and later put
    // into a slot is not listed.
    if (m.Session < 0 || m.Session == FreeTextMove || m.ToSlot != -1 || MovedAgainLater(j, moves)) continue;
    if (const TSessionRec* s = SessionAt(m.Session)) DisplacedAssignments[n++] = s->Assignment;
  }
  CurrentCombination = WorkingCombination;
}
