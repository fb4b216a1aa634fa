// The change handlers of the data window's data sources: the lines under
// the current teacher, group, room or connection, edited records into the
// model (a renamed abbreviation into every line that uses it), the solution
// window following the data window.
#include <cstdio>
#include <cstring>

#include "dataentry/filter_terms.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "storage/settings.h"
#include "kernel/class_hours.h"

namespace {

// The record each entity handler last refreshed the window for; -1 makes
// the first record refresh (each new window starts so).
int LastTeacherRecord = -1;
int LastGroupRecord = -1;
int LastRoomRecord = -1;

bool Quiet() { return DataMod->Filling || DataMod->Checking; }

bool SameCode(const char* a, const char* b) { return std::strncmp(a, b, 5) == 0; }

}  // namespace

void ForgetRefreshedRecords() { LastTeacherRecord = LastGroupRecord = LastRoomRecord = -1; }

// The view holds the lines of the current record, numbered 1..n.
void TMarcoDatos::FilterAssignmentView(const std::string& filter) {
  TTable* view = DataMod->TablaAsigEstruct;
  if (!view->Active()) return;
  view->SetFiltered(false);
  view->SetFilter(filter);
  view->SetFiltered(true);
  view->First();
  if (view->IsEmpty()) return;
  TDataSet* previous = CurrentDataSet;
  CurrentDataSet = view;
  RenumberLines();
  CurrentDataSet = previous;
}

void TMarcoDatos::SetEntityControls(TControl* const* controls, int count, bool enabled, bool lockFirst) {
  for (int i = 0; i < count; ++i) controls[i]->SetEnabled(enabled && !(i == 0 && lockFirst));
}

void TMarcoDatos::DataSourceProfDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaProf;
  if (CurrentEntities != Teachers || !PrefOwnerTable || Quiet() || DataMod->NewRecordId >= 0) return;
  if (!table->Active()) return;
  const int id = table->IsEmpty() ? -1 : Number(table, "ID");
  if (table->State() == dsInsert && DataMod->NewRecordId != id) return;
  const std::string abbrev = table->IsEmpty() ? "" : ColumnText(table, "ABREV");
  FilterAssignmentView(TeacherFilter(abbrev, table->IsEmpty()));
  if (DataMod->Syncing == 1) return;
  if (MarcoSoluc && SyncEnabled && MarcoSoluc->ActivePageName() == "TabProfe" && abbrev != "*") {
    DataMod->Syncing = 1;
    MarcoSoluc->FollowEntity(ekTeacher, abbrev);
    DataMod->Syncing = 0;
  }
  ResolveAssignmentKeys();
  if (table->Modified() && id >= 0 && id < TeacherCapacity) {
    DataMod->Filling = 1;
    DataModified = EditsUnchecked = 1;
    TeacherRecordToModel(id);
    const char* code = Teachers[id].Abbrev;
    bool lines = false;
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Teacher == id) {
        std::memcpy(Assignments[i].TeacherCode, code, 5);
        lines = true;
      }
    if (lines) {
      AssignmentsToTable();
      DataMod->Filling = 1;
      if (!DataMod->TablaAsigEstruct->Active()) DataMod->TablaAsigEstruct->Open();
    }
    bool rows = false;
    for (int i = 0; i < TeacherAssignmentCount; ++i)
      for (int j = 0; j < 10; ++j)
        if (TeacherAssignments[i].Teachers[j] == id) {
          std::memcpy(TeacherAssignments[i].TeacherCodes[j], code, 5);
          rows = true;
        }
    if (rows) {
      TeacherAssignmentsToTable();
      DepartmentLinesToTable();
      DataMod->Filling = 1;
    }
    if (lines || rows) ResolveAssignmentKeys();
    DataMod->Filling = 0;
    RenumberLines();
  }
  if (table->RecNo() == LastTeacherRecord) return;
  LastTeacherRecord = table->RecNo();
  const bool pseudo = abbrev == "*";
  if (FormPref) FormPref->SetVisible(!pseudo);
  TControl* const controls[] = {wwDBEditAbrevProf, wwDBEditNumProf, wwDBEditNomProf, wwDBEditMaxHProf,
                                wwDBEditMinHProf, wwDBLookupDepartProf};
  SetEntityControls(controls, 6, !pseudo, LockNames != 0);
  DBGridAsigEstructExit(nullptr);
  ShowLinePreferences();
  ShowTeacherAssignmentRows();
  wwDBNavigator1->Invalidate();
}

void TMarcoDatos::DataSourceGrupDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaGrup;
  if (CurrentEntities != Groups || !PrefOwnerTable || Quiet() || DataMod->NewRecordId >= 0) return;
  if (!table->Active()) return;
  const int id = table->IsEmpty() ? -1 : Number(table, "ID");
  if (table->State() == dsInsert && DataMod->NewRecordId != id) return;
  const std::string abbrev = table->IsEmpty() ? "" : ColumnText(table, "ABREV");
  FilterAssignmentView(GroupFilter(abbrev, table->IsEmpty()));
  if (DataMod->Syncing == 1) return;
  if (MarcoSoluc && SyncEnabled && MarcoSoluc->ActivePageName() == "TabGrupo") {
    DataMod->Syncing = 1;
    MarcoSoluc->FollowEntity(ekGroup, abbrev);
    DataMod->Syncing = 0;
  }
  ResolveAssignmentKeys();
  if (table->Modified() && id >= 0 && id < GroupCapacity) {
    DataMod->Filling = 1;
    DataModified = EditsUnchecked = 1;
    GroupRecordToModel(id);
    bool lines = false;
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Group == id) {
        std::memcpy(Assignments[i].GroupCode, Groups[id].Abbrev, 5);
        lines = true;
      }
    if (lines) {
      AssignmentsToTable();
      if (!DataMod->TablaAsigEstruct->Active()) DataMod->TablaAsigEstruct->Open();
      ResolveAssignmentKeys();
    }
    DataMod->Filling = 0;
    RenumberLines();
  }
  if (table->RecNo() == LastGroupRecord) return;
  LastGroupRecord = table->RecNo();
  DBGridAsigEstructExit(nullptr);
  ShowLinePreferences();
  wwDBNavigator2->Invalidate();
}

void TMarcoDatos::DataSourceAulaDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaAula;
  if (CurrentEntities != Rooms || !PrefOwnerTable || Quiet() || DataMod->NewRecordId >= 0) return;
  if (!table->Active()) return;
  const int id = table->IsEmpty() ? -1 : Number(table, "ID");
  if (table->State() == dsInsert && DataMod->NewRecordId != id) return;
  const std::string abbrev = table->IsEmpty() ? "" : ColumnText(table, "ABREV");
  FilterAssignmentView(RoomFilter(abbrev, table->IsEmpty(), "AULA1"));
  if (DataMod->Syncing == 1) return;
  if (MarcoSoluc && SyncEnabled && MarcoSoluc->ActivePageName() == "TabAula" && abbrev != "*") {
    DataMod->Syncing = 1;
    MarcoSoluc->FollowEntity(ekRoom, abbrev);
    DataMod->Syncing = 0;
  }
  ResolveAssignmentKeys();
  if (table->Modified() && id >= 0 && id < RoomCapacity) {
    DataMod->Filling = 1;
    DataModified = EditsUnchecked = 1;
    char old[5];
    std::memcpy(old, Rooms[id].Abbrev, 5);
    RoomRecordToModel(id);
    // Every room code that named the room, in single and in list lines.
    bool lines = false;
    for (int i = 0; i < AssignmentCount; ++i)
      for (auto& code : Assignments[i].RoomCodes)
        if (old[0] && SameCode(code, old) && !SameCode(old, Rooms[id].Abbrev)) {
          std::memcpy(code, Rooms[id].Abbrev, 5);
          lines = true;
        }
    if (lines) {
      AssignmentsToTable();
      if (!DataMod->TablaAsigEstruct->Active()) DataMod->TablaAsigEstruct->Open();
      ResolveAssignmentKeys();
    }
    DataMod->Filling = 0;
    RenumberLines();
  }
  if (table->RecNo() == LastRoomRecord) return;
  LastRoomRecord = table->RecNo();
  const bool pseudo = abbrev == "*";
  if (FormPref) FormPref->SetVisible(!pseudo);
  TControl* const controls[] = {wwDBEditAbrevAula, wwDBEditNumAula, wwDBEditNomAula, wwDBEditMaxAAula, wwDBEditEdif};
  SetEntityControls(controls, 5, !pseudo, false);
  DBGridAsigEstructExit(nullptr);
  ShowLinePreferences();
  wwDBNavigator3->Invalidate();
}

// A renamed subject name goes into the lines and rows that use it, as
// their subject and as their activity.
void TMarcoDatos::DataSourceNomAsgDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaNomAsg;
  if (Quiet() || DataMod->NewRecordId >= 0 || !table->Active()) return;
  if (table->Modified()) {
    DataModified = EditsUnchecked = 1;
    const int id = Number(table, "ID");
    SubjectRecordToModel(id);
    if (id >= 0 && id < SubjectNameCapacity) {
      const char* code = SubjectNames[id].Abbrev;
      bool lines = false;
      for (int i = 0; i < AssignmentCount; ++i) {
        if (Assignments[i].Subject == id) {
          std::memcpy(Assignments[i].SubjectCode, code, 5);
          lines = true;
        }
        if (Assignments[i].Activity == id) {
          std::memcpy(Assignments[i].ActivityCode, code, 5);
          lines = true;
        }
      }
      if (lines) AssignmentsToTable();
      bool rows = false;
      for (int i = 0; i < TeacherAssignmentCount; ++i)
        if (TeacherAssignments[i].Subject == id) {
          std::memcpy(TeacherAssignments[i].SubjectCode, code, 5);
          rows = true;
        }
      if (rows) {
        TeacherAssignmentsToTable();
        ResolveAssignmentKeys();
        DepartmentLinesToTable();
      }
    }
  }
  ShowSubjectColourPanel();
}

void TMarcoDatos::DataSourceAsigDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaAsig;
  if (Quiet() || DataMod->NewRecordId >= 0 || !table->Active()) return;
  if (CurrentGrid != DBGridAsig || (table->IsEmpty() && table->State() != dsInsert) || !table->Modified()) return;
  // A new line goes into its slot as soon as it is typed in, so that the
  // next new line takes another slot.
  const int id = Number(table, "ID");
  DataModified = LinesChanged = EditsUnchecked = 1;
  AssignmentRecordToModel(id);
  if (table->State() == dsEdit && CurrentGrid->CanFocus()) CurrentGrid->SetFocus();
}

void TMarcoDatos::DataSourceAsigEstructDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaAsigEstruct;
  if (Quiet() || DataMod->NewRecordId >= 0 || !table->Active()) return;
  if (CurrentGrid != DBGridAsigProf && CurrentGrid != DBGridAsigGrup && CurrentGrid != DBGridAsigAula &&
      CurrentGrid != DBGridConex)
    return;
  if ((table->IsEmpty() && table->State() != dsInsert) || !table->Modified()) return;
  // A new line goes into its slot as soon as it is typed in, so that the
  // next new line takes another slot.
  const int id = Number(table, "ID");
  DataModified = LinesChanged = EditsUnchecked = 1;
  AssignmentRecordToModel(id);
  if (table->State() == dsEdit && CurrentGrid->CanFocus()) CurrentGrid->SetFocus();
}

void TMarcoDatos::DataSourceAsigProfDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaAsigProf;
  if (Quiet() || CurrentGrid != DBGridAsigDeProf || !table->Active() || !table->Modified()) return;
  DataModified = LinesChanged = EditsUnchecked = 1;
  TeacherAssignmentRecordToModel(Number(CurrentDataSet ? CurrentDataSet : table, "ID"));
  if (table->State() == dsEdit && CurrentGrid->CanFocus()) CurrentGrid->SetFocus();
}

void TMarcoDatos::DataSourceConexDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaConex;
  if (CurrentGrid != DBGridConex || !PrefOwnerTable || Quiet() || DataMod->NewRecordId >= 0) return;
  if (!table->Active() || table->IsEmpty()) return;
  const std::string abrev = ColumnText(table, "ABREV");
  const int n = LeadingNumber(abrev);
  LFlex->SetCaption(n > 0 && n < 1000 && Connections && Connections[n].Kind ? "Flex" : "");
  TTable* view = DataMod->TablaAsigEstruct;
  if (!view->Active()) return;
  view->SetFiltered(false);
  view->SetFilter(ConnectionFilter(abrev));
  view->SetFiltered(true);
  SortBy(view, TabSortFields[seConnections]);
  FilterAssignmentView(view->Filter());
  ResolveAssignmentKeys();
  DBGridAsigEstructExit(nullptr);
  ShowConnectionPanel();
}

void TMarcoDatos::DataSourceEstructUpdateData(TComponent*) { DataModified = EditsUnchecked = 1; }

// Before a row is posted: the edit flags, and a department typed on a
// teacher becomes a department.
void TMarcoDatos::DataSourcesUpdateData(TComponent*) {
  if (CurrentDataSet && CurrentDataSet->Active() && CurrentDataSet->Modified()) DataModified = EditsUnchecked = 1;
  if (PageControl->ActivePage() != TabProfes) return;
  const std::string typed = wwDBLookupDepartProf->Text();
  const auto first = typed.find_first_not_of(' ');
  const bool blank = first == std::string::npos;
  const std::string text = blank ? std::string(1, '-') : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  if (blank) wwDBLookupDepartProf->SetText(text);
  TTable* departments = DataMod->TablaDepart;
  if (!departments->Active()) departments->Open();
  if (departments->Locate("DEP", {TValue(text)})) return;
  departments->Append();
  departments->FieldByName("DEP")->SetAsString(text);
  departments->Post();
}

void TMarcoDatos::ShowTeacherAssignmentRows() {
  TTable* table = DataMod->TablaProf;
  const std::string abbrev = table->Active() && !table->IsEmpty() ? ColumnText(table, "ABREV") : "";
  LBAsigProf->Items().Clear();
  for (int i = 0; i < TeacherAssignmentCount; ++i) {
    const TTeacherAssignmentRec& row = TeacherAssignments[i];
    for (int j = 0; j < 10; ++j) {
      if (abbrev.empty() || FieldString(row.TeacherCodes[j], 5) != abbrev) continue;
      const float h = UndeterminedTeacherHours(row.SubjectCode, row.Level, row.Course);
      const int g = row.GroupsPerTeacher[j];
      char line[160];
      std::snprintf(line, sizeof line, "%d grups de %s niv %s cur %s (%2.1f h)", g,
                    FieldString(row.SubjectCode, 5).c_str(), FieldString(row.Level, sizeof row.Level).c_str(),
                    FieldString(row.Course, sizeof row.Course).c_str(), h * 0.5 * g);
      LBAsigProf->Items().Add(line);
    }
  }
}
