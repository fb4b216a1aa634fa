// The components of the generation window, in the manner of a form
// resource: names, parents, places, captions and handlers.
#include "generation/window/form_generar.h"
#include "platform/forms/component_builder.h"
#include "platform/text/cp1252.h"

namespace {

constexpr TColor WindowColour = 0xF7EFE6;  // a pale blue-grey
constexpr TColor BannerColour = 0x6B3A1F;  // dark blue
constexpr TColor MiniGridColour = 14008331;

TLabel* MakeLabel(TWinControl* parent, TComponent* owner, const char* name, int left, int top, int width,
              const char* caption = "", bool bold = false) {
  TLabel* label = MakeControl<TLabel>(owner, parent, name, left, top, width, 16, caption);
  label->SetAutoSize(false);
  if (bold) label->Font().SetStyle(fsBold);
  return label;
}

TSpinEdit* Spin(TWinControl* parent, TComponent* owner, const char* name, int left, int top) {
  TSpinEdit* spin = MakeControl<TSpinEdit>(owner, parent, name, left, top, 56, 22);
  spin->SetMinValue(0);
  spin->SetMaxValue(1000);
  spin->Increment = 1;
  return spin;
}

}  // namespace

void TFormGenerar::BuildComponents() {
  Name = "FormGenerar";
  SetCaption("Generar");
  HelpContext = 1043;
  SetBorderStyle(bsNone);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 714, 540);
  SetColor(WindowColour);
  PanelTitulo = MakeControl<TGradientPanel>(this, this, "PanelTitulo", 0, 0, 714, 34);
  PanelTitulo->StartColor = 0x8B5A2B;
  PanelTitulo->EndColor = 0xE0B080;
  PanelTitulo->Vertical = false;
  PanelTitulo->SetBevelOuter(bvNone);
  LTitulo = MakeLabel(PanelTitulo, this, "LTitulo", 14, 8, 400, "Generación del horario", true);
  LTitulo->Font().SetSize(11);
  LTitulo->Font().SetColor(clWhite);
  BuildImages();
  BuildConditionArea();
  BuildTimeArea();
  BuildProgressArea();
  BuildButtons();
  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->SetInterval(1000);
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this](TComponent* s) { Timer1Timer(s); };
  // The automatic restart runs from here, so that Timer1 keeps ticking
  // (and the per-session limit keeps acting) during the restarted run.
  TimerReanudar = new TTimer(this);
  TimerReanudar->Name = "TimerReanudar";
  TimerReanudar->SetInterval(1);
  TimerReanudar->SetEnabled(false);
  TimerReanudar->OnTimer = [this](TComponent*) {
    TimerReanudar->SetEnabled(false);
    BGenerarClick(this);
  };
}

void TFormGenerar::BuildConditionArea() {
  GBCondiciones = MakeControl<TGroupBox>(this, this, "GBCondiciones", 12, 44, 330, 226, "Condiciones");
  TreeCondiciones = MakeControl<TCheckTree>(this, GBCondiciones, "TreeCondiciones", 10, 20, 240, 177);
  TreeCondiciones->Images = ImageList;
  TreeCondiciones->OnToggleCheckbox = [this](TComponent* s, TCheckTreeNode* n) {
    TreeCondicionesToggleCheckbox(s, n);
  };
  const char* names[] = {"labPond", "labAlter", "labContig", "labPrefer", "labProhib"};
  TLabel** labels[] = {&labPond, &labAlter, &labContig, &labPrefer, &labProhib};
  for (int i = 0; i < 5; ++i) {
    *labels[i] = MakeLabel(GBCondiciones, this, names[i], 258, 24 + i * 18, 64);
    (*labels[i])->Font().SetColor(BannerColour);
  }
  LCombEncontradas = MakeLabel(GBCondiciones, this, "LCombEncontradas", 10, 203, 170, "Combinaciones encontradas:");
  labCombEncontradas = MakeLabel(GBCondiciones, this, "labCombEncontradas", 182, 203, 60, "", true);

  LPotencia = MakeLabel(this, this, "LPotencia", 22, 282, 60, "Potencia:", true);
  labPot = MakeLabel(this, this, "labPot", 84, 282, 40);
  labPot->Font().SetColor(BannerColour);
  TrackBarPotencia = MakeControl<TTrackBar>(this, this, "TrackBarPotencia", 128, 276, 210, 26);
  TrackBarPotencia->SetMin(1);
  TrackBarPotencia->SetMax(6);
  TrackBarPotencia->SetPosition(2);
  LEscalaPotencia = MakeLabel(this, this, "LEscalaPotencia", 128, 302, 214,
                          "  1        2        3       4        5        6 ");
}

void TFormGenerar::BuildTimeArea() {
  LTiempoMaxSesion = MakeLabel(this, this, "LTiempoMaxSesion", 22, 330, 250, "Tiempo máximo por sesión (en minutos):");
  EdTiempoMaxSesion = Spin(this, this, "EdTiempoMaxSesion", 276, 326);
  LSinLimite = MakeLabel(this, this, "LSinLimite", 22, 348, 250, "( 0 - Sin límite de tiempo)");
  LSinLimite->Font().SetColor(clGray);
  LTiempoParada = MakeLabel(this, this, "LTiempoParada", 22, 376, 250, "Tiempo de parada (en segundos):");
  EdTiempoParada = Spin(this, this, "EdTiempoParada", 276, 372);
  EdTiempoParada->SetValue(10);

  CBGenAvanzada = MakeControl<TCheckBox>(this, this, "CBGenAvanzada", 22, 408, 150, 20, "Generación avanzada");
  CBGenAvanzada->OnClick = [this](TComponent* s) { CBGenAvanzadaClick(s); };
  BConfGenAv = MakeControl<TButton>(this, this, "BConfGenAv", 176, 406, 166, 24, "Modificar &configuraciones");
  BConfGenAv->OnClick = [this](TComponent* s) { BConfGenAvClick(s); };
  DataSourceConfGen = new TDataSource(this);
  DataSourceConfGen->Name = "DataSourceConfGen";
  wwDBEditConfGen = MakeControl<TDBMemo>(this, this, "wwDBEditConfGen", 22, 436, 320, 50);
  wwDBEditConfGen->SetReadOnly(true);
  wwDBEditConfGen->SetWordWrap(true);
  wwDBEditConfGen->SetDataSource(DataSourceConfGen);
  wwDBEditConfGen->SetDataField("DESCRIP");
  wwDBNavigatorConfGen = MakeControl<TDBNavigator>(this, this, "wwDBNavigatorConfGen", 22, 490, 120, 24);
  wwDBNavigatorConfGen->SetVisibleButtons(NavMoveButtons);
  wwDBNavigatorConfGen->SetDataSource(DataSourceConfGen);
}

void TFormGenerar::BuildProgressArea() {
  LTiempoTotal = MakeLabel(this, this, "LTiempoTotal", 362, 48, 160, "Tiempo total", true);
  OvcClockTotal = MakeControl<TElapsedClock>(this, this, "OvcClockTotal", 362, 66, 150, 26);
  LTiempoSesion = MakeLabel(this, this, "LTiempoSesion", 538, 48, 160, "Tiempo sesión actual", true);
  OvcClockSesion = MakeControl<TElapsedClock>(this, this, "OvcClockSesion", 538, 66, 150, 26);
  for (TElapsedClock* clock : {OvcClockTotal, OvcClockSesion}) {
    clock->SetColor(clWhite);
    clock->Font().SetSize(12);
    clock->Font().SetStyle(fsBold);
  }

  PanelProgreso = MakeControl<TPanel>(this, this, "PanelProgreso", 362, 104, 326, 104);
  PanelProgreso->SetBevelOuter(bvLowered);
  LSesiones = MakeLabel(PanelProgreso, this, "LSesiones", 10, 8, 90, "SESIONES:", true);
  LTotal = MakeLabel(PanelProgreso, this, "LTotal", 24, 28, 80, "Total:");
  labTotSes = MakeLabel(PanelProgreso, this, "labTotSes", 110, 28, 60, "", true);
  LActual = MakeLabel(PanelProgreso, this, "LActual", 24, 46, 80, "Actual:");
  labActSes = MakeLabel(PanelProgreso, this, "labActSes", 110, 46, 60, "", true);
  LSinColocar = MakeLabel(PanelProgreso, this, "LSinColocar", 24, 64, 80, "Sin colocar:");
  labSinColSes = MakeLabel(PanelProgreso, this, "labSinColSes", 110, 64, 60, "", true);
  labSinColSes->Font().SetColor(clMaroon);
  LMemoria = MakeLabel(PanelProgreso, this, "LMemoria", 180, 28, 130, "Memoria ocupada:");
  labMemDisp = MakeLabel(PanelProgreso, this, "labMemDisp", 180, 46, 130, "", true);

  PanelTexto = MakeControl<TPanel>(this, this, "PanelTexto", 362, 216, 326, 96);
  PanelTexto->SetBevelOuter(bvLowered);
  PanelTexto->SetColor(BannerColour);
  labTextoGen = MakeControl<TLabel>(this, PanelTexto, "labTextoGen", 4, 4, 318, 88);
  labTextoGen->SetAutoSize(false);
  labTextoGen->SetWordWrap(true);
  labTextoGen->SetAlignment(taCenter);
  labTextoGen->SetLayout(tlCenter);
  labTextoGen->Font().SetName("Arial");
  labTextoGen->Font().SetHeight(-16);
  labTextoGen->Font().SetColor(clWhite);

  PanelCuadritos = MakeControl<TPanel>(this, this, "PanelCuadritos", 418, 322, 214, 145);
  PanelCuadritos->SetBevelOuter(bvLowered);
  PanelCuadritos->SetColor(MiniGridColour);
  DGCuadritos = MakeControl<TDrawGrid>(this, PanelCuadritos, "DGCuadritos", 2, 2, 210, 141);
  DGCuadritos->SetFixedCols(0);
  DGCuadritos->SetFixedRows(0);
  DGCuadritos->SetScrollBars(sbNone);
  DGCuadritos->SetGridLineWidth(0);
  DGCuadritos->SetColor(MiniGridColour);
  DGCuadritos->DefaultDrawing = false;
  DGCuadritos->TabStop = false;
  DGCuadritos->OnDrawCell = [this](TComponent* s, int c, int r, TRect rect, TGridDrawState st) {
    DGCuadritosDrawCell(s, c, r, rect, st);
  };
}

void TFormGenerar::BuildButtons() {
  struct {
    TImageButton** button;
    const char* name;
    const char* caption;
    int left;
  } buttons[] = {{&BGenerar, "BGenerar", "&Generar", 362},
                 {&BParar, "BParar", "&Parar", 362},
                 {&BSigSes, "BSigSes", "S&altar Sesión", 448},
                 {&BSalir, "BSalir", "&Salir", 606}};
  for (auto& b : buttons) {
    *b.button = MakeControl<TImageButton>(this, this, b.name, b.left, 484, 82, 40, b.caption);
    (*b.button)->Font().SetStyle(fsBold);
  }
  BSalir->ModalResult = mrCancel;
  BSalir->Cancel = true;
  BGenerar->OnClick = [this](TComponent* s) { BGenerarClick(s); };
  BParar->OnClick = [this](TComponent* s) { BPararClick(s); };
  BSigSes->OnClick = [this](TComponent* s) { BSigSesClick(s); };
  BSalir->OnClick = [this](TComponent* s) { BSalirClick(s); };
}

// Images of the condition settings: 0 "No", 1 "Si", 2 "Obligatoria",
// 3 to 6 the places of heavily weighted subjects; 5 and 6 are also the
// strongest alternation levels.
void TFormGenerar::BuildImages() {
  ImageList = new TImageList(this);
  ImageList->Name = "ImageList";
  const TColor colours[] = {0x808080, 0x00A000, 0x0000C0, 0xC08000, 0x00A0E0, 0xA000A0, 0x404040};
  for (TColor colour : colours) {
    TBitmap image(16, 16);
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 16, 16});
    canvas.Brush.Color = colour;
    canvas.Pen.Color = 0x303030;
    canvas.Ellipse(2, 2, 14, 14);
    ImageList->Add(image);
  }
}
