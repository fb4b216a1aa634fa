// A grid with a cell editor, as the editable tables are: every cell shows
// and keeps one text.
#pragma once

#include <string>

#include "platform/forms/edit_grid.h"

class TNotes : public TInplaceEditGrid {
 public:
  using TInplaceEditGrid::TInplaceEditGrid;
  std::string text;

 protected:
  std::string CellText(int, int) const override { return text; }
  bool CellEditable(int, int) const override { return true; }
  void StoreCellText(int, int, const std::string& typed) override { text = typed; }
};
