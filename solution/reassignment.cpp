/*
 * Gives a lesson another teacher, group or room from typed abbreviations and keeps the timetable
 * grids in agreement with the change. CheckReassignment notes the ring's old values, runs Reassign
 * for teacher, group and room in that order, and hands both states to KeepGridsInStep. The user is
 * asked when another ring member already has the new entity, and again when a placed ring no
 * longer fits at its hour. UnknownReassignmentKind and ReassignmentTextsKnown look the texts up
 * without changing a session, so a caller can test them first.
 */
#include "solution/reassignment.h"

#include <array>
#include <cstdio>
#include <vector>

#include "generation/session_terms.h"
#include "kernel/lookups.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "solution/cell_edits.h"
#include "solution/ring_fit.h"
#include "solution/ring_moves.h"
#include "solution/selection.h"

namespace {

// The values index the tables of keys, texts, records and counts below, as does the Kind of a
// TRingClash, so the order must stay the same in all of them.
enum TKind { KindTeacher, KindGroup, KindRoom };

int& ReassignedOf(TSessionRec& s, TKind kind) {
  return kind == KindTeacher ? s.ReassignedTeacher : kind == KindGroup ? s.ReassignedGroup : s.ReassignedRoom;
}

// A reassigned value names an entity at 29997 and below.
int RealOrNone(int value) { return value >= 0 && value < ChooseId ? value : -1; }

std::string GroupText(const TSessionRec& m) {
  const int g = IsRealGroup(m.ReassignedGroup) ? m.ReassignedGroup : m.Group;
  return IsRealGroup(g) ? EntityAbbrev(Groups, IsRealGroup, g) : "----";
}

// The reassigned teacher comes first, then the chosen one if the own teacher is ChooseId. An own
// value at ChooseId or above with nobody chosen shows as dashes.
std::string TeacherText(const TSessionRec& m) {
  if (IsRealTeacher(m.ReassignedTeacher)) return EntityAbbrev(Teachers, IsRealTeacher, m.ReassignedTeacher);
  if (m.Teacher == ChooseId && IsRealTeacher(m.ChosenTeacher))
    return EntityAbbrev(Teachers, IsRealTeacher, m.ChosenTeacher);
  if (m.Teacher >= ChooseId) return "----";
  return EntityAbbrev(Teachers, IsRealTeacher, m.Teacher);
}

// The teacher the room follows: the reassigned one, the own one, the
// chosen one; -1 none.
int RoomRuleTeacher(const TSessionRec& s) {
  if (IsRealTeacher(s.ReassignedTeacher)) return s.ReassignedTeacher;
  if (IsRealTeacher(s.Teacher)) return s.Teacher;
  return IsRealTeacher(s.ChosenTeacher) ? s.ChosenTeacher : -1;
}

// Tells whether the member has entity n as its own or chosen one. A member already reassigned to n
// is no clash, so the user is not asked about it.
bool Clashes(const TSessionRec& m, TKind kind, int n) {
  switch (kind) {
    case KindTeacher:
      return HasRealAssignment(m) && m.ReassignedTeacher != n && (m.Teacher == n || m.ChosenTeacher == n);
    case KindGroup:
      return m.ReassignedGroup != n && m.Group == n;
    case KindRoom:
      return m.ReassignedRoom != n && (m.Room == n || m.ChosenRoom == n);
  }
  return false;
}

bool AskAbout(const TSessionRec& m, TKind kind) {
  static const char* const keys[] = {"SProfReasig", "SGrupReasig", "SAulaReasig"};
  static const char* const texts[] = {
      "El profesor reasignado tiene %s del grupo %s en esa misma sesión.\\n ¿Efectuar el cambio?.",
      "El grupo reasignado tiene %s del profesor %s en esa misma sesión.\\n ¿Efectuar el cambio?.",
      "El aula reasignada tiene %s del profesor %s grupo %s en esa misma sesión.\\n ¿Efectuar el cambio?."};
  const std::string format = LookupFormat(keys[kind], texts[kind]);
  const std::string subject = SubjectAbbrev(m.Subject);
  const std::string first = kind == KindTeacher ? GroupText(m) : TeacherText(m);
  char question[TextBufferSize];
  // One call serves the three texts: the teacher's uses subject and group, the group's subject and
  // teacher, the room's all three. Arguments beyond the placeholders are ignored, and a long text
  // is cut to the buffer.
  std::snprintf(question, sizeof question, format.c_str(), subject.c_str(), first.c_str(), GroupText(m).c_str());
  return KernelWindow().MessageBox(question, CaptionWarning, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Refuse(TKind kind) {
  static const char* const keys[] = {"SProfDesc", "SGrupDesc", "SAulaDesc"};
  static const char* const texts[] = {"Profesor desconocido", "Grupo desconocido", "Aula desconocido"};
  KernelWindow().MessageBox(LookupText(keys[kind], texts[kind], nullptr), CaptionAttention, MB_OK | MB_ICONSTOP);
}

int Lookup(TKind kind, const std::string& text) {
  TEntityRec* const records[] = {Teachers, Groups, Rooms};
  int* const counts[] = {&TeacherCount, &GroupCount, &RoomCount};
  // The lookup works with the count set here, so it must be the one that belongs to the records
  // passed.
  EntityLookupCount = counts[kind];
  return FindEntityByAbbrev(records[kind], text.c_str(), -1);
}

// Without a block the change is for the session alone; with one it covers the ring's members of
// that block that have a real assignment.
bool InBlockOf(const TSessionRec& m, int mIndex, const TSessionRec& s, int session) {
  return s.Block == NoneId ? mIndex == session : HasRealAssignment(m) && m.Block == s.Block;
}

// Writes n to the session's block and, for a room, also to the members with the same teacher.
// Teachers are handled before rooms, so a teacher typed in the same command already decides who
// gets the room.
void Write(int session, TKind kind, int n) {
  TSessionRec& s = Sessions[session];
  const int teacher = RoomRuleTeacher(s);
  ForEachRingMember(session, [&](int i) {
    TSessionRec& m = Sessions[i];
    const bool followsTeacher = kind == KindRoom && HasRealAssignment(m) && teacher >= 0 && RoomRuleTeacher(m) == teacher;
    if (followsTeacher || InBlockOf(m, i, s, session)) ReassignedOf(m, kind) = n;
    return true;
  });
}

// False when the user answered No: the command ends. A kind the user did
// not type in is left as it is.
bool Reassign(int session, TKind kind, bool typed, const std::string& text, const std::string& own) {
  TSessionRec& s = Sessions[session];
  if (!typed) return true;
  // Typing the session's own entity takes the reassignment away, from this session only.
  if (text == own) {
    ReassignedOf(s, kind) = NoneId;
    return true;
  }
  const int n = Lookup(kind, text);
  // An unknown abbreviation is reported and leaves the value alone, but the command goes on with
  // the next kind. An empty text is not refused.
  if (!text.empty() && (n == NoneId || n == ChooseId)) {
    Refuse(kind);
    return true;
  }
  ReassignedOf(s, kind) = NoneId;
  bool yes = true;
  // Each clashing member brings its own question, and the first No ends the walk before Write
  // changes the ring.
  ForEachRingMember(session, [&](int i) {
    if (i != session && Clashes(Sessions[i], kind, n)) yes = AskAbout(Sessions[i], kind);
    return yes;
  });
  if (yes) Write(session, kind, n);
  return yes;
}

struct TReassigned {
  int Session, Teacher, Group, Room;
};

// Keeps the three values with each member's index, so Restore can put them back without walking
// the ring.
std::vector<TReassigned> ReassignedOfRing(int session) {
  std::vector<TReassigned> ring;
  ForEachRingMember(session, [&](int i) {
    const TSessionRec& m = Sessions[i];
    ring.push_back({i, m.ReassignedTeacher, m.ReassignedGroup, m.ReassignedRoom});
    return true;
  });
  return ring;
}

void Restore(const std::vector<TReassigned>& ring) {
  for (const TReassigned& r : ring) {
    TSessionRec& m = Sessions[r.Session];
    m.ReassignedTeacher = r.Teacher;
    m.ReassignedGroup = r.Group;
    m.ReassignedRoom = r.Room;
  }
}

bool OccupiesOtherEntities(const std::vector<TReassigned>& before) {
  for (const TReassigned& r : before) {
    const TSessionRec& m = Sessions[r.Session];
    // Members that are not placed, or have no real assignment, do not make the grids differ.
    if (m.Start < 0 || !HasRealAssignment(m)) continue;
    // Values that name no entity compare as equal: going from NoneId to ChooseId occupies nothing
    // new, while going from either to a real teacher does.
    if (RealOrNone(m.ReassignedTeacher) != RealOrNone(r.Teacher) ||
        RealOrNone(m.ReassignedGroup) != RealOrNone(r.Group) || RealOrNone(m.ReassignedRoom) != RealOrNone(r.Room))
      return true;
  }
  return false;
}

std::string LessonText(int session) {
  const TSessionRec& s = Sessions[session];
  return SubjectAbbrev(s.Subject) + " " + GroupText(s);
}

// Yes: the ring leaves the timetable with its new values; told what is
// in the way at its hour.
bool AskToUnplace(int start, const TRingClash& clash) {
  static const char* const entities[] = {"el profesor", "el grupo", "el aula"};
  const TEntityRec* const records[] = {Teachers, Groups, Rooms};
  bool (*const isReal[])(int) = {IsRealTeacher, IsRealGroup, IsRealRoom};
  const std::string who =
      SourceText(entities[clash.Kind]) + " " + EntityAbbrev(records[clash.Kind], isReal[clash.Kind], clash.Entity);
  // A clash without a holder means the entity is not available at that hour, rather than busy with
  // another lesson.
  const std::string why = clash.Holder >= 0 ? SourceText(" ya tiene ") + LessonText(clash.Holder) + SourceText(" a esa hora")
                                            : SourceText(" no está disponible a esa hora");
  const std::string question = LessonText(clash.Member) + " (" + PositionText(start) +
                               SourceText(") no cabe en su hora con el cambio: ") + who + why +
                               SourceText(".\n Pasará a \"") + LookupText("SSinColocar", "Sin colocar", nullptr) +
                               SourceText("\". ¿Efectuar el cambio?");
  return KernelWindow().MessageBox(question.c_str(), CaptionWarning, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The grids hold a placed ring under the entities it occupied: it leaves
// them under its old values and comes back under the new ones. When they
// no longer fit at its hour, the user says whether it goes to "Sin
// colocar" with them or everything stays as it was (false).
bool KeepGridsInStep(int session, const std::vector<TReassigned>& before) {
  if (!OccupiesOtherEntities(before)) return true;
  // The hour must be read while the ring is still placed.
  const int start = RingStart(session);
  const std::vector<TReassigned> after = ReassignedOfRing(session);
  // RemoveChain has to see the old values to clear the cells the ring really holds; under the new
  // ones it would look in other grids.
  Restore(before);
  RemoveChain(session);
  Restore(after);
  // The ring is out of the grids by now, so it cannot clash with itself.
  const TRingClash clash = FindRingClash(session, start);
  if (clash.Member >= 0 && AskToUnplace(start, clash)) {
    // The ring stays out of the grids and keeps its new values.
    ReleaseRingTeachers(session);
    return true;
  }
  // After a No the old values return before PlaceChain, so the ring goes back to the cells it came
  // from. Without a clash the new values stay and it is placed under those.
  if (clash.Member >= 0) Restore(before);
  PlaceChain(session, start);
  return clash.Member < 0;
}

// The three kinds in the order they are handled.
struct TKindTexts {
  // Text and Own refer to the caller's strings, which must outlive the entry.
  TKind Kind;
  bool Typed;
  const std::string &Text, &Own;
};
std::array<TKindTexts, 3> KindsOf(const TReassignmentTexts& texts) {
  return {{{KindTeacher, texts.TeacherTyped, texts.Teacher, texts.OwnTeacher},
           {KindGroup, texts.GroupTyped, texts.Group, texts.OwnGroup},
           {KindRoom, texts.RoomTyped, texts.Room, texts.OwnRoom}}};
}

}  // namespace

// Returns the first unknown kind in handling order, 0 teacher, 1 group, 2 room, or -1. Kinds not
// typed in, empty texts and the own abbreviation are passed over, as they need no known entity.
int UnknownReassignmentKind(const TReassignmentTexts& texts) {
  for (const TKindTexts& k : KindsOf(texts)) {
    if (!k.Typed || k.Text.empty() || k.Text == k.Own) continue;
    const int n = Lookup(k.Kind, k.Text);
    if (n == NoneId || n == ChooseId) return k.Kind;
  }
  return -1;
}

// Shows the message for the first unknown text only.
bool ReassignmentTextsKnown(const TReassignmentTexts& texts) {
  const int unknown = UnknownReassignmentKind(texts);
  if (unknown >= 0) Refuse(static_cast<TKind>(unknown));
  return unknown < 0;
}

// Returns how many kinds were handled: 3 for all, 1 when the user said No at the group, and 0 when
// the whole change was taken back for lack of room at its hour. A session that does not exist also
// gives 3, with nothing changed.
int CheckReassignment(int session, const TReassignmentTexts& texts) {
  if (!SessionAt(session) || session > LastSession) return 3;
  const std::vector<TReassigned> before = ReassignedOfRing(session);
  int handled = 0;
  for (const TKindTexts& k : KindsOf(texts)) {
    if (!Reassign(session, k.Kind, k.Typed, k.Text, k.Own)) break;
    ++handled;
  }
  // Runs after an early stop too, because the kinds handled before the No are already written and
  // the grids must follow them.
  const bool kept = KeepGridsInStep(session, before);
  SolutionModified = 1;
  return kept ? handled : 0;
}
