/*
 * Writes the small project and reads it back, expecting the same model, and pins down what goes
 * with it: the bytes of the file, the current path, the modified flags, the recent files and the
 * messages. The model lives in globals, so each test compares against values noted before the
 * reading or known from the small project. The headless windows record texts and boxes and give
 * the prepared answers. The last tests cover a declined question, a write that fails and a file
 * that does not open.
 */
#include <cstring>
#include <filesystem>

#include "kernel/model.h"
#include "platform/core/message_box.h"
#include "project_test_support.h"
#include "small_project.h"
#include "storage/project_file.h"
#include "storage_fixture.h"

namespace {

class ProjectFileTest : public StorageTest {
 protected:
  std::string WriteSmallProject(const std::string& name = "curso.dat") {
    BuildSmallProject();
    const std::string path = folder / name;
    EXPECT_EQ(WriteDataFile(path.c_str()), 1);
    return path;
  }
};

TEST_F(ProjectFileTest, AWrittenProjectReadsBackAsTheSameModel) {
  const std::string path = WriteSmallProject();
  // Taken after the write, because writing tidies the model too: it closes gaps between free texts
  // and clears the lock bit. An earlier snapshot could differ from what was stored.
  const TModelSnapshot written = TakeSnapshot();

  ASSERT_EQ(ReadDataFile(path.c_str()), 1);

  ExpectSameModel(written, TakeSnapshot());
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(SolutionExists, 1);
  EXPECT_EQ(FileVersion, 'M');
  EXPECT_EQ(KeysDirty, 1);
  EXPECT_EQ(SolutionModified, 0);
  EXPECT_EQ(CurrentDataPath, path);
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
}

TEST_F(ProjectFileTest, ReadingFeedsTheTablesAndTheStatusLine) {
  const std::string path = WriteSmallProject();
  // Writing leaves status texts as well; without this, front() could be one of those.
  HeadlessKernelWindow().Clear();
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  const TRecordingProjectTables& tables = RecordingProjectTables();
  EXPECT_EQ(tables.ErrorsCleared, 1);
  EXPECT_EQ(tables.Departments, (std::vector<std::string>{"Ciencias", "Letras", "Idiomas"}));
  EXPECT_EQ(tables.CellTexts, (std::vector<std::string>{"Guardia", "Tutoria", "Reunion"}));
  const std::vector<std::string> status = HeadlessKernelWindow().StatusTexts;
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.front(), " - Trabajando . . .: " + path);
  // The last text is empty: the working message must not stay on the line once the reading is
  // over.
  EXPECT_EQ(status.back(), "");
  EXPECT_FALSE(HeadlessKernelWindow().Busy);
  EXPECT_EQ(HeadlessStorageWindow().CaptionUpdates, 1);
  EXPECT_EQ(RecentFiles[4], path);  // the newest entry, spelled as opened
}

// A saved state is read into the project it belongs to.
TEST_F(ProjectFileTest, AFileReadForItsProjectLeavesTheCurrentPath) {
  WriteSmallProject("curso.M01");
  // Set by hand before the reading, so that the check can tell a path left alone from one replaced
  // by that of the saved state.
  CurrentDataPath = folder / "curso.dat";
  ASSERT_EQ(ReadDataFile((folder / "curso.M01").c_str(), false), 1);
  EXPECT_EQ(CurrentDataPath, folder / "curso.dat");
  EXPECT_EQ(DataFolder, folder.Path());
  EXPECT_EQ(GroupCount, 2);
}

// The counts are rebuilt from the sessions, not added to the stored ones.
TEST_F(ProjectFileTest, ReadingAgainKeepsTheChosenTeachersCount) {
  const std::string path = WriteSmallProject();
  // Session 3 has its teacher chosen from row 0, which accounts for the 1. Adding it to the stored
  // count would give 2 after the first reading and more after each further one.
  ASSERT_EQ(TeacherAssignments[0].Used[0], 1);
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(TeacherAssignments[0].Used[0], 1);
  EXPECT_EQ(Sessions[3].TeacherRow, 0);
}

TEST_F(ProjectFileTest, DeletedFreeTextsAndTheLockBitAreNotStored) {
  BuildSmallProject();
  // Record 1 moves to place 2 and an empty one takes place 1: used, empty, used. The reading must
  // find the two used ones side by side.
  FreeTexts[2] = FreeTexts[1];
  FreeTexts[1] = FreeTexts[3];  // an empty record between the two
  // Bit 4 is the lock, and bit 1 must survive it: 5 becomes 1.
  Sessions[2].Flags = 1 | 4;
  const std::string path = folder / "curso.dat";
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  // The write changes the model in memory, not just the file: lock bit and gap are gone before
  // anything is read.
  EXPECT_EQ(Sessions[2].Flags, 1);
  EXPECT_EQ(FreeTextCount, 2);

  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(FreeTextCount, 2);
  EXPECT_EQ(FreeTexts[0].Slot, 8);
  EXPECT_EQ(FreeTexts[1].Slot, 10);
  EXPECT_STREQ(FreeTexts[1].Lines[1], "Reunion");
  EXPECT_EQ(FreeTexts[2].Slot, -1);
  EXPECT_EQ(Sessions[2].Flags, 1);
}

TEST_F(ProjectFileTest, AGridIsStoredWithTheColumnsItUses) {
  const std::string path = WriteSmallProject();
  const std::string bytes = folder.Read("curso.dat");
  TConnectionRec stored;
  // Copied out byte by byte, since an entry may start at any offset in the file and need not be
  // aligned for a direct cast.
  std::memcpy(&stored, bytes.data() + ConnectionTableOffset(bytes) + SmallConnection * 32, 32);
  EXPECT_EQ(stored.Rows, 2);
  // The last column in use is 2, so three are stored of the 30 in memory.
  EXPECT_EQ(stored.Columns, 3);
  EXPECT_EQ(Connections[SmallConnection].Columns, 30);  // the model keeps its width

  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(Connections[SmallConnection].Columns, 30);
  EXPECT_EQ(ConnectionCellAt(SmallConnection, 1, 2)->Assignment, 1);
  // The first column after the stored ones must come back empty, not as leftover memory.
  EXPECT_EQ(ConnectionCellAt(SmallConnection, 1, 3)->Assignment, NoneId);
}

// Entries of files 'H' to 'J' have a size but no grid: they are written
// without one, and the blocks after them stay in place.
TEST_F(ProjectFileTest, AnEntryWithoutGridIsWrittenWithNoColumns) {
  BuildSmallProject();
  // A size without cells. Stored as 2 x 12 it would make the reader take the blocks that follow
  // for grid cells.
  Connections[7].Rows = 2;
  Connections[7].Columns = 12;
  const std::string path = folder / "curso.dat";
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(Connections[7].Rows, 2);
  EXPECT_EQ(Connections[7].Columns, 0);
  // This start and the comment below are stored after the connection table, so they come out right
  // only if the reader is still in step.
  EXPECT_EQ(Sessions[3].Start, 6);
  EXPECT_STREQ(SolutionComment, "Horario provisional");
}

TEST_F(ProjectFileTest, TheFileHoldsTheHeaderTextAndTheRecordsAsTheyLieInMemory) {
  BuildSmallProject();
  const std::string path = folder / "curso.dat";
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  const std::string bytes = folder.Read("curso.dat");

  // The signature and 30 numbers, each followed by a space. After days and hours come 3 subjects,
  // 2 groups, 3 teachers, 2 rooms, 4 lines and 1 teacher row; the next 4 is the index of the last
  // session, so there are five.
  const std::string header =
      "MIRTAL-VM.00E 5 6 3 2 3 2 4 1 4 2 3 0 0 0 0 0 6 1 0 1 1 1 1 0 1 1 1 0 0 0 ";
  ASSERT_EQ(bytes.substr(0, header.size()), header);
  const std::size_t body = header.size();
  EXPECT_EQ(bytes.substr(body + 45, 4), std::string("MAT\0", 4));  // subject 0's Abbrev
  EXPECT_EQ(bytes[body + 59], 2);                                    // its Weighting
  // Subjects take 76 bytes each. The 2 + 3 + 2 entities after them share one record of 440 bytes,
  // which gives the offset of the lines.
  const std::size_t groups = body + 3 * 76;
  EXPECT_EQ(bytes.substr(groups + 49, 3), std::string("1A\0", 3));  // group 0's Abbrev
  EXPECT_EQ(bytes.substr(groups + 8 + 2, 5), std::string("1ESO\0", 5));               // its level inside Name
  const std::size_t lines = groups + 7 * 440;
  EXPECT_EQ(bytes.substr(lines + 188 * 2 + 19, 7), std::string("A1\0\0\0A2", 7));
  // Counted back from the entity comments: two free texts, the 1200-byte solution comment and five
  // sessions of 100 bytes. Start is at offset 60 of a session.
  const std::size_t sessions = EntityCommentsOffset(bytes) - 2 * 148 - 1200 - 5 * 100;
  int32_t start = 0;
  std::memcpy(&start, bytes.data() + sessions + 3 * 100 + 60, 4);
  EXPECT_EQ(start, 6);
  // An exact size proves that nothing follows the seven comment records.
  EXPECT_EQ(bytes.size(), EntityCommentsOffset(bytes) + 7 * 308);
  EXPECT_EQ(bytes.substr(EntityCommentsOffset(bytes) + 8, 4), "Jefe");
}

TEST_F(ProjectFileTest, ACopyKeepsTheModifiedFlagsAndTheCurrentPath) {
  BuildSmallProject();
  CurrentDataPath = folder / "curso.dat";
  DataModified = SolutionModified = 1;
  // Another path than the current one makes this a copy, so the project still counts as unsaved.
  // The null path below means the current file, and only that write clears the flags.
  ASSERT_EQ(WriteDataFile((folder / "RESPALDO.DAT").c_str()), 1);
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(CurrentDataPath, folder / "curso.dat");

  ASSERT_EQ(WriteDataFile(nullptr), 1);
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(SolutionModified, 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "curso.CFG"));
}

TEST_F(ProjectFileTest, WritingAnonimoAsksFirst) {
  BuildSmallProject();
  const std::string path = folder / "ANONIMO.dat";
  // With "no" the write must stop before it creates anything; with "yes" the same call goes
  // through.
  HeadlessKernelWindow().Answers = {IDNO};
  EXPECT_EQ(WriteDataFile(path.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Flags, MB_YESNO | MB_ICONQUESTION);

  HeadlessKernelWindow().Answers = {IDYES};
  EXPECT_EQ(WriteDataFile(path.c_str()), 1);
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ProjectFileTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string path = WriteSmallProject();
  const std::string before = folder.Read("curso.dat");
  // Changes the model, so that a file overwritten by the failing write could not equal the old
  // bytes.
  Sessions[3].Pupils = 99;
  HeadlessKernelWindow().Clear();
  {
    // The limit is smaller than the project, so the write breaks off on the way. The inner block
    // lifts it before the checks use the disk again.
    FileSizeLimit limit(4096);
    EXPECT_EQ(WriteDataFile(path.c_str()), 0);
  }
  EXPECT_EQ(folder.Read("curso.dat"), before);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No se ha podido guardar el archivo " + path +
                                                  ": el archivo es demasiado grande para el disco."});
  int files = 0;
  // Any file other than the configuration and curso.dat would be a remainder of the failed write.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    files += entry.path().filename() != "TESSELAR.CFG";
  EXPECT_EQ(files, 1);  // no half-written file is left beside it
}

TEST_F(ProjectFileTest, AFileThatDoesNotOpenChangesNothing) {
  BuildSmallProject();
  CurrentDataPath = folder / "curso.dat";
  // Set by hand so that the check below can notice a reset. Unlike a damaged file, one that cannot
  // be opened must be refused before the model is cleared.
  DataLoaded = 1;
  EXPECT_EQ(ReadDataFile((folder / "otro.dat").c_str()), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Imposible abrir archivo."});
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(GroupCount, 2);
}

}  // namespace
