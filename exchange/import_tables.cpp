#include "exchange/import_tables.h"

#include <cctype>
#include <cmath>

#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"

namespace {

void CloseAndFree(TTable* table) {
  if (!table) return;
  try {
    table->Close();
  } catch (...) {
    // A pending row that cannot be posted is dropped with the object.
  }
  delete table;
}

}  // namespace

void WarnRowsLeftOut(const std::string& table, int rows) {
  const std::string format = LookupFormat(
      "SImportFilasFuera", "La tabla %s tiene %d filas más de las que caben en los datos; no se han importado.");
  KernelWindow().MessageBox(FormatText(format.c_str(), table.c_str(), rows), CaptionWarning,
                            MB_OK | MB_ICONEXCLAMATION);
}

TTableObject OpenTableObject(std::string_view database, std::string_view name, std::string_view indexName) {
  TTableObject table(new TTable(nullptr), CloseAndFree);
  table->SetDatabaseName(database);
  table->SetTableName(name);
  table->SetTableType(ttDBase);
  if (!indexName.empty()) table->SetIndexName(indexName);
  table->Open();
  return table;
}

std::string Text(const TTable& table, const char* field) { return table.FieldByName(field)->AsString(); }

std::string OptionalText(const TTable& table, const char* field) {
  const TField* f = table.FindField(field);
  return f ? f->AsString() : std::string();
}

void Put(TTable& table, const char* field, std::string_view text) { table.FieldByName(field)->SetAsString(text); }

void Put(TTable& table, const char* field, int value) {
  TField* f = table.FieldByName(field);
  if (f->DataType() == ftString)
    f->SetAsString(std::to_string(value));
  else
    f->SetAsInteger(value);
}

void CopyRows(TTable& source, TTable& target, int capacity,
              const std::function<void(const TTable& source, TTable& target, int i)>& fill) {
  target.EmptyTable();
  target.First();
  int i = 0;
  for (source.First(); !source.Eof() && i < capacity; source.Next(), ++i) {
    target.Append();
    fill(source, target, i);
    target.Post();
  }
  if (const int left = source.RecordCount() - i; left > 0) WarnRowsLeftOut(source.TableName(), left);
}

void CopyTableIfPresent(const std::string& folder, const char* file, const char* source, const char* target,
                        int capacity, const TRowFill& fill) {
  if (!FileExists(folder + "\\" + file)) return;
  TTableObject from = OpenTableObject(folder, source);
  TTableObject to = OpenTableObject(WorkingDatabase, target);
  CopyRows(*from, *to, capacity, fill);
}

std::string FreeAvailability() { return std::string(200, '.'); }

int PositiveNumber(std::string_view text) {
  if (text.empty() || text.size() > 6) return 0;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

int WholeHours(std::string_view text) {
  auto digit = [&](std::size_t p) { return p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])); };
  std::size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  const bool negative = p < text.size() && text[p] == '-';
  if (negative) ++p;
  long long whole = 0;
  bool anyDigit = false;
  for (; digit(p); ++p, anyDigit = true)
    if (whole < 100000) whole = whole * 10 + (text[p] - '0');
  if (p < text.size() && static_cast<unsigned char>(text[p]) == 0xBD) {
    ++p;
    anyDigit = anyDigit || !negative;
  } else if (p < text.size() && (text[p] == '.' || text[p] == ',') && digit(p + 1)) {
    for (++p; digit(p); ++p) anyDigit = true;
  }
  while (p < text.size() && text[p] == ' ') ++p;
  if (!anyDigit || p != text.size())
    DatabaseError(FormatText(SourceText("'%s' no es un número de horas válido").c_str(), std::string(text).c_str()));
  return negative || whole < 1 ? 1 : static_cast<int>(whole);
}
