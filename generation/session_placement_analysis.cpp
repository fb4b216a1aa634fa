// The analysis of putting SessionToPlace's ring at a slot: each lesson of
// the ring against the placement rules, then the rings it displaces.
#include <algorithm>

#include "generation/combination_rows.h"
#include "generation/placement_analysis.h"
#include "generation/placement_report_lines.h"
#include "generation/session_terms.h"
#include "kernel/availability.h"

namespace {

bool AssignmentPlaced(int assignment) {
  const int last = std::min(LastSession, SessionCapacity - 1);
  for (int i = 0; i <= last; ++i)
    if (Sessions[i].Assignment == assignment && Sessions[i].Start != -1) return true;
  return false;
}

void CheckAlternationOf(TPlacementAnalysis& a, const TSessionRec& s) {
  if (!HasRealAssignment(s) || !AssignmentPlaced(s.Assignment)) return;
  if (CheckAlternation(&s, a.slot, 2) < 2)
    a.Conflict(ReportText("SAterNoCumple", "La alternancia no se cumple para") + " " + SessionText(s, 9));
}

// The free texts under the cells the lesson will cover, from its own start
// over its whole span, that hold an entity it will occupy; ProjectFreeTexts
// deletes them once the ring is placed.
bool RemoveFreeTextsUnder(TPlacementAnalysis& a, const TSessionRec& s) {
  const int start = a.slot + s.Offset * UnitSlots();
  return a.RemoveFreeTexts(start, start + MemberSpan(s), EffectiveGroup(s), EffectiveTeacher(s, true),
                           EffectiveRoom(s, true));
}

// One lesson of the ring (a member with UnitIndex 0, or a placeholder);
// false when the analysis ends here.
bool AnalyzeLesson(TPlacementAnalysis& a, int m) {
  const TSessionRec& s = Sessions[m];
  const bool real = HasRealAssignment(s);
  if (real && s.UnitIndex == 0)
    a.Line(ReportText("SParaPoner", "Para poner") + " " + SessionText(s) +
           (a.slot != -1 ? " -> " + SlotText(a.slot) : ""));
  const int r = real ? CheckPlacement(m, a.slot, a.list) : 0;
  if (ReportRefusals(a.report, s, a.slot, r % 256, r / 256)) a.impossible = 1;
  PlacementImpossible = a.impossible;
  if (a.impossible == 1) return false;
  if (ReportRuleConflicts(a.report, s, r / 256)) a.conflicts = 1;
  CheckAlternationOf(a, s);
  if (ReportAvailability(a.report, s, CheckAvailability(m, a.slot))) a.conflicts = 1;
  return RemoveFreeTextsUnder(a, s);
}

}  // namespace

void AnalyzeSessionPlacement(TPlacementAnalysis& a) {
  const TSessionRec* s = SessionAt(SessionToPlace);
  if (!s) return a.Impossible(ReportText("SSesDesc", "Sesión desconocida."));
  if (s->Start != -1) return a.Impossible(ReportText("SSesColoc", "Sesión ya colocada."));
  if (!a.Move(SessionToPlace, a.slot, -1)) return;
  AnyRoomChosen = -1;
  bool goOn = true;
  ForEachRingMember(SessionToPlace, [&](int m) {
    if (Sessions[m].UnitIndex <= 0) goOn = AnalyzeLesson(a, m);
    return goOn;
  });
  if (goOn) a.ReportDisplacedRings(false);
}
