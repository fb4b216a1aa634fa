/*
 * Joins two project files into the one model in memory, each moved by its own shift of hours
 * within a combined day. MergeProjectFile takes one file at a time, number 1 before number 2: it
 * checks that the records fit, reads the file whole and then adds it part by part. Each part notes
 * which merged index every old index became, and later parts, above all the sessions, translate
 * their references with these notes, so the order of the parts matters. Records whose code is
 * already present are shared. StartMerge clears the maps and counters for a new pair of files.
 */
#include "exchange/file_merge.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "exchange/merge_source.h"
#include "generation/ring_steps.h"
#include "generation/session_terms.h"
#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "storage/data_entry_state.h"
#include "storage/code_lookup.h"
#include "storage/file_header.h"
#include "storage/file_io.h"
#include "storage/record_cleanup.h"
#include "storage/session_entry.h"
#include "storage/side_tables.h"
#include "storage/settings.h"

namespace {

void ShowWorking() {
  LookupText("STrabajando", " - Trabajando . . .", TextBuffer);
  const std::string text = std::string(TextBuffer) + ": " + CurrentDataPath;
  KernelWindow().SetStatusText(text.c_str());
  KernelWindow().SetBusyCursor(true);
}

void EndWorking() {
  KernelWindow().SetMeterPercent(0);
  KernelWindow().SetStatusText("");
  KernelWindow().SetBusyCursor(false);
}

// The sum is made in long long, so a huge count in a file's header cannot overflow and pass as
// small.
bool Fits(int count, int added, int capacity) { return static_cast<long long>(count) + added <= capacity; }

// Every array has room for this file's records besides the model's.
bool FitsTheModel(const TMergeSource& f) {
  // All records of the file are counted, also those that will turn out to be shared with the
  // model, so a file that would just fit after sharing can still be refused.
  return Fits(SubjectNameCount, f.Value(3), SubjectNameCapacity) &&
         Fits(GroupCount, f.Value(4), GroupCapacity) && Fits(TeacherCount, f.Value(5), TeacherCapacity) &&
         Fits(RoomCount, f.Value(6), RoomCapacity) && Fits(AssignmentCount, f.Value(7), AssignmentCapacity) &&
         Fits(TeacherAssignmentCount, f.Value(8), TeacherAssignmentCapacity) &&
         Fits(LastSession, f.Value(9) + 1, SessionCapacity) && Fits(FreeTextCount, f.Value(10), FreeTextCapacity) &&
         Fits(DepartmentLineCount, f.Value(27), DepartmentLineCapacity);
}

void ResetMap(std::vector<TMergePair>& map, std::size_t size) { map.assign(size, TMergePair{}); }

// A merged record keeps the index it had in each file, so a record found in both has both sides
// filled.
void Record(TMergePair& entry, int fileNo, int old) { (fileNo == 1 ? entry.File1 : entry.File2) = old; }

void Remember(std::vector<int>& from, int old, int merged) {
  // The first entry wins: when a file repeats an Id, references to it lead to the first record
  // that had it. An Id outside the table is ignored.
  if (old >= 0 && old < static_cast<int>(from.size()) && from[old] == -1) from[old] = merged;
}

// An index of the file as the merged model numbers it: NoneId when no
// record of the file had it; "none" and "to choose" stay.
int Translated(int old, const std::vector<int>& from) {
  if (old < 0 || old >= ChooseId) return old;
  return old < static_cast<int>(from.size()) && from[old] >= 0 ? from[old] : NoneId;
}

// Code fields have a fixed width and may fill it without a closing zero, so the length has to be
// bounded.
std::string Code(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

// Range entries move with the hours; block and alternation entries stay.
void ShiftConditions(char* list, int shift, int lastHalf) {
  // The list has ten entries of four characters, the last two being half hours stored as '0' plus
  // the number. With a shift of 4, '3' becomes '7'; with lastHalf 16, half 14 would become 18 and
  // is held at 16. A day of 20 hours gives '0' + 40 = 88 at most, which still fits a char.
  for (int k = 0; k < 10; ++k) {
    char* e = list + 4 * k;
    if (e[0] == '\0' || e[1] == '\0' || e[0] == 'T' || e[1] == 'B') continue;
    for (int j = 2; j < 4; ++j)
      if (e[j] >= '0') e[j] = static_cast<char>('0' + std::min(e[j] - '0' + shift, lastHalf));
  }
}

TEntityRec* EntityArray(int kind) { return kind == mkGroups ? Groups : kind == mkTeachers ? Teachers : Rooms; }
int& EntityCount(int kind) { return kind == mkGroups ? GroupCount : kind == mkTeachers ? TeacherCount : RoomCount; }

void AppendComment(char* comment, const std::vector<char>& text, int fileNo) {
  // The first file replaces the comment and the second is added straight after it. What goes
  // beyond CommentBytes - 1 characters is cut, which keeps room for the closing zero.
  if (fileNo == 1) comment[0] = '\0';
  std::size_t at = strnlen(comment, CommentBytes - 1);
  const std::size_t add = std::min(strnlen(text.data(), CommentBytes), CommentBytes - 1 - at);
  std::memcpy(comment + at, text.data(), add);
  comment[at + add] = '\0';
}

// Identifies a line by the merged indexes of its codes. The defaulted comparison gives the
// ordering that std::map needs.
struct TLineKey {
  int Subject, Group, Teacher, Room;
  auto operator<=>(const TLineKey&) const = default;
};

TLineKey ResolvedKey(const TAssignmentRec& a) {
  // The codes are looked up in the merged model, so the file's subjects, groups, teachers and
  // rooms have to be merged before this is called. Of the rooms only the first counts.
  return {FindStoredSubject(a.SubjectCode, sizeof a.SubjectCode), FindStoredEntity(Groups, a.GroupCode, 5),
          FindStoredEntity(Teachers, a.TeacherCode, 5), FindStoredEntity(Rooms, a.RoomCodes[0], 5)};
}

}  // namespace

TFileMerge::TFileMerge() { StartMerge(); }

void TFileMerge::StartMerge() {
  ResetMap(SubjectNameMap, 2000);
  ResetMap(GroupMap, 1000);
  ResetMap(TeacherMap, 1000);
  ResetMap(RoomMap, 1000);
  ResetMap(AssignmentMap, 10000);
  ResetMap(ConnectionMap, ConnectionTableSize);
  // -1 marks a place without a break; MergeWeek finds the first free place by it.
  std::fill(std::begin(CollectedBreaks), std::end(CollectedBreaks), -1);
  numberTaken_.assign(ConnectionTableSize, 0);
  firstUses_.assign(ConnectionTableSize, 0);
  duplicateSessions_ = placedInFiles_ = pastTheDay_ = 0;
}

// Known only after both files were checked. With Start1 0 and Hours1 6, a second file starting at
// 5 overlaps, while one starting at 6 lies beside the first.
bool TFileMerge::Overlapping() const { return FilesChecked == 2 && Start2 < Start1 + Hours1; }

// Slots count half hours, day after day, so a day of another length changes each slot's number. In
// a file of 6 hours slot 27 is day 2, half 3; with a shift of 2 hours and a merged day of 8 it
// becomes 2 * 16 + 7 = 39. The result is -1 when the slot falls outside the merged week.
int TFileMerge::MovedSlot(int slot, int fileHours, int fileNo) const {
  const int day = slot / (fileHours * 2);
  const int half = slot % (fileHours * 2) + 2 * Shift(fileNo);
  if (half >= HourCount * 2 || day >= DayCount) return -1;
  return day * HourCount * 2 + half;
}

int TFileMerge::CheckProjectFile(const std::string& path) {
  TFileHeader header;
  const TFileFailure failure = ReadMergeHeader(path, header);
  if (failure != TFileFailure::None) {
    ShowMergeFailure(failure, path);
    return 0;
  }
  // HoursRead is set as soon as the header could be read, also when the version is refused below.
  // Versions up to and including 'H' are refused.
  HoursRead = header.Values[1];
  if (header.Version > 'H') return 1;
  ShowMergeFailure(TFileFailure::Incompatible, path);
  return 0;
}

void TFileMerge::MergeWeek(const TMergeSource& f, int fileNo) {
  const int s = Shift(fileNo);
  // The day gets its combined length with the first file already, so that file's slots are laid
  // out for it at once. More days from the second file do not disturb them, since whole days are
  // added after the last.
  HourCount = std::clamp(CombinedEnd, 1, 20);
  DayCount = std::min(std::max(DayCount, f.Days()), 7);
  // The second file's breaks go after the last place in use. If the first left breaks in places 0
  // and 1, k is 2, and a break at hour 2 with a shift of 6 is put in place 2 as hour 8. Places
  // from 6 on are not filled.
  int k = 0;
  for (int i = 0; i < 10; ++i)
    if (CollectedBreaks[i] != -1) k = i + 1;
  // A break beyond the combined day is dropped: it names no hour of it.
  for (int i = 0; i < 6; ++i) {
    const int hour = f.Value(11 + i);
    if (hour > 0 && hour + s <= HourCount && k + i < 6) CollectedBreaks[k + i] = hour + s;
  }
  for (int i = 0; i < 6; ++i)
    if (CollectedBreaks[i] > 0) BreakHours[i] = CollectedBreaks[i];
  // The wider limits of the two win: the larger maximum and the smaller minimum.
  DefaultMaxPerDay = std::max(DefaultMaxPerDay, f.Value(17));
  DefaultMinPerDay = std::min(DefaultMinPerDay, f.Value(18));
  // A file without half hours turns the mode off here, and none turns it on. MergeAssignments and
  // MergeSessions switch it on again when they meet half hours.
  if (HalfHourMode) HalfHourMode = f.Value(19);
  int* const options[] = {&HalfHourStarts,  &UsePrGrAsView,          &HasUndeterminedTeachers,
                          &HasRoomLists,    &HasFlexibleConnections, &UsePreferenceMacros};
  // These options are only raised: a 0 in the second file leaves the first file's value in place.
  // LockNames and FileVersion, in contrast, come from the file merged last.
  for (int i = 0; i < 6; ++i)
    if (f.Value(20 + i) > 0) *options[i] = f.Value(20 + i);
  LockNames = f.Value(26);
  FileVersion = f.Header.Version;
}

void TFileMerge::MergeSubjects(const TMergeSource& f, int fileNo) {
  std::map<std::string, int> present;
  // Going backwards lets the lowest index win when the model has a code twice. Blank codes are
  // taken out so that they match nothing. Only records that were there before this file count as
  // present.
  for (int i = SubjectNameCount - 1; i >= 0; --i) present[Code(SubjectNames[i].Abbrev, 5)] = i;
  present.erase("");
  for (const TSubjectNameRec& r : f.Subjects) {
    const std::string abbrev = Code(r.Abbrev, sizeof r.Abbrev);
    if (abbrev.empty()) continue;
    const auto found = present.find(abbrev);
    int n = found != present.end() ? found->second : -1;
    if (n < 0) {
      n = SubjectNameCount++;
      SubjectNames[n] = r;
      SubjectNames[n].Id = n;
    }
    Record(SubjectNameMap[n], fileNo, r.Id);
    Remember(subjectsFrom_, r.Id, n);
  }
}

// A group, teacher or room found in both files keeps the record of the first, with its
// availability and conditions; the second file's copy only has its index noted.
void TFileMerge::MergeEntities(const TMergeSource& f, int kind, int fileNo) {
  TEntityRec* array = EntityArray(kind);
  int& count = EntityCount(kind);
  std::vector<TMergePair>& map = kind == mkGroups ? GroupMap : kind == mkTeachers ? TeacherMap : RoomMap;
  std::vector<int>& from = kind == mkGroups ? groupsFrom_ : kind == mkTeachers ? teachersFrom_ : roomsFrom_;
  std::map<std::string, int> present;
  for (int i = count - 1; i >= 0; --i) present[Code(array[i].Abbrev, sizeof array[i].Abbrev)] = i;
  present.erase("");
  const int shift = 2 * Shift(fileNo);
  const int fileHalves = f.Hours() * 2;
  for (const TEntityRec& r : f.Entities[kind]) {
    const std::string abbrev = Code(r.Abbrev, sizeof r.Abbrev);
    if (abbrev.empty()) continue;
    const auto found = present.find(abbrev);
    int n = found != present.end() ? found->second : -1;
    if (n < 0) {
      n = count++;
      TEntityRec& e = array[n];
      // The occupancy handle belongs to the place in the array, not to the record. It is saved
      // across the copy, which would otherwise overwrite it with the value read from the file.
      const THandle grid = e.Occupancy;
      e = r;
      e.Occupancy = grid;
      e.Id = n;
      // All slots start as '.', and the file's hours are then laid over them at their new place;
      // hours outside the file's day stay '.'. With 6 hours in the file, 8 in the merged day and a
      // shift of 2, index 12 (day 1, half 0) goes to 16 + 4 = 20.
      std::memset(e.Availability, '.', sizeof e.Availability);
      for (int d = 0; d < f.Days() && d < DayCount; ++d)
        for (int h = 0; h < fileHalves && h + shift < HourCount * 2; ++h)
          e.Availability[d * HourCount * 2 + h + shift] = r.Availability[d * fileHalves + h];
      ShiftConditions(e.Conditions, shift, HourCount * 2);
    }
    Record(map[n], fileNo, r.Id);
    Remember(from, r.Id, n);
  }
}

// Gives the merged number of connection c and notes it as taken; numbers outside the table's
// range, such as 0, come back unchanged. The first file keeps its numbers.
int TFileMerge::ConnectionRule(int c, int fileNo) {
  if (c < 1 || c >= ConnectionTableSize) return c;
  if (fileNo == 1) {
    ConnectionMap[c].File1 = c;
    numberTaken_[c] = firstUses_[c] = 1;
    return c;
  }
  TMergePair& entry = ConnectionMap[c];
  // The number was chosen at an earlier line, and returning the same one keeps the lines of one
  // connection together.
  if (entry.File2 != -1) return entry.File2;
  // A number already given out is never shared: the second file's
  // connection takes the lowest free one (its own when none is free).
  entry.File2 = c;
  // If the first file uses 1 to 3, the second file's 3 becomes 4, and its own 4, met later, then
  // becomes 5.
  if (numberTaken_[c]) {
    for (int n = 1; n < ConnectionTableSize; ++n)
      if (!numberTaken_[n]) {
        entry.File2 = n;
        ConnectionMap[n].File1 = n;
        break;
      }
  }
  numberTaken_[entry.File2] = 1;
  return entry.File2;
}

void TFileMerge::MergeAssignments(const TMergeSource& f, int fileNo) {
  const bool overlap = Overlapping();
  std::map<TLineKey, int> present;
  // Only overlapping days can hold the same line twice. With days side by side an equal line is
  // more teaching and is added.
  if (overlap)
    for (int i = AssignmentCount - 1; i >= 0; --i)
      if (Assignments[i].SubjectCode[0] != '\0') present[ResolvedKey(Assignments[i])] = i;
  const int shift = 2 * Shift(fileNo);
  for (const TAssignmentRec& r : f.Assignments) {
    if (r.SubjectCode[0] == '\0') continue;
    const auto kept = overlap ? present.find(ResolvedKey(r)) : present.end();
    if (kept != present.end()) {
      // The old Id is marked so that MergeSessions leaves out the sessions of this line.
      if (r.Id >= 0 && r.Id < ChooseId) assignmentDropped_[r.Id] = 1;
      continue;
    }
    const int n = AssignmentCount++;
    TAssignmentRec& a = Assignments[n];
    a = r;
    a.Id = n;
    Record(AssignmentMap[n], fileNo, r.Id);
    Remember(assignmentsFrom_, r.Id, n);
    ShiftConditions(a.Conditions, shift, HourCount * 2);
    a.Connection = static_cast<int16_t>(ConnectionRule(a.Connection, fileNo));
    a.FlexConnection = static_cast<int16_t>(ConnectionRule(a.FlexConnection, fileNo));
  }
  CleanAssignmentLines();
  // Runs after the file's lines are in, since MergeWeek may have turned the mode off by the file's
  // own setting.
  if (DetectHalfSlots() != 0) HalfHourMode = 1;
  NotePreferenceMacros();
}

namespace {

template <typename Row>
void ResolveRow(Row& row) {
  // The indexes stored in the row follow the file's own numbering, so they are found again from
  // the codes. RowKey uses the subject index and therefore needs this first.
  row.Subject = FindStoredSubject(row.SubjectCode, sizeof row.SubjectCode);
  for (int i = 0; i < 10; ++i)
    if (row.TeacherCodes[i][0] != '\0') row.Teachers[i] = FindStoredEntity(Teachers, row.TeacherCodes[i], 5);
}

template <typename Row>
std::string RowKey(const Row& row) {
  // The separator keeps level "1" with course "2A" apart from level "12" with course "A".
  return std::to_string(row.Subject) + '\x01' + Code(row.Level, sizeof row.Level) + '\x01' +
         Code(row.Course, sizeof row.Course);
}

// Rows of one subject, level and course are entered once when the two
// days overlap; every row's Id is its index.
template <typename Row>
void MergeRows(const std::vector<Row>& rows, Row* array, int& count, bool overlap) {
  std::set<std::string> present;
  if (overlap)
    for (int i = 0; i < count; ++i) present.insert(RowKey(array[i]));
  for (const Row& stored : rows) {
    if (stored.SubjectCode[0] == '\0') continue;
    Row row = stored;
    ResolveRow(row);
    if (overlap && present.count(RowKey(row))) continue;
    row.Id = count;
    array[count++] = row;
  }
}

// The teacher's column of the row, or a free one; -1 when the row is full.
int ColumnFor(const TTeacherAssignmentRec& row, const char* code) {
  // The whole row is searched for the teacher before a free column is taken, else a teacher behind
  // a gap would get a second column. A column without a code but with groups is in use, not free.
  for (int k = 0; k < 10; ++k)
    if (std::strncmp(row.TeacherCodes[k], code, 5) == 0) return k;
  for (int k = 0; k < 10; ++k)
    if (row.TeacherCodes[k][0] == '\0' && row.GroupsPerTeacher[k] == 0) return k;
  return -1;
}

// Adds the groups the other row gives each teacher; false (and the row
// unchanged) when its teachers do not fit the row's ten columns.
bool AddGroups(TTeacherAssignmentRec& row, const TTeacherAssignmentRec& other) {
  // The sums are made in a copy that replaces the row only at the end, so a teacher without a
  // column leaves no half-added row.
  TTeacherAssignmentRec sum = row;
  for (int k = 0; k < 10; ++k) {
    const int groups = static_cast<signed char>(other.GroupsPerTeacher[k]);
    if (other.TeacherCodes[k][0] == '\0' && groups == 0) continue;
    const int column = ColumnFor(sum, other.TeacherCodes[k]);
    if (column < 0) return false;
    std::memcpy(sum.TeacherCodes[column], other.TeacherCodes[k], 5);
    sum.Teachers[column] = other.Teachers[k];
    // The byte holds a signed number, so it is widened with its sign and the sum is kept within
    // the range of a signed byte: 100 + 50 is stored as 127.
    const int total = static_cast<signed char>(sum.GroupsPerTeacher[column]) + groups;
    sum.GroupsPerTeacher[column] = static_cast<uint8_t>(std::clamp(total, -128, 127));
  }
  row = sum;
  return true;
}

}  // namespace

// The lines of both days take their teachers from the first row of their
// subject, level and course: overlapping days keep the first file's row,
// days side by side add the second file's groups to it. The sessions'
// rows follow.
void TFileMerge::MergeTeacherRows(const TMergeSource& f) {
  const bool overlap = Overlapping();
  std::map<std::string, int> present;
  for (int i = TeacherAssignmentCount - 1; i >= 0; --i) present[RowKey(TeacherAssignments[i])] = i;
  // Indexed by the row's position in the file, which is how the sessions' TeacherRow refers to it;
  // -1 stays for rows without a subject.
  rowsFrom_.assign(f.TeacherRows.size(), -1);
  for (std::size_t j = 0; j < f.TeacherRows.size(); ++j) {
    if (f.TeacherRows[j].SubjectCode[0] == '\0') continue;
    TTeacherAssignmentRec row = f.TeacherRows[j];
    ResolveRow(row);
    const auto kept = present.find(RowKey(row));
    // When the teachers do not fit the kept row, AddGroups returns false and the file's row is
    // entered as one of its own, to which its sessions then point.
    if (kept != present.end() && (overlap || AddGroups(TeacherAssignments[kept->second], row))) {
      rowsFrom_[j] = kept->second;
      continue;
    }
    row.Id = TeacherAssignmentCount;
    rowsFrom_[j] = TeacherAssignmentCount;
    TeacherAssignments[TeacherAssignmentCount++] = row;
  }
}

void TFileMerge::MergeDepartmentLines(const TMergeSource& f) {
  MergeRows(f.DepartmentLines, DepartmentLines, DepartmentLineCount, Overlapping());
}

// The second file's entries go to the numbers its lines took, never over
// an entry the first file uses; member lists and grids are rebuilt later.
void TFileMerge::MergeConnections(const TMergeSource& f, int fileNo) {
  std::vector<int> target(ConnectionTableSize, -1);
  for (int c = 0; c < ConnectionTableSize; ++c) {
    // File2 was filled by ConnectionRule while the lines were merged, so this has to run after
    // MergeAssignments. A connection that no line of the second file uses still has -1 and is
    // passed over.
    const int t = fileNo == 1 ? c : ConnectionMap[c].File2;
    if (t < 0 || t >= ConnectionTableSize || (fileNo == 2 && firstUses_[t])) continue;
    target[c] = t;
    TConnectionRec& k = Connections[t];
    // The entry's old blocks are released before it is reused, as the file's data takes their
    // place.
    FreeHandleBlock(k.Members);
    FreeHandleBlock(k.Grid);
    k.Kind = f.Connections[c].Kind;
    k.Rows = f.Connections[c].Rows;
    k.Columns = f.Connections[c].Columns;
  }
  const int width = DayCount * HourCount * (HalfHourMode + 1);
  for (const TStoredGrid& g : f.Grids) {
    if (target[g.Connection] < 0) continue;
    TConnectionRec& k = Connections[target[g.Connection]];
    // One cell for each slot of the week in rows 0 to g.Rows, and one more at the end. For 5 days
    // of 8 hours in half-hour mode the width is 80, so Rows 3 takes 4 * 80 + 1 = 321 cells.
    const std::size_t cells = static_cast<std::size_t>(g.Rows + 1) * width + 1;
    k.Grid = NewHandleBlock(cells * sizeof(TDistributionCell));
    TDistributionCell* grid = CellsOf(k);
    if (!grid) continue;
    // Every cell is initialised before the copy, because a stored row narrower than the week fills
    // only its beginning.
    for (std::size_t i = 0; i < cells; ++i) InitConnectionCell(&grid[i]);
    // A row wider than the merged week keeps the week's cells.
    const int kept = std::min(g.Columns + 1, width);
    // The two grids have different row lengths, g.Columns + 1 in the file and width in the model,
    // so they are copied row by row and not as one block.
    for (int r = 0; r <= g.Rows; ++r)
      std::copy_n(g.Cells.begin() + static_cast<std::ptrdiff_t>(r) * (g.Columns + 1), kept,
                  grid + static_cast<std::size_t>(r) * width);
    k.Columns = width;
  }
}

namespace {

// The merged index of each session of the file; -1 for those left out.
std::vector<int> SessionTargets(const std::vector<TSessionRec>& sessions, const std::vector<char>& dropped, int base) {
  // The numbers are given out before any session is copied, because Next may point forward to a
  // session not yet reached. With base 10 and the second of three sessions dropped the result is
  // 10, -1, 11.
  std::vector<int> target(sessions.size(), -1);
  int n = base;
  for (std::size_t j = 0; j < sessions.size(); ++j) {
    const int line = sessions[j].Assignment;
    if (!(line >= 0 && line < ChooseId && dropped[line])) target[j] = n++;
  }
  return target;
}

// The next kept session of j's ring; the ring closes over those left out.
// A ring that never comes back leaves j a ring of its own.
int NextKept(const std::vector<TSessionRec>& sessions, const std::vector<int>& target, int j) {
  const int count = static_cast<int>(sessions.size());
  int next = sessions[j].Next;
  // In the ring 0, 1, 2 with 1 dropped, session 0 steps over 1 and gets the target of 2. When only
  // j is left, the walk comes back to j itself. The limit on steps ends the walk in a damaged ring
  // that circles without reaching a kept session.
  for (int steps = 0; steps < count && next >= 0 && next < count; ++steps) {
    if (target[next] >= 0) return target[next];
    next = sessions[next].Next;
  }
  return -1;
}

}  // namespace

// Sessions of lines dropped as duplicates stay out: the kept line has its
// own.
void TFileMerge::MergeSessions(const TMergeSource& f, int fileNo) {
  // New sessions start at LastSession, which is raised only after the loop, so the targets stay
  // valid throughout.
  const std::vector<int> target = SessionTargets(f.Sessions, assignmentDropped_, LastSession);
  const int count = static_cast<int>(f.Sessions.size());
  int kept = 0;
  for (int j = 0; j < count; ++j) {
    if (target[j] < 0) {
      ++duplicateSessions_;
      continue;
    }
    TSessionRec s = f.Sessions[j];
    // Counted before the slot is moved, so pastTheDay_ counts those of the placed sessions that
    // lost their place in the merged week.
    if (s.Start >= 0 && HasRealAssignment(s)) ++placedInFiles_;
    if (s.Start >= 0) {
      s.Start = MovedSlot(s.Start, f.Hours(), fileNo);
      pastTheDay_ += s.Start < 0 && HasRealAssignment(s);
    }
    if (fileNo == 2) {
      s.Connection = static_cast<int16_t>(ConnectionRule(s.Connection, 2));
      s.FlexConnection = static_cast<int16_t>(ConnectionRule(s.FlexConnection, 2));
    }
    s.Next = NextKept(f.Sessions, target, j);
    if (s.Next < 0) {
      // A session with a broken ring is linked to itself and loses its place, so that Next always
      // leads to a merged session.
      s.Next = target[j];
      s.Start = -1;
    }
    s.Assignment = Translated(s.Assignment, assignmentsFrom_);
    // A row number outside the file's rows becomes -1 and is not used as an index.
    const bool rowRead = s.TeacherRow >= 0 && s.TeacherRow < static_cast<int>(rowsFrom_.size());
    s.TeacherRow = rowRead ? rowsFrom_[s.TeacherRow] : -1;
    s.Subject = Translated(s.Subject, subjectsFrom_);
    for (int32_t* g : {&s.Group, &s.ReassignedGroup}) *g = Translated(*g, groupsFrom_);
    for (int32_t* t : {&s.Teacher, &s.ReassignedTeacher, &s.ChosenTeacher, &s.SavedTeacher})
      *t = Translated(*t, teachersFrom_);
    for (int32_t* r : {&s.Room, &s.ReassignedRoom, &s.ChosenRoom, &s.SavedRoom}) *r = Translated(*r, roomsFrom_);
    // Slots are half hours, so a session of length 1 can only be shown in half-hour mode.
    if (s.Length == 1) HalfHourMode = 1;
    Sessions[target[j]] = s;
    ++kept;
  }
  LastSession += kept;
}

void TFileMerge::MergeFreeTexts(const TMergeSource& f, int fileNo) {
  for (const TFreeTextRec& stored : f.FreeTexts) {
    TFreeTextRec t = stored;
    // A text whose slot falls outside the merged week gets slot -1; a negative slot stays as it
    // was.
    if (t.Slot >= 0) t.Slot = static_cast<int16_t>(MovedSlot(t.Slot, f.Hours(), fileNo));
    t.Teacher = Translated(t.Teacher, teachersFrom_);
    t.Group = Translated(t.Group, groupsFrom_);
    t.Room = Translated(t.Room, roomsFrom_);
    FreeTexts[FreeTextCount++] = t;
  }
  EnterFreeTextLines();
}

int TFileMerge::MergeProjectFile(const std::string& path, int fileNo) {
  TMergeSource f;
  TFileReader file;
  TFileFailure failure = OpenMergeSource(file, path, fileNo, f);
  // The room is checked from the header's counts before the body is read. The model's arrays are
  // filled only after the whole file was read, so a file that fails midway leaves no records in
  // them.
  if (failure == TFileFailure::None && !FitsTheModel(f)) failure = TFileFailure::TooLarge;
  if (failure == TFileFailure::None) failure = ReadMergeBody(file, f);
  if (failure != TFileFailure::None) {
    if (failure == TFileFailure::TooLarge) DataLoaded = SolutionExists = 0;
    ShowMergeFailure(failure, path);
    return 0;
  }
  // The notes hold for one file only and are cleared for each, else the second file's indexes
  // would lead to the first file's records. ChooseId is size enough, since indexes from there on
  // are not translated.
  for (std::vector<int>* from : {&subjectsFrom_, &groupsFrom_, &teachersFrom_, &roomsFrom_, &assignmentsFrom_})
    from->assign(ChooseId, -1);
  assignmentDropped_.assign(ChooseId, 0);
  // The week comes first because the steps below place hours by HourCount and DayCount.
  MergeWeek(f, fileNo);
  ShowWorking();
  MergeSubjects(f, fileNo);
  // The names have to be in before the assignments and teacher rows, which look up their codes in
  // the merged arrays. The sessions come after both, as they point to lines and rows.
  for (int kind : {mkGroups, mkTeachers, mkRooms}) MergeEntities(f, kind, fileNo);
  EnterTeacherDepartments(false);
  MergeAssignments(f, fileNo);
  MergeTeacherRows(f);
  MergeDepartmentLines(f);
  MergeConnections(f, fileNo);
  AppendComment(DataComment, f.DataComment, fileNo);
  MergeSessions(f, fileNo);
  AppendComment(SolutionComment, f.SolutionComment, fileNo);
  MergeFreeTexts(f, fileNo);
  EndWorking();
  return 1;
}
