#include "platform/forms/typed_texts.h"

#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace {

// A container first: a grid writes its cell editor's text, a lookup the
// text of its box. A hidden control (a cell editor not in use) holds
// nothing typed since it was left; a form is asked shown or not.
bool WriteWithin(TWinControl& control) {
  if (!control.Visible() && !dynamic_cast<TForm*>(&control)) return true;
  if (!control.WriteTyped()) return false;
  for (int i = 0; i < control.ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(control.Controls(i)); child && !WriteWithin(*child)) return false;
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
    if (!WriteWithin(*form)) return false;
  return true;
}
