// Opens whatever bytes come as a .dbf, walks it, edits, appends and
// deletes a row.
#include <cstddef>
#include <cstdint>

#include "fuzz_table_file.h"

namespace {

void EditRows(TTable& table) {
  table.First();
  if (table.IsEmpty()) return;
  table.Edit();
  for (int i = 0; i < table.FieldCount(); ++i) {
    try {
      table.Fields(i)->SetAsString("12");
    } catch (const EDatabaseError&) {
    }
  }
  table.Post();
  table.Append();
  table.Fields(0)->Clear();
  table.Post();
  table.Last();
  table.Delete();
}

// Orders, keys, ranges and a filter on the first and last columns,
// whatever their types.
void SearchRows(TTable& table) {
  for (const int i : {0, table.FieldCount() - 1}) {
    const std::string name = table.Fields(i)->FieldName();
    try {
      table.SetIndexFieldNames(name);
      WalkTable(table);
      table.FindNearest({"1"});
      table.SetRange({TValue()}, {"5"});
      WalkTable(table);
      table.CancelRange();
      table.SetFilter(name + "<>'12' OR " + name + " = NULL");
      table.SetFiltered(true);
      WalkTable(table);
      table.SetFiltered(false);
    } catch (const EDatabaseError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 20) return 0;
  WriteScratchFile("t.dbf", reinterpret_cast<const char*>(data), size);
  TTable table;
  table.SetDatabaseName(ScratchFolder());
  table.SetTableName("t.dbf");
  try {
    table.Open();
    WalkTable(table);
    SearchRows(table);
    EditRows(table);
    WalkTable(table);
  } catch (const EDatabaseError&) {
  }
  return 0;
}
