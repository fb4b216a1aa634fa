/*
 * Builds the dialog's controls in code and shows the room field only while the any-room box is
 * unchecked. The constructor creates the controls first, since CBCualquieraClick uses two labels
 * and the combo box, and then takes the box's state from AnyRoomChosen. The buttons carry only a
 * ModalResult; no handler here reads the choice.
 */
#include "solution/room_choice_dialog.h"

#include "solution/placement_rules.h"

TFormSelecAula* FormSelecAula = nullptr;
// Empty until installed; calling an empty std::function throws, so it has to be tested first.
std::function<void(TWinControl*)> TranslateRoomChoiceDialog;

namespace {

// The rectangle gives edges, not sizes: {64, 160, 200, 184} makes a control 136 wide and 24 high.
// A null caption sets none.
template <class T>
T* Put(TFormSelecAula* form, TWinControl* parent, const char* name, TRect r,
       const char* caption = nullptr) {
  auto* c = new T(form);
  c->Name = name;
  c->SetParent(parent);
  c->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  if (caption) c->SetCaption(caption);
  return c;
}

}  // namespace

TFormSelecAula::TFormSelecAula(TComponent* owner) : TForm(owner) {
  BuildComponents();
  DoCreate();
  CBCualquiera->SetChecked(true);
  if (AnyRoomChosen == 0) CBCualquiera->SetChecked(false);
  // Called directly so the visibility is right even if SetChecked raised no click, as when the
  // state did not change.
  CBCualquieraClick(CBCualquiera);
}

void TFormSelecAula::BuildComponents() {
  SetUpDialog("FormSelecAula", "Seleccionar aula", 0, 400, 260);
  PanelFondo = Put<TGradientPanel>(this, this, "PanelFondo", {0, 0, 400, 260});
  PanelFondo->SetAlign(alClient);
  PanelFondo->SetBevelOuter(bvNone);
  labAulaActual = Put<TLabel>(this, PanelFondo, "labAulaActual", {16, 12, 380, 28});
  labAulaActual->Font().SetStyle(fsBold);
  labAulasDisp = Put<TLabel>(this, PanelFondo, "labAulasDisp", {16, 34, 380, 99});
  labAulasDisp->SetAutoSize(false);
  labAulasDisp->Font().SetStyle(fsBold);
  labAulasDisp->SetWordWrap(true);
  // Sized again: fitted to its empty caption, it had no width to show the list.
  labAulasDisp->SetBounds(16, 34, 364, 65);
  CBCualquiera = Put<TCheckBox>(this, PanelFondo, "CBCualquiera", {16, 108, 34, 126});
  CBCualquiera->OnClick = [this](TComponent* s) { CBCualquieraClick(s); };
  LCualquiera = Put<TLabel>(this, PanelFondo, "LCualquiera", {38, 109, 380, 125},
                            "Cualquiera de las disponibles.");
  LEscriba = Put<TLabel>(this, PanelFondo, "LEscriba", {16, 136, 380, 152},
                         "Escriba un aula de la lista anterior");
  LAula = Put<TLabel>(this, PanelFondo, "LAula", {16, 164, 60, 180}, "Aula:");
  CBAula = Put<TComboBox>(this, PanelFondo, "CBAula", {64, 160, 200, 184});
  // The user can only pick one of the list's items, which are not filled in here.
  CBAula->SetStyle(csDropDownList);
  BOK = Put<TButton>(this, PanelFondo, "BOK", {108, 204, 188, 232}, "OK");
  BOK->SetDefault(true);
  BOK->ModalResult = mrOk;
  BCancelar = Put<TButton>(this, PanelFondo, "BCancelar", {212, 204, 292, 232}, "Cancelar");
  BCancelar->Cancel = true;
  BCancelar->ModalResult = mrCancel;
}

// A room is typed only when any free room will not do.
void TFormSelecAula::CBCualquieraClick(TComponent*) {
  const bool typed = !CBCualquiera->Checked();
  LEscriba->SetVisible(typed);
  LAula->SetVisible(typed);
  CBAula->SetVisible(typed);
}
