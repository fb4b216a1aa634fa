/*
 * Reads the body of a project file into the global arrays of the model, whose counts must already
 * be set because they say how many records to take. TFullBody::Read goes through the file in
 * stored order: data tables, connection grids, data comment, sessions, solution comment, free
 * texts, entity comments. Layouts that match the current records are read straight into the
 * arrays; older ones pass record by record through a converter. The grids are the one exception to
 * the order: they are skipped, then read by seeking back once the sessions are known. A failure
 * ends the read at once and leaves what was read so far in the model.
 */
#include "storage/full_body_reader.h"

#include <cstring>
#include <vector>

#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "storage/companion_comments.h"
#include "storage/file_io.h"
#include "storage/older_records.h"
#include "storage/record_cleanup.h"
#include "storage/session_entry.h"
#include "storage/side_tables.h"
#include "storage/taken_out_lessons.h"

namespace {

constexpr int CommentBytes = 1200;
constexpr int MaxGridRows = 99;

class TFullBody {
 public:
  TFullBody(TFileReader& file, char version, const std::string& path)
      : file_(file), version_(version), path_(path) {}
  TFileFailure Read();

 private:
  TFileReader& file_;
  const char version_;
  // A reference, so the string must outlive this object; ReadFullBody keeps the object only for
  // the length of one call.
  const std::string& path_;
  // File offset of the first stored grid, set by SkipGrids and needed by ReadGrids.
  long long gridsAt_ = 0;

  // Versions are compared as characters: Since('K') holds for 'K', 'L' and 'M'.
  bool Since(char v) const { return version_ >= v; }
  template <typename T>
  bool ReadArray(T* array, int count) {
    // A count of 0 or less reads nothing and succeeds, so an empty table is no failure. The bytes
    // land in the records unchanged, so T must have exactly the stored layout.
    return count <= 0 || file_.Read(array, sizeof(T) * static_cast<std::size_t>(count));
  }
  template <typename Convert>
  bool ReadEach(std::size_t bytes, int count, Convert convert);
  bool ReadData();
  bool ReadSubjects();
  bool ReadEntities(TEntityRec* array, int count);
  bool ReadAssignments();
  bool ReadConnections();
  TFileFailure SkipGrids();
  TFileFailure ReadGrids();
  TFileFailure ReadGrid(TConnectionRec& c, int columns);
  bool ReadFreeTexts();
  bool ReadEntityComments();
};

template <typename Convert>
bool TFullBody::ReadEach(std::size_t bytes, int count, Convert convert) {
  // One buffer serves all records. A short read stops the loop, with the records before it already
  // converted.
  std::vector<unsigned char> stored(bytes);
  for (int i = 0; i < count; ++i) {
    if (!file_.Read(stored.data(), bytes)) return false;
    convert(stored.data(), i);
  }
  return true;
}

bool TFullBody::ReadSubjects() {
  if (Since('K')) return ReadArray(SubjectNames, SubjectNameCount);
  return ReadEach(SubjectBytesBeforeK, SubjectNameCount, [](const unsigned char* s, int i) {
    ConvertOlderSubject(s, SubjectNames[i]);
  });
}

// The records keep the grids they have in memory.
bool TFullBody::ReadEntities(TEntityRec* array, int count) {
  if (!Since('K'))
    return ReadEach(EntityBytesBeforeK, count, [array](const unsigned char* s, int i) {
      ConvertOlderEntity(s, array[i]);
    });
  // The stored records carry an Occupancy field too, and reading them whole overwrites the live
  // handles. These are put aside first and put back afterwards.
  std::vector<THandle> grids(count);
  for (int i = 0; i < count; ++i) grids[i] = array[i].Occupancy;
  const bool read = ReadArray(array, count);
  // Done before the result is looked at, so that a short read does not lose the handles either.
  for (int i = 0; i < count; ++i) array[i].Occupancy = grids[i];
  return read;
}

bool TFullBody::ReadAssignments() {
  if (Since('M')) return ReadArray(Assignments, AssignmentCount);
  // 'K' and 'L' share one record size, the versions before them another; the converter is told
  // which one it gets.
  const std::size_t bytes = Since('K') ? AssignmentBytesKL : AssignmentBytesBeforeK;
  return ReadEach(bytes, AssignmentCount, [bytes](const unsigned char* s, int i) {
    ConvertOlderAssignment(s, bytes, Assignments[i]);
  });
}

bool TFullBody::ReadConnections() {
  for (int c = 0; c < ConnectionTableSize; ++c) {
    // Freed before the read, which overwrites both handles and would leave their blocks without an
    // owner.
    FreeHandleBlock(Connections[c].Members);
    FreeHandleBlock(Connections[c].Grid);
  }
  if (!ReadArray(Connections, ConnectionTableSize)) return false;
  // The handles in the file belong to the run that saved it. They are zeroed so that nobody
  // follows or frees them; ReadGrid makes new grid blocks.
  for (int c = 0; c < ConnectionTableSize; ++c) Connections[c].Members = Connections[c].Grid = 0;
  return true;
}

bool HasStoredGrid(const TConnectionRec& c) { return c.Rows > 0 && c.Columns > 0; }

// The grids come before the sessions, but their rows are as long as the
// half-hour mode that the sessions may still change: they are measured
// here and read after the sessions.
TFileFailure TFullBody::SkipGrids() {
  gridsAt_ = file_.Tell();
  // Before 'K' nothing is skipped, and ReadGrids leaves early for the same versions.
  if (!Since('K')) return TFileFailure::None;
  long long bytes = 0;
  for (int c = 0; c < ConnectionTableSize; ++c) {
    const TConnectionRec& k = Connections[c];
    if (!HasStoredGrid(k)) continue;
    // Tested before the sizes are added up, which also keeps the sum small.
    if (k.Rows > MaxGridRows || k.Columns > SlotsPerWeek) return TFileFailure::TooLarge;
    // A grid of 2 rows and 60 columns takes 3 x 61 = 183 cells, since one row and one column more
    // are stored than counted.
    bytes += (k.Rows + 1LL) * (k.Columns + 1LL) * static_cast<long long>(sizeof(TDistributionCell));
  }
  return file_.Skip(bytes) ? TFileFailure::None : TFileFailure::Incompatible;
}

// Each stored row holds Columns + 1 cells; the grid gets one spare cell so
// that the last row's extra cell fits too.
TFileFailure TFullBody::ReadGrid(TConnectionRec& c, int columns) {
  // The stored grid may be narrower than the current week but not wider, or its rows would run
  // into each other.
  if (c.Columns > columns) return TFileFailure::TooLarge;
  // With 2 rows and 140 columns this makes 3 x 140 + 1 = 421 cells. The last row starts at cell
  // 280 and its 141 stored cells end exactly there.
  const std::size_t cells = (static_cast<std::size_t>(c.Rows) + 1) * columns + 1;
  c.Grid = NewHandleBlock(cells * sizeof(TDistributionCell));
  TDistributionCell* grid = CellsOf(c);
  if (!grid) return TFileFailure::TooLarge;
  // A narrower stored grid leaves cells at the end of each row that the file does not fill, so all
  // cells get their initial state first.
  for (std::size_t i = 0; i < cells; ++i) InitConnectionCell(&grid[i]);
  const std::size_t rowBytes = (c.Columns + 1) * sizeof(TDistributionCell);
  // Rows must be read in rising order: at full width the extra cell of a row falls on the first
  // cell of the next one, whose own read then replaces it.
  for (int r = 0; r <= c.Rows; ++r)
    if (!file_.Read(grid + static_cast<std::size_t>(r) * columns, rowBytes))
      return TFileFailure::Incompatible;
  // Changed only after the reads, because the stored width decides how many bytes each row takes.
  c.Columns = columns;
  return TFileFailure::None;
}

TFileFailure TFullBody::ReadGrids() {
  if (!Since('K')) return TFileFailure::None;
  const long long resume = file_.Tell();
  // 5 days of 12 hours give 60 columns, or 120 in half-hour mode. HalfHourMode must be final by
  // now.
  const int columns = DayCount * HourCount * (HalfHourMode + 1);
  if (!file_.Seek(gridsAt_)) return TFileFailure::Incompatible;
  // Table order and the HasStoredGrid test must match SkipGrids, or the reads would drift away
  // from the stored grids.
  for (int c = 0; c < ConnectionTableSize; ++c) {
    if (!HasStoredGrid(Connections[c])) continue;
    const TFileFailure failure = ReadGrid(Connections[c], columns);
    if (failure != TFileFailure::None) return failure;
  }
  // Back behind the sessions, where the solution comment starts.
  return file_.Seek(resume) ? TFileFailure::None : TFileFailure::Incompatible;
}

bool TFullBody::ReadFreeTexts() {
  if (Since('I')) return ReadArray(FreeTexts, FreeTextCount);
  return ReadEach(FreeTextBytesH, FreeTextCount, [](const unsigned char* s, int i) {
    ConvertFreeTextH(s, FreeTexts[i]);
  });
}

// A file of the current version cut inside this last block is refused like
// any other short file: the comments after the cut would be lost by the
// next save. Older files may end after any whole record (the companion
// file gives the rest); a cut inside a record is refused all the same.
bool TFullBody::ReadEntityComments() {
  const int count = TeacherCount + GroupCount + RoomCount;
  if (Since('M')) return ReadArray(EntityComments, count);
  int read = 0;
  while (read < count && file_.Read(&EntityComments[read], sizeof(TEntityCommentRec))) ++read;
  return read == count || file_.Left() == 0;
}

// Clears the full capacity, not just the rows in use, so that no row keeps a count from the file
// or from before.
void ZeroUsedCounts() {
  for (int i = 0; i < TeacherAssignmentCapacity; ++i)
    std::memset(TeacherAssignments[i].Used, 0, sizeof TeacherAssignments[i].Used);
}

// Only raises the mode: a session of length 1 needs half-hour slots, while its absence proves
// nothing. LastSession is an index, hence the inclusive bound.
void NoteHalfHourSessions() {
  for (int i = 0; i <= LastSession; ++i)
    if (Sessions[i].Length == 1) HalfHourMode = 1;
}

// Subject names to connection table.
bool TFullBody::ReadData() {
  if (!ReadSubjects()) return false;
  // The order in which the file stores the three arrays.
  TEntityRec* const arrays[] = {Groups, Teachers, Rooms};
  const int counts[] = {GroupCount, TeacherCount, RoomCount};
  for (int k = 0; k < 3; ++k) {
    if (!ReadEntities(arrays[k], counts[k])) return false;
    CleanAvailability(arrays[k], counts[k], arrays[k] == Rooms);
  }
  if (!ReadAssignments()) return false;
  CleanAssignmentLines();
  if (DetectHalfSlots() != 0) HalfHourMode = 1;
  NotePreferenceMacros();
  if (!ReadArray(TeacherAssignments, TeacherAssignmentCount)) return false;
  CleanTeacherAssignmentRows();
  // Earlier versions store no department lines here, so reading any would eat into the connection
  // table.
  if (Since('L')) {
    if (!ReadArray(DepartmentLines, DepartmentLineCount)) return false;
    RecountDepartmentLines();
  }
  return ReadConnections();
}

TFileFailure TFullBody::Read() {
  if (!ReadData()) return TFileFailure::Incompatible;
  TFileFailure failure = SkipGrids();
  if (failure != TFileFailure::None) return failure;
  if (!ReadArray(DataComment, CommentBytes) || !ReadArray(Sessions, LastSession + 1))
    return TFileFailure::Incompatible;
  // Has to come before ReadGrids, which takes its row length from HalfHourMode.
  NoteHalfHourSessions();
  if ((failure = ReadGrids()) != TFileFailure::None) return failure;
  // Noted before the rings are repaired and the sessions entered, so that TellTakenOutLessons gets
  // the placements as the file had them.
  const std::vector<TStoredPlacement> stored = StoredPlacements();
  RepairRings();
  ZeroUsedCounts();
  EnterSessions(TEntryRule::ProjectFile);
  if (!ReadArray(SolutionComment, CommentBytes) || !ReadFreeTexts())
    return TFileFailure::Incompatible;
  TerminateComments();
  // Read before the entity comments, so that a comment stored in the project file itself wins over
  // the companion's.
  ReadCompanionComments(path_);
  if (!ReadEntityComments()) return TFileFailure::Incompatible;
  EnterTeacherDepartments(true);
  EnterFreeTextLines();
  TellTakenOutLessons(stored, TEntryRule::ProjectFile);
  return TFileFailure::None;
}

}  // namespace

TFileFailure ReadFullBody(TFileReader& file, char version, const std::string& path) {
  return TFullBody(file, version, path).Read();
}
