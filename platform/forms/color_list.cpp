/*
 * Lays colours out as rows of square swatches and keeps the selection both as a colour and as an
 * index. custom_ and greyStep_ are the sources; changing either runs Rebuild, which makes colors_
 * anew and looks the selected colour up again, so the index fits the new list. SwatchRect and
 * ItemAt are inverses that share Columns and the margin, and must change together.
 */
#include "platform/forms/color_list.h"

#include <algorithm>
#include <cstdlib>

#include "platform/forms/backend.h"

namespace {

bool ParseRgb(const std::string& text, TColor& color) {
  // Checked beforehand because strtoul would also take signs, leading blanks and a 0x prefix.
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  const unsigned long rgb = std::strtoul(text.c_str(), nullptr, 16);
  // TColor has red in its lowest byte, so "ff8000" becomes 0x0080FF.
  color = static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
  return true;
}

}  // namespace

TColorList::TColorList(TComponent* owner) : TControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 150, 130);
  SetColor(clWindow);
  clickOnMouseUp_ = false;  // the press selects and clicks
}

void TColorList::SetCustomColors(const std::vector<std::string>& colors) {
  custom_.clear();
  for (const std::string& text : colors) {
    TColor color;
    if (ParseRgb(text, color)) custom_.push_back(color);
  }
  Rebuild();
}

void TColorList::SetGreyScaleStep(int step) {
  greyStep_ = std::max(0, step);
  Rebuild();
}

void TColorList::Rebuild() {
  colors_ = custom_;
  // The test for a positive step also keeps the loop from running forever at 0. A step of 100
  // gives 0, 100 and 200.
  for (int level = 0; greyStep_ > 0 && level <= 255; level += greyStep_)
    colors_.push_back(static_cast<TColor>(level | level << 8 | level << 16));
  SetSelectedColor(selected_);
}

void TColorList::SetSelectedColor(TColor color) {
  selected_ = color;
  const auto found = std::find(colors_.begin(), colors_.end(), color);
  itemIndex_ = found == colors_.end() ? -1 : static_cast<int>(found - colors_.begin());
  Invalidate();
}

// A width of 150 gives 146 / 18 = 8 columns; the minimum of 1 keeps SwatchRect from dividing by
// zero.
int TColorList::Columns() const { return std::max(1, (Width() - 4) / SwatchSize); }

TRect TColorList::SwatchRect(int i) const {
  const int left = 2 + (i % Columns()) * SwatchSize;
  const int top = 2 + (i / Columns()) * SwatchSize;
  return {left, top, left + SwatchSize, top + SwatchSize};
}

int TColorList::ItemAt(int x, int y) const {
  // A point right of the last column would otherwise count as the first swatch of the next row.
  if (x < 2 || y < 2 || x >= 2 + Columns() * SwatchSize) return -1;
  const int i = (y - 2) / SwatchSize * Columns() + (x - 2) / SwatchSize;
  return i < static_cast<int>(colors_.size()) ? i : -1;
}

void TColorList::ClickItem(int i) {
  if (i < 0 || i >= static_cast<int>(colors_.size())) return;
  selected_ = colors_[i];
  // Set directly, as SetSelectedColor would pick the first of two equal colours.
  itemIndex_ = i;
  Invalidate();
  Click();
}

void TColorList::DblClickItem(int i) {
  ClickItem(i);
  // If the click's handler changed the selection, the double click is dropped.
  if (itemIndex_ == i) DblClick();
}

void TColorList::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TControl::MouseDown(button, shift, x, y);
  if (button == mbLeft) ClickItem(ItemAt(x, y));
}

void TColorList::DblClick() {
  if (itemIndex_ >= 0) TControl::DblClick();
}

void TColorList::Paint(TCanvas& canvas) {
  canvas.Brush = {Color(), bsSolid};
  canvas.FillRect(ClientRect());
  canvas.Pen = {clGray, 1, psSolid};
  for (int i = 0; i < static_cast<int>(colors_.size()); ++i) {
    const TRect r = SwatchRect(i);
    canvas.Brush = {colors_[i], bsSolid};
    canvas.Rectangle(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
  if (itemIndex_ >= 0) {
    const TRect r = SwatchRect(itemIndex_);
    canvas.Brush = {clHighlight, bsSolid};
    canvas.FrameRect(r);
    canvas.FrameRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  }
  VeilUnusable(canvas, *this);
}
