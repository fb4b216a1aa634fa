// Committing the active page, renumbering the lines of a table and the
// assignment columns the project does not need.
#include <memory>
#include <string>
#include <vector>

#include "kernel/checks/checks.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/data_digest.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/busy_status.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "platform/core/abort.h"
#include "platform/db/kept_place.h"
#include "storage/error_table.h"

namespace {

void PostIfModified(TDataSet* table) {
  if (table->Active() && table->Modified()) table->Post();
}

}  // namespace

// An untouched new row goes as the grids and navigators drop it; a
// refused value aborts its post before anything else of the window changes.
bool TMarcoDatos::PostOpenRows() {
  try {
    DataMod->DropUntouchedRows();
    for (TTable* t : {DataMod->TablaNomAsg, DataMod->TablaProf, DataMod->TablaGrup, DataMod->TablaAula,
                      DataMod->TablaAsig, DataMod->TablaAsigEstruct, DataMod->TablaAsigProf})
      if (t->Active()) t->FlushBuffers();
  } catch (const EAbort&) {
    return false;
  }
  return true;
}

// Edits reach the model row by row and mark the project modified; the
// commit renumbers, resolves the keys again and re-checks what the page can
// have changed, and marks it only when that work changed the data.
void TMarcoDatos::CommitActivePage() {
  if (!PostOpenRows()) return;
  ShowBusyStatus(WorkingStatus);
  const int hadErrors = HasErrors;
  const std::uint64_t before = DataDigest();
  const std::string page = ActivePageName();
  const std::string& sortField = TabSortFields[PageSortEntry(PageControl->ActivePage())];
  const std::string& lineOrder = TabSortFields[seAssignments];
  if (page == "TabNomAsg") {
    CurrentDataSet = DataMod->TablaNomAsg;
    SortBy(CurrentDataSet, sortField);
    RenumberLines();
    ResolveAssignmentKeys();
    CheckSubjectNames();
  } else if (page == "TabAsigProf") {
    PostIfModified(DataMod->TablaAsigProf);
    CurrentDataSet = DataMod->TablaAsigProf;
    SortBy(CurrentDataSet, sortField);
    RenumberLines();
    ResolveAssignmentKeys();
    CheckTeacherAssignments();
  } else if (page == "TabDepart") {
    TableToDepartmentLines();
    CurrentDataSet = DataMod->TablaAsigDepart;
    SortBy(CurrentDataSet, sortField);
    RenumberLines();
  } else if (page == "TabComent") {
    MemoToComment();
  } else if (page != "TabResPref" && !page.empty()) {
    PostIfModified(DataMod->TablaAsigEstruct);
    PostIfModified(DataMod->TablaAsig);
    if (page == "TabPGA") AssignmentsToTable();
    {
      TKeptPlace kept(DataMod->TablaAsigEstruct);  // the lines grid stays on its line
      DataMod->TablaAsigEstruct->Close();
      DataMod->TablaAsig->Open();
      CurrentDataSet = DataMod->TablaAsig;
      SortBy(CurrentDataSet, lineOrder);
      RenumberLines();
      DataMod->TablaAsigEstruct->Open();
    }
    ResolveAssignmentKeys();
    if (page == "TabProfes") CheckEntities("Prof", -1);
    if (page == "TabGrupos") CheckEntities("Grup", -1);
    if (page == "TabAulas") CheckEntities("Aula", -1);
    AddUndeterminedTeacherRows();
    CheckAssignments();
    CheckTeacherAssignments();
    if (page != "TabAulas" && page != "TabConex") ConnectionsToTable();
  }
  if (HasErrors == 0) EditsUnchecked = 0;
  if (DataDigest() != before) DataModified = 1;
  EndBusyStatus();
  if (LinesChanged || EditsUnchecked) SessionsInStep = 0;
  LinesChanged = 0;
  ShowErrorLines();
  if (HasErrors != hadErrors) AdjustPanes();
  // The sort, the numbering and the checks (a faulty line lifts the filter)
  // move the lines grid unheard: its panel follows it now.
  if (page == "TabAsig") ShowLinePreferences();
}

// The commit rewrites the error list, so each finding shows once.
bool TMarcoDatos::RecheckActivePage() {
  if (!PostOpenRows()) return false;
  const int hadErrors = HasErrors;
  ResetErrorTable();
  CommitActivePage();
  if (HasErrors != hadErrors) AdjustPanes();
  return true;
}

namespace {

// N := the position of each row in the order current on entry. The rows
// are visited by bookmark, so no order change can make the pass skip one.
void RenumberRows(TDataSet* table) {
  if (!table || !table->Active() || !table->FindField("N2")) return;
  ShowBusyStatus(WorkingStatus);
  table->DisableControls();
  table->FlushBuffers();
  const bool wasEmpty = table->IsEmpty();
  const TBookmark current = table->GetBookmark();
  int n = 0;
  VisitRows(table, [&] {
    table->Edit();
    PutNumber(table, "N2", ++n);
    table->Post();
  });
  table->SetIndexName("N2");
  VisitRows(table, [&] {
    table->Edit();
    PutNumber(table, "N", Number(table, "N2"));
    table->Post();
  });
  table->First();
  table->SetIndexName("N");
  table->First();
  // The user goes on where he was: the next key or command acts on it.
  if (!wasEmpty && table->BookmarkValid(current)) table->GotoBookmark(current);
  table->EnableControls();
  EndBusyStatus();
}

}  // namespace

void TMarcoDatos::RenumberLines() {
  TDataSet* table = CurrentDataSet;
  if (table == DataMod->TablaAsig || table == DataMod->TablaAsigEstruct)
    NumberEveryLine(table);
  else
    RenumberRows(table);
}

// Whatever page, sort or filter a view of asig.dbf has, the whole table is
// numbered, on a cursor of its own, in the order of "Asignaturas": N names
// one line for the checks, the error list, the save and the export. That
// page lists its lines by N; a record's page keeps its own order and
// counts its lines 1..k.
void TMarcoDatos::NumberEveryLine(TTable* view) {
  if (!view->Active()) return;
  view->FlushBuffers();
  TKeptPlace kept(view);
  const std::unique_ptr<TTable> whole = WholeTableCursor(view);
  SortBy(whole.get(), TabSortFields[seAssignments]);
  RenumberRows(whole.get());
  if (view == DataMod->TablaAsig) view->SetIndexName("N");
}

// Never shows a column again: a project that needed it once keeps it.
void TMarcoDatos::HideUnusedAssignmentColumns() {
  for (TTable* table : {DataMod->TablaAsig, DataMod->TablaAsigEstruct}) {
    if (!HasFlexibleConnections)
      for (const char* f : {"NCONFLEX", "NIVELCON"}) table->DefineField(f)->SetVisible(false);
    if (!HasRoomLists)
      for (const char* f : {"AULA1", "AULA2", "AULA3", "AULA4"}) table->DefineField(f)->SetVisible(false);
  }
}
