/*
 * Shows "key=value" lines as a two-column grid and writes edited values back into them. Grid row r
 * stands for line r - 1, because row 0 holds the titles. The lines are the only store: an edit
 * goes through StoreCellText and SetValue into the list, whose change notice comes back to
 * LinesChanged to resize and redraw the grid.
 */
#include "platform/forms/value_list_editor.h"

#include <algorithm>

TValueListEditor::TValueListEditor(TComponent* owner) : TInplaceEditGrid(owner) {
  SetColCount(2);
  SetRowCount(2);
  SetDefaultRowHeight(20);
  SetFixedCols(1);
  SetFixedRows(1);
  SetOptions(Options() | goColSizing | goEditing);
  titles_[0] = "Key";
  titles_[1] = "Value";
  strings_.OnChange = [this] { LinesChanged(); };
}

// The handler captures this, so it is dropped before the grid is taken apart.
TValueListEditor::~TValueListEditor() { strings_.OnChange = nullptr; }

void TValueListEditor::LinesChanged() {
  CancelCellEdit();
  // The title row plus at least one more: no lines give 2 rows, three lines give 4.
  SetRowCount(std::max(1, strings_.Count()) + 1);
  Invalidate();
}

void TValueListEditor::SetTitleCaptions(const std::string& key, const std::string& value) {
  titles_[0] = key;
  titles_[1] = value;
  Invalidate();
}

const std::string& TValueListEditor::TitleCaptions(int col) const {
  static const std::string none;
  return col == 0 || col == 1 ? titles_[col] : none;
}

std::string TValueListEditor::Keys(int row) const {
  const std::string& line = strings_[row - 1];
  // The first '=' splits, so "a=b=c" has key a and value b=c; without one the whole line is the
  // key.
  return line.substr(0, line.find('='));
}

std::string TValueListEditor::Values(int row) const {
  const std::string& line = strings_[row - 1];
  const std::size_t equals = line.find('=');
  return equals == std::string::npos ? "" : line.substr(equals + 1);
}

void TValueListEditor::SetValue(int row, const std::string& value) {
  if (row < 1 || row > strings_.Count()) return;
  strings_.Set(row - 1, Keys(row) + "=" + value);
}

std::string TValueListEditor::CellText(int col, int row) const {
  if (row == 0) return TitleCaptions(col);
  return col == 0 ? Keys(row) : Values(row);
}

bool TValueListEditor::CellEditable(int col, int row) const {
  return col == 1 && row >= 1 && row <= strings_.Count();
}

void TValueListEditor::StoreCellText(int, int row, const std::string& text) { SetValue(row, text); }
