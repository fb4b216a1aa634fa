/*
 * Numbers table rows in their current order, either into a map or record field in memory or into
 * the table's own N field. The walks go from the first row to the last, so the order set
 * beforehand decides the numbers. Where a filter could hide rows, a second unfiltered cursor does
 * the walking.
 */
#include "kernel/checks/table_numbering.h"

#include "kernel/model.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/data_module.h"

TCheckingScope::TCheckingScope() {
  if (DataMod) DataMod->Checking = 1;
}

TCheckingScope::~TCheckingScope() {
  if (DataMod) DataMod->Checking = 0;
}

namespace {

// Calls number(ID, n) for every row of the table in its current order,
// n counting the rows whose ID is below capacity; the row and the
// controls are put back.
template <typename Number>
void WalkRows(TTable* table, int capacity, Number number) {
  if (!table || !table->Active()) return;
  TBookmark mark = table->GetBookmark();
  table->DisableControls();
  int n = 1;
  for (table->First(); !table->Eof(); table->Next()) {
    const int id = table->FieldByName("ID")->AsInteger();
    // The number advances only for accepted rows: with capacity 100, the IDs 4, 900, 7 give 4 the
    // number 1 and 7 the number 2.
    if (id >= 0 && id < capacity) number(id, n++);
  }
  if (table->BookmarkValid(mark)) table->GotoBookmark(mark);
  table->FreeBookmark(mark);
  table->EnableControls();
}

// The field written must not be part of the table's current order, or a posted row could move and
// be met twice or skipped.
void WriteInOrder(TTable* table, const char* field, int (*value)(TTable*, int)) {
  int n = 1;
  for (table->First(); !table->Eof(); table->Next()) {
    table->Edit();
    table->FieldByName(field)->SetAsInteger(value(table, n++));
    table->Post();
  }
}

}  // namespace

std::string AssignmentLineOrder = "ASIG";

void SortByField(TTable* table, const std::string& field) {
  if (!table || !table->Active() || field.empty()) return;
  if (table->IndexFieldCount() > 0 && table->IndexFields(0)->FieldName() == field) return;
  for (int i = 0; i < table->IndexDefs.Count(); ++i) {
    const std::string& fields = table->IndexDefs.Items(i).Fields;
    // The character after the match must end the name or separate fields, so "ASIG" accepts
    // "ASIG;N" but not "ASIGPROF".
    if (fields.compare(0, field.size(), field) == 0 &&
        (fields.size() == field.size() || fields[field.size()] == ';' || fields[field.size()] == '+')) {
      table->SetIndexName(table->IndexDefs.Items(i).Name);
      return;
    }
  }
  table->SetIndexFieldNames(field);
}

bool HidesRows(const TTable* table) { return table->Filtered() || !table->ExtraFilter().empty(); }

std::unique_ptr<TTable> WholeTableCursor(const TTable* table) {
  auto whole = std::make_unique<TTable>();
  whole->SetDatabaseName(table->DatabaseName());
  whole->SetTableName(table->TableName());
  whole->Open();
  if (table->IndexFieldNames().empty())
    whole->SetIndexName(table->IndexName());
  else
    whole->SetIndexFieldNames(table->IndexFieldNames());
  return whole;
}

void NumberRows(TTable* table, int* map, int capacity) {
  WalkRows(table, capacity, [map](int id, int n) { map[id] = n; });
}

void NumberAssignmentLines(TTable* table) {
  if (!AssignmentWork || !table || !table->Active()) return;
  const std::unique_ptr<TTable> whole = WholeTableCursor(table);
  // Replaces the order copied from the table; the walk moves only this cursor, not the caller's.
  whole->SetIndexName("N");
  WalkRows(whole.get(), AssignmentCapacity, [](int id, int n) { AssignmentWork[id].LineNo = n; });
}

void RenumberAssignmentTable(TTable* table) {
  if (!table || !table->Active()) return;
  if (HidesRows(table)) {
    // The unfiltered cursor does the work in a single nested call, and the caller's table then
    // only switches to the new order.
    RenumberAssignmentTable(WholeTableCursor(table).get());
    table->SetIndexName("N");
    table->First();
    return;
  }
  SortByField(table, AssignmentLineOrder);
  // If A has N 2 and C has N 1, sorting by subject gives them N2 1 and 2. The second pass walks by
  // N2 and copies those values into N, which is not the active order at that moment.
  WriteInOrder(table, "N2", [](TTable*, int n) { return n; });
  table->SetIndexName("N2");
  WriteInOrder(table, "N", [](TTable* t, int) { return t->FieldByName("N2")->AsInteger(); });
  table->First();
  table->SetIndexName("N");
}
