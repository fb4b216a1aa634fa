// A read-only grid over the rows of its data source: one title row, then
// one row per record in the data set's order, the current record
// selected. Cells may wrap their text over several lines, and the rows
// may alternate two colours. Clicking a row moves the data set to it.
#pragma once

#include <string>
#include <vector>

#include "platform/dbcontrols/field_link.h"
#include "platform/forms/grids.h"

struct TDBGridColumn {
  std::string FieldName;
  std::string Title;  // the field's label when empty
  int Width = 0;      // in characters; the field's display width when 0
};

class TDBGrid : public TDrawGrid {
 public:
  explicit TDBGrid(TComponent* owner);
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  // The columns shown; every field of the data set when empty.
  void SetColumns(const std::vector<TDBGridColumn>& columns);
  int ColumnCount() const;
  // Lines of text a row holds; above 1 the text wraps.
  void SetRowLines(int lines);
  bool WordWrap = false;
  // Colour of every second row; clNone keeps them all in Color.
  TColor AlternateColor = clNone;
  // The last column takes the width the others leave.
  bool StretchLastColumn = false;
  // The text shown in a cell (row counts from 0 at the first record).
  std::string CellText(int column, int row) const;
  int RecordRows() const { return static_cast<int>(rows_.size()); }
  // Rereads the rows from the data set.
  void Reload();

 protected:
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  void Resized() override;

 private:
  TFieldDataLink link_;
  std::vector<TDBGridColumn> columns_;
  std::vector<std::vector<std::string>> rows_;
  int rowLines_ = 1;
  bool loading_ = false;
  std::vector<TDBGridColumn> ShownColumns() const;
  std::vector<std::string> CurrentRowTexts(const std::vector<TDBGridColumn>& columns) const;
  void Layout();
  void FollowCurrentRow();
  void DrawWrapped(const TRect& rect, const std::string& text);
};
