/*
 * Shows the rows of a data set in a drawing grid, reading only those on show and keeping their
 * texts and bookmarks in rows_ by position. Changes in the data set arrive through the link and
 * end in Reload, which works out columns, row count and current position, then lays out, follows
 * the current row and fetches texts. A cell chosen by the user goes the other way: OnSelectCell
 * commits the open cell and MoveToRecord moves the data set. Positions count records from 1, while
 * grid rows also count the title rows. While loading_ is set, the grid's own moves are not taken
 * for the user's.
 */
#include "platform/dbcontrols/db_grid.h"

#include <algorithm>

#include "platform/db/field.h"

namespace {

constexpr int IndicatorWidth = 12;

// Splits a title at each tilde: "Unit~price" gives two lines, "A~~B" three with an empty one
// between. An empty title still gives one empty line, so the title row keeps its height.
std::vector<std::string> TitleLines(const std::string& title) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t tilde; (tilde = title.find('~', start)) != std::string::npos; start = tilde + 1)
    lines.push_back(title.substr(start, tilde - start));
  lines.push_back(title.substr(start));
  return lines;
}

}  // namespace

TDBGrid::TDBGrid(TComponent* owner) : TDrawGrid(owner) {
  SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);
  TitleFont.Assign(Font());
  link_.OnDataChange = [this] { Reload(); };
  link_.OnUpdateRecord = [this] { WriteForPost(); };
  link_.OnRowsMoved = [this] {
    if (!acting_) rowStarted_ = false;
  };
  OnSelectCell = [this](TComponent*, int col, int row, bool& can) {
    if (loading_ || !link_.Active()) return;
    TActing acting(*this);
    // A commit that fails vetoes the move, so the cell stays open. The committing_ test keeps a
    // selection change made during a commit from starting a second one.
    if (editing_ && !committing_ && !CommitCellEdit()) {
      can = false;
      return;
    }
    // A move within the same row changes only the column and leaves the data set, and any pending
    // edit of the row, alone.
    if (row != Row()) MoveToRecord(row);
    (void)col;
  };
  OnTopLeftChanged = [this](TComponent*) {
    FetchShownRows();
    if (editing_ && editor_) PlaceCellEditor(editor_);  // the open cell moved with the scroll
  };
  Layout();
}

// Detached in the destructor's body, while the members that the link's handlers use still exist.
TDBGrid::~TDBGrid() { link_.SetDataSource(nullptr); }

void TDBGrid::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  Reload();
}

void TDBGrid::SetColumns(const std::vector<TDBGridColumn>& columns) {
  columns_ = columns;
  Reload();
}

void TDBGrid::SetColumnTitle(const std::string& fieldName, const std::string& title) {
  SetColumnTitles({{fieldName, title}});
}

void TDBGrid::SetColumnTitles(const std::vector<std::pair<std::string, std::string>>& titles) {
  bool changed = false;
  for (const auto& [fieldName, title] : titles)
    for (TDBGridColumn& c : columns_)
      if (c.FieldName == fieldName && c.Title != title) {
        c.Title = title;
        changed = true;
      }
  if (!changed) return;
  // shown_ holds copies of the columns, so new titles must be copied over before the layout
  // measures them.
  ComputeShownColumns();
  Layout();
  Invalidate();
}

std::string TDBGrid::ColumnTitle(const std::string& fieldName) const {
  // A column's own title comes first, then the field's label, then the bare field name. Before any
  // column is shown, the configured ones are searched.
  for (const TDBGridColumn& c : shown_.empty() ? columns_ : shown_) {
    if (c.FieldName != fieldName) continue;
    if (!c.Title.empty()) return c.Title;
    TField* field = link_.Active() ? DataSet()->FindField(fieldName) : nullptr;
    return field ? field->DisplayLabel() : fieldName;
  }
  return "";
}

int TDBGrid::ColumnCount() const { return static_cast<int>(shown_.size()); }

std::string TDBGrid::ColumnField(int column) const {
  return column >= 0 && column < ColumnCount() ? shown_[column].FieldName : "";
}

void TDBGrid::SetFixedDataCols(int count) {
  fixedData_ = std::max(0, count);
  Layout();
}

void TDBGrid::SetRowLines(int lines) {
  rowLines_ = std::max(1, lines);
  Layout();
}

void TDBGrid::ComputeShownColumns() {
  shown_.clear();
  if (!link_.Active()) {
    shown_ = columns_;
    return;
  }
  TDataSet* data = DataSet();
  // With no columns configured, each visible field gets one. Its width of 0 makes Layout use the
  // field's display width.
  if (columns_.empty()) {
    for (int i = 0; i < data->FieldCount(); ++i)
      if (data->Fields(i)->Visible()) shown_.push_back({data->Fields(i)->FieldName(), "", 0});
    return;
  }
  for (const TDBGridColumn& c : columns_) {
    TField* field = data->FindField(c.FieldName);
    if (field && field->Visible()) shown_.push_back(c);
  }
}

std::vector<std::string> TDBGrid::RowTexts() const {
  std::vector<std::string> texts;
  for (const TDBGridColumn& column : shown_) {
    TField* field = DataSet()->FindField(column.FieldName);
    texts.push_back(field ? field->AsString() : "");
  }
  ++rowsRead_;
  return texts;
}

// An inserted row pushes the records after it down by one on screen. With insertAt_ at 3, position
// 4 shows record 3, while position 2 is still record 2.
int TDBGrid::DataPosition(int position) const { return insertAt_ && position > insertAt_ ? position - 1 : position; }

bool TDBGrid::Inserting() const { return link_.Active() && DataSet()->State() == dsInsert; }

// The rows on show are read without moving the data set.
void TDBGrid::FetchShownRows() const {
  if (!link_.Active() || loading_) return;
  const int first = TopRow() - FixedRows() + 1;
  // One row more than the visible count covers a row cut off at the bottom. With position 5 on top
  // and 10 visible rows, positions 5 to 15 are kept and the others dropped.
  const int count = std::max(1, VisibleRowCount()) + 1;
  for (auto it = rows_.begin(); it != rows_.end();)
    it = it->first < first || it->first >= first + count ? rows_.erase(it) : std::next(it);
  int position = first;
  DataSet()->PeekRows(first, count, [&] {
    // A row already held is not read again, but its position still counts, or the rows after it
    // would be stored one place off.
    if (!rows_.count(position)) rows_[position] = {RowTexts(), DataSet()->GetBookmark()};
    ++position;
  });
}

// Fetches a single row when it is not held yet. The pointer leads into rows_, so it must not be
// used after a Reload, which clears them. Null means no active data set, a position out of range
// or a row that could not be read.
const TDBGrid::TRowTexts* TDBGrid::RowAt(int position) const {
  if (!link_.Active() || position < 1 || position > recordCount_) return nullptr;
  auto it = rows_.find(position);
  if (it == rows_.end()) {
    DataSet()->PeekRows(position, 1, [&] { rows_[position] = {RowTexts(), DataSet()->GetBookmark()}; });
    it = rows_.find(position);
  }
  return it == rows_.end() ? nullptr : &it->second;
}

std::string TDBGrid::CellText(int column, int row) const {
  if (column < 0 || column >= ColumnCount()) return "";
  const int position = row + 1;
  if (shown_[column].RowNumber) return link_.Active() && position <= recordCount_ ? std::to_string(position) : "";
  // The row being edited or inserted is read from the fields directly, since rows_ may hold its
  // texts from before the change, or another record's.
  if (link_.Active() && position == currentPosition_ && DataSet()->State() != dsBrowse) {
    TField* field = DataSet()->FindField(shown_[column].FieldName);
    return field ? field->AsString() : "";
  }
  const TRowTexts* texts = RowAt(DataPosition(position));
  return texts && column < static_cast<int>(texts->Texts.size()) ? texts->Texts[column] : "";
}

// The rows once the data set changed: the count, the current row and the
// texts of the rows on show. An edited row is read live when drawn.
void TDBGrid::Reload() {
  if (loading_) return;
  ComputeShownColumns();
  rows_.clear();
  if (!link_.Active()) {
    recordCount_ = currentPosition_ = 0;
  } else {
    // Taken before currentPosition_ is overwritten, because an inserted row is placed by the row
    // that was current until then.
    const int previous = currentPosition_;
    recordCount_ = DataSet()->RecordCount();
    currentPosition_ = DataSet()->RecNo();
    // insertAt_ is set by the first reload of an insert and kept until the insert ends, so the new
    // row stays put while it is filled in. With 5 records and the third current, it shows at 3 and
    // the count becomes 6; an appended one shows at 6.
    if (!Inserting()) {
      insertAt_ = 0;
    } else {
      // A row inserted shows before the row that was current; one appended
      // after the last.
      if (!insertAt_) insertAt_ = appending_ || previous < 1 || previous > recordCount_ ? recordCount_ + 1 : previous;
      ++recordCount_;
      currentPosition_ = insertAt_;
    }
  }
  FollowStartedRow();
  // The row was posted or cancelled, or the data set closed, so the open cell has nothing left to
  // edit.
  if (editing_ && (!link_.Active() || DataSet()->State() == dsBrowse)) {
    editing_ = false;
    if (editor_) HideCellEditor(editor_);
  }
  // The row count must be set before the current row is followed, and the final scroll position
  // known before the rows on show are fetched.
  Layout();
  FollowCurrentRow();
  FillLastPage();  // fewer rows (a filter, a deletion) leave no blank room below the last
  FetchShownRows();
  Invalidate();
}

void TDBGrid::Layout() {
  const int columns = ColumnCount();
  // Changing the counts can move the selected cell; loading_ keeps OnSelectCell from moving the
  // data set for it.
  loading_ = true;
  SetColCount(1 + std::max(1, columns));
  SetRowCount(FixedRows() + std::max(1, recordCount_));
  // Applied only while a column is left to scroll. With two fixed data columns, four grid columns
  // allow 3 fixed ones, but three do not, and the setting stays as it was.
  if (FixedCols() != 1 + fixedData_ && 1 + fixedData_ < ColCount()) SetFixedCols(1 + fixedData_);
  loading_ = false;
  TCanvas& canvas = Canvas();
  canvas.Font = Font();
  const int charWidth = std::max(1, canvas.TextWidth("0"));
  const int lineHeight = std::max(1, canvas.TextHeight("Ag"));
  SetColWidth(0, IndicatorWidth);
  int titleLines = 1;
  for (int c = 0; c < columns; ++c) {
    int chars = shown_[c].Width;
    if (chars <= 0 && link_.Active()) {
      TField* field = DataSet()->FindField(shown_[c].FieldName);
      chars = field ? field->DisplayWidth() : 10;
    }
    // The 6 extra pixels are the cell's margins: 10 characters of 7 pixels give 76.
    int width = std::max(chars, 1) * charWidth + 6;
    const std::vector<std::string> lines = TitleLines(ColumnTitle(shown_[c].FieldName));
    if (FitTitles) {
      canvas.Font = TitleFont;
      for (const std::string& line : lines) width = std::max(width, canvas.TextWidth(line) + 6);
      canvas.Font = Font();
    }
    // A column once widened for its cell editor keeps at least that width, or the next layout
    // would narrow it under the open editor.
    if (const auto kept = editorWidths_.find(shown_[c].FieldName); kept != editorWidths_.end())
      width = std::max(width, kept->second);
    SetColWidth(c + 1, width);
    titleLines = std::max<int>(titleLines, lines.size());
  }
  // The last column takes what the others leave, but at least 20 pixels. At a width of 400, with
  // 250 used and lines of 1 pixel, it gets 400 - 250 - 2 - 18 = 130.
  if (StretchLastColumn && columns > 0) {
    int others = 0;
    for (int c = 0; c + 1 < ColCount(); ++c) others += ColWidths(c) + GridLineWidth();
    const int last = ColCount() - 1;
    // Room for the vertical bar, shown or not: the stretch never makes the
    // horizontal one show.
    SetColWidth(last, std::max(20, Width() - others - 2 * GridLineWidth() - 18));
  }
  if (DefaultRowHeight() != rowLines_ * lineHeight + 6) SetDefaultRowHeight(rowLines_ * lineHeight + 6);
  // Set after the default height so that the title row keeps its own, made for the title with the
  // most lines.
  SetRowHeight(0, titleLines * lineHeight + 6);
  if (indicator_) indicator_->SetBounds(Left(), Top(), IndicatorWidth + 1, RowHeights(0) + 1);
}

void TDBGrid::FitCellEditor(TWinControl& editor, int width) {
  TDrawGrid::FitCellEditor(editor, width);
  if (editing_ && editor_ == &editor) editorWidths_[SelectedFieldName()] = ColWidths(Col());
}

void TDBGrid::Resized() {
  TDrawGrid::Resized();
  Layout();
  KeepCellInSight();
  FetchShownRows();
}

// The current cell stays in sight of a grid made smaller, so that what is
// typed lands where the user sees it, and a grid made larger shows no
// blank room while rows or columns before are hidden. A grid with no room
// yet for the cell beside its titles and fixed columns scrolls nothing
// that way.
void TDBGrid::KeepCellInSight() {
  if (!link_.Active() || recordCount_ == 0) return;
  FillLastPage();
  if (RowHeights(0) + RowHeights(Row()) <= ClientHeight()) MakeRowVisible();
  int fixed = 0;
  for (int c = 0; c < FixedCols(); ++c) fixed += ColWidths(c) + GridLineWidth();
  if (fixed < ClientWidth()) MakeColVisible();
}

void TDBGrid::FollowCurrentRow() {
  if (!link_.Active() || recordCount_ == 0) return;
  loading_ = true;
  // A position of 0, when the data set has no current record, is clamped to the first row.
  // loading_ is on because the data set is already there and must not be moved again.
  MoveTo(Col(), FixedRows() + std::clamp(currentPosition_ - 1, 0, recordCount_ - 1));
  loading_ = false;
  CellMoved();
}

// The record drawn on the row chosen becomes current, also when posting
// the pending row moves the rows.
void TDBGrid::MoveToRecord(int row) {
  const int target = row - FixedRows() + 1;
  if (!link_.Active() || target > recordCount_ || target == currentPosition_) return;
  const TRowTexts* shown = RowAt(DataPosition(target));
  if (!shown) return;
  // Copied, not referenced: posting the pending row can bring a Reload that clears rows_ and
  // leaves shown dangling.
  const TBookmark mark = shown->Mark;
  TDataSet* data = DataSet();
  rowStarted_ = false;
  if (data->State() == dsBrowse) data->DropUntouchedRow();
  data->FlushBuffers();
  // Found by bookmark, since the post may have changed positions. If the mark is no longer valid,
  // the data set stays where the post left it.
  if (data->BookmarkValid(mark)) data->GotoBookmark(mark);
}

// The current row is the data set's, wherever a post moved it.
void TDBGrid::CellEntered() {
  if (loading_ || !link_.Active() || recordCount_ == 0) return;
  // The base grid has selected the row that was clicked; when a post has moved the record
  // elsewhere, the selection is brought back to it.
  if (Row() != FixedRows() + std::clamp(currentPosition_ - 1, 0, recordCount_ - 1)) FollowCurrentRow();
}

void TDBGrid::CellMoved() {
  if (Col() == lastCol_ && Row() == lastRow_) return;
  // Stored before the handler is called, so a CellMoved that the handler itself causes does not
  // report the same cell again.
  lastCol_ = Col();
  lastRow_ = Row();
  if (OnCellChanged) OnCellChanged(this);
}

TField* TDBGrid::SelectedField() const {
  const std::string name = SelectedFieldName();
  return name.empty() || !link_.Active() ? nullptr : DataSet()->FindField(name);
}

std::string TDBGrid::SelectedFieldName() const { return ColumnField(SelectedColumn()); }

void TDBGrid::SetSelectedField(const std::string& fieldName) {
  for (int c = 0; c < ColumnCount(); ++c)
    if (shown_[c].FieldName == fieldName && c >= fixedData_) {
      // Grid column 0 is the indicator, so data column c is grid column c + 1. Fixed data columns
      // are passed over.
      MoveTo(c + 1, Row());
      CellMoved();
    }
}

void TDBGrid::SelectRecord() {
  // A record already selected is not added again, so selected_ holds no duplicates. Membership
  // goes by record number, not by position, and so survives a change of order.
  if (!link_.Active() || DataSet()->IsEmpty() || IsSelectedRecord()) return;
  selected_.push_back(DataSet()->GetBookmark());
  Invalidate();
}

void TDBGrid::UnselectRecord() {
  if (!link_.Active()) return;
  const TBookmark mark = DataSet()->GetBookmark();
  std::erase_if(selected_, [&](const TBookmark& b) { return b.RecNo == mark.RecNo; });
  Invalidate();
}

bool TDBGrid::IsSelectedRecord() const {
  if (!link_.Active() || DataSet()->IsEmpty()) return false;
  const TBookmark mark = DataSet()->GetBookmark();
  return std::any_of(selected_.begin(), selected_.end(), [&](const TBookmark& b) { return b.RecNo == mark.RecNo; });
}

void TDBGrid::UnselectAll() {
  selected_.clear();
  Invalidate();
}

bool TDBGrid::RowSelectedAt(int position) const {
  if (selected_.empty()) return false;
  const TRowTexts* row = RowAt(DataPosition(position));
  return row && std::any_of(selected_.begin(), selected_.end(),
                            [&](const TBookmark& b) { return b.RecNo == row->Mark.RecNo; });
}

TSpeedButton* TDBGrid::MakeIndicatorButton(const std::string& name) {
  if (!indicator_) {
    // Made once; later calls only rename it and bring it to the front. It sits on the grid's
    // parent, not in the grid, so Layout places it in the parent's coordinates.
    indicator_ = new TSpeedButton(Owner());
    indicator_->SetParent(Parent());
  }
  indicator_->Name = name;
  Layout();
  indicator_->BringToFront();
  return indicator_;
}

void TDBGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TActing acting(*this);
  int col = -1;
  int row = -1;
  MouseToCell(x, y, col, row);
  if (button == mbLeft && row == 0 && col >= 1 && TitleButtons) {
    // A cell that cannot be committed keeps the click from reaching the title handler, which might
    // reorder or reload the rows.
    if (editing_ && !CommitCellEdit()) return;
    const std::string field = ColumnField(col - 1);
    if (OnTitleButtonClick) OnTitleButtonClick(this, field);
    return;
  }
  // Must be worked out before the base grid handles the click, which makes the clicked cell
  // current.
  const bool onCurrent = col == Col() && row == Row();
  TDrawGrid::MouseDown(button, shift, x, y);
  if (CanFocus() && !FocusWithin()) return;  // given up: the control left kept the focus
  CellMoved();
  // A first click makes the cell current, a click on the current one flips it.
  if (button == mbLeft && onCurrent && row >= FixedRows() && col >= 1 && CheckBoxColumn(col - 1)) ToggleCheckBox();
}

void TDBGrid::DrawTitle(int col, const TRect& rect) {
  TCanvas& canvas = Canvas();
  canvas.Brush.Color = TitleColor;
  canvas.FillRect(rect);
  if (col < 1 || col > ColumnCount()) return;
  const std::string field = shown_[col - 1].FieldName;
  canvas.Font = TitleFont;
  // The handler may change the font for this title alone, because each title starts again from
  // TitleFont.
  if (OnCalcTitleAttributes) OnCalcTitleAttributes(this, field, canvas.Font);
  // The text is drawn with a clear brush over the filled cell, and the solid brush is put back for
  // the next fill.
  canvas.Brush.Style = bsClear;
  const int lineHeight = std::max(1, canvas.TextHeight("Ag"));
  int y = rect.Top + 3;
  for (const std::string& line : TitleLines(ColumnTitle(field))) {
    canvas.TextRect({rect.Left, y, rect.Right, std::min(y + lineHeight, rect.Bottom)}, rect.Left + 3, y, line);
    y += lineHeight;
  }
  canvas.Brush.Style = bsSolid;
}

void TDBGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  TCanvas& canvas = Canvas();
  if (row < FixedRows()) return DrawTitle(col, rect);
  const int position = row - FixedRows() + 1;
  if (col == 0) {
    canvas.Brush.Color = FixedColor;
    canvas.FillRect(rect);
    if (position == currentPosition_ && recordCount_ > 0)
      canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, Inserting() ? "*" : (editing_ ? "I" : ">"));
    return;
  }
  const bool current = position == currentPosition_;
  TCellColors colors{Color(), Font().Color(), RowSelectedAt(position), current && col == Col()};
  if (AlternateColor != clNone && position % 2 == 0) colors.Brush = AlternateColor;
  // With RowSelect the whole current row is highlighted. Without it the focused cell keeps its
  // normal colors, which sets it apart from the rest of the row.
  if (current && (RowSelect || !colors.Focused)) {
    colors.Brush = clHighlight;
    colors.FontColor = clHighlightText;
  }
  const std::string text = CellText(col - 1, position - 1);
  // Called after the grid has chosen its colors and before anything is painted, so the handler has
  // the last word.
  if (OnCalcCellColors) OnCalcCellColors(this, ColumnField(col - 1), text, colors);
  canvas.Brush.Color = colors.Brush;
  canvas.FillRect(rect);
  canvas.Font.SetColor(colors.FontColor);
  canvas.Brush.Style = bsClear;
  if (CheckBoxColumn(col - 1))
    DrawCheckBox(rect, text == "True");
  else if (WordWrap)
    DrawWrapped(rect, text);
  else
    canvas.TextRect(rect, rect.Left + 3, rect.Top + 3, text);
  canvas.Brush.Style = bsSolid;
  (void)state;
}

void TDBGrid::DrawCheckBox(const TRect& rect, bool checked) {
  TCanvas& canvas = Canvas();
  // The box is at most 13 pixels and leaves a margin in small cells. In a cell of 60 by 18 it is
  // 13 wide, 23 from the left and 2 from the top.
  const int size = std::min({13, rect.Width() - 2, rect.Height() - 2});
  const int left = rect.Left + (rect.Width() - size) / 2;
  const int top = rect.Top + (rect.Height() - size) / 2;
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clWhite;
  canvas.Pen.Color = clBlack;
  canvas.Rectangle(left, top, left + size, top + size);
  if (!checked) return;
  canvas.Pen.Width = 2;
  canvas.MoveTo(left + 3, top + size / 2);
  canvas.LineTo(left + size / 2 - 1, top + size - 4);
  canvas.LineTo(left + size - 3, top + 3);
  canvas.Pen.Width = 1;
}

// Words go on while they fit the cell's width; a word longer than the
// width is cut where it reaches the edge.
void TDBGrid::DrawWrapped(const TRect& rect, const std::string& text) {
  TCanvas& canvas = Canvas();
  const int width = rect.Width() - 6;
  const int lineHeight = std::max(1, canvas.TextHeight("Ag"));
  int y = rect.Top + 3;
  size_t pos = 0;
  // A line that would not fit whole above the bottom edge is left out, with the rest of the text.
  while (pos < text.size() && y + lineHeight <= rect.Bottom) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    size_t end = pos;
    size_t fits = pos;
    while (end < text.size()) {
      // Tries one more word each time. With room for 7 equal characters, "one two three" accepts
      // "one", then "one two", and stops at the third; the next line skips the blank and starts at
      // "three".
      size_t next = text.find(' ', end + 1);
      if (next == std::string::npos) next = text.size();
      if (canvas.TextWidth(text.substr(pos, next - pos)) > width) break;
      fits = end = next;
    }
    if (fits == pos) {  // one word wider than the cell
      // At least one character is taken even if it is too wide, or the loop would never move on in
      // a very narrow cell.
      fits = pos + 1;
      while (fits < text.size() && canvas.TextWidth(text.substr(pos, fits + 1 - pos)) <= width) ++fits;
    }
    canvas.TextRect({rect.Left, y, rect.Right, std::min(y + lineHeight, rect.Bottom)}, rect.Left + 3, y,
                    text.substr(pos, fits - pos));
    pos = fits;
    y += lineHeight;
  }
}
