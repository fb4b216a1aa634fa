/*
 * Remakes the connection table from the connection numbers held in the assignments, in steps that
 * can be undone as a whole. SaveConnectionTable comes first, since counting overwrites
 * ConnectionSize and the new kinds are chosen from the saved ones. CountConnectionMembers then
 * gives the sizes by which RenewMemberLists allocates the lists, and RebuildConnectionGrids lays
 * out the grids from those lists. The sequence ends with either a commit or an abandon, and
 * tableReplaced tells both whether the old handles have been set aside.
 */
#include "kernel/connection_rebuild.h"

#include <cstring>
#include <string>

#include "kernel/connection_grids.h"
#include "kernel/grid_building.h"
#include "kernel/key_resolution.h"
#include "kernel/model_ranges.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"

signed char ConnectionSize[ConnectionTableSize];

namespace {

// CountMember stops raising a size at 100, one past this limit, which still fits the signed char
// of ConnectionSize.
constexpr int MaxMembers = 99;

// The table as it was before the rebuild; its lists and grids stay
// allocated until the rebuild is committed or abandoned.
TConnectionRec previousTable[ConnectionTableSize];
signed char previousSize[ConnectionTableSize];
// True from the moment RenewMemberLists sets the old table aside until the commit or abandon.
// Without it, abandoning after a failed count would free the lists and grids still in use.
bool tableReplaced = false;

bool CopyGridInto(TConnectionRec& saved, const TConnectionRec& current) {
  const size_t cells = (static_cast<size_t>(current.Rows) + 1) * current.Columns;
  saved.Grid = NewHandleBlock((cells + 1) * sizeof(TDistributionCell));
  if (!saved.Grid) return false;
  TDistributionCell* copy = CellsOf(saved);
  // All cells are initialised first because the current block may hold fewer than its sizes claim;
  // the copy below takes only what is there.
  for (size_t i = 0; i < cells; ++i) InitConnectionCell(&copy[i]);
  const size_t held = HandleBlockSize(current.Grid) / sizeof(TDistributionCell);
  std::memcpy(copy, CellsOf(current), std::min(cells, held) * sizeof(TDistributionCell));
  return true;
}

// Colours and fill style stay in SavedConnections; only sizes, kinds and grids are cleared.
void EmptySavedConnections() {
  for (int c = 0; c < ConnectionTableSize; ++c) {
    TConnectionRec& s = SavedConnections[c];
    s.Rows = s.Columns = s.Kind = 0;
    FreeHandleBlock(s.Grid);
  }
}

void ShowTooManyMembers(int connection) {
  const std::string format = LookupFormat(
      "SDemasAsigConect", "Demasiadas asignaturas conectadas (mas de 100) en conexión %d");
  FormatText(format.c_str(), connection);
  KernelWindow().MessageBox(FormatBuffer, CaptionAttention, MB_OK | MB_ICONSTOP);
}

// Raises the count of a connection; false when it passes the limit.
bool CountMember(int connection) {
  if (ConnectionSize[connection] <= MaxMembers) ++ConnectionSize[connection];
  return ConnectionSize[connection] <= MaxMembers;
}

// The connection that passes the limit in one of the three passes; 0 when
// none does.
int CountPass(int pass) {
  // An assignment with both connections counts once in each: with Connection 4 and FlexConnection
  // 9, pass 2 raises 9 and pass 3 raises 4. The order of the passes decides which connection is
  // reported first when several exceed the limit.
  for (int i = 0; i < AssignmentLines(); ++i) {
    const TAssignmentRec& a = Assignments[i];
    const bool normal = InConnectionTable(a.Connection);
    const bool flexible = InConnectionTable(a.FlexConnection);
    int counted = 0;
    if (pass == 1 && normal && !flexible) counted = a.Connection;
    if (pass == 2 && flexible) counted = a.FlexConnection;
    if (pass == 3 && normal && flexible) counted = a.Connection;
    if (counted && !CountMember(counted)) return counted;
  }
  return 0;
}

void AppendMember(int connection, int assignment) {
  int* list = MembersOf(Connections[connection]);
  const size_t listed = HandleBlockSize(Connections[connection].Members) / sizeof(int);
  // ConnectionSize is the next free position here. Keeping one entry back preserves the closing
  // -1: a block of 4 entries takes 3 members.
  if (!list || static_cast<size_t>(ConnectionSize[connection]) + 1 >= listed) return;
  list[ConnectionSize[connection]++] = assignment;
}

void FillMemberLists() {
  // The sizes start again from zero because AppendMember counts them up as it fills the lists.
  std::memset(ConnectionSize, 0, sizeof ConnectionSize);
  for (int i = 0; i < AssignmentLines(); ++i) {
    const TAssignmentRec& a = Assignments[i];
    if (InConnectionTable(a.Connection)) {
      AppendMember(a.Connection, i);
      Connections[a.Connection].Kind = 0;
    }
    if (InConnectionTable(a.FlexConnection)) {
      AppendMember(a.FlexConnection, i);
      // Kind 2 cannot be told from the assignments, so it is carried over from the saved table;
      // other flexible connections get 1.
      Connections[a.FlexConnection].Kind = SavedConnections[a.FlexConnection].Kind == 2 ? 2 : 1;
    }
  }
}

void FreeListsAndGrids(TConnectionRec* table) {
  for (int c = 0; c < ConnectionTableSize; ++c) {
    FreeHandleBlock(table[c].Members);
    FreeHandleBlock(table[c].Grid);
  }
}

}  // namespace

int SaveConnectionTable() {
  std::memcpy(previousSize, ConnectionSize, sizeof previousSize);
  for (int c = 0; c < ConnectionTableSize; ++c) {
    const TConnectionRec& current = Connections[c];
    TConnectionRec& saved = SavedConnections[c];
    // A copy left by an earlier save must go first, as CopyGridInto overwrites the handle.
    FreeHandleBlock(saved.Grid);
    saved.BackColor = current.BackColor;
    saved.FillStyle = current.FillStyle;
    saved.FontColor = current.FontColor;
    saved.Kind = current.Kind;
    saved.Rows = current.Rows;
    saved.Columns = current.Columns;
    if (current.Rows > 0 && current.Columns > 0 && CellsOf(current) &&
        !CopyGridInto(saved, current)) {
      ShowOutOfMemory("EN ASIGNACLAV 2");
      FreeAssignmentWork();
      return 0;
    }
  }
  return 1;
}

// On failure the sizes are only partly counted; AbandonConnectionRebuild brings the earlier ones
// back.
int CountConnectionMembers() {
  std::memset(ConnectionSize, 0, sizeof ConnectionSize);
  for (int pass = 1; pass <= 3; ++pass) {
    if (const int connection = CountPass(pass)) {
      ShowTooManyMembers(connection);
      ClearAssignmentWork();
      return 0;
    }
  }
  return 1;
}

int RenewMemberLists() {
  std::memcpy(previousTable, Connections, sizeof previousTable);
  // Set before the first allocation, so that abandoning after a failure also frees the lists
  // already made.
  tableReplaced = true;
  for (int c = 0; c < ConnectionTableSize; ++c) {
    TConnectionRec& entry = Connections[c];
    entry.Rows = entry.Columns = entry.Kind = 0;
    entry.Members = entry.Grid = 0;  // still held by previousTable
  }
  for (int c = 0; c < ConnectionTableSize; ++c) {
    if (ConnectionSize[c] <= 0) continue;
    TConnectionRec& entry = Connections[c];
    // One entry more than the members, for the -1 that ends the list.
    entry.Members = NewHandleBlock((ConnectionSize[c] + 1) * sizeof(int));
    if (!entry.Members) {
      ShowOutOfMemory("EN ASIGNACLAV 2");
      FreeAssignmentWork();
      return 0;
    }
    int* list = MembersOf(entry);
    for (int i = 0; i <= ConnectionSize[c]; ++i) list[i] = -1;
  }
  FillMemberLists();
  return 1;
}

int RebuildConnectionGrids() {
  // NoGrid is no failure, since a connection without members has nothing to build. Numbering waits
  // until all the builds have succeeded.
  for (int c = 0; c < ConnectionTableSize; ++c)
    if (MakeConnectionGrid(c) == TGridBuild::OutOfMemory) return 0;
  for (int c = 0; c < ConnectionTableSize; ++c) NumberConnectionBlocks(c);
  return 1;
}

void CommitConnectionRebuild() {
  // Without a replaced table, previousTable owns nothing that may be freed. Clearing the flag
  // afterwards keeps a second call from freeing the same handles.
  if (tableReplaced) FreeListsAndGrids(previousTable);
  tableReplaced = false;
  EmptySavedConnections();
}

void AbandonConnectionRebuild() {
  if (tableReplaced) {
    // The new lists and grids are freed before the copy below overwrites their handles.
    FreeListsAndGrids(Connections);
    std::memcpy(Connections, previousTable, sizeof previousTable);
  }
  tableReplaced = false;
  // Restored even when the table was not replaced, because counting changes the sizes before that.
  // This relies on an earlier SaveConnectionTable.
  std::memcpy(ConnectionSize, previousSize, sizeof previousSize);
  EmptySavedConnections();
}
