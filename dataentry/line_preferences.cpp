// Whose preferences the panel shows: the record of the teacher, group or
// room page, or on the assignment page the entity under the cursor's column
// or else the line itself.
#include <algorithm>
#include <cstring>

#include "dataentry/form_pref.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "storage/settings.h"

namespace {

int WeekSlots() { return std::clamp(DayCount * HourCount * 2, 0, SlotsPerWeek); }

// The owner's string from CUAD1 and CUAD2 of the table's current record.
void ReadOwnerCells(TDataSet* table, char* availability) {
  const int n = WeekSlots();
  const std::string first = ColumnText(table, "CUAD1");
  const std::string second = ColumnText(table, "CUAD2");
  std::memcpy(availability, first.data(), std::min<std::size_t>(first.size(), std::min(n, 200)));
  if (n > 200) std::memcpy(availability + 200, second.data(), std::min<std::size_t>(second.size(), n - 200));
}

// The macro line of an owner: the whole text of its list in the model,
// which PREF may hold only cut; PREF for an owner the model does not know.
void ReadOwnerConditions(TDataSet* table, TFormPref* panel, const TEntityRec* entities, int count) {
  const std::string abbrev = ColumnText(table, "ABREV");
  for (int i = 0; entities && i < count; ++i)
    if (entities[i].Id != NoneId && FieldString(entities[i].Abbrev, sizeof entities[i].Abbrev) == abbrev) {
      ConditionsToText(entities[i].Conditions, panel->ConditionText);
      return;
    }
  StoreText(panel->ConditionText, sizeof panel->ConditionText, ColumnText(table, "PREF"));
}

void ReadOwner(TDataSet* table, TFormPref* panel) {
  StoreText(panel->OwnerAbbrev, sizeof panel->OwnerAbbrev, ColumnText(table, "ABREV"));
  switch (panel->OwnerKind) {
    case 'p': ReadOwnerConditions(table, panel, Teachers, TeacherCount); break;
    case 'g': ReadOwnerConditions(table, panel, Groups, GroupCount); break;
    default: ReadOwnerConditions(table, panel, Rooms, RoomCount); break;
  }
  ReadOwnerCells(table, panel->Availability);
}

}  // namespace

// The line of that slot, when it is in use, as the panel's owner.
void TMarcoDatos::LoadLineIntoPanel(TFormPref* panel, int assignment) {
  if (assignment < 0 || assignment >= AssignmentCount || assignment >= AssignmentCapacity) return;
  TAssignmentRec& line = Assignments[assignment];
  if (line.Id != assignment) return;
  panel->OwnerKind = 's';
  ConditionsToText(line.Conditions, panel->ConditionText);
  std::memset(panel->Availability, '.', WeekSlots());
  std::memcpy(panel->OwnerAbbrev, line.SubjectCode, 5);
  panel->OwnerAbbrev[4] = 0;
  panel->Assignment = &line;
}

void TMarcoDatos::ShowPanelTotals() {
  auto* panel = dynamic_cast<TFormPref*>(FormPref);
  if (panel && panel->Visible()) panel->ShowCounts();
}

void TMarcoDatos::CollectLinePreferences() {
  auto* panel = dynamic_cast<TFormPref*>(FormPref);
  if (!panel || PrefOwnerTable == DataMod->TablaDepart) return;
  // To the owner shown before another is taken; a refused line keeps the
  // panel on its owner.
  if (!panel->StoreTypedConditions()) return;
  panel->OwnerKind = 0;
  panel->Assignment = nullptr;
  std::memset(panel->OwnerAbbrev, 0, sizeof panel->OwnerAbbrev);
  std::memset(panel->Availability, '.', sizeof panel->Availability);
  std::memset(panel->ConditionText, 0, sizeof panel->ConditionText);
  TTabSheet* page = PageControl->ActivePage();
  if (page == TabAsig) {
    // Only once the page stands on its own grid: never another record.
    if (CurrentGrid == DBGridAsig && CurrentDataSet == DataMod->TablaAsig) CollectAssignmentColumn(panel);
  } else if (page == TabPGA && !CurrentDataSet) {
    LoadLineIntoPanel(panel, CrossCellGet(CrossActiveRow, CrossActiveColumn));
  } else if (page == TabProfes || page == TabGrupos || page == TabAulas) {
    if (!CurrentDataSet) return;
    panel->OwnerKind = page == TabProfes ? 'p' : page == TabGrupos ? 'g' : 'a';
    if (!PrefOwnerTable || !PrefOwnerTable->Active() || PrefOwnerTable->IsEmpty()) return;
    ReadOwner(PrefOwnerTable, panel);
    if (page != TabGrupos) ShowRecordControls(page == TabProfes, ColumnText(PrefOwnerTable, "ABREV") != "*", LockNames != 0);
  }
}

// On the assignment page: the group, teacher or room under the cursor, or
// the line (by its ID) on any other column.
void TMarcoDatos::CollectAssignmentColumn(TFormPref* panel) {
  TTable* lines = DataMod->TablaAsig;
  if (!lines->Active() || lines->IsEmpty()) return;
  const TField* field = CurrentGrid->SelectedField();
  const std::string column = field ? field->FieldName() : "";
  const std::string group = ColumnText(lines, "GRUP");
  const std::string teacher = ColumnText(lines, "PROF");
  std::string room;
  if (column.size() == 5 && column.compare(0, 4, "AULA") == 0 && column[4] >= '0' && column[4] <= '4')
    room = ColumnText(lines, column.c_str());
  PrefOwnerTable = nullptr;
  std::string owner;
  if (column == "GRUP" && !group.empty()) {
    PrefOwnerTable = DataMod->TablaGrupList;
    panel->OwnerKind = 'g';
    owner = group;
  } else if (column == "PROF" && !teacher.empty() && teacher[0] != '*') {
    PrefOwnerTable = DataMod->TablaProfList;
    panel->OwnerKind = 'p';
    owner = teacher;
  } else if (!room.empty() && room.find('*') == std::string::npos) {
    PrefOwnerTable = DataMod->TablaAulaList;
    panel->OwnerKind = 'a';
    owner = room;
  }
  if (!PrefOwnerTable) {
    LoadLineIntoPanel(panel, Number(lines, "ID"));
    return;
  }
  if (!PrefOwnerTable->Active()) PrefOwnerTable->Open();
  PrefOwnerTable->SetIndexName("ABREV");
  if (PrefOwnerTable->FindKey({TValue(owner)}))
    ReadOwner(PrefOwnerTable, panel);
  else
    panel->OwnerKind = 0;
}

// The record's edits and the panel, both off on the "*" row.
void TMarcoDatos::ShowRecordControls(bool teachers, bool real, bool lockAbbrev) {
  if (FormPref) FormPref->SetVisible(real);
  TControl* const teacherEdits[] = {wwDBEditAbrevProf, wwDBEditNumProf, wwDBEditNomProf, wwDBEditMaxHProf,
                                    wwDBEditMinHProf, wwDBLookupDepartProf};
  TControl* const roomEdits[] = {wwDBEditAbrevAula, wwDBEditNumAula, wwDBEditNomAula, wwDBEditMaxAAula, wwDBEditEdif};
  if (teachers)
    SetEntityControls(teacherEdits, 6, real, lockAbbrev);
  else
    SetEntityControls(roomEdits, 5, real, lockAbbrev);
}
