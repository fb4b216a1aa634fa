/*
 * Turns the session or free text just selected into the global description fields, the status line
 * and the panel text, and records it as the one to place. SelectSession fills the fields through
 * DescribeSession and then builds both texts from them, while SelectFreeText changes only the
 * position fields and takes the names from its record. A successful selection of one kind empties
 * the other, so SessionToPlace and FreeTextToPlace do not both name something afterwards.
 */
#include "solution/selection.h"

#include <string>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "solution/placement_rules.h"

char DescSubject[DescSize] = {};
char DescTeacher[DescSize] = {};
char DescGroup[DescSize] = {};
char DescRoom[DescSize] = {};
char DescLength[DescSize] = {};
char DescType[DescSize] = {};
char DescTeacherList[DescSize] = {};
char DescRoomList[DescSize] = {};
char DescPosition[40] = {};
int DescStart = -1;
std::string SelectionPanelText;

namespace {

std::string Label(const char* key, const char* defaultText) {
  return LookupText(key, defaultText, nullptr);
}

// The abbreviation of the plain entity, else of the chosen one.
std::string OwnOrChosen(const TEntityRec* records, bool (*isReal)(int), int plain, int chosen) {
  return isReal(plain) ? EntityAbbrev(records, isReal, plain) : EntityAbbrev(records, isReal, chosen);
}

std::string Reassigned(const TEntityRec* records, bool (*isReal)(int), int index) {
  return isReal(index) ? "(" + EntityAbbrev(records, isReal, index) + ")" : "";
}

// The array reference fixes the size at compile time: a plain pointer or a buffer of another size,
// such as DescPosition, is not accepted.
void Put(char (&field)[DescSize], const std::string& text) { CopyField(field, DescSize, text.c_str()); }

// Zeroing alone would leave Slot at 0, which is the first slot of the week, so -1 has to be set
// afterwards.
void EmptyFreeTextToPlace() {
  FreeTextToPlace = {};
  FreeTextToPlace.Slot = -1;
}

void ShowSelection(const std::string& status, const std::string& panel) {
  SelectionPanelText = panel;
  KernelWindow().SetSelectionText(status.c_str(), panel.c_str());
}

// Whole hours of the lesson, with the one-half character for a half hour.
std::string LengthText(const TSessionRec& s) {
  // Counts all units of the lesson, not just this session's own. 3 half slots give "1½" and a
  // single one gives "0½".
  const int halves = s.UnitCount * UnitSlots();
  return std::to_string(halves / 2) + (halves % 2 ? "\xBD" : "");
}

void DescribeSession(const TSessionRec& s, std::string reassigned[3]) {
  // A subject outside the names would leave the previous session's here.
  Put(DescSubject, SubjectAbbrev(s.Subject));
  // The fields hold the session's own or chosen entities; the reassigned ones go back separately,
  // so the search criteria do not contain them.
  Put(DescTeacher, OwnOrChosen(Teachers, IsRealTeacher, s.Teacher, s.ChosenTeacher));
  Put(DescTeacherList, s.Teacher == ChooseId ? "*" : "");
  Put(DescGroup, EntityAbbrev(Groups, IsRealGroup, s.Group));
  Put(DescRoom, OwnOrChosen(Rooms, IsRealRoom, s.Room, s.ChosenRoom));
  const TAssignmentRec* a = AssignmentAt(s.Assignment);
  // Only the first room code is shown. The temporary behind c_str() lives until the whole call
  // ends, so the pointer stays valid while Put copies it.
  Put(DescRoomList, s.Room == ChooseId && a ? FieldText(a->RoomCodes[0]).c_str() : "");
  // The order is group, teacher, room; SelectSession relies on these indices when it appends each
  // text to its own name.
  reassigned[0] = Reassigned(Groups, IsRealGroup, s.ReassignedGroup);
  reassigned[1] = Reassigned(Teachers, IsRealTeacher, s.ReassignedTeacher);
  reassigned[2] = Reassigned(Rooms, IsRealRoom, s.ReassignedRoom);
  Put(DescLength, LengthText(s));
  // A Type of 0 gives an empty string instead of one holding a null character.
  Put(DescType, std::string(s.Type ? 1 : 0, s.Type));
  DescStart = s.Start;
  CopyField(DescPosition, sizeof DescPosition, PositionText(s.Start).c_str());
}

void EmptyDescription() {
  for (char* field : {DescSubject, DescGroup, DescTeacher, DescRoom, DescLength, DescType})
    CopyField(field, DescSize, "");
  CopyField(DescPosition, sizeof DescPosition, "");
  DescStart = -1;
}

// An index above LastSession is refused even where the array has room for it.
bool IsLesson(int session) {
  const TSessionRec* s = session <= LastSession ? SessionAt(session) : nullptr;
  return s && s->Assignment >= 0 && s->Assignment < AssignmentCapacity;
}

}  // namespace

// Length, type and position do not count: a description with only those is not given.
bool DescriptionGiven() { return DescSubject[0] || DescGroup[0] || DescTeacher[0] || DescRoom[0]; }

std::string PositionText(int slot) {
  // The HourCount test also keeps the divisions below from dividing by zero.
  if (slot < 0 || HourCount <= 0) return Label("SSinColocar", "Sin colocar");
  const int daySlots = HourCount * 2;
  // FormatText reuses one buffer: each result is copied before the next.
  std::string text = Label("SDia", "Día") + FormatText(": %d, ", slot / daySlots + 1);
  text += Label("SHora", "Hora");
  // Hours count from 1 in steps of a half. With 6 hours a day, slot 17 is day 17 / 12 + 1 = 2 and
  // hour (5 + 2) * 0.5 = 3.5; slot 0 is hour 1.0.
  return text + FormatText(": %1.1f", (slot % daySlots + 2) * 0.5);
}

void SelectSession(int session) {
  std::string reassigned[3];
  if (IsLesson(session)) {
    SessionToPlace = session;
    DescribeSession(Sessions[session], reassigned);
  } else {
    EmptyDescription();
  }
  EmptyFreeTextToPlace();
  // An empty subject stands for no selection, so a lesson whose subject has no abbreviation shows
  // nothing either, although SessionToPlace already names it.
  if (!DescSubject[0]) return ShowSelection("", "");
  const std::string status =
      Label("SAsig", "Asig") + ": " + DescSubject + "  " + Label("SGrup", "Grup") + ": " + DescGroup +
      reassigned[0] + "  " + Label("SProf", "Prof") + ": " + DescTeacher + reassigned[1] + "  " +
      Label("SAula", "Aula") + ": " + DescRoom + reassigned[2] + "  " + Label("SSes", "Ses") + ": " +
      DescLength + "  " + Label("STipo", "Tipo") + ": " + DescType + " (" + DescPosition + ")";
  const std::string panel = std::string(DescSubject) + " " + DescGroup + reassigned[0] + " " + DescTeacher +
                            reassigned[1] + " " + DescRoom + reassigned[2] + "  " + DescLength + "  " +
                            DescType + "  \n" + DescPosition;
  ShowSelection(status, panel);
}

void SelectFreeText(int index) {
  const TFreeTextRec* f = FreeTextAt(index);
  // With no such record, SessionToPlace and FreeTextToPlace keep their earlier values.
  if (!f) {
    DescStart = -1;
    CopyField(DescPosition, sizeof DescPosition, "");
  } else {
    SessionToPlace = -1;
    // A copy of the record, so later changes to the original do not reach it.
    FreeTextToPlace = *f;
    DescStart = f->Slot;
    CopyField(DescPosition, sizeof DescPosition, PositionText(f->Slot).c_str());
  }
  // A record without a slot has still become the one to place; only its texts are left blank.
  if (!f || DescStart < 0) return ShowSelection("", "");
  const std::string group = EntityAbbrev(Groups, IsRealGroup, f->Group);
  const std::string teacher = EntityAbbrev(Teachers, IsRealTeacher, f->Teacher);
  const std::string room = EntityAbbrev(Rooms, IsRealRoom, f->Room);
  const std::string text = FieldText(f->Lines[0]).c_str();
  ShowSelection(Label("SGrup", "Grup") + ": " + group + "  " + Label("SProf", "Prof") + ": " + teacher + "  " +
                    Label("SAula", "Aula") + ": " + room + "  " + Label("STexto", "Texto") + ": " + text +
                    "  (" + DescPosition + ")",
                group + " " + teacher + " " + room + " " + text + " \n" + DescPosition);
}
