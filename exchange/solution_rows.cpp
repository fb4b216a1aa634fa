/*
 * Rewrites the solution table from the sessions in the model, one row for each session that has an
 * assignment. FillSolutionRows empties the table and walks the sessions, and SolutionRow fills the
 * appended row with the effective teacher, group and room rather than the raw fields.
 */
#include "exchange/solution_rows.h"

#include <string>

#include "exchange/import_tables.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "platform/db/table.h"

namespace {

// A negative index means no such entity, and the field is left as Append made it.
void PutEntityCode(TTable& t, const char* field, const TEntityRec* records, int index) {
  if (index >= 0) Put(t, field, FieldText(records[index].Abbrev).c_str());
}

void PutGroup(TTable& t, int group) {
  if (group < 0) return;
  TEntityRec& g = Groups[group];
  Put(t, "CODGRUPO", FieldText(g.Abbrev).c_str());
  Put(t, "TURNO", FieldText<41>(g.Shift(), 1).c_str());
  Put(t, "NIVEL", FieldText<41>(g.Level(), 5).c_str());
  Put(t, "CURSO", FieldText<41>(g.Course(), 3).c_str());
  Put(t, "GRUPO", FieldText<41>(g.Letter(), 1).c_str());
}

// A slot is half an hour. With HourCount 6 a day has 12 slots, so Start 15 gives day 2 and hour (3
// + 2) * 0.5 = 2.5; Length 3 gives 1.5. Unplaced sessions get day and hour 0.
void PutSlot(TTable& t, const TSessionRec& s) {
  const int slotsPerDay = HourCount * 2;
  const bool placed = s.Start >= 0 && slotsPerDay > 0;
  t.FieldByName("DIA")->SetAsInteger(placed ? s.Start / slotsPerDay + 1 : 0);
  t.FieldByName("HORA")->SetAsFloat(placed ? (s.Start % slotsPerDay + 2) * 0.5 : 0.0);
  t.FieldByName("SESIONES")->SetAsFloat(s.Length * 0.5);
}

void SolutionRow(TTable& t, const TSessionRec& s, bool withActivity) {
  if (SubjectNames && s.Subject >= 0 && s.Subject < SubjectNameCapacity)
    Put(t, "ASIG", FieldText(SubjectNames[s.Subject].Abbrev).c_str());
  PutEntityCode(t, "PROF", Teachers,
                EffectiveEntity(Teachers, IsRealTeacher, s.ReassignedTeacher, s.Teacher, s.ChosenTeacher, true, false));
  // Groups have no chosen alternative, hence the -1.
  PutGroup(t, EffectiveEntity(Groups, IsRealGroup, s.ReassignedGroup, s.Group, -1, true, false));
  PutEntityCode(t, "AULA", Rooms,
                EffectiveEntity(Rooms, IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom, true, false));
  if (withActivity && s.Assignment >= 0 && s.Assignment < AssignmentCapacity)
    Put(t, "TAREA", FieldText(Assignments[s.Assignment].ActivityCode).c_str());
  PutSlot(t, s);
}

}  // namespace

void FillSolutionRows(TTable& soluc, bool withActivity) {
  soluc.EmptyTable();
  soluc.Open();
  for (int i = 0; i <= LastSession; ++i) {
    const TSessionRec& s = Sessions[i];
    // Unused entries are skipped, but unplaced sessions still get their row.
    if (s.Assignment == NoneId) continue;
    soluc.Append();
    SolutionRow(soluc, s, withActivity);
    soluc.Post();
  }
  soluc.Close();
}
