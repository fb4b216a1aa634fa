// The change handlers of the data window's data sources: the lines under
// the current teacher, group, room or connection, edited records into the
// model (a renamed abbreviation into every line that uses it), the solution
// window following the data window.
#include <cstdio>
#include <cstring>

#include "dataentry/filter_terms.h"
#include "dataentry/form_pref.h"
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

// The lines rewritten after a code changed in them.
void RewriteLines(TMarcoDatos& window) {
  window.AssignmentsToTable();
  if (!DataMod->TablaAsigEstruct->Active()) DataMod->TablaAsigEstruct->Open();
  ResolveAssignmentKeys();
}

// The edited teacher into the model, its new code into the lines and the
// teacher-assignment rows that name it.
void TeacherEdited(TMarcoDatos& window, int id) {
  window.TeacherRecordToModel(id);
  const char* code = Teachers[id].Abbrev;
  bool lines = false;
  for (int i = 0; i < AssignmentCount; ++i)
    if (Assignments[i].Teacher == id) {
      std::memcpy(Assignments[i].TeacherCode, code, 5);
      lines = true;
    }
  if (lines) {
    window.AssignmentsToTable();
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
    window.TeacherAssignmentsToTable();
    window.DepartmentLinesToTable();
    DataMod->Filling = 1;
  }
  if (lines || rows) ResolveAssignmentKeys();
}

void GroupEdited(TMarcoDatos& window, int id) {
  window.GroupRecordToModel(id);
  bool lines = false;
  for (int i = 0; i < AssignmentCount; ++i)
    if (Assignments[i].Group == id) {
      std::memcpy(Assignments[i].GroupCode, Groups[id].Abbrev, 5);
      lines = true;
    }
  if (lines) RewriteLines(window);
}

// Every room code that named the room, in single and in list lines.
void RoomEdited(TMarcoDatos& window, int id) {
  char old[5];
  std::memcpy(old, Rooms[id].Abbrev, 5);
  window.RoomRecordToModel(id);
  bool lines = false;
  for (int i = 0; i < AssignmentCount; ++i)
    for (auto& code : Assignments[i].RoomCodes)
      if (old[0] && SameCode(code, old) && !SameCode(old, Rooms[id].Abbrev)) {
        std::memcpy(code, Rooms[id].Abbrev, 5);
        lines = true;
      }
  if (lines) RewriteLines(window);
}

// A line edited in its grid keeps the focus there; a cell written as the
// focus leaves lets it go where it went.
void KeepGridFocus(TDBGrid* grid) {
  if (grid->CanFocus() && !grid->Leaving()) grid->SetFocus();
}

std::string RoomLinesFilter(const std::string& abbrev, bool tableEmpty) {
  return RoomFilter(abbrev, tableEmpty, "AULA1");
}

}  // namespace

// What sets the teacher, group and room handlers apart.
struct TEntitySource {
  TTable* Table;
  TEntityRec* Entities;  // CurrentEntities while its page is on
  int Capacity;
  std::string (*LinesFilter)(const std::string& abbrev, bool tableEmpty);
  const char* SolutionPage;  // the solution window's page that follows the record
  TEntityKind Kind;
  bool HasPseudo;  // a "*" record: not followed, its edits off
  bool LockAbbrev;
  void (*Edited)(TMarcoDatos& window, int id);
  int& LastRecord;
};

void ForgetRefreshedRecords() { LastTeacherRecord = LastGroupRecord = LastRoomRecord = -1; }

// The view holds the lines of the current record, in the page's order;
// the grid counts them 1..k.
void TMarcoDatos::FilterAssignmentView(const std::string& filter) {
  TTable* view = DataMod->TablaAsigEstruct;
  if (!view->Active()) return;
  view->SetFiltered(false);
  view->SetFilter(filter);
  view->SetFiltered(true);
  view->First();
}

void TMarcoDatos::SetEntityControls(TControl* const* controls, int count, bool enabled, bool lockFirst) {
  for (int i = 0; i < count; ++i) controls[i]->SetEnabled(enabled && !(i == 0 && lockFirst));
}

// The lines under the current record, the solution window following it,
// an edited record into the model; true when the window was refreshed for
// a record it had not shown.
bool TMarcoDatos::EntityDataChange(const TEntitySource& source) {
  TTable* table = source.Table;
  if (CurrentEntities != source.Entities || !PrefOwnerTable || Quiet() || DataMod->NewRecordId >= 0) return false;
  if (!table->Active()) return false;
  const int id = table->IsEmpty() ? -1 : Number(table, "ID");
  if (table->State() == dsInsert && DataMod->NewRecordId != id) return false;
  const std::string abbrev = table->IsEmpty() ? "" : ColumnText(table, "ABREV");
  const bool pseudo = source.HasPseudo && abbrev == "*";
  FilterAssignmentView(source.LinesFilter(abbrev, table->IsEmpty()));
  if (DataMod->Syncing == 1) return false;
  if (MarcoSoluc && SyncEnabled && MarcoSoluc->ActivePageName() == source.SolutionPage && !pseudo) {
    DataMod->Syncing = 1;
    MarcoSoluc->FollowEntity(source.Kind, abbrev);
    DataMod->Syncing = 0;
  }
  ResolveAssignmentKeys();
  if (table->Modified() && id >= 0 && id < source.Capacity) {
    DataMod->Filling = 1;
    DataModified = EditsUnchecked = 1;
    source.Edited(*this, id);
    DataMod->Filling = 0;
    RenumberLines();
  }
  // A post or an insert moves the records: the record number alone does
  // not say the panel still shows the current record.
  if (table->RecNo() == source.LastRecord && PanelShows(abbrev)) return false;
  source.LastRecord = table->RecNo();
  if (source.HasPseudo) ShowRecordControls(source.Kind == ekTeacher, !pseudo, source.LockAbbrev);
  DBGridAsigEstructExit(nullptr);
  ShowLinePreferences();
  return true;
}

// The preferences panel is hidden or shows the owner of that abbreviation.
bool TMarcoDatos::PanelShows(const std::string& abbrev) const {
  const auto* panel = dynamic_cast<const TFormPref*>(FormPref);
  return !panel || !panel->Visible() || FieldString(panel->OwnerAbbrev, sizeof panel->OwnerAbbrev) == abbrev;
}

void TMarcoDatos::DataSourceProfDataChange(TComponent*, TField*) {
  if (!EntityDataChange({DataMod->TablaProf, Teachers, TeacherCapacity, TeacherFilter, "TabProfe", ekTeacher, true,
                         LockNames != 0, TeacherEdited, LastTeacherRecord}))
    return;
  ShowTeacherAssignmentRows();
  wwDBNavigator1->Invalidate();
}

void TMarcoDatos::DataSourceGrupDataChange(TComponent*, TField*) {
  if (EntityDataChange({DataMod->TablaGrup, Groups, GroupCapacity, GroupFilter, "TabGrupo", ekGroup, false, false,
                        GroupEdited, LastGroupRecord}))
    wwDBNavigator2->Invalidate();
}

// The room's abbreviation edit does not look at LockNames here.
void TMarcoDatos::DataSourceAulaDataChange(TComponent*, TField*) {
  if (EntityDataChange({DataMod->TablaAula, Rooms, RoomCapacity, RoomLinesFilter, "TabAula", ekRoom, true, false,
                        RoomEdited, LastRoomRecord}))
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

void TMarcoDatos::DataSourceAsigDataChange(TComponent*, TField* field) {
  TTable* table = DataMod->TablaAsig;
  if (Quiet() || DataMod->NewRecordId >= 0 || !table->Active()) return;
  // The panel follows the record under the grid however it got there: a
  // filter, a sort, a jump or a find can leave the grid on its first row;
  // a new row shows once it has its slot.
  if (!field && CurrentGrid == DBGridAsig && table->State() != dsEdit) ShowLinePreferences();
  if (CurrentGrid != DBGridAsig || (table->IsEmpty() && table->State() != dsInsert) || !table->Modified()) return;
  // A new line goes into its slot as soon as it is typed in, so that the
  // next new line takes another slot.
  const int id = Number(table, "ID");
  DataModified = LinesChanged = EditsUnchecked = 1;
  AssignmentRecordToModel(id);
  ShowPanelTotals();
  if (table->State() == dsEdit) KeepGridFocus(CurrentGrid);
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
  ShowPanelTotals();
  if (table->State() == dsEdit) KeepGridFocus(CurrentGrid);
}

void TMarcoDatos::DataSourceAsigProfDataChange(TComponent*, TField*) {
  TTable* table = DataMod->TablaAsigProf;
  if (Quiet() || CurrentGrid != DBGridAsigDeProf || !table->Active() || !table->Modified()) return;
  DataModified = LinesChanged = EditsUnchecked = 1;
  TeacherAssignmentRecordToModel(Number(CurrentDataSet ? CurrentDataSet : table, "ID"));
  if (table->State() == dsEdit) KeepGridFocus(CurrentGrid);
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
  FilterConnectionLines(abrev);
  view->First();
  ListConnectionLinesInOrder();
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
  if (blank) {
    wwDBLookupDepartProf->SetText(text);
    TTable* teachers = DataMod->TablaProf;
    if (teachers->State() == dsEdit || teachers->State() == dsInsert) Put(teachers, "DEPART", text);
  }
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
