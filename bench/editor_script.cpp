/*
 * Opens the session editor through the window's own edit command and takes its picture from the
 * modal hook, while the form is showing.
 */
#include "bench/editor_script.h"

#include "platform/forms/application.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/marco_soluc.h"

bool RunEditorCommand(TMarcoSoluc& w, const std::vector<std::string>& a, bool& ok, std::string& text) {
  if (a[0] != "editor-shot") return false;
  ok = false;
  if (a.size() != 2) {
    text = "usage: editor-shot FILE";
    return true;
  }
  bool saved = false;
  Application->OnModalShow = [&](TForm& form) {
    auto* editor = dynamic_cast<TFormEditarSesion1*>(&form);
    if (!editor) return;
    saved = editor->SaveScreenshot(a[1]);
    text = "session=" + std::to_string(editor->EditedSession) + " tab=" + editor->PageControl->ActivePage()->Name;
  };
  w.MEditarClick(nullptr);
  // The hook refers to locals of this function, so it must not outlive the call.
  Application->OnModalShow = nullptr;
  ok = saved;
  // The hook fills text even when saving fails; an empty text therefore means that no editor
  // appeared.
  if (!saved && text.empty()) text = "no editor on the current cell";
  else if (!saved) text = "cannot write " + a[1];
  return true;
}
