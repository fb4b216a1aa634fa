// A framed row of buttons of which one stays pressed: pressing another
// releases it. The buttons are laid out left to right as they are added.
#pragma once

#include "platform/forms/std_controls.h"

class TButtonGroup : public TGroupBox {
 public:
  explicit TButtonGroup(TComponent* owner);
  // A button after the others, owned by owner (which finds it by name).
  TSpeedButton* AddButton(TComponent* owner, const char* name, const char* caption, int tag, int width);
  // Null when none is pressed.
  TSpeedButton* Pressed() const;
  // Presses the button of this tag, as from code: no OnClick.
  void Press(int tag);

 private:
  int nextLeft_ = 6;
};
