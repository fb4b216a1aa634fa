// Data-aware edits: a memo, a one-line edit and a spin edit, each on one
// field of the current row of its data source. A change typed by the user
// puts the data set into edit state; the value reaches the field when the
// control is left, however, or when the row is posted.
#pragma once

#include <string>
#include <vector>

#include "platform/db/field.h"
#include "platform/dbcontrols/field_link.h"
#include "platform/forms/std_controls.h"

// A control's link to its field, and the guard that keeps a value shown
// from the field from counting as the user's change.
class TFieldBinding {
 public:
  TDataSource* DataSource() const { return fieldLink_.DataSource(); }
  void SetDataSource(TDataSource* source) { fieldLink_.SetDataSource(source); }
  const std::string& DataField() const { return fieldLink_.FieldName; }
  // What was typed and not yet written gives way to the field's value.
  void DiscardTyped() { fieldLink_.Discard(); }

 protected:
  // Writes a typed text into the field. One the field cannot hold is
  // refused with a message naming the control's label; the post is given
  // up and the control keeps the text, focused (or its part typed into),
  // for correction.
  void WriteIntoField(TWinControl& control, const std::string& text, TWinControl* typedInto = nullptr);
  // On leaving the control: what was typed goes into the row, which stays
  // in edit; a refused value keeps the focus here and ends the exit.
  void WriteOnExit();
  // Asked before a command: what was typed goes into the row, which is
  // posted; false when a value is refused.
  bool WriteTypedRow();
  // A change not in the field yet, or a row changed and not posted.
  bool RowTyped() const;
  // Escape on a control of a record, in a window without a cancel button:
  // what was typed or chosen is given up and the field shown again, as the
  // platform's data-aware edits do. In a grid, the grid's Escape does it.
  void TakeBackOnEscape(const TWinControl& control, int& key, TShiftState shift);

  bool Bound() const { return fieldLink_.DataSource() != nullptr; }

  template <class F>
  void ShowQuietly(F show) {
    showingField_ = true;
    show();
    showingField_ = false;
  }

  TFieldDataLink fieldLink_;
  bool showingField_ = false;

 private:
  bool exiting_ = false;
  // One click away can ask the control to let go more than once: its
  // refusal is told once per press of a key or button.
  std::string refusedText_;
  unsigned long refusedAt_ = 0;
};

// A text control on the field's text.
template <class Edit>
class TDBTextEdit : public Edit, public TFieldBinding {
 public:
  explicit TDBTextEdit(TComponent* owner) : Edit(owner) {
    fieldLink_.OnDataChange = [this] { ShowField(); };
    fieldLink_.OnUpdateData = [this] { WriteIntoField(*this, this->Text()); };
    this->OnChange = [this](TComponent*) {
      if (!showingField_ && !this->ReadOnly()) fieldLink_.UserChanged();
    };
  }
  void SetDataField(const std::string& name) {
    fieldLink_.FieldName = name;
    ShowField();
  }
  void DoExit() override {
    WriteOnExit();
    Edit::DoExit();
  }
  void KeyDown(int& key, TShiftState shift) override {
    TakeBackOnEscape(*this, key, shift);
    if (key) Edit::KeyDown(key, shift);
  }
  bool WriteTyped() override { return Bound() ? WriteTypedRow() : Edit::WriteTyped(); }
  bool HoldsTyped() const override { return Bound() ? RowTyped() : Edit::HoldsTyped(); }

 private:
  void ShowField() {
    ShowQuietly([this] { this->SetText(fieldLink_.FieldText()); });
  }
};

class TDBMemo : public TDBTextEdit<TMemo> {
 public:
  using TDBTextEdit::TDBTextEdit;
};

class TDBEdit : public TDBTextEdit<TEdit> {
 public:
  using TDBTextEdit::TDBTextEdit;
};

class TDBSpinEdit : public TSpinEdit, public TFieldBinding {
 public:
  explicit TDBSpinEdit(TComponent* owner);
  void SetDataField(const std::string& name);
  void DoExit() override;
  void KeyDown(int& key, TShiftState shift) override;
  bool WriteTyped() override { return Bound() ? WriteTypedRow() : TSpinEdit::WriteTyped(); }
  bool HoldsTyped() const override { return Bound() ? RowTyped() : TSpinEdit::HoldsTyped(); }

 private:
  void ShowField();
};

// A label showing one field of the current row; never edits it.
class TDBText : public TLabel, public TFieldBinding {
 public:
  explicit TDBText(TComponent* owner) : TLabel(owner) {
    SetAutoSize(false);
    fieldLink_.OnDataChange = [this] { SetCaption(fieldLink_.FieldText()); };
  }
  void SetDataField(const std::string& name) {
    fieldLink_.FieldName = name;
    SetCaption(fieldLink_.FieldText());
  }
};

// A drop-down list of one field of a lookup table over a free text: the
// user picks a value or types another. On a field of the current row, or
// unbound (the text is then the control's alone).
class TDBLookupCombo : public TComboBox, public TFieldBinding {
 public:
  explicit TDBLookupCombo(TComponent* owner);
  TTable* LookupTable = nullptr;
  std::string LookupField;
  // Fields of the lookup table the list shows beside each value.
  std::vector<std::string> Columns;
  // The list's column titles, the value's first; empty: none.
  std::vector<std::string> ColumnTitles;
  void SetDataField(const std::string& name);
  // Reads the list again from the (open) lookup table.
  void FillItems();
  // Makes the lookup table's row whose LookupField holds the text its
  // current row; false, the row unmoved, when there is none.
  bool SelectRow();
  // OnDropDown first, then the list is read again, so it holds what the
  // handler added to the table.
  void DropDown() override;
  void DoExit() override;
  void KeyDown(int& key, TShiftState shift) override;
  // Unbound, the text is written by the exit handler.
  bool WriteTyped() override { return Bound() ? WriteTypedRow() : TComboBox::WriteTyped(); }
  bool HoldsTyped() const override { return Bound() ? RowTyped() : TComboBox::HoldsTyped(); }

 private:
  void ShowField();
};
