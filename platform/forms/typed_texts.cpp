#include "platform/forms/typed_texts.h"

#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace {

// A container first: a grid writes its cell editor's text, a lookup the
// text of its box. A control on show and a form are asked; one out of
// sight (a page hidden while another window had the focus, so it heard of
// no exit) only when it holds typing.
bool WriteWithin(TWinControl& control, bool shown) {
  shown = dynamic_cast<TForm*>(&control) || (shown && control.Visible());
  if ((shown || control.HoldsTyped()) && !control.WriteTyped()) return false;
  for (int i = 0; i < control.ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(control.Controls(i)); child && !WriteWithin(*child, shown))
      return false;
  return true;
}

}  // namespace

// Docked forms are reached through the window they stand in.
bool WriteTypedTexts() {
  if (!Screen) return true;
  std::vector<TForm*> forms;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (TForm* form = Screen->Forms(i); !form->Parent()) forms.push_back(form);
  for (TForm* form : forms)
    if (!WriteWithin(*form, true)) return false;
  return true;
}
