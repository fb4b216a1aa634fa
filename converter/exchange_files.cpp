#include "converter/exchange_files.h"

#include "platform/system/files.h"

std::string ExchangePath(const std::string& name) { return std::string(ConverterExchangeFolder) + "\\" + name; }

void CreateExchangeTable(const char* name, TExchangeTable layout, bool keepFiles) {
  ForceFolders(ConverterExchangeFolder);
  if (!keepFiles)
    for (const char* extension : {".DBF", ".MDX"})
      if (const std::string file = ExchangePath(name) + extension; FileExists(file)) DeleteFile(file);
  TTable table;
  table.SetDatabaseName(ConverterExchangeFolder);
  table.SetTableName(name);
  DeclareExchangeTable(table, layout);
  table.CreateTable();
}

std::unique_ptr<TTable> OpenExchangeTable(const char* name) {
  auto table = std::make_unique<TTable>();
  table->SetDatabaseName(ConverterExchangeFolder);
  table->SetTableName(name);
  table->SetExclusive(true);
  table->Open();
  return table;
}

void AppendRow(TTable& table, TFieldValues values) {
  table.Append();
  for (const auto& [field, value] : values) {
    TField* f = table.FieldByName(field);
    if (f->DataType() == ftBoolean)
      f->SetAsBoolean(value == "T");
    else
      f->SetAsString(value);
  }
  table.Post();
}
