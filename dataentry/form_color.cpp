/*
 * Edits three integers, BackColor, FontColor and FillStyle, and redraws the two samples as soon as
 * one of them changes. The handlers write the members directly, so these, and not the selections
 * in the controls, are the dialog's result. EditColours must set them before ShowModal, because
 * FormActivate fills the controls from them, and it copies them back only after OK.
 */
#include "dataentry/form_color.h"

#include <memory>

#include "kernel/text_lookup.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/component_builder.h"

// EditColours points this at the dialog it is running, and the destructor sets it back to null.
TFormColor* FormColor = nullptr;

namespace {

const std::vector<std::string> CustomColours = {
    "ffffff", "000000", "ff2020", "ff4040", "ff6060", "ff8080", "00ff00", "00df00", "00bf00",
    "009f00", "2020ff", "4040ff", "6060ff", "8080ff", "ffff00", "ffff40", "ffff80", "ffffc0",
    "00ffff", "40ffff", "80ffff", "c0ffff", "ff00ff", "ff40ff", "ff80ff", "ffc0ff"};

struct TStyleText {
  const char* key;
  const char* text;
};
// The position in this table is the FillStyle value: 0 is "Sólido", 6 is "Cruz", 7 is "Cruz
// diagonal". Reordering the rows would change the meaning of values already held by callers.
constexpr TStyleText StyleTexts[] = {
    {"SSolido", "Sólido"},       {"SLimpio", "Limpio"}, {"SHorizontal", "Horizontal"},
    {"SVertical", "Vertical"},   {"SDiagonal", "Diagonal"}, {"SDiagonalInv", "Diagonal inversa"},
    {"SCruz", "Cruz"},           {"SCruzDiagonal", "Cruz diagonal"}};

TColorList* MakeColourList(TFormColor* form, const char* name, int left) {
  auto* list = MakeControl<TColorList>(form, form, name, left, 30, 166, 130);
  list->SetCustomColors(CustomColours);
  list->SetGreyScaleStep(10);
  return list;
}

}  // namespace

TFormColor::TFormColor(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormColor", "Color de la asignatura en el horario", 0, 372, 330);
  LFondo = MakeControl<TLabel>(this, this, "LFondo", 12, 10, 100, 16, "Fondo");
  fcColorListFondo = MakeColourList(this, "fcColorListFondo", 12);
  fcColorListFondo->OnDblClick = [this](TComponent* s) { fcColorListFondoDblClick(s); };
  LLetra = MakeControl<TLabel>(this, this, "LLetra", 192, 10, 100, 16, "Letra");
  fcColorListLetra = MakeColourList(this, "fcColorListLetra", 192);
  fcColorListLetra->OnDblClick = [this](TComponent* s) { fcColorListLetraDblClick(s); };
  LEstilo = MakeControl<TLabel>(this, this, "LEstilo", 12, 172, 200, 16, "Estilo (Sólo al imprimir)");
  ComboBoxEstilo = MakeControl<TComboBox>(this, this, "ComboBoxEstilo", 12, 192, 166, 24);
  // Nothing can be typed into a drop-down list, so ItemIndex is a row of StyleTexts or -1.
  ComboBoxEstilo->SetStyle(csDropDownList);
  ComboBoxEstilo->OnChange = [this](TComponent* s) { ComboBoxEstiloChange(s); };
  BOtrosColores = MakeControl<TButton>(this, this, "BOtrosColores", 12, 230, 166, 28, "Otros Colores");
  BOtrosColores->OnClick = [this](TComponent* s) { BOtrosColoresClick(s); };
  PanelMuestra = MakeControl<TGroupBox>(this, this, "PanelMuestra", 192, 168, 166, 96, "Muestra");
  ShapeMuestra = MakeControl<TShape>(this, PanelMuestra, "ShapeMuestra", 10, 22, 70, 62);
  LabelMuestra = MakeControl<TLabel>(this, PanelMuestra, "LabelMuestra", 28, 45, 40, 16, "Texto");
  ShapeMuestraSolido = MakeControl<TShape>(this, PanelMuestra, "ShapeMuestraSolido", 86, 22, 70, 62);
  LabelMuestraSolido = MakeControl<TLabel>(this, PanelMuestra, "LabelMuestraSolido", 104, 45, 40, 16, "Texto");
  BOK = MakeControl<TBitBtn>(this, this, "BOK", 192, 284, 80, 30);
  // The OK kind closes the dialog with mrOk, the one result EditColours accepts.
  BOK->SetKind(bkOK);
  BCancelar = MakeControl<TBitBtn>(this, this, "BCancelar", 278, 284, 80, 30);
  BCancelar->SetKind(bkCancel);
  BCancelar->SetCaption("Cancelar");
  ColorDialog = new TColorDialog(this);
  ColorDialog->Name = "ColorDialog";
  // The values arrive after construction, so the controls are filled on activation and not here.
  OnActivate = [this](TComponent* s) { FormActivate(s); };
}

// Runs at each activation and reloads the controls from the members. Colours already taken by
// double click survive that; a colour merely selected in a list goes back to the member's.
void TFormColor::FormActivate(TComponent*) {
  ShowBackColour(ShapeMuestra, ShapeMuestraSolido, BackColor);
  ShowFontColour(LabelMuestra, LabelMuestraSolido, FontColor);
  ShowFillStyle(ShapeMuestra, ShapeMuestraSolido, FillStyle);
  fcColorListFondo->SetSelectedColor(static_cast<TColor>(BackColor));
  fcColorListLetra->SetSelectedColor(static_cast<TColor>(FontColor));
  const int style = FillStyle;  // clearing the list must not change it
  ComboBoxEstilo->Items().Clear();
  for (const TStyleText& s : StyleTexts) ComboBoxEstilo->Items().Add(LookupText(s.key, s.text, nullptr));
  ComboBoxEstilo->SetItemIndex(style);
}

TFormColor::~TFormColor() {
  if (FormColor == this) FormColor = nullptr;
}

// Only the double click takes the colour. Pressing OK after a single click returns the earlier
// one.
void TFormColor::fcColorListFondoDblClick(TComponent*) {
  BackColor = static_cast<int>(fcColorListFondo->SelectedColor());
  ShowBackColour(ShapeMuestra, ShapeMuestraSolido, BackColor);
}

void TFormColor::fcColorListLetraDblClick(TComponent*) {
  FontColor = static_cast<int>(fcColorListLetra->SelectedColor());
  ShowFontColour(LabelMuestra, LabelMuestraSolido, FontColor);
}

void TFormColor::ComboBoxEstiloChange(TComponent*) {
  if (ComboBoxEstilo->ItemIndex() < 0) return;  // the list being refilled
  FillStyle = ComboBoxEstilo->ItemIndex();
  ShowFillStyle(ShapeMuestra, ShapeMuestraSolido, FillStyle);
}

// Serves the background alone; the letter colour can come just from its list. Cancelling the
// colour dialog leaves BackColor and the samples as they were.
void TFormColor::BOtrosColoresClick(TComponent*) {
  ColorDialog->Color = static_cast<TColor>(BackColor);
  if (!ColorDialog->Execute()) return;
  BackColor = static_cast<int>(ColorDialog->Color);
  ShowBackColour(ShapeMuestra, ShapeMuestraSolido, BackColor);
}

bool EditColours(TComponent* owner, const std::string& caption, TColourSettings& values) {
  // The unique_ptr frees the dialog on both returns, so it does not wait for its owner to be
  // destroyed.
  const std::unique_ptr<TFormColor> dialog(new TFormColor(owner));
  FormColor = dialog.get();
  // Translation comes before SetCaption; the other way round it could replace the caller's
  // caption.
  TranslateForm(dialog.get());
  dialog->SetCaption(caption);
  dialog->BackColor = values.BackColor;
  dialog->FontColor = values.FontColor;
  dialog->FillStyle = values.FillStyle;
  if (dialog->ShowModal() != mrOk) return false;
  // The braces fill TColourSettings by position, so this order has to follow the order in which
  // its members are declared.
  values = {dialog->BackColor, dialog->FontColor, dialog->FillStyle};
  return true;
}
