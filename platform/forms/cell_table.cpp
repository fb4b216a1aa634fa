/*
 * Translates between two row numberings: table rows, which count hidden ones, and the base grid's
 * rows, which leave them out; shown_ is the ascending map from grid row to table row. Overrides
 * called by the base grid receive grid rows and pass them through TableRow before asking
 * OnGetCellData, whereas the events are given table rows. The cell's pointer is asked for again at
 * each read and store, and writes go straight through it. A text edit ends in StoreCellText; a
 * typed character goes from KeyPress to TypeCharacter, which sets typed_ so that EndTyping can
 * report OnDoneEdit later.
 */
#include "platform/forms/cell_table.h"

#include <algorithm>
#include <cstring>

#include "platform/forms/application.h"
#include "platform/forms/graphics.h"

TCellTable::TCellTable(TComponent* owner) : TInplaceEditGrid(owner) {
  SetOptions(Options() | goEditing);
  // hidden_ is still empty here; taking over the base grid's row count gives it one flag per row
  // and fills shown_.
  SetRowLimit(RowCount());
}

void TCellTable::SetRowLimit(int rows) {
  // Flags of rows that remain are kept and added rows start shown.
  hidden_.resize(std::max(1, rows), false);
  ShowRows();
}

void TCellTable::SetRowHidden(int row, bool hidden) {
  if (row < FixedRows() || row >= RowLimit() || hidden_[row] == hidden) return;
  // Read before ShowRows rebuilds the map, since the same grid row may stand for another table row
  // afterwards.
  const int active = ActiveRow();
  hidden_[row] = hidden;
  ShowRows();
  // The cursor stays on its row, or goes to the next one shown.
  auto next = std::lower_bound(shown_.begin(), shown_.end(), active);
  // With rows 0 to 3 shown and the cursor on 3, hiding 3 leaves no later row, so the cursor falls
  // back to 2.
  if (next == shown_.end()) --next;
  SetRow(static_cast<int>(next - shown_.begin()));
}

bool TCellTable::RowHidden(int row) const { return row >= 0 && row < RowLimit() && hidden_[row]; }

void TCellTable::ShowRows() {
  // An open editor belongs to a grid row, so it has to close before the rows are renumbered.
  CancelCellEdit();
  shown_.clear();
  // Going upwards keeps shown_ sorted, which the binary search in SetRowHidden relies on.
  for (int r = 0; r < RowLimit(); ++r)
    if (!hidden_[r]) shown_.push_back(r);
  SetRowCount(static_cast<int>(shown_.size()));
  Invalidate();
}

int TCellTable::TableRow(int gridRow) const {
  return gridRow >= 0 && gridRow < static_cast<int>(shown_.size()) ? shown_[gridRow] : -1;
}

void TCellTable::SetColMaxLength(int col, int length) {
  if (col < 0) return;
  // Columns skipped by the growth get 0, which means no limit of their own.
  if (col >= static_cast<int>(maxLength_.size())) maxLength_.resize(col + 1, 0);
  maxLength_[col] = std::max(0, length);
}

int TCellTable::ColMaxLength(int col) const {
  return col >= 0 && col < static_cast<int>(maxLength_.size()) ? maxLength_[col] : 0;
}

bool TCellTable::SetActiveCell(int row, int col) {
  auto it = std::find(shown_.begin(), shown_.end(), row);
  // The position found in shown_ is the grid row that MoveTo expects.
  return it != shown_.end() && MoveTo(col, static_cast<int>(it - shown_.begin()));
}

TCellData TCellTable::DataOf(int col, int row) const {
  TCellData data;
  if (OnGetCellData && row >= 0 && col >= 0)
    OnGetCellData(const_cast<TCellTable*>(this), row, col, data);
  // A pointer without a size counts as no data, so callers need to test Text alone and can then
  // rely on a Size of at least 1.
  if (data.Size <= 0) data.Text = nullptr;
  return data;
}

std::string TCellTable::Cells(int col, int row) const {
  const TCellData data = DataOf(col, row);
  // The length is bounded by Size because a one-byte slot may hold a character with no terminator.
  return data.Text ? std::string(data.Text, strnlen(data.Text, data.Size)) : "";
}

std::string TCellTable::CellText(int col, int row) const { return Cells(col, TableRow(row)); }

bool TCellTable::CellAt(int x, int y, int& row, int& col) const {
  int gridRow = -1;
  MouseToCell(x, y, col, gridRow);
  row = TableRow(gridRow);
  if (row < 0) col = -1;
  return row >= 0;
}

// The text editor only: typed characters go straight into the data.
bool TCellTable::CellEditable(int col, int row) const {
  return EditorKind == ceText && col >= FixedCols() && row >= FixedRows() && DataOf(col, TableRow(row)).Text;
}

int TCellTable::CellMaxLength(int col, int row) const {
  const TCellData data = DataOf(col, TableRow(row));
  // One byte is kept for the terminator: a Size of 10 leaves 9, which a column limit of 5 lowers
  // to 5 and a limit of 20 leaves at 9.
  const int room = data.Text ? data.Size - 1 : 0;
  const int limit = ColMaxLength(col);
  return limit > 0 ? std::min(limit, room) : room;
}

// The text, cut to fit, is terminated in its room and the rest cleared.
void TCellTable::StoreData(const TCellData& data, const std::string& text, int limit) {
  const int length = std::min<int>(static_cast<int>(text.size()), limit);
  std::memset(data.Text, 0, data.Size);
  std::memcpy(data.Text, text.data(), length);
  if (data.Length) *data.Length = static_cast<unsigned char>(length);
  Invalidate();
}

void TCellTable::StoreCellText(int col, int row, const std::string& text) {
  const TCellData data = DataOf(col, TableRow(row));
  if (!data.Text) return;
  StoreData(data, text, CellMaxLength(col, row));
  if (OnDoneEdit) OnDoneEdit(this, TableRow(row), col);
}

void TCellTable::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (DefaultDrawing && !(state & gdFixed) && OnGetCellAttributes) {
    TCanvas& canvas = Canvas();
    TColor back = canvas.Brush.Color;
    TColor text = canvas.Font.Color();
    OnGetCellAttributes(this, TableRow(row), col, back, text);
    canvas.Brush.Color = back;
    canvas.FillRect(rect);
    canvas.Font.SetColor(text);
  }
  TInplaceEditGrid::DrawCell(col, row, rect, state);
}

void TCellTable::CellLeaving() {
  TInplaceEditGrid::CellLeaving();
  // EndTyping reports the active cell, so it must run while the cursor is still on the cell being
  // left.
  EndTyping();
}

void TCellTable::CellEntered() {
  if (!OnActiveCellChanged || announcing_) return;
  // Keeps a handler that moves the cursor itself from being called again inside its own run.
  announcing_ = true;
  Dispatch([this] { OnActiveCellChanged(this, ActiveRow(), ActiveCol()); });
  announcing_ = false;
}

void TCellTable::DoExit() {
  EndTyping();
  TInplaceEditGrid::DoExit();
}

void TCellTable::EndTyping() {
  if (!typed_) return;
  // Cleared before the event, so a handler that moves the cursor or the focus does not cause a
  // second report.
  typed_ = false;
  if (OnDoneEdit) OnDoneEdit(this, ActiveRow(), ActiveCol());
}

void TCellTable::KeyDown(int& key, TShiftState shift) {
  // Return is caught here because KeyPress drops characters below 32; TypeCharacter offers it to
  // OnEditorKeyPress, which may turn it into a printable one.
  if (EditorKind == ceCharacter && key == VK_RETURN && !shift) {
    TypeCharacter('\r');
    key = 0;
    return;
  }
  TInplaceEditGrid::KeyDown(key, shift);
}

void TCellTable::KeyPress(char& key) {
  if (EditorKind == ceText) return TInplaceEditGrid::KeyPress(key);
  // Skips the in-place grid's own handling, which belongs to the text editor.
  TDrawGrid::KeyPress(key);
  // Without the cast, characters above 127 would be negative where char is signed, and would be
  // refused.
  if (static_cast<unsigned char>(key) >= 32) TypeCharacter(key);
  key = 0;
}

void TCellTable::TypeCharacter(char key) {
  const int row = ActiveRow();
  const int col = ActiveCol();
  if (row < FixedRows() || col < FixedCols()) return;
  if (OnEditorKeyPress) OnEditorKeyPress(this, key);
  // A handler that moved the cursor has dealt with the key.
  if (static_cast<unsigned char>(key) < 32 || row != ActiveRow() || col != ActiveCol()) return;
  const TCellData data = DataOf(col, row);
  if (!data.Text) return;
  int error = 0;
  if (OnUserValidation) OnUserValidation(this, std::string(1, key), error);
  if (error != 0) {
    if (OnEditorError) OnEditorError(this, error);
    else MessageBeep(0);
    return;
  }
  // One character of a longer text, or a lone character with no room for
  // a terminator (a slot of a code string).
  data.Text[0] = key;
  if (data.Size > 1) data.Text[1] = 0;
  if (data.Length) *data.Length = 1;
  Invalidate();
  typed_ = true;
  if (OnEditorChange) OnEditorChange(this);
}
