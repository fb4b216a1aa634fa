/*
 * Feeds hand-built solution files of several old versions to ReadSolutionFile and checks the
 * sessions, grids and messages that result. The fixture first sets up the subjects, groups,
 * teachers, rooms and lines to which the stored codes refer. The Session functions lay out one
 * record in the format of their version, and ReadFile wraps such records in a header and a
 * comment. Later tests add the companion file with free texts, the menu command that asks for a
 * file, and the copying of files.
 */
#include <filesystem>

#include "file_builder.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "storage/file_io.h"
#include "storage/solution_file.h"
#include "storage_fixture.h"

namespace {

// A data set read from an old project: two of each kind, three lines.
class SolutionFileTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    for (const char* s : {"MAT", "LEN"}) {
      SubjectNames[SubjectNameCount].Id = SubjectNameCount;
      CopyField(SubjectNames[SubjectNameCount++].Abbrev, 5, s);
    }
    for (const char* g : {"1A", "1B"}) Add(Groups, GroupCount, g);
    for (const char* t : {"P1", "P2"}) Add(Teachers, TeacherCount, t);
    for (const char* r : {"A1", "A2"}) Add(Rooms, RoomCount, r);
    AddLine("MAT", "1A", "P1", 0, 0, 0, 4);
    AddLine("LEN", "1B", "P2", 1, 1, 1, NoneId);
    AddLine("MAT", "1B", "*", 0, 1, ChooseId, NoneId);
    CurrentDataPath = folder / "CURSO.DAT";
    DataFolder = folder.Path();
    // A starting value that a successful read replaces with the version of the file.
    FileVersion = 'G';
  }
  // The Id is set to the index before the count moves on, so both agree.
  static void Add(TEntityRec* array, int& count, const char* abbrev) {
    array[count].Id = count;
    CopyField(array[count++].Abbrev, 7, abbrev);
  }
  static void AddLine(const char* s, const char* g, const char* t, int subject, int group,
                      int teacher, int connection) {
    TAssignmentRec& a = Assignments[AssignmentCount];
    a.Id = AssignmentCount++;
    CopyField(a.SubjectCode, 5, s);
    CopyField(a.GroupCode, 5, g);
    CopyField(a.TeacherCode, 5, t);
    a.Subject = subject, a.Group = group, a.Teacher = teacher;
    a.Connection = static_cast<int16_t>(connection);
  }
  // The header announces the last session index, so two records give 1. The records follow without
  // separators, then the comment in its full 1200 bytes.
  int ReadFile(char version, const std::vector<std::string>& sessions,
               const std::string& name = "CURSO.R01") {
    TFileBuilder f;
    f.Header(version, {static_cast<int>(sessions.size()) - 1});
    for (const std::string& s : sessions) f.Raw(s);
    f.Field("Comentario", 1200);
    folder.Write(name, f.Str());
    return ReadSolutionFile((folder / name).c_str());
  }
};

// Five codes of five bytes are followed by the numbers. The start and the length are whole hours
// in one byte each, and a start of 0xFF means unplaced.
std::string Session8(const char* subject, const char* group, const char* teacher,
                     const char* room, int next, int startHour, int hours) {
  TFileBuilder f;
  f.Field(subject, 5).Field(group, 5).Field(teacher, 5).Field(room, 5).Field("", 5);
  f.Short(next).Byte(1).Byte(startHour).Byte(hours).Short(20).Byte('G');
  return f.Str();
}

// Here the start is a two-byte slot number in half hours, and the record carries its own
// connection. The line is not stored; the reader finds it by the codes.
std::string SessionC(const char* teacher, int next, int start, int connection) {
  TFileBuilder f;
  f.Field("MAT", 5).Field("1A", 5).Field(teacher, 5).Field("", 5).Field("A1", 5).Field("", 5);
  f.Short(next).Byte(0).Byte(2).Short(start).Byte(2).Short(20).Byte('G');
  f.Short(connection).Short(0).Short(NoneId).Zeros(2);
  return f.Str();
}

// The second group of codes names the reassigned group 1B and room A2. The start is fixed at slot
// 6, and the marker decides whether the connection is a flexible one.
std::string SessionD(int connection, char marker) {
  TFileBuilder f;
  f.Field("MAT", 5).Field("1A", 5).Field("P1", 5).Field("", 5).Field("A1", 5).Field("", 5);
  f.Field("1B", 5).Field("", 5).Field("A2", 5).Byte(0).Short(0).Byte(0).Byte(0).Short(6);
  f.Byte(2).Short(20).Byte(0).Byte('G').Byte(0).Short(connection).Short(1).Short(NoneId);
  f.Byte(0).Byte(marker).Short(3);
  return f.Str();
}

// The chosen teacher has a code of its own next to the "*". Nine codes take 45 bytes, and one zero
// byte brings the numbers to the even offset 46.
std::string SessionE(const char* chosenTeacher, int next, int start) {
  TFileBuilder f;
  f.Field("MAT", 5).Field("1B", 5).Field("*", 5).Field(chosenTeacher, 5).Field("A1", 5);
  f.Field("", 5).Field("", 5).Field("", 5).Field("", 5).Zeros(1);
  f.Short(next).Short(2).Short(start).Short(2).Short(20).Short('G').Short(NoneId);
  f.Short(0).Short(0).Short(1).Short(NoneId).Short(0).Short(NoneId).Short(NoneId);
  f.Byte(0).Byte(255).Byte(255).Zeros(1);
  return f.Str();
}

TEST_F(SolutionFileTest, Version6KeepsWholeHoursInBytes) {
  ASSERT_EQ(ReadFile('6', {Session8("MAT", "1A", "P1", "A1", 0, 7, 1),
                           Session8("LEN", "1B", "P2", "A2", 1, 0xFF, 1)}),
            1);
  // Hour 7 becomes slot 14 and one hour becomes two slots, so the session fills 14 and 15.
  EXPECT_EQ(Sessions[0].Start, 14);
  EXPECT_EQ(Sessions[0].Length, 2);
  EXPECT_EQ(Sessions[0].Assignment, 0);
  EXPECT_EQ(Sessions[0].Connection, 4);  // taken from its line
  // A grid cell holds the index of the session that occupies it, here 0, and -1 when it is free.
  EXPECT_EQ(GridOf(Groups[0])[15], 0);
  EXPECT_EQ(GridOf(Rooms[0])[14], 0);
  EXPECT_EQ(Sessions[1].Start, -1);
  // An unplaced session is still matched to its line by its codes.
  EXPECT_EQ(Sessions[1].Assignment, 1);
  EXPECT_STREQ(SolutionComment, "Comentario");
  EXPECT_EQ(SolutionExists, 1);
  EXPECT_EQ(FileVersion, '6');
  EXPECT_EQ(KeysDirty, 1);
}

TEST_F(SolutionFileTest, AStoredConnectionOutsideTheRangeIsNone) {
  // 0 and 1200 lie outside the valid connections, while 4 is kept. Each session names itself as
  // next and has a slot of its own, so nothing else interferes.
  ASSERT_EQ(ReadFile('C', {SessionC("P1", 0, 0, 0), SessionC("P1", 1, 4, 1200),
                           SessionC("P1", 2, 8, 4)}),
            1);
  EXPECT_EQ(Sessions[0].Connection, NoneId);
  EXPECT_EQ(Sessions[1].Connection, NoneId);
  EXPECT_EQ(Sessions[2].Connection, 4);
  EXPECT_EQ(Sessions[2].Assignment, 0);
}

TEST_F(SolutionFileTest, AVersionDMarkerMakesAFlexibleMember) {
  ASSERT_EQ(ReadFile('D', {SessionD(40, 'F')}), 1);
  EXPECT_EQ(Sessions[0].FlexConnection, 40);
  // The stored number goes to FlexConnection alone; the ordinary connection must stay empty.
  EXPECT_EQ(Sessions[0].Connection, NoneId);
  EXPECT_EQ(Sessions[0].ReassignedGroup, 1);
  EXPECT_EQ(Sessions[0].ReassignedRoom, 1);
  EXPECT_EQ(Sessions[0].FlexLevel, 3);
  EXPECT_EQ(GridOf(Groups[1])[6], 0);  // entered in its reassigned group
  EXPECT_EQ(GridOf(Groups[0])[6], -1);
}

TEST_F(SolutionFileTest, ChosenTeachersOfVersionEAreLinkedToTheirRows) {
  // The row must be in the model before the read, since it offers teacher 1, P2, for subject 0.
  TTeacherAssignmentRec& row = TeacherAssignments[0];
  row.Id = 0;
  row.Subject = 0;
  row.Teachers[0] = 1;
  TeacherAssignmentCount = 1;
  ASSERT_EQ(ReadFile('E', {SessionE("P2", 0, 2)}), 1);
  EXPECT_EQ(Sessions[0].Teacher, ChooseId);
  EXPECT_EQ(Sessions[0].ChosenTeacher, 1);
  EXPECT_EQ(Sessions[0].SavedTeacher, 1);
  EXPECT_EQ(Sessions[0].GridRow, 255);
  // The session occupies the grid of the chosen teacher, although its teacher field still says
  // ChooseId.
  EXPECT_EQ(GridOf(Teachers[1])[2], 0);
}

// In an old solution a room layer held by the ring's own member is not
// free: the ring finds no room and is taken out, and its lesson is named.
TEST_F(SolutionFileTest, ARingNeedsAFreeLayerForEachMember) {
  // The two sessions name each other as next and both ask for room A1 at slot 4. That slot is the
  // third hour of Monday, shown as 3.0 in the message.
  ASSERT_EQ(ReadFile('C', {SessionC("P1", 1, 4, 4), SessionC("P2", 0, 4, 4)}), 1);
  EXPECT_EQ(Sessions[0].Start, -1);
  EXPECT_EQ(Sessions[1].Start, -1);
  EXPECT_EQ(GridOf(Rooms[0])[4], -1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Se han quitado algunas sesiones debido a los cambios efectuados en "
                                                 "los datos. \n \nMAT 1A P1 A1  LUNES 3.0"});  // MAT 1A P2 has no line
}

TEST_F(SolutionFileTest, ABrokenRingBecomesUnplacedSessions) {
  // Session 0 points to 7, but the last index is 1. It becomes a ring of its own without a place,
  // while session 1, which names itself, keeps slot 4.
  ASSERT_EQ(ReadFile('C', {SessionC("P1", 7, 0, 4), SessionC("P2", 1, 4, 4)}), 1);
  EXPECT_EQ(Sessions[0].Next, 0);
  EXPECT_EQ(Sessions[0].Start, -1);
  EXPECT_EQ(Sessions[1].Start, 4);
}

TEST_F(SolutionFileTest, RefusedFilesLeaveNoSessions) {
  TFileBuilder tooMany;
  // The file ends after its header, so the refusal has to come from the announced number and not
  // from reading records.
  tooMany.Header('C', {20000});
  folder.Write("CURSO.R02", tooMany.Str());
  EXPECT_EQ(ReadSolutionFile((folder / "CURSO.R02").c_str()), 0);
  TFileBuilder largest;
  // The largest int is a case of its own: adding one to get the number of sessions would overflow.
  largest.Header('C', {2147483647});
  folder.Write("CURSO.R04", largest.Str());
  EXPECT_EQ(ReadSolutionFile((folder / "CURSO.R04").c_str()), 0);
  EXPECT_EQ(ReadFile('3', {Session8("MAT", "1A", "P1", "A1", 0, 1, 1)}), 0);
  folder.Write("CURSO.R03", std::string("MIRTAL-VC.00E 1 ") + SessionC("P1", 0, 0, 4));
  EXPECT_EQ(ReadSolutionFile((folder / "CURSO.R03").c_str()), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Este archivo no cabe en la memoria.",
                                                   "Este archivo no cabe en la memoria.",
                                                   "Archivo incompatible.",
                                                   "Archivo incompatible."}));
  // After the four refusals the session records are still empty and the grid is free.
  EXPECT_EQ(Sessions[0].Assignment, NoneId);
  EXPECT_EQ(GridOf(Groups[0])[0], -1);
  EXPECT_EQ(SolutionExists, 0);
}

// A file cut anywhere before the end of its comment is refused whole.
TEST_F(SolutionFileTest, AFileCutInsideTheCommentLeavesNoSessions) {
  TFileBuilder f;
  // The comment is one byte short of its 1200, so the session before it is complete and must still
  // not be kept.
  f.Header('8', {0}).Raw(Session8("MAT", "1A", "P1", "A1", 0, 1, 1)).Field("Comentario", 1199);
  folder.Write("CURSO.R01", f.Str());
  EXPECT_EQ(ReadSolutionFile((folder / "CURSO.R01").c_str()), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Archivo incompatible."});
  EXPECT_EQ(Sessions[0].Assignment, NoneId);
  EXPECT_EQ(GridOf(Groups[0])[0], -1);
  EXPECT_EQ(SolutionExists, 0);
}

// The companion has the solution's name with T in place of R, and must be written before the
// solution is read. The session starts at hour 1, slot 2.
class CompanionTest : public SolutionFileTest {
 protected:
  int ReadWithCompanion(const std::string& companion) {
    folder.Write("CURSO.T01", companion);
    return ReadFile('8', {Session8("MAT", "1A", "P1", "A1", 0, 1, 1)});
  }
};

TEST_F(CompanionTest, SlotBytesOfOldCompanionsMayMeanNone) {
  TFileBuilder f;
  // Unlike the sessions, the texts are announced by their number, so 2 means two records.
  f.Header('8', {2});
  f.Byte(4).Field("P1", 5).Field("1A", 5).Field("", 5).Field("Guardia", 130);
  f.Byte(0xFF).Field("P2", 5).Field("", 5).Field("A2", 5).Field("Libre", 130);
  ASSERT_EQ(ReadWithCompanion(f.Str()), 1);
  EXPECT_EQ(FreeTextCount, 2);
  // The slot byte is taken as it is, not doubled like the hour of a session.
  EXPECT_EQ(FreeTexts[0].Slot, 4);
  EXPECT_EQ(FreeTexts[0].Teacher, 0);
  EXPECT_EQ(FreeTexts[0].Group, 0);
  EXPECT_EQ(FreeTexts[0].Room, NoneId);
  EXPECT_EQ(FreeTexts[1].Slot, -1);
  EXPECT_EQ(FreeTexts[1].Room, 1);
  EXPECT_EQ(FileVersion, '8');
  // Only the text with a slot reaches a table cell; "Libre" has none.
  EXPECT_EQ(RecordingProjectTables().CellTexts, std::vector<std::string>{"Guardia"});
}

TEST_F(CompanionTest, TextsAnnouncedBeyondTheCapacityAreCut) {
  TFileBuilder f;
  f.Header('B', {5000});
  // 3001 records are enough although 5000 are announced, because reading ends at the capacity of
  // 3000. The last one kept has slot 2999 % 60 = 59.
  for (int i = 0; i < 3001; ++i) f.Short(i % 60).Field("P1", 15).Field("x", 131);
  ASSERT_EQ(ReadWithCompanion(f.Str()), 1);
  EXPECT_EQ(FreeTextCount, 3000);
  EXPECT_EQ(FreeTexts[2999].Slot, 2999 % 60);
}

// Fewer texts than the header announces: the file was cut, none is taken.
TEST_F(CompanionTest, ACutCompanionGivesNoTexts) {
  TFileBuilder f;
  f.Header('B', {3});
  for (int i = 0; i < 2; ++i) f.Short(i).Field("P1", 15).Field("x", 131);
  EXPECT_EQ(ReadWithCompanion(f.Str()), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Archivo incompatible."});
  EXPECT_EQ(FreeTextCount, 0);
}

TEST_F(CompanionTest, AForeignCompanionKeepsTheSessions) {
  // The result is 0 because of the companion, yet the sessions read before it stay in place.
  ASSERT_EQ(ReadWithCompanion("MIRTAL-XB.00E 1 "), 0);
  EXPECT_EQ(Sessions[0].Start, 2);
  EXPECT_EQ(FreeTextCount, 0);
}

class OldSolutionCommandTest : public SolutionFileTest {
 protected:
  // Leaves the file name as the dialog's answer before running the command, which takes it from
  // there.
  void Choose(const std::string& name) {
    TFileBuilder f;
    f.Header('8', {0}).Raw(Session8("MAT", "1A", "P1", "A1", 0, 1, 1)).Field("", 1200);
    folder.Write(name, f.Str());
    HeadlessStorageWindow().SolutionFileAnswer = folder / name;
    MAbrirSolClick();
  }
};

TEST_F(OldSolutionCommandTest, ReadsTheChosenFileAndItsCompanion) {
  TFileBuilder companion;
  companion.Header('9', {1}).Short(3).Field("P1", 15).Field("Tutoria", 131);
  folder.Write("CURSO.T01", companion.Str());
  // The lower-case name must match CURSO.DAT, and the companion in capitals must still be found.
  Choose("curso.r01");
  EXPECT_EQ(HeadlessStorageWindow().SolutionWindowsClosed, 1);
  EXPECT_EQ(HeadlessStorageWindow().OfferedFolder, folder.Path());
  // The backslash keeps the two question marks and the bracket from being read as a trigraph; the
  // text itself has no backslash.
  EXPECT_EQ(HeadlessStorageWindow().OfferedFilter,
            "Archivos de soluciones de Mirtal (CURSO.R?\?)|CURSO.R?\?");
  EXPECT_EQ(Sessions[0].Start, 2);
  EXPECT_EQ(FreeTexts[0].Slot, 3);
  EXPECT_EQ(HeadlessStorageWindow().SolutionWindowsOpened, 1);
}

TEST_F(OldSolutionCommandTest, RefusesAnotherNameOrAnExtensionWithoutR) {
  // The first file fails on its name and the second on its extension, which gives one message each
  // in this order.
  Choose("OTRO.R01");
  Choose("CURSO.S01");
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                SourceText("El nombre del fichero 'solución', debe ser el mismo que el del "
                             "fichero 'datos'."),
                SourceText("La primera letra de la extensión debe ser 'R'")}));
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(SolutionExists, 0);
  EXPECT_EQ(HeadlessStorageWindow().SolutionWindowsOpened, 0);
}

TEST_F(OldSolutionCommandTest, ACancelledDialogReadsNothing) {
  // An empty answer stands for a dialog closed without a choice.
  HeadlessStorageWindow().SolutionFileAnswer.clear();
  MAbrirSolClick();
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
  EXPECT_EQ(SolutionExists, 0);
}

TEST_F(StorageTest, ACopiedFileHasTheLengthOfItsSource) {
  folder.Write("a.dbf", std::string(70000, 'z') + "fin");
  EXPECT_EQ(CopyFileBytes((folder / "b.dbf"), (folder / "a.dbf")), 1);
  EXPECT_TRUE(folder.Read("b.dbf") == folder.Read("a.dbf"));
  EXPECT_EQ(FileSizeOf(folder / "b.dbf"), 70003);
  // A missing source and a missing target folder both give 0, and the first must not leave an
  // empty target behind.
  EXPECT_EQ(CopyFileBytes((folder / "c.dbf"), (folder / "no.dbf")), 0);
  EXPECT_EQ(CopyFileBytes((folder / "no/c.dbf"), (folder / "a.dbf")), 0);
  EXPECT_EQ(FileSizeOf(folder / "no.dbf"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "c.dbf"));
  folder.Write("a.dbf", std::string(9000, 'y'));
  {
    // 9000 bytes do not fit under a limit of 4096, so the copy fails while writing. The limit
    // lasts only for this block.
    FileSizeLimit limit(4096);
    EXPECT_EQ(CopyFileBytes((folder / "b.dbf"), (folder / "a.dbf")), 0);  // the write fails
  }
  EXPECT_EQ(FileSizeOf(folder / "b.dbf"), 70003);  // the old copy stays
}

}  // namespace
