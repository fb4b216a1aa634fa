// Draw grids (the owner paints the cells) and string grids (cells of
// text). Also made and parented at run time. A handler shared by several
// grids tells them apart by Sender.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"

using TGridOptions = unsigned;
constexpr TGridOptions goFixedVertLine = 1;
constexpr TGridOptions goFixedHorzLine = 2;
constexpr TGridOptions goVertLine = 4;
constexpr TGridOptions goHorzLine = 8;
constexpr TGridOptions goRangeSelect = 16;
constexpr TGridOptions goDrawFocusSelected = 32;
constexpr TGridOptions goRowSelect = 64;
constexpr TGridOptions goEditing = 128;
constexpr TGridOptions goThumbTracking = 256;
// The user drags the line between two headings to size a row or column.
constexpr TGridOptions goRowSizing = 512;
constexpr TGridOptions goColSizing = 1024;
// Tab and Shift+Tab move between the cells instead of leaving the grid.
constexpr TGridOptions goTabs = 2048;

using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 1;
constexpr TGridDrawState gdFocused = 2;
constexpr TGridDrawState gdFixed = 4;

enum TScrollBars { sbNone, sbHorizontal, sbVertical, sbBoth };

using TDrawCellEvent = std::function<void(TComponent* Sender, int ACol, int ARow, TRect Rect,
                                          TGridDrawState State)>;
using TSelectCellEvent =
    std::function<void(TComponent* Sender, int ACol, int ARow, bool& CanSelect)>;

class TDrawGrid : public TWinControl {
 public:
  explicit TDrawGrid(TComponent* owner);
  ~TDrawGrid() override;

  int ColCount() const { return static_cast<int>(colWidths_.size()); }
  int RowCount() const { return static_cast<int>(rowHeights_.size()); }
  void SetColCount(int count);
  void SetRowCount(int count);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int count);
  void SetFixedRows(int count);
  int DefaultColWidth() const { return defaultColWidth_; }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  // Also resets every column width or row height, as on the platform.
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  // 0 outside the grid. A column or row of size 0 is hidden: it takes no
  // room, not even a line.
  int ColWidths(int col) const;
  int RowHeights(int row) const;
  void SetColWidth(int col, int width);
  void SetRowHeight(int row, int height);
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int width);
  TScrollBars ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollBars bars);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);
  bool DefaultDrawing = true;
  TColor FixedColor = clBtnFace;

  int Col() const { return col_; }
  int Row() const { return row_; }
  // From code: OnSelectCell runs and may refuse.
  void SetCol(int col) { MoveTo(col, row_); }
  void SetRow(int row) { MoveTo(col_, row); }
  bool MoveTo(int col, int row);
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  void SetTopRow(int row);
  void SetLeftCol(int col);
  int VisibleRowCount() const;
  int VisibleColCount() const;
  // Scrolls the least that shows the current cell whole.
  void MakeVisible();
  // The same for the current row alone; the columns stay.
  void MakeRowVisible();
  // The same for the current column alone; the rows stay.
  void MakeColVisible();
  // Scrolls back the least that leaves no blank room past the last row
  // and column while earlier ones are scrolled out of sight.
  void FillLastPage();
  // The room the cells have: the scroll bars on show take theirs.
  int ClientWidth() const override;
  int ClientHeight() const override;

  // The cell under a point of the client area; -1, -1 when none.
  void MouseToCell(int x, int y, int& col, int& row) const;
  // The cell's rectangle in the client area; empty when not shown.
  TRect CellRect(int col, int row) const;
  // The canvas of the cell being drawn (OnDrawCell); outside painting a
  // canvas that measures text.
  TCanvas& Canvas();

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TNotifyEvent OnTopLeftChanged;

  // An editor shown over the current cell that needs `width`: its column
  // widens to hold it, so that the editor and its parts stay in the cell.
  virtual void FitCellEditor(TWinControl& editor, int width);

  void KeyDown(int& key, TShiftState shift) override;
  bool WantsTab() const override { return (options_ & goTabs) != 0; }
  // Each notch moves the current cell a row, as Up and Down do.
  bool MouseWheel(int delta, TShiftState shift) override;

 protected:
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Resized() override;
  virtual void DrawCell(int col, int row, const TRect& rect, TGridDrawState state);
  // Around a move of the current cell that OnSelectCell allowed.
  virtual void CellLeaving() {}
  virtual void CellEntered() {}
  // Moves the current cell by an arrow, page, Home or End key.
  void MoveByKey(int& key, TShiftState shift = 0);
  // An in-place editor over the current cell: placed on it, shown in front
  // and focused; hidden with the focus back on the grid.
  void PlaceCellEditor(TWinControl* editor);
  void ShowCellEditor(TWinControl* editor);
  void HideCellEditor(TWinControl* editor);
  TCanvas* paintCanvas_ = nullptr;

 private:
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  int gridLineWidth_ = 1;
  TScrollBars scrollBars_ = sbBoth;
  TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
  int col_ = 1;
  int row_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
  std::unique_ptr<TBitmap> measure_;
  // The row or column being sized by the user: -1 none.
  int sizingCol_ = -1;
  int sizingRow_ = -1;
  bool onSizingLine_ = false;
  bool selecting_ = false;  // the left button went down on a cell
  int wheelRest_ = 0;       // of a notch not yet whole
  // The point of the last pointer event the current cell followed, and how
  // far the grid's scroll moved that cell.
  int pointerX_ = -1;
  int pointerY_ = -1;
  int pointerShiftX_ = 0;
  int pointerShiftY_ = 0;
  TCursor ownCursor_ = crDefault;
  bool barV_ = false;  // the scroll bars on show
  bool barH_ = false;
  bool SizingLineAt(int x, int y, int& col, int& row) const;
  bool FollowPointer(int& x, int& y);
  bool TabKey(int& key, TShiftState shift);
  int ColLeft(int col) const;
  int RowTop(int row) const;
  int LastTopRow() const;
  int LastLeftCol() const;
  void ClampPosition();
  void ChooseScrollBars();
  void PushScrollBars();
};

class TStringGrid : public TDrawGrid {
 public:
  explicit TStringGrid(TComponent* owner) : TDrawGrid(owner) {}
  // "" for a cell never written; writing any cell is safe, also beyond the
  // grid (the text shows once the grid grows).
  const std::string& Cells(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  void ClearCells() { cells_.clear(); }

 protected:
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;

 private:
  std::map<std::pair<int, int>, std::string> cells_;
};
