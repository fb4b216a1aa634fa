// The link of a data-aware control to one field of the current row: the
// control shows the field when the row, the field or the data set changes,
// and writes its own value back when the row is about to be posted or the
// control is left.
#pragma once

#include <functional>
#include <string>

#include "platform/db/data_source.h"

class TField;

class TFieldDataLink : public TDataLink {
 public:
  std::string FieldName;
  // The field of the current data set, or null (inactive, no such field).
  TField* Field() const;
  // The text of the field; "" when there is none.
  std::string FieldText() const;
  // A change made by the user: puts the data set into edit state (as the
  // source's AutoEdit allows) and marks the value to be written back.
  // False when the data set cannot be edited.
  bool UserChanged();
  bool Editing() const;
  // Drops a change not yet written: the control shows the field again.
  void Discard() { Show(); }
  // Writes a change not yet written into the field now, the row staying
  // in edit; a value refused on the way throws, as a post would.
  void UpdateRecord() { UpdateData(); }
  // A change the user made is not in the field yet.
  bool Modified() const { return modified_; }

  std::function<void()> OnDataChange;  // show the field
  std::function<void()> OnUpdateData;  // write the control's value into it

 protected:
  void ActiveChanged() override { Show(); }
  void RecordChanged(TField* field) override;
  void DataSetChanged() override { Show(); }
  void EditingChanged() override { Show(); }
  void DataSetScrolled() override { Show(); }
  void LayoutChanged() override { Show(); }
  void UpdateData() override;

 private:
  bool modified_ = false;
  bool quiet_ = false;
  void Show();
};
