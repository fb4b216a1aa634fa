// Whether a member of a flexible connection may share a column with the
// members other rows hold there.
#include "kernel/grid_building.h"
#include "kernel/model_ranges.h"

namespace {

bool HasConnection(const TAssignmentRec& a) { return InConnectionTable(a.Connection); }

// A NoneId never matches; two ChooseIds do.
bool Shares(const TAssignmentRec& a, const TAssignmentRec& b) {
  return (a.Teacher != NoneId && a.Teacher == b.Teacher) ||
         (a.Room != NoneId && a.Room == b.Room);
}

// a shares a teacher or room with a member of the flexible connection that
// belongs to the normal connection `normal`.
bool SharesWithConnection(int connection, const TAssignmentRec& a, int normal) {
  bool found = false;
  ForEachMember(connection, [&](int m) {
    found = found || (Assignments[m].Connection == normal && Shares(a, Assignments[m]));
  });
  return found;
}

bool ConnectionsShare(int connection, int first, int second) {
  bool found = false;
  ForEachMember(connection, [&](int m) {
    found = found ||
            (Assignments[m].Connection == first &&
             SharesWithConnection(connection, Assignments[m], second));
  });
  return found;
}

bool Clash(int connection, const TAssignmentRec& x, const TAssignmentRec& y) {
  const bool xc = HasConnection(x);
  const bool yc = HasConnection(y);
  if (xc && yc && x.Connection == y.Connection) return false;
  if (!xc && yc) return SharesWithConnection(connection, x, y.Connection);
  if (xc && !yc) return SharesWithConnection(connection, y, x.Connection);
  if (!xc && !yc) return Shares(x, y);
  return ConnectionsShare(connection, x.Connection, y.Connection);
}

}  // namespace

int ColumnClash(int connection, int assignment, int column) {
  if (!WholeGrid(connection) || !IsAssignmentIndex(assignment)) return 0;
  const TConnectionRec& c = Connections[connection];
  if (column < 0 || column >= c.Columns) return 0;
  for (int r = 0; r < c.Rows; ++r) {
    const int y = GridRow(connection, r)[column].Assignment;
    if (!IsAssignmentIndex(y) || y == assignment) continue;
    if (Clash(connection, Assignments[assignment], Assignments[y])) return 1;
  }
  return 0;
}
