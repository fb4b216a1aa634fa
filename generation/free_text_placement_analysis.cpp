// The analysis of putting FreeTextToPlace into a cell: the sessions under
// it, the cell's availability and the free texts it replaces.
#include "generation/combination_rows.h"
#include "generation/combinations.h"
#include "generation/placement_analysis.h"
#include "generation/placement_report_lines.h"
#include "kernel/model.h"

namespace {

int RealOr(bool real, int index) { return real ? index : -1; }

}  // namespace

void AnalyzeFreeTextPlacement(TPlacementAnalysis& a) {
  const TFreeTextRec& f = FreeTextToPlace;
  const int r = CollectSessionsUnderFreeText(a.slot, a.list);
  a.Line(ReportText("SParaPonerTexto", "Para poner texto en") + " " + (a.slot != -1 ? SlotText(a.slot) : ""));
  if (!a.Move(FreeTextMove, a.slot, -1)) return;
  if (r % 256 >= 10) a.Impossible(ReportText("SExcesoSesDespl", "Exceso de sesiones para desplazar."));
  // Only the fixed sessions of the text's own group, teacher or room are
  // in its way.
  if ((r / 256) & PinnedFlag) {
    a.impossible = 1;
    ReportFixedSessionsAt(a.report, a.slot, a.slot + 1, f.Group, f.Teacher, f.Room);
  }
  if (ReportFreeTextAvailability(a.report, CheckFreeTextAvailability(a.slot))) a.conflicts = 1;
  const int group = RealOr(IsRealGroup(f.Group), f.Group);
  const int teacher = RealOr(IsRealTeacher(f.Teacher), f.Teacher);
  const int room = RealOr(IsRealRoom(f.Room), f.Room);
  if (a.slot >= 0 && !a.RemoveFreeTexts(a.slot, a.slot + 1, group, teacher, room, true)) return;
  if (!a.ReportDisplacedRings(true)) return;
  PlacementImpossible = a.impossible;
}
