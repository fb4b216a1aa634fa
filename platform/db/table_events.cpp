/*
 * Passes the table's events on to its data sources and keeps a detail table in step with its
 * master. DisableControls and EnableControls count nested calls, and no source is told anything
 * while the count is above zero. A new master source, new master fields or a change in the master
 * ends in MasterChanged, which settles the pending row, rebuilds the range from the master's
 * values and goes to the first row.
 */
#include <algorithm>

#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"

void TTable::Fire(const TDataSetNotifyEvent& handler) {
  if (handler) handler(this);
}

void TTable::DataEvent(TDataEvent event, TField* field) {
  if (d_->disableCount > 0) return;
  // Loops over a copy of the list, since a source may attach or detach while it handles the event.
  for (TDataSource* source : std::vector<TDataSource*>(d_->sources)) source->DataEvent(event, field);
}

void TTable::DisableControls() {
  if (d_->disableCount++ == 0) d_->stateWhenDisabled = d_->state;
}

void TTable::EnableControls() {
  // After two DisableControls the first EnableControls only lowers the count to 1; the second
  // reaches 0 and notifies. A call without a matching DisableControls does nothing.
  if (d_->disableCount == 0 || --d_->disableCount > 0) return;
  if (d_->stateWhenDisabled != d_->state) DataEvent(deUpdateState);
  if (Active()) DataEvent(deDataSetChange);
}

bool TTable::ControlsDisabled() const { return d_->disableCount > 0; }

void TTable::AttachSource(TDataSource* source) {
  if (std::find(d_->sources.begin(), d_->sources.end(), source) == d_->sources.end()) d_->sources.push_back(source);
}

void TTable::DetachSource(TDataSource* source) { std::erase(d_->sources, source); }

void TTable::ForgetLookupTable(TTable* table) {
  for (auto& field : d_->allFields)
    if (field->lookupDataSet_ == table) field->lookupDataSet_ = nullptr;
}

TDataSource* TTable::MasterSource() const { return d_->masterLink.DataSource(); }
const std::string& TTable::MasterFields() const { return d_->masterFields; }

void TTable::SetMasterSource(TDataSource* source) {
  if (source == MasterSource()) return;
  // Follows the chain of masters upwards from the new source and refuses it, before anything has
  // changed, if the chain comes back to this table.
  for (TDataSource* s = source; s && s->DataSet(); s = s->DataSet()->MasterSource())
    if (s->DataSet() == this) DatabaseError("No se admiten enlaces de datos circulares", Name);
  // The pending row is settled while the old link still holds.
  if (Active()) CheckBrowseMode();
  d_->masterLink.SetDataSource(source);
  MasterChanged(nullptr);
}

void TTable::SetMasterFields(std::string_view fields) {
  if (fields == d_->masterFields) return;
  if (Active()) CheckBrowseMode();
  d_->masterFields = fields;
  MasterChanged(nullptr);
}

void TTable::UpdateMasterLink() {
  d_->masterRange.reset();
  const std::vector<std::string> names = SplitFieldNames(d_->masterFields);
  if (names.empty() || !d_->masterLink.Active()) return;
  const TKeyLayout& layout = d_->order->Layout();
  // Master fields pair with index fields by position, so "A;B" needs an index of at least two
  // fields, and an expression index is refused.
  if (layout.IsExpression() || static_cast<int>(names.size()) > layout.SegmentCount())
    DatabaseError(DbText("El índice no corresponde a los campos maestros"), Name);
  std::vector<TValue> values;
  TDataSet* master = d_->masterLink.DataSet();
  for (const std::string& name : names) values.push_back(master->FieldByName(name)->Value());
  const std::string key = layout.ValuesKey(values);
  d_->masterRange = TKeyRange{key, key};
}

void TTable::MasterChanged(TField* field) {
  if (!Active()) return;
  // A null field stands for a change of the whole row or link. A field outside MasterFields leaves
  // the detail alone, with its pending row.
  if (field) {
    const std::vector<std::string> names = SplitFieldNames(d_->masterFields);
    if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, field->FieldName()); }))
      return;
  }
  CheckBrowseMode();
  UpdateMasterLink();
  First();
}
