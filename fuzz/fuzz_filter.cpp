// Applies whatever text comes as a filter, and as an edit mask, to a
// small table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_table_file.h"

namespace {

TTable& SharedTable() {
  // Built on the first input and deliberately kept: later inputs only change the filter, never the
  // rows, so creating the table once is enough.
  static TTable* table = [] {
    auto* t = new TTable;
    t->SetDatabaseName(ScratchFolder());
    t->SetTableName("f.dbf");
    t->FieldDefs.Add("PROF", ftString, 4);
    t->FieldDefs.Add("AULAN", ftSmallint);
    t->FieldDefs.Add("H", ftFloat);
    t->FieldDefs.Add("M", ftBoolean);
    t->FieldDefs.Add("D", ftDate);
    t->CreateTable();
    t->Open();
    const char* profs[] = {"AB", " AB", "", "*", "\xBD"};
    for (int i = 0; i < 5; ++i) {
      t->Append();
      t->FieldByName("PROF")->SetAsString(profs[i]);
      // Row 0 keeps a null AULAN and the others get 29997 to 30000. M and D stay unset in every
      // row, so filters also meet nulls.
      if (i) t->FieldByName("AULAN")->SetAsInteger(29996 + i);
      t->FieldByName("H")->SetAsFloat(i / 3.0);
      t->Post();
    }
    return t;
  }();
  return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TTable& table = SharedTable();
  try {
    // The previous input may have left its filter on, so it is switched off before the new text is
    // set.
    table.SetFiltered(false);
    table.SetFilter(text);
    table.SetFiltered(true);
    WalkTable(table);
    (void)table.RecordCount();
  } catch (const EDatabaseError&) {
  }
  // A separate try block, so text rejected as a filter is still tried as a mask.
  try {
    TEditMask mask(text);
    (void)mask.Accepts("12\xBD");
    (void)mask.Accepts(text);
  } catch (const EDatabaseError&) {
  }
  return 0;
}
