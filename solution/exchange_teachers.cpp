#include <string>
#include <vector>

#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "solution/exchange.h"
#include "solution/exchange_moves.h"
#include "solution/ring_moves.h"
#include "solution/selection.h"
#include "solution/session_search.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

struct TLesson {
  int subject, group, teacher;
  const char* teacherText;
};

// The lesson the three texts describe; false after the search's message.
bool Validate(const char* subject, const char* group, const char* teacher, TLesson& lesson) {
  CopyField(DescSubject, DescSize, subject);
  CopyField(DescGroup, DescSize, group);
  CopyField(DescTeacher, DescSize, teacher);
  DescRoom[0] = '\0';
  int room = NoneId;
  lesson.teacherText = teacher;
  return ValidateDescription(lesson.subject, lesson.group, lesson.teacher, room) == 0;
}

bool OfLesson(const TSessionRec& s, const TLesson& lesson) {
  return HasRealAssignment(s) && s.Subject == lesson.subject && s.Group == lesson.group &&
         s.Teacher == lesson.teacher;
}

// A session of one of the two lessons and the teacher it had.
struct TChanged {
  int session;
  int teacher;
  int side;
};

void Refuse(const char* key) {
  KernelWindow().MessageBox(
      LookupText(key, "La primera asignatura, no existe o no tiene profesor fijo", nullptr), CaptionAttention,
      MB_OK | MB_ICONSTOP);
}

// Side 1 or 2 of the session, 0 for none.
int SideOf(const TSessionRec& s, const TLesson (&lessons)[2]) {
  return OfLesson(s, lessons[1]) ? 2 : OfLesson(s, lessons[0]) ? 1 : 0;
}

// Every session of the two lessons, whatever ring or connection holds it.
std::vector<TChanged> LessonSessions(const TLesson (&lessons)[2]) {
  std::vector<TChanged> sessions;
  for (int i = 0; i <= LastSession && i < SessionCapacity; ++i)
    if (const int side = SideOf(Sessions[i], lessons)) sessions.push_back({i, Sessions[i].Teacher, side - 1});
  return sessions;
}

// The key of the message for a side without a lesson of a single teacher;
// null when both have one.
const char* MissingSide(const TLesson (&lessons)[2], const std::vector<TChanged>& sessions) {
  bool found[2] = {};
  for (const TChanged& c : sessions) found[c.side] = true;
  for (int k = 0; k < 2; ++k)
    if (!IsRealTeacher(lessons[k].teacher) || !found[k]) return k == 0 ? "SPrimAsig1" : "SPrimAsig2";
  return nullptr;
}

// The data window's tables follow the lines, so that it shows the new
// teachers and the next generation, which reads them back, keeps them.
void LinesToTables() {
  TDataEntryLink* link = DataEntryLink();
  if (!link) return;
  link->AssignmentsToTable();
  if (!DataMod->TablaAsigEstruct->Active()) DataMod->TablaAsigEstruct->Open();
}

}  // namespace

void ExchangeTeachers(const TGenerationRun& runGeneration) {
  TLesson lessons[2];
  if (!Validate(ExchangeSubject1, ExchangeGroup1, ExchangeTeacher1, lessons[0]) ||
      !Validate(ExchangeSubject2, ExchangeGroup2, ExchangeTeacher2, lessons[1]))
    return;
  // Only the sessions of the two lessons change teacher: the other
  // lessons of a connection keep theirs.
  const std::vector<TChanged> changed = LessonSessions(lessons);
  if (const char* missing = MissingSide(lessons, changed)) return Refuse(missing);
  TExchangeLists lists;
  if (lists.Collect([&](int i) { return SideOf(Sessions[i], lessons); }) < 0) return;

  TPlacementReport report;
  ClearLockBits();
  const TChosenEntities chosen;
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < lists.Count[k]; ++e) RemoveChain(lists.Side[k][e].Session);
  for (const TChanged& c : changed) Sessions[c.session].Teacher = lessons[1 - c.side].teacher;
  int impossible = 0, warnings = 0;
  for (int k = 0; k < 2 && !impossible; ++k)
    for (int e = 0; e < lists.Count[k] && !impossible; ++e)
      if (lists.Side[k][e].Start >= 0)
        AnalyzeMove(report, lists.Side[k][e].Session, lists.Side[k][e].Start, impossible, warnings);
  const int answer = AnswerMovesReport(report, impossible, warnings, 0);
  const bool undo = impossible || answer == 2;
  if (undo) {
    for (const TChanged& c : changed) Sessions[c.session].Teacher = c.teacher;
    chosen.Restore();
  }
  for (int k = 0; k < 2; ++k)
    for (int e = 0; e < lists.Count[k]; ++e) {
      const TExchangeMove& move = lists.Side[k][e];
      if (move.Start < 0) continue;
      if (undo)
        PlaceChain(move.Session, move.Start);
      else
        PutRingAt(move.Session, move.Start);
    }
  if (undo) return;
  for (const TChanged& c : changed)
    if (TAssignmentRec* line = AssignmentAt(Sessions[c.session].Assignment)) {
      CopyField(line->TeacherCode, sizeof line->TeacherCode, lessons[1 - c.side].teacherText);
      line->Teacher = lessons[1 - c.side].teacher;
    }
  LinesToTables();
  DataModified = SolutionModified = 1;
  if (answer == 6 && runGeneration) runGeneration("PonerDesplazadas");
}
