// The grid of a flexible connection: the members of one level share a row,
// one lesson after another, in the first order of them that fits.
#include <algorithm>
#include <numeric>
#include <string>

#include "kernel/field_text.h"
#include "kernel/grid_building.h"
#include "kernel/model_ranges.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"

namespace {

constexpr int LevelCount = 21;  // levels 0..20
constexpr int PlacesPerLevel = 20;
constexpr uint32_t OrdersPerPhase = 1000;

bool leftOutReported = false;

struct TLevels {
  int members[LevelCount][PlacesPerLevel];
  int count[LevelCount] = {};
  int halfSlots[LevelCount] = {};  // lengths of the level's lessons
  int highest = -1;
};

// A member that ends outside the grid would silently lose the lessons it
// has in the connection.
void ReportLeftOut(int connection, int member) {
  if (leftOutReported) return;
  leftOutReported = true;
  const TAssignmentRec& a = Assignments[member];
  const std::string format = LookupFormat(
      "SFlexFueraDistrib",
      "La asignatura %s del grupo %s (profesor %s) no cabe en la distribución de la "
      "conexión flexible %d y sus sesiones en ella no se crearán. Revise los niveles y "
      "las sesiones de la conexión.");
  FormatText(format.c_str(), FieldText<5>(a.SubjectCode).c_str(), FieldText<5>(a.GroupCode).c_str(),
             FieldText<5>(a.TeacherCode).c_str(), connection);
  KernelWindow().MessageBox(FormatBuffer, CaptionAttention, MB_OK | MB_ICONSTOP);
}

int LessonHalfSlots(int member) {
  const char* lengths = AssignmentWork[member].ConnLengths;
  int sum = 0;
  for (int i = 0; i < SessionEntries && lengths[i]; ++i)
    if (lengths[i] != '(' && lengths[i] != ')' && lengths[i] != '.') sum += lengths[i];
  return sum;
}

TLevels SortIntoLevels(int connection) {
  TLevels levels;
  ForEachMember(connection, [&](int m) {
    AssignmentWork[m].Taken = 0;
    const int level = Assignments[m].FlexLevel;
    if (level < 0 || level >= LevelCount) {
      ReportLeftOut(connection, m);
      return;
    }
    levels.highest = std::max(levels.highest, level);
    levels.halfSlots[level] += LessonHalfSlots(m);
    if (levels.count[level] == PlacesPerLevel)
      ReportLeftOut(connection, m);
    else
      levels.members[level][levels.count[level]++] = m;
  });
  return levels;
}

bool HoldsMember(const TDistributionCell& cell) { return IsAssignmentIndex(cell.Assignment); }

// Some row above p holds, in column k, a member of the normal connection own.
bool OwnConnectionAbove(int connection, int own, int p, int k) {
  for (int q = 0; q < p; ++q) {
    const TDistributionCell& cell = GridRow(connection, q)[k];
    if (HoldsMember(cell) && cell.Connection == own) return true;
  }
  return false;
}

bool OwnConnectionAboveAnywhere(int connection, int own, int p) {
  for (int k = 0; k < Connections[connection].Columns; ++k)
    if (OwnConnectionAbove(connection, own, p, k)) return true;
  return false;
}

// The first column of a run of `units` consecutive columns that are empty
// in row p and take the member: beside its own normal connection's members
// when some row above holds them, else where nothing clashes. -1 when none.
int FindLessonPlace(int connection, int member, int own, int p, int units) {
  const int columns = Connections[connection].Columns;
  const bool besideOwn = own != NoneId && OwnConnectionAboveAnywhere(connection, own, p);
  const TDistributionCell* row = GridRow(connection, p);
  int run = 0;
  for (int k = 0; k < columns; ++k) {
    const bool fits = !HoldsMember(row[k]) &&
                      (besideOwn ? OwnConnectionAbove(connection, own, p, k)
                                 : ColumnClash(connection, member, k) == 0);
    run = fits ? run + 1 : 0;
    if (run == units) return k - units + 1;
  }
  return -1;
}

bool PlaceMember(int connection, int member, int p) {
  const char* lengths = AssignmentWork[member].ConnLengths;
  const int u = UnitHalfSlots();
  const int own = InConnectionTable(Assignments[member].Connection)
                      ? Assignments[member].Connection
                      : NoneId;
  TLessonCursor cursor;
  for (int i = 0; i < SessionEntries && lengths[i]; ++i) {
    const char e = lengths[i];
    if (e == '(') {
      OpenGroup(lengths, i + 1, false, cursor);
    } else if (e == ')') {
      CloseGroup(cursor);
    } else if (e == '.') {  // no column of its own in a flexible row
      cursor.unitIndex = 0;
      cursor.unitCount = 1;
    } else {
      StartLesson(e, cursor);
      if (e < 0) continue;
      const int start = FindLessonPlace(connection, member, own, p, (e + u - 1) / u);
      if (start < 0) return false;
      cursor.column = start;
      FillLesson(GridRow(connection, p), Connections[connection].Columns, member, e, own,
                 cursor);
    }
  }
  return true;
}

// Places the level's members in the given order; the number placed whole.
int TryOrder(int connection, const int* members, const unsigned char* order, int m, int p) {
  for (int i = 0; i < m; ++i) {
    const int member = members[order[i]];
    AssignmentWork[member].Taken = 1;
    if (!PlaceMember(connection, member, p)) return i;
  }
  return m;
}

int LastUsedColumn(int connection, int p) {
  const TDistributionCell* row = GridRow(connection, p);
  for (int k = Connections[connection].Columns - 1; k >= 0; --k)
    if (HoldsMember(row[k])) return k;
  return -1;
}

void UndoOrder(int connection, const int* members, int m, int p) {
  for (int i = 0; i < m; ++i) AssignmentWork[members[i]].Taken = 0;
  TDistributionCell* row = GridRow(connection, p);
  for (int k = 0; k < Connections[connection].Columns; ++k) InitConnectionCell(&row[k]);
}

// Phase 1 wants the row no wider than the widest level, phase 2 any
// complete placement, phase 3 takes what the next attempt leaves.
void ArrangeLevel(int connection, const int* members, int m, int p, int width) {
  unsigned char order[PlacesPerLevel];
  std::iota(order, order + m, 0);
  uint32_t k = 0;
  int phase = 1;
  for (;;) {
    const int placed = TryOrder(connection, members, order, m, p);
    if (width > Connections[connection].Columns) phase = 3;
    const bool complete = placed == m;
    if (phase >= 3 || (complete && (phase != 1 || LastUsedColumn(connection, p) < width))) {
      if (!complete) ReportLeftOut(connection, members[order[placed]]);
      return;
    }
    UndoOrder(connection, members, m, p);
    if (k < OrdersPerPhase && k + 1 < Factorial(m)) {
      NthPermutation(m, ++k, order);
    } else {
      k = 0;
      NthPermutation(m, 0, order);
      ++phase;
    }
  }
}

}  // namespace

void BeginFlexibleReport() { leftOutReported = false; }

TGridBuild BuildFlexibleGrid(int connection) {
  const TLevels levels = SortIntoLevels(connection);
  if (levels.highest < 1) return TGridBuild::NoGrid;
  if (!AllocateConnectionGrid(connection, levels.highest + 1)) return TGridBuild::OutOfMemory;
  const int width = *std::max_element(levels.halfSlots, levels.halfSlots + LevelCount) /
                    UnitHalfSlots();
  int p = 0;
  for (int level = 0; level <= levels.highest; ++level) {
    if (levels.count[level] == 0) continue;
    ArrangeLevel(connection, levels.members[level], levels.count[level], p, width);
    ++p;
  }
  Connections[connection].Rows = p;
  return TGridBuild::Built;
}
