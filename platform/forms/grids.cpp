#include "platform/forms/grids.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/form.h"

namespace {

constexpr int kBarSize = 16;
constexpr int kMinEditorWidth = 40;

QScrollBar* BarOf(const TControl* grid, Qt::Orientation orientation) {
  QWidget* w = TBackend::Widget(grid);
  if (!w) return nullptr;
  for (QScrollBar* bar : w->findChildren<QScrollBar*>())
    if (bar->orientation() == orientation) return bar;
  return nullptr;
}

// The room a column or row takes with its line; none when hidden.
int Extent(int size, int line) { return size > 0 ? size + line : 0; }

// The offset of each column or row from the grid's edge, as ColLeft and
// RowTop give it: -1 for those scrolled out of view (after the fixed ones,
// before the first shown).
std::vector<int> Offsets(const std::vector<int>& sizes, int fixed, int first, int line) {
  std::vector<int> offsets(sizes.size(), -1);
  int at = 0;
  for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
    if (i >= fixed && i < first) continue;
    offsets[i] = at;
    at += Extent(sizes[i], line);
  }
  return offsets;
}

// The focus is on the control or inside it, and not on its way out.
bool HoldsFocus(const TWinControl& control) {
  const TForm* form = control.ParentForm();
  return form && !form->FocusLeaving() && control.FocusWithin();
}

}  // namespace

TDrawGrid::TDrawGrid(TComponent* owner) : TWinControl(owner) {
  auto* host = new THostWidget(this);
  host->setFocusPolicy(Qt::StrongFocus);
  for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
    auto* bar = new QScrollBar(o, host);
    QObject::connect(bar, &QScrollBar::valueChanged, [this, o](int v) {
      Dispatch([&] { o == Qt::Vertical ? SetTopRow(v) : SetLeftCol(v); });
    });
  }
  TBackend::Attach(this, host);
  clickOnMouseUp_ = false;
  SetColor(clWindow);
  colWidths_.assign(5, defaultColWidth_);
  rowHeights_.assign(5, defaultRowHeight_);
  SetBoundsQuiet(0, 0, 320, 120);
}

TDrawGrid::~TDrawGrid() = default;

void TDrawGrid::SetColCount(int count) {
  colWidths_.resize(std::max(1, count), defaultColWidth_);
  ClampPosition();
}

void TDrawGrid::SetRowCount(int count) {
  rowHeights_.resize(std::max(1, count), defaultRowHeight_);
  ClampPosition();
}

// As on the platform, a new fixed count puts the first scrolling cell back
// at the top left and makes it current.
void TDrawGrid::SetFixedCols(int count) {
  fixedCols_ = std::clamp(count, 0, ColCount() - 1);
  leftCol_ = col_ = fixedCols_;
  ClampPosition();
}

void TDrawGrid::SetFixedRows(int count) {
  fixedRows_ = std::clamp(count, 0, RowCount() - 1);
  topRow_ = row_ = fixedRows_;
  ClampPosition();
}

void TDrawGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = std::max(0, width);
  colWidths_.assign(colWidths_.size(), defaultColWidth_);
  ClampPosition();
}

void TDrawGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(0, height);
  rowHeights_.assign(rowHeights_.size(), defaultRowHeight_);
  ClampPosition();
}

int TDrawGrid::ColWidths(int col) const {
  return col >= 0 && col < ColCount() ? colWidths_[col] : 0;
}

int TDrawGrid::RowHeights(int row) const {
  return row >= 0 && row < RowCount() ? rowHeights_[row] : 0;
}

// A grid laid out again mostly sets the widths it has: those cost nothing.
void TDrawGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= ColCount() || colWidths_[col] == std::max(0, width)) return;
  colWidths_[col] = std::max(0, width);
  ClampPosition();
}

void TDrawGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount() || rowHeights_[row] == std::max(0, height)) return;
  rowHeights_[row] = std::max(0, height);
  ClampPosition();
}

void TDrawGrid::SetGridLineWidth(int width) {
  gridLineWidth_ = std::max(0, width);
  Invalidate();
}

void TDrawGrid::SetScrollBars(TScrollBars bars) {
  scrollBars_ = bars;
  PushScrollBars();
}

void TDrawGrid::SetOptions(TGridOptions options) {
  options_ = options;
  Invalidate();
}

bool TDrawGrid::MoveTo(int col, int row) {
  col = std::clamp(col, fixedCols_, ColCount() - 1);
  row = std::clamp(row, fixedRows_, RowCount() - 1);
  if (col == col_ && row == row_) return true;
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, col, row, can);
  if (!can) return false;
  CellLeaving();
  col_ = col;
  row_ = row;
  CellEntered();
  MakeVisible();
  Invalidate();
  return true;
}

void TDrawGrid::SetTopRow(int row) {
  row = std::clamp(row, fixedRows_, std::max(fixedRows_, RowCount() - 1));
  if (row == topRow_) return;
  topRow_ = row;
  PushScrollBars();
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TDrawGrid::SetLeftCol(int col) {
  col = std::clamp(col, fixedCols_, std::max(fixedCols_, ColCount() - 1));
  if (col == leftCol_) return;
  leftCol_ = col;
  PushScrollBars();
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

int TDrawGrid::VisibleRowCount() const {
  int n = 0;
  for (int r = topRow_; r < RowCount(); ++r) {
    const int top = RowTop(r);
    if (top < 0 || top + rowHeights_[r] > ClientHeight()) break;
    ++n;
  }
  return n;
}

int TDrawGrid::VisibleColCount() const {
  int n = 0;
  for (int c = leftCol_; c < ColCount(); ++c) {
    const int left = ColLeft(c);
    if (left < 0 || left + colWidths_[c] > ClientWidth()) break;
    ++n;
  }
  return n;
}

int TDrawGrid::ColLeft(int col) const {
  if (col < 0 || col >= ColCount() || (col >= fixedCols_ && col < leftCol_)) return -1;
  int x = 0;
  for (int c = 0; c < std::min(col, fixedCols_); ++c) x += Extent(colWidths_[c], gridLineWidth_);
  for (int c = leftCol_; c < col; ++c) x += Extent(colWidths_[c], gridLineWidth_);
  return x;
}

int TDrawGrid::RowTop(int row) const {
  if (row < 0 || row >= RowCount() || (row >= fixedRows_ && row < topRow_)) return -1;
  int y = 0;
  for (int r = 0; r < std::min(row, fixedRows_); ++r) y += Extent(rowHeights_[r], gridLineWidth_);
  for (int r = topRow_; r < row; ++r) y += Extent(rowHeights_[r], gridLineWidth_);
  return y;
}

TRect TDrawGrid::CellRect(int col, int row) const {
  const int left = ColLeft(col);
  const int top = RowTop(row);
  if (left < 0 || top < 0 || left >= ClientWidth() || top >= ClientHeight()) return {};
  return {left, top, left + colWidths_[col], top + rowHeights_[row]};
}

void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = row = -1;
  for (int c = 0; c < ColCount(); ++c) {
    const int left = ColLeft(c);
    if (left >= 0 && x >= left && x < left + Extent(colWidths_[c], gridLineWidth_)) col = c;
  }
  for (int r = 0; r < RowCount(); ++r) {
    const int top = RowTop(r);
    if (top >= 0 && y >= top && y < top + Extent(rowHeights_[r], gridLineWidth_)) row = r;
  }
  if (col < 0 || row < 0 || x >= ClientWidth() || y >= ClientHeight()) col = row = -1;
}

TCanvas& TDrawGrid::Canvas() {
  if (paintCanvas_) return *paintCanvas_;
  if (!measure_) measure_ = std::make_unique<TBitmap>(1, 1);
  measure_->Canvas().Font = Font();
  return measure_->Canvas();
}

void TDrawGrid::ClampPosition() {
  fixedCols_ = std::min(fixedCols_, ColCount() - 1);
  fixedRows_ = std::min(fixedRows_, RowCount() - 1);
  col_ = std::clamp(col_, fixedCols_, ColCount() - 1);
  row_ = std::clamp(row_, fixedRows_, RowCount() - 1);
  topRow_ = std::clamp(topRow_, fixedRows_, RowCount() - 1);
  leftCol_ = std::clamp(leftCol_, fixedCols_, ColCount() - 1);
  PushScrollBars();
  Invalidate();
}

void TDrawGrid::MakeVisible() {
  MakeRowVisible();
  MakeColVisible();
}

void TDrawGrid::MakeRowVisible() {
  if (row_ < topRow_) SetTopRow(row_);
  while (row_ > topRow_ && RowTop(row_) + rowHeights_[row_] > ClientHeight()) SetTopRow(topRow_ + 1);
}

void TDrawGrid::MakeColVisible() {
  if (col_ < leftCol_) SetLeftCol(col_);
  while (col_ > leftCol_ && ColLeft(col_) + colWidths_[col_] > ClientWidth()) SetLeftCol(leftCol_ + 1);
}

namespace {

// The first of the scrolling sizes from which the last one still ends
// within `room`, past the fixed ones.
int FirstOfLastPage(const std::vector<int>& sizes, int fixed, int line, int room) {
  for (int i = 0; i < fixed; ++i) room -= Extent(sizes[i], line);
  int first = static_cast<int>(sizes.size()) - 1;
  int used = sizes[first];
  while (first > fixed && used + Extent(sizes[first - 1], line) <= room) used += Extent(sizes[--first], line);
  return first;
}

}  // namespace

int TDrawGrid::LastTopRow() const { return FirstOfLastPage(rowHeights_, fixedRows_, gridLineWidth_, ClientHeight()); }

int TDrawGrid::LastLeftCol() const { return FirstOfLastPage(colWidths_, fixedCols_, gridLineWidth_, ClientWidth()); }

// Twice: a scroll bar that goes gives the other way room.
void TDrawGrid::FillLastPage() {
  for (int pass = 0; pass < 2; ++pass) {
    if (leftCol_ > LastLeftCol()) SetLeftCol(LastLeftCol());
    if (topRow_ > LastTopRow()) SetTopRow(LastTopRow());
  }
}

int TDrawGrid::ClientWidth() const { return std::max(0, Width() - (barV_ ? kBarSize : 0)); }

int TDrawGrid::ClientHeight() const { return std::max(0, Height() - (barH_ ? kBarSize : 0)); }

// A bar shows only while the cells do not all fit (or are scrolled) in the
// room the other bar leaves. Summed only until they pass the grid's size:
// a grid of many rows chooses its bars at every move.
void TDrawGrid::ChooseScrollBars() {
  int height = 0;
  int width = 0;
  for (std::size_t r = 0; r < rowHeights_.size() && height <= Height(); ++r) height += rowHeights_[r] + gridLineWidth_;
  for (std::size_t c = 0; c < colWidths_.size() && width <= Width(); ++c) width += colWidths_[c] + gridLineWidth_;
  const bool canV = (scrollBars_ == sbVertical || scrollBars_ == sbBoth) && RowCount() > fixedRows_ + 1;
  const bool canH = (scrollBars_ == sbHorizontal || scrollBars_ == sbBoth) && ColCount() > fixedCols_ + 1;
  barV_ = barH_ = false;
  // Twice: a bar that shows may leave the other too little room.
  for (int pass = 0; pass < 2; ++pass) {
    barV_ = canV && (height > ClientHeight() || topRow_ > fixedRows_);
    barH_ = canH && (width > ClientWidth() || leftCol_ > fixedCols_);
  }
}

void TDrawGrid::PushScrollBars() {
  ChooseScrollBars();
  QScrollBar* v = BarOf(this, Qt::Vertical);
  QScrollBar* h = BarOf(this, Qt::Horizontal);
  if (!v || !h) return;
  QSignalBlocker blockV(v);
  QSignalBlocker blockH(h);
  v->setRange(fixedRows_, std::max(fixedRows_, RowCount() - 1));
  v->setValue(topRow_);
  h->setRange(fixedCols_, std::max(fixedCols_, ColCount() - 1));
  h->setValue(leftCol_);
  v->setGeometry(Width() - kBarSize, 0, kBarSize, ClientHeight());
  h->setGeometry(0, Height() - kBarSize, ClientWidth(), kBarSize);
  v->setVisible(barV_);
  h->setVisible(barH_);
}

void TDrawGrid::Resized() {
  PushScrollBars();
  TWinControl::Resized();
}

void TDrawGrid::Paint(TCanvas& canvas) {
  paintCanvas_ = &canvas;
  canvas.Brush.Color = Color();
  canvas.FillRect({0, 0, Width(), Height()});  // with the corner the bars leave
  // CellRect of every cell, from offsets summed once per paint.
  const std::vector<int> lefts = Offsets(colWidths_, fixedCols_, leftCol_, gridLineWidth_);
  const std::vector<int> tops = Offsets(rowHeights_, fixedRows_, topRow_, gridLineWidth_);
  for (int r = 0; r < RowCount(); ++r) {
    if (r >= fixedRows_ && r < topRow_) r = topRow_;
    if (r >= RowCount() || tops[r] >= ClientHeight()) break;
    for (int c = 0; c < ColCount(); ++c) {
      if (lefts[c] < 0 || tops[r] < 0 || lefts[c] >= ClientWidth()) continue;
      const TRect rect{lefts[c], tops[r], lefts[c] + colWidths_[c], tops[r] + rowHeights_[r]};
      if (rect.Width() <= 0 || rect.Height() <= 0) continue;
      const bool fixed = c < fixedCols_ || r < fixedRows_;
      TGridDrawState state = fixed ? gdFixed : 0;
      if (!fixed && r == row_ && (c == col_ || (options_ & goRowSelect))) state |= gdSelected;
      if (!fixed && r == row_ && c == col_ && Focused()) state |= gdFocused;
      const TColor line = fixed ? clBlack : clSilver;
      if (gridLineWidth_ > 0 && (options_ & (fixed ? goFixedVertLine : goVertLine))) {
        canvas.Brush.Color = line;
        canvas.FillRect({rect.Right, rect.Top, rect.Right + gridLineWidth_, rect.Bottom + gridLineWidth_});
      }
      if (gridLineWidth_ > 0 && (options_ & (fixed ? goFixedHorzLine : goHorzLine))) {
        canvas.Brush.Color = line;
        canvas.FillRect({rect.Left, rect.Bottom, rect.Right + gridLineWidth_, rect.Bottom + gridLineWidth_});
      }
      canvas.Font = Font();
      canvas.Brush.Style = bsSolid;
      canvas.Pen = TPen();
      canvas.Brush.Color = fixed ? FixedColor : (state & gdSelected) ? clHighlight : Color();
      if (state & gdSelected) canvas.Font.SetColor(clHighlightText);
      if (DefaultDrawing) canvas.FillRect(rect);
      DrawCell(c, r, rect, state);
      if (DefaultDrawing && (state & gdFocused)) canvas.DrawFocusRect(rect);
    }
  }
  VeilUnusable(canvas, *this);
  paintCanvas_ = nullptr;
}

void TDrawGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

// A line between two headings, within 2 pixels: the column left of it
// (in the heading rows) or the row above it (in the heading columns).
bool TDrawGrid::SizingLineAt(int x, int y, int& col, int& row) const {
  col = row = -1;
  const int headingBottom = fixedRows_ > 0 ? RowTop(fixedRows_ - 1) + rowHeights_[fixedRows_ - 1] : 0;
  const int headingRight = fixedCols_ > 0 ? ColLeft(fixedCols_ - 1) + colWidths_[fixedCols_ - 1] : 0;
  if ((options_ & goColSizing) && y < headingBottom)
    for (int c = 0; c < ColCount(); ++c)
      if (const int left = ColLeft(c); left >= 0 && std::abs(left + colWidths_[c] - x) <= 2) col = c;
  if ((options_ & goRowSizing) && x < headingRight)
    for (int r = 0; r < RowCount(); ++r)
      if (const int top = RowTop(r); top >= 0 && std::abs(top + rowHeights_[r] - y) <= 2) row = r;
  return col >= 0 || row >= 0;
}

void TDrawGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && SizingLineAt(x, y, sizingCol_, sizingRow_)) {
    TControl::MouseDown(button, shift, x, y);
    return;
  }
  if (CanFocus()) {
    SetFocus();
    // A control that refused to be left kept the focus: the press is given up.
    if (!FocusWithin()) return;
  }
  selecting_ = button == mbLeft;
  // A press of any button makes the pressed cell current, so that the
  // pop-up menu shown after a right press acts on the cell pressed.
  if (FollowPointer(x, y)) TControl::Click();
  TControl::MouseDown(button, shift, x, y);
}

// The data cell under the pointer becomes current and is scrolled whole
// into sight; the point moves with it, so that the handlers of the event
// read the cell the grid acted on, not the one the scroll brought there.
bool TDrawGrid::FollowPointer(int& x, int& y) {
  pointerX_ = x;
  pointerY_ = y;
  pointerShiftX_ = pointerShiftY_ = 0;
  int col = -1;
  int row = -1;
  MouseToCell(x, y, col, row);
  if (col < fixedCols_ || row < fixedRows_) return false;
  const TRect before = CellRect(col, row);
  const bool moved = (col != col_ || row != row_) && MoveTo(col, row);
  if (col != col_ || row != row_) return false;
  if (!moved) MakeVisible();
  const TRect after = CellRect(col, row);
  pointerShiftX_ = after.Left - before.Left;
  pointerShiftY_ = after.Top - before.Top;
  x += pointerShiftX_;
  y += pointerShiftY_;
  return moved;
}

void TDrawGrid::MouseMove(TShiftState shift, int x, int y) {
  if (sizingCol_ >= 0) SetColWidth(sizingCol_, std::max(1, x - ColLeft(sizingCol_)));
  if (sizingRow_ >= 0) SetRowHeight(sizingRow_, std::max(1, y - RowTop(sizingRow_)));
  int col = -1;
  int row = -1;
  // Moved with the button down, the current cell follows the mouse.
  if (selecting_ && sizingCol_ < 0 && sizingRow_ < 0) FollowPointer(x, y);
  // The sizing cursor over a line; the grid's own cursor elsewhere.
  if (sizingCol_ < 0 && sizingRow_ < 0 && SizingLineAt(x, y, col, row) != onSizingLine_) {
    onSizingLine_ = !onSizingLine_;
    if (onSizingLine_) ownCursor_ = Cursor();
    SetCursor(!onSizingLine_ ? ownCursor_ : col >= 0 ? crSizeWE : crSizeNS);
  }
  TControl::MouseMove(shift, x, y);
}

// Released where the pointer last was, the point is where its cell went;
// released elsewhere, the cell there is followed first.
// (The release of a double click's second press too, which Qt reports
// with no point of its own.)
void TDrawGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool sizing = sizingCol_ >= 0 || sizingRow_ >= 0;
  if (button == mbLeft && !sizing && x == pointerX_ && y == pointerY_) {
    x += pointerShiftX_;
    y += pointerShiftY_;
  } else if (selecting_ && button == mbLeft && !sizing) {
    FollowPointer(x, y);
  }
  sizingCol_ = sizingRow_ = -1;
  selecting_ = false;
  TControl::MouseUp(button, shift, x, y);
}

namespace {

// The first column or row from `from` on, stepping by step, that is shown
// (not of size 0) and not before `first`; -1 when there is none.
int ShownFrom(const std::vector<int>& sizes, int from, int first, int step) {
  for (int i = from; i >= first && i < static_cast<int>(sizes.size()); i += step)
    if (sizes[i] > 0) return i;
  return -1;
}

}  // namespace

// Tab goes on to the next cell, from the end of a row to the start of the
// next; Shift+Tab back. At the grid's last (first) cell the key is left to
// move the focus on, and Ctrl+Tab always is. Hidden cells are passed over.
bool TDrawGrid::TabKey(int& key, TShiftState shift) {
  if (key != VK_TAB || !(options_ & goTabs) || (shift & ssCtrl)) return false;
  const int step = (shift & ssShift) ? -1 : 1;
  int col = ShownFrom(colWidths_, col_ + step, fixedCols_, step);
  int row = row_;
  if (col < 0) {
    row = ShownFrom(rowHeights_, row_ + step, fixedRows_, step);
    col = ShownFrom(colWidths_, step > 0 ? fixedCols_ : ColCount() - 1, fixedCols_, step);
  }
  if (row < 0 || col < 0) return false;
  key = 0;
  if (MoveTo(col, row)) TControl::Click();
  return true;
}

// Each notch is an Up or Down key, so that the handlers of the keys follow
// the current cell as they do for the keys, and it stays in sight.
bool TDrawGrid::MouseWheel(int delta, TShiftState) {
  constexpr int kNotch = 120;
  wheelRest_ += delta;
  const int notches = wheelRest_ / kNotch;
  wheelRest_ %= kNotch;
  if (notches == 0) return true;
  if (!FocusWithin() && CanFocus()) {
    SetFocus();
    if (!FocusWithin()) return true;  // the control left kept the focus
  }
  for (int n = 0; n < std::abs(notches); ++n) {
    const int arrow = notches > 0 ? VK_UP : VK_DOWN;
    Dispatch([&] {
      int key = arrow;
      KeyDown(key, 0);
      key = arrow;
      KeyUp(key, 0);
    });
  }
  return true;
}

void TDrawGrid::KeyDown(int& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  if (TabKey(key, shift)) return;
  MoveByKey(key, shift);
}

// The arrows, page keys, Home and End (with Ctrl: the first and last row)
// move to the next shown cell that way; none, and the cursor stays.
void TDrawGrid::MoveByKey(int& key, TShiftState shift) {
  int col = col_;
  int row = row_;
  const int page = std::max(1, VisibleRowCount() - 1);
  const int lastRow = RowCount() - 1;
  const bool ctrl = shift & ssCtrl;
  switch (key) {
    case VK_LEFT: col = ShownFrom(colWidths_, col_ - 1, fixedCols_, -1); break;
    case VK_RIGHT: col = ShownFrom(colWidths_, col_ + 1, fixedCols_, 1); break;
    case VK_UP: row = ShownFrom(rowHeights_, row_ - 1, fixedRows_, -1); break;
    case VK_DOWN: row = ShownFrom(rowHeights_, row_ + 1, fixedRows_, 1); break;
    case VK_PRIOR: row = ShownFrom(rowHeights_, std::max(fixedRows_, row_ - page), fixedRows_, 1); break;
    case VK_NEXT: row = ShownFrom(rowHeights_, std::min(lastRow, row_ + page), fixedRows_, -1); break;
    case VK_HOME:
      if (ctrl)
        row = ShownFrom(rowHeights_, fixedRows_, fixedRows_, 1);
      else
        col = ShownFrom(colWidths_, fixedCols_, fixedCols_, 1);
      break;
    case VK_END:
      if (ctrl)
        row = ShownFrom(rowHeights_, lastRow, fixedRows_, -1);
      else
        col = ShownFrom(colWidths_, ColCount() - 1, fixedCols_, -1);
      break;
    default: return;
  }
  if (col < 0 || row < 0) return;
  if ((col != col_ || row != row_) && MoveTo(col, row)) TControl::Click();
}

const std::string& TStringGrid::Cells(int col, int row) const {
  static const std::string none;
  auto it = cells_.find({col, row});
  return it == cells_.end() ? none : it->second;
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || row < 0) return;
  cells_[{col, row}] = text;
  Invalidate();
}

void TStringGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (DefaultDrawing) {
    TCanvas& canvas = Canvas();
    canvas.Brush.Style = bsClear;
    canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(col, row));
    canvas.Brush.Style = bsSolid;
  }
  TDrawGrid::DrawCell(col, row, rect, state);
}

// The editor also covers the line after the cell.
void TDrawGrid::PlaceCellEditor(TWinControl* editor) {
  const TRect cell = CellRect(Col(), Row());
  editor->SetBounds(cell.Left, cell.Top, cell.Width() + 1, cell.Height() + 1);
}

// Shown before it is placed, so that an editor fitting its text on the
// move finds itself on show. A column too narrow to type in widens: an
// editor wider than its cell would hide the start of the next one.
void TDrawGrid::ShowCellEditor(TWinControl* editor) {
  editor->Show();
  PlaceCellEditor(editor);
  FitCellEditor(*editor, kMinEditorWidth);
  editor->BringToFront();
  if (editor->CanFocus()) editor->SetFocus();
}

void TDrawGrid::FitCellEditor(TWinControl& editor, int width) {
  const TRect cell = CellRect(Col(), Row());
  if (!editor.Visible() || editor.Parent() != this || editor.Left() != cell.Left || editor.Top() != cell.Top) return;
  if (ColWidths(Col()) + 1 >= width) return;
  SetColWidth(Col(), width - 1);  // the editor also covers the line after the cell
  MakeVisible();
  PlaceCellEditor(&editor);
}

// The grid takes the focus before an editor holding it goes: a focused
// widget that is hidden hands the focus on to the next control of the
// window. Focus that went elsewhere stays there.
void TDrawGrid::HideCellEditor(TWinControl* editor) {
  if (HoldsFocus(*editor) && CanFocus()) SetFocus();
  editor->Hide();
  Invalidate();
}
