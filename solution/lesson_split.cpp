#include <algorithm>
#include <map>
#include <vector>

#include "generation/session_terms.h"
#include "kernel/model_ranges.h"
#include "solution/reassignment.h"

namespace {

void MakeSingleUnit(TSessionRec& s) {
  s.UnitIndex = 0;
  s.UnitCount = 1;
  s.Block = NoneId;
  s.Offset = 0;
  s.Split = 1;
}

void SplitRing(int session) {
  std::vector<int> members;
  ForEachRingMember(session, [&](int m) { return members.push_back(m), true; });
  for (int m : members) {
    MakeSingleUnit(Sessions[m]);
    Sessions[m].Next = m;
  }
}

// Each column of the connection becomes a ring of its own: a member row
// follows the row above it, row 0 the last row. Only the column's own
// sessions are linked, whatever their indices.
void SplitConnection(int connection) {
  std::map<int, std::vector<std::pair<int, int>>> columns;  // column -> (row, session)
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
    if (Sessions[i].Connection == connection)
      columns[Sessions[i].GridColumn].push_back({Sessions[i].GridRow, i});
  for (auto& [column, rows] : columns) {
    std::sort(rows.begin(), rows.end());
    for (size_t k = 0; k < rows.size(); ++k) {
      TSessionRec& s = Sessions[rows[k].second];
      MakeSingleUnit(s);
      s.Next = rows[k == 0 ? rows.size() - 1 : k - 1].second;
      if (TDistributionCell* cell = ConnectionCellAt(connection, s.GridRow, s.GridColumn)) {
        cell->UnitIndex = 0;
        cell->UnitCount = 1;
      }
    }
  }
}

}  // namespace

void SplitLesson(int session) {
  const TSessionRec* s = SessionAt(session);
  if (!s || session > LastSession) return;
  if (InConnectionTable(s->Connection))
    SplitConnection(s->Connection);
  else if (!InConnectionTable(s->FlexConnection))
    SplitRing(session);
  SolutionModified = 1;
}
