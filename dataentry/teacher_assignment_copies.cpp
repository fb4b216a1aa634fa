// Teacher-assignment rows between the model and AsigProf.DBF, and the rows
// that the lines with an undetermined teacher need.
#include <cstring>
#include <string>

#include "kernel/checks/checks.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "storage/model_slots.h"

namespace {

constexpr int TeacherSlots = 10;

// Columns count from 1 and slots from 0: slot 0 of "PR" is the column PR1.
std::string Numbered(const char* field, int k) { return field + std::to_string(k + 1); }

// Free slots inside the counted range are passed over. The search ends at TeacherAssignmentCount,
// so a row is found only once the count covers it.
bool HasRow(int subject, const std::string& level, const std::string& course) {
  for (int r = 0; r < TeacherAssignmentCount && r < TeacherAssignmentCapacity; ++r) {
    const TTeacherAssignmentRec& row = TeacherAssignments[r];
    if (row.Id != NoneId && row.Subject == subject && FieldString(row.Level, 6) == level &&
        FieldString(row.Course, 5) == course)
      return true;
  }
  return false;
}

}  // namespace

void TMarcoDatos::TeacherAssignmentsToTable() {
  TTable* t = DataMod->TablaAsigProf;
  TRewrite rewrite(t);
  int written = 0;
  for (int i = 0; i < TeacherAssignmentCount && i < TeacherAssignmentCapacity; ++i) {
    const TTeacherAssignmentRec& r = TeacherAssignments[i];
    // Skipped records use no line number, so N runs without gaps while ID keeps the record's slot
    // in the model.
    if (r.Id < 0 || r.Id >= TeacherAssignmentCapacity) continue;
    t->Append();
    PutNumber(t, "N", ++written);
    if (r.Id < EntityLineMapSize) TeacherAssignmentLineMap[r.Id] = written;
    PutNumber(t, "ID", r.Id);
    Put(t, "ASIG", FieldString(r.SubjectCode, 5));
    Put(t, "NIVEL", FieldString(r.Level, 6));
    Put(t, "CURSO", FieldString(r.Course, 5));
    for (int k = 0; k < TeacherSlots; ++k) {
      Put(t, Numbered("PR", k).c_str(), FieldString(r.TeacherCodes[k], 5));
      // A count of 0 is written as an empty column, which LeadingNumber reads back as 0.
      PutNonZero(t, Numbered("NGR", k).c_str(), r.GroupsPerTeacher[k]);
    }
    t->Post();
  }
}

void TMarcoDatos::TableToTeacherAssignments() {
  if (!TablesInStep) return;
  TTable* t = DataMod->TablaAsigProf;
  if (!t->Active()) t->Open();
  // All slots are emptied because rows return to the slot named by their ID; a row left out for
  // want of a subject leaves its slot empty.
  for (int i = 0; i < TeacherAssignmentCapacity; ++i) EmptyTeacherAssignment(TeacherAssignments[i]);
  TeacherAssignmentCount = 0;
  {
    TQuietWalk quiet(t);
    for (t->First(); !t->Eof(); t->Next()) TeacherAssignmentRecordToModel(Number(t, "ID"));
  }
  CheckTeacherAssignments();
  AdjustPanes();
}

// A row without a subject ("-", "." or empty) is left out.
void TMarcoDatos::TeacherAssignmentRecordToModel(int n) {
  if (n < 0 || n >= TeacherAssignmentCapacity) return;
  TTable* t = DataMod->TablaAsigProf;
  const std::string subject = ColumnText(t, "ASIG");
  if (subject.empty() || subject == "-" || subject == ".") return;
  TTeacherAssignmentRec& r = TeacherAssignments[n];
  EmptyTeacherAssignment(r);
  r.Id = n;
  if (n < EntityLineMapSize) TeacherAssignmentLineMap[n] = Number(t, "N");
  StoreText(r.SubjectCode, sizeof r.SubjectCode, subject);
  // The lookup uses the code as stored, already cut to its field, not the column's full text.
  r.Subject = FindSubjectByAbbrev(r.SubjectCode, -1);
  StoreText(r.Level, sizeof r.Level, ColumnText(t, "NIVEL"));
  StoreText(r.Course, sizeof r.Course, ColumnText(t, "CURSO"));
  // EntityLookupCount is shared state: it is pointed at the teachers' count before the lookups in
  // Teachers below.
  EntityLookupCount = &TeacherCount;
  for (int k = 0; k < TeacherSlots; ++k) {
    std::string code = ColumnText(t, Numbered("PR", k).c_str());
    // "*" names no teacher, so it is kept as an empty code and no lookup is made for it.
    if (code == "*") code.clear();
    StoreText(r.TeacherCodes[k], 5, code);
    const int teacher = code.empty() ? NoneId : FindEntityByAbbrev(Teachers, r.TeacherCodes[k], -1);
    // A code that finds no real teacher keeps its text in TeacherCodes, but its Teachers entry and
    // group count stay as EmptyTeacherAssignment left them.
    if (!IsRealTeacher(teacher)) continue;
    r.Teachers[k] = Teachers[teacher].Id;
    r.GroupsPerTeacher[k] = static_cast<uint8_t>(LeadingNumber(ColumnText(t, Numbered("NGR", k).c_str())));
  }
  if (n >= TeacherAssignmentCount) TeacherAssignmentCount = n + 1;
}

// Only a line whose group is a real index has a level and course to match.
void TMarcoDatos::AddUndeterminedTeacherRows() {
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    const TAssignmentRec& a = Assignments[i];
    if (a.TeacherCode[0] != '*' || !IsRealGroup(a.Group)) continue;
    TEntityRec& group = Groups[a.Group];
    const std::string level = FieldString(group.Level(), 5);
    const std::string course = FieldString(group.Course(), 3);
    // Lines that share subject, level and course need one row between them: the first adds it and
    // the next ones find it here.
    if (HasRow(a.Subject, level, course)) continue;
    const int slot = FirstFreeSlot(TeacherAssignments, TeacherAssignmentCapacity);
    // A full array ends the search for further lines, but the count below is still brought up to
    // date.
    if (slot < 0) break;
    TTeacherAssignmentRec& row = TeacherAssignments[slot];
    row.Id = slot;
    row.Subject = a.Subject;
    // The number of bytes comes from the row's field, so the line's code field must be at least as
    // wide.
    std::memcpy(row.SubjectCode, a.SubjectCode, sizeof row.SubjectCode);
    StoreText(row.Level, sizeof row.Level, level);
    StoreText(row.Course, sizeof row.Course, course);
    // Raised at once so that HasRow sees the new row when the next line is looked at.
    if (slot >= TeacherAssignmentCount) TeacherAssignmentCount = slot + 1;
  }
  TeacherAssignmentCount = CountInUse(TeacherAssignments, TeacherAssignmentCapacity);
}
