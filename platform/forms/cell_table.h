// A table that keeps no texts of its own: for each cell it asks its owner
// where the text lies (OnGetCellData) and its colours (OnGetCellAttributes),
// only for the cells it paints, shows the text and edits it in place there.
// Each column may limit its texts' length; a column of width 0 is hidden;
// hidden rows take no room and the cursor passes over them. Row and column
// numbers are the table's own, hidden rows counted.
//
// Two cell editors: a text editor over the cell (ceText), or one
// character typed straight into the cell's data (ceCharacter): the key goes
// through OnEditorKeyPress (which may change or swallow it, Return
// included), then OnUserValidation (an error code refuses it and goes to
// OnEditorError, a beep without one), is stored and OnEditorChange runs.
// OnDoneEdit follows when the edited cell is left: for the text editor when
// its text is stored, for a typed character when the current cell moves or
// the table loses the focus.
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
// Back and Text come in as the table would paint the cell.
using TGetCellAttributesEvent =
    std::function<void(TComponent* Sender, int RowNum, int ColNum, TColor& Back, TColor& Text)>;
using TCellEvent = std::function<void(TComponent* Sender, int RowNum, int ColNum)>;
// ErrorCode 0 accepts the text.
using TUserValidationEvent = std::function<void(TComponent* Sender, const std::string& Text, int& ErrorCode)>;
using TCellErrorEvent = std::function<void(TComponent* Sender, int ErrorCode)>;

enum TCellEditorKind { ceText, ceCharacter };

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
  // The cell under a point of the client area; false (and -1, -1) when
  // there is none.
  bool CellAt(int x, int y, int& row, int& col) const;

  TCellEditorKind EditorKind = ceText;

  TGetCellDataEvent OnGetCellData;
  TGetCellAttributesEvent OnGetCellAttributes;
  // The current cell moved, by the user or from code; not again while its
  // handler runs.
  TCellEvent OnActiveCellChanged;
  TCellEvent OnDoneEdit;
  TKeyPressEvent OnEditorKeyPress;
  TNotifyEvent OnEditorChange;
  TUserValidationEvent OnUserValidation;
  TCellErrorEvent OnEditorError;

  void KeyDown(int& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void DoExit() override;

 protected:
  std::string CellText(int col, int row) const override;
  bool CellEditable(int col, int row) const override;
  void StoreCellText(int col, int row, const std::string& text) override;
  int CellMaxLength(int col, int row) const override;
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  void CellLeaving() override;
  void CellEntered() override;

 private:
  std::vector<bool> hidden_;
  std::vector<int> shown_;  // the table row of each grid row
  std::vector<int> maxLength_;
  bool typed_ = false;  // a character was typed into the current cell
  bool announcing_ = false;
  int TableRow(int gridRow) const;
  TCellData DataOf(int col, int row) const;
  void ShowRows();
  void StoreData(const TCellData& data, const std::string& text, int limit);
  void TypeCharacter(char key);
  void EndTyping();
};
