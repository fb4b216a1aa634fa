// In-place editing of a data grid: the editor over the current cell, the
// keys that move, post and cancel, inserting and deleting rows.
#include <algorithm>
#include <string>

#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/db/db_errors.h"
#include "platform/db/field.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_localisation.h"
#include "platform/dbcontrols/field_refusal.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"

namespace {

// The plain editor hands the keys that leave the cell to its grid.
class TInplaceEdit : public TEdit {
 public:
  TInplaceEdit(TComponent* owner, std::function<void(int&, TShiftState)> keys)
      : TEdit(owner), keys_(std::move(keys)) {}
  void KeyDown(int& key, TShiftState shift) override {
    keys_(key, shift);
    if (key != 0) TEdit::KeyDown(key, shift);
  }

 private:
  std::function<void(int&, TShiftState)> keys_;
};

// Ctrl+Tab is not one: it leaves the grid, and the focus leaving writes.
bool LeavesCell(int key, TShiftState shift) {
  if (key == VK_TAB && (shift & ssCtrl)) return false;
  return key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE || key == VK_UP || key == VK_DOWN ||
         key == VK_PRIOR || key == VK_NEXT || ((key == VK_HOME || key == VK_END) && (shift & ssCtrl));
}

}  // namespace

// A lookup's keys come from its text box.
static TWinControl* KeyControl(TWinControl* editor) {
  if (auto* lookup = dynamic_cast<TLookupComboDlg*>(editor)) return lookup->Edit();
  return editor;
}

void TDBGrid::SetColumnEditor(const std::string& fieldName, TWinControl* editor) {
  if (!editor) {
    editors_.erase(fieldName);
    return;
  }
  editors_[fieldName] = editor;
  editor->Hide();
  TWinControl* keys = KeyControl(editor);
  // Every grid that uses the editor hooks it; the one editing answers.
  auto previous = keys->OnKeyDown;
  keys->OnKeyDown = [this, previous, editor](TComponent* sender, int& key, TShiftState shift) {
    if (previous) previous(sender, key, shift);
    if (editing_ && editor_ == editor && key != 0 && LeavesCell(key, shift)) EditorKeyDown(key, shift);
  };
  auto previousPress = keys->OnKeyPress;
  keys->OnKeyPress = [this, previousPress, editor](TComponent* sender, char& key) {
    if (previousPress) previousPress(sender, key);
    if (editing_ && editor_ == editor && OnKeyPress) OnKeyPress(this, key);
  };
}

TWinControl* TDBGrid::ActiveEditor() const { return editing_ ? editor_ : nullptr; }

void TDBGrid::SetColumnReadOnly(const std::string& fieldName, bool readOnly) {
  readOnly ? (void)readOnly_.insert(fieldName) : (void)readOnly_.erase(fieldName);
}

void TDBGrid::SetColumnCheckBox(const std::string& fieldName, bool checkBox) {
  checkBox ? (void)checkBoxes_.insert(fieldName) : (void)checkBoxes_.erase(fieldName);
  Invalidate();
}

bool TDBGrid::CheckBoxColumn(int column) const { return checkBoxes_.count(ColumnField(column)) > 0; }

bool TDBGrid::CanEditCell() const {
  if (ReadOnly || RowSelect || !link_.Active() || SelectedColumn() < fixedData_ || !SelectedField()) return false;
  if (readOnly_.count(SelectedFieldName()) || shown_[SelectedColumn()].RowNumber) return false;
  TDataSource* source = DataSource();
  return source->AutoEdit || DataSet()->State() != dsBrowse;
}

bool TDBGrid::BeginCellEdit(const std::string& text) {
  TActing acting(*this);
  if (editing_) {
    editor_->SetText(text);
    return true;
  }
  if (!CanEditCell() || CheckBoxColumn(SelectedColumn()) || !StartRowEdit()) return false;
  auto it = editors_.find(SelectedFieldName());
  if (it != editors_.end()) {
    editor_ = it->second;
  } else {
    if (!plainEditor_) {
      plainEditor_ = new TInplaceEdit(nullptr, [this](int& key, TShiftState shift) { EditorKeyDown(key, shift); });
      plainEditor_->SetParent(this);
      plainEditor_->OnKeyPress = [this](TComponent*, char& key) {
        if (OnKeyPress) OnKeyPress(this, key);
      };
    }
    editor_ = plainEditor_;
  }
  editing_ = true;
  editSession_ = DataSet()->EditSession();
  if (editor_->Parent() != this) editor_->SetParent(this);  // a column editor moves to the grid using it
  ShowCellEditor(editor_);
  // Keys go to a lookup's text box, not to the panel holding it.
  if (TWinControl* keys = KeyControl(editor_); keys != editor_ && keys->CanFocus()) keys->SetFocus();
  // Set once the editor is entered: an enter handler that binds it to the
  // cell's field shows the field's value, which the first key replaces.
  LimitEditor();
  editor_->SetText(text);
  Invalidate();
  return true;
}

// The editor takes no more characters than the text column holds, so a
// text is never refused for its length, nor does a refusal hold back the
// keys typed after it.
void TDBGrid::LimitEditor() {
  TEdit* keys = dynamic_cast<TEdit*>(KeyControl(editor_));
  if (!keys) return;
  const TField* field = SelectedField();
  const bool text = field && field->FieldKind() == fkData && field->DataType() == ftString;
  keys->SetMaxLength(text ? field->Size() : 0);
}

// The current row in edit state, a new one in an empty table; false when
// the table gives the new row up. A new row typed into is the started one.
bool TDBGrid::StartRowEdit() {
  TDataSet* data = DataSet();
  if (data->IsEmpty() && data->State() == dsBrowse) {
    if (!AllowInsert) return false;
    AppendRow();
    if (data->State() != dsInsert) return false;
  } else if (data->State() == dsBrowse) {
    data->Edit();
  }
  if (data->State() == dsInsert && (!rowStarted_ || data->RecordCount() != countBeforeStart_)) {
    rowStarted_ = true;
    countBeforeStart_ = data->RecordCount();
  }
  return true;
}

void TDBGrid::ToggleCheckBox() {
  TActing acting(*this);
  if (!CanEditCell() || !CheckBoxColumn(SelectedColumn()) || !StartRowEdit()) return;
  TField* field = SelectedField();
  field->SetAsBoolean(!field->AsBoolean());
  if (OnFieldChanged) OnFieldChanged(this, field);
  Invalidate();
}

// A value the field cannot hold keeps the cell in edit: a text is never
// cut silently, nor refused in the table layer's words.
bool TDBGrid::CommitCellEdit() {
  if (!editing_) return true;
  TActing acting(*this);
  TField* field = SelectedField();
  const std::string text = editor_->Text();
  if (field && text != field->AsString()) {
    if (RefuseTypedText(*field, text, ColumnTitle(field->FieldName()))) return false;
    // The field's handlers may post the row and put the value in its
    // stored form: the post must not write the typed text over it again.
    TCommitting committing(*this);
    field->SetText(text);
    if (OnFieldChanged) OnFieldChanged(this, field);
  }
  editing_ = false;
  HideCellEditor(editor_);
  return true;
}

// A bound editor (a lookup) would write its text when the row posts.
void TDBGrid::CancelCellEdit() {
  if (!editing_) return;
  editing_ = false;
  if (auto* bound = dynamic_cast<TFieldBinding*>(editor_)) bound->DiscardTyped();
  HideCellEditor(editor_);
}

void TDBGrid::EditorKeyDown(int& key, TShiftState shift) {
  if (!LeavesCell(key, shift)) return;
  TActing acting(*this);
  if (key == VK_ESCAPE) {
    CancelCellEdit();
    key = 0;
    return;
  }
  if (!CommitCellEdit()) {
    key = 0;
    return;
  }
  int moved = key;
  key = 0;
  KeyDown(moved, shift);
}

void TDBGrid::TypeKey(int key, TShiftState shift, char character) {
  TWinControl* target = editing_ ? KeyControl(editor_) : this;
  if (TEdit* edit = dynamic_cast<TEdit*>(target); edit && character && !key && !shift) return edit->TypeChar(character);
  if (!DispatchKey(target, key, shift, character) && character) target->InsertCharacter(character);
}

void TDBGrid::TypeText(const std::string& text) {
  for (char c : text) {
    TWinControl* target = editing_ ? KeyControl(editor_) : this;
    if (TEdit* edit = dynamic_cast<TEdit*>(target)) {
      edit->TypeChar(c);
    } else if (editing_) {
      target->SetText(target->Text() + c);
    } else {
      TypeKey(0, 0, c);
    }
  }
}

// The focus leaving writes the open cell, as Tab would, before the
// owner's exit handler looks at the row. A value the field refuses keeps
// the cell and takes the focus back for correction.
void TDBGrid::DoExit() {
  TActing acting(*this);
  if (editing_ && !WriteOpenCell(leaving_)) return;
  TDrawGrid::DoExit();
}

// The data set about to post the row or leave it (a command, a navigator,
// program code) takes the open cell first, once, and only while the row
// is the one the cell was opened on. A value the field refuses keeps the
// cell and gives up what asked.
void TDBGrid::WriteForPost() {
  if (!editing_ || committing_ || DataSet()->EditSession() != editSession_) return;
  TActing acting(*this);
  if (!WriteOpenCell(committing_)) Abort();
}

// Asked before a command: the open cell written as leaving would write it,
// then the row posted; the row is no longer one being typed.
bool TDBGrid::WriteTyped() {
  rowStarted_ = false;
  if (editing_) {
    TActing acting(*this);
    if (!WriteOpenCell(committing_)) return false;
  }
  if (!link_.Active()) return true;
  try {
    DataSet()->FlushBuffers();
  } catch (const EAbort&) {
    return false;
  }
  return true;
}

bool TDBGrid::HoldsTyped() const {
  return editing_ || (link_.Active() && DataSet()->State() != dsBrowse && DataSet()->Modified());
}

// The open cell written with `during` raised meanwhile; a value refused
// takes the focus back to the cell. A value written without moving on
// gets the steps a move to another cell runs (the owner's cell-changed).
bool TDBGrid::WriteOpenCell(bool& during) {
  TField* field = SelectedField();
  const bool changes = field && editor_->Text() != field->AsString();
  during = true;
  const bool written = CommitCellEdit();
  during = false;
  if (TWinControl* keys = KeyControl(editor_); !written && keys->CanFocus()) keys->SetFocus();
  if (written && changes && OnCellChanged) OnCellChanged(this);
  return written;
}

void TDBGrid::KeyPress(char& key) {
  TActing acting(*this);
  TDrawGrid::KeyPress(key);
  const unsigned char c = static_cast<unsigned char>(key);
  if (key == ' ' && !editing_ && CheckBoxColumn(SelectedColumn())) {
    ToggleCheckBox();
    key = 0;
    return;
  }
  if (c >= 32 && BeginCellEdit(std::string(1, key))) key = 0;
}

void TDBGrid::DeleteCurrent() {
  TDataSet* data = DataSet();
  if (data->IsEmpty() && data->State() != dsInsert) return;
  if (Application->MessageBox(DeleteRecordQuestion(), Application->Title, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return;
  if (data->State() == dsInsert)
    data->Cancel();
  else
    data->Delete();
}

// Up, Down, the page keys and Ctrl+Home/End move the data set: a pending
// row is posted first and the move counts from where its index put it.
// Down past the last row appends one.
bool TDBGrid::RowKey(int key, TShiftState shift) {
  TDataSet* data = DataSet();
  const int page = std::max(1, VisibleRowCount() - 1);
  switch (key) {
    case VK_UP: MoveRecordBy(-1); return true;
    case VK_DOWN: NextRecord(); return true;
    case VK_PRIOR: MoveRecordBy(-page); return true;
    case VK_NEXT: MoveRecordBy(page); return true;
    case VK_HOME:
    case VK_END:
      if (!(shift & ssCtrl)) return false;
      rowStarted_ = false;
      key == VK_HOME ? data->First() : data->Last();
      return true;
    default: return false;
  }
}

// An empty new row is dropped when the cursor leaves it: an appended one
// has the row above it, an inserted one the row below it in its place.
// Nothing is below an appended row: a move down stays on it.
void TDBGrid::DropEmptyRow(int& distance) {
  TDataSet* data = DataSet();
  if (!data->OnUntouchedRow()) return;
  if (data->State() == dsBrowse) return DropPostedEmptyRow(distance);
  const bool appended = insertAt_ >= recordCount_;
  if (appended && distance > 0) {
    distance = 0;
    return;
  }
  data->Cancel();
  if (appended)
    ++distance;
  else if (distance > 0)
    --distance;
}

// A new row typed into here stays started once the data set's handlers
// posted it (they may as soon as it is typed in), until the user moves to
// another row; a cancelled one is not.
void TDBGrid::FollowStartedRow() {
  if (rowStarted_ && (!link_.Active() || (!Inserting() && DataSet()->RecordCount() <= countBeforeStart_)))
    rowStarted_ = false;
}

bool TDBGrid::OnStartedRow() const {
  return rowStarted_ && !ReadOnly && link_.Active() && !Inserting() && DataSet()->RecordCount() > countBeforeStart_;
}

// A new row its data set posted untouched is dropped likewise: the move
// counts from the place it had; the last row stays under a move down.
void TDBGrid::DropPostedEmptyRow(int& distance) {
  TDataSet* data = DataSet();
  const int from = data->RecNo();
  if (distance > 0 && from >= data->RecordCount()) {
    distance = 0;
    return;
  }
  data->DropUntouchedRow();
  const int count = data->RecordCount();
  distance = count == 0 ? 0 : std::clamp(distance > 0 ? from + distance - 1 : from + distance, 1, count) - data->RecNo();
}

void TDBGrid::MoveRecordBy(int distance) {
  rowStarted_ = false;
  DropEmptyRow(distance);
  if (distance != 0) DataSet()->MoveBy(distance);
}

void TDBGrid::NextRecord() {
  TDataSet* data = DataSet();
  rowStarted_ = false;
  if (data->OnUntouchedRow()) return MoveRecordBy(1);
  data->FlushBuffers();
  if (data->RecNo() < data->RecordCount() || ReadOnly || !AllowInsert)
    data->MoveBy(1);
  else
    AppendRow();
}

void TDBGrid::AppendRow() {
  appending_ = true;
  try {
    DataSet()->Append();
  } catch (...) {
    appending_ = false;
    throw;
  }
  appending_ = false;
}

// Return and Tab go on to the next cell, from the last one to the first
// of the next row; Shift+Tab back.
void TDBGrid::NextCell(bool back) {
  const int col = Col() + (back ? -1 : 1);
  if (col >= FixedCols() && col < ColCount()) {
    MoveTo(col, Row());
    return;
  }
  back ? MoveRecordBy(-1) : NextRecord();
  MoveTo(back ? ColCount() - 1 : FixedCols(), Row());
}

bool TDBGrid::MouseWheel(int delta, TShiftState shift) {
  constexpr int kNotch = 120;
  if (!link_.Active()) return TDrawGrid::MouseWheel(delta, shift);
  wheelDelta_ += delta;
  const int notches = wheelDelta_ / kNotch;
  wheelDelta_ %= kNotch;
  if (notches == 0) return true;
  if (!FocusWithin() && CanFocus()) {
    SetFocus();
    if (!FocusWithin()) return true;  // the control left kept the focus
  }
  TActing acting(*this);
  if (!CommitCellEdit()) return true;
  MoveRecordBy(-notches);
  CellMoved();
  return true;
}

void TDBGrid::KeyDown(int& key, TShiftState shift) {
  TActing acting(*this);
  TWinControl::KeyDown(key, shift);
  if (key == 0) return;
  if (!link_.Active()) return MoveByKey(key, shift);
  TDataSet* data = DataSet();
  const bool editable = !ReadOnly;
  switch (key) {
    case VK_F2:
      if (BeginCellEdit(SelectedField() ? SelectedField()->AsString() : "")) key = 0;
      return;
    case VK_ESCAPE:
      if (data->State() == dsBrowse && !OnStartedRow()) return;
      key = 0;
      data->Cancel();
      if (OnStartedRow()) data->Delete();
      return;
    case VK_TAB:
      if (shift & ssCtrl) return;  // the form's: out of the grid
      [[fallthrough]];
    case VK_RETURN:
      NextCell(key == VK_TAB && (shift & ssShift));
      key = 0;
      CellMoved();
      return;
    case VK_INSERT:
      if (editable && AllowInsert) {
        key = 0;
        data->Insert();
      }
      return;
    case VK_DELETE:
      if (editable && AllowDelete && (shift & ssCtrl)) {
        key = 0;
        DeleteCurrent();
      }
      return;
    default: break;
  }
  if (RowKey(key, shift))
    key = 0;
  else
    MoveByKey(key, shift);
  CellMoved();
}
