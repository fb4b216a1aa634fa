// Keys with their values in two columns: the keys fixed at the left, the
// values edited in place, the column titles in row 0. Its lines are
// "key=value"; with no line it shows one empty row, as on the platform.
#pragma once

#include <string>

#include "platform/forms/edit_grid.h"
#include "platform/forms/strings.h"

class TValueListEditor : public TInplaceEditGrid {
 public:
  explicit TValueListEditor(TComponent* owner);
  ~TValueListEditor() override;

  // Changing the lines redraws the rows.
  TStrings& Strings() { return strings_; }
  void SetTitleCaptions(const std::string& key, const std::string& value);
  const std::string& TitleCaptions(int col) const;
  // Rows from 1; "" outside the lines.
  std::string Keys(int row) const;
  std::string Values(int row) const;
  void SetValue(int row, const std::string& value);

 protected:
  std::string CellText(int col, int row) const override;
  bool CellEditable(int col, int row) const override;
  void StoreCellText(int col, int row, const std::string& text) override;

 private:
  TStrings strings_;
  std::string titles_[2];
  void LinesChanged();
};
