/*
 * Creates, opens and fills the tables of an exchange folder. The object that creates a table ends
 * with the call, so callers open the table again through an object they own.
 */
#include "converter/exchange_files.h"

#include "platform/system/files.h"

std::string ExchangePath(const std::string& name, const std::string& folder) { return folder + "\\" + name; }

void CreateExchangeTable(const char* name, TExchangeTable layout, const std::string& folder) {
  ForceFolders(folder);
  // The old files go first, so that the new table starts without earlier rows or an earlier index.
  for (const char* extension : {".DBF", ".MDX"})
    if (const std::string file = ExchangePath(name, folder) + extension; FileExists(file)) DeleteFile(file);
  TTable table;
  table.SetDatabaseName(folder);
  table.SetTableName(name);
  DeclareExchangeTable(table, layout);
  table.CreateTable();
}

std::unique_ptr<TTable> OpenExchangeTable(const char* name, const std::string& folder) {
  auto table = std::make_unique<TTable>();
  table->SetDatabaseName(folder);
  table->SetTableName(name);
  table->SetExclusive(true);
  table->Open();
  return table;
}

void AppendRow(TTable& table, TFieldValues values) {
  table.Append();
  for (const auto& [field, value] : values) {
    TField* f = table.FieldByName(field);
    // For a logical field any text but "T" means false.
    if (f->DataType() == ftBoolean)
      f->SetAsBoolean(value == "T");
    else
      f->SetAsString(value);
  }
  table.Post();
}
