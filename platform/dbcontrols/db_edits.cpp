#include "platform/dbcontrols/db_edits.h"

TDBSpinEdit::TDBSpinEdit(TComponent* owner) : TSpinEdit(owner) {
  fieldLink_.OnDataChange = [this] { ShowField(); };
  fieldLink_.OnUpdateData = [this] {
    if (Decimals() > 0)
      fieldLink_.Field()->SetAsFloat(Value());
    else
      fieldLink_.Field()->SetAsInteger(IntValue());
  };
  OnChange = [this](TComponent*) {
    if (!showingField_) fieldLink_.UserChanged();
  };
}

void TDBSpinEdit::SetDataField(const std::string& name) {
  fieldLink_.FieldName = name;
  ShowField();
}

void TDBSpinEdit::ShowField() {
  TField* field = fieldLink_.Field();
  ShowQuietly([&] { SetValue(field ? field->AsFloat() : 0); });
}
