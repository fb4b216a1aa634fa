/*
 * Checks two things about reading: how records of versions 'H' to 'L' are converted to the current
 * ones, and how the reader tidies a model stored in the current format with odd contents.
 * OlderVersionTest reads files assembled byte by byte. StoredModelTest alters the global model,
 * writes it and reads it back, so its changes must come before WriteAndRead. Both look for the
 * result in the kernel's globals.
 */
#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "older_files.h"
#include "project_test_support.h"
#include "small_project.h"
#include "storage/project_file.h"
#include "storage_fixture.h"

namespace {

class OlderVersionTest : public StorageTest {
 protected:
  // The second room code is given for files that have something stored in that place; the default
  // leaves it blank.
  int Read(char version, int rows = 0, int columns = 0, const char* roomCode2 = "") {
    TOlderProject p;
    p.version = version;
    p.connectionRows = rows;
    p.connectionColumns = columns;
    p.lineRoomCode2 = roomCode2;
    folder.Write("viejo.dat", OlderProjectFile(p));
    return ReadDataFile((folder / "viejo.dat").c_str());
  }
};

TEST_F(OlderVersionTest, VersionJRecordsAreConvertedFieldByField) {
  ASSERT_EQ(Read('J', 2, 8), 1);
  EXPECT_EQ(FileVersion, 'J');
  EXPECT_STREQ(SubjectNames[0].Abbrev8, "MATEM");
  EXPECT_EQ(SubjectNames[0].FontColor, 0xFF);
  EXPECT_EQ(SubjectNames[0].UsedAsActivity, 0);
  const TEntityRec& group = Groups[0];
  // The stored name is longer than its 41-byte field. One byte is needed for the closing zero, so
  // 40 characters are left.
  EXPECT_EQ(std::string(group.Name), std::string("Nombre completo de cuarenta y un caracteres", 40));
  EXPECT_STREQ(Rooms[0].Text, "B");
  EXPECT_EQ(Teachers[0].MaxPerDay, 5);
  EXPECT_NE(GridOf(Teachers[0]), nullptr);
  const TAssignmentRec& a = Assignments[0];
  EXPECT_STREQ(a.TeacherCode, "P1");
  EXPECT_EQ(a.Building, 'B');
  EXPECT_STREQ(a.Sessions, "111");
  EXPECT_EQ(a.Pupils, 25);
  EXPECT_EQ(a.Type, 'G');
  EXPECT_EQ(a.Connection, 12);
  EXPECT_EQ(a.Reserved, 'F');
  EXPECT_STREQ(a.Conditions, "Ax03");
  EXPECT_EQ(a.Activity, NoneId);
  EXPECT_EQ(a.Room, 0);
  // Entries of these versions keep their size and have no grid.
  EXPECT_EQ(Connections[12].Rows, 2);
  EXPECT_EQ(Connections[12].Columns, 8);
  // The size 2 x 8 survives without any cells behind it, so code that uses an entry must test for
  // a grid and not trust Rows and Columns alone.
  EXPECT_EQ(CellsOf(Connections[12]), nullptr);
  EXPECT_EQ(Connections[12].BackColor, 0x10 + 12);
}

TEST_F(OlderVersionTest, VersionLKeepsOnlyTheFirstRoomCodeAndReadsGrids) {
  ASSERT_EQ(Read('L', 2, 4, "A2"), 1);
  EXPECT_STREQ(Assignments[0].RoomCodes[0], "A1");
  // The file does hold "A2" behind the first code, but in this version that place is not read as a
  // room code.
  EXPECT_STREQ(Assignments[0].RoomCodes[1], "");
  EXPECT_EQ(DepartmentLineCount, 1);
  // The file stores 4 columns; in memory the grid is widened to the week, 5 days x 6 hours = 30.
  EXPECT_EQ(Connections[12].Columns, 30);
  EXPECT_EQ(ConnectionCellAt(12, 1, 0)->Assignment, 0);
  // Row 2 is the border row below the two real ones, and stays empty.
  EXPECT_EQ(ConnectionCellAt(12, 2, 0)->Assignment, NoneId);
}

TEST_F(OlderVersionTest, VersionHFreeTextsFindTheirEntitiesByAbbreviation) {
  // The record stores "P1", "1A" and "A1"; each must be looked up in its own table, where it has
  // index 0.
  ASSERT_EQ(Read('H'), 1);
  const TFreeTextRec& f = FreeTexts[0];
  EXPECT_EQ(f.Slot, 9);
  EXPECT_EQ(f.Teacher, 0);
  EXPECT_EQ(f.Group, 0);
  EXPECT_EQ(f.Room, 0);
  EXPECT_STREQ(f.Lines[0], "Guardia");
  EXPECT_EQ(RecordingProjectTables().CellTexts, std::vector<std::string>{"Guardia"});
}

TEST_F(OlderVersionTest, UnknownAvailabilityMarksBecomeDotsButRoomsKeepCapacities) {
  ASSERT_EQ(Read('K'), 1);
  EXPECT_EQ(Groups[0].Availability[0], '.');    // was 'q'
  EXPECT_EQ(Teachers[0].Availability[0], 'x');  // a known mark stays
  EXPECT_EQ(Rooms[0].Availability[0], '7');
  // A digit in a room's availability is its capacity. Had '7' been turned into a dot like an
  // unknown mark, the number would be lost; here session 0 is also placed at its slot 2.
  EXPECT_EQ(GridOf(Rooms[0])[2], 0);  // the session's room takes it
}

TEST_F(OlderVersionTest, TeachersWithoutDepartmentGetADash) {
  ASSERT_EQ(Read('K'), 1);
  EXPECT_STREQ(Teachers[0].Text, "-");
  EXPECT_EQ(RecordingProjectTables().Departments, std::vector<std::string>{"-"});
  EXPECT_EQ(RecordingProjectTables().ErrorsCleared, 1);
}

// The comments of the ".MOM" companion are read first; the file's own
// records take their places where the file has them.
TEST_F(OlderVersionTest, CompanionCommentsFillWhatTheFileLacks) {
  TFileBuilder mom;
  // The companion starts with 14 bytes that the test leaves at zero. Records of one kind letter, a
  // five-byte abbreviation and 310 bytes of text follow.
  mom.Zeros(14);
  mom.Byte('P').Field("P1", 5).Field("De la companera", 310);
  mom.Byte('A').Field("A1", 5).Field(std::string(400, 'x'), 310);
  // 'Q' is no kind of entity, so this record must not take a place although its abbreviation
  // exists.
  mom.Byte('Q').Field("P1", 5).Field("no se lee", 310);
  folder.Write("viejo.MOM", mom.Str());
  ASSERT_EQ(Read('K'), 1);
  // The teacher's comment from the companion came first and had place 0, which the file's single
  // record then takes over. The room's comment in place 1 has no rival and stays.
  EXPECT_EQ(EntityComments[0].Kind, 'G');  // the file's record
  EXPECT_EQ(EntityComments[1].Kind, 'A');
  EXPECT_EQ(EntityComments[1].EntityId, 0);
  // The 400 characters are cut to 299, which leaves room for the closing zero in a text of 300.
  EXPECT_EQ(std::string(EntityComments[1].Text), std::string(299, 'x'));
  EXPECT_EQ(EntityComments[2].EntityId, NoneId);
}

// An older file may end after a whole comment record, never inside one.
TEST_F(OlderVersionTest, AFileCutInsideACommentRecordIsRefused) {
  TOlderProject p;
  p.version = 'K';
  const std::string bytes = OlderProjectFile(p);
  // The comment record is the last thing written, so dropping one byte leaves it incomplete while
  // all blocks before it are whole.
  folder.Write("viejo.dat", bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(ReadDataFile((folder / "viejo.dat").c_str()), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Archivo incompatible."});
  EXPECT_EQ(GroupCount + TeacherCount + RoomCount, 0);
}

class StoredModelTest : public StorageTest {
 protected:
  // The helper returns void because gtest's ASSERT macros need it. A failure ends this function
  // but not the test that called it.
  void WriteAndRead() {
    const std::string path = folder / "curso.dat";
    ASSERT_EQ(WriteDataFile(path.c_str()), 1);
    ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  }
};

TEST_F(StoredModelTest, LinesAreTidiedAndTheirFlagsSet) {
  BuildSmallProject();
  // Both flags are cleared first, so that finding them set proves the reader did it.
  HasRoomLists = HasUndeterminedTeachers = 0;
  Assignments[2].Room = 0;           // two room codes
  Assignments[1].SubjectCode[0] = 0;  // no subject code
  WriteAndRead();
  // A line with two room codes cannot have a fixed room: the stored index 0 gives way to "to be
  // chosen".
  EXPECT_EQ(Assignments[2].Room, ChooseId);
  EXPECT_EQ(HasRoomLists, 1);
  EXPECT_EQ(HasUndeterminedTeachers, 1);
  EXPECT_EQ(Assignments[1].Id, NoneId);
  EXPECT_EQ(Assignments[1].Connection, NoneId);
  EXPECT_STREQ(Assignments[1].GroupCode, "");
}

TEST_F(StoredModelTest, ARowWhoseIdIsNotItsIndexIsEmptied) {
  BuildSmallProject();
  TeacherAssignments[5] = TeacherAssignments[0];
  TeacherAssignments[5].Id = 7;
  TeacherAssignmentCount = 6;
  WriteAndRead();
  EXPECT_EQ(TeacherAssignments[5].Id, NoneId);
  EXPECT_EQ(TeacherAssignments[5].Teachers[0], NoneId);
  // The count is worked out again from the last row in use, so it drops from 6 to 1 once row 5 is
  // emptied.
  EXPECT_EQ(TeacherAssignmentCount, 1);
}

// A file whose header says whole hours but whose sessions have half-slot
// lengths: the week's columns double before the grids are read, so a grid
// stored 41 columns wide is taken.
TEST_F(StoredModelTest, HalfHourSessionsWidenTheGridsTheyComeAfter) {
  BuildSmallProject();
  const std::string path = folder / "curso.dat";
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  std::string bytes = folder.Read("curso.dat");
  const std::size_t table = ConnectionTableOffset(bytes);
  const int wide = 41;
  // The column count is at offset 28 of the connection's 32-byte entry. 41 exceeds the 30 whole
  // hours of the week but fits in its 60 half slots.
  std::memcpy(bytes.data() + table + SmallConnection * 32 + 28, &wide, 4);
  TDistributionCell cells[3][wide + 1];
  for (auto& row : cells)
    for (auto& cell : row) InitConnectionCell(&cell);
  // Column 40 exists only in a week counted in half slots.
  cells[0][40].Assignment = 0;
  const std::size_t grid = table + ConnectionTableSize * 32;
  // The old grid had 3 x 4 cells, 2 x 3 plus the border; the new one has 3 x 42. The string grows,
  // so offsets of later blocks must be worked out after this step, as session4 is.
  bytes.replace(grid, 3 * 4 * sizeof(TDistributionCell),
                std::string(reinterpret_cast<const char*>(cells), sizeof cells));
  // Counted back from the entity comments: two free texts of 148 bytes, the 1200-byte comment and
  // one session of 100, which is the last of the five.
  const std::size_t session4 = EntityCommentsOffset(bytes) - 2 * 148 - 1200 - 100;
  // An odd number of half slots cannot be whole hours, and that is what switches the mode.
  bytes[session4 + 64] = 1;  // its Length
  folder.Write("curso.dat", bytes);

  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(HalfHourMode, 1);
  EXPECT_EQ(Connections[SmallConnection].Columns, 60);
  EXPECT_EQ(ConnectionCellAt(SmallConnection, 0, 40)->Assignment, 0);
}

TEST_F(StoredModelTest, AHalfHourInTheLinesSetsTheMode) {
  BuildSmallProject();
  // Byte 0xBD is the one-half sign of the Windows code page, so this line asks for a session of an
  // hour and a half.
  std::strcpy(Assignments[0].Sessions, "1\xBD");
  WriteAndRead();
  EXPECT_EQ(HalfHourMode, 1);
}

}  // namespace
