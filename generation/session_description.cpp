/*
 * Lays out a session's fields as one line of text at fixed columns. DescribeSession blanks the
 * buffer first, then writes each field at its column, and a field with nothing to show leaves its
 * blanks.
 */
#include "generation/session_description.h"

#include <cstring>
#include <initializer_list>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/text_helpers.h"
#include "platform/text/numbers.h"

namespace {

constexpr int BlankWidth = 31;

// The first real candidate wins, so the list order is the order of preference: reassigned, own,
// then, for teachers and rooms, chosen.
void PutAbbrev(char* buffer, int column, const TEntityRec* array, bool (*isReal)(int),
               std::initializer_list<int> candidates) {
  for (int i : candidates)
    if (isReal(i)) {
      PutTextAt(buffer, FieldText(array[i].Abbrev).c_str(), column);
      return;
    }
}

// With 2 slots per unit, a Length of 3 prints 1.5. A Length of 2 or less counts the units from
// this one on instead: UnitCount 3 and UnitIndex 1 give 4 slots, printed as 2.0.
void PutLength(char* buffer, const TSessionRec& s) {
  const int u = UnitSlots();
  const int span = s.Length > u ? s.Length : (s.UnitCount - s.UnitIndex) * u;
  if (span > 0) PutTextAt(buffer, FormatC("%1.1f", static_cast<double>(span) / u).c_str(), 20);
}

void PutConnection(char* buffer, const TSessionRec& s) {
  const int connection = s.FlexConnection != NoneId ? s.FlexConnection : s.Connection;
  if (connection != NoneId) PutTextAt(buffer, FormatC("%d", connection).c_str(), 28);
}

}  // namespace

char* DescribeSession(const TSessionRec& s, char* buffer) {
  buffer[0] = '\0';
  if (s.Assignment == NoneId) return buffer;
  // Zeros after the blanks keep the text terminated when a field runs past them.
  std::memset(buffer, 0, DescriptionSize);
  std::memset(buffer, ' ', BlankWidth);
  if (s.Subject >= 0 && s.Subject < SubjectNameCapacity && SubjectNames)
    PutTextAt(buffer, FieldText(SubjectNames[s.Subject].Abbrev).c_str(), 0);
  PutAbbrev(buffer, 5, Groups, IsRealGroup, {s.ReassignedGroup, s.Group});
  PutAbbrev(buffer, 10, Teachers, IsRealTeacher, {s.ReassignedTeacher, s.Teacher, s.ChosenTeacher});
  PutAbbrev(buffer, 15, Rooms, IsRealRoom, {s.ReassignedRoom, s.Room, s.ChosenRoom});
  PutLength(buffer, s);
  // A zero type must not be written: it would end the text at column 25 and hide the connection
  // number.
  if (s.Type != 0) buffer[25] = s.Type;
  PutConnection(buffer, s);
  return buffer;
}
