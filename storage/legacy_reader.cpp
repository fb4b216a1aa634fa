/*
 * Reads the body of an old project file into the model, using counts that ApplyLegacyHeader has
 * already set. Next brings one stored record at a time into a shared buffer, and the converters
 * turn it into a current record by version. Subjects, groups, teachers and rooms come before the
 * assignment lines and teacher rows, because those name them by codes that are looked up in the
 * filled arrays. Texts are converted to the Windows character set only after the lookups, and the
 * teacher departments are entered last.
 */
#include "storage/legacy_reader.h"

#include <cstring>
#include <vector>

#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/window_services.h"
#include "storage/code_lookup.h"
#include "storage/file_header.h"
#include "storage/file_io.h"
#include "storage/legacy_records.h"
#include "storage/old_texts.h"
#include "storage/record_cleanup.h"
#include "storage/settings.h"
#include "storage/side_tables.h"

namespace {

constexpr int CommentBytes = 1200;
constexpr int ColourEntryBytes = 16;

// What ReadEntities needs to treat the three arrays alike. gridInts is the size of one occupancy
// grid in ints; rooms have RoomLayers times as many as the others. memoryPlace goes into the
// out-of-memory message.
struct TArrayInfo {
  TEntityRec* records;
  int count;
  TEntityArray kind;
  int gridInts;
  const char* memoryPlace;
};

class TLegacyBody {
 public:
  // The length is tested first, since a signature may be too short to have an eleventh character.
  TLegacyBody(TFileReader& file, const TFileHeader& header)
      : file_(file), version_(header.Version), shortNames_(header.Signature.size() > 10 &&
                                                           header.Signature[10] == '0') {}
  TFileFailure Read();

 private:
  TFileReader& file_;
  const char version_;
  const bool shortNames_;
  // Holds the latest record only: the following Next overwrites it, so convert before reading on.
  std::vector<unsigned char> stored_;

  bool Next(std::size_t bytes);
  bool ReadSubjects();
  TFileFailure ReadEntities(const TArrayInfo& info);
  TFileFailure ReadAvailability(const TArrayInfo& info, TEntityRec& e);
  bool ReadAssignments();
  bool ReadTeacherRows();
  bool ReadColours();
  TFileFailure ReadData();
};

// The next stored record into stored_.
bool TLegacyBody::Next(std::size_t bytes) {
  stored_.resize(bytes);
  return file_.Read(stored_.data(), bytes);
}

bool TLegacyBody::ReadSubjects() {
  // ConvertLegacySubject tells the layouts apart by this size alone.
  const std::size_t bytes = LegacySubjectBytes(version_, shortNames_);
  for (int i = 0; i < SubjectNameCount; ++i) {
    if (!Next(bytes)) return false;
    ConvertLegacySubject(stored_.data(), bytes, i, SubjectNames[i]);
  }
  return true;
}

// The grid the model gave the entity is used again; one is made only for a
// record without.
bool ClearGrid(TEntityRec& e, int ints) {
  if (!GridOf(e)) e.Occupancy = NewHandleBlock(sizeof(int) * ints);
  int* grid = GridOf(e);
  // Still no grid after the allocation means that memory ran out; the caller reports it.
  if (!grid) return false;
  std::fill(grid, grid + ints, -1);
  return true;
}

// Versions up to '8' keep one character per hour: it fills both halves.
void SpreadHours(const unsigned char* hours, char* availability) {
  for (int d = 0; d < DayCount; ++d)
    for (int h = 0; h < HourCount; ++h) {
      // With 6 hours a day, day 1 and hour 2 give slot 1 x 12 + 4 = 16, so slots 16 and 17 both
      // take stored character 8.
      const int slot = d * HourCount * 2 + h * 2;
      availability[slot] = availability[slot + 1] = static_cast<char>(hours[d * HourCount + h]);
    }
}

TFileFailure TLegacyBody::ReadAvailability(const TArrayInfo& info, TEntityRec& e) {
  // Slots past the stored days and hours keep this '.', as the file gives only DayCount x
  // HourCount hours.
  std::memset(e.Availability, '.', sizeof e.Availability);
  if (!ClearGrid(e, info.gridInts)) {
    ShowOutOfMemory(info.memoryPlace);
    return TFileFailure::OutOfMemory;
  }
  // 5 days of 6 hours take 30 bytes up to version '8' and 60 from '9' on, one for each half hour.
  const bool perHour = version_ <= '8';
  if (!Next(static_cast<std::size_t>(DayCount * HourCount * (perHour ? 1 : 2))))
    return TFileFailure::Incompatible;
  if (!perHour) {
    std::memcpy(e.Availability, stored_.data(), stored_.size());
    return TFileFailure::None;
  }
  // Names of these versions are not kept; teachers alone hold on to theirs.
  if (info.kind != TEntityArray::Teachers) std::memset(e.Name, 0, sizeof e.Name);
  SpreadHours(stored_.data(), e.Availability);
  return TFileFailure::None;
}

TFileFailure TLegacyBody::ReadEntities(const TArrayInfo& info) {
  const std::size_t bytes = LegacyEntityBytes(version_);
  for (int i = 0; i < info.count; ++i) {
    if (!Next(bytes)) return TFileFailure::Incompatible;
    ConvertLegacyEntity(stored_.data(), version_, info.kind, i, info.records[i]);
  }
  // A second pass, because the file stores all records of an array first and their availabilities
  // after them, in the same order.
  for (int i = 0; i < info.count; ++i) {
    TEntityRec& e = info.records[i];
    // Comes before DeriveGroupParts, which builds the parts from the abbreviation only if this has
    // set none.
    if (info.kind == TEntityArray::Groups && version_ == '9') SplitGroupNameOf9(e);
    // The limits unpacked from a version '2' record are replaced by the defaults of the header.
    if (info.kind == TEntityArray::Teachers && version_ == '2') {
      e.MaxPerDay = DefaultMaxPerDay;
      e.MinPerDay = DefaultMinPerDay;
    }
    const TFileFailure failure = ReadAvailability(info, e);
    if (failure != TFileFailure::None) return failure;
    if (info.kind == TEntityArray::Groups) DeriveGroupParts(e);
  }
  return TFileFailure::None;
}

// Takes the codes as stored, so both they and the abbreviations they are compared with must still
// be in the file's character set. Only the first room code is looked up.
void LookUpCodes(TAssignmentRec& a) {
  a.Subject = FindStoredSubject(a.SubjectCode, sizeof a.SubjectCode);
  a.Group = FindStoredEntity(Groups, a.GroupCode, sizeof a.GroupCode);
  a.Teacher = FindStoredEntity(Teachers, a.TeacherCode, sizeof a.TeacherCode);
  a.Room = FindStoredEntity(Rooms, a.RoomCodes[0], sizeof a.RoomCodes[0]);
}

void NoteLineFlags(const TAssignmentRec& a) {
  if (a.Room == ChooseId) HasRoomLists = 1;
  if (a.Teacher == ChooseId) HasUndeterminedTeachers = 1;
  if (a.FlexConnection < ChooseId) HasFlexibleConnections = 1;
}

bool TLegacyBody::ReadAssignments() {
  const std::size_t bytes = LegacyAssignmentBytes(version_);
  for (int i = 0; i < AssignmentCount; ++i) {
    if (!Next(bytes)) return false;
    TAssignmentRec& a = Assignments[i];
    ConvertLegacyAssignment(stored_.data(), version_, i, a);
    LookUpCodes(a);
    if (version_ == '9') RaiseDayDigits(a.Conditions);
    NoteLineFlags(a);
  }
  return true;
}

// Needs subjects and teachers in place, as the conversion looks both up.
bool TLegacyBody::ReadTeacherRows() {
  for (int i = 0; i < TeacherAssignmentCount; ++i) {
    if (!Next(LegacyTeacherRowBytes)) return false;
    ConvertLegacyTeacherRow(stored_.data(), i, TeacherAssignments[i]);
  }
  return true;
}

// The colours of the connections; their other fields start empty.
bool TLegacyBody::ReadColours() {
  for (int k = 0; k < ConnectionTableSize; ++k) {
    // Before 'D' no colours are stored, but the loop still runs to empty every entry.
    if (version_ >= 'D' && !Next(ColourEntryBytes)) return false;
    TConnectionRec& c = Connections[k];
    // Skips the first 4 bytes of the entry and writes 12 from BackColor on, so the fields right
    // behind BackColor are filled too and their order in TConnectionRec matters.
    if (version_ >= 'D') std::memcpy(&c.BackColor, stored_.data() + 4, 12);
    FreeHandleBlock(c.Members);
    FreeHandleBlock(c.Grid);
    c.Kind = c.Rows = c.Columns = 0;
  }
  return true;
}

TFileFailure TLegacyBody::ReadData() {
  if (!ReadSubjects()) return TFileFailure::Incompatible;
  // The stored order of the arrays, which the reads must follow.
  const TArrayInfo arrays[] = {
      {Groups, GroupCount, TEntityArray::Groups, SlotsPerWeek, "EN LEER 2"},
      {Teachers, TeacherCount, TEntityArray::Teachers, SlotsPerWeek, "EN LEER 4"},
      {Rooms, RoomCount, TEntityArray::Rooms, SlotsPerWeek * RoomLayers, "EN LEER 6"}};
  for (const TArrayInfo& info : arrays) {
    const TFileFailure failure = ReadEntities(info);
    if (failure != TFileFailure::None) return failure;
  }
  if (!ReadAssignments()) return TFileFailure::Incompatible;
  // Can only switch the mode on; a mode set by the header stays.
  if (DetectHalfSlots() != 0) HalfHourMode = 1;
  NotePreferenceMacros();
  return TFileFailure::None;
}

TFileFailure TLegacyBody::Read() {
  const TFileFailure failure = ReadData();
  if (failure != TFileFailure::None) return failure;
  // Digits sort before letters, so '4' and later takes in all lettered versions, while 'A' and
  // later leaves the digits out.
  if (version_ >= 'A' && !ReadTeacherRows()) return TFileFailure::Incompatible;
  if (version_ >= '4' && !file_.Read(DataComment, CommentBytes)) return TFileFailure::Incompatible;
  if (!ReadColours()) return TFileFailure::Incompatible;
  TerminateComments();
  // Must wait until all codes are looked up: converting one side earlier would make codes with
  // accented letters miss their match.
  if (version_ <= 'A') OemToAnsiAll();
  // Line numbers are stored in the entity records only from 'C' on; older files get them from the
  // record order.
  if (version_ <= 'B') RenumberEntityLines();
  EnterTeacherDepartments(false);
  return TFileFailure::None;
}

}  // namespace

TFileFailure ReadLegacyBody(TFileReader& file, const TFileHeader& header) {
  return TLegacyBody(file, header).Read();
}
