#include "kernel/data_digest.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/model_records.h"

namespace {

constexpr int CommentBytes = 1200;

// FNV-1a, 64 bits, a word at a time: a big school's model is megabytes.
class TDigest {
 public:
  void Add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (std::uint64_t word; i + sizeof word <= bytes; i += sizeof word) {
      std::memcpy(&word, p + i, sizeof word);
      Mix(word);
    }
    for (; i < bytes; ++i) Mix(p[i]);
  }
  // Records as they lie, each first passed through `strip` (a copy), which
  // clears what is no data: handles, which name blocks, and counts the
  // timetable keeps.
  template <class T, class TStrip>
  void AddRecords(const T* records, int count, TStrip strip) {
    Add(&count, sizeof count);
    for (int i = 0; records && i < count; ++i) {
      T copy;
      std::memcpy(&copy, &records[i], sizeof copy);
      strip(copy);
      Add(&copy, sizeof copy);
    }
  }
  template <class T>
  void AddRecords(const T* records, int count) {
    AddRecords(records, count, [](T&) {});
  }
  void AddBlock(THandle handle, std::size_t bytes) {
    const void* block = HandleBlock(handle);
    bytes = block ? std::min(bytes, HandleBlockSize(handle)) : 0;
    Add(&bytes, sizeof bytes);
    Add(block, bytes);
  }
  std::uint64_t Value() const { return value_; }

 private:
  void Mix(std::uint64_t v) { value_ = (value_ ^ v) * 0x100000001b3ULL; }

  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

int MemberCount(THandle members) {
  const auto* list = static_cast<const int*>(HandleBlock(members));
  const int room = static_cast<int>(HandleBlockSize(members) / sizeof(int));
  int n = 0;
  while (list && n < room && list[n] != -1) ++n;
  return n;
}

// A connection's members and distribution grid are data; the blocks that
// hold them may be made again with the same content. Where each cell's
// session lies is the timetable's, mirrored there for the panels.
void AddConnections(TDigest& d) {
  if (!Connections) return;
  d.AddRecords(Connections, ConnectionTableSize, [](TConnectionRec& c) { c.Members = c.Grid = 0; });
  for (int i = 0; i < ConnectionTableSize; ++i) {
    const TConnectionRec& c = Connections[i];
    d.AddBlock(c.Members, sizeof(int) * static_cast<std::size_t>(MemberCount(c.Members)));
    const auto* cells = static_cast<const TDistributionCell*>(HandleBlock(c.Grid));
    const int available = static_cast<int>(HandleBlockSize(c.Grid) / sizeof(TDistributionCell));
    d.AddRecords(cells, cells ? std::clamp((c.Rows + 1) * c.Columns, 0, available) : 0, [](TDistributionCell& cell) {
      cell.pad5 = 0;
      cell.Start = cell.Session = -1;
    });
  }
}

}  // namespace

std::uint64_t DataDigest() {
  TDigest d;
  const auto entity = [](TEntityRec& e) { e.Occupancy = 0; };
  d.AddRecords(SubjectNames, SubjectNameCount);
  d.AddRecords(Teachers, TeacherCount, entity);
  d.AddRecords(Groups, GroupCount, entity);
  d.AddRecords(Rooms, RoomCount, entity);
  d.AddRecords(Assignments, AssignmentCount);
  d.AddRecords(TeacherAssignments, TeacherAssignmentCount,
               [](TTeacherAssignmentRec& t) { std::memset(t.Used, 0, sizeof t.Used); });
  d.AddRecords(DepartmentLines, DepartmentLineCount);
  AddConnections(d);
  if (DataComment) d.Add(DataComment, CommentBytes);
  return d.Value();
}

namespace {

// What a session holds beyond the data: where it lies and what the user
// chose for it. An unplaced session with no choice is the data's alone:
// the list is made again from the data (a first look at a project whose
// file has none builds it), and that is no change. Nor is a record of
// zeros (a list with no session yet) or a placeholder any lesson.
bool HoldsAChoice(const TSessionRec& s) {
  if (s.Assignment < 0 || s.Assignment >= AssignmentCapacity || s.Length == 0) return false;
  return s.Start >= 0 || (s.Flags & 3) || s.Split || s.ChosenTeacher != NoneId || s.SavedTeacher != NoneId ||
         s.ChosenRoom != NoneId || s.SavedRoom != NoneId || s.ReassignedGroup != NoneId ||
         s.ReassignedTeacher != NoneId || s.ReassignedRoom != NoneId;
}

std::uint64_t SessionValue(const TSessionRec& s) {
  const int fields[] = {s.Assignment,        std::max(s.Start, -1),           s.Length,          s.ChosenTeacher,
                        s.SavedTeacher,      s.ChosenRoom,      s.SavedRoom,       s.ReassignedGroup,
                        s.ReassignedTeacher, s.ReassignedRoom,  s.Flags & 3,       s.Split};
  TDigest d;
  d.Add(fields, sizeof fields);
  return d.Value();
}

}  // namespace

std::uint64_t SolutionDigest() {
  TDigest d;
  const int count = Sessions ? std::clamp(LastSession + 1, 0, SessionCapacity) : 0;
  std::uint64_t sessions = 0;  // a sum: the same whatever the order
  for (int i = 0; i < count; ++i)
    if (HoldsAChoice(Sessions[i])) sessions += SessionValue(Sessions[i]);
  d.Add(&sessions, sizeof sessions);
  for (int i = 0; FreeTexts && i < FreeTextCapacity; ++i) {
    if (FreeTexts[i].Slot == -1) continue;
    TFreeTextRec copy;
    std::memcpy(&copy, &FreeTexts[i], sizeof copy);
    std::memset(copy.pad2, 0, sizeof copy.pad2);
    std::memset(copy.pad146, 0, sizeof copy.pad146);
    d.Add(&copy, sizeof copy);
  }
  if (SolutionComment) d.Add(SolutionComment, CommentBytes);
  const int comments = std::clamp(TeacherCount, 0, TeacherCapacity) + std::clamp(GroupCount, 0, GroupCapacity) +
                       std::clamp(RoomCount, 0, RoomCapacity);
  d.AddRecords(EntityComments, comments, [](TEntityCommentRec& c) { std::memset(c.pad1, 0, sizeof c.pad1); });
  return d.Value();
}

// Where each lesson lies and who gives it, in no particular order: the
// session list itself is made again from the data whenever they change.
std::uint64_t TimetableDigest() {
  std::vector<std::array<int, 10>> placed;
  const int count = Sessions ? std::clamp(LastSession + 1, 0, SessionCapacity) : 0;
  for (int i = 0; i < count; ++i) {
    const TSessionRec& s = Sessions[i];
    // A record of zeros (a list with no session yet) is no lesson.
    if (s.Assignment < 0 || s.Assignment >= AssignmentCapacity || s.Start < 0 || s.Length == 0) continue;
    placed.push_back({s.Assignment, s.Start, s.Length, s.ChosenTeacher, s.ChosenRoom, s.ReassignedGroup,
                      s.ReassignedTeacher, s.ReassignedRoom, s.Flags & 3, s.Split});
  }
  std::sort(placed.begin(), placed.end());
  TDigest d;
  for (const auto& p : placed) d.Add(p.data(), sizeof p);
  return d.Value();
}
