// A placed item of the cell layout editor: its sample text in a bordered
// box. A text wider or taller than the box is painted in a smaller size
// of the item's font, so that it shows whole; the font itself stays.
#pragma once

#include "platform/forms/graphics.h"
#include "platform/forms/std_controls.h"

class TCellItemSample : public TStaticText {
 public:
  using TStaticText::TStaticText;
  // The font the text is painted in.
  TFont TextFont() const;

 protected:
  void Paint(TCanvas& canvas) override;
};
