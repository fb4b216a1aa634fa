// Making a form's components as its form resource would: owned by the
// form, named, placed in their parent, with their caption. One place per
// form calls this for every component, so the form reads like its
// description.
#pragma once

#include "platform/forms/control.h"
#include "platform/text/cp1252.h"

// caption is a source literal (UTF-8); it becomes the control's CP1252 text.
template <class T>
T* MakeControl(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
               int height, const char* caption = "") {
  auto* control = new T(owner);
  control->Name = name;
  control->SetParent(parent);
  control->SetCaption(SourceText(caption ? caption : ""));
  control->SetBounds(left, top, width, height);
  return control;
}

// A button that ends its modal form with result; mrNone leaves it open.
template <class T>
T* MakeModalButton(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                   int height, const char* caption, int result) {
  T* button = MakeControl<T>(owner, parent, name, left, top, width, height, caption);
  button->ModalResult = result;
  return button;
}
