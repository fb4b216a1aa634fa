// The sessions of a flexible connection rebuilt from the next arrangement
// of its grid, one ring per column. A placed ring is never touched and
// nothing outside the connection's own block of sessions is written: an
// arrangement that would do either is passed over.
#include "generation/flexible_redistribution.h"

#include <cstring>
#include <vector>

#include "generation/ring_index.h"
#include "generation/run_control.h"
#include "generation/search_caches.h"
#include "generation/session_terms.h"
#include "kernel/flexible_arrangements.h"
#include "kernel/model_ranges.h"

namespace {

constexpr int MaxTries = 6;

struct TBlock {
  explicit TBlock(int c) : connection(c) {}
  int connection;
  int lo = -1;
  int hi = -1;
  std::vector<TSessionRec> original;  // the block when the call began
  std::vector<bool> pinned;           // members of rings placed then

  int Size() const { return hi - lo + 1; }
};

// Step 1: the block's extent, its sessions recorded in the grid. False
// when the connection holds a lesson of several units.
bool ReadBlock(TBlock& b) {
  for (int j = 0; j <= LastSession && j < SessionCapacity; ++j) {
    if (Sessions[j].FlexConnection != b.connection) continue;
    if (Sessions[j].Block != NoneId) return false;
    if (b.lo < 0) b.lo = j;
    b.hi = j;
    RecordInCell(b.connection, j);
  }
  if (b.lo < 0) return false;
  b.original.assign(Sessions + b.lo, Sessions + b.hi + 1);
  b.pinned.assign(static_cast<size_t>(b.Size()), false);
  for (int j = b.lo; j <= b.hi; ++j)
    if (Sessions[j].Start >= 0)
      ForEachRingMember(j, [&](int m) {
        if (m >= b.lo && m <= b.hi) b.pinned[m - b.lo] = true;
        return true;
      });
  return true;
}

int UsedColumns(int connection) {
  const TConnectionRec& c = Connections[connection];
  for (int k = c.Columns - 1; k >= 0; --k)
    for (int r = 0; r < c.Rows; ++r) {
      const TDistributionCell* cell = ConnectionCellAt(connection, r, k);
      if (cell && IsAssignmentIndex(cell->Assignment)) return k + 1;
    }
  return 0;
}

void MakePlaceholder(TSessionRec& s, const TBlock& b, int index) {
  const int16_t connection = b.original[index - b.lo].Connection;
  ResetSessionRecord(s);
  s.Start = -1;
  s.Connection = connection;
  s.FlexConnection = static_cast<int16_t>(b.connection);
  s.Next = index;
}

// The session the cell recorded, or null when it holds none of the block.
const TSessionRec* RecordedSession(const TBlock& b, const TDistributionCell* cell) {
  if (!cell || !IsAssignmentIndex(cell->Assignment)) return nullptr;
  if (cell->Session < b.lo || cell->Session > b.hi) return nullptr;
  const TSessionRec& s = b.original[cell->Session - b.lo];
  return s.Assignment == cell->Assignment ? &s : nullptr;
}

// Writes the grid's arrangement into the block; false (nothing written)
// when it needs more sessions than the block has or alters a placed ring.
bool Rebuild(const TBlock& b) {
  const int rows = Connections[b.connection].Rows;
  const int width = UsedColumns(b.connection);
  if (rows <= 0 || width * rows > b.Size()) return false;
  std::vector<TSessionRec> built(static_cast<size_t>(b.Size()));
  for (int i = 0; i < b.Size(); ++i) {
    const int index = b.lo + i;
    TSessionRec& s = built[i];
    if (i >= width * rows) {
      MakePlaceholder(s, b, index);
      continue;
    }
    const int k = i / rows;
    const int r = i % rows;
    const TSessionRec* recorded = RecordedSession(b, ConnectionCellAt(b.connection, r, k));
    if (recorded)
      s = *recorded;
    else
      MakePlaceholder(s, b, index);
    s.GridRow = static_cast<uint8_t>(r);
    s.GridColumn = static_cast<uint8_t>(k);
    s.Next = r == 0 ? index + rows - 1 : index - 1;
  }
  for (int i = 0; i < b.Size(); ++i)
    if (b.pinned[i] && std::memcmp(&built[i], &Sessions[b.lo + i], sizeof(TSessionRec)) != 0)
      return false;
  std::copy(built.begin(), built.end(), Sessions + b.lo);
  ForgetAssignmentSessions();
  ForgetRingIndex();
  return true;
}

struct TUnit {
  int assignment;
  int unitIndex;
};

std::vector<TUnit> RingUnits(int a, int rows) {
  std::vector<TUnit> units;
  for (int i = a; i > a - rows && i >= 0; --i) units.push_back({Sessions[i].Assignment, Sessions[i].UnitIndex});
  return units;
}

bool SameUnits(const std::vector<TUnit>& x, const std::vector<TUnit>& y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (x[i].assignment != y[i].assignment || x[i].unitIndex != y[i].unitIndex) return false;
  return true;
}

}  // namespace

int RedistributeFlexibleConnection(int a) {
  const TSessionRec* s = SessionAt(a);
  if (!s || ModeName != "PonerTodas" || !InConnectionTable(s->FlexConnection)) return 0;
  const int n = s->FlexConnection;
  if (Connections[n].Kind == 2) return 0;
  TBlock b(n);
  if (!ReadBlock(b)) return 0;
  const int rows = Connections[n].Rows;
  const std::vector<TUnit> before = RingUnits(a, rows);
  for (int tries = 0; tries < MaxTries && NextFlexibleArrangement(n); ++tries)
    if (Rebuild(b) && !SameUnits(before, RingUnits(a, rows))) return 1;
  return 0;
}

void RecordInCell(int connection, int session) {
  const TSessionRec& s = Sessions[session];
  TDistributionCell* cell = ConnectionCellAt(connection, s.GridRow, s.GridColumn);
  if (!cell) return;
  cell->Assignment = s.Assignment;
  cell->Length = s.Length;
  cell->UnitIndex = s.UnitIndex;
  cell->UnitCount = s.UnitCount;
  cell->Offset = s.Offset;
  cell->Block = s.Block;
  cell->Start = s.Start;
  cell->Session = session;
}
