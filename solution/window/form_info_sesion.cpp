// The panel's components, as its form resource would make them.
#include "solution/window/form_info_sesion.h"

#include <string>

#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/component_builder.h"
#include "solution/cell_texts.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/window_command.h"
#include "storage/data_module.h"

namespace {

// TColor keeps blue in its high byte and red in its low one, the reverse of the usual RGB order.
constexpr TColor Blue = 0xFF0000;
constexpr TColor Red = 0x0000FF;
constexpr int FieldHeight = 22;
constexpr int ButtonWidth = 74;
constexpr int ButtonHeight = 26;

TLabel* MakeValue(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  return MakeValueLabel(owner, parent, name, left, top, width, Red);
}

}  // namespace

TFormInfoSesion::TFormInfoSesion(TComponent* owner) : TForm(owner) {
  Name = "FormInfoSesion";
  SetCaption(SourceText("Información de la sesión"));
  HelpContext = 6004;
  SetBounds(0, 0, 248, 640);
  BuildComponents();
}

TFormInfoSesion::~TFormInfoSesion() {
  // The focus leaving a panel that goes writes nothing.
  OnDeactivate = nullptr;
  // Runs while the child controls still exist; DestroyComponents removes them afterwards.
  DoDestroy();
  DestroyComponents();
  // Only a global that still points at this panel is cleared. From then on SessionPanel() answers
  // null and MakeSessionPanel() can make a new panel.
  if (FormInfoSesion == this) FormInfoSesion = nullptr;
}

void TFormInfoSesion::BuildComponents() {
  OnDeactivate = [this](TComponent* sender) { FormDeactivate(sender); };
  Panel2 = MakeControl<TPanel>(this, this, "Panel2", 0, 0, 248, 74);
  Panel2->SetAlign(alTop);
  Panel2->SetBevelOuter(bvLowered);
  labHoras = MakeControl<TLabel>(this, Panel2, "labHoras", 6, 4, 236, 66);
  // With automatic sizing off, the label keeps its 236 by 66 box and a long summary wraps inside
  // it.
  labHoras->SetAutoSize(false);
  labHoras->SetWordWrap(true);
  labHoras->Font().SetName("Arial");
  labHoras->Font().SetColor(Blue);
  // The bottom strip is made before the page control because the latter is aligned to the client
  // area and takes what the two strips leave: 640 - 74 - 66 = 500.
  BuildBottom();
  PageControl = MakeControl<TPageControl>(this, this, "PageControl", 0, 74, 248, 500);
  PageControl->SetAlign(alClient);
  BuildSessionTab();
  BuildFreeTextTab();
  // Chosen last, when both pages and the two strips exist, since the page's OnShow calls
  // ShowSessionInfo, which needs the finished controls.
  PageControl->SetActivePage(TabSesion);
}

// The handler is passed as a member pointer and called through the captured panel, so the button
// must not outlive the panel that owns it.
TShapeButton* TFormInfoSesion::MakeButton(TWinControl* parent, const char* name, int left, int top,
                                          const char* caption, const char* hint,
                                          void (TFormInfoSesion::*handler)(TComponent*)) {
  auto* button = MakeControl<TShapeButton>(this, parent, name, left, top, ButtonWidth, ButtonHeight, caption);
  button->SetHint(SourceText(hint));
  // Each button is a command of the window the panel serves.
  button->OnClick = [this, handler](TComponent* sender) {
    // The window is looked up at each click, not when the button is built, so the command belongs
    // to the window active at that moment. The object has to stay a named local: it is made before
    // the handler runs and destroyed after it returns.
    const TWindowCommand command(ActiveSolutionWindow());
    (this->*handler)(sender);
  };
  return button;
}

void TFormInfoSesion::BuildSessionTab() {
  TabSesion = MakeControl<TTabSheet>(this, PageControl, "TabSesion", 0, 0, 240, 470, "Sesión");
  // The chained assignment gives both events the same handler, so the page is refreshed when it is
  // shown and also when the focus enters it.
  TabSesion->OnShow = TabSesion->OnEnter = [this](TComponent*) { ShowSessionInfo(); };
  TWinControl* tab = TabSesion;
  BuildDescription(this, tab, {4, 6, 18, 50, 70, 124, 108, -1, Red});
  LConex = MakeControl<TLabel>(this, tab, "LConex", 4, 78, 44, 16, "Conex:");
  labConex = MakeValue(this, tab, "labConex", 50, 78, 40);
  LConFlex = MakeControl<TLabel>(this, tab, "LConFlex", 100, 78, 70, 16, "Conex. flex:");
  labConexFlex = MakeValue(this, tab, "labConexFlex", 172, 78, 60);
  labses = MakeStaticText(this, tab, "labses", 4, 98, 228);
  labdh = MakeStaticText(this, tab, "labdh", 4, 116, 228);
  BuildReassignFields(this, tab, {4, 138, 100, 156, 74, 77});
  // ReassignChange tells teacher, group and room apart by comparing the sender with these three
  // fields. It ignores changes made while fillingFields_ is set, so filling the fields from code
  // does not count as typing.
  for (TLookupComboDlg* field : {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib})
    field->OnChange = [this](TComponent* sender) { ReassignChange(sender); };
  // Buttons stand three to a row at 4, 81 and 158, which is the width of 74 plus a gap of 3. Rows
  // are 30 apart, the height of 26 plus 4. The free text page follows the same pattern.
  BLimpiar = MakeButton(tab, "BLimpiar", 4, 188, "&Limpiar", "Limpiar  sesiones actual y editada",
                        &TFormInfoSesion::BLimpiarClick);
  BBuscaSesion = MakeButton(tab, "BBuscaSesion", 81, 188, "&Buscar", "Buscar sesión", &TFormInfoSesion::BBuscaSesionClick);
  BDisgregar = MakeButton(tab, "BDisgregar", 158, 188, "&Disgregar", "Disgregar sesión  múltiple",
                          &TFormInfoSesion::BDisgregarClick);
  BCopiar = MakeButton(tab, "BCopiar", 4, 218, "&Copiar", "Copiar sesión", &TFormInfoSesion::BCopiarClick);
  BQuitar = MakeButton(tab, "BQuitar", 81, 218, "&Quitar", "Quitar/Cortar sesión actual", &TFormInfoSesion::BQuitarClick);
  BPoner = MakeButton(tab, "BPoner", 158, 218, "&Poner", "Poner/Pegar sesión actual", &TFormInfoSesion::BPonerClick);
  LDistribucion = MakeControl<TLabel>(this, tab, "LDistribucion", 4, 252, 228, 16, "Distribución de las sesiones");
  DGConex = MakeControl<TDrawGrid>(this, tab, "DGConex", 4, 270, 228, 170);
  // Without fixed columns or rows, the first column and row hold ordinary cells that can be
  // selected. The ten by ten set below is a starting size: at 14 pixels a cell and 2 a line it
  // takes 160 each way, which fits in 228 by 170 without scrolling.
  DGConex->SetFixedCols(0);
  DGConex->SetFixedRows(0);
  DGConex->SetDefaultColWidth(14);
  DGConex->SetDefaultRowHeight(14);
  DGConex->SetColCount(10);
  DGConex->SetRowCount(10);
  DGConex->SetGridLineWidth(2);
  DGConex->SetScrollBars(sbBoth);
  DGConex->Font().SetName("Arial");
  DGConex->Font().SetHeight(-9);
  DGConex->OnDrawCell = [this](TComponent* s, int c, int r, TRect rect, TGridDrawState state) {
    DGConexDrawCell(s, c, r, rect, state);
  };
  DGConex->OnSelectCell = [this](TComponent* s, int c, int r, bool& can) { DGConexSelectCell(s, c, r, can); };
  // Runs the handler of "Copiar" directly, without the TWindowCommand that MakeButton puts round a
  // click.
  DGConex->OnDblClick = [this](TComponent* s) { BCopiarClick(s); };
}

void TFormInfoSesion::BuildFreeTextTab() {
  TabTextoLibre = MakeControl<TTabSheet>(this, PageControl, "TabTextoLibre", 0, 0, 240, 470, "Texto libre");
  TabTextoLibre->OnShow = TabTextoLibre->OnEnter = [this](TComponent*) { ShowFreeText(); };
  TWinControl* tab = TabTextoLibre;
  static const char* const numbers[] = {"1", "2", "3", "4", "5"};
  static const char* const labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  static const char* const fields[] = {"DBLookupComboDlgTexto1", "DBLookupComboDlgTexto2", "DBLookupComboDlgTexto3",
                                       "DBLookupComboDlgTexto4", "DBLookupComboDlgTexto5"};
  for (int i = 0; i < 5; ++i) {
    // The five lines start at 8, 36, 64, 92 and 120. Each number label sits 3 pixels lower than
    // its field, to stand level with the text.
    const int top = 8 + i * 28;
    LTexto[i] = MakeControl<TLabel>(this, tab, labels[i], 6, top + 3, 10, 16, numbers[i]);
    DBLookupComboDlgTexto[i] = MakeControl<TDBLookupCombo>(this, tab, fields[i], 20, top, 212, FieldHeight);
    // Without a data module the field gets no lookup table, so the panel can still be built.
    DBLookupComboDlgTexto[i]->LookupTable = DataMod ? DataMod->TablaTextosCelda : nullptr;
    DBLookupComboDlgTexto[i]->LookupField = "TEXTO";
    // The same limit at which StoreFreeTextLines cuts the text, so what is typed is not shortened
    // when stored.
    DBLookupComboDlgTexto[i]->SetMaxLength(FreeTextLineLength);
    // The tag carries the index of the line, 0 to 4. TextoExit has one handler for all five fields
    // and reads the line from here.
    DBLookupComboDlgTexto[i]->Tag = i;
    DBLookupComboDlgTexto[i]->OnExit = [this](TComponent* sender) { TextoExit(sender); };
    DBLookupComboDlgTexto[i]->OnDropDown = [this](TComponent* sender) { TextoDropDown(sender); };
  }
  BuildTextTargets(this, tab, {6, 152, 172, 28, 60, 70, 100});
  BCopiarTexto = MakeButton(tab, "BCopiarTexto", 4, 264, "&Copiar", "Copiar sesión", &TFormInfoSesion::BCopiarTextoClick);
  BQuitarTexto = MakeButton(tab, "BQuitarTexto", 81, 264, "&Quitar", "Quitar texto actual",
                            &TFormInfoSesion::BQuitarTextoClick);
  BPonerTexto = MakeButton(tab, "BPonerTexto", 158, 264, "&Poner", "Poner/Pegar texto", &TFormInfoSesion::BPonerTextoClick);
  BLimpiarTexto = MakeButton(tab, "BLimpiarTexto", 4, 294, "&Limpiar", "Limpiar textos actual y editado",
                             &TFormInfoSesion::BLimpiarTextoClick);
}

void TFormInfoSesion::BuildBottom() {
  Panel3 = MakeControl<TPanel>(this, this, "Panel3", 0, 574, 248, 66);
  Panel3->SetAlign(alBottom);
  Panel3->SetBevelOuter(bvLowered);
  LTitSesEditada = MakeControl<TLabel>(this, Panel3, "LTitSesEditada", 6, 6, 150, 16, "Sesión almacenada");
  LTitSesEditada->Font().SetStyle(fsBold);
  BEditar = MakeButton(Panel3, "BEditar", 168, 4, "&Editar", "Copiar a sesión editada", &TFormInfoSesion::BEditarClick);
  // Replaces the 74 by 26 size that MakeButton gives. The smaller button ends at 26, just above
  // the text of the stored selection, which starts at 28.
  BEditar->SetBounds(168, 4, 70, 22);
  LSesEditada = MakeControl<TLabel>(this, Panel3, "LSesEditada", 6, 28, 236, 34, "Asig  Prof Grupo Aula Conex Día Hora");
  LSesEditada->SetAutoSize(false);
  LSesEditada->SetWordWrap(true);
}

// The cast yields null both for a null global and for a form of another class, so callers need to
// test only the result.
TFormInfoSesion* SessionPanel() { return dynamic_cast<TFormInfoSesion*>(FormInfoSesion); }

bool SessionPanelKeepsItsLesson() {
  TFormInfoSesion* panel = SessionPanel();
  // The order matters: RefuseLeavingLesson can show a message and move the focus to a field, so it
  // is asked only of a panel that exists and is visible.
  return panel && panel->Visible() && panel->RefuseLeavingLesson();
}

TFormInfoSesion* MakeSessionPanel() {
  if (TFormInfoSesion* panel = SessionPanel()) return panel;
  auto* panel = new TFormInfoSesion(MainForm);
  // Set only after the constructor has returned, so SessionPanel() does not hand out a panel that
  // is still being built.
  FormInfoSesion = panel;
  return panel;
}
