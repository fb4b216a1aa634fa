#include "platform/dbcontrols/db_edits.h"

#include "platform/db/field.h"

namespace {

// Shows a value from the field without taking it for the user's change.
template <class F>
void ShowQuietly(bool& showing, F show) {
  showing = true;
  show();
  showing = false;
}

}  // namespace

TDBMemo::TDBMemo(TComponent* owner) : TMemo(owner) {
  link_.OnDataChange = [this] { ShowQuietly(showing_, [this] { SetText(link_.FieldText()); }); };
  link_.OnUpdateData = [this] { link_.Field()->SetAsString(Text()); };
  OnChange = [this](TComponent*) {
    if (!showing_ && !ReadOnly()) link_.UserChanged();
  };
}

void TDBMemo::SetDataField(const std::string& name) {
  link_.FieldName = name;
  ShowQuietly(showing_, [this] { SetText(link_.FieldText()); });
}

TDBEdit::TDBEdit(TComponent* owner) : TEdit(owner) {
  link_.OnDataChange = [this] { ShowQuietly(showing_, [this] { SetText(link_.FieldText()); }); };
  link_.OnUpdateData = [this] { link_.Field()->SetAsString(Text()); };
  OnChange = [this](TComponent*) {
    if (!showing_ && !ReadOnly()) link_.UserChanged();
  };
}

void TDBEdit::SetDataField(const std::string& name) {
  link_.FieldName = name;
  ShowQuietly(showing_, [this] { SetText(link_.FieldText()); });
}

TDBSpinEdit::TDBSpinEdit(TComponent* owner) : TSpinEdit(owner) {
  auto show = [this] {
    TField* field = link_.Field();
    ShowQuietly(showing_, [&] { SetValue(field ? field->AsFloat() : 0); });
  };
  link_.OnDataChange = show;
  link_.OnUpdateData = [this] {
    if (Decimals() > 0)
      link_.Field()->SetAsFloat(Value());
    else
      link_.Field()->SetAsInteger(IntValue());
  };
  OnChange = [this](TComponent*) {
    if (!showing_) link_.UserChanged();
  };
}

void TDBSpinEdit::SetDataField(const std::string& name) {
  link_.FieldName = name;
  TField* field = link_.Field();
  ShowQuietly(showing_, [&] { SetValue(field ? field->AsFloat() : 0); });
}
