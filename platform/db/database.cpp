/*
 * Keeps a process-wide list of connections and resolves a table's database name to a folder.
 * Constructing a TDatabase enters it in the list and destroying it removes it. DatabaseFolder
 * tries the list first, opening a match on demand, and only then takes the name as a path;
 * TableFilePath then adds the file name.
 */
#include "platform/db/database.h"

#include <algorithm>
#include <filesystem>

#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/db/table_defs.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace {

std::vector<TDatabase*>& Databases() {
  // Created on first use, so a database constructed during static initialization finds the list
  // ready.
  static std::vector<TDatabase*> databases;
  return databases;
}

std::string ExistingFolder(std::string_view path, std::string_view what) {
  const std::string folder = ResolvePath(path.empty() ? std::string_view(".") : path);
  if (!std::filesystem::is_directory(folder))
    DatabaseError("Carpeta de la base de datos '" + Utf8ToCp1252(what) + "' no encontrada");
  return folder;
}

}  // namespace

TDatabase::TDatabase(TComponent* owner) : TComponent(owner) { Databases().push_back(this); }

TDatabase::~TDatabase() {
  // Must precede the removal: Close recognises its tables by finding this database in the list.
  Close();
  std::erase(Databases(), this);
}

void TDatabase::SetDatabaseName(std::string_view name) {
  // Open tables are tied to the connection by name alone; renaming it would keep Close from
  // finding them.
  if (connected_) DatabaseError("No se puede cambiar el nombre de una base de datos abierta", Name);
  databaseName_ = name;
}

std::string TDatabase::PathParam() const {
  for (const std::string& param : Params)
    if (param.size() >= 5 && SameName(std::string_view(param).substr(0, 5), "PATH=")) return param.substr(5);
  return {};
}

void TDatabase::Open() {
  if (connected_) return;
  // Raises before connected_ is set, so a missing folder leaves the database closed.
  folder_ = ExistingFolder(PathParam(), PathParam());
  connected_ = true;
}

void TDatabase::Close() {
  if (!connected_) return;
  for (TTable* table : TTable::OpenTables())
    if (FindDatabase(table->DatabaseName()) == this) table->Close();
  connected_ = false;
  folder_.clear();
}

TDatabase* TDatabase::FindDatabase(std::string_view name) {
  if (name.empty()) return nullptr;
  for (TDatabase* database : Databases())
    if (SameName(database->DatabaseName(), name)) return database;
  return nullptr;
}

std::string DatabaseFolder(std::string_view databaseName) {
  if (TDatabase* database = TDatabase::FindDatabase(databaseName)) {
    database->Open();
    return database->Folder();
  }
  return ExistingFolder(databaseName, databaseName);
}

std::string TableFilePath(const std::string& folder, std::string_view tableName) {
  std::string name(tableName);
  // "CLIENTES" becomes "CLIENTES.dbf", while a name with an extension is kept as it is.
  if (SplitPath(name).Extension.empty()) name += ".dbf";
  return ResolvePath(folder + "/" + name);
}
