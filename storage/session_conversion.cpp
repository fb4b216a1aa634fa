/*
 * Turns one session stored in an older file layout into a TSessionRec. FileVersion, a character
 * whose ASCII order is the order of the layouts, chooses the byte count and the field order. The
 * bytes are parsed into a TOldSession, whose text codes are then looked up in the model and whose
 * numbers are copied. The subjects, groups, teachers, rooms and assignment lines must therefore be
 * in the model before sessions are converted.
 */
#include <cstring>
#include <vector>

#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "storage/code_lookup.h"
#include "storage/file_io.h"
#include "storage/old_texts.h"
#include "storage/solution_file.h"
#include "storage/stored_record.h"

namespace {

// The order is part of the 'E' layout: ReadFromE finds code c at byte 5 * c, so kReRoom, 8, starts
// at 40. LookUp also relies on kSubject to kChosenRoom being the first six.
enum TCode { kSubject, kGroup, kTeacher, kChosenTeacher, kRoom, kChosenRoom,
             kReGroup, kReTeacher, kReRoom, kCodeCount };

// An old session in the fields every layout shares, with the defaults of
// the fields a layout lacks.
struct TOldSession {
  // Five stored characters and room for a terminator; a code the layout lacks stays empty.
  char codes[kCodeCount][6] = {};
  int next = 0, flags = 0, start = 0, length = 0, pupils = 0, type = 0;
  // CopyFields writes these over what EmptySession set, so the defaults in both places must agree.
  int connection = NoneId, offset = 0, unitIndex = 0, unitCount = 1, block = NoneId;
  int flexLevel = NoneId, flexConnection = NoneId, marker = 0;
  int split = 0, gridRow = 0, gridColumn = 0;
};

// Reads the fields of a layout in their order.
class TCursor {
 public:
  TCursor(const unsigned char* bytes, std::size_t size) : in_(bytes, size) {}
  void Code(TOldSession& s, TCode c) { in_.CopyTextInto(s.codes[c], 6, Take(5), 5); }
  int Short() { return in_.Short(Take(2)); }
  int Byte() { return in_.Byte(Take(1)); }
  void Skip() { Take(1); }

 private:
  TStoredRecord in_;
  std::size_t at_ = 0;
  // Returns the offset before the step: the first Take(5) gives 0 and leaves at_ at 5. The calls
  // must therefore come in file order.
  std::size_t Take(std::size_t n) { return (at_ += n) - n; }
};

// Up to '8', five codes of 5 bytes and 8 bytes of numbers make 33. 'B' and 'C' occupy 48 bytes, of
// which the cursor takes 46; the last two must still be read from the file to reach the next
// session.
std::size_t StoredBytes(char version) {
  if (version <= '8') return 33;
  if (version == '9') return 34;
  if (version == 'A') return 39;
  if (version <= 'C') return 48;
  return version == 'D' ? 68 : 78;
}

void ReadCodes(TCursor& in, TOldSession& s, char version) {
  const bool chosenTeacher = version >= 'A';
  for (TCode c : {kSubject, kGroup, kTeacher}) in.Code(s, c);
  // This code stands between teacher and room, so reading it for an older version would shift all
  // the fields after it.
  if (chosenTeacher) in.Code(s, kChosenTeacher);
  in.Code(s, kRoom);
  in.Code(s, kChosenRoom);
  if (version >= 'D')
    for (TCode c : {kReGroup, kReTeacher, kReRoom}) in.Code(s, c);
}

// Versions '4' to '8' kept whole hours in bytes.
void ReadTo9(TCursor& in, TOldSession& s, char version) {
  s.next = in.Short();
  s.flags = in.Byte();
  if (version <= '8') {
    const int start = in.Byte();
    // A stored 9 becomes 18 half hours. 0xFF becomes -1 and must be caught before the doubling,
    // which would make it 510.
    s.start = start == 0xFF ? -1 : 2 * start;
    s.length = 2 * in.Byte();
  } else {
    s.start = in.Short();
    s.length = in.Byte();
  }
  s.pupils = in.Short();
  s.type = in.Byte();
}

void ReadBC(TCursor& in, TOldSession& s) {
  s.next = in.Short();
  in.Skip();
  s.flags = in.Byte();
  s.start = in.Short();
  s.length = in.Byte();
  s.pupils = in.Short();
  s.type = in.Byte();
  s.connection = in.Short();
  s.unitIndex = in.Short();
  s.block = in.Short();
}

void ReadD(TCursor& in, TOldSession& s) {
  // The nine codes end at byte 45, and this skip brings next to 46. The other skips also pass
  // single bytes that no field takes; dropping one would misread the fields behind it.
  in.Skip();
  s.next = in.Short();
  in.Skip();
  s.flags = in.Byte();
  s.start = in.Short();
  s.length = in.Byte();
  s.pupils = in.Short();
  in.Skip();
  s.type = in.Byte();
  in.Skip();
  s.connection = in.Short();
  s.unitIndex = in.Short();
  s.block = in.Short();
  in.Skip();
  s.marker = in.Byte();
  s.flexLevel = in.Short();
}

// Fixed offsets replace the cursor. The field offset at byte 60 pushes unitIndex to 62, while 'D'
// has it at 60, so the two layouts cannot share a reader.
void ReadFromE(const TStoredRecord& in, TOldSession& s) {
  for (int c = 0; c < kCodeCount; ++c) in.CopyTextInto(s.codes[c], 6, 5 * c, 5);
  s.next = in.Short(46), s.flags = in.Byte(48), s.start = in.Short(50), s.length = in.Byte(52);
  s.pupils = in.Short(54), s.type = in.Byte(56), s.connection = in.Short(58);
  s.offset = in.Short(60), s.unitIndex = in.Short(62), s.unitCount = in.Short(64);
  s.block = in.Short(66), s.flexLevel = in.Short(70), s.flexConnection = in.Short(72);
  s.split = in.Byte(74), s.gridRow = in.Byte(75), s.gridColumn = in.Byte(76);
}

void Parse(const std::vector<unsigned char>& stored, char version, TOldSession& s) {
  if (version >= 'E') return ReadFromE(TStoredRecord(stored.data(), stored.size()), s);
  TCursor in(stored.data(), stored.size());
  // Leaves the cursor just behind the codes, at byte 25, 30 or 45, where the number readers go on.
  ReadCodes(in, s, version);
  if (version <= 'A') return ReadTo9(in, s, version);
  if (version <= 'C') return ReadBC(in, s);
  ReadD(in, s);
}

int Entity(const TEntityRec* array, char* code) {
  return FindStoredEntity(array, TrimRight(code), 5);
}

void LookUp(TOldSession& s, char version, TSessionRec& r) {
  // Codes before 'B' are in the OEM character set and must be converted before the first search.
  // The three reassigned codes are empty in these versions and need no conversion.
  if (version < 'B')
    for (int c = kSubject; c <= kChosenRoom; ++c) OemFieldToAnsi(s.codes[c], 6);
  // From 'B' on the session stores its connection, which takes part in the search; earlier layouts
  // have just the three codes to go by.
  r.Assignment = version >= 'B'
      ? FindAssignmentWithConnection(s.codes[kSubject], s.codes[kGroup], s.codes[kTeacher],
                                     static_cast<short>(s.connection))
      : FindAssignment(s.codes[kSubject], s.codes[kGroup], s.codes[kTeacher]);
  r.Subject = FindSubjectByAbbrev(s.codes[kSubject], -1);
  r.Group = Entity(Groups, s.codes[kGroup]);
  r.ReassignedGroup = Entity(Groups, s.codes[kReGroup]);
  r.Teacher = Entity(Teachers, s.codes[kTeacher]);
  r.ReassignedTeacher = Entity(Teachers, s.codes[kReTeacher]);
  r.ChosenTeacher = r.SavedTeacher = Entity(Teachers, s.codes[kChosenTeacher]);
  r.Room = Entity(Rooms, s.codes[kRoom]);
  r.ReassignedRoom = Entity(Rooms, s.codes[kReRoom]);
  r.ChosenRoom = r.SavedRoom = Entity(Rooms, s.codes[kChosenRoom]);
}

void CopyFields(const TOldSession& s, TSessionRec& r) {
  r.Next = s.next, r.Flags = static_cast<uint8_t>(s.flags), r.Start = s.start;
  r.Length = static_cast<uint8_t>(s.length), r.Pupils = s.pupils;
  r.Type = static_cast<char>(s.type), r.Connection = static_cast<int16_t>(s.connection);
  r.Offset = static_cast<int16_t>(s.offset), r.UnitIndex = static_cast<int16_t>(s.unitIndex);
  r.UnitCount = static_cast<int16_t>(s.unitCount), r.Block = static_cast<int16_t>(s.block);
  r.FlexConnection = static_cast<int16_t>(s.flexConnection);
  r.FlexLevel = static_cast<int16_t>(s.flexLevel);
  r.Split = static_cast<uint8_t>(s.split), r.GridRow = static_cast<uint8_t>(s.gridRow);
  r.GridColumn = static_cast<uint8_t>(s.gridColumn);
}

void EmptySession(TSessionRec& r) {
  std::memset(&r, 0, sizeof r);
  r.Connection = r.FlexConnection = r.FlexLevel = r.Block = NoneId;
  r.UnitCount = 1;
}

}  // namespace

bool ConvertSessionRecord(TSessionRec& r, TFileReader& file) {
  const char version = FileVersion;
  // Emptied before the read, so a file that ends too soon returns false with an empty session in
  // r.
  EmptySession(r);
  std::vector<unsigned char> stored(StoredBytes(version));
  if (!file.Read(stored.data(), stored.size())) return false;
  TOldSession s;
  Parse(stored, version, s);
  // Must come before LookUp, which searches by the connection: a stored 0 or 1000 becomes NoneId.
  // From 'E' on the stored value is taken as it is.
  if (version >= 'B' && version <= 'D' && (s.connection < 1 || s.connection > 999))
    s.connection = NoneId;
  LookUp(s, version, r);
  CopyFields(s, r);
  const TAssignmentRec* line = AssignmentAt(r.Assignment);
  // These layouts store no connection, so the line found supplies it. This has to follow
  // CopyFields, which has just written NoneId there.
  if (version < 'B' && line && r.Assignment < AssignmentCount) r.Connection = line->Connection;
  // 'D' has one connection field for both kinds, and the marker 'F' says it holds the flexible
  // one: a stored 12 ends as FlexConnection 12 with Connection NoneId. The line has already been
  // searched for with 12.
  if (version == 'D' && s.marker == 'F') {
    r.FlexConnection = static_cast<int16_t>(s.connection);
    r.Connection = NoneId;
  }
  return true;
}
