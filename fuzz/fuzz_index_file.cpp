// Reads whatever bytes come as the index file of a small table, then
// walks, searches and changes the table in every order it declares.
#include <cstddef>
#include <cstdint>

#include "fuzz_table_file.h"

namespace {

// Runs for every input, because UseOrder changes rows and the next input must start from the same
// six.
void MakeTable() {
  TTable table;
  table.SetDatabaseName(ScratchFolder());
  table.SetTableName("i.dbf");
  table.FieldDefs.Add("N", ftSmallint);
  table.FieldDefs.Add("ABREV", ftString, 4);
  table.FieldDefs.Add("NOMBRE", ftString, 10);
  table.FieldDefs.Add("H", ftFloat);
  table.FieldDefs.Add("M", ftBoolean);
  table.FieldDefs.Add("D", ftDate);
  table.CreateTable();
  table.Open();
  const char* names[] = {"B", "a", "B", "", "ZZZZ", "b"};
  // N falls from 6 to 1 while NOMBRE takes the names in reverse of ABREV, so the orders differ.
  // The names include a duplicate, an empty string and both cases of one letter.
  for (int i = 0; i < 6; ++i) {
    table.Append();
    table.FieldByName("N")->SetAsInteger(6 - i);
    table.FieldByName("ABREV")->SetAsString(names[i]);
    table.FieldByName("NOMBRE")->SetAsString(names[5 - i]);
    table.FieldByName("H")->SetAsFloat(i * 0.5);
    table.FieldByName("M")->SetAsBoolean(i % 2);
    table.Post();
  }
}

// The keys mix text and a number, so whatever type the order has, some search gets a value of
// another type.
void UseOrder(TTable& table, int tag) {
  table.SetIndexName(table.IndexDefs.Items(tag).Name);
  WalkTable(table);
  table.FindKey({"B"});
  table.FindNearest({3});
  table.SetRange({"A"}, {"Z"});
  WalkTable(table);
  table.CancelRange();
  table.First();
  if (!table.IsEmpty()) {
    table.Edit();
    table.FieldByName("ABREV")->SetAsString("C");
    table.Post();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  // The old index goes before the table is created, and the input is written afterwards, so that
  // creation never meets an index from a fuzz input.
  std::filesystem::remove(ScratchFolder() + "/i.mdx");
  MakeTable();
  WriteScratchFile("i.mdx", reinterpret_cast<const char*>(data), size);
  TTable table;
  table.SetDatabaseName(ScratchFolder());
  table.SetTableName("i");
  try {
    table.Open();
    for (int tag = 0; tag < table.IndexDefs.Count(); ++tag) {
      // An error in one order ends only that order, and the loop goes on with the next.
      try {
        UseOrder(table, tag);
      } catch (const EDatabaseError&) {
      }
    }
  } catch (const EDatabaseError&) {
  }
  return 0;
}
