/*
 * Checks the step that turns the codes typed in assignment lines into indices and rebuilds what
 * depends on them. A test adds records and lines through the school fixture, calls Resolve and
 * reads the lines, the AssignmentWork records and the member lists and grids in Connections. Later
 * tests resolve again after an edit or a failed allocation, because a user's arrangement must
 * survive both whenever it still fits. The last ones cover helpers that use the same globals:
 * occupancy clearing, teacher rows and entity comments.
 */
#include "kernel/key_resolution.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "tests/kernel/school_fixture.h"

namespace {

class KeyResolutionTest : public SchoolTest {};

TEST_F(KeyResolutionTest, CodesBecomeIndicesAndSetTheFeatureFlags) {
  AddSubject("MA");
  AddGroup("G1");
  AddTeacher("T1");
  AddRoom("R1");
  AddRoom("R2");
  const TAssignmentRec& plain = AddLine("MA", "G1", "T1", "1", "1", "R1");
  // Codes without a record become NoneId. The star and the pattern R*, which fits both rooms,
  // leave the choice open and become ChooseId.
  const TAssignmentRec& unknown = AddLine("XX", "G9", "*", "1", "1", "R*");
  TAssignmentRec& twice = AddLine("MA", "G1", "T1", "1", "1", "R1");
  // A second room code makes a list even when it repeats the first, so the room is still to be
  // chosen.
  std::strcpy(twice.RoomCodes[1], "R1");
  const TAssignmentRec& empty = AddLine("", "", "", "", "");
  ASSERT_EQ(Resolve(), 1);

  EXPECT_EQ(plain.Subject, 0);
  EXPECT_EQ(plain.Group, 0);
  EXPECT_EQ(plain.Teacher, 0);
  EXPECT_EQ(plain.Room, 0);
  EXPECT_EQ(unknown.Subject, NoneId);
  EXPECT_EQ(unknown.Group, NoneId);
  EXPECT_EQ(unknown.Teacher, ChooseId);
  EXPECT_EQ(unknown.Room, ChooseId);
  EXPECT_EQ(twice.Room, ChooseId);
  EXPECT_EQ(empty.Subject, NoneId);
  EXPECT_EQ(empty.Teacher, NoneId);
  EXPECT_EQ(empty.Room, NoneId);
  EXPECT_EQ(HasUndeterminedTeachers, 1);
  EXPECT_EQ(HasRoomLists, 1);
  EXPECT_EQ(HasFlexibleConnections, 0);
  EXPECT_EQ(KeysDirty, 1);  // left for the caller to clear
  // StatusTexts keeps the messages shown so far, while StatusText is the current one and must be
  // empty again at the end.
  EXPECT_EQ(HeadlessKernelWindow().StatusTexts.at(0), " - Trabajando . . .");
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);

  ConnectFlexible(AddLine("MA", "G1", "T1", "1", "1"), 7, 1, "1");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(HasFlexibleConnections, 1);
}

TEST_F(KeyResolutionTest, NothingHappensWhileKeysAreClean) {
  AddTeacher("T1");
  TAssignmentRec& a = AddLine("MA", "G1", "T1", "1", "1");
  // Clean keys end the call before any work: the teacher code is not looked up, no work records
  // are made and no status is shown.
  KeysDirty = 0;
  EXPECT_EQ(ResolveAssignmentKeys(), 1);
  EXPECT_EQ(a.Teacher, NoneId);
  EXPECT_EQ(AssignmentWork, nullptr);
  EXPECT_TRUE(HeadlessKernelWindow().StatusTexts.empty());
}

TEST_F(KeyResolutionTest, WorkRecordsHoldLengthsAndTeacherRows) {
  AddSubject("MA");
  AddGroup("G1", "1ESO", "A");
  AddGroup("G2", "2ESO", "A");
  // The row is found through the subject index plus the level and course of the line's group, so
  // it serves MA in 1ESO A and not in 2ESO.
  TTeacherAssignmentRec& row = TeacherAssignments[TeacherAssignmentCount++];
  row.Id = 0;
  row.Subject = 0;
  std::strcpy(row.Level, "1ESO");
  std::strcpy(row.Course, "A");
  // The literal is split because a hex escape would otherwise take the following 1 as another
  // digit. Sessions of two and a half hours and one hour become lengths 5 and 2 in half hours.
  TAssignmentRec& chosen = AddLine("MA", "G1", "*", "3\xBD", "2\xBD" "1");
  // Brackets and dots keep their places among the lengths, and the three digits count as three
  // sessions.
  CopyField(chosen.ConnSessions, sizeof chosen.ConnSessions, "(11).1");
  AddLine("MA", "G2", "*", "1", "1");
  AddLine("MA", "G1", "T1", "10", "11111111111111111111");
  ASSERT_EQ(Resolve(), 1);

  const TAssignmentWork& w = AssignmentWork[0];
  EXPECT_EQ(w.TeacherRow, 0);
  EXPECT_EQ(w.SessionCount, 2);
  EXPECT_EQ(std::string(w.SessionLengths), std::string("\x05\x02"));
  EXPECT_EQ(std::string(w.ConnLengths), std::string("(\x02\x02).\x02"));
  EXPECT_EQ(w.ConnSessionCount, 3);
  EXPECT_EQ(AssignmentWork[1].TeacherRow, NoneId);  // no row for 2ESO
  EXPECT_EQ(AssignmentWork[2].TeacherRow, NoneId);  // a teacher of its own
  EXPECT_EQ(AssignmentWork[2].SessionCount, 14);    // 20 written, 14 kept
  EXPECT_EQ(AssignmentWork[2].SessionLengths[14], 0);

  // LineNo is not derived from the codes, so a new resolution has to carry it over from the old
  // record.
  AssignmentWork[0].LineNo = 7;
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(AssignmentWork[0].LineNo, 7);
}

TEST_F(KeyResolutionTest, TotalSessionsCountParallelLessonsOnce) {
  AddSubject("MA");
  AddSubject("LE");
  AddSubject("IN");
  AddGroup("G1");
  AddLine("MA", "G1", "T1", "2", "11");
  AddLine("MA", "G1", "T2", "1", "1");
  AddLine("LE", "G1", "T1", "1", "1");
  Connect(AddLine("IN", "G1", "T3", "3", "111"), 5, "11");
  Connect(AddLine("IN", "G1", "T4", "2", "11"), 5, "11");
  AddLine("IN", "", "T4", "2", "11");
  ASSERT_EQ(Resolve(), 1);
  // The two MA lines of G1 add up to 2 + 1 = 3. The connected IN lines count their 2 common
  // sessions once, plus the 1 that the first line has outside the connection. A line without a
  // group gets 0.
  const int expected[] = {3, 3, 1, 2 + 1, 2 + 1, 0};
  for (int i = 0; i < AssignmentCount; ++i)
    EXPECT_EQ(AssignmentWork[i].TotalSessions, expected[i]) << "line " << i;
}

TEST_F(KeyResolutionTest, ALineWithBothConnectionsIsAMemberOfBoth) {
  ConnectFlexible(Connect(AddLine("MA", "G1", "T1", "1", "1"), 5, "1"), 6, 1, "1");
  ConnectFlexible(AddLine("LE", "G2", "T2", "1", "1"), 5, 1, "1");
  Connections[6].Kind = 2;  // a flexible distribution the user fixed
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(ConnectionSize[5], 2);
  EXPECT_EQ(ConnectionSize[6], 1);
  const int* five = MembersOf(Connections[5]);
  ASSERT_NE(five, nullptr);
  // The third entry read is the -1 that ends the member list.
  EXPECT_EQ(std::vector<int>(five, five + 3), (std::vector<int>{0, 1, -1}));
  EXPECT_EQ(MembersOf(Connections[6])[0], 0);
  EXPECT_EQ(Connections[5].Kind, 1);  // its last member names it as flexible
  // Kind 2 marks a distribution fixed by the user, and resolving must not turn it back into 1.
  EXPECT_EQ(Connections[6].Kind, 2);
  EXPECT_EQ(ConnectionSizeOf(5), 2.0f);
  EXPECT_EQ(ConnectionSizeOf(7), 0.0f);
}

TEST_F(KeyResolutionTest, ConnectionsHoldAtMostNinetyNineMembers) {
  AddGroup("G1");
  for (int i = 0; i < 99; ++i) Connect(AddLine("MA", "G1", "T1", "1", "1"), 4, "1");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(ConnectionSize[4], 99);
  EXPECT_EQ(Connections[4].Rows, 99);
  // The handle is kept to show that the refused resolution below does not replace the list.
  const THandle members = Connections[4].Members;

  // The hundredth member is one too many, and the whole resolution fails with the connection left
  // at 99.
  Connect(AddLine("MA", "G1", "T1", "1", "1"), 4, "1");
  EXPECT_EQ(Resolve(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Demasiadas asignaturas conectadas (mas de 100) en conexi\xF3n 4");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(Connections[4].Members, members);
  EXPECT_EQ(Connections[4].Rows, 99);
  EXPECT_EQ(ConnectionSize[4], 99);
  EXPECT_EQ(AssignmentWork[0].SessionCount, 0);  // the work records are zeroed
  // The copy of the grid made during the resolution must be released on failure too.
  EXPECT_EQ(SavedConnections[4].Grid, 0u);
  EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);
}

// What a connection entry holds, its list and grid read out.
struct TEntrySnapshot {
  TConnectionRec entry;
  std::vector<int> members;
  std::vector<TDistributionCell> cells;
  int size;

  // The list is copied by the size of its block, so entries behind the end marker are compared as
  // well. The grid has one row more than Rows, the marker row.
  explicit TEntrySnapshot(int c) : entry(Connections[c]), size(ConnectionSize[c]) {
    const int* list = MembersOf(entry);
    if (list) members.assign(list, list + HandleBlockSize(entry.Members) / sizeof(int));
    const TDistributionCell* grid = CellsOf(entry);
    if (grid) cells.assign(grid, grid + (entry.Rows + 1) * entry.Columns);
  }
  // The entry is compared byte by byte, handles included, so a block replaced by an equal copy
  // also counts as a change. Sizes are compared before the cells, which keeps memcmp within both
  // arrays.
  bool operator==(const TEntrySnapshot& o) const {
    return std::memcmp(&entry, &o.entry, sizeof entry) == 0 && members == o.members &&
           cells.size() == o.cells.size() &&
           std::memcmp(cells.data(), o.cells.data(), cells.size() * sizeof(TDistributionCell)) ==
               0 &&
           size == o.size;
  }
};

TEST_F(KeyResolutionTest, LackOfMemoryAtAnyStepLeavesTheConnectionsAsTheyWere) {
  AddGroup("G1");
  for (const char* t : {"T1", "T2", "T3", "T4"}) AddTeacher(t);
  Connect(AddLine("MA", "G1", "T1", "1", "1"), 3, "1");
  // The index the next line will get, here 1.
  const int moved = AssignmentCount;
  Connect(AddLine("LE", "G1", "T2", "1", "1"), 3, "1");
  ConnectFlexible(AddLine("IN", "G1", "T3", "1", "1"), 8, 1, "1");
  ConnectFlexible(AddLine("FR", "G1", "T4", "1", "1"), 8, 2, "1");
  ASSERT_EQ(Resolve(), 1);
  // The user puts the second member one column later.
  std::swap(Cell(3, 1, 0), Cell(3, 1, 2));
  const TEntrySnapshot three(3);
  const TEntrySnapshot eight(8);
  // Without the old work records the first allocation of each run is for new ones, and the block
  // count taken next does not include them.
  FreeAssignmentWork();
  const int blocks = LiveModelBlocks();

  // The work records, two saved grids, two member lists and two grids.
  std::set<std::string> places;
  int failures = 0;
  // Each round fails one allocation later, until a run needs fewer than n and succeeds. The 50 is
  // a bound against endless failure, and the expected count is 1 + 2 + 2 + 2 = 7.
  for (int n = 1; n < 50; ++n) {
    HeadlessKernelWindow().Clear();
    FailModelAllocAt(n);
    const int result = Resolve();
    // Failing is switched off at once, so that the checks and snapshots are not hit by it.
    FailModelAllocAt(0);
    if (result == 1) break;
    ++failures;
    EXPECT_TRUE(TEntrySnapshot(3) == three) << "allocation " << n;
    EXPECT_TRUE(TEntrySnapshot(8) == eight) << "allocation " << n;
    EXPECT_EQ(LiveModelBlocks(), blocks) << "allocation " << n;
    EXPECT_EQ(SavedConnections[3].Grid, 0u);
    EXPECT_EQ(HeadlessKernelWindow().StatusText, "");
    EXPECT_FALSE(HeadlessKernelWindow().Busy);
    ASSERT_EQ(Boxes().size(), 1u);
    places.insert(Boxes()[0].Text);
  }
  EXPECT_EQ(failures, 7);
  EXPECT_EQ(places, (std::set<std::string>{"MEMORIA INSUFICIENTE EN ASIGNACLAV 1",
                                           "MEMORIA INSUFICIENTE EN ASIGNACLAV 2"}));
  EXPECT_EQ(Member(3, 1, 2), moved);  // the arrangement survived
}

TEST_F(KeyResolutionTest, TheUsersGridIsKeptWhileItFits) {
  AddTeacher("T1");
  AddTeacher("T2");
  Connect(AddLine("MA", "G1", "T1", "1", "1"), 3, "1");
  TAssignmentRec& b = Connect(AddLine("LE", "G1", "T2", "1", "1"), 3, "1");
  ASSERT_EQ(Resolve(), 1);
  // Moves the second line from column 0 to column 2, which is still a valid arrangement.
  std::swap(Cell(3, 1, 0), Cell(3, 1, 2));
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Member(3, 1, 2), 1);

  // Naming the connection here forces its grid to be built anew, and the line returns to column 0.
  // The value is reset so that later resolutions keep grids again.
  RebuildConnection = 3;
  ASSERT_EQ(Resolve(), 1);
  RebuildConnection = NoneId;
  EXPECT_EQ(Member(3, 1, 0), 1);

  std::swap(Cell(3, 1, 0), Cell(3, 1, 2));
  // Two sessions no longer match the saved grid with its single one, so the grid is rebuilt with
  // the line in columns 0 and 1.
  CopyField(b.ConnSessions, sizeof b.ConnSessions, "11");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Member(3, 1, 0), 1);
  EXPECT_EQ(Member(3, 1, 1), 1);
}

TEST_F(KeyResolutionTest, ASavedGridWithATeacherTwiceInAColumnIsDropped) {
  AddTeacher("T1");
  AddTeacher("T2");
  ConnectFlexible(AddLine("MA", "G1", "T1", "1", "1"), 8, 1, "1");
  TAssignmentRec& b = ConnectFlexible(AddLine("LE", "G2", "T2", "1", "1"), 8, 2, "1");
  ASSERT_EQ(Resolve(), 1);
  ASSERT_EQ(Member(8, 1, 0), 1);
  // Both lines now need T1, but the saved grid has them side by side in column 0. The new grid
  // puts the second line into column 1.
  CopyField(b.TeacherCode, sizeof b.TeacherCode, "T1");
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(Member(8, 1, 0), NoneId);
  EXPECT_EQ(Member(8, 1, 1), 1);
}

TEST_F(KeyResolutionTest, ConnectionSizeCountsAtMostAHundredEntries) {
  // The block is longer than the limit, so without an end marker the count has to stop at 100.
  Connections[9].Members = NewHandleBlock(120 * sizeof(int));
  EXPECT_EQ(ConnectionSizeOf(9), 100.0f);
  MembersOf(Connections[9])[3] = -1;
  EXPECT_EQ(ConnectionSizeOf(9), 3.0f);
  EXPECT_EQ(ConnectionSizeOf(-1), 0.0f);
  EXPECT_EQ(ConnectionSizeOf(1000), 0.0f);
}

TEST_F(KeyResolutionTest, ClearAllOccupancyFreesTheWeekOfRecordsInUse) {
  AddTeacher("T1");
  AddTeacher("T2");
  Teachers[1].Id = NoneId;
  AddRoom("R1");
  int* teacher = GridOf(Teachers[0]);
  int* unused = GridOf(Teachers[1]);
  int* room = GridOf(Rooms[0]);
  // Five days of 6 hours have 60 half hour slots, 0 to 59, which makes 60 the first slot outside
  // the week.
  teacher[0] = teacher[59] = teacher[60] = 4;
  unused[0] = 4;
  room[5] = room[SlotsPerWeek + 5] = 4;
  ClearAllOccupancy();
  EXPECT_EQ(teacher[0], -1);
  EXPECT_EQ(teacher[59], -1);
  EXPECT_EQ(teacher[60], 4);  // beyond 5 days of 6 hours
  EXPECT_EQ(unused[0], 4);
  EXPECT_EQ(room[5], -1);
  EXPECT_EQ(room[SlotsPerWeek + 5], 4);  // the second layer
}

TEST_F(KeyResolutionTest, AChosenTeacherCountsAgainstItsRow) {
  AddSubject("MA");
  AddGroup("G1", "1ESO", "A");
  const int t = AddTeacher("T1");
  TTeacherAssignmentRec& row = TeacherAssignments[TeacherAssignmentCount++];
  row.Id = 0;
  row.Subject = 0;
  std::strcpy(row.Level, "1ESO");
  std::strcpy(row.Course, "A");
  row.Teachers[2] = t;
  AddLine("MA", "G1", "*", "2", "11");
  ASSERT_EQ(Resolve(), 1);
  ResetSessions(0);
  for (int s = 0; s < 2; ++s) {
    Sessions[s].Assignment = 0;
    Sessions[s].Teacher = ChooseId;
    Sessions[s].ChosenTeacher = t;
    Sessions[s].Start = s * 2;
    // A wrong row on purpose, to show which sessions get theirs written.
    Sessions[s].TeacherRow = 7;
  }
  Sessions[2] = Sessions[0];
  Sessions[2].Start = -1;
  LinkChosenTeacherRow(0);
  LinkChosenTeacherRow(1);
  LinkChosenTeacherRow(2);
  EXPECT_EQ(Sessions[0].TeacherRow, 0);
  EXPECT_EQ(Sessions[1].TeacherRow, 0);  // taken from the first session
  EXPECT_EQ(Sessions[2].TeacherRow, 7);  // unplaced
  // The two placed sessions belong to the same line, so the teacher's use in the row goes up once,
  // not twice.
  EXPECT_EQ(row.Used[2], 1);
}

TEST_F(KeyResolutionTest, EntityCommentsMoveThroughTheBuffer) {
  AddTeacher("T1");
  AddGroup("G1");
  AddRoom("R1");
  std::strcpy(EntityCommentBuffer, "sin coche");
  StoreEntityComment(Teachers, 0);
  std::strcpy(EntityCommentBuffer, "tutor");
  StoreEntityComment(Groups, 0);
  EntityComments[2] = EntityComments[0];  // a stray second copy of the teacher's
  // The changed letter shows which copy was loaded: the first one wins, and loading deletes the
  // other.
  EntityComments[2].Text[0] = 'S';

  EXPECT_EQ(LoadEntityComment(Teachers, 0), 1);
  EXPECT_STREQ(EntityCommentBuffer, "sin coche");
  EXPECT_EQ(EntityComments[2].EntityId, NoneId);
  // Teacher 0 and group 0 share an index, so the array passed in must tell their comments apart.
  EXPECT_EQ(LoadEntityComment(Groups, 0), 1);
  EXPECT_STREQ(EntityCommentBuffer, "tutor");
  EXPECT_EQ(LoadEntityComment(Rooms, 0), 0);
  EXPECT_STREQ(EntityCommentBuffer, "");
  // The failed load of the room's comment has just emptied the buffer. Storing it must not erase
  // the text the teacher already has.
  StoreEntityComment(Teachers, 0);  // an empty buffer stores nothing
  EXPECT_EQ(LoadEntityComment(Teachers, 0), 1);
  EXPECT_STREQ(EntityCommentBuffer, "sin coche");
}

}  // namespace
