/*
 * Checks the grids that Resolve builds from the lines of a connection, and the helpers for column
 * clashes and permutations. A normal connection has one row per line, laid out by its sessions in
 * the connection, and below them a marker row that numbers the runs of columns. A flexible
 * connection has one row per level in use, and its lines are put in columns where they do not
 * clash with the levels above. Each Resolve rebuilds the grids, so tests edit the lines, resolve
 * again and read the cells. Lines are identified by their index in Assignments, in the order they
 * were added.
 */
#include "kernel/connection_grids.h"

#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "tests/kernel/school_fixture.h"

namespace {

class ConnectionGridsTest : public SchoolTest {
 protected:
  // The first columns of a row: "." empty, ":" a '.' of a group, "u1/2b"
  // a unit with its index, its lesson's units and a block.
  static std::string Row(int connection, int row, int columns) {
    std::string out;
    for (int k = 0; k < columns; ++k) {
      const TDistributionCell& cell = Cell(connection, row, k);
      if (!out.empty()) out += ' ';
      // A cell without a line can still carry information: Length 1 marks a '.' written inside
      // parentheses, which a plain empty cell lacks.
      if (cell.Assignment == NoneId) {
        out += cell.Length == 1 ? ":" : ".";
        continue;
      }
      out += "u" + std::to_string(cell.UnitIndex) + "/" + std::to_string(cell.UnitCount);
      if (cell.Block != NoneId) out += "b";
    }
    return out;
  }
};

TEST_F(ConnectionGridsTest, NormalRowsFollowTheLengthsInTheConnection) {
  struct Case {
    int halfHourMode;
    const char* connSessions;
    const char* row;
  };
  // The line's own sessions stay "1" throughout, so only the text given to Connect shapes the row.
  // Parentheses join hours into one lesson, which makes "(11)" equal to "2", while "11" is two
  // lessons of one unit. In half-hour mode a unit is half an hour: "1" takes two columns and
  // "1\xBD", an hour and a half, takes three.
  const Case cases[] = {
      {0, "1.1", "u0/1 . u0/1 ."},
      {0, "(11)", "u0/2b u1/2b . ."},
      {0, "2", "u0/2b u1/2b . ."},
      {0, "11", "u0/1 u0/1 . ."},
      {0, "(11.1)", "u0/2b u1/2b : u0/1"},
      {1, "1", "u0/2b u1/2b . ."},
      {1, "1\xBD", "u0/3b u1/3b u2/3b ."},
  };
  for (const Case& c : cases) {
    HalfHourMode = c.halfHourMode;
    AssignmentCount = 0;
    Connect(AddLine("MA", "G1", "T1", "1", "1"), 5, c.connSessions);
    ASSERT_EQ(Resolve(), 1);
    EXPECT_EQ(Connections[5].Columns, 30 * (1 + c.halfHourMode));
    EXPECT_EQ(Row(5, 0, 4), c.row) << c.connSessions << " mode " << c.halfHourMode;
  }
}

TEST_F(ConnectionGridsTest, ADotInAGroupAtTheEdgeStaysInItsRow) {
  DayCount = 1;
  HourCount = 2;
  Connect(AddLine("MA", "G1", "T1", "1", "1"), 5, "(11.1)");
  Connect(AddLine("LE", "G1", "T2", "1", "1"), 5, "");
  ASSERT_EQ(Resolve(), 1);
  // The row has only 1 x 2 columns, both filled by the first two hours. The '.' would fall in
  // column 2 and the last hour in column 3, so both are dropped. The second line has no sessions
  // here, so its row would show anything written past the end of the first.
  EXPECT_EQ(Row(5, 0, 2), "u0/2b u1/2b");
  EXPECT_EQ(Row(5, 1, 2), ". .");
}

TEST_F(ConnectionGridsTest, RunsGetOffsetsAndNumbers) {
  Connect(AddLine("MA", "G1", "T1", "2", "11"), 5, "11");
  Connect(AddLine("LE", "G2", "T2", "2", "2"), 5, "(11)");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Cell(5, 0, 1).Offset, 1);  // a lesson of its own from column 1
  EXPECT_EQ(Cell(5, 1, 1).Offset, 0);  // the second unit of a lesson from column 0
  EXPECT_EQ(Cell(5, 2, 0).Length, 1);  // the marker row
  EXPECT_EQ(Cell(5, 2, 1).Length, 1);
  EXPECT_EQ(Cell(5, 2, 2).Length, 255);

  // A run that ends in the grid's last column is numbered like the others.
  DayCount = 1;
  HourCount = 3;
  CopyField(Assignments[0].ConnSessions, sizeof Assignments[0].ConnSessions, ".11");
  CopyField(Assignments[1].ConnSessions, sizeof Assignments[1].ConnSessions, ".(11)");
  ASSERT_EQ(Resolve(), 1);
  // Offset counts from the start of the run, not of the row: the run begins at column 1, so the
  // lesson in column 2 has offset 2 - 1 = 1.
  EXPECT_EQ(Cell(5, 0, 2).Offset, 1);
  // The marker row holds the same number across a run and 255 where there is none, so the test
  // needs no particular number.
  EXPECT_EQ(Cell(5, 2, 1).Length, Cell(5, 2, 2).Length);
  EXPECT_NE(Cell(5, 2, 2).Length, 255);
}

TEST_F(ConnectionGridsTest, FlexibleLevelsShareRows) {
  for (const char* t : {"T1", "T2", "T3", "T4"}) AddTeacher(t);
  ConnectFlexible(AddLine("MA", "G1", "T1", "1", "1"), 7, 1, "1");
  ConnectFlexible(AddLine("LE", "G2", "T2", "1", "1"), 7, 1, "1");
  ConnectFlexible(AddLine("IN", "G3", "T3", "1", "1"), 7, 3, "1");
  ConnectFlexible(AddLine("FR", "G4", "T4", "1", "1"), 7, 20, "1");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Connections[7].Kind, 1);
  EXPECT_EQ(Connections[7].Rows, 3);  // levels 1, 3 and 20; the empty ones take no row
  EXPECT_EQ(Member(7, 0, 0), 0);
  EXPECT_EQ(Member(7, 0, 1), 1);
  EXPECT_EQ(Member(7, 1, 0), 2);
  EXPECT_EQ(Member(7, 2, 0), 3);
  EXPECT_TRUE(Boxes().empty());

  for (int i = 0; i < AssignmentCount; ++i) Assignments[i].FlexLevel = 0;
  ASSERT_EQ(Resolve(), 1);
  // With every level at 0 no line has a row, and the connection ends up without a grid.
  EXPECT_EQ(Connections[7].Grid, 0u);
  EXPECT_EQ(Connections[7].Rows, 0);
}

TEST_F(ConnectionGridsTest, MembersLeftOutOfAFlexibleGridAreReportedOncePerResolution) {
  AddTeacher("T1");
  ConnectFlexible(AddLine("MA", "G1", "T1", "1", "1"), 7, 1, "1");
  ConnectFlexible(AddLine("XX", "G1", "T1", "1", "1"), 7, 25, "1");
  ConnectFlexible(AddLine("YY", "G2", "T1", "1", "1"), 7, -1, "1");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Member(7, 0, 0), 0);
  // Levels 25 and -1 are both left out, yet there is one box, and it names the first of the two
  // lines. Boxes pile up until cleared, hence two after the next Resolve.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].Text.find("XX del grupo G1 (profesor T1)"), std::string::npos);
  EXPECT_NE(Boxes()[0].Text.find("flexible 7"), std::string::npos);
  EXPECT_EQ(Boxes()[0].Caption, CaptionAttention);
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Boxes().size(), 2u);

  // A level holds twenty members; the twenty-first is left out.
  HeadlessKernelWindow().Clear();
  AssignmentCount = 0;
  // Teacher numbers equal line indexes, so a box that names T20 points to the twenty-first line.
  for (int i = 0; i < 21; ++i) {
    char teacher[8];
    std::snprintf(teacher, sizeof teacher, "T%d", i);
    AddTeacher(teacher);
    ConnectFlexible(AddLine("MA", "G1", teacher, "1", "1"), 7, 1, "1");
  }
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Member(7, 0, 19), 19);
  EXPECT_EQ(Member(7, 0, 20), NoneId);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].Text.find("(profesor T20)"), std::string::npos);
}

TEST_F(ConnectionGridsTest, AFlexibleLessonTakesConsecutiveColumnsFreeOfClashes) {
  for (const char* t : {"T1", "T2", "T3"}) AddTeacher(t);
  ConnectFlexible(AddLine("MA", "G1", "T1", "1", "1"), 7, 1, "1");
  ConnectFlexible(AddLine("LE", "G2", "T3", "1", "1"), 7, 1, "1");
  ConnectFlexible(AddLine("IN", "G3", "T2", "1", "1"), 7, 1, "1");
  // Column 1 holds T3 already: the two hours cannot start at column 0.
  ConnectFlexible(AddLine("FR", "G4", "T3", "2", "2"), 7, 2, "2");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Row(7, 0, 5), "u0/1 u0/1 u0/1 . .");
  // Starting at column 1 would meet T3 as well, so column 2 is the first start with both columns
  // free.
  EXPECT_EQ(Row(7, 1, 5), ". . u0/2b u1/2b .");
}

TEST_F(ConnectionGridsTest, AFlexibleMemberGoesBesideItsNormalPartnersAbove) {
  for (const char* t : {"T1", "T2", "T9"}) AddTeacher(t);
  ConnectFlexible(AddLine("MA", "G1", "T1", "1", "1"), 8, 1, "1");
  ConnectFlexible(Connect(AddLine("LE", "G2", "T2", "1", "1"), 3, "1"), 8, 1, "1");
  ConnectFlexible(Connect(AddLine("IN", "G3", "T9", "1", "1"), 3, "1"), 8, 2, "1");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Member(8, 0, 1), 1);
  // Column 0 would be free of clashes too, since T9 and G3 differ from T1 and G1. The shared
  // normal connection 3 draws the line to column 1, under LE.
  EXPECT_EQ(Member(8, 1, 1), 2);
  EXPECT_EQ(Member(8, 1, 0), NoneId);
}

TEST_F(ConnectionGridsTest, ColumnClashComparesAcrossNormalConnections) {
  for (const char* t : {"T1", "T2", "T5"}) AddTeacher(t);
  const int y = 0;
  ConnectFlexible(Connect(AddLine("MA", "G1", "T1", "1", "1"), 3, "1"), 8, 1, "1");
  ConnectFlexible(AddLine("LE", "G2", "T2", "1", "1"), 8, 1, "1");
  // AssignmentCount read before AddLine is the index the new line will get.
  const int partner = AssignmentCount;
  ConnectFlexible(Connect(AddLine("IN", "G3", "T5", "1", "1"), 3, "1"), 8, 2, "1");
  const int sameTeacherAsZ = AssignmentCount;
  AddLine("FR", "G4", "T2", "1", "1");
  const int sameTeacherAsPartner = AssignmentCount;
  AddLine("MU", "G5", "T5", "1", "1");
  ASSERT_EQ(Resolve(), 1);
  ASSERT_EQ(Member(8, 0, 0), y);
  ASSERT_EQ(Member(8, 1, 0), partner);
  EXPECT_EQ(ColumnClash(8, sameTeacherAsZ, 1), 1);         // both outside connections
  // FR and MU belong to no connection and stand in no column; the calls ask whether they would
  // clash if put there.
  EXPECT_EQ(ColumnClash(8, sameTeacherAsZ, 0), 0);         // nobody of connection 3 has T2
  EXPECT_EQ(ColumnClash(8, sameTeacherAsPartner, 0), 1);   // the partner of column 0 has T5
  EXPECT_EQ(ColumnClash(8, y, 0), 0);                      // one normal connection
  EXPECT_EQ(ColumnClash(8, sameTeacherAsZ, 5), 0);         // an empty column
  EXPECT_EQ(ColumnClash(8, sameTeacherAsZ, 30), 0);        // outside the grid
}

TEST_F(ConnectionGridsTest, PermutationsInLexicographicOrderReadBackwards) {
  struct Case {
    int n;
    uint32_t k;
    std::vector<int> out;
  };
  // For three or more elements, k picks a permutation in lexicographic order and the result is its
  // reverse. With n = 3 and k = 1 that is 0 2 1, given as 1 2 0. Two elements go the other way
  // round: k = 0 gives 0 1, and 5, beyond the last index, gives 1 0.
  const Case cases[] = {
      {1, 0, {0}},          {2, 0, {0, 1}},       {2, 5, {1, 0}},       {3, 0, {2, 1, 0}},
      {3, 1, {1, 2, 0}},    {3, 2, {2, 0, 1}},    {3, 3, {0, 2, 1}},    {3, 4, {1, 0, 2}},
      {3, 5, {0, 1, 2}},    {4, 23, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    unsigned char out[20] = {};
    NthPermutation(c.n, c.k, out);
    EXPECT_EQ(std::vector<int>(out, out + c.n), c.out) << c.n << " " << c.k;
  }
  // Since 20! does not fit in 32 bits, this case checks only that each of 0..19 appears once. The
  // array starts uninitialised, so the call has to write all twenty bytes.
  unsigned char out[20];
  NthPermutation(20, 1000, out);
  std::vector<int> sorted(out, out + 20);
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_EQ(Factorial(0), 1u);
  EXPECT_EQ(Factorial(1), 1u);
  EXPECT_EQ(Factorial(5), 120u);
  EXPECT_EQ(Factorial(13), 1932053504u);  // 13! modulo 2^32
}

}  // namespace
