/*
 * Turns the stored bytes of old project records into current ones, field by field at fixed
 * offsets. The size functions tell the reader how many bytes to fetch, and the Convert functions
 * rely on exactly that many. Each converter first clears its record and sets the defaults, so that
 * fields an old layout lacks end up defined. Assignment lines share one routine driven by a table
 * of offsets, while entities have a function for each family of versions.
 */
#include "storage/legacy_records.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/model.h"
#include "storage/code_lookup.h"
#include "storage/stored_record.h"

namespace {

// Where the fields of an assignment line lie in each older layout; -1: not
// stored. An hours width of 0 is one byte holding the number.
struct TLineLayout {
  // The tables below fill these members by position, so a new member must be added to each of them
  // in the same place.
  std::size_t bytes;
  int hours, hoursWidth, sessions, sessionsWidth, pupils, type, connection, flexConnection, marker,
      flexLevel, connSessions, conditions;
};

constexpr TLineLayout LinesTo8 = {42, 20, 0, 21, 8, 29, 31, 32, -1, -1, -1, 34, -1};
constexpr TLineLayout Lines9A = {100, 20, 4, 24, 15, 39, 41, 42, -1, -1, -1, 44, 59};
constexpr TLineLayout LinesB = {102, 20, 4, 24, 15, 40, 42, 44, -1, -1, -1, 46, 61};
constexpr TLineLayout LinesC = {102, 21, 4, 25, 15, 40, 42, 44, -1, -1, -1, 46, 61};
constexpr TLineLayout LinesD = {106, 21, 4, 25, 15, 40, 42, 44, -1, 46, 48, 50, 65};
constexpr TLineLayout LinesEG = {136, 21, 4, 25, 29, 54, 56, 58, 60, 62, 64, 66, 95};

// Tested in rising order, each bound catching what the earlier ones left: '9' and 'A' share a
// layout, and 'E' to 'G' fall through to the last.
const TLineLayout& LineLayout(char version) {
  if (version <= '8') return LinesTo8;
  if (version <= 'A') return Lines9A;
  if (version == 'B') return LinesB;
  if (version == 'C') return LinesC;
  if (version == 'D') return LinesD;
  return LinesEG;
}

// 0 is a valid index, so the references need NoneId to count as empty.
void EmptyLine(TAssignmentRec& a) {
  std::memset(&a, 0, sizeof a);
  a.Id = a.Subject = a.Group = a.Teacher = a.Room = a.Activity = NoneId;
  a.Connection = a.FlexConnection = a.FlexLevel = NoneId;
}

void FillLine(const TStoredRecord& in, const TLineLayout& l, TAssignmentRec& a) {
  // In this layout a byte of 12 becomes the text "12".
  if (l.hoursWidth == 0)
    std::snprintf(a.Hours, sizeof a.Hours, "%d", in.Byte(l.hours));
  else
    in.CopyText(a.Hours, l.hours, l.hoursWidth);
  in.CopyText(a.Sessions, l.sessions, l.sessionsWidth);
  a.Pupils = in.Short(l.pupils);
  a.Type = static_cast<char>(in.Byte(l.type));
  a.Connection = in.Short(l.connection);
  // A field that is not stored keeps what EmptyLine gave it: NoneId for the two references, 0 for
  // the marker.
  if (l.flexConnection >= 0) a.FlexConnection = in.Short(l.flexConnection);
  if (l.marker >= 0) a.Reserved = in.Byte(l.marker);  // the byte at offset 114
  if (l.flexLevel >= 0) a.FlexLevel = in.Short(l.flexLevel);
  // Uses the width of Sessions for both texts: in the last layout, 66 + 29 = 95 is where the
  // conditions begin.
  in.CopyText(a.ConnSessions, l.connSessions, l.sessionsWidth);
  if (l.conditions >= 0) in.CopyText(a.Conditions, l.conditions, 41);
}

// The two numbers an old entity packs into 16 bits.
void Unpack(uint16_t packed, TEntityRec& e) {
  // 518 = 2 x 256 + 6 gives a maximum of 6 and a minimum of 2.
  e.MaxPerDay = packed % 256;
  e.MinPerDay = packed / 256;
}

void ConvertEntityTo9(const TStoredRecord& in, TEntityRec& e) {
  in.Copy(e.Name, 0, 20);
  in.Copy(e.Abbrev, 21, 4);
  Unpack(in.Word(26), e);
}

void ConvertEntityAB(const TStoredRecord& in, TEntityRec& e) {
  in.Copy(e.Name, 0, 40);
  in.Copy(e.Abbrev, 41, 4);
  Unpack(in.Word(46), e);
  in.Copy(e.Conditions, 49, 41);
}

void ConvertEntityCG(const TStoredRecord& in, TEntityArray array, TEntityRec& e) {
  e.LineNo = in.Short(0);
  in.Copy(e.Name, 2, 40);
  in.Copy(e.Abbrev, 43, 4);
  Unpack(in.Word(48), e);
  // Text is full length except for rooms, Conditions only for groups; the others take just 4
  // characters.
  in.Copy(e.Text, 50, array == TEntityArray::Rooms ? 4 : 41);
  in.Copy(e.Conditions, 92, array == TEntityArray::Groups ? 41 : 4);
}

}  // namespace

// 26 bytes are a 21-byte name and a 5-byte abbreviation; 27 add the weighting. Long names make it
// 41 + 5 + 1 = 47, a 9-byte second abbreviation 56, and three 4-byte integers 68.
std::size_t LegacySubjectBytes(char version, bool shortNames) {
  if (version <= '4') return 26;
  if (version <= 'B') return shortNames ? 27 : 47;
  return version == 'C' ? 56 : 68;
}

std::size_t LegacyEntityBytes(char version) {
  if (version <= '9') return 37;
  if (version == 'A') return 98;
  return version == 'B' ? 100 : 144;
}

std::size_t LegacyAssignmentBytes(char version) { return LineLayout(version).bytes; }

void ConvertLegacySubject(const unsigned char* stored, std::size_t size, int i,
                          TSubjectNameRec& s) {
  const TStoredRecord in(stored, size);
  std::memset(&s, 0, sizeof s);
  s.Id = i;
  // Defaults for the layouts that end before these fields.
  s.Weighting = 1;
  s.BackColor = DefaultColor(i);
  s.FillStyle = 4;
  const std::size_t nameWidth = size == 26 || size == 27 ? 21 : 41;
  in.Copy(s.Name, 0, nameWidth);
  in.Copy(s.Abbrev, nameWidth, 5);
  if (size == 26) return;
  std::size_t next = nameWidth + 5;
  if (size >= 56) {
    in.Copy(s.Abbrev8, next, 9);
    next += 9;
  }
  // The weighting follows the last text: at offset 46 in a 47-byte record, at 55 in the longer
  // ones.
  s.Weighting = in.Byte(next);
  if (size < 68) return;
  s.BackColor = in.Int(56);
  s.FillStyle = in.Int(60);
  s.FontColor = in.Int(64);
}

void ConvertLegacyEntity(const unsigned char* stored, char version, TEntityArray array, int i,
                         TEntityRec& e) {
  const TStoredRecord in(stored, LegacyEntityBytes(version));
  // Clearing the record would drop the handle and with it the grid block, so it is carried across.
  const THandle grid = e.Occupancy;
  std::memset(&e, 0, sizeof e);
  e.Occupancy = grid;
  e.Id = i;
  if (version <= '9')
    ConvertEntityTo9(in, e);
  else if (version <= 'B')
    ConvertEntityAB(in, e);
  else
    ConvertEntityCG(in, array, e);
}

void ConvertLegacyAssignment(const unsigned char* stored, char version, int i, TAssignmentRec& a) {
  const TLineLayout& layout = LineLayout(version);
  const TStoredRecord in(stored, layout.bytes);
  EmptyLine(a);
  a.Id = i;
  in.Copy(a.SubjectCode, 0, 5);
  in.Copy(a.GroupCode, 5, 5);
  in.Copy(a.TeacherCode, 10, 5);
  in.Copy(a.RoomCodes[0], 15, 5);
  FillLine(in, layout, a);
  // Version 'D' has one connection number and marks with 'F' that it is a flexible one. It moves
  // to its own field, since a line must not appear in both.
  if (version == 'D' && a.Reserved == 'F') {
    a.FlexConnection = a.Connection;
    a.Connection = NoneId;
  }
}

void ConvertLegacyTeacherRow(const unsigned char* stored, int i, TTeacherAssignmentRec& r) {
  const TStoredRecord in(stored, LegacyTeacherRowBytes);
  std::memset(&r, 0, sizeof r);
  r.Id = i;
  r.Subject = NoneId;
  for (int& t : r.Teachers) t = NoneId;
  // The row is a subject code of 5 bytes, level 6, course 4, ten teacher codes of 5 and two runs
  // of ten bytes: 85 in all.
  const int subject = FindStoredSubject(reinterpret_cast<const char*>(stored), 5);
  // An unknown subject leaves the code empty and the reference NoneId.
  if (subject >= 0 && subject < SubjectNameCapacity) {
    std::memcpy(r.SubjectCode, SubjectNames[subject].Abbrev, sizeof r.SubjectCode);
    r.Subject = subject;
  }
  in.Copy(r.Level, 5, 6);
  in.Copy(r.Course, 11, 4);
  for (int p = 0; p < 10; ++p) {
    const int t = FindStoredEntity(Teachers, reinterpret_cast<const char*>(stored) + 15 + 5 * p, 5);
    // An unknown teacher leaves a gap at p; later ones do not move up, so codes, references and
    // both counts stay in step.
    if (!IsRealTeacher(t)) continue;
    // One byte less than the field, so the zero from the clearing ends the text.
    std::memcpy(r.TeacherCodes[p], Teachers[t].Abbrev, sizeof r.TeacherCodes[p] - 1);
    r.Teachers[p] = t;
    r.GroupsPerTeacher[p] = in.Byte(65 + p);
    r.Used[p] = in.Byte(75 + p);
  }
}
