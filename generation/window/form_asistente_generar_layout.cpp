// The components of the generation wizard, in the manner of a form
// resource: names, parents, places, captions and handlers.
#include "generation/window/form_asistente_generar.h"
#include "platform/forms/component_builder.h"

namespace {

constexpr int WizardWidth = 507;
constexpr int WizardHeight = 247;
// The pages get the height above this panel: 247 - 44 = 203.
constexpr int ButtonPanelHeight = 44;
constexpr int OptionLeft = 24;
constexpr int OptionWidth = 470;
constexpr int OptionHeight = 21;
constexpr TColor PageTopColour = 0xFFF8F0;
constexpr TColor PageBottomColour = 0xE8C8A0;

// Both pages get the same bounds and start hidden; ShowStep hides the two and then the step's own
// method aligns and shows one.
TGradientPanel* MakePage(TForm* form, const char* name) {
  TGradientPanel* page =
      MakeControl<TGradientPanel>(form, form, name, 0, 0, WizardWidth, WizardHeight - ButtonPanelHeight);
  page->StartColor = PageTopColour;
  page->EndColor = PageBottomColour;
  page->SetBevelOuter(bvNone);
  page->SetVisible(false);
  return page;
}

// An option's place is top + row * pitch. With the defaults row 7 starts at 14 + 7 * 23 = 175 and
// ends at 196, inside the page's 203. A further row would not fit without a smaller pitch.
TRadioButton* MakeOption(TForm* form, TWinControl* page, const char* name, int row, const char* caption,
                         int top = 14, int pitch = 23) {
  TRadioButton* option =
      MakeControl<TRadioButton>(form, page, name, OptionLeft, top + row * pitch, OptionWidth, OptionHeight, caption);
  // The option is painted in one flat colour, taken from the top of the page's gradient.
  option->SetColor(PageTopColour);
  return option;
}

// The callers step left by 76, which leaves 4 between buttons 72 wide; the last one, at 428, ends
// at 500 of 507.
TButton* MakeButton(TForm* form, TWinControl* panel, const char* name, int left, const char* caption) {
  return MakeControl<TButton>(form, panel, name, left, 10, 72, 26, caption);
}

}  // namespace

// The components exist before the activation handler is set, because FormActivate reads the
// options' captions. The global points to the newest wizard, and the destructor clears it only if
// it still points to the one being destroyed.
TFormAsistenteGenerar::TFormAsistenteGenerar(TComponent* owner) : TForm(owner) {
  BuildComponents();
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  FormAsistenteGenerar = this;
}

void TFormAsistenteGenerar::BuildComponents() {
  Name = "FormAsistenteGenerar";
  SetCaption(SourceText("Asistente para generar horarios"));
  HelpContext = 10046;
  // Without a border there is no title bar, so LTitulo shows the title and BCerrar does the
  // closing.
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, WizardWidth, WizardHeight);
  // The panel is the parent of the title and the buttons, so it has to be made before them.
  PanelBotones = MakeControl<TPanel>(this, this, "PanelBotones", 0, WizardHeight - ButtonPanelHeight, WizardWidth,
                                     ButtonPanelHeight);
  PanelBotones->SetAlign(alBottom);
  LTitulo = MakeControl<TLabel>(this, PanelBotones, "LTitulo", 10, 14, 190, 18, "Asistente para generar horarios");
  LTitulo->Font().SetStyle(fsBold);
  BAnterior = MakeButton(this, PanelBotones, "BAnterior", 200, "&Anterior");
  BSiguiente = MakeButton(this, PanelBotones, "BSiguiente", 276, "&Siguiente");
  BSiguiente->SetDefault(true);
  BAyuda = MakeControl<TBitBtn>(this, PanelBotones, "BAyuda", 352, 10, 72, 26);
  BAyuda->SetKind(bkHelp);
  // The caption is set after the kind so that this text is the one that stays.
  BAyuda->SetCaption(SourceText("A&yuda"));
  BAyuda->HelpContext = 10046;
  BCerrar = MakeButton(this, PanelBotones, "BCerrar", 428, "&Cerrar");
  BAnterior->OnClick = [this](TComponent* s) { BAnteriorClick(s); };
  BSiguiente->OnClick = [this](TComponent* s) { BSiguienteClick(s); };
  BAyuda->OnClick = [this](TComponent* s) { BAyudaClick(s); };
  BCerrar->OnClick = [this](TComponent* s) { BCerrarClick(s); };
  BuildModesPage();
  BuildStrengthPage();
}

// The eight options share one parent, so checking one clears the others. CheckEnabledMode and
// FormActivate list them in this same order without RBPonerTodas; a new option has to be added
// there and in StartGeneration too.
void TFormAsistenteGenerar::BuildModesPage() {
  Draw3D1 = MakePage(this, "Draw3D1");
  RBPonerTodas = MakeOption(this, Draw3D1, "RBPonerTodas", 0, "Poner todas las sesiones.");
  RBPonerNoColocadas = MakeOption(this, Draw3D1, "RBPonerNoColocadas", 1, "Poner las sesiones no colocadas.");
  RBPonerEditada = MakeOption(this, Draw3D1, "RBPonerEditada", 2, "Poner sesión editada.");
  RBPonerActual =
      MakeOption(this, Draw3D1, "RBPonerActual", 3, "Poner sesión actual (de lista de no colocadas)");
  RBMoverNoCondic =
      MakeOption(this, Draw3D1, "RBMoverNoCondic", 4, "Mover las sesiones que no cumplen las condiciones.");
  RBMoverMarcadas = MakeOption(this, Draw3D1, "RBMoverMarcadas", 5, "Mover las sesiones marcadas.");
  RBMoverEditada = MakeOption(this, Draw3D1, "RBMoverEditada", 6, "Mover sesión editada.");
  RBMoverActual = MakeOption(this, Draw3D1, "RBMoverActual", 7, "Mover sesión actual.");
  // This is the choice unless the Tag preselects another; ShowModesPage moves it on when no
  // session is unplaced.
  RBPonerNoColocadas->SetChecked(true);
}

// These options have their own page as parent, so their choice is independent of the mode. With
// top 24 and pitch 30 the last row ends at 24 + 3 * 30 + 21 = 135, clear of the check box at 160.
void TFormAsistenteGenerar::BuildStrengthPage() {
  Draw3D2 = MakePage(this, "Draw3D2");
  RBPrueba = MakeOption(this, Draw3D2, "RBPrueba", 0,
                        "Hacer un generación rápida para comprobar incompatibilidades.", 24, 30);
  RBMedia1 = MakeOption(this, Draw3D2, "RBMedia1", 1, "Generar a potencia media y condiciones normales.", 24, 30);
  RBMedia2 = MakeOption(this, Draw3D2, "RBMedia2", 2, "Generar a potencia media y condiciones fuertes.", 24, 30);
  RBAlta = MakeOption(this, Draw3D2, "RBAlta", 3, "Generar a potencia alta y condiciones fuertes.", 24, 30);
  // ShowStrengthPage falls back on this same option when the quick test is not offered.
  RBMedia1->SetChecked(true);
  CBMostrarCambios = MakeControl<TCheckBox>(this, Draw3D2, "CBMostrarCambios", OptionLeft, 160, 200,
                                            OptionHeight, "Mostrar cambios.");
  // The box stands low on the page, so it takes the gradient's bottom colour.
  CBMostrarCambios->SetColor(PageBottomColour);
}
