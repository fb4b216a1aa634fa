/*
 * Lays out a row of four image buttons from a small table; each carries its own modal result, so
 * no click handlers are needed.
 */
#include "generation/window/form_permutar.h"

#include "platform/forms/component_builder.h"

TFormPermutar::TFormPermutar(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormPermutar", "Permutar", 1068, 368, 56);
  SetBorderIcons(0);
  struct {
    TImageButton** button;
    const char* name;
    const char* caption;
    int modalResult;
  } const buttons[] = {{&BMarcar, "BMarcar", "&Marcar", mrYes},
                       {&BPermutar, "BPermutar", "&Permutar", mrOk},
                       {&BLimpiar, "BLimpiar", "&Limpiar", mrNo},
                       {&BCerrar, "BCerrar", "&Cerrar", mrCancel}};
  // With a step of 88 the buttons start at 8, 96, 184 and 272, each 82 wide with a gap of 6.
  int left = 8;
  for (const auto& b : buttons) {
    *b.button = MakeControl<TImageButton>(this, this, b.name, left, 8, 82, 40, b.caption);
    (*b.button)->ModalResult = b.modalResult;
    (*b.button)->Font().SetStyle(fsBold);
    left += 88;
  }
}

TFormPermutar::~TFormPermutar() {
  DoDestroy();
  DestroyComponents();
}
