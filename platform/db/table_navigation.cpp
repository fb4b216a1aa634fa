/*
 * Moves a table's cursor over the rows that its order, ranges and filters let through, and keeps
 * it in step with a store that other cursors may change. Each move asks a TCursorView built from
 * the shared state for a record number, then stores the place in current, hasCurrent, bof and eof.
 * The public moves check browse mode, fire BeforeScroll, set the place, send a data event and fire
 * AfterScroll, in that order.
 */
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"

void SelectOrder(TTableState& d) {
  // The index name wins when both are set. The order belongs to the store, and a reload replaces
  // it, so this must run again after each change of epoch.
  if (!d.indexName.empty())
    d.order = &d.store->TagOrder(d.indexName);
  else if (!d.indexFieldNames.empty())
    d.order = &d.store->FieldsOrder(d.indexFieldNames);
  else
    d.order = &d.store->NaturalOrder();
}

void CompileFilter(TTableState& d) {
  // The old filter goes first, so if compiling the new text raises, the old one is no longer in
  // force. A text of spaces counts as no filter.
  d.filter.reset();
  if (d.filtered && d.filterText.find_first_not_of(' ') != std::string::npos)
    d.filter = std::make_unique<TFilterExpr>(d.filterText, d.store->Layout());
  d.extraFilter.reset();
  if (d.extraFilterText.find_first_not_of(' ') != std::string::npos)
    d.extraFilter = std::make_unique<TFilterExpr>(d.extraFilterText, d.store->Layout());
}

// Another cursor may have changed the rows since this one last looked:
// rows replaced wholesale send it to the first row; a current row that
// was deleted or left this cursor's range or filter gives way to the row
// after it (or before it, at the end).
void TTable::SyncWithStore() const {
  TTableState& d = *d_;
  if (!d.store || d.state == dsInactive) return;
  TTable& self = const_cast<TTable&>(*this);
  if (d.store->Epoch() != d.epoch) {
    // Recorded before the rebuilding, so a call back into this function meanwhile finds the epochs
    // equal and does not start over.
    d.epoch = d.store->Epoch();
    d.version = d.store->Version();
    self.BindFields();
    self.FieldDefs = FieldDefsFromLayout(d.store->Layout());
    self.IndexDefs = d.store->Tags();
    try {
      SelectOrder(d);
      CompileFilter(d);
    } catch (const EDatabaseError&) {  // the file was replaced by one without that index or field
      d.indexName.clear();
      d.indexFieldNames.clear();
      d.filter.reset();
      d.extraFilter.reset();
      SelectOrder(d);
    }
    d.range.reset();
    // An edit refers to a row that is gone; a new row survives unless the
    // file now has another layout.
    if (d.state == dsEdit || d.state == dsSetKey ||
        (d.state == dsInsert && d.buffer.size() != static_cast<std::size_t>(d.store->Layout().RecordLength))) {
      d.state = dsBrowse;
      d.buffer.clear();
      d.modified = false;
    }
    self.UpdateMasterLink();
    self.GoFirst();
    return;
  }
  if (d.store->Version() == d.version) return;
  d.version = d.store->Version();
  // Only while browsing: during an edit or insert the place stays, even if the row has left the
  // view.
  if (d.state == dsBrowse && d.hasCurrent && !IsVisible(d.current)) {
    const TCursorView view = d.View();
    // The search starts from a row that is itself gone from the view. With rows 3, 5 and 8 in
    // record order, losing 5 moves the cursor to 8; losing 8 finds nothing after it and moves back
    // to 5.
    std::optional<TRecNo> next = view.After(d.current);
    if (!next) next = view.Before(d.current);
    self.MoveTo(next.has_value(), next.value_or(0));
    if (!next) d.bof = d.eof = true;
  }
}

bool TTable::IsVisible(TRecNo recNo) const { return d_->View().Contains(recNo); }

// Clears both end flags, so a caller that lands on an end must set bof or eof after this call.
void TTable::MoveTo(bool found, TRecNo recNo) {
  d_->hasCurrent = found;
  d_->current = recNo;
  d_->bof = d_->eof = false;
}

// Fires no events and checks no mode, so Open and SyncWithStore can use it in the middle of their
// own work. On an empty view both bof and eof end up true.
void TTable::GoFirst() {
  const std::optional<TRecNo> first = d_->View().First();
  MoveTo(first.has_value(), first.value_or(0));
  d_->bof = true;
  d_->eof = !first;
}

void TTable::First() {
  CheckBrowseMode();
  Fire(BeforeScroll);
  GoFirst();
  DataEvent(deDataSetChange);
  Fire(AfterScroll);
}

void TTable::Last() {
  CheckBrowseMode();
  Fire(BeforeScroll);
  const std::optional<TRecNo> last = d_->View().Last();
  MoveTo(last.has_value(), last.value_or(0));
  d_->eof = true;
  d_->bof = !last;
  DataEvent(deDataSetChange);
  Fire(AfterScroll);
}

// Returns the signed number of rows really passed. From the third of five rows, MoveBy(4) stops on
// the fifth, sets eof and returns 2. MoveBy(2) also lands on the fifth but leaves eof false,
// because the flag is set only by trying to go past the end; a loop of Next until Eof therefore
// still handles the last row.
int TTable::MoveBy(int distance) {
  CheckBrowseMode();
  Fire(BeforeScroll);
  int moved = 0;
  const TCursorView view = d_->View();
  if (distance > 0 && !d_->eof && d_->hasCurrent) {
    d_->bof = false;
    for (; moved < distance; ++moved) {
      const std::optional<TRecNo> next = view.After(d_->current);
      if (!next) {
        d_->eof = true;
        break;
      }
      d_->current = *next;
    }
  } else if (distance < 0 && !d_->bof && d_->hasCurrent) {
    d_->eof = false;
    for (; moved > distance; --moved) {
      const std::optional<TRecNo> prior = view.Before(d_->current);
      if (!prior) {
        d_->bof = true;
        break;
      }
      d_->current = *prior;
    }
  }
  DataEvent(deDataSetScroll);
  Fire(AfterScroll);
  return moved;
}

void TTable::Next() { MoveBy(1); }
void TTable::Prior() { MoveBy(-1); }

bool TTable::Eof() const {
  SyncWithStore();
  return d_->eof;
}

bool TTable::Bof() const {
  SyncWithStore();
  return d_->bof;
}

int TTable::RecNo() const {
  CheckActive();
  // The result is a position within the view, not the record number in the file; 0 stands for no
  // current row or a row still being inserted.
  if (d_->state == dsInsert || !d_->hasCurrent) return 0;
  return static_cast<int>(d_->View().PositionOf(d_->current));
}

int TTable::RecordCount() const {
  CheckActive();
  return static_cast<int>(d_->View().Count());
}

bool TTable::IsEmpty() const {
  CheckActive();
  // A row being inserted counts as content, even when the view has no rows yet.
  return d_->state != dsInsert && !d_->hasCurrent;
}

void TTable::FlushBuffers() {
  if (Active()) CheckBrowseMode();
}

void TTable::Refresh() {
  CheckBrowseMode();
  if (!d_->hasCurrent) GoFirst();
  DataEvent(deDataSetChange);
}

TBookmark TTable::GetBookmark() const {
  CheckActive();
  if (!d_->hasCurrent) return {};
  // The epoch ties the record number to the contents it came from; once the rows are replaced
  // wholesale the numbers may mean other records.
  return {d_->store->Epoch(), d_->current, true};
}

bool TTable::BookmarkValid(const TBookmark& bookmark) const {
  if (!Active() || !bookmark.Set) return false;
  // Needed before IsVisible, since after a reload the order pointer held here may refer to an
  // order the store has dropped.
  SyncWithStore();
  return bookmark.Epoch == d_->store->Epoch() && IsVisible(bookmark.RecNo);
}

void TTable::GotoBookmark(const TBookmark& bookmark) {
  CheckBrowseMode();
  if (!BookmarkValid(bookmark)) DatabaseError("Registro no encontrado", Name);
  Fire(BeforeScroll);
  MoveTo(true, bookmark.RecNo);
  DataEvent(deDataSetChange);
  Fire(AfterScroll);
}

void TTable::FreeBookmark(TBookmark& bookmark) { bookmark = {}; }

// Calls read once for each row found, starting at the 1-based position, with the cursor set on
// that row as if browsing. No scroll events are fired, and bof and eof are left alone.
void TTable::PeekRows(int position, int count, const std::function<void()>& read) const {
  CheckActive();
  SyncWithStore();
  TTableState& d = *d_;
  if (position < 1 || count < 1) return;
  const std::vector<TRecNo> rows = d.View().Rows(static_cast<std::size_t>(position), static_cast<std::size_t>(count));
  const TDataSetState state = d.state;
  const bool hasCurrent = d.hasCurrent;
  const TRecNo current = d.current;
  // Restoring in a destructor brings the state and place back even when read throws.
  struct TRestore {
    TTableState& d;
    TDataSetState state;
    bool hasCurrent;
    TRecNo current;
    ~TRestore() {
      d.state = state;
      d.hasCurrent = hasCurrent;
      d.current = current;
    }
  } restore{d, state, hasCurrent, current};
  d.state = dsBrowse;
  d.hasCurrent = true;
  for (TRecNo row : rows) {
    d.current = row;
    read();
  }
}
