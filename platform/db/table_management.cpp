/*
 * Creates, empties, deletes and renames table files together with the index file beside each one.
 * Creating, deleting and renaming need this table closed and no cursor on the file, and they drop
 * the epoch remembered for it first, so that places kept from the old contents do not match the
 * new ones. Emptying also works on an open table, through the store its cursors share.
 */
#include <filesystem>

#include "platform/core/clock.h"
#include "platform/db/database.h"
#include "platform/db/db_errors.h"
#include "platform/db/dbf_file.h"
#include "platform/db/dbf_format.h"
#include "platform/db/mdx_file.h"
#include "platform/db/record_key.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"
#include "platform/system/files.h"

namespace fs = std::filesystem;

namespace {

void CheckNotBusy(const TTable& table, const std::string& path) {
  // A store can exist without cursors, as while EmptyTable works on a closed table, so the count
  // decides.
  if (const auto store = TTableStore::Find(path); store && store->CursorCount() > 0)
    DatabaseError("La tabla '" + table.TableName() + DbText("' está en uso"), table.Name);
}

void CheckExists(const TTable& table, const std::string& path) {
  if (!FileExists(path)) DatabaseError("Tabla '" + table.TableName() + "' no encontrada", table.Name);
}

void CheckIndexDefs(const TIndexDefs& defs, const TDbfLayout& layout) {
  for (int i = 0; i < defs.Count(); ++i) {
    const TIndexDef& def = defs.Items(i);
    if (def.Name.empty() || def.Name.find_first_of("\t\n") != std::string::npos || defs.IndexOf(def.Name) != i)
      DatabaseError(DbText("Nombre de índice '") + def.Name + DbText("' no válido o repetido"));
    TKeyLayout(layout, def);  // raises for unknown fields and unsupported expressions
  }
}

void RemoveIfExists(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
}

}  // namespace

void TTable::CreateTable() {
  CheckInactive("crear");
  const std::string path = TablePath();
  CheckNotBusy(*this, path);
  const TDbfLayout layout = LayoutFromFieldDefs(FieldDefs);
  // Raises before the first write, so a bad index definition leaves a file already at this path as
  // it was.
  CheckIndexDefs(IndexDefs, layout);
  TTableStore::ForgetClosed(path);
  WriteWholeFile(path, EncodeDbfHeader(layout, 0, ClockNow()) + kDbfEndOfFile);
  const std::string indexPath = TTableStore::IndexPathFor(path);
  // An index file left by an earlier table of this name would be read as this table's tags, so it
  // goes when no indexes are defined.
  if (IndexDefs.Count() > 0)
    WriteWholeFile(indexPath, EncodeIndexFile(IndexDefs));
  else
    RemoveIfExists(indexPath);
}

void TTable::EmptyTable() {
  if (Active()) {
    CheckBrowseMode();
    // Empty gives the store a new epoch, which makes SyncWithStore rebind the fields and reset the
    // place; other cursors follow at their own next sync.
    d_->store->Empty();
    SyncWithStore();
    DataEvent(deDataSetChange);
    return;
  }
  const std::string path = TablePath();
  CheckExists(*this, path);
  TTableStore::Acquire(path)->Empty();
}

void TTable::DeleteTable() {
  CheckInactive("borrar");
  const std::string path = TablePath();
  CheckExists(*this, path);
  CheckNotBusy(*this, path);
  const std::string indexPath = TTableStore::IndexPathFor(path);
  TTableStore::ForgetClosed(path);
  if (!DeleteFile(path)) DatabaseError("No se puede borrar la tabla '" + d_->tableName + "'", Name);
  RemoveIfExists(indexPath);
}

void TTable::RenameTable(std::string_view newName) {
  CheckInactive("renombrar");
  const std::string path = TablePath();
  CheckExists(*this, path);
  CheckNotBusy(*this, path);
  const std::string newPath = TableFilePath(fs::path(path).parent_path().string(), newName);
  std::error_code error;
  // The equivalence test lets through a new name that reaches the same file, such as a change of
  // letter case where the file system ignores case.
  if (fs::exists(newPath) && !fs::equivalent(path, newPath, error))
    DatabaseError("La tabla '" + std::string(newName) + "' ya existe", Name);
  const std::string indexPath = TTableStore::IndexPathFor(path);
  const fs::path target(newPath);
  const std::string newIndexPath = (target.parent_path() / target.stem()).string() + ".mdx";
  TTableStore::ForgetClosed(path);
  TTableStore::ForgetClosed(newPath);
  fs::rename(path, newPath, error);
  if (error)
    DatabaseError("No se puede renombrar la tabla '" + d_->tableName + "': " + OsErrorText(error.value()), Name);
  if (fs::exists(indexPath)) fs::rename(indexPath, newIndexPath, error);
  d_->tableName = newName;
}
