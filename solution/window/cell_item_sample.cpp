#include "solution/window/cell_item_sample.h"

namespace {

constexpr int BorderWidth = 4;   // the single border and its margin, both sides
constexpr int BorderHeight = 2;

}  // namespace

// Smaller by a point at a time down to one point.
TFont TCellItemSample::TextFont() const {
  TBitmap measure(1, 1);
  TCanvas& c = measure.Canvas();
  c.Font.Assign(Font());
  const auto fits = [&] {
    return c.TextWidth(Caption()) <= Width() - BorderWidth && c.TextHeight(Caption()) <= Height() - BorderHeight;
  };
  while (c.Font.Size() > 1 && !fits()) c.Font.SetSize(c.Font.Size() - 1);
  return c.Font;
}

void TCellItemSample::Paint(TCanvas& canvas) {
  canvas.Font.Assign(TextFont());
  TStaticText::Paint(canvas);
}
