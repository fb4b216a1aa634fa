// The help contexts a window asks for: its own and those of its controls.
#pragma once

#include <set>

#include "platform/forms/form.h"

inline std::set<int> HelpContexts(const TForm& form) {
  std::set<int> contexts{form.HelpContext};
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* control = dynamic_cast<TControl*>(form.Components(i)); control && control->HelpContext)
      contexts.insert(control->HelpContext);
  return contexts;
}
