/*
 * Shows the text lines of a placement report in a list and returns the user's answer as the form's
 * modal result. Activation copies the lines into the list and disables the answers that do not
 * apply. The answer comes either from a button here or from the view of changes, whose own result
 * is passed on, so that closing the view closes this form too.
 */
#include "generation/window/form_informe.h"

#include <algorithm>

#include "generation/run_loops.h"
#include "generation/window/form_ver_cambios.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/component_builder.h"

namespace {

constexpr int Margin = 10;
constexpr int ButtonWidth = 184;

// The left edge of 664 is only a starting place: FormResize moves the buttons but keeps their
// tops, which are therefore fixed here.
TButton* MakeButton(TFormInforme* form, const char* name, int top, const char* caption, int result) {
  return MakeModalButton<TButton>(form, form, name, 664, top, ButtonWidth, 28, caption, result);
}

}  // namespace

TFormInforme::TFormInforme(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormInforme", "Informe", 1065, 860, 320);
  // A long report is read in a larger window.
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMaximize);
  // The descriptions are in columns: a fixed-pitch font keeps them aligned.
  ListBox = MakeControl<TListBox>(this, this, "ListBox", 10, 10, 640, 300);
  ListBox->Font().SetName("Courier New");
  ListBox->Font().SetSize(9);
  BPoner = MakeButton(this, "BPoner", 10, "&Poner", mrOk);
  BNoPoner = MakeButton(this, "BNoPoner", 46, "&No poner", mrCancel);
  BVerCambios = MakeButton(this, "BVerCambios", 98, "&Ver cambios", mrNone);
  BPonerDesplazadas = MakeButton(this, "BPonerDesplazadas", 134, "Poner desplazadas (&Generar)", mrYes);
  BSalvarEstado = MakeButton(this, "BSalvarEstado", 282, "Salvar &estado actual", mrNone);
  BVerCambios->OnClick = [this](TComponent* s) { BVerCambiosClick(s); };
  BPonerDesplazadas->OnClick = [this](TComponent* s) { BPonerDesplazadasClick(s); };
  BSalvarEstado->OnClick = [this](TComponent* s) { BSalvarEstadoClick(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnResize = [this](TComponent*) { FormResize(); };
}

// The list takes the window's size; the buttons stay at its right.
void TFormInforme::FormResize() {
  // With a client area 860 wide, the buttons start at 860 - 10 - 184 = 666 and the list is 646
  // wide, ending at 656. The max calls stop a very small window from giving the list a negative
  // size.
  const int buttons = ClientWidth() - Margin - ButtonWidth;
  ListBox->SetBounds(Margin, Margin, std::max(buttons - 2 * Margin, 0), std::max(ClientHeight() - 2 * Margin, 0));
  for (TButton* b : {BPoner, BNoPoner, BVerCambios, BPonerDesplazadas, BSalvarEstado})
    b->SetBounds(buttons, b->Top(), b->Width(), b->Height());
}

TFormInforme::~TFormInforme() {
  DoDestroy();
  DestroyComponents();
}

void TFormInforme::FormActivate(TComponent*) {
  ListBox->Items().BeginUpdate();
  // Activation can happen more than once, so the list is emptied first; otherwise the lines would
  // be added again.
  ListBox->Items().Clear();
  for (const std::string& line : Lines) ListBox->Items().Add(line);
  ListBox->Items().EndUpdate();
  // Refusing and saving the state stay possible. Nothing in this form enables the three buttons
  // again.
  if (PlacementImpossible) {
    BPoner->SetEnabled(false);
    BVerCambios->SetEnabled(false);
    BPonerDesplazadas->SetEnabled(false);
  }
  CollectDisplacedAssignments();
  // A -1 in the first entry means that the list is empty: with nothing displaced there is nothing
  // to place again.
  if (DisplacedAssignments[0] == -1) BPonerDesplazadas->SetEnabled(false);
}

// The view offers the same three answers; any other ending is "not put".
void TFormInforme::BVerCambiosClick(TComponent*) {
  TFormVerCambios view(this);
  TranslateForm(&view);
  // Tag 1 selects the report mode of the view. It must be set before ShowModal, because the view
  // reads it on activation.
  view.Tag = 1;
  const int result = view.ShowModal();
  SetModalResult(result == mrOk || result == mrYes ? result : mrCancel);
}

void TFormInforme::BSalvarEstadoClick(TComponent* Sender) {
  // Saving leaves the modal result alone, so the report stays open for an answer.
  if (MainForm) MainForm->MSalvarestadoactualClick(Sender);
}

// The button's modal result is the whole answer.
void TFormInforme::BPonerDesplazadasClick(TComponent*) {}
