/*
 * Finds and creates field objects and decides which record a field reads or writes. allFields owns
 * the objects, while fields holds plain pointers to those the table presents. ReadRecord and
 * WriteBuffer choose by the table's state between the stored record, the edit buffer and the key
 * buffer.
 */
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"

int TTable::FieldCount() const { return static_cast<int>(d_->fields.size()); }

TField* TTable::Fields(int i) const {
  if (i < 0 || i >= FieldCount()) DatabaseError(DbText("Índice de campo fuera de rango"), Name);
  return d_->fields[i];
}

TField* TTable::FindField(std::string_view name) const {
  for (TField* field : d_->fields)
    if (SameName(field->FieldName(), name)) return field;
  return nullptr;
}

TField* TTable::FieldByName(std::string_view name) const {
  TField* field = FindField(name);
  if (!field) DatabaseError("Campo '" + std::string(name) + "' no encontrado", Name);
  return field;
}

TField* TTable::DefineField(std::string_view name) {
  // On an open table the field must already exist, and an unknown name raises. On a closed one
  // allFields is searched, so asking twice for a name gives the same object.
  if (Active()) return FieldByName(name);
  for (auto& field : d_->allFields)
    if (SameName(field->FieldName(), name)) return field.get();
  return d_->allFields.emplace_back(std::make_unique<TField>(this, name)).get();
}

TField* TTable::AddLookupField(std::string_view name, int size, std::string_view keyFields, TDataSet* lookupDataSet,
                               std::string_view lookupKeyFields, std::string_view lookupResultField) {
  if (FindField(name)) DatabaseError("Nombre de campo repetido '" + std::string(name) + "'", Name);
  auto field = std::make_unique<TField>(this, name);
  field->kind_ = fkLookup;
  field->lookupSize_ = size;
  field->keyFields_ = keyFields;
  field->lookupDataSet_ = lookupDataSet;
  field->lookupKeyFields_ = lookupKeyFields;
  field->lookupResultField_ = lookupResultField;
  TField* added = d_->allFields.emplace_back(std::move(field)).get();
  // An open table shows the new field at once, at the end of the list, and tells its sources; on a
  // closed one it is only kept in allFields.
  if (Active()) {
    d_->fields.push_back(added);
    DataEvent(deLayoutChange);
  }
  return added;
}

bool TTable::ReadRecord(std::string_view& record) const {
  // Brings the cursor up to date with the store before the current row is read. The view returned
  // points into a buffer or the store, so it must be used before either changes.
  SyncWithStore();
  switch (d_->state) {
    case dsEdit:
    case dsInsert: record = d_->buffer; return true;
    case dsSetKey: record = d_->keyBuffer; return true;
    case dsBrowse:
      if (!d_->hasCurrent) return false;
      record = d_->store->Record(d_->current);
      return true;
    default: return false;
  }
}

std::string& TTable::WriteBuffer(const TField* field) {
  if (!Active()) DatabaseError(DbText("No se puede hacer esta operación con una tabla cerrada"), Name);
  // Lookup fields and fields without a column have no place in the record, so they are refused in
  // every state.
  if (field->kind_ != fkData || field->column_ < 0)
    DatabaseError("El campo '" + field->FieldName() + "' no se puede modificar", Name);
  if (d_->state == dsSetKey) {
    // Remembers that the column was given, even if the value is blank; KeyFromBuffer counts the
    // leading columns marked here.
    d_->keyAssigned[field->column_] = true;
    return d_->keyBuffer;
  }
  if (d_->state != dsEdit && d_->state != dsInsert)
    DatabaseError(DbText("La tabla no está en edición ni inserción"), Name);
  return d_->buffer;
}

void TTable::FieldChanged(TField* field) {
  // Values set during key entry are not changes to a row and leave modified alone.
  if (d_->state == dsEdit || d_->state == dsInsert) d_->modified = true;
  DataEvent(deFieldChange, field);
}

void TTable::CopyMasterValues() {
  TDataSource* source = d_->masterLink.DataSource();
  if (!source || !d_->masterRange || !source->DataSet() || !source->DataSet()->Active()) return;
  const std::vector<std::string> names = SplitFieldNames(d_->masterFields);
  // The pairing is by position: with "A;B" the master's A goes to the first index field and B to
  // the second, whatever those are called. UpdateMasterLink has checked that the index has enough
  // fields before setting the range tested above.
  for (std::size_t i = 0; i < names.size(); ++i)
    IndexFields(static_cast<int>(i))->SetValue(source->DataSet()->FieldByName(names[i])->Value());
}
