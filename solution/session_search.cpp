/*
 * Finds the session that the description strings or an existing session point to, and leaves its
 * index in SessionToPlace. FindDescribedSession first has the texts turned into indices, then
 * Search walks the session array with Matches as its test, and a hit goes through
 * ChooseWantedRoom, which can write to the session's ring. Matching also reads the length, type
 * and room texts directly, so the criteria record alone does not hold the whole description.
 * FindNextSimilarSession compares records and reads no description.
 */
#include "solution/session_search.h"

#include <cstring>

#include "generation/session_terms.h"
#include "kernel/availability.h"
#include "kernel/field_text.h"
#include "kernel/lookups.h"
#include "kernel/model_ranges.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "solution/selection.h"

namespace {

int Refuse(const char* text) {
  KernelWindow().MessageBox(text, CaptionAttention, MB_OK | MB_ICONSTOP);
  return 1;
}

// NoneId for an empty text, ChooseId for a pattern that matches, the index
// for an abbreviation; false when the text names nothing.
bool EntityFromText(const TEntityRec* records, int& count, const char* text, int& result) {
  EntityLookupCount = &count;
  result = FindEntityByAbbrev(records, text, -1);
  return !text[0] || result != NoneId;
}

// Sessions in use, kept inside the array.
int SessionsInUse() {
  if (!Sessions) return 0;
  return LastSession < 0 ? 0 : LastSession < SessionCapacity ? LastSession + 1 : SessionCapacity;
}

// NoneId in group, teacher or room sets no condition; the subject is always compared.
struct TCriteria {
  int subject, group, teacher, room, length;
};

// A chosen teacher passes when it is one of its teacher-assignment row's.
bool ChosenTeacherInRow(const TSessionRec& q) {
  if (!HasRealAssignment(q) || q.TeacherRow < 0 || q.TeacherRow >= TeacherAssignmentRows()) return false;
  for (int t : TeacherAssignments[q.TeacherRow].Teachers)
    if (t == q.ChosenTeacher) return true;
  return false;
}

bool RoomMatches(const TSessionRec& q, int room) {
  // A room still to be chosen has no index to compare, so the assignment's first room code is
  // matched against DescRoom instead.
  if (q.Room != ChooseId) return q.Room == room;
  const TAssignmentRec* a = AssignmentAt(q.Assignment);
  return a && WildcardMatch(FieldText(a->RoomCodes[0]).c_str(), DescRoom, 0);
}

bool LengthMatches(const TSessionRec& q, int length) {
  // Later units, split sessions and an empty length text pass untested. For a first unit, three
  // units of one half slot compare as 3.
  if (q.Split || !DescLength[0] || q.UnitIndex != 0) return true;
  return q.UnitCount * UnitSlots() == length;
}

bool Matches(const TSessionRec& q, const TCriteria& c) {
  if (q.Subject != c.subject) return false;
  if (c.group != NoneId && q.Group != c.group) return false;
  // For a session whose teacher is still to be chosen, the wanted index is not compared: it passes
  // when its chosen teacher is in its own assignment row.
  if (c.teacher != NoneId && (q.Teacher == ChooseId ? !ChosenTeacherInRow(q) : q.Teacher != c.teacher))
    return false;
  if (c.room != NoneId && !RoomMatches(q, c.room)) return false;
  if (!LengthMatches(q, c.length)) return false;
  return !DescType[0] || DescType[0] == q.Type;
}

int Search(int start, const TCriteria& c, bool placedToo) {
  const int n = SessionsInUse();
  // The modulo wraps the walk so that n steps visit each session once: with n 10 and start 8 the
  // order is 8, 9, then 0 up to 7. With no sessions the loop does not run, so there is no division
  // by zero.
  for (int i = start; i < start + n; ++i) {
    const int q = i % n;
    if ((placedToo || Sessions[q].Start == -1) && Matches(Sessions[q], c)) return q;
  }
  return -1;
}

// An unplaced session whose room is to be chosen takes the wanted room.
void ChooseWantedRoom(int found, const TCriteria& c) {
  if (Sessions[found].Room != ChooseId || Sessions[found].Start != -1) return;
  ForEachRingMember(found, [&](int m) {
    TSessionRec& s = Sessions[m];
    if (s.Teacher == c.teacher && s.Room == ChooseId) s.ChosenRoom = c.room;
    if (s.ChosenRoom == -1) s.ChosenRoom = NoneId;
    return true;
  });
}

void NothingFound() {
  CopyField(DescPosition, sizeof DescPosition, LookupText("SSesDesc", "Sesión desconocida", nullptr));
  SessionToPlace = -1;
}

}  // namespace

// Stops at the first text that fails, so the four outputs are complete only when the result is 0.
int ValidateDescription(int& subject, int& group, int& teacher, int& room) {
  if (!DescSubject[0]) return Refuse(LookupText("SEscriAsig", "Se debe escribir un nombre de asignatura.", nullptr));
  subject = FindSubjectByAbbrev(DescSubject, -1);
  if (subject == NoneId) return Refuse(LookupText("SAsigDesc", "Asignatura desconocida.", nullptr));
  if (!EntityFromText(Groups, GroupCount, DescGroup, group)) return Refuse("Grupo desconocido.");
  if (!EntityFromText(Teachers, TeacherCount, DescTeacher, teacher))
    return Refuse(LookupText("SProfDesc", "Profesor desconocido.", nullptr));
  if (!EntityFromText(Rooms, RoomCount, DescRoom, room))
    return Refuse(LookupText("SAulaDesc", "Aula desconocida.", nullptr));
  return 0;
}

int FindDescribedSession(int start) {
  TCriteria c{};
  if (ValidateDescription(c.subject, c.group, c.teacher, c.room)) {
    SessionToPlace = -1;
    return -1;
  }
  c.length = SessionLengthAt(DescLength, 0);
  if (start < 0) start = 0;
  int found = Search(start, c, start > 0);
  if (found < 0) found = Search(start, c, true);
  if (found < 0) {
    NothingFound();
    KernelWindow().MessageBox(LookupText("SSesNoExiste", "Esta sesión no existe en los datos", nullptr),
                              CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
    return -1;
  }
  SessionToPlace = found;
  ChooseWantedRoom(found, c);
  return found;
}

int FindNextSimilarSession(int a) {
  if (a < 0) return a;
  const int n = SessionsInUse();
  if (a >= n) {
    NothingFound();
    return -1;
  }
  const TSessionRec& s = Sessions[a];
  const int t = s.Teacher < ChooseId ? s.Teacher : s.Teacher == ChooseId ? s.ChosenTeacher : NoneId;
  SessionToPlace = -1;
  // The walk ends on a itself, so a first unit with no other match is its own next session.
  for (int i = a + 1; i <= a + n; ++i) {
    const TSessionRec& q = Sessions[i % n];
    if (q.Subject != s.Subject || (s.Group != NoneId && q.Group != s.Group) || q.UnitIndex != 0) continue;
    if (t >= 0 && t < ChooseId && q.Teacher == ChooseId && q.ChosenTeacher != t) continue;
    SessionToPlace = i % n;
    break;
  }
  if (SessionToPlace < 0) {
    NothingFound();
    return -1;
  }
  const TSessionRec& q = Sessions[SessionToPlace];
  // With 12 half slots a day, a start of 17 reads as day 2, hour 3.5. The test on DaySlots guards
  // the division.
  if (q.Start < 0 || DaySlots() <= 0)
    CopyField(DescPosition, sizeof DescPosition, LookupText("SSinColocar", "Sin colocar", nullptr));
  else
    CopyField(DescPosition, sizeof DescPosition,
              FormatText("Dia: %d, Hora: %1.1f", q.Start / DaySlots() + 1, (q.Start % DaySlots() + 2) * 0.5));
  return SessionToPlace;
}
