/*
 * Ties edit controls to one field of the current row, in both directions. A field's value comes in
 * through OnDataChange and ShowField, with showingField_ set so that the control's own OnChange
 * does not take it for typing. A user's change is reported with UserChanged, and OnUpdateData
 * later writes it into the field. A refused text leaves by Abort, which ends the exit or post
 * under way.
 */
#include "platform/dbcontrols/db_edits.h"

#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/dbcontrols/field_refusal.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/input_count.h"
#include "platform/forms/keyboard.h"

namespace {

// The caption of the label that names the control, else the field's label.
std::string TitleOf(const TWinControl& control, const TField& field) {
  // Only labels directly on the control's own parent are looked at, and the first one whose
  // FocusControl is this control wins.
  if (const TWinControl* parent = control.Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* label = dynamic_cast<const TLabel*>(parent->Controls(i)); label && label->FocusControl == &control)
        return label->Caption();
  return field.DisplayLabel();
}

}  // namespace

void TFieldBinding::WriteIntoField(TWinControl& control, const std::string& text, TWinControl* typedInto) {
  TField* field = fieldLink_.Field();
  const std::string message = RefusalMessage(*field, text, TitleOf(control, *field));
  if (!message.empty()) {
    // The message is skipped only when an exit repeats the refusal of the same text with no input
    // in between; outside an exit it is shown each time.
    if (!exiting_ || text != refusedText_ || UserInputCount() != refusedAt_)
      Application->MessageBox(message, Application->Title, MB_OK | MB_ICONSTOP);
    refusedText_ = text;
    // Counted after the box has closed, so the key or click that closed it does not pass for new
    // input.
    refusedAt_ = UserInputCount();
    TWinControl& focus = typedInto ? *typedInto : control;
    // The focus must move before Abort, since nothing after Abort runs.
    if (focus.CanFocus()) focus.SetFocus();
    Abort();
  }
  field->SetAsString(text);
}

void TFieldBinding::TakeBackOnEscape(const TWinControl& control, int& key, TShiftState shift) {
  if (key != VK_ESCAPE || shift != 0 || !fieldLink_.Modified()) return;
  if (dynamic_cast<const TDrawGrid*>(control.Parent())) return;
  const TForm* form = control.ParentForm();
  if (form && EscapeButton(*form, &control)) return;
  fieldLink_.Discard();
  // A zero key tells the KeyDown overrides that Escape is used up, so they do not hand it to the
  // base control.
  key = 0;
}

void TFieldBinding::WriteOnExit() {
  // The destructor clears exiting_ even when a refusal unwinds through UpdateRecord; a flag left
  // on could silence a later refusal.
  struct TExiting {
    bool& on;
    explicit TExiting(bool& flag) : on(flag) { on = true; }
    ~TExiting() { on = false; }
  } exiting(exiting_);
  fieldLink_.UpdateRecord();
}

bool TFieldBinding::WriteTypedRow() {
  try {
    fieldLink_.UpdateRecord();
    if (fieldLink_.Editing()) fieldLink_.DataSet()->FlushBuffers();
  } catch (const EAbort&) {
    // Only a refusal that was already told becomes false; other exceptions pass on to the caller.
    return false;
  }
  return true;
}

bool TFieldBinding::RowTyped() const {
  return fieldLink_.Modified() || (fieldLink_.Editing() && fieldLink_.DataSet()->Modified());
}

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

void TDBSpinEdit::DoExit() {
  WriteOnExit();
  TSpinEdit::DoExit();
}

void TDBSpinEdit::KeyDown(int& key, TShiftState shift) {
  TakeBackOnEscape(*this, key, shift);
  if (key) TSpinEdit::KeyDown(key, shift);
}

void TDBSpinEdit::ShowField() {
  TField* field = fieldLink_.Field();
  ShowQuietly([&] { SetValue(field ? field->AsFloat() : 0); });
}

TDBLookupCombo::TDBLookupCombo(TComponent* owner) : TComboBox(owner) {
  SetStyle(csDropDown);
  fieldLink_.OnDataChange = [this] { ShowField(); };
  fieldLink_.OnUpdateData = [this] { WriteIntoField(*this, Text()); };
  OnChange = [this](TComponent*) {
    if (!showingField_) fieldLink_.UserChanged();
  };
}

void TDBLookupCombo::DropDown() {
  TComboBox::DropDown();
  FillItems();
}

void TDBLookupCombo::DoExit() {
  WriteOnExit();
  TComboBox::DoExit();
}

void TDBLookupCombo::KeyDown(int& key, TShiftState shift) {
  TakeBackOnEscape(*this, key, shift);
  if (key) TComboBox::KeyDown(key, shift);
}

void TDBLookupCombo::SetDataField(const std::string& name) {
  fieldLink_.FieldName = name;
  ShowField();
}

void TDBLookupCombo::FillItems() {
  const std::string text = Text();
  std::vector<std::string> values;
  std::vector<std::vector<std::string>> columns;
  if (LookupTable && LookupTable->Active() && LookupTable->FindField(LookupField)) {
    // The walk moves the table's current row, so bound controls are held still meanwhile and the
    // row is restored from the bookmark before they are enabled again.
    LookupTable->DisableControls();
    const TBookmark mark = LookupTable->GetBookmark();
    for (LookupTable->First(); !LookupTable->Eof(); LookupTable->Next()) {
      values.push_back(LookupTable->FieldByName(LookupField)->AsString());
      if (Columns.empty()) continue;
      // One entry is added per value, so values and columns share their index; with no Columns
      // set, columns stays empty.
      columns.emplace_back();
      for (const std::string& field : Columns) columns.back().push_back(LookupTable->FieldByName(field)->AsString());
    }
    if (LookupTable->BookmarkValid(mark)) LookupTable->GotoBookmark(mark);
    LookupTable->EnableControls();
  }
  // This also runs when the lookup table is closed, which empties the list. The text saved at the
  // start is put back last, so a refill keeps what was typed.
  ShowQuietly([&] {
    Items().Clear();
    for (const std::string& v : values) Items().Add(v);
    SetItemColumns(std::move(columns));
    SetItemColumnTitles(ColumnTitles);
    SetText(text);
  });
}

bool TDBLookupCombo::SelectRow() {
  if (!LookupTable || !LookupTable->Active() || Text().empty()) return false;
  return LookupTable->Locate(LookupField, {TValue(Text())});
}

void TDBLookupCombo::ShowField() {
  ShowQuietly([this] { SetText(fieldLink_.FieldText()); });
}
