// The tool bar, the panes, the status line and the dialogs of the main
// window, as its form resource would hold them.
#include "mainwindow/main_form.h"

#include "mainwindow/tool_icons.h"
#include "platform/dbcontrols/db_localisation.h"
#include "platform/forms/icon_theme.h"
#include "platform/text/cp1252.h"

namespace {

// A glyph of its own: a coloured tile with a short sign.
TBitmap Glyph(const std::string& sign, TColor color) {
  // Corners outside the rounded square keep this fill, a grey within one step of the tool panels'
  // 12961221 (0xC5C5C5), so the tile seems to sit directly on the bar.
  TBitmap b(28, 28);
  TCanvas& c = b.Canvas();
  c.Brush.Color = 0xC5C6C5;
  c.FillRect({0, 0, 28, 28});
  c.Pen.Color = clGray;
  c.Brush.Color = color;
  c.RoundRect(2, 2, 26, 26, 8, 8);
  c.Font.SetName("Arial");
  c.Font.SetSize(8);
  c.Font.SetStyle(fsBold);
  c.Font.SetColor(clWhite);
  // The brush must be solid for the rounded square above and clear from here on, or the text would
  // paint a box of its own behind the letters.
  c.Brush.Style = bsClear;
  // Half of the space left over goes on each side: a sign 12 pixels wide starts at (28 - 12) / 2 =
  // 8.
  c.TextOut((28 - c.TextWidth(sign)) / 2, (28 - c.TextHeight(sign)) / 2, sign);
  return b;
}

// Without the icon theme: the capitals of the hint on a tile.
TBitmap LetteredGlyph(const std::string& name, const std::string& hint) {
  std::string sign;
  // At most two plain capitals are taken: "Ver Datos y Solución" gives "VD", "Datos nuevos" just
  // "D". Accented capitals fall outside A to Z and are passed over.
  for (char c : hint)
    if (c >= 'A' && c <= 'Z' && sign.size() < 2) sign += c;
  // A hint without capitals lends its first two bytes instead; an empty hint leaves the tile
  // blank.
  if (sign.empty()) sign = hint.substr(0, 2);
  static const TColor colors[] = {0x8B4513, 0x2E8B57, 0x1E69D2, 0x800080, 0x6B8E23, 0x4682B4};
  // The length of the name picks the colour, so a button keeps its colour from run to run. Names
  // of equal length share one: SBLayout1 to SBLayout3 have 9 characters, 9 % 6 = 3, and all get
  // the fourth.
  return Glyph(sign, colors[name.size() % 6]);
}

// Makes one borderless section of the tool bar, owned by the form but shown inside parent. Callers
// pass as left the sum of the widths before it: 0, 76, 76 + 216 = 292, 292 + 440 = 732. Changing
// one width means moving the sections after it.
TPanel* NewToolPanel(TMainForm* form, TWinControl* parent, const std::string& name, int left,
                     int width) {
  auto* p = new TPanel(form);
  p->Name = name;
  p->SetParent(parent);
  p->SetBounds(left, 0, width, 38);
  p->SetAlign(alLeft);
  p->SetBevelOuter(bvNone);
  p->SetColor(12961221);
  return p;
}

}  // namespace

// Adds a 35-pixel button to the right of whatever the panel already holds, so the order of the
// calls is the order on screen. The form owns the button, and callers may ignore the returned
// pointer.
TSpeedButton* TMainForm::NewToolButton(TPanel* panel, const std::string& name,
                                       const std::string& hint, TNotifyEvent onClick) {
  auto* b = new TSpeedButton(this);
  b->Name = name;
  b->SetParent(panel);
  int left = 2;
  // The new button is already among the panel's controls and must be skipped. The first one lands
  // at 2, the next at 2 + 35 = 37, then 72.
  for (int i = 0; i < panel->ControlCount(); ++i)
    if (panel->Controls(i) != b) left = std::max(left, panel->Controls(i)->Left() + panel->Controls(i)->Width());
  b->SetBounds(left, 1, 35, 35);
  b->SetFlat(true);
  const std::string text = SourceText(hint);
  // The part before the bar is the short hint, the part after it the long one, which ShowHint
  // writes in the status line.
  b->SetHint(text + "|" + text);
  b->OnClick = std::move(onClick);
  // Name and hint are captured by value because the glyph function is kept by the button and may
  // run after the caller's strings are gone.
  b->SetGlyphSource([name, hint] {
    TBitmap glyph;
    if (!LoadThemeIcon(ToolIconName(name), 24, glyph)) glyph = LetteredGlyph(name, hint);
    return glyph;
  });
  return b;
}

// The bar has to exist before its sections, which take it as parent. Only the first section stays
// visible; the other three hide themselves once filled, matching the state ShowStartCommands
// restores.
void TMainForm::BuildToolBar() {
  SpeedBarInicio = new TPanel(this);
  SpeedBarInicio->Name = "SpeedBarInicio";
  SpeedBarInicio->SetParent(this);
  SpeedBarInicio->SetHeight(38);
  SpeedBarInicio->SetAlign(alTop);
  SpeedBarInicio->SetColor(12961221);
  SpeedBarInicio->SetBevelOuter(bvNone);
  BuildToolPanelOpen();
  BuildToolPanelSave();
  BuildToolPanelData();
  BuildToolPanelSolution();
}

void TMainForm::BuildToolPanelOpen() {
  PanelSBAbrir = NewToolPanel(this, SpeedBarInicio, "PanelSBAbrir", 0, 76);
  SpeedButton4 = NewToolButton(PanelSBAbrir, "SpeedButton4", "Datos nuevos",
                               [this](TComponent* s) { FileNew(s); });
  SpeedButton8 = NewToolButton(PanelSBAbrir, "SpeedButton8", "Abrir datos",
                               [this](TComponent* s) { FileOpen(s); });
}

// Six buttons end at 2 + 6 * 35 = 212, inside the width of 216; another one needs a wider panel
// and a shift of the later sections.
void TMainForm::BuildToolPanelSave() {
  PanelSBGuardar = NewToolPanel(this, SpeedBarInicio, "PanelSBGuardar", 76, 216);
  SpeedButton3 = NewToolButton(PanelSBGuardar, "SpeedButton3", "Salvar datos",
                               [this](TComponent* s) { MSalvarDatosClick(s); });
  SpeedButton5 = NewToolButton(PanelSBGuardar, "SpeedButton5", "Solución nueva",
                               [this](TComponent* s) { NuevaSolucClick(s); });
  SpeedButton9 = NewToolButton(PanelSBGuardar, "SpeedButton9", "Imprimir",
                               [this](TComponent* s) { FilePrint(s); });
  // One handler serves three buttons, and LayoutClick tells them apart by Sender->Name, so the
  // name strings below must stay in step with its comparisons.
  auto layout = [this](TComponent* s) { LayoutClick(s); };
  SBLayout1 = NewToolButton(PanelSBGuardar, "SBLayout1", "Ver Datos y Solución", layout);
  SBLayout2 = NewToolButton(PanelSBGuardar, "SBLayout2", "Ver solo Datos", layout);
  SBLayout3 = NewToolButton(PanelSBGuardar, "SBLayout3", "Ver solo Solución", layout);
  PanelSBGuardar->Hide();
}

void TMainForm::BuildToolPanelData() {
  PanelSBDatos = NewToolPanel(this, SpeedBarInicio, "PanelSBDatos", 292, 440);
  SpeedButtonCorta = NewToolButton(PanelSBDatos, "SpeedButtonCorta", "Cortar",
                                   [this](TComponent* s) { EditCut(s); });
  SpeedButtonCopia = NewToolButton(PanelSBDatos, "SpeedButtonCopia", "Copiar",
                                   [this](TComponent* s) { EditCopy(s); });
  SpeedButtonPega = NewToolButton(PanelSBDatos, "SpeedButtonPega", "Pegar",
                                  [this](TComponent* s) { EditPaste(s); });
  SpeedButtonBusca = NewToolButton(PanelSBDatos, "SpeedButtonBusca", "Buscar y/o reemplazar",
                                   [this](TComponent* s) { MBuscarClick(s); });
  SpeedButtonFiltro = NewToolButton(PanelSBDatos, "SpeedButtonFiltro", "Filtrar",
                                    [this](TComponent* s) { MFiltroClick(s); });
  // The five buttons end at 2 + 5 * 35 = 177, just before this box. Further buttons must be
  // created above this point, since NewToolButton would otherwise place them after the box.
  CBSincro = new TCheckBox(this);
  CBSincro->Name = "CBSincro";
  CBSincro->SetParent(PanelSBDatos);
  CBSincro->SetBounds(182, 10, 60, 17);
  CBSincro->SetCaption("Sincro");
  CBSincro->Font().SetStyle(fsBold);
  // The mark is set before the handler is attached: CBSincroClick would flip SyncEnabled and use
  // MSincro, and the menus are built later.
  CBSincro->SetChecked(true);
  CBSincro->OnClick = [this](TComponent* s) { CBSincroClick(s); };
  // The font and size boxes get their values in FormCreate, from GridFont, after the settings have
  // been read.
  OvcFontComboBox = new TFontNameCombo(this);
  OvcFontComboBox->Name = "OvcFontComboBox";
  OvcFontComboBox->SetParent(PanelSBDatos);
  OvcFontComboBox->SetBounds(246, 8, 140, 21);
  OvcFontComboBox->OnChange = [this](TComponent* s) { OvcFontComboBoxChange(s); };
  OvcComboSizeFontBox = new TFontSizeCombo(this);
  OvcComboSizeFontBox->Name = "OvcComboSizeFontBox";
  OvcComboSizeFontBox->SetParent(PanelSBDatos);
  OvcComboSizeFontBox->SetBounds(390, 8, 46, 21);
  OvcComboSizeFontBox->OnChange = [this](TComponent* s) { OvcComboSizeFontBoxChange(s); };
  PanelSBDatos->Hide();
}

void TMainForm::BuildToolPanelSolution() {
  PanelSBSoluc = NewToolPanel(this, SpeedBarInicio, "PanelSBSoluc", 732, 480);
  // Replaces the left alignment given by NewToolPanel, so this last section takes the rest of the
  // bar.
  PanelSBSoluc->SetAlign(alClient);
  struct TButtonSpec {
    const char* name;
    const char* hint;
    void (TMainForm::*handler)(TComponent*);
  };
  // The order here is the order on screen. Thirteen buttons end at 2 + 13 * 35 = 457.
  const TButtonSpec buttons[] = {
      {"SpeedButtonCopiar", "Copiar sesión", &TMainForm::SpeedButtonCopiarClick},
      {"SpeedButtonQuitar", "Quitar sesión (cortar)", &TMainForm::SpeedButtonQuitarClick},
      {"SpeedButtonPoner", "Poner sesión(Pegar)", &TMainForm::SpeedButtonPonerClick},
      {"SpeedButtonConfCelda", "Configurar celda", &TMainForm::ConfigurarceldaClick},
      {"SpeedButtonEditar", "Editar sesión", &TMainForm::SpeedButtonEditarClick},
      {"SpeedButtonFijar", "Fijar sesión", &TMainForm::SpeedButtonFijarClick},
      {"SpeedButtonfijartodo", "Fijar todo", &TMainForm::SpeedButtonfijartodoClick},
      {"SpeedButtonFijarhorario", "Fijar horario completo", &TMainForm::SpeedButtonFijarhorarioClick},
      {"SpeedButtonMarcar", "Marcar sesión", &TMainForm::SpeedButtonMarcarClick},
      {"SpeedButtonMarcartodo", "Marcar todo", &TMainForm::SpeedButtonMarcartodoClick},
      {"SpeedButtonPermutar", "Permutar", &TMainForm::SpeedButtonPermutarClick},
      {"SpeedButtonIntercambiar", "Intercambiar", &TMainForm::SpeedButtonIntercambiarClick},
      {"SpeedButtonCopiaClip", "Copiar horarios en el prortapapeles de Windows",
       &TMainForm::SpeedButtonCopiaClipClick}};
  for (const TButtonSpec& b : buttons) {
    // The member pointer is copied so that the click handler holds its own value; the table is
    // local and gone when this method returns.
    auto handler = b.handler;
    NewToolButton(PanelSBSoluc, b.name, b.hint, [this, handler](TComponent* s) { (this->*handler)(s); });
  }
  PanelSBSoluc->Hide();
}

// Builds two nested splits: PanelInfo at the right of the window against Panel1, and inside Panel1
// the solution pane below the data pane. The client-aligned panels take what the others leave. The
// sizes are only starting values, as FormCreate collapses PanelInfo and PanelSol to 5 pixels.
void TMainForm::BuildPanes() {
  PanelInfo = new TPanel(this);
  PanelInfo->Name = "PanelInfo";
  PanelInfo->SetParent(this);
  PanelInfo->SetBounds(1015, 38, 205, 400);
  PanelInfo->SetAlign(alRight);
  PanelInfo->SetColor(14734780);
  PanelInfo->SetBevelInner(bvRaised);
  SplitVert = new TSplitter(this);
  SplitVert->Name = "SplitVert";
  SplitVert->SetAlign(alRight);
  SplitVert->SetParent(this);
  // The splitter must touch the pane it resizes: 1009 + 6 = 1015, the left edge of PanelInfo.
  // SplitHor does the same above PanelSol, with 294 + 6 = 300.
  SplitVert->SetBounds(1009, 38, 6, 400);
  SplitVert->Beveled = true;
  SplitVert->OnMoved = [this](TComponent* s) { SplitVertMoved(s); };
  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->SetParent(this);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetAlign(alClient);
  PanelSol = new TPanel(this);
  PanelSol->Name = "PanelSol";
  PanelSol->SetParent(Panel1);
  PanelSol->SetBounds(0, 300, 800, 250);
  PanelSol->SetAlign(alBottom);
  PanelSol->SetColor(14734780);
  // Entering the solution pane makes the data window check its data first, through PanelSolEnter.
  PanelSol->OnEnter = [this](TComponent* s) { PanelSolEnter(s); };
  SplitHor = new TSplitter(this);
  SplitHor->Name = "SplitHor";
  SplitHor->SetAlign(alBottom);
  SplitHor->SetParent(Panel1);
  SplitHor->SetBounds(0, 294, 800, 6);
  SplitHor->OnMoved = [this](TComponent* s) { SplitHorMoved(s); };
  PanelDat = new TPanel(this);
  PanelDat->Name = "PanelDat";
  PanelDat->SetParent(Panel1);
  PanelDat->SetAlign(alClient);
  PanelDat->SetColor(14734780);
}

// The panels are addressed by index, so their order matters: ShowHint writes to panel 0, and the
// percent meter is placed in panel 1.
void TMainForm::BuildStatusLine() {
  StatusLine = new TStatusBar(this);
  StatusLine->Name = "StatusLine";
  StatusLine->SetParent(this);
  StatusLine->SetHeight(21);
  StatusLine->AddPanel()->SetWidth(250);
  StatusLine->AddPanel()->SetWidth(100);
  TStatusPanel* description = StatusLine->AddPanel();
  description->SetWidth(50);
  description->Font().SetStyle(fsBold);
  description->Font().SetColor(clRed);
  OvcMeter1 = new TPercentMeter(this);
  OvcMeter1->Name = "OvcMeter1";
  OvcMeter1->SetParent(StatusLine);
  StatusLine->PlaceInPanel(OvcMeter1, 1);
  OvcMeter1->UsedColor = clNavy;
}

void TMainForm::BuildDialogs() {
  OpenDialog = new TOpenDialog(this);
  OpenDialog->Name = "OpenDialog";
  // The extension is added to a file name typed without one; in the filter, the text before the
  // bar is shown and the pattern after it selects the files.
  OpenDialog->DefaultExt = "dat";
  OpenDialog->Filter = "Archivos de Mirtal|*.dat";
  SaveDialog = new TSaveDialog(this);
  SaveDialog->Name = "SaveDialog";
  SaveDialog->DefaultExt = "dat";
  SaveDialog->Filter = "Archivos de Mirtal|*.dat";
  FontDialog1 = new TFontDialog(this);
  FontDialog1->Name = "FontDialog1";
  wwIntl1 = new TDBLocalisation(this);
  wwIntl1->Name = "wwIntl1";
  wwIntl1->SetConnected(true);
}
