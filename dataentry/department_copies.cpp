// Department planning lines between the model and AsigDepart.DBF.
#include <string>

#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "storage/model_slots.h"

namespace {

constexpr int TeacherSlots = 10;

// Columns count from 1: slot 0 gives "PR1" and slot 9 gives "PR10".
std::string Numbered(const char* field, int k) { return field + std::to_string(k + 1); }

// Fills the current record only; the caller has appended it and posts it. ID lets a later read put
// the line back in its model slot, while n is just its position in the table.
void WriteLine(TDataSet* t, const TDepartmentLineRec& d, int n) {
  PutNumber(t, "N", n);
  PutNumber(t, "ID", d.Id);
  Put(t, "DEPART", FieldString(d.Department, sizeof d.Department));
  t->FieldByName("MARCA")->SetAsBoolean(d.Marked != 0);
  Put(t, "ASIG", FieldString(d.SubjectCode, sizeof d.SubjectCode));
  Put(t, "NIVEL", FieldString(d.Level, sizeof d.Level));
  Put(t, "CURSO", FieldString(d.Course, sizeof d.Course));
  Put(t, "NHORAS", FieldString(d.Hours, sizeof d.Hours));
  Put(t, "SESI", FieldString(d.Sessions, sizeof d.Sessions));
  Put(t, "TIPO", d.Type ? std::string(1, d.Type) : "");
  PutNumber(t, "NGRUPOS", d.GroupCount);
  t->FieldByName("THORAS")->SetAsFloat(d.TotalHours);
  Put(t, "GRUPOS", FieldString(d.Groups, sizeof d.Groups));
  t->FieldByName("PROFINDET")->SetAsBoolean(d.UndeterminedTeacher != 0);
  for (int k = 0; k < TeacherSlots; ++k) {
    Put(t, Numbered("PR", k).c_str(), FieldString(d.TeacherCodes[k], 5));
    Put(t, Numbered("NGR", k).c_str(), std::to_string(d.GroupsPerTeacher[k]));
    Put(t, Numbered("GR", k).c_str(), FieldString(d.TeacherGroups[k], 21));
  }
}

}  // namespace

void TMarcoDatos::DepartmentLinesToTable() {
  TTable* t = DataMod->TablaAsigDepart;
  TRewrite rewrite(t);
  int written = 0;
  for (int i = 0; i < DepartmentLineCount && i < DepartmentLineCapacity; ++i) {
    const TDepartmentLineRec& d = DepartmentLines[i];
    // Skipped entries leave gaps in ID but not in N: with Ids 0 and 2 in use, the rows are
    // numbered 1 and 2.
    if (d.Id < 0 || d.Id >= DepartmentLineCapacity) continue;
    t->Append();
    WriteLine(t, d, ++written);
    t->Post();
  }
}

// Every department's lines are read, whatever the filter shows.
void TMarcoDatos::TableToDepartmentLines() {
  // While the table is not in step with the model, reading it would overwrite the model, which
  // therefore stays as it is.
  if (!TablesInStep) return;
  TTable* t = DataMod->TablaAsigDepart;
  if (!t->Active()) t->Open();
  // The walk refills only slots that have a record, so every slot is cleared first, or deleted
  // lines would survive.
  for (int i = 0; i < DepartmentLineCapacity; ++i) EmptyDepartmentLine(DepartmentLines[i]);
  DepartmentLineCount = 0;
  {
    // The filter comes back first, then the line the grid stood on.
    TQuietWalk quiet(t);
    // Locals are destroyed in reverse order, so this must stay declared after quiet; its
    // destructor also puts the filter back if the loop throws.
    struct TRefilter {
      TDataSet* table;
      bool filtered;
      ~TRefilter() { table->SetFiltered(filtered); }
    } refilter{t, t->Filtered()};
    t->SetFiltered(false);
    for (t->First(); !t->Eof(); t->Next()) DepartmentLineRecordToModel(Number(t, "ID"));
  }
  AdjustPanes();
}

// A line whose subject is still "." or "-" stays out of the model. A
// teacher code that is a pattern names no teacher.
void TMarcoDatos::DepartmentLineRecordToModel(int slot) {
  if (slot < 0 || slot >= DepartmentLineCapacity) return;
  TTable* t = DataMod->TablaAsigDepart;
  const std::string subject = ColumnText(t, "ASIG");
  // Leaves before the slot is cleared: a call for a single record keeps what the slot held, while
  // TableToDepartmentLines has emptied it already.
  if (subject.empty() || subject == "-" || subject == ".") return;
  TDepartmentLineRec& d = DepartmentLines[slot];
  EmptyDepartmentLine(d);
  d.Id = slot;
  if (slot < EntityLineMapSize) DepartmentLineMap[slot] = Number(t, "N");
  d.Marked = t->FieldByName("MARCA")->AsBoolean();
  StoreText(d.Department, sizeof d.Department, ColumnText(t, "DEPART"));
  StoreText(d.SubjectCode, sizeof d.SubjectCode, subject);
  d.Subject = FindSubjectByAbbrev(d.SubjectCode, -1);
  StoreText(d.Level, sizeof d.Level, ColumnText(t, "NIVEL"));
  StoreText(d.Course, sizeof d.Course, ColumnText(t, "CURSO"));
  StoreText(d.Hours, sizeof d.Hours, ColumnText(t, "NHORAS"));
  StoreText(d.Sessions, sizeof d.Sessions, ColumnText(t, "SESI"));
  // An empty column yields '\0', since index 0 of an empty string is its terminator; WriteLine
  // turns it back into an empty text.
  d.Type = ColumnText(t, "TIPO")[0];
  d.GroupCount = Number(t, "NGRUPOS");
  // The fraction is dropped: 7.5 becomes 7.
  d.TotalHours = static_cast<int>(t->FieldByName("THORAS")->AsFloat());
  StoreText(d.Groups, sizeof d.Groups, ColumnText(t, "GRUPOS"));
  d.UndeterminedTeacher = t->FieldByName("PROFINDET")->AsBoolean();
  // FindEntityByAbbrev is given the array without a count, so the shared count pointer is set to
  // the teachers before the first search.
  EntityLookupCount = &TeacherCount;
  for (int k = 0; k < TeacherSlots; ++k) {
    StoreText(d.TeacherCodes[k], 5, ColumnText(t, Numbered("PR", k).c_str()));
    const int teacher = d.TeacherCodes[k][0] ? FindEntityByAbbrev(Teachers, d.TeacherCodes[k], -1) : NoneId;
    // The code is kept, but the teacher, group count and list stay as EmptyDepartmentLine left
    // them, so a count typed beside such a code does not reach the model.
    if (!IsRealTeacher(teacher)) continue;
    d.Teachers[k] = teacher;
    d.GroupsPerTeacher[k] = LeadingNumber(ColumnText(t, Numbered("NGR", k).c_str()));
    StoreText(d.TeacherGroups[k], 21, ColumnText(t, Numbered("GR", k).c_str()));
  }
  if (slot >= DepartmentLineCount) DepartmentLineCount = slot + 1;
}
