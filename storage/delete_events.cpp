// Deleted rows free their model slot. A subject name, teacher, group or
// room also leaves every assignment line, teacher-assignment row and
// session that refers to it; a row whose ID is no slot of its array (a
// table edited outside the program) goes without touching the model.
#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/model_slots.h"
#include "storage/settings.h"

namespace {

// The row's ID when it names a slot of an array of that capacity, else -1.
int RowSlot(TDataSet* d, int capacity) {
  // The valid range is half open: with a capacity of 100, ID 99 gives 99, while 100 and -5 give
  // -1.
  const int id = d->FieldByName("ID")->AsInteger();
  return id >= 0 && id < capacity ? id : -1;
}

// LastSession is an index and is itself visited, unlike the counts used for the other arrays.
// Nothing is visited while Sessions is null. The index is passed along because RemoveChain works
// on it.
void ForEachSession(const std::function<void(TSessionRec&, int)>& visit) {
  for (int i = 0; Sessions && i <= LastSession && i < SessionCapacity; ++i) visit(Sessions[i], i);
}

// What tells the three entity kinds apart.
struct TEntityKind {
  // Null in the constants below, with a capacity of 0; With fills in both for each deletion, so a
  // constant must not be used directly.
  TEntityRec* records;
  // Points at the global count, so ResetEntity can update it through a const kind.
  int* count;
  int capacity;
  int cells;                                   // grid cells cleared
  // A session may name the same entity in several roles, such as planned, chosen, saved and
  // reassigned, and each one has to be checked and cleared.
  std::array<int TSessionRec::*, 4> sessionFields;  // null when unused
  int TAssignmentRec::*assignmentField;
  // A function instead of a member pointer, because the room's code is an element of an array.
  char* (*assignmentCode)(TAssignmentRec&);
  // True adds the teacher-assignment rows to both the search and the clearing.
  bool teachers;
};

char* TeacherCode(TAssignmentRec& a) { return a.TeacherCode; }
char* GroupCode(TAssignmentRec& a) { return a.GroupCode; }
char* FirstRoomCode(TAssignmentRec& a) { return a.RoomCodes[0]; }

const TEntityKind TeacherKind{nullptr, &TeacherCount, 0, SlotsPerWeek,
                              {&TSessionRec::Teacher, &TSessionRec::ChosenTeacher,
                               &TSessionRec::SavedTeacher, &TSessionRec::ReassignedTeacher},
                              &TAssignmentRec::Teacher, TeacherCode, true};
const TEntityKind GroupKind{nullptr, &GroupCount, 0, SlotsPerWeek,
                            {&TSessionRec::Group, &TSessionRec::ReassignedGroup, nullptr, nullptr},
                            &TAssignmentRec::Group, GroupCode, false};
// A room has RoomLayers grids of a week each, so more cells must be cleared than for a teacher or
// group.
const TEntityKind RoomKind{nullptr, &RoomCount, 0, SlotsPerWeek * RoomLayers,
                           {&TSessionRec::Room, &TSessionRec::ChosenRoom, &TSessionRec::SavedRoom,
                            &TSessionRec::ReassignedRoom},
                           &TAssignmentRec::Room, FirstRoomCode, false};

// Looks without changing anything, first in sessions, then in lines, and for teachers also in the
// teacher-assignment rows. Unused member pointers are null and are tested before they are applied.
bool InUse(const TEntityKind& k, int id) {
  bool used = false;
  ForEachSession([&](TSessionRec& s, int) {
    for (auto field : k.sessionFields) used = used || (field && s.*field == id);
  });
  for (int i = 0; !used && i < AssignmentCount && i < AssignmentCapacity; ++i)
    used = Assignments[i].*k.assignmentField == id;
  for (int r = 0; !used && k.teachers && r < TeacherAssignmentCount && r < TeacherAssignmentCapacity; ++r)
    for (int t : TeacherAssignments[r].Teachers) used = used || t == id;
  return used;
}

// The count is recomputed from the array, not decremented, so emptying a slot that was already
// empty does no harm to it.
void ResetEntity(const TEntityKind& k, int id) {
  EmptyEntity(k.records[id], k.cells);
  *k.count = CountInUse(k.records, k.capacity);
  MarkDataPageChanged();
}

// Matches by slot number, not by code, so it still works after the entity's own record has been
// emptied. The lines themselves stay; they only lose the reference.
void ClearFromAssignments(TDataMod& module, const TEntityKind& k, int id) {
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    TAssignmentRec& a = Assignments[i];
    if (a.*k.assignmentField != id) continue;
    // The length is that of TeacherCode for all three kinds, so GroupCode and each entry of
    // RoomCodes must be at least as long.
    std::memset(k.assignmentCode(a), 0, sizeof a.TeacherCode);
    a.*k.assignmentField = NoneId;
  }
  AssignmentCount = CountInUse(Assignments, AssignmentCapacity);
  // Without a link only the model changes. With one, the table is brought into line with the model
  // before TablaAsigEstruct is opened.
  if (TDataEntryLink* link = DataEntryLink()) {
    link->AssignmentsToTable();
    module.TablaAsigEstruct->Open();
  }
}

// All ten places of a row are checked without stopping at the first match, so a teacher entered
// twice in one row is cleared twice. The row itself remains.
void ClearFromTeacherAssignments(int id) {
  for (int r = 0; r < TeacherAssignmentCount && r < TeacherAssignmentCapacity; ++r)
    for (int k = 0; k < 10; ++k) {
      TTeacherAssignmentRec& row = TeacherAssignments[r];
      if (row.Teachers[k] != id) continue;
      std::memset(row.TeacherCodes[k], 0, sizeof row.TeacherCodes[k]);
      row.Teachers[k] = NoneId;
    }
  if (TDataEntryLink* link = DataEntryLink()) link->TeacherAssignmentsToTable();
}

// Sessions let it go and their rings leave the timetable.
void ClearFromSessions(const TEntityKind& k, int id) {
  // RemoveChain runs once for each matching field: a session whose Teacher and ChosenTeacher are
  // both 7 gets it twice, so it has to bear being repeated.
  ForEachSession([&](TSessionRec& s, int i) {
    for (auto field : k.sessionFields)
      if (field && s.*field == id) {
        s.*field = NoneId;
        RemoveChain(i);
      }
  });
}

// Runs inside BeforeDelete, where Abort stops the deletion by raising an exception and a plain
// return lets the row go. Every refusal comes before the first change to the model, so a refused
// deletion leaves both row and model as they were.
void DeleteEntity(TDataMod& module, TDataSet* d, TEntityKind k, bool refuseStar) {
  if (module.Filling) return;
  if (LockNames) Abort();
  // The row coded "*" cannot be deleted for teachers and rooms; groups pass false and have no such
  // row to protect.
  if (refuseStar && d->FieldByName("ABREV")->AsString() == "*") Abort();
  const int id = RowSlot(d, k.capacity);
  if (id < 0) return;
  // An entity nobody refers to goes without a question. This must be asked before the references
  // are cleared, as afterwards the answer would be no.
  if (!InUse(k, id)) return ResetEntity(k, id);
  if (!ConfirmDeleteOfUsedName()) Abort();
  ResetEntity(k, id);
  ClearFromAssignments(module, k, id);
  if (k.teachers) ClearFromTeacherAssignments(id);
  ClearFromSessions(k, id);
}

// Takes the kind by value, so the shared constant keeps its null array and only the copy is
// completed.
TEntityKind With(TEntityKind k, TEntityRec* records, int capacity) {
  k.records = records;
  k.capacity = capacity;
  return k;
}

}  // namespace

// Only an explicit yes counts; any other way of leaving the box is a no, on which DeleteEntity
// aborts. The text passes through the shared TextBuffer and overwrites what it held.
bool ConfirmDeleteOfUsedName() {
  LookupText("SAsigUsada",
             "Hay asignaturas que usan este nombre. Si lo borra, será eliminado de ellas. Puede "
             "cambiar la abreviatura. ¿Borrar?",
             TextBuffer);
  const std::string caption = SourceText("Atención");
  return KernelWindow().MessageBox(TextBuffer, caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Unlike the other names, a subject goes without a question even when in use. Lines and
// teacher-assignment rows show "-" in place of its code, and sessions lose the subject but keep
// their place in the timetable.
void TDataMod::TablaNomAsgBeforeDelete(TDataSet* d) {
  if (Filling) return;
  if (LockNames) Abort();
  const int id = RowSlot(d, SubjectNameCapacity);
  if (id < 0 || !SubjectNames) return;
  EmptySubjectName(SubjectNames[id]);
  SubjectNameCount = CountInUse(SubjectNames, SubjectNameCapacity);
  LinesChanged = DataModified = 1;
  // Subject and activity are tested separately because both may name the same slot: deleting 4
  // clears a line that has 4 in each.
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    TAssignmentRec& a = Assignments[i];
    if (a.Subject == id) {
      std::strcpy(a.SubjectCode, "-");
      a.Subject = NoneId;
    }
    if (a.Activity == id) {
      std::strcpy(a.ActivityCode, "-");
      a.Activity = NoneId;
    }
  }
  // May be null, in which case neither table is refreshed and only the model changes.
  TDataEntryLink* link = DataEntryLink();
  if (link) link->AssignmentsToTable();
  for (int r = 0; r < TeacherAssignmentCount && r < TeacherAssignmentCapacity; ++r)
    if (TeacherAssignments[r].Subject == id) {
      std::strcpy(TeacherAssignments[r].SubjectCode, "-");
      TeacherAssignments[r].Subject = NoneId;
    }
  if (link) link->TeacherAssignmentsToTable();
  ForEachSession([&](TSessionRec& s, int) {
    if (s.Subject == id) s.Subject = NoneId;
  });
}

void TDataMod::TablaProfBeforeDelete(TDataSet* d) {
  DeleteEntity(*this, d, With(TeacherKind, Teachers, TeacherCapacity), true);
}

void TDataMod::TablaGrupBeforeDelete(TDataSet* d) {
  DeleteEntity(*this, d, With(GroupKind, Groups, GroupCapacity), false);
}

// Empties the group's slot and frees its sessions without the lock check or the question, and
// leaves the assignment lines alone. It never refuses.
void TDataMod::ForgetGroupRow(TDataSet* d) {
  if (Filling) return;
  const TEntityKind k = With(GroupKind, Groups, GroupCapacity);
  const int id = RowSlot(d, k.capacity);
  if (id < 0) return;
  ResetEntity(k, id);
  ClearFromSessions(k, id);
}

void TDataMod::TablaAulaBeforeDelete(TDataSet* d) {
  DeleteEntity(*this, d, With(RoomKind, Rooms, RoomCapacity), true);
}

// The row's ID is the line's slot in Assignments. Rows removed while Filling is set leave the
// model alone, so a table can be refilled from the model without emptying it.
void TDataMod::TablaAsigBeforeDelete(TDataSet* d) {
  if (Filling) return;
  const int id = RowSlot(d, AssignmentCapacity);
  if (id < 0) return;
  EmptyAssignment(Assignments[id]);
  AssignmentCount = CountInUse(Assignments, AssignmentCapacity);
  MarkDataPageChanged();
}

// Both tables sit on asig.dbf, so their IDs name the same slots.
void TDataMod::TablaAsigEstructBeforeDelete(TDataSet* d) { TablaAsigBeforeDelete(d); }

void TDataMod::TablaAsigProfBeforeDelete(TDataSet* d) {
  if (Filling) return;
  const int id = RowSlot(d, TeacherAssignmentCapacity);
  if (id < 0) return;
  EmptyTeacherAssignment(TeacherAssignments[id]);
  TeacherAssignmentCount = CountInUse(TeacherAssignments, TeacherAssignmentCapacity);
  MarkDataPageChanged();
}

// Same steps as for the other lines: empty the slot, recount, mark the data changed.
void TDataMod::TablaAsigDepartBeforeDelete(TDataSet* d) {
  if (Filling) return;
  const int id = RowSlot(d, DepartmentLineCapacity);
  if (id < 0) return;
  EmptyDepartmentLine(DepartmentLines[id]);
  DepartmentLineCount = CountInUse(DepartmentLines, DepartmentLineCapacity);
  MarkDataPageChanged();
}

// Bound in BindEvents but empty: deletions through these two tables go ahead and leave the model
// as it is.
void TDataMod::TablaNivCurPlBeforeDelete(TDataSet*) {}
void TDataMod::TablaGrupListBeforeDelete(TDataSet*) {}
