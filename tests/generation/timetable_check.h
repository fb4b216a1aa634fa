// An independent check of a timetable, read from the sessions' starts:
// each half slot holds at most one ring per group, teacher and room, no
// ring lies on a forbidden cell of any of them, and the group and teacher
// grids hold exactly the placed sessions.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "generation/session_terms.h"

// Every occupied cell names a placed session of that entity covering it,
// so no ring is left behind in the grids.
inline void ExpectGridsHoldPlacedSessions(const TEntityRec* records, int count, char kind) {
  for (int e = 0; e < count; ++e) {
    const int* grid = GridOf(records[e]);
    if (!grid) continue;
    for (int slot = 0; slot < WeekSlots(); ++slot) {
      const int s = grid[slot];
      if (s < 0) continue;
      const TSessionRec* r = SessionAt(s);
      ASSERT_TRUE(r) << kind << e << " at " << slot;
      const int own = kind == 'G' ? EffectiveGroup(*r) : EffectiveTeacher(*r, true);
      EXPECT_TRUE(r->Start >= 0 && r->Start <= slot && slot < r->Start + r->Length && own == e)
          << kind << e << " at " << slot << " holds session " << s;
    }
  }
}

// Returns the number of placed sessions; with allPlaced every session of
// a real assignment must be placed.
inline int CheckTimetable(bool allPlaced) {
  std::map<std::tuple<char, int, int>, int> holder;  // (kind, entity, slot) -> ring head
  int placed = 0;
  for (int s = 0; s <= LastSession; ++s) {
    const TSessionRec& r = Sessions[s];
    if (!HasRealAssignment(r)) continue;
    if (r.Start < 0) {
      EXPECT_FALSE(allPlaced) << "session " << s << " unplaced";
      continue;
    }
    ++placed;
    const std::tuple<char, const TEntityRec*, int> entities[] = {
        {'G', Groups, EffectiveGroup(r)}, {'T', Teachers, EffectiveTeacher(r, true)},
        {'R', Rooms, EffectiveRoom(r, true)}};
    for (int k = 0; k < r.Length; ++k) {
      const int slot = r.Start + k;
      for (const auto& [kind, records, e] : entities) {
        if (e < 0) continue;
        const auto [it, fresh] = holder.emplace(std::make_tuple(kind, e, slot), ChainHead(s));
        EXPECT_TRUE(fresh || it->second == ChainHead(s)) << kind << e << " at " << slot;
        EXPECT_LT(static_cast<unsigned char>(records[e].Availability[slot]), 'x') << kind << e;
      }
    }
  }
  ExpectGridsHoldPlacedSessions(Groups, GroupCount, 'G');
  ExpectGridsHoldPlacedSessions(Teachers, TeacherCount, 'T');
  return placed;
}
