#include "platform/dbcontrols/db_grid.h"

#include <algorithm>

#include "platform/db/field.h"
#include "platform/db/table.h"

TDBGrid::TDBGrid(TComponent* owner) : TDrawGrid(owner) {
  SetFixedCols(0);
  SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);
  link_.OnDataChange = [this] { Reload(); };
  OnSelectCell = [this](TComponent*, int, int row, bool&) {
    if (loading_ || !link_.Active()) return;
    const int distance = row - FixedRows() + 1 - link_.DataSet()->RecNo();
    if (distance != 0 && row - FixedRows() < RecordRows()) link_.DataSet()->MoveBy(distance);
  };
  Layout();
}

void TDBGrid::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  Reload();
}

void TDBGrid::SetColumns(const std::vector<TDBGridColumn>& columns) {
  columns_ = columns;
  Reload();
}

int TDBGrid::ColumnCount() const { return static_cast<int>(ShownColumns().size()); }

void TDBGrid::SetRowLines(int lines) {
  rowLines_ = std::max(1, lines);
  Layout();
}

std::string TDBGrid::CellText(int column, int row) const {
  if (row < 0 || row >= RecordRows()) return "";
  const std::vector<std::string>& texts = rows_[row];
  return column >= 0 && column < static_cast<int>(texts.size()) ? texts[column] : "";
}

std::vector<TDBGridColumn> TDBGrid::ShownColumns() const {
  if (!columns_.empty() || !link_.Active()) return columns_;
  std::vector<TDBGridColumn> all;
  TDataSet* data = link_.DataSet();
  for (int i = 0; i < data->FieldCount(); ++i)
    if (data->Fields(i)->Visible()) all.push_back({data->Fields(i)->FieldName(), "", 0});
  return all;
}

std::vector<std::string> TDBGrid::CurrentRowTexts(const std::vector<TDBGridColumn>& columns) const {
  std::vector<std::string> texts;
  for (const TDBGridColumn& column : columns) {
    TField* field = link_.DataSet()->FindField(column.FieldName);
    texts.push_back(field ? field->AsString() : "");
  }
  return texts;
}

// A walk over the data set with its controls muted; a row being edited is
// never left, so only its own texts are renewed.
void TDBGrid::Reload() {
  if (loading_) return;
  const std::vector<TDBGridColumn> columns = ShownColumns();
  if (!link_.Active()) {
    rows_.clear();
  } else if (link_.Editing()) {
    const int current = link_.DataSet()->RecNo() - 1;
    if (current >= 0 && current < RecordRows()) rows_[current] = CurrentRowTexts(columns);
  } else {
    TDataSet* data = link_.DataSet();
    loading_ = true;
    data->DisableControls();
    TBookmark place = data->GetBookmark();
    rows_.clear();
    for (data->First(); !data->Eof(); data->Next()) rows_.push_back(CurrentRowTexts(columns));
    if (place.Set && data->BookmarkValid(place)) data->GotoBookmark(place);
    data->EnableControls();
    loading_ = false;
  }
  Layout();
  FollowCurrentRow();
  Invalidate();
}

void TDBGrid::Layout() {
  const std::vector<TDBGridColumn> columns = ShownColumns();
  SetColCount(std::max<int>(1, static_cast<int>(columns.size())));
  SetRowCount(FixedRows() + std::max(1, RecordRows()));
  TCanvas& canvas = Canvas();
  canvas.Font = Font();
  const int charWidth = std::max(1, canvas.TextWidth("0"));
  const int lineHeight = std::max(1, canvas.TextHeight("Ag"));
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    int chars = columns[c].Width;
    if (chars <= 0 && link_.Active()) {
      TField* field = link_.DataSet()->FindField(columns[c].FieldName);
      chars = field ? field->DisplayWidth() : 10;
    }
    SetColWidth(c, std::max(chars, 1) * charWidth + 6);
  }
  if (StretchLastColumn && !columns.empty()) {
    int others = 0;
    for (int c = 0; c + 1 < ColCount(); ++c) others += ColWidths(c) + GridLineWidth();
    const int last = ColCount() - 1;
    SetColWidth(last, std::max(ColWidths(last) > 0 ? 20 : 0, ClientWidth() - others - 2 * GridLineWidth() - 18));
  }
  SetRowHeight(0, lineHeight + 6);
  for (int r = FixedRows(); r < RowCount(); ++r) SetRowHeight(r, rowLines_ * lineHeight + 6);
}

void TDBGrid::Resized() {
  TDrawGrid::Resized();
  if (StretchLastColumn) Layout();
}

void TDBGrid::FollowCurrentRow() {
  if (!link_.Active() || RecordRows() == 0) return;
  loading_ = true;
  MoveTo(Col(), FixedRows() + std::clamp(link_.DataSet()->RecNo() - 1, 0, RecordRows() - 1));
  loading_ = false;
}

void TDBGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  TCanvas& canvas = Canvas();
  if (row < FixedRows()) {
    const std::vector<TDBGridColumn> columns = ShownColumns();
    std::string title;
    if (col < static_cast<int>(columns.size())) {
      title = columns[col].Title;
      TField* field = link_.Active() ? link_.DataSet()->FindField(columns[col].FieldName) : nullptr;
      if (title.empty()) title = field ? field->DisplayLabel() : columns[col].FieldName;
    }
    canvas.Brush.Style = bsClear;
    canvas.TextRect(rect, rect.Left + 3, rect.Top + 3, title);
    canvas.Brush.Style = bsSolid;
    return TDrawGrid::DrawCell(col, row, rect, state);
  }
  const int record = row - FixedRows();
  if (!(state & gdSelected) && AlternateColor != clNone && record % 2 == 1) {
    canvas.Brush.Color = AlternateColor;
    canvas.FillRect(rect);
  }
  canvas.Brush.Style = bsClear;
  if (WordWrap)
    DrawWrapped(rect, CellText(col, record));
  else
    canvas.TextRect(rect, rect.Left + 3, rect.Top + 3, CellText(col, record));
  canvas.Brush.Style = bsSolid;
  TDrawGrid::DrawCell(col, row, rect, state);
}

// Words go on while they fit the cell's width; a word longer than the
// width is cut where it reaches the edge.
void TDBGrid::DrawWrapped(const TRect& rect, const std::string& text) {
  TCanvas& canvas = Canvas();
  const int width = rect.Width() - 6;
  const int lineHeight = std::max(1, canvas.TextHeight("Ag"));
  int y = rect.Top + 3;
  size_t pos = 0;
  while (pos < text.size() && y + lineHeight <= rect.Bottom) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    size_t end = pos;
    size_t fits = pos;
    while (end < text.size()) {
      size_t next = text.find(' ', end + 1);
      if (next == std::string::npos) next = text.size();
      if (canvas.TextWidth(text.substr(pos, next - pos)) > width) break;
      fits = end = next;
    }
    if (fits == pos) {  // one word wider than the cell
      fits = pos + 1;
      while (fits < text.size() && canvas.TextWidth(text.substr(pos, fits + 1 - pos)) <= width) ++fits;
    }
    canvas.TextRect({rect.Left, y, rect.Right, std::min(y + lineHeight, rect.Bottom)}, rect.Left + 3, y,
                    text.substr(pos, fits - pos));
    pos = fits;
    y += lineHeight;
  }
}
