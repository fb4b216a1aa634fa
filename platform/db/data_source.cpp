/*
 * Passes data-set notifications on to links and event handlers. A link and its source point at
 * each other, and SetDataSource and the destructors keep both sides in step. State changes are
 * compared with lastState_ and reported only when the effective state differs; other events reach
 * followers only while the source is active. Handlers may attach or detach links, so notifications
 * run over a copy of the list.
 */
#include "platform/db/data_source.h"

#include <algorithm>

#include "platform/db/table.h"

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* source) {
  if (source == dataSource_) return;
  if (dataSource_) std::erase(dataSource_->links_, this);
  dataSource_ = source;
  if (source) source->links_.push_back(this);
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

bool TDataLink::Active() const { return dataSource_ && dataSource_->State() != dsInactive; }

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
  // Detaching first lets the links hear of the closing while they still have their source.
  SetDataSet(nullptr);
  for (TDataLink* link : std::vector<TDataLink*>(links_)) {
    // Cleared before the call, so the link already reports itself inactive and will not later
    // reach into this destroyed source.
    link->dataSource_ = nullptr;
    link->ActiveChanged();
  }
}

TDataSetState TDataSource::State() const {
  return dataSet_ && enabled_ ? dataSet_->State() : dsInactive;
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  if (dataSet_) dataSet_->DetachSource(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AttachSource(this);
  DataEvent(deUpdateState, nullptr);
}

void TDataSource::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  DataEvent(deUpdateState, nullptr);
}

void TDataSource::Edit() {
  // dsBrowse also implies that a data set is present, since State gives dsInactive without one.
  if (AutoEdit && State() == dsBrowse) dataSet_->Edit();
}

void TDataSource::NotifyLinks(TDataEvent event, TField* field) {
  for (TDataLink* link : std::vector<TDataLink*>(links_)) {
    // An earlier handler may have detached or destroyed this link; the pointer is looked up in the
    // live list before it is used.
    if (std::find(links_.begin(), links_.end(), link) == links_.end()) continue;
    switch (event) {
      case deFieldChange:
      case deRecordChange: link->RecordChanged(field); break;
      case deDataSetChange: link->DataSetChanged(); break;
      case deDataSetScroll: link->DataSetScrolled(); break;
      case deLayoutChange: link->LayoutChanged(); break;
      case deUpdateRecord: link->UpdateData(); break;
      case deUpdateState: break;
    }
  }
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
  const TDataSetState state = State();
  if (event == deUpdateState) {
    const TDataSetState before = lastState_;
    // Stored before handlers run, so a nested state event compares against the new state.
    lastState_ = state;
    if (state == before) return;
    const bool activeChanged = (state == dsInactive) != (before == dsInactive);
    for (TDataLink* link : std::vector<TDataLink*>(links_)) {
      if (std::find(links_.begin(), links_.end(), link) == links_.end()) continue;
      // Opening, closing or toggling an open set's source calls ActiveChanged; a move such as
      // dsBrowse to dsEdit calls EditingChanged.
      activeChanged ? link->ActiveChanged() : link->EditingChanged();
    }
    if (OnStateChange) OnStateChange(this);
    return;
  }
  // State events are handled above this test because the change to inactive must itself be
  // reported.
  if (state == dsInactive) return;
  // Links go first, so on deUpdateRecord the controls' edits are in the fields before OnUpdateData
  // runs.
  NotifyLinks(event, field);
  if (event == deUpdateRecord) {
    if (OnUpdateData) OnUpdateData(this);
  } else if (OnDataChange) {
    OnDataChange(this, event == deFieldChange ? field : nullptr);
  }
}
