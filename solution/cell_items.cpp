/*
 * Turns one item code of a session into its text. SessionItemText resolves the teacher, group,
 * room, subject and assignment up front, each to a pointer that is null when there is none, and a
 * chain of comparisons then picks the field to read. The group letters and the pupil count take
 * their own path through GroupsAndPupils, which may walk the whole ring.
 */
#include "solution/cell_items.h"

#include <algorithm>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

const TEntityRec* EntityOf(const TEntityRec* rows, int count, int i) {
  // An index outside the rows in use becomes null, so callers test the pointer and not the index.
  return rows && i >= 0 && i < count ? &rows[i] : nullptr;
}

std::string Text(const char* field) { return field; }

// The group letters and the pupils of the session, or of every member of
// its ring with a group and the session's own Teacher field.
void GroupsAndPupils(const TSessionRec& s, int session, bool joined, std::string& letters, int& pupils) {
  pupils = 0;
  if (!joined) {
    const TEntityRec* group = EntityOf(Groups, GroupCount, EffectiveGroup(s));
    letters = group ? FieldText<41>(group->Name + 12, 2).c_str() : "";
    if (const TAssignmentRec* a = AssignmentAt(s.Assignment)) pupils = a->Pupils;
    return;
  }
  ForEachRingMember(session, [&](int m) {
    const TSessionRec& other = Sessions[m];
    // Compares the stored Teacher fields, not the effective teachers. Returning true goes on to
    // the next member.
    if (other.Group < 0 || other.Group >= ChooseId || other.Teacher != s.Teacher) return true;
    // Members with the letters "A" and "B" give "A,B"; the test for empty keeps a comma off the
    // front.
    if (const TEntityRec* g = EntityOf(Groups, GroupCount, other.Group))
      letters += (letters.empty() ? "" : ",") + std::string(FieldText<41>(g->Name + 12, 2).c_str());
    if (const TAssignmentRec* a = AssignmentAt(other.Assignment)) pupils += a->Pupils;
    return true;
  });
}

}  // namespace

std::string SessionItemText(const std::string& c, int session, bool joined) {
  if (session < 0 || session >= SessionCapacity) return "";
  const TSessionRec& s = Sessions[session];
  const TEntityRec* teacher = EntityOf(Teachers, TeacherCount, EffectiveTeacher(s, false));
  const TEntityRec* group = EntityOf(Groups, GroupCount, EffectiveGroup(s));
  const TEntityRec* room = EntityOf(Rooms, RoomCount, EffectiveRoom(s, false));
  const TSubjectNameRec* subject =
      s.Subject >= 0 && s.Subject < SubjectNameCount ? &SubjectNames[s.Subject] : nullptr;
  const TAssignmentRec* assignment = AssignmentAt(s.Assignment);
  if (c == "as4") return subject ? Text(FieldText(subject->Abbrev).c_str()) : "";
  if (c == "as8") return subject ? Text(FieldText(subject->Abbrev8).c_str()) : "";
  if (c == "as40") return subject ? Text(FieldText(subject->Name).c_str()) : "";
  if (c == "pr4") return teacher ? Text(FieldText(teacher->Abbrev).c_str()) : "";
  if (c == "pr40") return teacher ? Text(FieldText(teacher->Name).c_str()) : "";
  if (c == "dep") return teacher ? Text(FieldText(teacher->Text).c_str()) : "";
  if (c == "gr") return group ? Text(FieldText(group->Abbrev).c_str()) : "";
  // Name is laid out in fixed columns: "tur" reads offsets 0 to 1, "niv" 2 to 7, "cur" 8 to 11,
  // and the letters of "gru" start at 12.
  if (c == "tur") return group ? Text(FieldText<41>(group->Name, 2).c_str()) : "";
  if (c == "niv") return group ? Text(FieldText<41>(group->Name + 2, 6).c_str()) : "";
  if (c == "cur") return group ? Text(FieldText<41>(group->Name + 8, 4).c_str()) : "";
  if (c == "gru" || c == "nai") {
    std::string letters;
    int pupils = 0;
    GroupsAndPupils(s, session, joined, letters, pupils);
    if (c == "gru") return letters;
    // A count of zero is written as an empty text, not as "0".
    return pupils != 0 ? std::to_string(pupils) : "";
  }
  if (c == "au4") return room ? Text(FieldText(room->Abbrev).c_str()) : "";
  if (c == "au40") return room ? Text(FieldText(room->Name).c_str()) : "";
  if (c == "edif") {
    // The assignment's own building goes before the first character of the room's Text.
    if (assignment && assignment->Building != 0) return std::string(1, assignment->Building);
    return room && room->Text[0] ? std::string(1, room->Text[0]) : "";
  }
  if (c == "con")
    return assignment && assignment->Connection != NoneId ? std::to_string(assignment->Connection) : "";
  if (c == "dg") return group ? Text(FieldText(group->Text).c_str()) : "";
  return "";
}
