/*
 * Feeds hand-made project files of versions '2' to 'G' to the reader and checks the kernel's
 * global tables afterwards. Each test takes the one-line project of Basic, changes the part it is
 * about and passes it to Read, which writes it to disk and loads it. The reader returns just
 * success or failure and leaves its data in globals such as Groups, Teachers and Assignments, so
 * each check must come before the next Read replaces them. Layout differences, old encodings,
 * refused files and a failing allocation are covered in turn.
 */
#include "kernel/handles.h"
#include "kernel/model.h"
#include "legacy_files.h"
#include "storage/project_file.h"
#include "storage_fixture.h"

namespace {

class LegacyVersionTest : public StorageTest {
 protected:
  // Returns 1 for a loaded file and 0 for a refused one. The same file name is written again on
  // each call, so a test can read several projects in a row.
  int Read(const TLegacyProject& p) {
    folder.Write("viejo.dat", LegacyFile(p));
    return ReadDataFile((folder / "viejo.dat").c_str());
  }
  // One subject, group, teacher and room of the version, and one line.
  static TLegacyProject Basic(char version) {
    // The version goes into the header and into each record alike; mixing two versions would give
    // records at offsets the reader does not look at.
    TLegacyProject p;
    p.version = version;
    p.subjects = {LegacySubject(version, "Matematicas", "MAT")};
    p.groups = {LegacyEntity(version, "", "1A", 30)};
    // The two daily limits share one integer, maximum + 256 x minimum: 5 + 256 * 2 = 517 comes
    // back as MaxPerDay 5 and MinPerDay 2.
    p.teachers = {LegacyEntity(version, "Ana", "P1", 5 + 256 * 2, "Ciencias", "Ax02Bp03")};
    p.rooms = {LegacyEntity(version, "Aula uno", "A1", 0, "B")};
    p.lines = {LegacyLine(version, "MAT", "1A", "P1", "A1", 12, 'F', "1x02")};
    return p;
  }
};

TEST_F(LegacyVersionTest, AVersionGFileHoldsTheDataWithoutATimetable) {
  TLegacyProject p = Basic('G');
  p.breaks15 = 44;  // break 1 = 2, break 5 = 2
  p.dataComment = "Notas";
  ASSERT_EQ(Read(p), 1);
  EXPECT_EQ(FileVersion, 'G');
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(SolutionExists, 0);
  EXPECT_EQ(BreakHours[0], 2);
  EXPECT_EQ(BreakHours[4], 2);
  // Both breaks fall after the same hour, so they divide the day once: two blocks, not three.
  EXPECT_EQ(DayBlockCount, 2);
  EXPECT_STREQ(SubjectNames[0].Abbrev8, "MAT8");
  EXPECT_EQ(SubjectNames[0].FillStyle, 6);
  EXPECT_EQ(Teachers[0].LineNo, 77);
  EXPECT_EQ(Teachers[0].MaxPerDay, 5);
  EXPECT_EQ(Teachers[0].MinPerDay, 2);
  EXPECT_STREQ(Teachers[0].Text, "Ciencias");
  EXPECT_STREQ(Teachers[0].Conditions, "Ax02");  // teachers keep only the first entry
  EXPECT_STREQ(Rooms[0].Text, "B");
  const TAssignmentRec& a = Assignments[0];
  EXPECT_EQ(a.Subject, 0);
  EXPECT_EQ(a.Group, 0);
  EXPECT_EQ(a.Teacher, 0);
  EXPECT_EQ(a.Room, 0);
  EXPECT_EQ(a.Connection, 12);
  EXPECT_EQ(a.FlexLevel, 3);
  // This layout stores no activity, so the field must read as "none" and not as index 0, which
  // would be a real subject.
  EXPECT_EQ(a.Activity, NoneId);
  EXPECT_STREQ(a.Sessions, "111");
  EXPECT_STREQ(DataComment, "Notas");
  EXPECT_EQ(Connections[7].BackColor, 0x7777);
  EXPECT_EQ(Connections[7].Rows, 0);
  EXPECT_EQ(GridOf(Groups[0])[0], -1);
  EXPECT_EQ(UsePreferenceMacros, 1);
  EXPECT_EQ(RecordingProjectTables().Departments, std::vector<std::string>{"Ciencias"});
}

TEST_F(LegacyVersionTest, AFlexibleMarkerInVersionDMovesTheConnection) {
  ASSERT_EQ(Read(Basic('D')), 1);
  // The line carries marker 'F' with connection 12. In this version the number ends up as the
  // flexible connection and the plain one is left empty; in 'G' the same line keeps 12 in
  // Connection.
  EXPECT_EQ(Assignments[0].FlexConnection, 12);
  EXPECT_EQ(Assignments[0].Connection, NoneId);
  EXPECT_EQ(HasFlexibleConnections, 1);
}

// Each layout of the assignment lines puts its fields at other offsets.
TEST_F(LegacyVersionTest, EveryLineLayoutGivesTheSameLine) {
  for (char version : {'3', '8', '9', 'A', 'B', 'C', 'D', 'E', 'G'}) {
    SCOPED_TRACE(version);
    TLegacyProject p = Basic(version);
    // Marker 0 keeps 'D' from moving the connection, so one set of expected values serves all
    // these versions.
    p.lines = {LegacyLine(version, "MAT", "1A", "P1", "A1", 12, 0, "Bx02")};
    ASSERT_EQ(Read(p), 1);
    const TAssignmentRec& a = Assignments[0];
    EXPECT_STREQ(a.SubjectCode, "MAT");
    EXPECT_STREQ(a.RoomCodes[0], "A1");
    EXPECT_STREQ(a.Hours, "3");
    EXPECT_STREQ(a.Sessions, "111");
    EXPECT_EQ(a.Pupils, 20);
    EXPECT_EQ(a.Type, 'G');
    EXPECT_EQ(a.Connection, 12);
    EXPECT_EQ(a.FlexConnection, NoneId);
    EXPECT_STREQ(a.ConnSessions, "");
    // The comparison relies on digits sorting before letters in ASCII: '3' and '8' expect no
    // conditions, while '9' and 'A' to 'G' do.
    EXPECT_STREQ(a.Conditions, version <= '8' ? "" : "Bx02");
  }
}

// Old files named days with digits; the group's name held course, letter
// and level.
TEST_F(LegacyVersionTest, Version9RaisesDayDigitsAndSplitsGroupNames) {
  TLegacyProject p = Basic('9');
  // The explicit length 10 keeps the zero bytes, where a plain literal would end after "2B".
  // Course is at 0, letter at 1 and level at 6.
  p.groups = {LegacyEntity('9', std::string("2B\0\0\0\0BACH", 10), "2B", 30)};
  ASSERT_EQ(Read(p), 1);
  // Basic gives the line "1x02"; day digit 1 becomes letter 'A'.
  EXPECT_STREQ(Assignments[0].Conditions, "Ax02");
  EXPECT_STREQ(Groups[0].Level(), "BACH");
  EXPECT_STREQ(Groups[0].Course(), "2");
  EXPECT_STREQ(Groups[0].Letter(), "B");
  EXPECT_EQ(Groups[0].LineNo, 10);
}

// The parts are cut from the end of the abbreviation: the last character is the letter, the one
// before it the course, the rest the level. "3ESA" gives 'A', 'S' and "3E". "1A" leaves nothing
// for the level, which then repeats the course, "1". The name "Primero" plays no part.
TEST_F(LegacyVersionTest, GroupsWithoutPartsTakeThemFromTheirAbbreviation) {
  TLegacyProject p = Basic('3');
  p.groups = {LegacyEntity('3', "Primero", "1A", 30), LegacyEntity('3', "", "3ESA", 30)};
  ASSERT_EQ(Read(p), 1);
  EXPECT_STREQ(Groups[0].Level(), "1");
  EXPECT_STREQ(Groups[0].Course(), "1");
  EXPECT_STREQ(Groups[0].Letter(), "A");
  EXPECT_STREQ(Groups[1].Level(), "3E");
  EXPECT_STREQ(Groups[1].Course(), "S");
  EXPECT_STREQ(Groups[1].Letter(), "A");
  EXPECT_EQ(Groups[1].LineNo, 20);
}

TEST_F(LegacyVersionTest, Version8KeepsOneCharacterPerHour) {
  TLegacyProject p = Basic('8');
  std::string hours(30, '.');
  // Hour 2 * 6 + 3 = 15 of the file becomes the two half slots 30 and 31 of the model; slot 29
  // belongs to the hour before and must stay free.
  hours[2 * 6 + 3] = 'x';  // day 2, hour 3
  p.teacherHours = {hours};
  ASSERT_EQ(Read(p), 1);
  EXPECT_EQ(Teachers[0].Availability[30], 'x');
  EXPECT_EQ(Teachers[0].Availability[31], 'x');
  EXPECT_EQ(Teachers[0].Availability[29], '.');
  EXPECT_STREQ(Assignments[0].Hours, "3");
}

// Files that keep one availability character per hour lose the names of
// their rooms (as of their groups), never those of their teachers.
TEST_F(LegacyVersionTest, VersionsUpTo8ClearRoomNames) {
  for (const char version : {'2', '5', '8', '9'}) {
    SCOPED_TRACE(version);
    ASSERT_EQ(Read(Basic(version)), 1);
    EXPECT_STREQ(Rooms[0].Name, version <= '8' ? "" : "Aula uno");
    EXPECT_STREQ(Rooms[0].Abbrev, "A1");
    EXPECT_STREQ(Teachers[0].Name, "Ana");
  }
}

// Basic builds the teacher with limits 5 and 2, so finding 7 and 3 shows that the values come from
// the header's defaults.
TEST_F(LegacyVersionTest, Version2GivesTeachersTheDefaultLimits) {
  TLegacyProject p = Basic('2');
  p.defaultMax = 7;
  p.defaultMin = 3;
  ASSERT_EQ(Read(p), 1);
  EXPECT_EQ(Teachers[0].MaxPerDay, 7);
  EXPECT_EQ(Teachers[0].MinPerDay, 3);
  EXPECT_EQ(TeacherAssignmentCount, 0);
}

TEST_F(LegacyVersionTest, SubjectNamesOfVersion5DependOnTheEleventhCharacter) {
  for (char eleventh : {'0', '1'}) {
    TLegacyProject p = Basic('5');
    p.eleventh = eleventh;
    // The record's name width must agree with the eleventh character of the signature, as the
    // reader chooses the width by it. The name has 27 characters; the narrow field keeps the first
    // 21, "Matematicas aplicadas".
    p.subjects = {LegacySubject('5', "Matematicas aplicadas y mas", "MAT", eleventh != '0')};
    ASSERT_EQ(Read(p), 1);
    EXPECT_STREQ(SubjectNames[0].Abbrev, "MAT");
    EXPECT_EQ(SubjectNames[0].Weighting, 4);
    EXPECT_EQ(std::strlen(SubjectNames[0].Name), eleventh == '0' ? 21u : 27u);
  }
}

// Texts of files before 'B' are in the DOS code page: 0xA4 is an n with
// a tilde there.
TEST_F(LegacyVersionTest, TextsBeforeVersionBAreConvertedFromTheDosCodePage) {
  for (char version : {'A', 'B'}) {
    TLegacyProject p = Basic(version);
    p.subjects = {LegacySubject(version, "Espa\xA4ol", "ESP")};
    p.dataComment = "a\xA4o";
    ASSERT_EQ(Read(p), 1);
    // Version 'B' is the control: its byte 0xA4 must pass unchanged, while 'A' turns it into 0xF1,
    // the same letter in the Windows code page.
    const bool converted = version == 'A';
    EXPECT_STREQ(SubjectNames[0].Name, converted ? "Espa\xF1ol" : "Espa\xA4ol");
    EXPECT_STREQ(DataComment, converted ? "a\xF1o" : "a\xA4o");
  }
}

TEST_F(LegacyVersionTest, TeacherRowsFindTheirSubjectAndTeachers) {
  TLegacyProject p = Basic('A');
  // "ZZ" names no teacher of the file. Its place is emptied, code included, without disturbing P1
  // in the place before it.
  p.rows = {LegacyTeacherRow("MAT", "1ESO", "1", {"P1", "ZZ"})};
  ASSERT_EQ(Read(p), 1);
  const TTeacherAssignmentRec& r = TeacherAssignments[0];
  EXPECT_EQ(TeacherAssignmentCount, 1);
  EXPECT_EQ(r.Subject, 0);
  EXPECT_STREQ(r.SubjectCode, "MAT");
  EXPECT_STREQ(r.Level, "1ESO");
  EXPECT_EQ(r.Teachers[0], 0);
  EXPECT_EQ(r.GroupsPerTeacher[0], 1);
  EXPECT_EQ(r.Teachers[1], NoneId);  // no teacher ZZ
  EXPECT_STREQ(r.TeacherCodes[1], "");
}

TEST_F(LegacyVersionTest, AShortOrOversizedFileIsRefused) {
  TLegacyProject p = Basic('C');
  std::string bytes = LegacyFile(p);
  folder.Write("viejo.dat", bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(ReadDataFile((folder / "viejo.dat").c_str()), 0);
  // 1001 groups go beyond what the model's tables hold, which gives the memory message and not the
  // one for a malformed file.
  p.groups.resize(1001, p.groups[0]);
  EXPECT_EQ(Read(p), 0);
  // Back to one group, so that the eight days are the one thing wrong in the third file.
  p.groups.resize(1);
  p.days = 8;
  EXPECT_EQ(Read(p), 0);
  // The boxes pile up over the three readings, so the list also proves the order of the refusals.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Archivo incompatible.",
                                                   "Este archivo no cabe en la memoria.",
                                                   "Archivo incompatible."}));
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(GroupCount, 0);
}

}  // namespace

namespace {

// A group whose grid was lost gets a new one; when none can be had the
// reading stops with the memory message.
TEST_F(LegacyVersionTest, AGridThatCannotBeMadeStopsTheReading) {
  // Without its grid the group needs an allocation during the reading, and the next line makes the
  // first one fail.
  FreeHandleBlock(Groups[0].Occupancy);
  FailModelAllocAt(1);
  EXPECT_EQ(Read(Basic('G')), 0);
  // The forced failure is switched off before the checks, or it would also spoil the second
  // reading below.
  FailModelAllocAt(0);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("EN LEER 2"), std::string::npos);
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(GroupCount, 0);

  // The box of the failed reading is dropped. The second reading starts from the missing grid too,
  // and must now make one.
  HeadlessKernelWindow().Clear();
  ASSERT_EQ(Read(Basic('G')), 1);
  EXPECT_NE(GridOf(Groups[0]), nullptr);
}

}  // namespace
