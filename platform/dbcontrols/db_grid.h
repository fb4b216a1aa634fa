// A grid over the rows of its data source: a title row, an indicator
// column, then one row per record in the data set's order, the current
// record selected. Only the rows on show are read, so a long table costs
// what a short one does. Unless read-only, a cell is edited in place: the
// text goes through the field's SetText, Return, Tab and the arrows move
// on, leaving the row posts it and Escape cancels. Apart from the current
// row the grid keeps a list of selected rows (bookmarks) for its owner.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/table.h"
#include "platform/dbcontrols/field_link.h"
#include "platform/forms/grids.h"
#include "platform/forms/std_controls.h"

struct TDBGridColumn {
  std::string FieldName;
  std::string Title;  // the field's label when empty; "~" breaks the line
  int Width = 0;      // in characters; the field's display width when 0
  // Shows the row's place in the data set's order, 1..n, in place of the
  // field's value, and is not edited.
  bool RowNumber = false;
};

// The colours a cell is drawn in; the handler may change both.
struct TCellColors {
  TColor Brush;
  TColor FontColor;
  bool RowSelected;  // the row is in the selected list
  bool Focused;      // the grid's current cell
};

using TFieldNameEvent = std::function<void(TComponent* Sender, const std::string& FieldName)>;
using TCalcTitleEvent = std::function<void(TComponent* Sender, const std::string& FieldName, TFont& Font)>;
using TCalcCellColorsEvent =
    std::function<void(TComponent* Sender, const std::string& FieldName, const std::string& Text, TCellColors& Colors)>;

// The grid's link also hears the data set ask for pending values before it
// posts or leaves its row, and the rows move or change as a whole.
class TGridDataLink : public TFieldDataLink {
 public:
  std::function<void()> OnUpdateRecord;
  std::function<void()> OnRowsMoved;

 protected:
  void UpdateData() override {
    if (OnUpdateRecord) OnUpdateRecord();
  }
  void DataSetChanged() override {
    if (OnRowsMoved) OnRowsMoved();
    TFieldDataLink::DataSetChanged();
  }
  void DataSetScrolled() override {
    if (OnRowsMoved) OnRowsMoved();
    TFieldDataLink::DataSetScrolled();
  }
};

class TDBGrid : public TDrawGrid {
 public:
  explicit TDBGrid(TComponent* owner);
  ~TDBGrid() override;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const { return link_.DataSet(); }
  // The columns shown, each while its field exists and is visible; every
  // visible field when the list is empty.
  void SetColumns(const std::vector<TDBGridColumn>& columns);
  void SetColumnTitle(const std::string& fieldName, const std::string& title);
  // Several titles (field name, title) laid out once; nothing is laid out
  // when no title changes.
  void SetColumnTitles(const std::vector<std::pair<std::string, std::string>>& titles);
  std::string ColumnTitle(const std::string& fieldName) const;
  int ColumnCount() const;
  std::string ColumnField(int column) const;
  // The leading data columns that do not scroll and are not edited.
  void SetFixedDataCols(int count);
  int FixedDataCols() const { return fixedData_; }

  // Lines of text a row holds; above 1 the text wraps.
  void SetRowLines(int lines);
  bool WordWrap = false;
  TColor AlternateColor = clNone;  // every second row; clNone for none
  // The current row is drawn selected as a whole, its focused cell too;
  // its cells are not edited.
  bool RowSelect = false;
  TColor TitleColor = clBtnFace;
  TFont TitleFont;
  bool TitleButtons = false;
  // The last column takes the width the others leave.
  bool StretchLastColumn = false;
  // A column is at least as wide as the longest line of its title.
  bool FitTitles = false;

  // Editing: the grid as a whole, insertion (Down on the last row, Ins)
  // and deletion (Ctrl+Del, with the navigator's question).
  bool ReadOnly = true;
  bool AllowInsert = true;
  bool AllowDelete = true;
  // A control that edits the cells of one column in place of the plain
  // editor (its Text is the cell's text); null for the plain one.
  void SetColumnEditor(const std::string& fieldName, TWinControl* editor);
  bool EditorMode() const { return editing_; }
  TWinControl* ActiveEditor() const;
  // A column the user moves over but does not edit.
  void SetColumnReadOnly(const std::string& fieldName, bool readOnly = true);
  // A logical column drawn as a check box; a click on the current cell or
  // the space bar flips it.
  void SetColumnCheckBox(const std::string& fieldName, bool checkBox = true);
  // As the user starts to edit the current cell (F2).
  bool BeginCellEdit(const std::string& text);
  // Writes the editor's text into the field; false when the field refuses it.
  bool CommitCellEdit();
  void CancelCellEdit();
  // While the focus leaves the grid and it writes its open cell.
  bool Leaving() const { return leaving_; }
  // A key as the user presses it while the grid has the keyboard: to the
  // editor when a cell is being edited, else to the grid.
  void TypeKey(int key, TShiftState shift = 0, char character = 0);
  void TypeText(const std::string& text);

  // The current cell's field, and moving to a column by its field.
  TField* SelectedField() const;
  std::string SelectedFieldName() const;
  void SetSelectedField(const std::string& fieldName);
  int SelectedColumn() const { return Col() - 1; }  // past the indicator

  // The selected rows, as bookmarks of the data set.
  void SelectRecord();
  void UnselectRecord();
  bool IsSelectedRecord() const;
  void UnselectAll();
  const std::vector<TBookmark>& SelectedList() const { return selected_; }

  // The button in the corner above the indicator column.
  TSpeedButton* MakeIndicatorButton(const std::string& name);
  TSpeedButton* IndicatorButton() const { return indicator_; }

  // The text shown in a cell (row counts from 0 at the first record).
  std::string CellText(int column, int row) const;
  int RecordRows() const { return recordCount_; }
  // Rereads the rows on show from the data set.
  void Reload();
  // Rows read from the data set so far (for the benchmark).
  long RowsRead() const { return rowsRead_; }

  TCalcTitleEvent OnCalcTitleAttributes;
  TFieldNameEvent OnTitleButtonClick;
  TCalcCellColorsEvent OnCalcCellColors;
  TNotifyEvent OnCellChanged;
  std::function<void(TComponent* Sender, TField* Field)> OnFieldChanged;

  void KeyDown(int& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  // Tab goes from cell to cell while the grid shows data.
  bool WantsTab() const override { return link_.Active(); }
  // The column keeps the width its editor took, so that the cells beside
  // it stay where the user saw them.
  void FitCellEditor(TWinControl& editor, int width) override;
  bool WriteTyped() override;
  // An open cell, or a row changed and not posted.
  bool HoldsTyped() const override;

 protected:
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  // Each notch moves the record one row, as Up and Down do (no row is
  // appended).
  bool MouseWheel(int delta, TShiftState shift) override;
  void Resized() override;
  void CellEntered() override;
  void DoExit() override;

 private:
  struct TRowTexts {
    std::vector<std::string> Texts;
    TBookmark Mark;
  };
  TGridDataLink link_;
  std::vector<TDBGridColumn> columns_;
  std::vector<TDBGridColumn> shown_;
  std::map<std::string, TWinControl*> editors_;
  std::set<std::string> readOnly_;
  std::set<std::string> checkBoxes_;
  std::map<std::string, int> editorWidths_;  // by field: the width an editor widened its column to
  mutable std::map<int, TRowTexts> rows_;  // by position from 1
  std::vector<TBookmark> selected_;
  TSpeedButton* indicator_ = nullptr;
  TEdit* plainEditor_ = nullptr;
  TWinControl* editor_ = nullptr;
  int recordCount_ = 0;
  int currentPosition_ = 0;
  int insertAt_ = 0;        // the row a new record shows on; 0 when none
  bool appending_ = false;  // the grid appends: the new row goes last
  int rowLines_ = 1;
  int fixedData_ = 0;
  bool loading_ = false;
  bool editing_ = false;
  bool committing_ = false;
  bool leaving_ = false;
  std::uint64_t editSession_ = 0;  // the data set's, as the cell was opened
  int lastCol_ = -1;
  int lastRow_ = -1;
  // The new row typed into here and not yet left, posted or still
  // inserted: Escape takes it back. A move or post the grid did not make
  // itself (acting_ is 0) ends it.
  bool rowStarted_ = false;
  int acting_ = 0;
  struct TActing {
    explicit TActing(TDBGrid& grid) : g(grid) { ++g.acting_; }
    ~TActing() { --g.acting_; }
    TDBGrid& g;
  };
  struct TCommitting {
    explicit TCommitting(TDBGrid& grid) : g(grid), was(grid.committing_) { g.committing_ = true; }
    ~TCommitting() { g.committing_ = was; }
    TDBGrid& g;
    bool was;
  };
  int countBeforeStart_ = 0;
  int wheelDelta_ = 0;  // of a notch not yet whole
  mutable long rowsRead_ = 0;

  void ComputeShownColumns();
  std::vector<std::string> RowTexts() const;
  void FetchShownRows() const;
  const TRowTexts* RowAt(int position) const;
  bool Inserting() const;
  // The data set's position of the record drawn on a row.
  int DataPosition(int position) const;
  void AppendRow();
  bool CanEditCell() const;
  bool CheckBoxColumn(int column) const;
  bool StartRowEdit();
  void LimitEditor();
  void ToggleCheckBox();
  void DrawCheckBox(const TRect& rect, bool checked);
  void Layout();
  void FollowCurrentRow();
  void KeepCellInSight();
  void MoveToRecord(int row);
  void CellMoved();
  void EditorKeyDown(int& key, TShiftState shift);
  void FollowStartedRow();
  bool OnStartedRow() const;
  void WriteForPost();
  bool WriteOpenCell(bool& during);
  bool RowKey(int key, TShiftState shift);
  void DropEmptyRow(int& distance);
  void DropPostedEmptyRow(int& distance);
  void MoveRecordBy(int distance);
  void NextRecord();
  void NextCell(bool back);
  void DeleteCurrent();
  void DrawTitle(int col, const TRect& rect);
  void DrawWrapped(const TRect& rect, const std::string& text);
  bool RowSelectedAt(int position) const;
};
