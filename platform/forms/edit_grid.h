// A grid whose cells are edited in place: F2, a typed character or a
// double click opens an editor over the current cell; Return, Tab, an
// arrow up or down, a click on another cell or the focus leaving the
// editor stores its text; Escape drops it. The derived grid says what a
// cell holds, whether it may be edited, how long its text may be, and
// stores what was typed.
#pragma once

#include <string>

#include "platform/forms/grids.h"

class TEdit;

class TInplaceEditGrid : public TDrawGrid {
 public:
  explicit TInplaceEditGrid(TComponent* owner);

  bool EditorMode() const { return editing_; }
  // The editor while a cell is being edited, else null.
  TEdit* ActiveEditor() const { return editing_ ? editor_ : nullptr; }
  // Opens the editor on the current cell holding text; false when the cell
  // cannot be edited.
  bool BeginCellEdit(const std::string& text);
  void CommitCellEdit();
  void CancelCellEdit();
  // As the user: a key for the editor when a cell is being edited, else
  // for the grid.
  void TypeKey(int key, TShiftState shift = 0, char character = 0);
  void TypeText(const std::string& text);

  void KeyDown(int& key, TShiftState shift) override;
  void KeyPress(char& key) override;

 protected:
  // Texts are CP1252.
  virtual std::string CellText(int col, int row) const = 0;
  virtual bool CellEditable(int col, int row) const = 0;
  virtual void StoreCellText(int col, int row, const std::string& text) = 0;
  // 0 = no limit.
  virtual int CellMaxLength(int, int) const { return 0; }

  void Paint(TCanvas& canvas) override;
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;
  void Resized() override;
  // A move of the current cell from code stores the text being edited.
  void CellLeaving() override { CommitCellEdit(); }

 private:
  TEdit* editor_ = nullptr;
  bool editing_ = false;
  void MakeEditor();
  void PlaceEditor();
  void EditorKeyDown(int& key, TShiftState shift);
};
