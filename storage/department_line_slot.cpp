#include "storage/department_line_slot.h"

#include <memory>
#include <vector>

#include "kernel/model.h"
#include "platform/db/table.h"

// A department line enters the model only once it has a subject: until
// then its slot is held by its row alone, so the rows of every department
// are read (a cursor of its own, whatever the table's filter shows).
int FreeDepartmentLineSlot(const TTable* lines) {
  std::vector<bool> held(DepartmentLineCapacity, false);
  auto rows = std::make_unique<TTable>(nullptr);
  rows->SetDatabaseName(lines->DatabaseName());
  rows->SetTableName(lines->TableName());
  rows->SetTableType(ttDBase);
  rows->Open();
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const int id = rows->FieldByName("ID")->AsInteger();
    if (id >= 0 && id < DepartmentLineCapacity) held[id] = true;
  }
  for (int i = 0; DepartmentLines && i < DepartmentLineCapacity; ++i)
    if (DepartmentLines[i].Id == NoneId && !held[i]) return i;
  return -1;
}
