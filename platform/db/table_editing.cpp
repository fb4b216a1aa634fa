/*
 * Carries a pending row from its start to its end: inserting or editing fills a buffer, Post
 * writes it to the store, Cancel drops it, and both return to browsing. CheckBrowseMode settles
 * whatever is pending before another operation begins. After a post or a deletion the cursor takes
 * over the store's version and FollowPostedRow chooses the row to stand on. A row posted from
 * inside OnNewRecord is remembered with its contents, so it can later be recognised as untouched.
 */
#include "platform/db/db_errors.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"

void TTable::SetState(TDataSetState state) {
  if (d_->state == state) return;
  d_->state = state;
  // Counted before the event goes out, so a data source that asks for EditSession in answer
  // already sees the new number.
  if (state == dsEdit || state == dsInsert) ++d_->editSession;
  DataEvent(deUpdateState);
}

void TTable::CheckBrowseMode() {
  CheckActive();
  if (d_->state == dsSetKey) {
    SetState(dsBrowse);
  } else if (d_->state == dsEdit || d_->state == dsInsert) {
    // Sent before modified is read: a field written in answer sets that flag and turns the Cancel
    // into a Post.
    DataEvent(deUpdateRecord);
    if (d_->modified)
      Post();
    else
      Cancel();
  }
}

void TTable::Append() { BeginInsert(); }
void TTable::Insert() { BeginInsert(); }

void TTable::BeginInsert() {
  CheckBrowseMode();
  Fire(BeforeInsert);
  Fire(BeforeScroll);
  // Cancel uses these two to return to the row that was current before the insert.
  d_->hadCurrentBeforeInsert = d_->hasCurrent;
  d_->currentBeforeInsert = d_->current;
  d_->buffer = d_->store->BlankRecord();
  // The state has to change before the master values are copied, because WriteBuffer refuses a
  // field value while browsing.
  SetState(dsInsert);
  CopyMasterValues();
  d_->modified = false;
  try {
    d_->inNewRecord = true;
    Fire(OnNewRecord);
    d_->inNewRecord = false;
  } catch (...) {
    d_->inNewRecord = false;
    // The handler may have posted or cancelled the row before it raised, so the insert is undone
    // only while it is still pending.
    if (d_->state == dsInsert) {
      d_->buffer.clear();
      d_->modified = false;
      SetState(dsBrowse);
    }
    throw;
  }
  // Forgets the changes OnNewRecord made, so leaving the row now cancels it unless something
  // changes later.
  d_->modified = false;
  DataEvent(deDataSetChange);
  Fire(AfterInsert);
  Fire(AfterScroll);
}

void TTable::Edit() {
  CheckActive();
  if (d_->state == dsEdit || d_->state == dsInsert) return;
  if (!d_->hasCurrent) {
    Insert();
    return;
  }
  // Edit and insert states have already returned above, so this only ends a key entry.
  CheckBrowseMode();
  Fire(BeforeEdit);
  // Edits work on a copy; the stored record keeps its old contents until Post.
  d_->buffer = std::string(d_->store->Record(d_->current));
  d_->modified = false;
  SetState(dsEdit);
  DataEvent(deRecordChange);
  Fire(AfterEdit);
}

void TTable::Post() {
  CheckActive();
  DataEvent(deUpdateRecord);
  if (d_->state == dsSetKey) {
    SetState(dsBrowse);
    return;
  }
  if (d_->state != dsEdit && d_->state != dsInsert)
    DatabaseError(DbText("La tabla no está en edición ni inserción"), Name);
  Fire(BeforePost);
  TRecNo recNo = d_->current;
  if (d_->state == dsInsert) {
    recNo = d_->store->Append(d_->buffer);
    // Must run before the buffer is cleared below, as KeepUntouched copies it.
    if (d_->inNewRecord) KeepUntouched(recNo);
  } else {
    d_->store->Update(recNo, d_->buffer);
  }
  d_->version = d_->store->Version();
  d_->buffer.clear();
  d_->modified = false;
  SetState(dsBrowse);
  FollowPostedRow(recNo);
  DataEvent(deDataSetChange);
  Fire(AfterPost);
}

void TTable::FollowPostedRow(TRecNo recNo) {
  const TCursorView view = d_->View();
  // Takes the row itself if it is visible, else the next one, else the one before. With rows 4, 7
  // and 9 shown, losing 7 leads to 9, and losing 9 leads to 7.
  std::optional<TRecNo> row = view.Contains(recNo) ? std::optional<TRecNo>(recNo) : view.After(recNo);
  if (!row) row = view.Before(recNo);
  MoveTo(row.has_value(), row.value_or(0));
  if (!row) d_->bof = d_->eof = true;
}

void TTable::Cancel() {
  CheckActive();
  if (d_->state == dsSetKey) {
    SetState(dsBrowse);
    return;
  }
  if (d_->state != dsEdit && d_->state != dsInsert) return;
  Fire(BeforeCancel);
  const bool inserting = d_->state == dsInsert;
  d_->buffer.clear();
  d_->modified = false;
  SetState(dsBrowse);
  if (inserting) {
    if (d_->hadCurrentBeforeInsert && IsVisible(d_->currentBeforeInsert))
      MoveTo(true, d_->currentBeforeInsert);
    else
      GoFirst();
  }
  DataEvent(deDataSetChange);
  Fire(AfterCancel);
}

void TTable::Delete() {
  CheckActive();
  if (d_->state == dsInsert || d_->state == dsSetKey) {
    Cancel();
    return;
  }
  if (!d_->hasCurrent) DatabaseError(DbText("No se puede hacer esta operación con una tabla vacía"), Name);
  Fire(BeforeDelete);
  Fire(BeforeScroll);
  const TRecNo recNo = d_->current;
  d_->store->Remove(recNo);
  d_->version = d_->store->Version();
  d_->buffer.clear();
  d_->modified = false;
  SetState(dsBrowse);
  FollowPostedRow(recNo);
  if (d_->hasCurrent && !d_->View().After(recNo)) d_->eof = true;  // a walk that deleted the last row ends
  DataEvent(deDataSetChange);
  Fire(AfterDelete);
  Fire(AfterScroll);
}

void TTable::KeepUntouched(TRecNo recNo) {
  d_->hasUntouched = true;
  d_->untouchedRow = recNo;
  d_->untouchedEpoch = d_->store->Epoch();
  // The number alone would not be enough: OnUntouchedRow compares the contents too, so a change to
  // the row ends the match.
  d_->untouchedRecord = d_->buffer;
}

bool TTable::OnUntouchedRow() const {
  if (!Active()) return false;
  if (d_->state == dsInsert) return !d_->modified;
  if (d_->state != dsBrowse || !d_->hasUntouched) return false;
  SyncWithStore();
  const TTableStore& store = *d_->store;
  return d_->hasCurrent && d_->current == d_->untouchedRow && store.Epoch() == d_->untouchedEpoch &&
         store.IsLive(d_->untouchedRow) && store.Record(d_->untouchedRow) == d_->untouchedRecord;
}

void TTable::DropUntouchedRow() {
  if (!OnUntouchedRow()) return;
  if (d_->state == dsInsert) return Cancel();
  // Cleared first, so the delete handlers no longer find the row reported as untouched.
  d_->hasUntouched = false;
  Delete();
}
