#include "platform/dbcontrols/field_link.h"

#include "platform/db/field.h"
#include "platform/db/table.h"

TField* TFieldDataLink::Field() const {
  if (!Active() || FieldName.empty()) return nullptr;
  return DataSet()->FindField(FieldName);
}

std::string TFieldDataLink::FieldText() const {
  TField* field = Field();
  return field ? field->AsString() : "";
}

bool TFieldDataLink::Editing() const {
  const TDataSetState state = Active() ? DataSource()->State() : dsInactive;
  return state == dsEdit || state == dsInsert;
}

bool TFieldDataLink::UserChanged() {
  if (!Field()) return false;
  // Entering edit state re-announces the row; the control's new value
  // must not be replaced by the old one.
  {
    struct TQuiet {
      bool& on;
      explicit TQuiet(bool& flag) : on(flag) { on = true; }
      ~TQuiet() { on = false; }
    } quiet(quiet_);
    DataSource()->Edit();
  }
  if (!Editing()) return false;
  modified_ = true;
  return true;
}

void TFieldDataLink::RecordChanged(TField* field) {
  if (field == nullptr || field == Field()) Show();
}

// A value refused on the way keeps the mark: the next post tries it again.
void TFieldDataLink::UpdateData() {
  if (!modified_) return;
  if (OnUpdateData && Field()) OnUpdateData();
  modified_ = false;
}

void TFieldDataLink::Show() {
  if (quiet_) return;
  modified_ = false;
  if (OnDataChange) OnDataChange();
}
