// A table that keeps no texts of its own: for each cell it asks its owner
// where the text lies (OnGetCellData), shows it and edits it in place
// there. Each column may limit its texts' length; hidden rows take no room
// and the cursor passes over them. Row and column numbers are the table's
// own, hidden rows counted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/edit_grid.h"

// Where a cell's text lies: a terminated text in Size bytes. Length, when
// given, is a count byte kept equal to the text's length. Without Text the
// cell has no data: it shows nothing and cannot be edited.
struct TCellData {
  char* Text = nullptr;
  int Size = 0;
  unsigned char* Length = nullptr;
};

using TGetCellDataEvent = std::function<void(TComponent* Sender, int RowNum, int ColNum, TCellData& Data)>;

class TCellTable : public TInplaceEditGrid {
 public:
  explicit TCellTable(TComponent* owner);

  // Rows, the heading rows included.
  int RowLimit() const { return static_cast<int>(hidden_.size()); }
  void SetRowLimit(int rows);
  // Heading rows stay shown.
  void SetRowHidden(int row, bool hidden);
  bool RowHidden(int row) const;
  // Characters a cell of the column takes at most, besides its room; 0 =
  // its room only.
  void SetColMaxLength(int col, int length);
  int ColMaxLength(int col) const;
  int ActiveRow() const { return TableRow(Row()); }
  int ActiveCol() const { return Col(); }
  // False when the row is hidden or the move refused.
  bool SetActiveCell(int row, int col);
  // The cell's text; "" without data.
  std::string Cells(int col, int row) const;

  TGetCellDataEvent OnGetCellData;

 protected:
  std::string CellText(int col, int row) const override;
  bool CellEditable(int col, int row) const override;
  void StoreCellText(int col, int row, const std::string& text) override;
  int CellMaxLength(int col, int row) const override;

 private:
  std::vector<bool> hidden_;
  std::vector<int> shown_;  // the table row of each grid row
  std::vector<int> maxLength_;
  int TableRow(int gridRow) const;
  TCellData DataOf(int col, int row) const;
  void ShowRows();
};
