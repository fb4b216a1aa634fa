// The rules of an assignment line's codes.
#include <cstring>

#include "kernel/checks/assignment_rules.h"
#include "kernel/lookups.h"
#include "kernel/model.h"

namespace {

bool Empty(const char* code) { return code[0] == '\0'; }

// Sets the lookup's global count before searching, as each table has its own. An empty code is not
// unknown: it simply names no entity.
bool UnknownEntity(TEntityRec* records, int* count, const char* code) {
  EntityLookupCount = count;
  return !Empty(code) && FindEntityByAbbrev(records, code, -1) == NoneId;
}

// A known subject is not enough: it must also be marked as usable for activities. The range test
// comes first because the lookup's result indexes SubjectNames, and a failed lookup gives no valid
// index.
bool UnknownActivity(const char* code) {
  if (Empty(code)) return false;
  const int s = FindSubjectByAbbrev(code, -1);
  return s < 0 || s >= SubjectNameCapacity || SubjectNames[s].UsedAsActivity == 0;
}

}  // namespace

void CheckLineCodes(const TLineUnderCheck& c) {
  const TAssignmentRec& a = c.Line;
  if (FindSubjectByAbbrev(a.SubjectCode, -1) == NoneId)
    FireRule(c, "SErrAsigDesc", "Asignatura desconocida en línea nº %d", 0);
  if (UnknownActivity(a.ActivityCode))
    FireRule(c, "SErrActivDesc", "Actividad desconocida en línea nº %d", 0);
  if (UnknownEntity(Groups, &GroupCount, a.GroupCode))
    FireRule(c, "SErrGrupDesc", "Grupo desconocido en línea nº %d", 1);
  if (UnknownEntity(Teachers, &TeacherCount, a.TeacherCode))
    FireRule(c, "SErrProfDesc", "Profesor desconocido en línea nº %d", 2);
  // A lone '*' is allowed and means an undetermined teacher; 'P*' or '**' fires.
  if (std::strchr(a.TeacherCode, '*') && std::strlen(a.TeacherCode) >= 2)
    FireRule(c, "SErrProfIndet", "Profesor indeterminado (prohibido 'P*' p.ej.) en línea nº %d", 2);
  // An undetermined teacher is accepted only together with a group.
  if (std::strcmp(a.TeacherCode, "*") == 0 && Empty(a.GroupCode))
    FireRule(c, "SErrProfIndet2", "Profesor indeterminado y sin grupo en línea nº %d", 2);
  if (std::strchr(a.GroupCode, '*'))
    FireRule(c, "SErrGrupIndet", "Grupo indeterminado (prohibido 'G*' p.ej.) en línea nº %d", 2);
  // Each room code is checked by itself, so one line can give several findings.
  for (const auto& room : a.RoomCodes)
    if (UnknownEntity(Rooms, &RoomCount, room))
      FireRule(c, "SErrAulaDesc", "Aula desconocida en línea nº %d", 3);
}
