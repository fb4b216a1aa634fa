// Accessors of the model arrays and the handles of the pointer fields.
#include "kernel/handles.h"
#include "kernel/model.h"

namespace {

// The bound is the capacity, not the count in use, so an unused record is returned as well; the
// spare records beyond the capacity are not.
template <typename T>
T* RecordAt(T* array, int i, int capacity) {
  if (!array || i < 0 || i >= capacity) return nullptr;
  return &array[i];
}

bool IsRealIn(const TEntityRec* array, int i, int capacity) {
  return array && i >= 0 && i < capacity && i < ChooseId;
}

}  // namespace

TAssignmentRec* AssignmentAt(int i) { return RecordAt(Assignments, i, AssignmentCapacity); }
TSessionRec* SessionAt(int i) { return RecordAt(Sessions, i, SessionCapacity); }
TAssignmentWork* AssignmentWorkAt(int i) { return RecordAt(AssignmentWork, i, AssignmentCapacity); }
TFreeTextRec* FreeTextAt(int i) { return RecordAt(FreeTexts, i, FreeTextCapacity); }

int* GridOf(const TEntityRec& entity) {
  return static_cast<int*>(HandleBlock(entity.Occupancy));
}

int* MembersOf(const TConnectionRec& connection) {
  return static_cast<int*>(HandleBlock(connection.Members));
}

TDistributionCell* CellsOf(const TConnectionRec& connection) {
  return static_cast<TDistributionCell*>(HandleBlock(connection.Grid));
}

int EffectiveEntity(const TEntityRec* records, bool (*isReal)(int), int reassigned, int plain,
                    int chosen, bool anyChosen, bool inUse) {
  // A candidate that fails this test is passed over. ChooseId is no real index for the IsReal
  // functions below, so a plain value of ChooseId falls through to the chosen entity.
  auto names = [&](int i) { return records && isReal(i) && (!inUse || records[i].Id != NoneId); };
  if (names(reassigned)) return reassigned;
  if (names(plain)) return plain;
  if ((anyChosen || plain == ChooseId) && names(chosen)) return chosen;
  return -1;
}

int EntityCapacity(const TEntityRec* rows) {
  // The null test is needed because an array not yet allocated is null too and would otherwise
  // match a null argument.
  if (rows && rows == Teachers) return TeacherCapacity;
  if (rows && rows == Groups) return GroupCapacity;
  if (rows && rows == Rooms) return RoomCapacity;
  return 0;
}

bool IsRealGroup(int i) { return IsRealIn(Groups, i, GroupCapacity); }
bool IsRealTeacher(int i) { return IsRealIn(Teachers, i, TeacherCapacity); }
bool IsRealRoom(int i) { return IsRealIn(Rooms, i, RoomCapacity); }

TDistributionCell* ConnectionCellAt(int connection, int row, int column) {
  if (!Connections || connection < 0 || connection >= ConnectionTableSize) return nullptr;
  const TConnectionRec& c = Connections[connection];
  TDistributionCell* cells = CellsOf(c);
  // A row equal to Rows is allowed: the grid has one extra row below its arrangement, where
  // NumberConnectionBlocks keeps the run numbers.
  if (!cells || row < 0 || column < 0 || row > c.Rows || column >= c.Columns) return nullptr;
  size_t index = static_cast<size_t>(row) * c.Columns + column;
  // The block's size has the last word over Rows and Columns: row 2, column 3 of 30 columns is
  // index 63 and needs a block of 64 cells.
  if ((index + 1) * sizeof(TDistributionCell) > HandleBlockSize(c.Grid)) return nullptr;
  return &cells[index];
}

int DefaultColor(int index) {
  // The colours repeat after 23 entries: index 30 gives entry 7, and a negative index gives entry
  // 0.
  return DefaultColors[index < 0 ? 0 : index % 23];
}

// Follows the ring of Next links and returns the session placed earliest in it. A tie keeps the
// one met first, and the session itself comes back when no member has a usable assignment.
int ChainHead(int session) {
  if (!SessionAt(session)) return session;
  int head = session;
  int best = 1000;
  int m = session;
  // The step limit ends the walk when the links form a loop that does not lead back to the
  // starting session.
  for (int steps = 0; steps < SessionCapacity; ++steps) {
    const TSessionRec& s = Sessions[m];
    // Position within the run: the second unit (UnitIndex 1) of a lesson with Offset 2 stands at
    // 3.
    int position = s.Offset + s.UnitIndex;
    if (s.Assignment >= 0 && s.Assignment < AssignmentCapacity && position < best) {
      best = position;
      head = m;
    }
    m = s.Next;
    if (m == session || !SessionAt(m)) break;
  }
  return head;
}

namespace {

bool HasHalfSign(const char* text, int size) {
  for (int i = 0; i < size && text[i]; ++i)
    if (static_cast<unsigned char>(text[i]) == 0xBD) return true;
  return false;
}

}  // namespace

// The result names the first source found that needs half slots: 1 an assignment text, 2 a
// session, 3 a free text, 0 none. Sessions and free texts are looked at only when a solution
// exists.
int DetectHalfSlots() {
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    const TAssignmentRec& a = Assignments[i];
    if (HasHalfSign(a.Hours, sizeof a.Hours) || HasHalfSign(a.Sessions, sizeof a.Sessions) ||
        HasHalfSign(a.ConnSessions, sizeof a.ConnSessions))
      return 1;
  }
  if (!SolutionExists) return 0;
  // A day has HourCount * 2 half slots, and an odd one within the day starts on a half hour. With
  // 6 hours, Start 27 is 27 % 12 = 3, which is odd.
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
    if (Sessions[i].Start != -1 && (Sessions[i].Start % (HourCount * 2)) % 2 != 0) return 2;
  ProjectFreeTexts();
  for (int i = 0; i < FreeTextCapacity; ++i)
    if (FreeTexts[i].Slot != -1 && (FreeTexts[i].Slot % (HourCount * 2)) % 2 != 0) return 3;
  return 0;
}
