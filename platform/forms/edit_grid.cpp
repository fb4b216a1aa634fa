/*
 * Lets a grid cell be edited in place through one edit control, made on first use and then reused.
 * F2, a double click or a typed character starts an edit in BeginCellEdit; committing stores the
 * text and cancelling drops it. The text goes to the cell at Col() and Row() at that moment, so an
 * edit has to end before the grid moves to another cell.
 */
#include "platform/forms/edit_grid.h"

#include <functional>

#include "platform/forms/application.h"
#include "platform/forms/std_controls.h"

namespace {

// The editor hands the keys that leave the cell to its grid.
class TCellEditor : public TEdit {
 public:
  explicit TCellEditor(std::function<void(int&, TShiftState)> keys) : TEdit(nullptr), keys_(std::move(keys)) {}
  void KeyDown(int& key, TShiftState shift) override {
    // The grid sees the key first, and a key it sets to 0 is used up and does not reach the edit.
    keys_(key, shift);
    if (key != 0) TEdit::KeyDown(key, shift);
  }
  // Return commits the cell, so it must not press the form's default button.
  bool WantsReturn() const override { return true; }

 private:
  std::function<void(int&, TShiftState)> keys_;
};

// Ctrl+Tab is not one: it leaves the grid, and the editor's exit stores.
bool LeavesCell(int key, TShiftState shift) {
  if (key == VK_TAB && (shift & ssCtrl)) return false;
  return key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE || key == VK_UP || key == VK_DOWN ||
         key == VK_PRIOR || key == VK_NEXT;
}

}  // namespace

TInplaceEditGrid::TInplaceEditGrid(TComponent* owner) : TDrawGrid(owner) {}

void TInplaceEditGrid::MakeEditor() {
  if (editor_) return;
  editor_ = new TCellEditor([this](int& key, TShiftState shift) { EditorKeyDown(key, shift); });
  // The editor has no owner; as a child of the grid it is freed by the grid's destructor.
  editor_->SetParent(this);
  editor_->Hide();
  editor_->OnExit = [this](TComponent*) { CommitCellEdit(); };
}

bool TInplaceEditGrid::BeginCellEdit(const std::string& text) {
  if (!editing_ && !CellEditable(Col(), Row())) return false;
  MakeEditor();
  const int limit = CellMaxLength(Col(), Row());
  editor_->SetMaxLength(limit);
  // A limit of 0 means none; with a limit of 3, "12345" becomes "123".
  editor_->SetText(limit > 0 ? text.substr(0, limit) : text);
  // During an edit a call only replaces the text, as the editor is already in place.
  if (editing_) return true;
  editing_ = true;
  ShowCellEditor(editor_);
  return true;
}

void TInplaceEditGrid::PlaceEditor() {
  if (editor_) PlaceCellEditor(editor_);
}

// The editor's text, cut to the cell's limit, goes to the cell.
void TInplaceEditGrid::CommitCellEdit() {
  if (!editing_) return;
  // Cleared before storing and hiding, because the editor's OnExit also leads here and must find
  // nothing left to commit.
  editing_ = false;
  const int limit = CellMaxLength(Col(), Row());
  const std::string text = editor_->Text();
  StoreCellText(Col(), Row(), limit > 0 ? text.substr(0, limit) : text);
  HideCellEditor(editor_);
}

void TInplaceEditGrid::CancelCellEdit() {
  if (!editing_) return;
  editing_ = false;
  HideCellEditor(editor_);
}

void TInplaceEditGrid::EditorKeyDown(int& key, TShiftState shift) {
  if (!editing_ || !LeavesCell(key, shift)) return;
  if (key == VK_ESCAPE) {
    CancelCellEdit();
  } else {
    CommitCellEdit();
    // The grid gets the key after the commit, so the text lands in the old cell before the move.
    // Return becomes 0 and stays on the cell.
    int moved = key == VK_RETURN ? 0 : key;
    if (moved) KeyDown(moved, shift);
  }
  key = 0;
}

void TInplaceEditGrid::TypeKey(int key, TShiftState shift, char character) {
  TWinControl* target = editing_ ? static_cast<TWinControl*>(editor_) : this;
  if (editing_ && character && !key && !shift) return editor_->TypeChar(character);
  if (!DispatchKey(target, key, shift, character) && character) target->InsertCharacter(character);
}

void TInplaceEditGrid::TypeText(const std::string& text) {
  // TypeKey picks its target anew for each character, so once one opens the editor the rest go
  // into it.
  for (char c : text) TypeKey(0, 0, c);
}

void TInplaceEditGrid::KeyDown(int& key, TShiftState shift) {
  if (key == VK_F2 && !editing_ && BeginCellEdit(CellText(Col(), Row()))) {
    key = 0;
    return;
  }
  TDrawGrid::KeyDown(key, shift);
}

// A typed character replaces the cell's text.
void TInplaceEditGrid::KeyPress(char& key) {
  TDrawGrid::KeyPress(key);
  // Unsigned, so that CP1252 letters above 127 pass the test: 0xE9 is 233 here, not -23.
  const unsigned char c = static_cast<unsigned char>(key);
  if (c >= 32 && !editing_ && BeginCellEdit(std::string(1, key))) key = 0;
}

// The editor follows its cell when the grid scrolls.
void TInplaceEditGrid::Paint(TCanvas& canvas) {
  if (editing_ && CellRect(Col(), Row()).Height() > 0) PlaceEditor();
  TDrawGrid::Paint(canvas);
}

void TInplaceEditGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (DefaultDrawing) {
    TCanvas& canvas = Canvas();
    canvas.Brush.Style = bsClear;
    canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, CellText(col, row));
    canvas.Brush.Style = bsSolid;
  }
  TDrawGrid::DrawCell(col, row, rect, state);
}

void TInplaceEditGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The base class may select another cell on this press, so the text is stored first.
  CommitCellEdit();
  TDrawGrid::MouseDown(button, shift, x, y);
}

void TInplaceEditGrid::DblClick() {
  TDrawGrid::DblClick();
  if (!editing_) BeginCellEdit(CellText(Col(), Row()));
}

void TInplaceEditGrid::Resized() {
  TDrawGrid::Resized();
  // Placed after the base class has handled the new size.
  PlaceEditor();
}
