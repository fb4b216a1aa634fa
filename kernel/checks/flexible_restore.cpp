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

// The grid cells the session takes: its group's, its teacher's and the
// first roomLayers layers of its room's. Null entries are skipped.
std::vector<int*> CellsOf(int x, int roomLayers = 1) {
  const TSessionRec& s = Sessions[x];
  std::vector<int*> cells;
  const int group = CarriedGroup(s), teacher = CarriedTeacher(s), room = CarriedRoom(s);
  int* const groupGrid = group >= 0 ? GridOf(Groups[group]) : nullptr;
  int* const teacherGrid = teacher >= 0 ? GridOf(Teachers[teacher]) : nullptr;
  int* const roomGrid = room >= 0 ? GridOf(Rooms[room]) : nullptr;
  for (int slot = s.Start; slot < s.Start + SlotsInStartDay(s); ++slot) {
    for (int* grid : {groupGrid, teacherGrid})
      if (grid) cells.push_back(&grid[slot]);
    for (int layer = 0; roomGrid && layer < roomLayers; ++layer)
      cells.push_back(&roomGrid[layer * SlotsPerWeek + slot]);
  }
  return cells;
}

// The carry-over matched flexible rings without their cells, so a ring
// may hold another cell's placement: its entries go before the rings take
// their own cells' records back, or they would bar them.
void ReleaseCarriedCells() {
  for (int x = 0; x < SessionsInUse(); ++x) {
    if (!InConnectionTable(Sessions[x].FlexConnection) || Sessions[x].Start < 0) continue;
    for (int* cell : CellsOf(x, RoomLayers))
      if (*cell == x) *cell = -1;
  }
}

// Enters a placed session whose cells are free or its ring's own; else
// takes its ring out and tells so.
bool EnterFlexible(int x) {
  const std::vector<int*> cells = CellsOf(x);
  for (int* cell : cells)
    if (*cell >= 0 && !SameChain(*cell, x)) {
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
