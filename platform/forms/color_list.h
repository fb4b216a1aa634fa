// A list of colours shown as swatches: the custom colours it is given, in
// their order, then a grey scale. A click selects an entry; a double click
// selects it and runs OnDblClick.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"

class TColorList : public TControl {
 public:
  explicit TColorList(TComponent* owner);

  // Each custom colour as six hex digits "rrggbb", read as red, green, blue;
  // a text that is no colour is left out.
  void SetCustomColors(const std::vector<std::string>& colors);
  // Grey levels 0, step, 2 x step ... up to 255 follow the custom colours;
  // 0 shows none.
  void SetGreyScaleStep(int step);
  const std::vector<TColor>& Colors() const { return colors_; }

  // The chosen colour; setting one that is not listed keeps it with no
  // entry selected.
  TColor SelectedColor() const { return selected_; }
  void SetSelectedColor(TColor color);
  int ItemIndex() const { return itemIndex_; }
  // The entry under a point, or -1.
  int ItemAt(int x, int y) const;
  // As the user's click or double click on entry i.
  void ClickItem(int i);
  void DblClickItem(int i);

  static constexpr int SwatchSize = 18;

 protected:
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;

 private:
  std::vector<TColor> custom_;
  std::vector<TColor> colors_;
  int greyStep_ = 0;
  TColor selected_ = clBlack;
  int itemIndex_ = -1;
  void Rebuild();
  int Columns() const;
  TRect SwatchRect(int i) const;
};
