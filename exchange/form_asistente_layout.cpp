// The wizards' components, in the manner of a form resource.
#include "exchange/form_asistente.h"
#include "platform/forms/component_builder.h"

namespace {

constexpr TColor WizardColour = 0xFFFF71;  // red 113, green 255, blue 255
constexpr int BarHeight = 50;
constexpr int ButtonWidth = 84;
constexpr int ButtonHeight = 28;

TShapeButton* MakeButton(TForm* form, TWinControl* bar, const char* name, int left, const char* caption) {
  return MakeControl<TShapeButton>(form, bar, name, left, (BarHeight - ButtonHeight) / 2, ButtonWidth,
                                   ButtonHeight, caption);
}

void Bold(TLabel* label, TColor colour) {
  label->Font().SetName("Arial");
  label->Font().SetStyle(fsBold);
  label->Font().SetColor(colour);
}

}  // namespace

void TFormAsistente::BuildComponents() {
  const int width = kind_.Width;
  const int height = kind_.Height;
  Name = kind_.Name;
  SetCaption(SourceText(kind_.Caption));
  HelpContext = kind_.HelpContext;
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetColor(WizardColour);
  SetBounds(0, 0, width, height);

  LTexto11 = MakeControl<TLabel>(this, this, "LTexto11", 24, 20, width - 48, 36, kind_.Instruction);
  LTexto11->SetAutoSize(false);
  LTexto11->SetWordWrap(true);
  Bold(LTexto11, clMaroon);
  RadioGroup1 = MakeControl<TRadioGroup>(this, this, "RadioGroup1", 12, 64, width - 24, height - BarHeight - 76,
                                         "Seleccione su programa de gestión de centros");
  RadioGroup1->SetColumns(2);
  for (const TWizardItem& item : kind_.Items) RadioGroup1->Items().Add(SourceText(item.Caption));
  RadioGroup1->SetItemIndex(kind_.FirstItem);

  Draw3Dbajo = MakeControl<TGradientPanel>(this, this, "Draw3Dbajo", 0, height - BarHeight, width, BarHeight);
  Draw3Dbajo->SetAlign(alBottom);
  Draw3Dbajo->SetBevelOuter(bvNone);
  const int buttonsLeft = width - 4 * (ButtonWidth + 8);
  LTitulo = MakeControl<TLabel>(this, Draw3Dbajo, "LTitulo", 12, 16, buttonsLeft - 24, 18, kind_.Title);
  LTitulo->SetAutoSize(false);
  LTitulo->SetAlignment(taCenter);
  Bold(LTitulo, clNavy);
  BAnterior = MakeButton(this, Draw3Dbajo, "BAnterior", buttonsLeft, "&Anterior");
  BSiguiente = MakeButton(this, Draw3Dbajo, "BSiguiente", buttonsLeft + ButtonWidth + 8, "&Siguiente");
  BAyuda = MakeButton(this, Draw3Dbajo, "BAyuda", buttonsLeft + 2 * (ButtonWidth + 8), "A&yuda");
  BAyuda->HelpContext = kind_.HelpContext;
  BCerrar = MakeButton(this, Draw3Dbajo, "BCerrar", buttonsLeft + 3 * (ButtonWidth + 8), kind_.CloseCaption);
  BCerrar->ModalResult = mrCancel;

  BAnterior->OnClick = [this](TComponent* s) { BAnteriorClick(s); };
  BSiguiente->OnClick = [this](TComponent* s) { BSiguienteClick(s); };
  BAyuda->OnClick = [this](TComponent* s) { BAyudaClick(s); };
  BCerrar->OnClick = [this](TComponent* s) { BCerrarClick(s); };
  BCerrar->Cancel = kind_.ImportResult;
}
