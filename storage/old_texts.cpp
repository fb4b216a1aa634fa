/*
 * Brings texts and line numbers of old project files to the form the current model uses, in place
 * and within the fixed field widths. OemToAnsiAll changes the character set of the whole model and
 * must run once only, since a second pass would convert converted letters again. The other
 * functions work on single records, except RenumberEntityLines.
 */
#include "storage/old_texts.h"

#include <cstring>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "platform/text/oem.h"

namespace {

constexpr int CommentBytes = 1200;

template <std::size_t N>
void ToAnsi(char (&field)[N]) {
  OemFieldToAnsi(field, static_cast<int>(N));
}

void GroupPartsToAnsi(TEntityRec& g) {
  OemFieldToAnsi(g.Shift(), 2);
  OemFieldToAnsi(g.Level(), 6);
  OemFieldToAnsi(g.Course(), 4);
  OemFieldToAnsi(g.Letter(), 2);
}

void EntitiesToAnsi(TEntityRec* array, int count, bool isGroup) {
  for (int i = 0; i < count; ++i) {
    TEntityRec& e = array[i];
    ToAnsi(e.Abbrev);
    // Group names are converted part by part, each within its own width, so that a zero inside
    // does not end the work early.
    if (isGroup)
      GroupPartsToAnsi(e);
    else
      ToAnsi(e.Name);
    ToAnsi(e.Conditions);
  }
}

void AssignmentsToAnsi() {
  for (int i = 0; i < AssignmentCount; ++i) {
    TAssignmentRec& a = Assignments[i];
    ToAnsi(a.SubjectCode);
    ToAnsi(a.GroupCode);
    ToAnsi(a.TeacherCode);
    for (auto& code : a.RoomCodes) ToAnsi(code);
    ToAnsi(a.Conditions);
  }
}

// Copies at most size - 1 characters of text into a cleared field.
void SetPart(char* field, int size, const char* text, int length) {
  std::memset(field, 0, size);
  std::memcpy(field, text, length < size ? length : size - 1);
}

}  // namespace

void OemFieldToAnsi(char* field, int size) {
  // The field may be full and have no closing zero, so the search stops at size. Only the n bytes
  // found are rewritten.
  const std::size_t n = strnlen(field, size);
  const std::string ansi = OemToCp1252(std::string_view(field, n));
  std::memcpy(field, ansi.data(), ansi.size() < n ? ansi.size() : n);
}

void OemToAnsiAll() {
  for (int i = 0; i < SubjectNameCount; ++i) {
    ToAnsi(SubjectNames[i].Abbrev);
    ToAnsi(SubjectNames[i].Name);
  }
  EntitiesToAnsi(Groups, GroupCount, true);
  EntitiesToAnsi(Teachers, TeacherCount, false);
  EntitiesToAnsi(Rooms, RoomCount, false);
  AssignmentsToAnsi();
  OemFieldToAnsi(DataComment, CommentBytes);
}

void SplitGroupNameOf9(TEntityRec& g) {
  // Both copies are taken before the name is cleared.
  const FieldText<6> first(g.Name, 6);
  const FieldText<14> level(g.Name + 6, 14);
  std::memset(g.Name, 0, sizeof g.Name);
  SetPart(g.Level(), 6, level.c_str(), static_cast<int>(std::strlen(level.c_str())));
  const int n = static_cast<int>(std::strlen(first.c_str()));
  // Course and letter need a character each. "1A" gives course "1" and letter "A"; with fewer than
  // two only the level is set.
  if (n < 2) return;
  SetPart(g.Course(), 4, first.c_str(), n - 1);
  SetPart(g.Letter(), 2, first.c_str() + n - 1, 1);
}

void DeriveGroupParts(TEntityRec& g) {
  if (g.Level()[0] || g.Course()[0] || g.Letter()[0]) return;
  const int n = static_cast<int>(strnlen(g.Abbrev, 4));
  if (n == 0) return;
  // "EP3B" gives level "EP", course "3" and letter "B"; "E3B" gives "E", "3" and "B". In "3B" the
  // "3" serves as both level and course, and a single character fills all three.
  SetPart(g.Level(), 6, g.Abbrev, n == 4 ? 2 : 1);
  SetPart(g.Course(), 4, g.Abbrev + (n <= 2 ? 0 : n - 2), 1);
  SetPart(g.Letter(), 2, g.Abbrev + n - 1, 1);
}

void RaiseDayDigits(char (&conditions)[41]) {
  // Looks at the first character of ten groups of four, at 0, 4 and so on to 36. Adding 16 turns
  // '1' into 'A' and '9' into 'I'; other characters stay.
  for (int k = 0; k < 10; ++k)
    if (conditions[4 * k] >= '1' && conditions[4 * k] <= '9') conditions[4 * k] += 16;
}

void RenumberEntityLines() {
  TEntityRec* const arrays[] = {Teachers, Groups, Rooms};
  const int counts[] = {TeacherCount, GroupCount, RoomCount};
  // Lines are numbered 10, 20, 30 in record order, starting again for each array.
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < counts[k]; ++i) arrays[k][i].LineNo = i * 10 + 10;
}
