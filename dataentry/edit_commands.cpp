// Cut, copy, paste, delete, insert line, delete line and recover line on
// the grid of the active page. Lines cut, copied or deleted line by line
// go through the deposit table; every line put back takes a free model
// slot of its own, so no two lines of a table share an ID.
#include "dataentry/edit_commands.h"

#include <memory>
#include <vector>

#include "dataentry/connection_panel.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/kept_place.h"
#include "storage/department_line_slot.h"
#include "storage/model_slots.h"
#include "storage/settings.h"

namespace {

bool SubjectNameUsed(int id) {
  bool used = false;
  for (int i = 0; Sessions && i <= LastSession && i < SessionCapacity; ++i) used = used || Sessions[i].Subject == id;
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i)
    used = used || Assignments[i].Subject == id || Assignments[i].Activity == id;
  for (int r = 0; r < TeacherAssignmentCount && r < TeacherAssignmentCapacity; ++r)
    used = used || TeacherAssignments[r].Subject == id;
  return used;
}

void ReportNoFreeSlot() {
  LookupText("SSinSitioLinea", "No queda sitio en los datos para otra línea de esta tabla: no se ha insertado.",
             TextBuffer);
  KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

// A line of the connections page went or came back: the connection's
// members and its distribution grid follow.
void ConnectionLinesChanged() {
  ResolveAssignmentKeys();
  if (auto* panel = dynamic_cast<TConnectionPanel*>(FormDistriConex)) panel->RepaintGrid();
}

// The deposit gets a copy of the table's current row.
void Deposit(TDataSet* deposit, TDataSet* table) {
  deposit->Append();
  CopyFieldsByPosition(table, deposit);
  deposit->Post();
}

// While names are locked no subject name may come or go, and paste and
// recover would add them past the data module's own refusal.
bool NamesLocked(const TMarcoDatos& w) { return LockNames && w.CurrentDataSet == DataMod->TablaNomAsg; }

}  // namespace

void TMarcoDatos::CutSelection() {
  if (PageControl->ActivePage() == TabPGA) return CrossCut();
  if (!CurrentGrid || !CurrentDataSet || NamesLocked(*this)) return;
  TDataSet* table = CurrentDataSet;
  if (table->IsEmpty()) {
    DisableEditCommands();
    EnableEditCommands(*this, {ecPaste}, false);
    return;
  }
  OpenDepositTable();
  const TBookmark noted = table->GetBookmark();
  const std::vector<TBookmark> marks = CurrentGrid->SelectedList();
  {
    TControlsPaused paused(table);
    for (const TBookmark& mark : marks) {
      if (!table->BookmarkValid(mark)) continue;
      table->GotoBookmark(mark);
      Deposit(DepositTable, table);
      table->Delete();
    }
    CurrentGrid->UnselectAll();
    table->BookmarkValid(noted) ? table->GotoBookmark(noted) : table->First();
  }
  EnableEditCommands(*this, {ecPaste}, true);
  EnableEditCommands(*this, {ecCut, ecCopy, ecRecover}, false);
  DataModified = 1;
}

void TMarcoDatos::CopySelection() {
  if (PageControl->ActivePage() == TabPGA) return CrossCopy();
  if (!CurrentGrid || !CurrentDataSet) return;
  TDataSet* table = CurrentDataSet;
  OpenDepositTable();
  const TBookmark noted = table->GetBookmark();
  {
    TControlsPaused paused(table);
    for (const TBookmark& mark : CurrentGrid->SelectedList()) {
      if (!table->BookmarkValid(mark)) continue;
      table->GotoBookmark(mark);
      Deposit(DepositTable, table);
    }
    if (table->BookmarkValid(noted)) table->GotoBookmark(noted);
  }
  EnableEditCommands(*this, {ecPaste}, true);
  EnableEditCommands(*this, {ecRecover}, false);
}

void TMarcoDatos::PasteSelection() {
  if (PageControl->ActivePage() == TabPGA) return CrossPaste();
  if (!CurrentGrid || !CurrentDataSet || DepositStructureDiffers() || NamesLocked(*this)) return;
  InsertDepositRows(false);
  EnableEditCommands(*this, {ecPaste}, true);
  CurrentGrid->Invalidate();
  DataModified = 1;
}

void TMarcoDatos::DeleteSelection() {
  if (PageControl->ActivePage() == TabPGA) return CrossDelete();
  if (!CurrentGrid || !CurrentDataSet) return;
  TDataSet* table = CurrentDataSet;
  if (table->IsEmpty()) return DisableEditCommands();
  const std::vector<TBookmark> marks = CurrentGrid->SelectedList();
  if (marks.empty()) return;
  {
    TControlsPaused paused(table);
    for (const TBookmark& mark : marks) {
      if (!table->BookmarkValid(mark)) continue;
      table->GotoBookmark(mark);
      table->Delete();
    }
    CurrentGrid->UnselectAll();
    table->First();
  }
  EnableEditCommands(*this, {ecCut, ecCopy, ecPaste, ecRecover}, false);
  if (table->IsEmpty())
    DisableEditCommands();
  else
    DataModified = 1;
}

namespace {

// Room at N = m for a line inserted there: every line of the file from m
// on moves one place on, so that N names one line.
void MakeRoomForLine(TTable* view, int m) {
  const std::unique_ptr<TTable> whole = WholeTableCursor(view);
  VisitRows(whole.get(), [&] {
    const int n = Number(whole.get(), "N");
    if (n < m) return;
    whole->Edit();
    PutNumber(whole.get(), "N", n + 1);
    whole->Post();
  });
}

}  // namespace

void TMarcoDatos::InsertLine() {
  TDataSet* table = CurrentDataSet;
  if (!table || !table->Active()) return;
  const int m = table->IsEmpty() ? 0 : Number(table, "N");
  const int rows = table->RecordCount();
  // A new line of asig.dbf comes after the current one.
  const bool lines = table == DataMod->TablaAsig || table == DataMod->TablaAsigEstruct;
  const int n = lines ? m + 1 : m;
  if (lines) {
    TKeptPlace kept(table);
    MakeRoomForLine(table, n);
  }
  table->Insert();
  if (CurrentGrid && lines) CurrentGrid->SetSelectedField("EDIFICIO");
  if (table->State() != dsInsert) {
    // The new-record event posted the row, or gave it up for want of a slot.
    if (table->RecordCount() == rows) return;
    table->Edit();
  }
  PutNumber(table, "N", n);
  table->SetIndexName("N");
}

// Step 5 of the delete runs with TDataMod.Filling clear: the data module's
// delete events are what free the line's slot and clear the references to
// it, and the subject-name question is asked here, once.
void TMarcoDatos::DeleteLine() {
  if (!CurrentGrid || !CurrentDataSet) return;
  TDataSet* table = CurrentDataSet;
  if (table->IsEmpty()) {
    DisableEditCommands();
    EnableEditCommands(*this, {ecRecover}, false);
    return;
  }
  if (NamesLocked(*this)) return;
  const bool lines = table == DataMod->TablaAsig || table == DataMod->TablaAsigEstruct;
  if (lines) CurrentGrid->SetSelectedField("EDIFICIO");
  if (table == DataMod->TablaNomAsg && SubjectNameUsed(Number(table, "ID")) && !ConfirmDeleteOfUsedName()) return;
  OpenDepositTable();
  {
    TControlsPaused paused(table);
    Deposit(DepositTable, table);
    try {
      table->Delete();
    } catch (...) {
      DataMod->EmptyTable(DepositTable);  // the line stays, so nothing is to recover
      throw;
    }
    CurrentGrid->UnselectAll();
    CurrentGrid->Invalidate();
    if (CurrentGrid == DBGridConex) ConnectionLinesChanged();
  }
  EnableEditCommands(*this, {ecRecover}, true);
  DataModified = EditsUnchecked = 1;
}

void TMarcoDatos::RecoverLine() {
  if (!CurrentGrid || !CurrentDataSet || DepositStructureDiffers() || NamesLocked(*this)) return;
  InsertDepositRows(true);
  if (CurrentGrid == DBGridConex) ConnectionLinesChanged();
  CurrentGrid->Invalidate();
  DataModified = EditsUnchecked = 1;
}

// Each row takes the current row's N, so they stand together there. A row
// that finds no free slot is not inserted; the rows before it stay.
void TMarcoDatos::InsertDepositRows(bool firstOnly) {
  TDataSet* table = CurrentDataSet;
  const std::string n = table->IsEmpty() ? "" : ColumnText(table, "N");
  TControlsPaused paused(table);
  for (DepositTable->First(); !DepositTable->Eof(); DepositTable->Next()) {
    DepositTable->Edit();
    Put(DepositTable, "N", n);
    DepositTable->Post();
    TFillingScope filling;
    table->Insert();
    CopyFieldsByPosition(DepositTable, table);
    if (!GiveModelSlot()) {
      table->Cancel();
      ReportNoFreeSlot();
      return;
    }
    if (firstOnly) return;
  }
}

// The inserted row's model slot: the first free one of its kind, read into
// the model from the row before it is posted (a filtered page may not show
// it afterwards). Rows of other tables keep the ID they had.
bool TMarcoDatos::GiveModelSlot() {
  TDataSet* table = CurrentDataSet;
  int slot = 0;
  void (TMarcoDatos::*reader)(int) = nullptr;
  if (table == DataMod->TablaNomAsg) {
    slot = FirstFreeSlot(SubjectNames, SubjectNameCapacity);
    reader = &TMarcoDatos::SubjectRecordToModel;
  } else if (table == DataMod->TablaAsig || table == DataMod->TablaAsigEstruct) {
    slot = FirstFreeSlot(Assignments, AssignmentCapacity);
    reader = &TMarcoDatos::AssignmentRecordToModel;
  } else if (table == DataMod->TablaAsigProf) {
    slot = FirstFreeSlot(TeacherAssignments, TeacherAssignmentCapacity);
    reader = &TMarcoDatos::TeacherAssignmentRecordToModel;
  } else if (table == DataMod->TablaAsigDepart) {
    // A pasted line without a subject stays out of the model; its row holds the slot.
    slot = FreeDepartmentLineSlot(DataMod->TablaAsigDepart);
    reader = &TMarcoDatos::DepartmentLineRecordToModel;
  }
  if (slot < 0) return false;
  if (reader) {
    PutNumber(table, "ID", slot);
    (this->*reader)(slot);
    DataMod->Filling = 1;  // the reader may have cleared it
  }
  if (table->State() == dsInsert) table->Post();  // the assignment reader posts the row itself
  return true;
}
