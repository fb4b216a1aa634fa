// Allocation, reset and release of the model arrays.
#include <cstring>

#include "kernel/difficulty_tables.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/room_loads.h"

namespace {

// Extra records past the capacity of five arrays. The resets below stop at the capacity, so these
// stay zeroed as allocated and do not get NoneId.
constexpr int SpareRecords = 5;
constexpr int CommentBytes = 1200;
constexpr int EntityCommentBytes = 300;
constexpr int GridInts = SlotsPerWeek;
constexpr int RoomGridInts = SlotsPerWeek * RoomLayers;

template <typename T>
bool AllocArray(T*& array, int count) {
  // On failure the pointer becomes null, which FreeArray accepts.
  array = static_cast<T*>(ModelAlloc(sizeof(T) * count));
  return array != nullptr;
}

// Clearing the pointer makes a second call harmless and lets later null tests see that the array
// is gone.
template <typename T>
void FreeArray(T*& array) {
  ModelFree(array);
  array = nullptr;
}

// An entity array and one grid per record; grids count as absent until
// they are allocated, so a failure half way frees only what exists. The
// grids are filled by ResetModel, which follows.
bool AllocEntities(TEntityRec*& array, int capacity, int gridInts) {
  if (!AllocArray(array, capacity)) return false;
  for (int i = 0; i < capacity; ++i) {
    // The ints are undefined until ResetEntities writes -1 into them, so the grid must not be read
    // before that.
    array[i].Occupancy = NewUnfilledHandleBlock(sizeof(int) * gridInts);
    if (!array[i].Occupancy) return false;
  }
  return true;
}

// The grids go first because their handles are stored in the records being freed. The loop runs to
// the capacity, which must still be the one the array was allocated with.
void FreeEntities(TEntityRec*& array, int capacity) {
  if (!array) return;
  for (int i = 0; i < capacity; ++i) FreeHandleBlock(array[i].Occupancy);
  FreeArray(array);
}

// Frees only what the table's handles name; the table itself must be freed afterwards, or the
// handles would be lost.
void FreeConnectionBlocks(TConnectionRec* table) {
  if (!table) return;
  for (int c = 0; c < ConnectionTableSize; ++c) {
    FreeHandleBlock(table[c].Members);
    FreeHandleBlock(table[c].Grid);
  }
}

// These sizes steer the allocation, the resets and the release alike, so they must not change
// while the arrays exist.
void SetCapacities() {
  SubjectNameCapacity = 2000;
  GroupCapacity = 1000;
  TeacherCapacity = 1000;
  RoomCapacity = 1000;
  AssignmentCapacity = 10000;
  SessionCapacity = 20000;
  FreeTextCapacity = 3000;
  TeacherAssignmentCapacity = 1000;
  DepartmentLineCapacity = 1000;
}

bool AllocArrays() {
  // The chain stops at the first failure. The pointers after it are still null, so FreeModel can
  // release the part that was allocated.
  return AllocArray(Assignments, AssignmentCapacity + SpareRecords) &&
         AllocArray(Sessions, SessionCapacity + SpareRecords) &&
         AllocArray(TeacherAssignments, TeacherAssignmentCapacity + SpareRecords) &&
         AllocArray(DepartmentLines, DepartmentLineCapacity + SpareRecords) &&
         AllocArray(SubjectNames, SubjectNameCapacity + SpareRecords) &&
         AllocEntities(Teachers, TeacherCapacity, GridInts) &&
         AllocEntities(Groups, GroupCapacity, GridInts) &&
         AllocEntities(Rooms, RoomCapacity, RoomGridInts) &&
         AllocArray(FreeTexts, FreeTextCapacity) &&
         AllocArray(SolutionComment, CommentBytes) &&
         AllocArray(DataComment, CommentBytes) &&
         AllocArray(EntityCommentBuffer, EntityCommentBytes) &&
         AllocArray(EntityComments, GroupCapacity + TeacherCapacity + RoomCapacity + 2) &&
         AllocArray(Connections, ConnectionTableSize) &&
         AllocArray(SavedConnections, ConnectionTableSize);
}

void ResetEntities(TEntityRec* array, int capacity, int gridInts) {
  for (int i = 0; i < capacity; ++i) {
    TEntityRec& e = array[i];
    // The handle is carried over the memset; zeroing it would leave the grid block allocated with
    // nothing naming it.
    THandle grid = e.Occupancy;
    std::memset(&e, 0, sizeof e);
    e.Occupancy = grid;
    e.Id = NoneId;
    if (int* cells = GridOf(e)) {
      std::memset(e.Availability, '.', sizeof e.Availability);
      // An empty slot is -1 because 0 is a valid session index.
      for (int s = 0; s < gridInts; ++s) cells[s] = -1;
    }
  }
}

// Empties the slots but leaves the other fields of each record, unlike ResetEntities.
void ClearGrids(TEntityRec* array, int capacity, int gridInts) {
  for (int i = 0; i < capacity; ++i)
    if (int* cells = GridOf(array[i]))
      for (int s = 0; s < gridInts; ++s) cells[s] = -1;
}

// Serves both teacher assignments and department lines, which share the fields Id, Subject and
// Teachers.
template <typename Row>
void ResetTeacherRows(Row* rows, int capacity) {
  for (int i = 0; i < capacity; ++i) {
    Row& r = rows[i];
    std::memset(&r, 0, sizeof r);
    r.Id = NoneId;
    r.Subject = NoneId;
    for (int& t : r.Teachers) t = NoneId;
  }
}

void ResetAssignments() {
  for (int i = 0; i < AssignmentCapacity; ++i) {
    TAssignmentRec& a = Assignments[i];
    std::memset(&a, 0, sizeof a);
    // Zero would name the first record of each table, so the references are set to NoneId after
    // the memset.
    a.Id = a.Subject = a.Group = a.Teacher = a.Room = a.Activity = NoneId;
    a.Connection = a.FlexConnection = a.FlexLevel = NoneId;
  }
}

// Starting values that ResetModel copies into DefaultColors; the copy takes the size of that
// array, so both must keep 24 entries.
const int DefaultColorValues[24] = {
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080, 0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF, 0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF, 0xFF00FF, 0xFF40FF, 0xFF80FF, 0xFFC0FF};

void ResetConnections() {
  for (int c = 0; c < ConnectionTableSize; ++c) {
    // The blocks are freed before the memset below erases their handles. Should both tables hold
    // the same handle, the second call finds the entry empty and frees nothing.
    FreeHandleBlock(Connections[c].Members);
    FreeHandleBlock(Connections[c].Grid);
    FreeHandleBlock(SavedConnections[c].Members);
    FreeHandleBlock(SavedConnections[c].Grid);
    TConnectionRec& r = Connections[c];
    std::memset(&r, 0, sizeof r);
    // Reads DefaultColors, which must be filled by then. Connection 25 gets entry 25 % 23 = 2.
    r.BackColor = DefaultColor(c);
    r.FillStyle = 5;
  }
}

}  // namespace

// Zeroes the record and then sets the fields for which 0 would be a real value: references become
// NoneId and the grid position 255. A session counts as one unit until told otherwise.
void ResetSessionRecord(TSessionRec& s) {
  std::memset(&s, 0, sizeof s);
  s.Assignment = s.Subject = s.Group = s.Teacher = NoneId;
  s.ChosenTeacher = s.SavedTeacher = s.Room = s.ChosenRoom = s.SavedRoom = NoneId;
  s.ReassignedGroup = s.ReassignedTeacher = s.ReassignedRoom = NoneId;
  s.Connection = s.FlexConnection = s.FlexLevel = NoneId;
  s.GridRow = s.GridColumn = 255;
  s.UnitCount = 1;
  s.Block = NoneId;
}

// Returns 1 with an empty model in its default week shape, or 0 with every array released again.
int AllocateModel() {
  // Assignments is the first array allocated, so it stands for the whole model. The old model is
  // freed before SetCapacities because the release loops depend on the capacities.
  if (Assignments) FreeModel();
  SetCapacities();
  if (!AllocArrays()) {
    FreeModel();
    return 0;
  }
  DayCount = 5;
  HourCount = 6;
  for (int& b : BreakHours) b = 0;
  DefaultMaxPerDay = 5;
  DefaultMinPerDay = 2;
  // Derives the blocks from BreakHours and HourCount, so both are set above.
  DeriveDayBlocks();
  ResetModel();
  return 1;
}

// Works on a partly allocated model too, since each helper accepts null, and may be called twice
// in a row.
void FreeModel() {
  FreeArray(Assignments);
  FreeArray(Sessions);
  FreeArray(TeacherAssignments);
  FreeArray(DepartmentLines);
  FreeArray(SubjectNames);
  FreeEntities(Teachers, TeacherCapacity);
  FreeEntities(Groups, GroupCapacity);
  FreeEntities(Rooms, RoomCapacity);
  FreeArray(FreeTexts);
  FreeArray(SolutionComment);
  FreeArray(DataComment);
  FreeArray(EntityCommentBuffer);
  FreeArray(EntityComments);
  // The member lists and grids are reached through the tables, so they are freed before them.
  FreeConnectionBlocks(Connections);
  FreeConnectionBlocks(SavedConnections);
  FreeArray(Connections);
  FreeArray(SavedConnections);
  FreeAssignmentWork();
  FreeDifficultyTables();
}

// Expects all the arrays to be allocated, as it tests none for null. Session and free-text records
// are not touched; ResetSessions empties those. The week shape also stays as it is.
void ResetModel() {
  for (int i = 0; i < SubjectNameCapacity; ++i) {
    std::memset(&SubjectNames[i], 0, sizeof(TSubjectNameRec));
    SubjectNames[i].Id = NoneId;
  }
  ResetEntities(Teachers, TeacherCapacity, GridInts);
  ResetEntities(Groups, GroupCapacity, GridInts);
  ResetEntities(Rooms, RoomCapacity, RoomGridInts);
  ResetTeacherRows(TeacherAssignments, TeacherAssignmentCapacity);
  ResetTeacherRows(DepartmentLines, DepartmentLineCapacity);
  ResetAssignments();
  std::memset(DataComment, 0, CommentBytes);
  std::memset(SolutionComment, 0, CommentBytes);
  // One comment record for each possible teacher, group and room; the array is two records longer
  // than this loop goes.
  for (int i = 0; i < TeacherCapacity + GroupCapacity + RoomCapacity; ++i) {
    std::memset(&EntityComments[i], 0, sizeof(TEntityCommentRec));
    EntityComments[i].EntityId = NoneId;
  }
  // Must come before ResetConnections, which takes each connection's back colour from this table.
  std::memcpy(DefaultColors, DefaultColorValues, sizeof DefaultColors);
  ResetConnections();
  FreeTextCount = RoomCount = TeacherCount = GroupCount = 0;
  TeacherAssignmentCount = AssignmentCount = SubjectNameCount = DepartmentLineCount = 0;
  ClearRoomLoads();
}

void ClearAllGrids() {
  ClearGrids(Teachers, TeacherCapacity, GridInts);
  ClearGrids(Groups, GroupCapacity, GridInts);
  ClearGrids(Rooms, RoomCapacity, RoomGridInts);
  // The room loads are cleared together with the room grids, so that neither outlives the other.
  ClearRoomLoads();
}

// The grids hold session indices, so they are emptied along with the records they refer to. With
// withFreeTexts at 0 the free texts survive.
void ResetSessions(int withFreeTexts) {
  ClearAllGrids();
  for (int i = 0; i < SessionCapacity; ++i) ResetSessionRecord(Sessions[i]);
  LastSession = 0;
  // No session is left to use a teacher-assignment row, so the use counts restart at zero while
  // the rows stay.
  for (int i = 0; i < TeacherAssignmentCapacity; ++i)
    std::memset(TeacherAssignments[i].Used, 0, sizeof TeacherAssignments[i].Used);
  if (withFreeTexts) {
    for (int i = 0; i < FreeTextCapacity; ++i) EmptyFreeText(FreeTexts[i]);
  }
  // Empties the work records too, LineNo included, but keeps their array allocated.
  ClearAssignmentWork();
  // Session indices kept anywhere would name other sessions now.
  PanelSession = SelectedSession = PanelFreeText = SelectedFreeText = -1;
  SessionToPlace = DragSourceSession = -1;
  ClearPermutationList();
}

void ClearAssignmentWork() {
  // The array is null before the first resolution, when there is nothing to clear.
  if (AssignmentWork)
    std::memset(AssignmentWork, 0, sizeof(TAssignmentWork) * AssignmentCapacity);
}

// The next resolution allocates the array again, as AllocateWorkRecords tests the pointer for
// null.
void FreeAssignmentWork() { FreeArray(AssignmentWork); }
