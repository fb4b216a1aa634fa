// The steps the session and free-text analyses share: lines, flags and
// the moves of the working record.
#include <algorithm>

#include "generation/combinations.h"
#include "generation/placement_analysis.h"
#include "generation/placement_report_lines.h"
#include "generation/session_terms.h"
#include "generation/slot_evaluation.h"

void TPlacementAnalysis::Line(const std::string& text) { AddReportLine(report, text.c_str()); }

void TPlacementAnalysis::Conflict(const std::string& text) {
  conflicts = 1;
  Line(text);
}

void TPlacementAnalysis::Impossible(const std::string& text) {
  impossible = 1;
  PlacementImpossible = 1;
  Line(text);
}

// A record that is full makes the placement impossible: the moves it
// could not keep would be lost to the view and to the re-placing run.
bool TPlacementAnalysis::Move(int session, int toSlot, int fromSlot) {
  if (DisplacedCount < 0 || DisplacedCount >= MovesPerCombination) {
    if (!full) Impossible(ReportText("SExcesoSesDespl", "Exceso de sesiones para desplazar."));
    full = true;
    return false;
  }
  DisplacedSessions[DisplacedCount++] = {session, toSlot, fromSlot};
  return true;
}

bool TPlacementAnalysis::DisplacedRingMove(int ring) {
  const TCombinationMove move = RingRemoval(ring);
  return Move(move.Session, move.ToSlot, move.FromSlot);
}

bool TPlacementAnalysis::ReportDisplacedRings(bool withPlaceholders) {
  const int* begin = list;
  const int* end = list + DisplacementListSize;
  if (std::any_of(begin, end, [](int x) { return x != -1; }))
    Line(ReportText("SNecDespl", "Es necesario desplazar:") + " ");
  for (const int* x = begin; x != end; ++x) {
    if (*x == -1 || !SessionAt(*x)) continue;
    if (!DisplacedRingMove(*x)) return false;
    ForEachRingMember(*x, [&](int m) {
      const TSessionRec& s = Sessions[m];
      if (s.UnitIndex <= 0 && (withPlaceholders || s.Assignment != NoneId)) Conflict(" - " + SessionText(s));
      return true;
    });
  }
  return true;
}

bool SharesRealEntity(const TFreeTextRec& f, int group, int teacher, int room) {
  return (IsRealTeacher(f.Teacher) && f.Teacher == teacher) || (IsRealGroup(f.Group) && f.Group == group) ||
         (IsRealRoom(f.Room) && f.Room == room);
}

namespace {

// The text with only the rows it shares with the entities given.
TFreeTextRec SharedRows(TFreeTextRec f, int group, int teacher, int room) {
  if (!IsRealTeacher(f.Teacher) || f.Teacher != teacher) f.Teacher = NoneId;
  if (!IsRealGroup(f.Group) || f.Group != group) f.Group = NoneId;
  if (!IsRealRoom(f.Room) || f.Room != room) f.Room = NoneId;
  return f;
}

}  // namespace

bool TPlacementAnalysis::RemoveFreeTexts(int from, int to, int group, int teacher, int room, bool sharedRowsOnly) {
  for (int i = 0; i < FreeTextCapacity; ++i) {
    const TFreeTextRec& f = FreeTexts[i];
    if (textsRemoved[i] || f.Slot == -1 || f.Slot < from || f.Slot >= to ||
        !SharesRealEntity(f, group, teacher, room))
      continue;
    textsRemoved[i] = true;
    Conflict(FreeTextRemovalText(sharedRowsOnly ? SharedRows(f, group, teacher, room) : f));
    if (!Move(FreeTextMove, -1, f.Slot)) return false;
  }
  return true;
}
