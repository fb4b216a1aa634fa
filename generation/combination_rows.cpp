/*
 * Turns the moves of a combination record into rows of display text. CombinationRows walks the
 * moves and the members of each moved ring, and LessonRow formats the ten columns, with SlotText
 * writing both slots. Nothing is kept between calls, but subject, entities and hours are read from
 * the live Sessions, so a row shows them as they stand at the call.
 */
#include "generation/combination_rows.h"

#include <algorithm>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "platform/text/numbers.h"
#include "storage/settings.h"

namespace {

// The lesson's length in hours from this unit on; "" for none.
std::string Hours(const TSessionRec& s) {
  const int halves = MemberSpan(s);
  return halves ? FormatC("%1.1f", halves * 0.5) : "";
}

std::string Connection(const TSessionRec& s) {
  const TAssignmentRec* a = AssignmentAt(s.Assignment);
  return a && a->Connection != NoneId ? std::to_string(a->Connection) : "";
}

TCombinationRow LessonRow(int number, const TSessionRec& s, const TCombinationMove& move) {
  return {FormatC("%3d", number),
          SubjectAbbrev(s.Subject),
          EntityAbbrev(Groups, IsRealGroup, EffectiveGroup(s)),
          EntityAbbrev(Teachers, IsRealTeacher, EffectiveTeacher(s, true)),
          EntityAbbrev(Rooms, IsRealRoom, EffectiveRoom(s, true)),
          Hours(s),
          s.Type ? std::string(1, s.Type) : "",
          Connection(s),
          move.FromSlot >= 0 ? SlotText(move.FromSlot) : "",
          move.ToSlot >= 0 ? SlotText(move.ToSlot) : ""};
}

}  // namespace

std::string SlotText(int slot) {
  const int daySlots = DaySlots();
  if (slot < 0 || daySlots <= 0) return "";
  const int day = slot / daySlots;
  const std::string name = day < 7 ? FieldText(DayNames[day]).c_str() : "";
  // Positions count half hours and the first one reads as hour 1: position 3 of a day gives (3 +
  // 2) * 0.5 = 2.5.
  return name + FormatC("(%1.1f)", (slot % daySlots + 2) * 0.5);
}

std::vector<TCombinationRow> CombinationRows(const TCombinationRec& rec) {
  std::vector<TCombinationRow> rows;
  const int count = std::clamp(rec.MoveCount, 0, MovesPerCombination);
  for (int i = 0; i < count; ++i) {
    const TCombinationMove& move = rec.Moves[i];
    if (move.Session < 0 || move.Session == FreeTextMove) continue;
    ForEachRingMember(move.Session, [&](int m) {
      const TSessionRec& s = Sessions[m];
      // Later units are skipped, so a lesson of several units gets one row; numbering by
      // rows.size() leaves no holes.
      if (s.Assignment != NoneId && s.UnitIndex <= 0)
        rows.push_back(LessonRow(static_cast<int>(rows.size()) + 1, s, move));
      return true;
    });
  }
  return rows;
}
