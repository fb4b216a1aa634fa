// Flexible connections keep their arranged sessions: each new flexible
// session takes back the old record of its cell.
#include <algorithm>
#include <string>
#include <vector>

#include "kernel/checks/regeneration_steps.h"
#include "kernel/field_text.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/rings.h"
#include "kernel/text_helpers.h"

namespace {

int SessionsInUse() { return std::clamp(LastSession + 1, 0, SessionCapacity); }

const TSessionRec* OldRecordOfCell(TOldSessions old, const TSessionRec& s) {
  for (int i = 0; i <= old.Last; ++i) {
    const TSessionRec& o = old.Records[i];
    if (o.FlexConnection == s.FlexConnection && o.GridRow == s.GridRow &&
        o.GridColumn == s.GridColumn && o.Subject == s.Subject && o.Group == s.Group &&
        o.Teacher == s.Teacher)
      return &o;
  }
  return nullptr;
}

template <std::size_t Width>
std::string Trimmed(const char (&field)[Width]) {
  FieldText<Width> text(field);
  return TrimRight(text.text);
}

std::string Abbrev(const TEntityRec* records, bool (*isReal)(int), int i) {
  return isReal(i) ? Trimmed(records[i].Abbrev) : std::string();
}

// The line of the session's subject, group and teacher in its connection
// gives it its room.
void FindLineAgain(TSessionRec& s) {
  if (s.Subject < 0 || s.Subject >= SubjectNameCapacity) return;
  const std::string subject = Trimmed(SubjectNames[s.Subject].Abbrev);
  const std::string group = Abbrev(Groups, IsRealGroup, s.Group);
  const std::string teacher =
      s.Teacher == ChooseId ? std::string("*") : Abbrev(Teachers, IsRealTeacher, s.Teacher);
  const int a = FindAssignmentWithConnection(subject.c_str(), group.c_str(), teacher.c_str(),
                                             s.Connection);
  if (!IsAssignmentIndex(a)) return;
  s.Assignment = a;
  s.Room = Assignments[a].Room;
}

// The cells of its group's and its teacher's grids that the session
// takes.
std::vector<int*> GroupAndTeacherCells(int x) {
  const TSessionRec& s = Sessions[x];
  std::vector<int*> cells;
  const int group = CarriedGroup(s), teacher = CarriedTeacher(s);
  int* const grids[2] = {group >= 0 ? GridOf(Groups[group]) : nullptr,
                         teacher >= 0 ? GridOf(Teachers[teacher]) : nullptr};
  for (int slot = s.Start; slot < s.Start + SlotsInStartDay(s); ++slot)
    for (int* grid : grids)
      if (grid) cells.push_back(&grid[slot]);
  return cells;
}

// The carry-over matched flexible rings without their cells, so a ring
// may hold another cell's placement: its entries go before the rings take
// their own cells' records back, or they would bar them.
void ReleaseCarriedCells() {
  for (int x = 0; x < SessionsInUse(); ++x) {
    const TSessionRec& s = Sessions[x];
    if (!InConnectionTable(s.FlexConnection) || s.Start < 0) continue;
    for (int* cell : GroupAndTeacherCells(x))
      if (*cell == x) *cell = -1;
    const int room = CarriedRoom(s);
    int* grid = room >= 0 ? GridOf(Rooms[room]) : nullptr;
    for (int slot = s.Start; grid && slot < s.Start + SlotsInStartDay(s); ++slot)
      for (int layer = 0; layer < RoomLayers; ++layer)
        if (grid[layer * SlotsPerWeek + slot] == x) grid[layer * SlotsPerWeek + slot] = -1;
  }
}

// The room cells the session takes, one a slot in a layer its room's
// capacity allows; false when a slot has none left.
bool RoomCells(int x, std::vector<int*>& cells) {
  const TSessionRec& s = Sessions[x];
  const int room = CarriedRoom(s);
  if (room < 0 || !GridOf(Rooms[room])) return true;
  for (int slot = s.Start; slot < s.Start + SlotsInStartDay(s); ++slot) {
    int* cell = RoomLayerFor(x, room, slot);
    if (!cell) return false;
    cells.push_back(cell);
  }
  return true;
}

// Enters a placed session whose group's and teacher's cells are free or
// its ring's own, and whose room has a layer left; else takes its ring out.
bool EnterFlexible(int x) {
  std::vector<int*> cells = GroupAndTeacherCells(x);
  const bool free =
      std::all_of(cells.begin(), cells.end(), [x](int* cell) { return *cell < 0 || SameChain(*cell, x); });
  if (!free || !RoomCells(x, cells)) {
    RemoveChain(x);
    Sessions[x].Start = -1;
    return false;
  }
  for (int* cell : cells) *cell = x;
  return true;
}

}  // namespace

void RestoreFlexibleSessions(TOldSessions old) {
  ReleaseCarriedCells();
  std::vector<bool> takenOut(SessionsInUse(), false);
  for (int x = 0; x < SessionsInUse(); ++x) {
    TSessionRec& s = Sessions[x];
    if (!InConnectionTable(s.FlexConnection)) continue;
    ShowRegenerationProgress(x);
    if (const TSessionRec* o = OldRecordOfCell(old, s)) {
      const int next = s.Next;
      s = *o;
      s.Next = next;
    }
    FindLineAgain(s);
    if (takenOut[x]) s.Start = -1;
    if (s.Start < 0 || EnterFlexible(x)) continue;
    ForEachRingMember(x, [&](int m) {
      takenOut[m] = true;
      return true;
    });
  }
}
