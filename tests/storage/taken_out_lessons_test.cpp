// A project file whose rooms hold more lessons at an hour than their
// capacity allows now (a capacity typed down after the timetable was
// made): reading takes the later ring out and says which lessons it took.
#include <string>
#include <vector>

#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/text_helpers.h"
#include "platform/core/message_box.h"
#include "small_project.h"
#include "storage/project_file.h"
#include "storage_fixture.h"

namespace {

class TakenOutLessonsTest : public StorageTest {
 protected:
  // The small project with ING 1A P3 (its chosen room) and MAT 1B P2 side
  // by side in room A1 (capacity 2) on Monday's third hour.
  static void BuildSharedRoom() {
    BuildSmallProject();
    RemoveChain(2);
    RemoveChain(3);
    Sessions[2].ChosenRoom = 0;
    Sessions[3].Room = Assignments[3].Room = 0;
    CopyField(Assignments[3].RoomCodes[0], 5, "A1");
    PlaceChain(2, 4);
    PlaceChain(3, 4);
  }
  static std::vector<int> Placed() {
    std::vector<int> placed;
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Start >= 0) placed.push_back(i);
    return placed;
  }
};

TEST_F(TakenOutLessonsTest, ReadingTellsWhichLessonsAFullRoomTookOut) {
  const std::string told = "Se han quitado algunas sesiones debido a los cambios efectuados en los datos. \n \n";
  struct Case {
    const char* name;
    int slot;  // of room A1
    char capacity;
    std::vector<int> placed;
    std::string lessons;
  } const cases[] = {
      {"two lessons, the capacity typed down to one", 4, '.', {0, 1, 2},
       "MAT 1B P2 A1  LUNES 3.0"},
      {"a ring, its room closed at that hour", 0, '0', {2, 3},
       "MAT 1A P1 A1  LUNES 1.0\nLEN 1B P2 A2  LUNES 1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModel();
    ResetSessions(1);
    BuildSharedRoom();
    ASSERT_EQ(Placed(), (std::vector<int>{0, 1, 2, 3}));
    Rooms[0].Availability[c.slot] = c.capacity;
    const std::string path = folder / "curso.dat";
    ASSERT_EQ(WriteDataFile(path.c_str()), 1);
    HeadlessKernelWindow().Clear();

    ASSERT_EQ(ReadDataFile(path.c_str()), 1);

    EXPECT_EQ(Placed(), c.placed);
    const int* a1 = GridOf(Rooms[0]);
    for (int layer = 0; layer < 2; ++layer)
      for (int slot : {c.slot, c.slot + 1}) {
        const int entry = a1[layer * SlotsPerWeek + slot];
        EXPECT_TRUE(entry == -1 || Sessions[entry].Start >= 0) << "layer " << layer << " slot " << slot;
      }
    ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
    const TRecordedBox& box = HeadlessKernelWindow().Boxes[0];
    EXPECT_EQ(box.Text, told + c.lessons);
    EXPECT_EQ(box.Flags, MB_OK | MB_ICONEXCLAMATION);
  }
}

}  // namespace
