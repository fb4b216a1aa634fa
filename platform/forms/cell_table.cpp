#include "platform/forms/cell_table.h"

#include <algorithm>
#include <cstring>

TCellTable::TCellTable(TComponent* owner) : TInplaceEditGrid(owner) {
  SetOptions(Options() | goEditing);
  SetRowLimit(RowCount());
}

void TCellTable::SetRowLimit(int rows) {
  hidden_.resize(std::max(1, rows), false);
  ShowRows();
}

void TCellTable::SetRowHidden(int row, bool hidden) {
  if (row < FixedRows() || row >= RowLimit() || hidden_[row] == hidden) return;
  const int active = ActiveRow();
  hidden_[row] = hidden;
  ShowRows();
  // The cursor stays on its row, or goes to the next one shown.
  auto next = std::lower_bound(shown_.begin(), shown_.end(), active);
  if (next == shown_.end()) --next;
  SetRow(static_cast<int>(next - shown_.begin()));
}

bool TCellTable::RowHidden(int row) const { return row >= 0 && row < RowLimit() && hidden_[row]; }

void TCellTable::ShowRows() {
  CancelCellEdit();
  shown_.clear();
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
  if (col >= static_cast<int>(maxLength_.size())) maxLength_.resize(col + 1, 0);
  maxLength_[col] = std::max(0, length);
}

int TCellTable::ColMaxLength(int col) const {
  return col >= 0 && col < static_cast<int>(maxLength_.size()) ? maxLength_[col] : 0;
}

bool TCellTable::SetActiveCell(int row, int col) {
  auto it = std::find(shown_.begin(), shown_.end(), row);
  return it != shown_.end() && MoveTo(col, static_cast<int>(it - shown_.begin()));
}

TCellData TCellTable::DataOf(int col, int row) const {
  TCellData data;
  if (OnGetCellData && row >= 0 && col >= 0)
    OnGetCellData(const_cast<TCellTable*>(this), row, col, data);
  if (data.Size <= 0) data.Text = nullptr;
  return data;
}

std::string TCellTable::Cells(int col, int row) const {
  const TCellData data = DataOf(col, row);
  return data.Text ? std::string(data.Text, strnlen(data.Text, data.Size)) : "";
}

std::string TCellTable::CellText(int col, int row) const { return Cells(col, TableRow(row)); }

bool TCellTable::CellEditable(int col, int row) const {
  return col >= FixedCols() && row >= FixedRows() && DataOf(col, TableRow(row)).Text;
}

int TCellTable::CellMaxLength(int col, int row) const {
  const TCellData data = DataOf(col, TableRow(row));
  const int room = data.Text ? data.Size - 1 : 0;
  const int limit = ColMaxLength(col);
  return limit > 0 ? std::min(limit, room) : room;
}

// The text, cut to fit, is terminated in its room and the rest cleared.
void TCellTable::StoreCellText(int col, int row, const std::string& text) {
  const TCellData data = DataOf(col, TableRow(row));
  if (!data.Text) return;
  const int length = std::min<int>(static_cast<int>(text.size()), CellMaxLength(col, row));
  std::memset(data.Text, 0, data.Size);
  std::memcpy(data.Text, text.data(), length);
  if (data.Length) *data.Length = static_cast<unsigned char>(length);
  Invalidate();
}
