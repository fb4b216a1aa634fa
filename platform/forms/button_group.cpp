/*
 * Places speed buttons side by side in a group box and leaves the releasing of the others to
 * TSpeedButton::SetDown, which goes by their common parent and GroupIndex.
 */
#include "platform/forms/button_group.h"

#include "platform/forms/component_builder.h"

namespace {
constexpr int kGroupIndex = 1;  // one group per frame
constexpr int kTop = 16;        // below the frame's caption
}  // namespace

TButtonGroup::TButtonGroup(TComponent* owner) : TGroupBox(owner) {}

TSpeedButton* TButtonGroup::AddButton(TComponent* owner, const char* name, const char* caption, int tag, int width) {
  // Size the box first, as its height is read here: 45 gives buttons of 24. Widths of 50 and 30
  // start at 6 and 56.
  auto* button = MakeControl<TSpeedButton>(owner, this, name, nextLeft_, kTop, width, Height() - kTop - 5, caption);
  button->GroupIndex = kGroupIndex;
  button->Tag = tag;
  nextLeft_ += width;
  return button;
}

TSpeedButton* TButtonGroup::Pressed() const {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* button = dynamic_cast<TSpeedButton*>(Controls(i)); button && button->Down()) return button;
  return nullptr;
}

void TButtonGroup::Press(int tag) {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* button = dynamic_cast<TSpeedButton*>(Controls(i)); button && button->Tag == tag) button->SetDown(true);
}
