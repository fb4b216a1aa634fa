/*
 * Edits one cell layout: ten sample elements inside a blue band stand for its ten item slots, and
 * their kind, position, size and font are what gets stored. The constructor picks the layout,
 * builds the controls and only then runs FormCreate, which fills them from the layout. An item
 * button arms a hidden element, a click in the band places it, and the size control selects it for
 * the font and delete handlers. BOKClick gathers the result back into the layout. An element's Tag
 * links it to its row in the item table, while the band's Tag decides whether the band can be
 * selected.
 */
#include "solution/window/form_conf_celda.h"

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/component_builder.h"
#include "storage/cell_layouts.h"
#include "storage/seams.h"

TFormConfCelda* FormConfCelda = nullptr;

namespace {

constexpr TColor BandColour = 0xF0CAA6;  // light blue
// The band's Tag at the start. SizeControl1TargetChanging refuses a target whose Tag is 0, so a
// nonzero value lets the band be selected and sized; 100 also lies outside the item kinds 1..20.
constexpr int BandTag = 100;

// A kind is the row index plus one, so "Hora" at index 16 is kind 17. The layout stores the code,
// not the kind, and codes are compared whole, which keeps "As4" and "As40" apart. The count 20 is
// repeated in CellItemKind, BuildItemButtons, LoadCellLayout and SelectedItem, which must change
// together with the table.
const TCellItemKind ItemKinds[20] = {
    {"Pref", "PREF", "BPreferencias", "Preferencias"},
    {"As4", "ASIG", "BAbrevAsig", "Asignatura (Abrev)"},
    {"As8", "ASIGNAT", "BAbrevLargaAsig", "Asignatura (Abrev. larga)"},
    {"As40", "ASIGNATURA", "BNombreAsig", "Asignatura (nombre)"},
    {"Pr4", "PROF", "BAbrevProf", "Profesor (Abrev)"},
    {"Pr40", "NOMBRE PROFESOR", "BNombreProf", "Profesor (Nombre)"},
    {"Dep", "DEPARTAMENTO", "BDepartamento", "Departamento"},
    {"Gr", "GRUPO", "BGrupoInterno", "Grupo (Nombre interno)"},
    {"Tur", "TUR", "BTurno", "Turno"},
    {"Niv", "NIV", "BNivel", "Nivel"},
    {"Cur", "CUR", "BCurso", "Curso"},
    {"Gru", "GRU", "BGrupo", "Grupo"},
    {"Au4", "AULA", "BAbrevAula", "Aula (Abrev)"},
    {"Au40", "NOMBRE AULA", "BNombreAula", "Aula (Nombre)"},
    {"Edif", "EDIFICIO", "BEdificio", "Edificio"},
    {"Con", "CONEXION", "BConexion", "Conexión"},
    {"Hora", "HORA DE INICIO", "BHoraInicio", "Hora de inicio"},
    {"Dura", "DURACION DE LA SESION", "BDuracion", "Duración de la sesión"},
    {"NAI", "NUMERO DE ALUMNOS", "BNumAlum", "Número de alumnos"},
    {"DG", "DESCRIPCIÓN DEL GRUPO", "BDescripGrup", "Descripción del grupo"},
};

// The view word of each timetable page for the caption.
struct TViewWord {
  // Compared exactly with the name ActivePage returns.
  const char* page;
  const char* key;
  const char* word;
};
const TViewWord ViewWords[] = {{"TabProfe", "SProfe", "Profesor"},   {"TabGrupo", "SGrupo", "Grupo"},
                               {"TabAula", "SAula", "Aula"},         {"TabProfes", "SProfes", "Profesores"},
                               {"TabGrupos", "SGrupos", "Grupos"}, {"TabAulas", "SAulas", "Aulas"}};

// Gives an empty name when there is no solution window. That matches no page, so TeacherPage is
// then false and the caption gets no view word.
std::string ActivePage() { return MarcoSoluc ? MarcoSoluc->ActivePageName() : ""; }

bool TeacherPage() { return ActivePage() == "TabProfe" || ActivePage() == "TabProfes"; }

}  // namespace

// Kind 1 gives row 0 and kind 20 gives row 19, while 0 and 21 give null. BOKClick relies on this
// to pass over elements whose Tag is 0.
const TCellItemKind* CellItemKind(int kind) { return kind >= 1 && kind <= 20 ? &ItemKinds[kind - 1] : nullptr; }

// New creation order: the components, then FormCreate.
TFormConfCelda::TFormConfCelda(TComponent* owner) : TForm(owner) {
  // Must be set before DoCreate, since FormCreate and LoadCellLayout read it. When it is null, the
  // delete, default and OK handlers return without writing.
  Layout = MarcoSoluc ? MarcoSoluc->CurrentLayout() : nullptr;
  // The index is the distance from the start of CellLayouts, so the layout must be an element of
  // that array: a pointer to CellLayouts[2] gives 2. LayoutFont needs it because the fonts are
  // reached through the main form by index.
  LayoutIndex = Layout ? static_cast<int>(Layout - CellLayouts) : 0;
  BuildComponents();
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  DoCreate();
}

// Creates everything except the ten elements, which LoadCellLayout adds afterwards from the
// layout.
void TFormConfCelda::BuildComponents() {
  Name = "FormConfCelda";
  SetCaption(SourceText("Configuración de celda de"));
  HelpContext = 1074;
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(680);
  SetClientHeight(536);
  Draw3D1 = MakeControl<TGradientPanel>(this, this, "Draw3D1", 0, 0, 680, 536);
  Draw3D1->SetAlign(alClient);
  Draw3D1->StartColor = 0xFFF8F0;
  Draw3D1->EndColor = 0xE0C8B0;
  // A click on the background drops a placement that still waits for its point.
  Draw3D1->OnClick = [this](TComponent* s) { FormClick(s); };
  ScrollBox1 = MakeControl<TScrollBox>(this, Draw3D1, "ScrollBox1", 8, 8, 664, 70);
  PanelCelda = MakeControl<TPanel>(this, ScrollBox1, "PanelCelda", 8, 8, 153, 25);
  PanelCelda->Tag = BandTag;
  PanelCelda->SetColor(BandColour);
  PanelCelda->SetBevelOuter(bvNone);
  PanelCelda->OnMouseDown = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    PanelCeldaMouseDown(s, b, sh, x, y);
  };
  LExplicacion = MakeControl<TLabel>(this, Draw3D1, "LExplicacion", 8, 84, 664, 80,
                                     "Pulsar en los botones para seleccionar un elemento.\n"
                                     "A continuación hacer click en la banda azul para situar el elemento.\n"
                                     "Los elementos se pueden cambiar de posición y redimensionar.\n"
                                     "Se pueden usar un máximo de 10.\n"
                                     "La banda azul indica el tamaño de cada línea de una celda.\n"
                                     "También se puede redimensionar.");
  BuildItemButtons();
  SizeControl1 = new TSizeControl(this);
  SizeControl1->Name = "SizeControl1";
  // The band is a sizing target itself: the size the user gives it becomes the layout's column
  // width and line height on OK.
  SizeControl1->RegisterControl(PanelCelda);
  SizeControl1->OnTargetChanging = [this](TComponent* s, TControl* t, bool& allow) {
    SizeControl1TargetChanging(s, t, allow);
  };
  SizeControl1->OnTargetChanged = [this](TComponent* s) { SizeControl1TargetChanged(s); };
  BFuente = MakeControl<TButton>(this, Draw3D1, "BFuente", 352, 172, 96, 25, "&Fuente");
  BFuente->OnClick = [this](TComponent* s) { BFuente0Click(s); };
  FontCombo = MakeControl<TFontNameCombo>(this, Draw3D1, "FontCombo", 352, 204, 240, 22);
  FontCombo->OnChange = [this](TComponent* s) { FontComboChange(s); };
  FontSizeCombo = MakeControl<TFontSizeCombo>(this, Draw3D1, "FontSizeCombo", 600, 204, 72, 22);
  FontSizeCombo->Items().Assign({"8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48",
                                 "72"});
  FontSizeCombo->OnChange = [this](TComponent* s) { FontSizeComboChange(s); };
  BBorrar = MakeControl<TButton>(this, Draw3D1, "BBorrar", 352, 234, 136, 25, "&Borrar elemento");
  BBorrar->OnClick = [this](TComponent* s) { BBorrarClick(s); };
  BDefecto = MakeControl<TButton>(this, Draw3D1, "BDefecto", 352, 264, 220, 25, "&Volver a valores por defecto");
  BDefecto->OnClick = [this](TComponent* s) { BDefectoClick(s); };
  BuildOptions();
  BOK = MakeModalButton<TButton>(this, Draw3D1, "BOK", 496, 500, 84, 27, "&OK", mrOk);
  BOK->SetDefault(true);
  BOK->OnClick = [this](TComponent* s) { BOKClick(s); };
  BCancelar = MakeModalButton<TButton>(this, Draw3D1, "BCancelar", 588, 500, 84, 27, "&Cancelar", mrCancel);
  BCancelar->Cancel = true;
  FontDialog1 = new TFontDialog(this);
  FontDialog1->Name = "FontDialog1";
  // Only a starting value; both handlers that open the dialog first assign the font being edited.
  FontDialog1->Font.SetName("Arial");
}

void TFormConfCelda::BuildItemButtons() {
  fcButtonGroup1 = MakeControl<TToggleButtonGroup>(this, Draw3D1, "fcButtonGroup1", 8, 172, 336, 300);
  fcButtonGroup1->SetColumns(2);
  for (int kind = 1; kind <= 20; ++kind) {
    const TCellItemKind& k = ItemKinds[kind - 1];
    TToggleShapeButton* button = fcButtonGroup1->AddButton(this, k.Button, SourceText(k.Caption));
    button->Tag = kind;
    button->SetColor(0xF4EEE8);
    button->OnClick = [this](TComponent* s) { ItemButtonClick(s); };
  }
}

void TFormConfCelda::BuildOptions() {
  Panel1 = MakeControl<TPanel>(this, Draw3D1, "Panel1", 352, 296, 320, 192);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->OnClick = [this](TComponent* s) { FormClick(s); };
  LNLin = MakeControl<TLabel>(this, Panel1, "LNLin", 8, 12, 130, 16, "Número de líneas:");
  SpinNLin = MakeControl<TSpinEdit>(this, Panel1, "SpinNLin", 150, 8, 56, 22);
  LDesde = MakeControl<TLabel>(this, Panel1, "LDesde", 8, 40, 130, 16, "Mostrar desde hora:");
  SpinDesde = MakeControl<TSpinEdit>(this, Panel1, "SpinDesde", 150, 36, 56, 22);
  LHasta = MakeControl<TLabel>(this, Panel1, "LHasta", 8, 68, 130, 16, "hasta hora:");
  SpinHasta = MakeControl<TSpinEdit>(this, Panel1, "SpinHasta", 150, 64, 56, 22);
  const auto box = [this](const char* name, int top, const char* caption) {
    return MakeControl<TCheckBox>(this, Panel1, name, 8, top, 304, 18, caption);
  };
  CBColor = box("CBColor", 94, "Ver en color");
  CBRepEnCadaCelda = box("CBRepEnCadaCelda", 114, "Escribir en todas las celdas (en sesiones múltiples)");
  CBAcumularGrupos = box("CBAcumularGrupos", 134, "Acumular grupos en una sola línea");
  // Edited in the print selection; loaded and written back all the same.
  CBLineas = box("CBLineas", 134, "Dibujar líneas");
  CBBorrador = box("CBBorrador", 134, "Borrador");
  CBListaProf = box("CBListaProf", 134, "Añadir lista de profesores");
  CBComentarios = box("CBComentarios", 134, "Añadir comentarios");
  CBUnoSolo = box("CBUnoSolo", 134, "Un solo horario en cada hoja");
  // All five sit on the same row as CBAcumularGrupos, at 134, so none of them can be shown beside
  // it without being moved.
  for (TCheckBox* hidden : {CBLineas, CBBorrador, CBListaProf, CBComentarios, CBUnoSolo}) hidden->Hide();
  BFuenteTextos = MakeControl<TButton>(this, Panel1, "BFuenteTextos", 8, 158, 304, 25, "&Fuente de los demás textos");
  BFuenteTextos->OnClick = [this](TComponent* s) { BFuenteTextosClick(s); };
}

// Slots 0..9 are the items' fonts, and OtherFontIndex is the font of the remaining texts. The
// result is a reference, so Assign on it changes the stored font directly. Without a main form
// every slot gives the same static font, which belongs to no layout.
TFont& TFormConfCelda::LayoutFont(int slot) {
  static TFont none;
  return MainForm ? MainForm->CellLayoutFont(LayoutIndex, slot) : none;
}

void TFormConfCelda::FormCreate(TComponent*) {
  Pending = -1;
  LoadCellLayout(true);
  CBAcumularGrupos->Hide();
  if (!Layout) return;
  SpinNLin->SetMinValue(1);
  SpinNLin->SetMaxValue(10);
  SpinNLin->SetValue(Layout->Lines);
  for (TSpinEdit* spin : {SpinDesde, SpinHasta}) {
    spin->SetMinValue(1);
    // The upper limit is at least 1, so an HourCount of 0 gives the range 1..1 and not one that
    // ends below its start.
    spin->SetMaxValue(std::max(HourCount, 1));
  }
  SpinDesde->SetValue(Layout->FirstHour);
  SpinHasta->SetValue(Layout->LastHour);
  const std::pair<TCheckBox*, uint8_t> options[] = {
      {CBLineas, Layout->DrawLines},     {CBBorrador, Layout->Draft},
      {CBColor, Layout->InColour},       {CBListaProf, Layout->AddList},
      {CBComentarios, Layout->AddComments}, {CBUnoSolo, Layout->OnePerSheet},
      {CBAcumularGrupos, Layout->JoinGroups}, {CBRepEnCadaCelda, Layout->WriteInEveryCell}};
  for (const auto& [box, value] : options) box->SetChecked(value != 0);
  // No item is selected yet, so the combos start from the font of the button itself.
  FontCombo->SetFontName(BFuente->Font().Name());
  FontSizeCombo->SetSize(BFuente->Font().Size());
  if (TeacherPage()) CBListaProf->Hide();
}

// The caption names the view; built from the caption as first shown, so
// that activations after a dialog do not add the word again.
void TFormConfCelda::FormActivate(TComponent*) {
  if (baseCaption_.empty()) baseCaption_ = Caption();
  // With the page "TabGrupo" and the word "Grupo" the caption becomes "Configuración de celda de
  // Grupo". On a page outside the table it stays as it is.
  for (const TViewWord& v : ViewWords)
    if (ActivePage() == v.page) SetCaption(baseCaption_ + " " + LookupText(v.key, v.word, nullptr));
  if (TeacherPage()) CBAcumularGrupos->Show();
}

// Reads the layout into the band and the elements. FormCreate passes true to make the elements;
// BDefectoClick passes false and reuses them, so Tag, visibility and auto-size are reset first, or
// a slot that is now empty would go on showing its earlier item.
void TFormConfCelda::LoadCellLayout(bool create) {
  if (!Layout) return;
  // A width or height below 10 is replaced, so that the band stays large enough to grab: a stored
  // 0 by 0 gives 150 by 25, while a width of 80 is kept.
  PanelCelda->SetBounds(2, 2, Layout->ColumnWidth < 10 ? 150 : Layout->ColumnWidth,
                        Layout->LineHeight < 10 ? 25 : Layout->LineHeight);
  BFuenteTextos->SetFont(LayoutFont(OtherFontIndex));
  for (int k = 0; k < 10; ++k) {
    if (create) {
      Elements[k] = new TCellItemSample(this);
      SizeControl1->RegisterControl(Elements[k]);
    }
    TCellItemSample* e = Elements[k];
    e->SetParent(PanelCelda);
    e->Tag = 0;
    e->Hide();
    e->SetAutoSize(true);
    e->SetFont(LayoutFont(OtherFontIndex));
    e->SetBorderStyle(sbsSingle);
    e->SetColor(clWhite);
    e->ShowHint = true;
    // An empty code, "." or any other text outside the table matches no row. The Tag then stays 0
    // and the element stays hidden, free for ItemButtonClick.
    const std::string code = FieldText(Layout->ItemCodes[k]).c_str();
    for (int kind = 1; kind <= 20; ++kind)
      if (code == ItemKinds[kind - 1].Code) {
        e->Tag = kind;
        e->SetCaption(SourceText(ItemKinds[kind - 1].EditorText));
        e->SetHint(e->Caption());
      }
    e->SetFont(LayoutFont(k));
    // The layout keeps left, top, right and bottom, but SetBounds wants a width and a height: {10,
    // 4, 50, 20} becomes an element at 10, 4 that is 40 wide and 16 high.
    const int32_t* r = Layout->ItemRects[k];
    e->SetBounds(r[0], r[1], r[2] - r[0], r[3] - r[1]);
    if (e->Tag != 0) {
      e->Show();
      e->SetAutoSize(false);
    }
  }
  // The element selected before a reload may now be hidden or hold another item, so the selection
  // is dropped.
  SizeControl1->SetTarget(nullptr);
  PanelCelda->Invalidate();
}

// The first hidden element waits for a click into the band; with ten
// shown nothing more can be placed.
void TFormConfCelda::ItemButtonClick(TComponent* Sender) {
  const int kind = Sender->Tag;
  // Visibility, not the Tag, marks an element as taken. An armed element stays hidden until its
  // click, so pressing a second item button finds the same element and just relabels it.
  int k = 0;
  while (k < 10 && Elements[k]->Visible()) ++k;
  if (k == 10 || !CellItemKind(kind)) {
    FormClick(Sender);
    return;
  }
  TStaticText* e = Elements[k];
  e->Tag = kind;
  e->SetCaption(SourceText(ItemKinds[kind - 1].EditorText));
  e->SetHint(e->Caption());
  Pending = k;
  // With Tag 0 the size control may not select the band, which leaves the next click on it to
  // PanelCeldaMouseDown. FormClick lifts this again.
  PanelCelda->Tag = 0;
  SizeControl1->SetTarget(nullptr);
  SetCursor(crDrag);
}

void TFormConfCelda::PanelCeldaMouseDown(TComponent*, TMouseButton, TShiftState, int X, int Y) {
  if (Pending < 0) return;
  TStaticText* e = Elements[Pending];
  // The elements are children of the band, so the clicked point becomes the top left corner of the
  // item.
  e->SetBounds(X, Y, e->Width(), e->Height());
  e->SetAutoSize(true);
  e->Show();
  // Sets Pending back to -1, so it has to come after Pending has served as the index.
  FormClick(this);
  PanelCelda->SetFocus();
}

// Ends a placement waiting for its click.
void TFormConfCelda::FormClick(TComponent*) {
  Pending = -1;
  // Any nonzero value makes the band selectable again. SelectedItem looks only at the elements, so
  // the band is not mistaken for an item of kind 1.
  PanelCelda->Tag = 1;
  SetCursor(crDefault);
  fcButtonGroup1->ReleaseAll();
}

TStaticText* TFormConfCelda::SelectedItem() const {
  // The test for null matters when no elements were made: a null element would otherwise equal an
  // empty target.
  for (TStaticText* e : Elements)
    if (e && e == SizeControl1->Target() && e->Tag >= 1 && e->Tag <= 20) return e;
  return nullptr;
}

void TFormConfCelda::SizeControl1TargetChanging(TComponent*, TControl* Target, bool& Allow) {
  // Having no target must be allowed, or a selection could not be cleared. Tag 0 bars unused
  // elements, and also the band while a placement waits.
  Allow = !Target || Target->Tag != 0;
}

// An item selected gets the font controls and "Borrar"; the band, or
// nothing, does not.
void TFormConfCelda::SizeControl1TargetChanged(TComponent*) {
  TStaticText* item = SelectedItem();
  for (TControl* c : std::initializer_list<TControl*>{BFuente, FontCombo, FontSizeCombo, BBorrar})
    c->SetEnabled(item != nullptr);
  if (!item) return;
  FontDialog1->Font.Assign(item->Font());
  ShowFontOf(*item);
}

void TFormConfCelda::ShowFontOf(const TControl& item) {
  FontCombo->SetFontName(item.Font().Name());
  FontSizeCombo->SetSize(item.Font().Size());
}

void TFormConfCelda::FontComboChange(TComponent*) {
  // An empty name is ignored. The change reaches only the element; BOKClick copies its font to the
  // layout.
  if (TStaticText* item = SelectedItem(); item && !FontCombo->Text().empty()) {
    item->Font().SetName(FontCombo->Text());
    SizeControl1->Refit();
  }
}

// A size that is not a whole number above 0 changes nothing.
void TFormConfCelda::FontSizeComboChange(TComponent*) {
  if (TStaticText* item = SelectedItem(); item && FontSizeCombo->Size() > 0) {
    item->Font().SetSize(FontSizeCombo->Size());
    SizeControl1->Refit();
  }
}

void TFormConfCelda::BFuente0Click(TComponent*) {
  TStaticText* item = SelectedItem();
  if (!item) return;
  FontDialog1->Font.Assign(item->Font());
  // A cancelled dialog leaves the item's font alone. The combos are refreshed either way, so they
  // agree with the item.
  if (FontDialog1->Execute()) item->SetFont(FontDialog1->Font);
  SizeControl1->Refit();
  ShowFontOf(*item);
}

void TFormConfCelda::BFuenteTextosClick(TComponent*) {
  // The button's own font holds the choice while the dialog is open: LoadCellLayout sets it, and
  // BOKClick copies it to the slot OtherFontIndex.
  FontDialog1->Font.Assign(BFuenteTextos->Font());
  if (FontDialog1->Execute()) BFuenteTextos->SetFont(FontDialog1->Font);
}

void TFormConfCelda::BBorrarClick(TComponent*) {
  TStaticText* item = SelectedItem();
  if (!item || !Layout) return;
  item->Hide();
  // Element and slot share the index k here. "." is not a code in ItemKinds, so the next load
  // treats the slot as unused. Cancel does not bring the item back.
  for (int k = 0; k < 10; ++k)
    if (Elements[k] == item) CopyField(Layout->ItemCodes[k], sizeof Layout->ItemCodes[k], ".");
  SizeControl1->SetTarget(nullptr);
}

void TFormConfCelda::BDefectoClick(TComponent*) {
  if (!Layout) return;
  // The layout is reset first, because the reload takes the band and the elements from it.
  SetDefaultCellLayout(LayoutIndex);
  LoadCellLayout(false);
}

// Writes the layout; the shown items fill slots 0..n-1 in element order,
// each with its rectangle and font, and the slots after them are emptied.
void TFormConfCelda::BOKClick(TComponent*) {
  if (!Layout) return;
  Layout->Lines = SpinNLin->IntValue();
  Layout->FirstHour = SpinDesde->IntValue();
  Layout->LastHour = SpinHasta->IntValue();
  Layout->LineHeight = PanelCelda->Height();
  Layout->ColumnWidth = PanelCelda->Width();
  // The pairs hold references to the layout's bytes, so assigning `field` below writes the layout
  // although the pairs are const. The list in FormCreate holds copies of the same options, and a
  // new option belongs in both.
  const std::pair<uint8_t&, TCheckBox*> options[] = {
      {Layout->DrawLines, CBLineas},     {Layout->Draft, CBBorrador},
      {Layout->InColour, CBColor},       {Layout->AddList, CBListaProf},
      {Layout->AddComments, CBComentarios}, {Layout->OnePerSheet, CBUnoSolo},
      {Layout->JoinGroups, CBAcumularGrupos}, {Layout->WriteInEveryCell, CBRepEnCadaCelda}};
  for (const auto& [field, box] : options) field = box->Checked() ? 1 : 0;
  // Comes before the slots are filled, because the emptied slots at the end are given this font.
  LayoutFont(OtherFontIndex).Assign(BFuenteTextos->Font());
  int n = 0;
  // Closes the gaps: if only elements 0, 2 and 5 are shown, they go to slots 0, 1 and 2, and slots
  // 3..9 are emptied. An element that was armed but not placed is still hidden and is left out.
  for (TStaticText* e : Elements) {
    if (!e->Visible() || !CellItemKind(e->Tag)) continue;
    CopyField(Layout->ItemCodes[n], sizeof Layout->ItemCodes[n], ItemKinds[e->Tag - 1].Code);
    const TRect r = e->BoundsRect();
    // The same order, left, top, right, bottom, that LoadCellLayout turns back into a width and a
    // height.
    const int32_t rect[4] = {r.Left, r.Top, r.Right, r.Bottom};
    std::copy(std::begin(rect), std::end(rect), Layout->ItemRects[n]);
    LayoutFont(n).Assign(e->Font());
    ++n;
  }
  for (; n < 10; ++n) {
    Layout->ItemCodes[n][0] = '\0';
    LayoutFont(n).Assign(LayoutFont(OtherFontIndex));
  }
}
