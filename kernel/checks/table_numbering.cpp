#include "kernel/checks/table_numbering.h"

#include "kernel/model.h"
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
    if (id >= 0 && id < capacity) number(id, n++);
  }
  if (table->BookmarkValid(mark)) table->GotoBookmark(mark);
  table->FreeBookmark(mark);
  table->EnableControls();
}

void WriteInOrder(TTable* table, const char* index, const char* field,
                  int (*value)(TTable*, int)) {
  table->SetIndexName(index);
  int n = 1;
  for (table->First(); !table->Eof(); table->Next()) {
    table->Edit();
    table->FieldByName(field)->SetAsInteger(value(table, n++));
    table->Post();
  }
}

}  // namespace

void NumberRows(TTable* table, int* map, int capacity) {
  WalkRows(table, capacity, [map](int id, int n) { map[id] = n; });
}

void NumberAssignmentLines(TTable* table) {
  if (!AssignmentWork) return;
  WalkRows(table, AssignmentCapacity, [](int id, int n) { AssignmentWork[id].LineNo = n; });
}

void RenumberAssignmentTable(TTable* table) {
  if (!table || !table->Active()) return;
  WriteInOrder(table, "ASIG", "N2", [](TTable*, int n) { return n; });
  WriteInOrder(table, "N2", "N",
               [](TTable* t, int) { return t->FieldByName("N2")->AsInteger(); });
  table->First();
  table->SetIndexName("N");
}
