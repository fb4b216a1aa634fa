/*
 * Keeps a run's new tables in a CONVERSION subfolder and swaps them into the exchange folder at
 * the end. The constructor empties the subfolder, PutInPlace moves its files out, and the
 * destructor deletes what remains, so leaving early without PutInPlace discards the new tables.
 */
#include "converter/staged_tables.h"

#include <stdexcept>
#include <vector>

#include "converter/exchange_files.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"

namespace {

constexpr const char* StageName = "CONVERSION";

bool HasExtension(const std::string& name, const char* extension) {
  // Needs at least one character before the four of the extension, and ignores case:
  // "periodos.dbf" matches ".DBF".
  return name.size() > 4 && LowerCaseName(name.substr(name.size() - 4)) == LowerCaseName(extension);
}

// The exchange folder's table of that name and its index file, through
// the engine so that no store keeps the old rows.
void DeleteOld(const std::string& table) {
  if (!FileExists(ExchangePath(table + ".DBF"))) return;
  TTable old;
  old.SetDatabaseName(ConverterExchangeFolder);
  old.SetTableName(table);
  old.DeleteTable();
}

void Move(const std::string& from, const std::string& to) {
  if (!RenameFile(from, to))
    throw std::runtime_error(SourceText("No se puede escribir el archivo ") + to + ".");
}

}  // namespace

TStagedTables::TStagedTables() : folder_(ExchangePath(StageName)) {
  DeleteFolder(folder_);
  ForceFolders(folder_);
}

TStagedTables::~TStagedTables() { DeleteFolder(folder_); }

void TStagedTables::PutInPlace(std::initializer_list<const char*> obsolete) {
  for (const char* file : obsolete)
    if (FileExists(ExchangePath(file))) DeleteFile(ExchangePath(file));
  // Listed once, before anything moves, for both passes: the old tables go first, so that the
  // renames find their names free.
  const std::vector<std::string> names = FileNamesIn(folder_);
  for (const std::string& name : names)
    if (HasExtension(name, ".DBF")) DeleteOld(name.substr(0, name.size() - 4));
  for (const std::string& name : names) Move(ExchangePath(name, folder_), ExchangePath(name));
}
