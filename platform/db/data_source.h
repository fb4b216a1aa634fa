// The connection between a data set and whatever shows or follows it:
// data-aware controls, a detail table's master link. A data source passes
// on the data set's notifications (row changes, field changes, state
// changes, posting) to its event handlers and its data links, unless it is
// disabled or the data set's controls are disabled.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/db/db_types.h"

class TDataSource;

// What a data set tells its data sources.
enum TDataEvent { deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
                  deUpdateRecord, deUpdateState };

// A follower of a data source; controls derive from it.
class TDataLink {
 public:
  TDataLink() = default;
  virtual ~TDataLink();
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;

  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const;
  // The data set is open and the source enabled.
  bool Active() const;

 protected:
  friend class TDataSource;
  virtual void ActiveChanged() {}
  // Field is null when the whole row changed.
  virtual void RecordChanged(TField* /*field*/) {}
  virtual void DataSetChanged() {}
  virtual void DataSetScrolled() {}
  virtual void LayoutChanged() {}
  virtual void EditingChanged() {}
  // The row is about to be posted: write pending edits into the fields.
  virtual void UpdateData() {}

 private:
  TDataSource* dataSource_ = nullptr;
};

class TDataSource : public TComponent {
 public:
  explicit TDataSource(TComponent* owner = nullptr);
  ~TDataSource() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Controls may put the data set into edit state when the user types.
  bool AutoEdit = true;
  // The data set's state, or dsInactive when there is none or the source
  // is disabled.
  TDataSetState State() const;
  // Puts the data set into edit state when AutoEdit allows it.
  void Edit();

  TDataChangeEvent OnDataChange;
  TNotifyEvent OnStateChange;
  TNotifyEvent OnUpdateData;

  // Called by the data set.
  void DataEvent(TDataEvent event, TField* field);

 private:
  friend class TDataLink;
  void NotifyLinks(TDataEvent event, TField* field);

  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  TDataSetState lastState_ = dsInactive;
  std::vector<TDataLink*> links_;
};
