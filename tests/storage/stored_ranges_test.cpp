/*
 * Saves a small project with one number out of range, reads it back and checks the corrected
 * value, the record counts and the warning box. Each case pairs a callback that damages a field
 * with one that reads the same field back, so one test body serves them all. Saving and reading
 * both work on the global model, so the expected counts are taken before the read refills it. A
 * last test makes the same round trip with an undamaged project.
 */
#include <functional>
#include <string>

#include "kernel/model.h"
#include "platform/text/cp1252.h"
#include "small_project.h"
#include "storage/project_file.h"
#include "storage_fixture.h"

namespace {

class StoredRangesTest : public StorageTest {};

struct TOutOfRange {
  const char* name;
  // Both callbacks look the record up when called, not when the case is listed: the cases are
  // built before SetUp allocates the model, so a captured record would not exist yet.
  std::function<void()> damage;
  std::function<int()> value;
  int expected;
  const char* line;  // the warning line, UTF-8
};

class OutOfRangeNumber : public StoredRangesTest, public ::testing::WithParamInterface<TOutOfRange> {};

// A number the working tables cannot hold is brought into range as the file
// is read, with one warning line naming the record and the field; the rest
// of the project is read as stored, and a save keeps the corrected value.
TEST_P(OutOfRangeNumber, IsClampedWithAWarningLine) {
  BuildSmallProject();
  GetParam().damage();
  // Taken after the damage and compared after the read, so a record dropped or added because of
  // its bad number would show.
  const int groups = GroupCount, rooms = RoomCount, teachers = TeacherCount;
  const std::string path = folder / "curso.dat";
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  // Boxes from building and saving are dropped, so the single box expected below can only come
  // from the read.
  HeadlessKernelWindow().Clear();

  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(GetParam().value(), GetParam().expected);
  EXPECT_EQ(GroupCount, groups);
  EXPECT_EQ(RoomCount, rooms);
  EXPECT_EQ(TeacherCount, teachers);
  ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  const std::string text = HeadlessKernelWindow().Boxes[0].Text;
  EXPECT_NE(text.find(SourceText(GetParam().line)), std::string::npos) << Cp1252ToUtf8(text);
  EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Caption, CaptionWarning);

  // No path is given, yet the read below opens curso.dat again: it can come up without a warning
  // only if this save replaced the damaged file there.
  ASSERT_EQ(WriteDataFile(nullptr), 1);
  HeadlessKernelWindow().Clear();
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_EQ(GetParam().value(), GetParam().expected);
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty()) << "nothing left to correct";
}

// The limits differ by field: a group's 40000 pupils become 32767, an assignment line's 5000
// become 999, and negatives rise to 0. Warnings count assignment lines from one, so Assignments[0]
// is "Línea de asignatura 1", while groups and rooms go by abbreviation.
INSTANTIATE_TEST_SUITE_P(
    Fields, OutOfRangeNumber,
    ::testing::Values(
        TOutOfRange{"GroupPupils", [] { Groups[0].MaxPerDay = 40000; }, [] { return Groups[0].MaxPerDay; },
                    32767, "Grupo 1A, nº de alumnos: 40000 -> 32767"},
        TOutOfRange{"RoomCapacity", [] { Rooms[1].MaxPerDay = -5; }, [] { return Rooms[1].MaxPerDay; }, 0,
                    "Aula A2, nº de alumnos: -5 -> 0"},
        TOutOfRange{"TeacherMinimum", [] { Teachers[0].MinPerDay = -70000; },
                    [] { return Teachers[0].MinPerDay; }, 0, "mín. horas día: -70000 -> 0"},
        TOutOfRange{"GroupLineNumber", [] { Groups[1].LineNo = 1 << 20; }, [] { return Groups[1].LineNo; },
                    32767, "Grupo 1B, número: 1048576 -> 32767"},
        TOutOfRange{"LinePupils", [] { Assignments[0].Pupils = 5000; },
                    [] { return static_cast<int>(Assignments[0].Pupils); }, 999,
                    "Línea de asignatura 1, nº de alumnos: 5000 -> 999"},
        TOutOfRange{"SubjectFillStyle", [] { SubjectNames[0].FillStyle = -100000; },
                    [] { return SubjectNames[0].FillStyle; }, 0, "estilo de fondo: -100000 -> 0"},
        TOutOfRange{"TeacherRowGroups", [] { TeacherAssignments[0].GroupsPerTeacher[2] = 200; },
                    [] { return static_cast<int>(TeacherAssignments[0].GroupsPerTeacher[2]); }, 99,
                    "Asignación de profesores 1, nº de grupos: 200 -> 99"},
        TOutOfRange{"DepartmentGroups", [] { DepartmentLines[0].GroupCount = 70000; },
                    [] { return DepartmentLines[0].GroupCount; }, 32767,
                    "Línea de departamento 1, nº de grupos: 70000 -> 32767"},
        TOutOfRange{"ConnectionFillStyle", [] { Connections[SmallConnection].FillStyle = 9; },
                    [] { return Connections[SmallConnection].FillStyle; }, 7,
                    "Conexión 5, estilo de fondo: 9 -> 7"}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against correcting too much: the snapshot is taken before the save, so a valid value
// changed by either the save or the read fails the comparison.
TEST_F(StoredRangesTest, AFileInRangeIsReadWithoutAWarning) {
  BuildSmallProject();
  const TModelSnapshot written = TakeSnapshot();
  const std::string path = folder / "curso.dat";
  ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  HeadlessKernelWindow().Clear();
  ASSERT_EQ(ReadDataFile(path.c_str()), 1);
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());
  ExpectSameModel(written, TakeSnapshot());
}

}  // namespace
