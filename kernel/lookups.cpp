/*
 * Searches entities, subjects and assignment lines from index 0 upwards, so the first match wins,
 * and returns its Id or NoneId. Entity codes are compared exactly and then as wildcard patterns,
 * which answer ChooseId; line lookups compare the resolved references of a line with three codes.
 * The caller of an entity lookup must first point EntityLookupCount to the count of the array it
 * passes.
 */
#include "kernel/lookups.h"

#include <algorithm>
#include <cstring>

#include "kernel/model.h"
#include "kernel/text_helpers.h"

namespace {

bool IsEmpty(const char* code) { return !code || !code[0]; }

// A record field of width bytes may fill its width without a terminator.
template <size_t Width>
bool FieldEquals(const char (&field)[Width], const char* code) {
  // The length is capped at the field's width, so a 5-byte field filled with ABCDE equals the code
  // ABCDE but not ABCDEF.
  const size_t n = strnlen(field, Width);
  return code && std::strlen(code) == n && std::memcmp(field, code, n) == 0;
}

// How many records of an entity array may be read: the lookup count, kept
// inside the array it is used with.
int EntityRecordsToRead(const TEntityRec* records) {
  if (!records || !EntityLookupCount) return 0;
  // A negative count reads nothing. The limits below apply by array identity; another array is
  // read up to the count as it stands.
  int count = std::max(*EntityLookupCount, 0);
  if (records == Teachers) count = std::min(count, TeacherCapacity);
  if (records == Groups) count = std::min(count, GroupCapacity);
  if (records == Rooms) count = std::min(count, RoomCapacity);
  return count;
}

// A line's reference answers a code: NoneId an empty code, a value beyond
// the array (ChooseId among them) any code, a real index its record's Abbrev.
template <typename Rec>
bool ReferenceMatches(int ref, const Rec* records, int capacity, const char* code) {
  if (ref == NoneId) return IsEmpty(code);
  // The second test keeps ChooseId from being used as an index even where the capacity is larger.
  if (ref >= capacity || ref >= ChooseId) return true;
  if (ref < 0 || !records) return false;
  return FieldEquals(records[ref].Abbrev, code);
}

bool LineMatches(const TAssignmentRec& line, const char* subjectCode, const char* groupCode,
                 const char* teacherCode) {
  return ReferenceMatches(line.Subject, SubjectNames, SubjectNameCapacity, subjectCode) &&
         ReferenceMatches(line.Group, Groups, GroupCapacity, groupCode) &&
         ReferenceMatches(line.Teacher, Teachers, TeacherCapacity, teacherCode);
}

int AssignmentLinesToRead() {
  return Assignments ? std::clamp(AssignmentCount, 0, AssignmentCapacity) : 0;
}

}  // namespace

// The exact pass covers all records before the wildcard pass starts, so a code that names a later
// record is not taken as a pattern for an earlier one. skipIndex leaves a record out of the exact
// pass only; -1 leaves out none.
int FindEntityByAbbrev(const TEntityRec* records, const char* abbrev, int skipIndex) {
  if (IsEmpty(abbrev)) return NoneId;
  const int count = EntityRecordsToRead(records);
  for (int i = 0; i < count; ++i)
    if (i != skipIndex && FieldEquals(records[i].Abbrev, abbrev)) return records[i].Id;
  // One byte more than the field, for the terminator that a full field lacks.
  char own[sizeof records->Abbrev + 1];
  for (int i = 0; i < count; ++i) {
    CopyField(own, sizeof own, records[i].Abbrev);
    if (WildcardMatch(abbrev, own, 0)) return ChooseId;
  }
  return NoneId;
}

int FindSubjectByAbbrev(const char* abbrev, int skipIndex) {
  if (IsEmpty(abbrev) || !SubjectNames) return NoneId;
  const int count = std::clamp(SubjectNameCount, 0, SubjectNameCapacity);
  for (int i = 0; i < count; ++i)
    if (i != skipIndex && FieldEquals(SubjectNames[i].Abbrev, abbrev)) return SubjectNames[i].Id;
  return NoneId;
}

// A line of the given connection is preferred; without one, the first line that matches the three
// codes in another connection, or in none, is returned.
int FindAssignmentWithConnection(const char* subjectCode, const char* groupCode,
                                 const char* teacherCode, short connection) {
  const int count = AssignmentLinesToRead();
  for (int i = 0; i < count; ++i) {
    const TAssignmentRec& line = Assignments[i];
    if (line.Connection == connection && LineMatches(line, subjectCode, groupCode, teacherCode))
      return line.Id;
  }
  return FindAssignment(subjectCode, groupCode, teacherCode);
}

int FindAssignment(const char* subjectCode, const char* groupCode, const char* teacherCode) {
  const int count = AssignmentLinesToRead();
  for (int i = 0; i < count; ++i)
    if (LineMatches(Assignments[i], subjectCode, groupCode, teacherCode)) return Assignments[i].Id;
  return NoneId;
}
