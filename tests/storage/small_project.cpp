/*
 * Fills the global model with a small fixed project and copies its contents into byte blocks that
 * can be compared. BuildSmallProject appends records through the Add helpers, whose order matters
 * because sessions copy data from lines and are then placed in the grids. TakeSnapshot turns
 * records, grids and counts into named blocks with handles blanked, and ExpectSameModel compares
 * two such snapshots, for instance before saving and after reading back.
 */
#include "small_project.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/text_helpers.h"
#include "storage/settings.h"

namespace {

// The array's size is deduced from the field, so CopyField gets the true capacity; a plain pointer
// would not compile here.
template <std::size_t N>
void Set(char (&field)[N], const char* text) {
  CopyField(field, N, text);
}

// The Id equals the array index, so the count goes up only after the record has been picked by it.
void AddSubject(const char* abbrev, const char* name, int weighting) {
  TSubjectNameRec& s = SubjectNames[SubjectNameCount];
  s.Id = SubjectNameCount++;
  Set(s.Abbrev, abbrev);
  Set(s.Name, name);
  s.Weighting = static_cast<uint8_t>(weighting);
  s.BackColor = DefaultColor(s.Id);
  s.FillStyle = 4;
}

// Appends at the current count and returns the record for further fields. Line numbers run in
// tens: Ids 0, 1 and 2 get 10, 20 and 30.
TEntityRec& AddEntity(TEntityRec* array, int& count, const char* abbrev, const char* text) {
  TEntityRec& e = array[count];
  e.Id = count++;
  e.LineNo = e.Id * 10 + 10;
  Set(e.Abbrev, abbrev);
  Set(e.Text, text);
  return e;
}

void AddGroups() {
  const char* letters[] = {"A", "B"};
  for (int g = 0; g < 2; ++g) {
    TEntityRec& e = AddEntity(Groups, GroupCount, g ? "1B" : "1A", "Primero");
    CopyField(e.Level(), 6, "1ESO");
    CopyField(e.Course(), 4, "1");
    CopyField(e.Letter(), 2, letters[g]);
    e.MaxPerDay = 30;
    e.Availability[5] = 'x';
  }
}

void AddTeachersAndRooms() {
  const char* names[] = {"P1", "P2", "P3"};
  const char* departments[] = {"Ciencias", "Letras", "Idiomas"};
  for (int t = 0; t < 3; ++t) {
    TEntityRec& e = AddEntity(Teachers, TeacherCount, names[t], departments[t]);
    Set(e.Name, names[t]);
    e.MaxPerDay = 5;
    e.MinPerDay = 1;
  }
  Set(Teachers[2].Conditions, "Ap05");
  Teachers[2].Availability[0] = 'p';
  TEntityRec& a1 = AddEntity(Rooms, RoomCount, "A1", "B");
  // Sixty half-hour slots cover 5 days of 6 hours.
  for (int s = 0; s < 60; ++s) a1.Availability[s] = '2';
  AddEntity(Rooms, RoomCount, "A2", "C");
}

// Codes and indices are passed separately and are not checked against each other, so a caller must
// keep them in step: "LEN" goes with subject 1 and "1B" with group 1.
TAssignmentRec& AddLine(const char* subject, const char* group, const char* teacher, int s, int g,
                        int t, int r) {
  TAssignmentRec& a = Assignments[AssignmentCount];
  a.Id = AssignmentCount++;
  Set(a.SubjectCode, subject);
  Set(a.GroupCode, group);
  Set(a.TeacherCode, teacher);
  Set(a.Hours, "2");
  Set(a.Sessions, "2");
  a.Subject = s, a.Group = g, a.Teacher = t, a.Room = r;
  a.Pupils = 25;
  a.Type = ' ';
  return a;
}

void AddLines() {
  TAssignmentRec& l0 = AddLine("MAT", "1A", "P1", 0, 0, 0, 0);
  Set(l0.RoomCodes[0], "A1");
  l0.Connection = SmallConnection;
  TAssignmentRec& l1 = AddLine("LEN", "1B", "P2", 1, 1, 1, 1);
  Set(l1.RoomCodes[0], "A2");
  l1.Connection = SmallConnection;
  // The room is left to choose between the two codes that follow, so the index is ChooseId and not
  // a room.
  TAssignmentRec& l2 = AddLine("ING", "1A", "P3", 2, 0, 2, ChooseId);
  Set(l2.RoomCodes[0], "A1");
  Set(l2.RoomCodes[1], "A2");
  Set(l2.Conditions, "Bx04");
  // The teacher is left open with "*" and ChooseId; session 3 belongs to this line and names
  // teacher 1 as the chosen one.
  AddLine("MAT", "1B", "*", 0, 1, ChooseId, NoneId);
  HasRoomLists = HasUndeterminedTeachers = 1;
}

// The teacher row offers P2, index 1, for MAT in 1ESO. That is the teacher chosen by session 3,
// and AddSessions links the session to a row, so this must run first.
void AddRows() {
  TTeacherAssignmentRec& r = TeacherAssignments[0];
  r.Id = 0;
  r.Subject = 0;
  Set(r.SubjectCode, "MAT");
  Set(r.Level, "1ESO");
  Set(r.Course, "1");
  r.Teachers[0] = 1;
  Set(r.TeacherCodes[0], "P2");
  r.GroupsPerTeacher[0] = 1;
  TeacherAssignmentCount = 1;
  TDepartmentLineRec& d = DepartmentLines[0];
  d.Id = 0;
  Set(d.Department, "Ciencias");
  Set(d.SubjectCode, "MAT");
  d.Subject = 0;
  d.GroupCount = 2;
  DepartmentLineCount = 1;
}

// Lines 0 and 1 side by side in the first three columns.
void AddConnectionGrid() {
  TConnectionRec& c = Connections[SmallConnection];
  const int columns = DayCount * HourCount;
  c.Rows = 2;
  c.Columns = columns;
  // One row more than the connection has, plus one cell: 3 * 30 + 1 = 91. AddConnections later
  // copies the first 90.
  const std::size_t cells = 3 * columns + 1;
  c.Grid = NewHandleBlock(cells * sizeof(TDistributionCell));
  // Each cell is initialised, also those that get no lesson, because the snapshot compares the
  // grid's bytes.
  for (std::size_t i = 0; i < cells; ++i) InitConnectionCell(CellsOf(c) + i);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      TDistributionCell* cell = ConnectionCellAt(SmallConnection, row, col);
      cell->Assignment = row;
      cell->Length = 2;
      // Columns 0, 1 and 2 start at slots 0, 2 and 4, each lesson being two slots long.
      cell->Start = col * 2;
    }
}

// Subject and connection come from the line, which must exist already. The start stays at -1,
// unplaced, until PlaceChain is called.
TSessionRec& AddSession(int i, int line, int next, int group, int teacher, int room) {
  TSessionRec& s = Sessions[i];
  ResetSessionRecord(s);
  s.Assignment = line;
  s.Subject = Assignments[line].Subject;
  s.Group = group, s.Teacher = teacher, s.Room = room;
  s.Next = next;
  s.Start = -1;
  s.Length = 2;
  s.Pupils = 25;
  s.Connection = Assignments[line].Connection;
  return s;
}

void AddSessions() {
  // Holds the last index and not a count: 4 means five sessions.
  LastSession = 4;
  // Sessions 0 and 1 name each other as next and form a ring of two. The other sessions name
  // themselves, a ring of one.
  AddSession(0, 0, 1, 0, 0, 0);
  AddSession(1, 1, 0, 1, 1, 1);
  AddSession(2, 2, 2, 0, 2, ChooseId).ChosenRoom = 1;
  Sessions[2].Flags = 1;
  AddSession(3, 3, 3, 1, ChooseId, NoneId).ChosenTeacher = 1;
  Sessions[3].Flags = 2;
  // This session gets no PlaceChain call, so the project also holds an unplaced one.
  AddSession(4, 0, 4, 0, 0, 0);
  SolutionExists = 1;
  PlaceChain(0, 0);
  PlaceChain(2, 4);
  PlaceChain(3, 6);
  // Comes after the chosen teacher has been set, since it is that teacher's row that gets linked.
  LinkChosenTeacherRow(3);
}

void AddTexts() {
  TFreeTextRec& f0 = FreeTexts[0];
  f0.Slot = 8;
  f0.Teacher = 0;
  Set(f0.Lines[0], "Guardia");
  TFreeTextRec& f1 = FreeTexts[1];
  f1.Slot = 10;
  f1.Group = 1;
  Set(f1.Lines[0], "Tutoria");
  Set(f1.Lines[1], "Reunion");
  FreeTextCount = 2;
  std::strcpy(DataComment, "Datos de prueba");
  std::strcpy(SolutionComment, "Horario provisional");
  EntityComments[0].Kind = 'P';
  EntityComments[0].EntityId = 0;
  std::strcpy(EntityComments[0].Text, "Jefe de estudios");
}

// Takes the records as raw bytes, so padding and whatever follows the end of a text count in the
// comparison too.
template <typename T>
void AddBlock(TModelSnapshot& s, const char* name, const T* records, std::size_t count) {
  s.Names.emplace_back(name);
  s.Blocks.emplace_back(reinterpret_cast<const char*>(records), sizeof(T) * count);
}

void AddEntities(TModelSnapshot& s, const char* name, const TEntityRec* array, int count,
                 int gridInts) {
  // Works on a copy because the occupancy handle is cleared for the comparison, while the model
  // still needs it. The grids behind the handles are added from the original records.
  std::vector<TEntityRec> records(array, array + count);
  for (TEntityRec& e : records) e.Occupancy = 0;
  AddBlock(s, name, records.data(), records.size());
  for (int i = 0; i < count; ++i) AddBlock(s, "occupancy grid", GridOf(array[i]), gridInts);
}

void AddConnections(TModelSnapshot& s) {
  std::vector<TConnectionRec> table(Connections, Connections + ConnectionTableSize);
  // Both handles may differ between two equal models, so they are blanked; the grid contents
  // follow as blocks of their own.
  for (TConnectionRec& c : table) c.Members = c.Grid = 0;
  AddBlock(s, "connections", table.data(), table.size());
  for (int k = 0; k < ConnectionTableSize; ++k)
    if (const TDistributionCell* cells = CellsOf(Connections[k]))
      AddBlock(s, "distribution grid", cells,
               (Connections[k].Rows + 1) * static_cast<std::size_t>(Connections[k].Columns));
}

}  // namespace

// Expects an allocated model with its counts at zero, since the helpers append at the current
// counts while sessions refer to fixed indices. The week is set first because DeriveDayBlocks and
// the connection grid depend on it.
void BuildSmallProject() {
  DayCount = 5;
  HourCount = 6;
  BreakHours[0] = 3;
  DeriveDayBlocks();
  DefaultMaxPerDay = 6;
  DefaultMinPerDay = 1;
  HalfHourStarts = UsePrGrAsView = LockNames = UsePreferenceMacros = 1;
  AddSubject("MAT", "Matematicas", 2);
  AddSubject("LEN", "Lengua", 1);
  AddSubject("ING", "Ingles", 3);
  AddGroups();
  AddTeachersAndRooms();
  AddLines();
  AddRows();
  AddConnectionGrid();
  AddSessions();
  AddTexts();
}

TModelSnapshot TakeSnapshot() {
  TModelSnapshot s;
  s.Globals = {DayCount,        HourCount,       BreakHours[0],        DayBlockCount,
               SubjectNameCount, GroupCount,     TeacherCount,         RoomCount,
               AssignmentCount,  TeacherAssignmentCount, DepartmentLineCount, FreeTextCount,
               LastSession,      DefaultMaxPerDay, DefaultMinPerDay,   HalfHourMode,
               HalfHourStarts,   UsePrGrAsView,  HasUndeterminedTeachers, HasRoomLists,
               HasFlexibleConnections, UsePreferenceMacros, LockNames};
  AddBlock(s, "subject names", SubjectNames, SubjectNameCount);
  AddEntities(s, "groups", Groups, GroupCount, SlotsPerWeek);
  AddEntities(s, "teachers", Teachers, TeacherCount, SlotsPerWeek);
  AddEntities(s, "rooms", Rooms, RoomCount, SlotsPerWeek * RoomLayers);
  AddBlock(s, "assignment lines", Assignments, AssignmentCount);
  // Compared up to the capacity and not the count, so leftovers in unused rows show up as a
  // difference.
  AddBlock(s, "teacher assignments", TeacherAssignments, TeacherAssignmentCapacity);
  AddBlock(s, "department lines", DepartmentLines, DepartmentLineCapacity);
  AddConnections(s);
  AddBlock(s, "data comment", DataComment, 1200);
  AddBlock(s, "sessions", Sessions, LastSession + 1);
  AddBlock(s, "solution comment", SolutionComment, 1200);
  AddBlock(s, "free texts", FreeTexts, FreeTextCapacity);
  AddBlock(s, "entity comments", EntityComments, TeacherCount + GroupCount + RoomCount);
  return s;
}

void ExpectSameModel(const TModelSnapshot& expected, const TModelSnapshot& actual) {
  EXPECT_EQ(expected.Globals, actual.Globals);
  // Equal names mean equally many blocks, as AddBlock adds to both lists together. Stopping here
  // keeps the loop from indexing past the shorter snapshot.
  ASSERT_EQ(expected.Names, actual.Names);
  for (std::size_t i = 0; i < expected.Blocks.size(); ++i)
    EXPECT_TRUE(expected.Blocks[i] == actual.Blocks[i]) << expected.Names[i] << " differ";
}
