/*
 * Keeps a process-wide list of tables and opens and closes each one over the store shared by the
 * cursors of its file. Open attaches to the store, copies its definitions, binds field objects to
 * columns, picks the order and filters, and then goes to the first row. ReleaseStore undoes this
 * for Close, for a failed Open and for the destructor. The setters here refuse to work while the
 * table is open.
 */
#include <algorithm>

#include "platform/db/database.h"
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"
#include "platform/system/files.h"

namespace {

std::vector<TTable*>& AllTables() {
  // Made on first use, so a table constructed during static initialisation can already register.
  static std::vector<TTable*> tables;
  return tables;
}

}  // namespace

TTable::TTable(TComponent* owner) : TComponent(owner), d_(std::make_unique<TTableState>(this)) {
  AllTables().push_back(this);
}

TTable::~TTable() {
  std::erase(AllTables(), this);
  // This table has already left the list, so only the others are told.
  for (TTable* table : AllTables()) table->ForgetLookupTable(this);
  // Loops over a copy, because detaching a source may change the list being walked.
  for (TDataSource* source : std::vector<TDataSource*>(d_->sources)) source->SetDataSet(nullptr);
  d_->masterLink.SetDataSource(nullptr);
  ReleaseStore();
}

std::vector<TTable*> TTable::OpenTables() {
  std::vector<TTable*> open;
  for (TTable* table : AllTables())
    if (table->Active()) open.push_back(table);
  return open;
}

const std::string& TTable::DatabaseName() const { return d_->databaseName; }
const std::string& TTable::TableName() const { return d_->tableName; }
TTableType TTable::TableType() const { return d_->tableType; }
bool TTable::Exclusive() const { return d_->exclusive; }
bool TTable::Active() const { return d_->state != dsInactive; }
TDataSetState TTable::State() const { return d_->state; }
bool TTable::Modified() const { return d_->modified; }
std::uint64_t TTable::EditSession() const { return d_->editSession; }

void TTable::SetDatabaseName(std::string_view name) {
  CheckInactive("cambiar la base de datos de");
  d_->databaseName = name;
}

void TTable::SetTableName(std::string_view name) {
  CheckInactive("cambiar el nombre de");
  d_->tableName = name;
}

void TTable::SetTableType(TTableType type) {
  CheckInactive("cambiar el tipo de");
  d_->tableType = type;
}

void TTable::SetExclusive(bool exclusive) {
  CheckInactive("cambiar el modo compartido de");
  d_->exclusive = exclusive;
}

void TTable::CheckInactive(std::string_view what) const {
  if (Active()) DatabaseError(DbText("No se puede ") + std::string(what) + " una tabla abierta", Name);
}

void TTable::CheckActive() const {
  if (!Active()) DatabaseError(DbText("No se puede hacer esta operación con una tabla cerrada"), Name);
  // Brings the cursor into step as well, so methods that begin with this check work on the present
  // rows and order.
  SyncWithStore();
}

std::string TTable::TablePath() const {
  if (d_->tableName.empty()) DatabaseError("Falta el nombre de la tabla", Name);
  return TableFilePath(DatabaseFolder(d_->databaseName), d_->tableName);
}

void TTable::Open() {
  if (Active()) return;
  Fire(BeforeOpen);
  const std::string path = TablePath();
  if (!FileExists(path)) DatabaseError("Tabla '" + d_->tableName + "' no encontrada", Name);
  std::shared_ptr<TTableStore> store = TTableStore::Acquire(path);
  // Attached before d_->store is set: if the table is in use and this raises, ReleaseStore finds
  // no store and does not detach a cursor that was never counted.
  store->AttachCursor(d_->exclusive);
  d_->store = std::move(store);
  try {
    FieldDefs = FieldDefsFromLayout(d_->store->Layout());
    IndexDefs = d_->store->Tags();
    BindFields();
    SelectOrder(*d_);
    CompileFilter(*d_);
    d_->range.reset();
    d_->state = dsBrowse;
    UpdateMasterLink();
  } catch (...) {
    d_->state = dsInactive;
    // Gives back the cursor counted above; otherwise the file would go on being reported as in
    // use.
    ReleaseStore();
    throw;
  }
  // Marks the cursor as in step, so the next SyncWithStore does not repeat the binding just done.
  d_->epoch = d_->store->Epoch();
  d_->version = d_->store->Version();
  GoFirst();
  DataEvent(deUpdateState);
  DataEvent(deDataSetChange);
  Fire(AfterOpen);
}

void TTable::Close() {
  if (!Active()) return;
  Fire(BeforeClose);
  d_->buffer.clear();
  d_->modified = false;
  d_->hasUntouched = false;
  d_->state = dsInactive;
  ReleaseStore();
  DataEvent(deUpdateState);
  Fire(AfterClose);
}

void TTable::ReleaseStore() {
  // Detach comes before reset, which may destroy the store if this was its last owner. The order
  // points into the store, so it is cleared too.
  if (d_->store) d_->store->DetachCursor(d_->exclusive);
  d_->store.reset();
  d_->order = nullptr;
  d_->filter.reset();
  d_->range.reset();
  d_->masterRange.reset();
  d_->hasCurrent = false;
  d_->bof = d_->eof = true;
  // Field objects outlive the closing and lose only their column, so pointers to them held
  // elsewhere work again after reopening if the name is still there.
  for (auto& field : d_->allFields) field->column_ = -1;
  d_->fields.clear();
}

// Matches columns to existing field objects by name and makes new ones for the rest. A negative
// column_ marks an object not yet taken in this pass, so two columns with the same name get
// separate objects; that is why all are reset first.
void TTable::BindFields() {
  const TDbfLayout& layout = d_->store->Layout();
  for (auto& field : d_->allFields) field->column_ = -1;
  d_->fields.clear();
  for (std::size_t i = 0; i < layout.Columns.size(); ++i) {
    TField* field = nullptr;
    for (auto& existing : d_->allFields)
      if (existing->kind_ == fkData && existing->column_ < 0 && SameName(existing->name_, layout.Columns[i].Name))
        field = existing.get();
    if (!field) field = d_->allFields.emplace_back(std::make_unique<TField>(this, layout.Columns[i].Name)).get();
    field->column_ = static_cast<int>(i);
    d_->fields.push_back(field);
  }
  for (auto& field : d_->allFields)
    if (field->kind_ == fkLookup) d_->fields.push_back(field.get());
}
