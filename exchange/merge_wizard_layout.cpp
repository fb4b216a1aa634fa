// The merge wizard's components, in the manner of a form resource.
#include "exchange/merge_wizard.h"
#include "platform/forms/component_builder.h"

namespace {

// Background of the form itself.
constexpr TColor WizardColour = 14013696;
// The pages, the bar and the button row are all measured from this width.
constexpr int WizardWidth = 507;
// Pages and button bar share this height: 244 - 44 leaves 200 for a page.
constexpr int WizardHeight = 244;
constexpr int BarHeight = 44;
constexpr int ButtonWidth = 78;
constexpr int ButtonHeight = 26;
// Given both to the form and to BAyuda, whose click handler reads it from the button.
constexpr int HelpContextMerge = 10004;

// Automatic sizing is off, so the label keeps the given box and longer text wraps inside it
// instead of widening over its neighbours.
TLabel* TextLabel(TForm* form, TWinControl* page, const char* name, int left, int top, int width, int height,
             const char* caption, TColor colour = clNavy) {
  TLabel* label = MakeControl<TLabel>(form, page, name, left, top, width, height, caption);
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->Font().SetName("Arial");
  label->Font().SetColor(colour);
  return label;
}

// A bold maroon heading, one line of 18 pixels high.
TLabel* Head(TForm* form, TWinControl* page, const char* name, int left, int top, int width, const char* caption) {
  TLabel* label = TextLabel(form, page, name, left, top, width, 18, caption, clMaroon);
  label->Font().SetStyle(fsBold);
  return label;
}

// Shows "----" until RunStep2 fills it in. Wrapping is off, so a long file name stays on its one
// line.
TLabel* Value(TForm* form, TWinControl* page, const char* name, int left, int top, int width) {
  TLabel* label = TextLabel(form, page, name, left, top, width, 18, "----", clBlack);
  label->SetWordWrap(false);
  return label;
}

// Pages are made hidden, all in the same place above the bar; ShowStep shows the current one and
// lets it fill the free area.
TGradientPanel* Page(TForm* form, const char* name) {
  auto* page = MakeControl<TGradientPanel>(form, form, name, 0, 0, WizardWidth, WizardHeight - BarHeight);
  page->SetBevelOuter(bvNone);
  page->SetVisible(false);
  return page;
}

TShapeButton* Button(TForm* form, TWinControl* parent, const char* name, int left, int top, const char* caption) {
  return MakeControl<TShapeButton>(form, parent, name, left, top, ButtonWidth, ButtonHeight, caption);
}

}  // namespace

// Runs once, from the constructor, and sets every control pointer of the class. Within a page the
// controls are placed by fixed pixel positions, so a changed size or text must be checked against
// its neighbours.
void TFormAsistenteFundirHorarios::BuildComponents() {
  Name = "FormAsistenteFundirHorarios";
  SetCaption(SourceText("Asistente para combinar horarios"));
  HelpContext = HelpContextMerge;
  // Without a border there is no caption bar: LTitulo shows the title instead, and BCerrar closes
  // the form.
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetColor(WizardColour);
  SetBounds(0, 0, WizardWidth, WizardHeight);

  Draw3D1 = Page(this, "Draw3D1");
  LTexto11 = Head(this, Draw3D1, "LTexto11", 20, 14, 467, "Seleccione los horarios que quiere combinar");
  LTexto12 = TextLabel(this, Draw3D1, "LTexto12", 20, 40, 467, 48,
                  "Los horarios deben haber sido confeccionados con Tesselar P6 o versiones posteriores. Si han "
                  "sido realizados con alguna versión anterior,  pueden ser cargados y salvados de  nuevo con "
                  "esta vesión.");
  BHorario1 = Button(this, Draw3D1, "BHorario1", 20, 100, "&Horario &1");
  BHorario2 = Button(this, Draw3D1, "BHorario2", 20, 140, "&Horario &2");
  // These two start empty and later hold the full paths, which steps 2 and 3 read back from the
  // captions. Shortening the text for display here would break the opening of the files.
  LHorario11 = TextLabel(this, Draw3D1, "LHorario11", 110, 104, 377, 18, "", clBlack);
  LHorario12 = TextLabel(this, Draw3D1, "LHorario12", 110, 144, 377, 18, "", clBlack);

  // Page 2 is a small table: names at 20, hours at 290 and starts at 380, with the first file in
  // the row at 94 and the second at 122.
  Draw3D2 = Page(this, "Draw3D2");
  LTexto21 = TextLabel(this, Draw3D2, "LTexto21", 20, 8, 467, 32,
                  "Compruebe o modifique las horas de comienzo. Tenga en cuenta que se perderán  las horas por "
                  "encima de la nº 20.");
  LTexto22 = TextLabel(this, Draw3D2, "LTexto22", 20, 42, 467, 18,
                  "Si coinciden conexiones en los dos horarios, se cambiarán los números de las del segundo .");
  LHorario = Head(this, Draw3D2, "LHorario", 20, 70, 240, "Horario");
  LHoras = Head(this, Draw3D2, "LHoras", 290, 70, 70, "Horas");
  LComienzo = Head(this, Draw3D2, "LComienzo", 380, 70, 90, "Comienzo");
  LHorario21 = Value(this, Draw3D2, "LHorario21", 20, 94, 260);
  LnHoras1 = Value(this, Draw3D2, "LnHoras1", 290, 94, 60);
  // The edit box is 22 pixels high against the labels' 18, so it starts 4 pixels above its row.
  EdCom1 = MakeControl<TEdit>(this, Draw3D2, "EdCom1", 380, 90, 60, 22);
  LHorario22 = Value(this, Draw3D2, "LHorario22", 20, 122, 260);
  LnHoras2 = Value(this, Draw3D2, "LnHoras2", 290, 122, 60);
  EdCom2 = MakeControl<TEdit>(this, Draw3D2, "EdCom2", 380, 118, 60, 22);
  LHorComb = Head(this, Draw3D2, "LHorComb", 20, 172, 240, "Horario combinado");
  LComienzoHorComb = Head(this, Draw3D2, "LComienzoHorComb", 290, 148, 80, "Comienzo");
  LFinalHorComb = Head(this, Draw3D2, "LFinalHorComb", 380, 148, 80, "Final");
  // Start and end of the combined day, refreshed by EdComChange whenever either start is edited.
  LComHor = Value(this, Draw3D2, "LComHor", 290, 172, 60);
  LFinHor = Value(this, Draw3D2, "LFinHor", 380, 172, 60);

  Draw3D3 = Page(this, "Draw3D3");
  // The only text on this page, seen while RunStep3 merges; the wizard closes afterwards.
  LTexto3 = Head(this, Draw3D3, "LTexto3", 20, 90, 467, "Combinando horarios");
  LTexto3->SetAlignment(taCenter);

  Draw3Dbajo = MakeControl<TGradientPanel>(this, this, "Draw3Dbajo", 0, WizardHeight - BarHeight, WizardWidth,
                                           BarHeight);
  // Aligned to the bottom, the bar keeps its strip, and the current page, aligned to the client
  // area, takes the rest.
  Draw3Dbajo->SetAlign(alBottom);
  Draw3Dbajo->SetBevelOuter(bvNone);
  // (44 - 26) / 2 = 9 pixels above and below the buttons.
  const int top = (BarHeight - ButtonHeight) / 2;
  // Four buttons with 6 pixels after each: 507 - 4 * 84 - 4 = 167. They start at 167, 251, 335 and
  // 419, and the last ends at 497, 10 pixels from the edge.
  const int left = WizardWidth - 4 * (ButtonWidth + 6) - 4;
  LTitulo = Head(this, Draw3Dbajo, "LTitulo", 8, 6, left - 12, "Asistente para combinar horarios");
  // Head gives 18 pixels of height, too little here: the title is only 155 wide and needs room to
  // wrap onto a second line.
  LTitulo->SetBounds(8, 4, left - 12, 36);
  LTitulo->Font().SetColor(clNavy);
  BAnterior = Button(this, Draw3Dbajo, "BAnterior", left, top, "&Anterior");
  BSiguiente = Button(this, Draw3Dbajo, "BSiguiente", left + ButtonWidth + 6, top, "&Siguiente");
  BAyuda = Button(this, Draw3Dbajo, "BAyuda", left + 2 * (ButtonWidth + 6), top, "A&yuda");
  BAyuda->HelpContext = HelpContextMerge;
  BCerrar = Button(this, Draw3Dbajo, "BCerrar", left + 3 * (ButtonWidth + 6), top, "&Cerrar");

  // Owned by the form, which frees it.
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->Name = "OpenDialog1";
  OpenDialog1->Title = SourceText("Seleccionar archivo");
  OpenDialog1->Filter = SourceText("Archivos Mirtal (*.dat)|*.dat");
  OpenDialog1->DefaultExt = "dat";

  // The handlers are attached last, when every control exists. EdComChange writes to LComHor and
  // LFinHor, so a change event during the building would otherwise meet pointers not yet set.
  BAnterior->OnClick = [this](TComponent* s) { BAnteriorClick(s); };
  BSiguiente->OnClick = [this](TComponent* s) { BSiguienteClick(s); };
  BAyuda->OnClick = [this](TComponent* s) { BAyudaClick(s); };
  BCerrar->OnClick = [this](TComponent* s) { BCerrarClick(s); };
  BHorario1->OnClick = [this](TComponent* s) { BHorario1Click(s); };
  // The same handler as BHorario1; it tells the two apart by the sender's name.
  BHorario2->OnClick = [this](TComponent* s) { BHorario1Click(s); };
  EdCom1->OnChange = [this](TComponent* s) { EdComChange(s); };
  EdCom2->OnChange = [this](TComponent* s) { EdComChange(s); };
}
