/*
 * Shows the reader's two answers to bad content in the current format. Damage to the header, the
 * sizes or the length refuses the whole file: one message, result 0 and an empty model. Sessions
 * with impossible links, times or rooms do not stop the reading; the ring concerned is taken out
 * of the timetable and the others stay. Both groups start from the valid small project, so the
 * deliberate change is the one difference.
 */
#include <functional>

#include "kernel/handles.h"
#include "kernel/model.h"
#include "project_test_support.h"
#include "small_project.h"
#include "storage/project_file.h"
#include "storage_fixture.h"

namespace {

constexpr char Incompatible[] = "Archivo incompatible.";
constexpr char TooLarge[] = "Este archivo no cabe en la memoria.";

class ProjectRejectionTest : public StorageTest {
 protected:
  // The small project as a file, its bytes changed by change.
  std::string WriteDamaged(const std::function<std::string(std::string)>& change) {
    // Building the project also fills the model in memory. A refused reading must therefore clear
    // the old data, not merely fail to add new.
    BuildSmallProject();
    const std::string path = folder / "curso.dat";
    EXPECT_EQ(WriteDataFile(path.c_str()), 1);
    folder.Write("curso.dat", change(folder.Read("curso.dat")));
    // Boxes shown during the preparation are dropped, so that the test sees just those of the
    // reading.
    HeadlessKernelWindow().Clear();
    return path;
  }

  static void ExpectEmptyAndNotLoaded() {
    EXPECT_EQ(DataLoaded, 0);
    EXPECT_EQ(SolutionExists, 0);
    // One sum serves for the five counts, since none of them is expected to be negative.
    EXPECT_EQ(SubjectNameCount + GroupCount + TeacherCount + RoomCount + AssignmentCount, 0);
    EXPECT_EQ(LastSession, 0);
    EXPECT_EQ(Sessions[0].Assignment, NoneId);
    // -1 marks a free slot. The grid itself must still exist after a refusal, as this line reads
    // from it.
    EXPECT_EQ(GridOf(Rooms[0])[0], -1);
    EXPECT_EQ(CellsOf(Connections[SmallConnection]), nullptr);
    EXPECT_TRUE(RecordingProjectTables().Departments.empty());
  }
};

// Replaces one of the numbers after the signature and leaves the body as it was. The values are
// captured by copy because the function returned runs long after this call has ended.
std::function<std::string(std::string)> HeaderValue(int index, int value) {
  return [=](std::string bytes) {
    TStoredHeader h = ParseStoredHeader(bytes);
    h.Values[index] = value;
    return WithHeader(bytes, h.Signature, h.Values);
  };
}

// The lambda keeps the pointer, not the characters, so the argument has to outlive it; string
// literals do.
std::function<std::string(std::string)> Signature(const char* signature) {
  return [=](std::string bytes) {
    return WithHeader(bytes, signature, ParseStoredHeader(bytes).Values);
  };
}

// Overwrites Rows and Columns, at offsets 24 and 28 of the 32-byte entry, without touching the
// cells. The sizes must be refused before they are used to read or allocate a grid.
std::function<std::string(std::string)> StoredGrid(int rows, int columns) {
  return [=](std::string bytes) {
    const std::size_t entry = ConnectionTableOffset(bytes) + SmallConnection * 32;
    std::memcpy(bytes.data() + entry + 24, &rows, 4);
    std::memcpy(bytes.data() + entry + 28, &columns, 4);
    return bytes;
  };
}

struct TDamage {
  const char* name;
  std::function<std::string(std::string)> change;
  const char* message;
};

class RejectedFile : public ProjectRejectionTest, public ::testing::WithParamInterface<TDamage> {};

TEST_P(RejectedFile, LeavesTheModelEmptyAndNotLoaded) {
  const std::string path = WriteDamaged(GetParam().change);
  // These flags belong to the model being replaced. Left at 1, they would describe an empty model
  // as having unsaved changes.
  DataModified = SolutionModified = 1;  // edits the user chose not to save first
  EXPECT_EQ(ReadDataFile(path.c_str()), 0);
  EXPECT_EQ(DataModified + SolutionModified, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetParam().message});
  ExpectEmptyAndNotLoaded();
}

// Malformed content gives the first message, and numbers beyond the tables' room give the second.
// Value 8 is the last session's index, so -1 is still valid and -2 is not. A grid of 31 columns is
// one wider than the week of 5 x 6 hours. The case names become test names, for which gtest wants
// unique words of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Damages, RejectedFile,
    ::testing::Values(
        TDamage{"EmptyFile", [](std::string) { return std::string(); }, Incompatible},
        TDamage{"EndsBeforeTheEntityComments",
                [](std::string b) { return b.substr(0, EntityCommentsOffset(b) - 1); },
                Incompatible},
        TDamage{"EndsInsideTheEntityComments",
                [](std::string b) { return b.substr(0, EntityCommentsOffset(b) + 400); }, Incompatible},
        TDamage{"OneByteShort", [](std::string b) { return b.substr(0, b.size() - 1); }, Incompatible},
        TDamage{"EndsInsideTheHeader", [](std::string b) { return b.substr(0, 40); }, Incompatible},
        TDamage{"ForeignSignature", Signature("MIRTAL-XM.00E"), Incompatible},
        TDamage{"VersionBelow2", Signature("MIRTAL-V1.00E"), Incompatible},
        TDamage{"VersionAfterM", Signature("MIRTAL-VN.00E"), Incompatible},
        TDamage{"EightDays", HeaderValue(0, 8), Incompatible},
        TDamage{"NoHours", HeaderValue(1, 0), Incompatible},
        TDamage{"BreakAfterHour20", HeaderValue(12, 21), Incompatible},
        TDamage{"HalfHourModeTwo", HeaderValue(18, 2), Incompatible},
        TDamage{"LastSessionBelowMinusOne", HeaderValue(8, -2), Incompatible},
        TDamage{"NegativeCount", HeaderValue(3, -1), Incompatible},
        TDamage{"TooManySubjects", HeaderValue(2, 2001), TooLarge},
        TDamage{"TooManyRooms", HeaderValue(5, 1001), TooLarge},
        TDamage{"TooManyLines", HeaderValue(6, 10001), TooLarge},
        TDamage{"TooManyTeacherRows", HeaderValue(7, 1001), TooLarge},
        TDamage{"TooManySessions", HeaderValue(8, 20000), TooLarge},
        TDamage{"TooManyFreeTexts", HeaderValue(9, 3001), TooLarge},
        TDamage{"TooManyDepartmentLines", HeaderValue(26, 1001), TooLarge},
        TDamage{"GridOfHundredRows", StoredGrid(100, 3), TooLarge},
        TDamage{"GridWiderThanTheWeek", StoredGrid(2, 31), TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectRejectionTest, ASignatureInLowerCaseIsAccepted) {
  const std::string path = WriteDamaged(Signature("mirtal-vm.00e"));
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(FileVersion, 'M');
}

// Sessions changed in the model before it is written.
class StoredSessionTest : public StorageTest {
 protected:
  // The change runs after the model is built and before it is written, so the file itself holds
  // the wrong sessions and the reader has to deal with them.
  void WriteAndRead(const std::function<void()>& change) {
    BuildSmallProject();
    change();
    const std::string path = folder / "curso.dat";
    ASSERT_EQ(WriteDataFile(path.c_str()), 1);
    ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  }
  // Looks through every half slot of the week for the session's index. A Start of -1 is not
  // enough: an index left behind in a grid would keep the slot occupied.
  static bool InAnyGrid(int session) {
    for (int s = 0; s < SlotsPerWeek; ++s)
      for (const TEntityRec* e : {&Groups[0], &Groups[1], &Teachers[0], &Teachers[1], &Rooms[1]})
        if (GridOf(*e)[s] == session) return true;
    return false;
  }
};

TEST_F(StoredSessionTest, ALinkOutsideTheSessionsLeavesItsRingUnplacedAlone) {
  // Sessions 0 and 1 form a ring through Next. With one link pointing outside the table the ring
  // cannot be followed, so each becomes a ring of its own without a place. Session 2 is not
  // involved and keeps slot 4.
  WriteAndRead([] { Sessions[0].Next = 3000; });
  for (int i : {0, 1}) {
    EXPECT_EQ(Sessions[i].Next, i);
    EXPECT_EQ(Sessions[i].Start, -1);
    EXPECT_FALSE(InAnyGrid(i));
  }
  EXPECT_EQ(Sessions[2].Start, 4);
}

TEST_F(StoredSessionTest, AWalkThatNeverComesBackIsCutButTheRingItEntersStays) {
  WriteAndRead([] {
    Sessions[0].Next = 1;
    // Starting at 0, the walk ends up circling on 2 and never sees 0 again, so a search that stops
    // only at its start would not end. Session 2 is a proper ring of one and must not suffer for
    // the links that lead to it.
    Sessions[1].Next = 2;  // 0 -> 1 -> 2 -> 2
  });
  EXPECT_EQ(Sessions[0].Next, 0);
  EXPECT_EQ(Sessions[1].Next, 1);
  EXPECT_EQ(Sessions[1].Start, -1);
  EXPECT_EQ(Sessions[2].Next, 2);
  EXPECT_EQ(Sessions[2].Start, 4);
  EXPECT_EQ(GridOf(Rooms[1])[4], 2);
}

TEST_F(StoredSessionTest, ASessionOutsideTheWeekIsUnplaced) {
  WriteAndRead([] {
    // The week has 5 x 6 x 2 = 60 half slots, numbered 0 to 59.
    Sessions[2].Start = 60;  // one past the last slot
    // A length of 2 from slot 59 would also need slot 60.
    Sessions[3].Start = 59;  // its second half slot would lie past it
  });
  EXPECT_EQ(Sessions[2].Start, -1);
  EXPECT_EQ(Sessions[3].Start, -1);
  EXPECT_FALSE(InAnyGrid(3));
  EXPECT_EQ(TeacherAssignments[0].Used[0], 0);  // its chosen teacher is not counted
}

TEST_F(StoredSessionTest, MembersOfOneRingShareARoomLayer) {
  // Joined sessions take place together and count once against the room's capacity; counted
  // singly, the second would be turned away. The grid shows the first member, 0.
  WriteAndRead([] { Sessions[0].Room = 1; });  // both in A2, which holds one
  EXPECT_EQ(Sessions[0].Start, 0);
  EXPECT_EQ(Sessions[1].Start, 0);
  EXPECT_EQ(GridOf(Rooms[1])[0], 0);
}

TEST_F(StoredSessionTest, ARingThatFindsNoRoomLayerIsTakenOut) {
  // Rings are placed in order, so session 1 already has the room when session 2 asks for it. The
  // later ring loses its place and the earlier one is untouched.
  WriteAndRead([] { Sessions[2].Start = 0; });  // room A2 holds session 1 there
  EXPECT_EQ(Sessions[2].Start, -1);
  EXPECT_EQ(GridOf(Rooms[1])[0], 1);
  // The ring that fails must leave no trace: writing its group's slot before the room was found
  // would have wiped out session 0 here.
  EXPECT_EQ(GridOf(Groups[0])[0], 0);  // session 0 keeps its group's slot
}

TEST_F(StoredSessionTest, ARingTakenOutTakesItsMembersWithoutALine) {
  WriteAndRead([] {
    Sessions[2].Start = 0;  // room A2 holds session 1 there
    Sessions[2].Next = 4;
    Sessions[4].Next = 2;
    // Session 4 has no line and so nothing of its own to place, but it is linked with session 2.
    // Its Start of 20 must be reset with the rest, or the ring would be half placed.
    Sessions[4].Assignment = NoneId;
    Sessions[4].Start = 20;
  });
  EXPECT_EQ(Sessions[2].Start, -1);
  EXPECT_EQ(Sessions[4].Start, -1);
  EXPECT_FALSE(InAnyGrid(4));
}

}  // namespace
