/*
 * Sets the order, range and filter that decide which rows the cursor shows, and finds rows by key
 * or by field values. Changes that affect the rows of an open table first settle the pending row,
 * and an index or filter that fails to take effect gets its old setting back. Key searches build a
 * key with the active index's layout and move through SeekKey. Locate and Lookup compare named
 * fields instead and need no active index.
 */
#include "platform/db/column_values.h"
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"

const std::string& TTable::IndexName() const { return d_->indexName; }
const std::string& TTable::IndexFieldNames() const { return d_->indexFieldNames; }

namespace {

// Switches the order, keeping the current row current; the range of the
// old index goes.
template <typename F>
void ChangeOrder(TTable& table, TTableState& d, F setNames) {
  // On a closed table only the names are stored; no order is selected here.
  if (!table.Active()) return setNames();
  // Copies, because setNames overwrites the originals and they are needed again if SelectOrder
  // raises.
  const std::string oldName = d.indexName, oldFields = d.indexFieldNames;
  setNames();
  try {
    SelectOrder(d);
  } catch (...) {
    d.indexName = oldName;
    d.indexFieldNames = oldFields;
    throw;
  }
  // The range's keys were built with the old layout and mean nothing in the new order. It is
  // dropped only now, so a failed switch keeps it.
  d.range.reset();
}

}  // namespace

void TTable::SetIndexName(std::string_view name) {
  FlushBuffers();  // even when the index stays: callers rely on it to post a new row
  // Both settings must agree before the call is skipped: SetIndexName("") while IndexFieldNames is
  // in use still has to switch to record order.
  if (SameName(name, d_->indexName) && d_->indexFieldNames.empty()) return;
  ChangeOrder(*this, *d_, [&] {
    d_->indexName = name;
    d_->indexFieldNames.clear();
  });
  OrderChanged();
}

void TTable::SetIndexFieldNames(std::string_view fields) {
  FlushBuffers();
  if (SameName(fields, d_->indexFieldNames) && d_->indexName.empty()) return;
  ChangeOrder(*this, *d_, [&] {
    d_->indexFieldNames = fields;
    d_->indexName.clear();
  });
  OrderChanged();
}

// A detail applies its master link to the new index; others stay on their
// row.
void TTable::OrderChanged() {
  if (!Active()) return;
  // The master key was built for the old index, so it has to be built again; MasterChanged also
  // goes to the first row.
  if (!d_->masterFields.empty() && d_->masterLink.Active())
    MasterChanged(nullptr);
  else
    DataEvent(deDataSetChange);
}

int TTable::IndexFieldCount() const { return d_->order ? d_->order->Layout().SegmentCount() : 0; }

TField* TTable::IndexFields(int i) const {
  if (i < 0 || i >= IndexFieldCount()) DatabaseError(DbText("Campo de índice fuera de rango"), Name);
  // The column number serves as a position in fields, so this relies on the data fields standing
  // there in column order.
  return d_->fields[d_->order->Layout().SegmentColumn(i)];
}

namespace {

const TKeyLayout& ActiveKey(const TTable& table, const TTableState& d) {
  // An order without segments has no key to build or compare, so key searches and ranges raise
  // here.
  if (d.order->Layout().SegmentCount() == 0) DatabaseError(DbText("No hay ningún índice activo"), table.Name);
  return d.order->Layout();
}

}  // namespace

bool TTable::SeekKey(const std::string& key, bool exact) {
  const TCursorView view = d_->View();
  std::optional<TRecNo> row = view.Seek(key, exact);
  // A failed exact search leaves before any event or move, so the cursor stays on its row.
  if (!row && exact) return false;
  Fire(BeforeScroll);
  // A nearest search beyond the last key goes to the last row with Eof set and returns false. With
  // keys A and C, seeking B lands on C as a hit, while seeking D lands on C with Eof.
  const bool past = !row;
  if (past) row = view.Last();
  MoveTo(row.has_value(), row.value_or(0));
  d_->eof = past;
  d_->bof = !row;
  DataEvent(deDataSetChange);
  Fire(AfterScroll);
  return !past;
}

bool TTable::FindKey(const std::vector<TValue>& values) {
  // Comes before the search because posting the pending row can change which rows there are and
  // where they stand.
  CheckBrowseMode();
  return SeekKey(ActiveKey(*this, *d_).ValuesKey(values), true);
}

void TTable::FindNearest(const std::vector<TValue>& values) {
  CheckBrowseMode();
  SeekKey(ActiveKey(*this, *d_).ValuesKey(values), false);
}

void TTable::SetKey() {
  CheckBrowseMode();
  d_->keyBuffer = d_->store->BlankRecord();
  // Each SetKey starts with no column given, so nothing carries over from an earlier key.
  d_->keyAssigned.assign(d_->store->Layout().Columns.size(), false);
  SetState(dsSetKey);
}

std::string TTable::KeyFromBuffer() const {
  const TKeyLayout& layout = ActiveKey(*this, *d_);
  // Counts the index fields given without a gap from the first. With an index on three fields and
  // only the first and third set, the count is 1 and the third is ignored.
  int count = 0;
  while (count < layout.SegmentCount() && d_->keyAssigned[layout.SegmentColumn(count)]) ++count;
  // An expression key is taken whole once its first field is given; fields not set count with the
  // blanks of the key buffer.
  if (layout.IsExpression() && count > 0) count = layout.SegmentCount();
  return layout.RecordKeyPrefix(d_->keyBuffer, count);
}

bool TTable::GotoKey() {
  CheckActive();
  if (d_->state != dsSetKey) DatabaseError("La tabla no está en modo de clave", Name);
  // Built before the state changes, so when no index is active this raises with the table still in
  // key entry.
  const std::string key = KeyFromBuffer();
  SetState(dsBrowse);
  return SeekKey(key, true);
}

void TTable::GotoNearest() {
  CheckActive();
  if (d_->state != dsSetKey) DatabaseError("La tabla no está en modo de clave", Name);
  const std::string key = KeyFromBuffer();
  SetState(dsBrowse);
  SeekKey(key, false);
}

void TTable::SetRange(const std::vector<TValue>& start, const std::vector<TValue>& end) {
  CheckBrowseMode();
  const TKeyLayout& layout = ActiveKey(*this, *d_);
  // Both keys are built before the assignment, so a value that cannot be made into a key leaves
  // the old range in place.
  d_->range = TKeyRange{layout.ValuesKey(start), layout.ValuesKey(end)};
  First();
}

void TTable::CancelRange() {
  CheckBrowseMode();
  d_->range.reset();
  First();
}

namespace {

std::vector<int> ColumnsOf(const TTable& table, const TDbfLayout& layout, std::string_view fields) {
  std::vector<int> columns;
  for (const std::string& name : SplitFieldNames(fields)) {
    // Searches the columns of the stored record, not the table's field objects, so a lookup field
    // cannot be used here.
    const int column = layout.FindColumn(name);
    if (column < 0) DatabaseError("Campo '" + name + "' no encontrado", table.Name);
    columns.push_back(column);
  }
  return columns;
}

// The first row the cursor shows whose columns hold the values.
std::optional<TRecNo> FindRow(const TTable& table, const TTableState& d, std::string_view fields,
                              const std::vector<TValue>& values) {
  const TDbfLayout& layout = d.store->Layout();
  const std::vector<int> columns = ColumnsOf(table, layout, fields);
  // The loop below reads one value for each column, so the counts have to agree.
  if (columns.size() != values.size()) DatabaseError(DbText("Número de valores de clave erróneo"), table.Name);
  const TCursorView view = d.View();
  // Walks the visible rows one by one in the current order, so which match comes first depends on
  // the index in use.
  for (std::optional<TRecNo> row = view.First(); row; row = view.After(*row)) {
    const std::string_view record = d.store->Record(*row);
    bool all = true;
    for (std::size_t i = 0; i < columns.size() && all; ++i)
      all = ColumnEquals(record, layout.Columns[columns[i]], values[i]);
    if (all) return row;
  }
  return std::nullopt;
}

// The same through an order on the fields, for a cursor that shows every
// row.
std::optional<TRecNo> SeekRow(const TTableState& d, std::string_view fields, const std::vector<TValue>& values) {
  const TRecordOrder& order = d.store->FieldsOrder(fields);
  std::string key;
  try {
    key = order.Layout().ValuesKey(values);
  } catch (const EDatabaseError&) {  // a value no row can hold
    return std::nullopt;
  }
  // A shorter list would match on the leading fields alone, so every field must have its value.
  if (values.size() != static_cast<std::size_t>(order.Layout().SegmentCount())) return std::nullopt;
  // This view has no range and no filter, which is why Lookup comes here only when the cursor has
  // none either.
  return TCursorView(*d.store, order, std::nullopt, std::nullopt, nullptr).Seek(key, true);
}

}  // namespace

bool TTable::Locate(std::string_view fields, const std::vector<TValue>& values) {
  // The pending row is settled even when the search then finds nothing; the position is otherwise
  // left alone.
  CheckBrowseMode();
  const std::optional<TRecNo> row = FindRow(*this, *d_, fields, values);
  if (!row) return false;
  Fire(BeforeScroll);
  MoveTo(true, *row);
  DataEvent(deDataSetChange);
  Fire(AfterScroll);
  return true;
}

TValue TTable::Lookup(std::string_view keyFields, const std::vector<TValue>& values,
                      std::string_view resultField) const {
  CheckActive();
  // A range, master link or filter hides rows, so the cursor's own view has to be walked. Without
  // them the key search gives the row faster.
  const std::optional<TRecNo> row = d_->range || d_->masterRange || d_->filter
                                        ? FindRow(*this, *d_, keyFields, values)
                                        : SeekRow(*d_, keyFields, values);
  if (!row) return {};
  const TDbfLayout& layout = d_->store->Layout();
  return ColumnValue(d_->store->Record(*row), layout.Columns[ColumnsOf(*this, layout, resultField).at(0)]);
}

const std::string& TTable::Filter() const { return d_->filterText; }
bool TTable::Filtered() const { return d_->filtered; }

void TTable::SetFilter(std::string_view filter) {
  // While the filter is off its text affects no row, so the pending row may stay pending.
  if (d_->filtered) FlushBuffers();
  if (filter == d_->filterText) return;
  if (!Active() || !d_->filtered) {
    d_->filterText = filter;
    return;
  }
  CheckBrowseMode();
  const std::string old = d_->filterText;
  // CompileFilter works from the settings in d_, so the new text has to be in place before it
  // runs. If it raises, the old text goes back and is compiled again, and the cursor does not
  // move.
  d_->filterText = filter;
  try {
    CompileFilter(*d_);
  } catch (...) {
    d_->filterText = old;
    CompileFilter(*d_);
    throw;
  }
  First();
}

const std::string& TTable::ExtraFilter() const { return d_->extraFilterText; }

void TTable::SetExtraFilter(std::string_view filter) {
  // Not tied to Filtered, as this filter applies either way. It runs before the comparison, so
  // setting the same text again still settles the pending row.
  FlushBuffers();
  if (filter == d_->extraFilterText) return;
  if (!Active()) {
    d_->extraFilterText = filter;
    return;
  }
  CheckBrowseMode();
  const std::string old = d_->extraFilterText;
  d_->extraFilterText = filter;
  try {
    CompileFilter(*d_);
  } catch (...) {
    d_->extraFilterText = old;
    CompileFilter(*d_);
    throw;
  }
  First();
}

void TTable::SetFiltered(bool filtered) {
  FlushBuffers();
  if (filtered == d_->filtered) return;
  if (!Active()) {
    d_->filtered = filtered;
    return;
  }
  CheckBrowseMode();
  d_->filtered = filtered;
  try {
    CompileFilter(*d_);
  } catch (...) {
    // The value before the call, since an equal one has already returned above.
    d_->filtered = !filtered;
    CompileFilter(*d_);
    throw;
  }
  First();
}
