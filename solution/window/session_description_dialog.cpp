/*
 * Runs the session search dialog modally and, only on mrOk, copies its five texts into the shared
 * description fields through one helper.
 */
#include "solution/window/session_description_dialog.h"

#include <string>

#include "kernel/text_helpers.h"
#include "mainwindow/translate_form.h"
#include "solution/selection.h"
#include "solution/window/form_buscar_sesion.h"

namespace {

void PutFirstFour(char (&field)[DescSize], const std::string& text) {
  // The fifth char stays zero and ends the text. Cutting comes before trimming, so two blanks and
  // "Math" leave "Ma".
  char cut[5] = {};
  text.copy(cut, 4);
  CopyField(field, DescSize, TrimLeft(TrimRight(cut)));
}

}  // namespace

bool AskSessionDescription(TComponent* owner) {
  TFormBuscarSesion dialog(owner);
  TranslateForm(&dialog);
  if (dialog.ShowModal() != mrOk) return false;
  PutFirstFour(DescSubject, dialog.wwDBLookupComboDlgNomAsg->Text());
  PutFirstFour(DescTeacher, dialog.wwDBLookupComboDlgProfes->Text());
  PutFirstFour(DescGroup, dialog.wwDBLookupComboDlgGrupos->Text());
  PutFirstFour(DescRoom, dialog.wwDBLookupComboDlgAulas->Text());
  PutFirstFour(DescLength, dialog.EdSesion->Text());
  return true;
}
