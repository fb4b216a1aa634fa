/*
 * Draws the timetables touched by one combination, a small grid for each teacher, group and room,
 * on three scrolling pages. The constructor builds the header and the pages first, because
 * Actualiza fills both. Actualiza throws the old grids away and creates new ones without a
 * position; FormResize then places them, on showing, on resizing and after each step to another
 * combination. The caller chooses between review and report through Tag, which is read on
 * activation. Grids and GridCaptions run in parallel, indexed by kind and then by position.
 */
#include "generation/window/form_ver_cambios.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "generation/combination_cells.h"
#include "generation/combinations.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "platform/forms/component_builder.h"

namespace {

constexpr int HeaderHeight = 30;
constexpr int ButtonWidth = 56;
constexpr int CaptionHeight = 16;
// The two modes are values of the form's Tag; the report dialog sets 1 before it shows this view.
constexpr int ReviewMode = 2;
constexpr int ReportMode = 1;
constexpr int AltoResult = 3;
// Equal to mrYes, the value that the report dialog tests for and passes on as its own result.
constexpr int PonerDesplazadasResult = 6;

// The parent is the header panel, so PanelCabecera must exist before this helper or the next two
// are called.
TLabel* MakeLabel(TFormVerCambios* form, const char* name, int left, int top, int width,
                  const char* caption = "") {
  TLabel* label = MakeControl<TLabel>(form, form->PanelCabecera, name, left, top, width, 14, caption);
  label->SetAutoSize(false);
  return label;
}

TShape* MakeSwatch(TFormVerCambios* form, const char* name, int left, TColor colour) {
  TShape* shape = MakeControl<TShape>(form, form->PanelCabecera, name, left, 8, 14, 14);
  shape->SetBrush({colour, bsSolid});
  return shape;
}

TButton* MakeButton(TFormVerCambios* form, const char* name, int left, int width, const char* caption,
                    int result) {
  return MakeModalButton<TButton>(form, form->PanelCabecera, name, left, 3, width, 24, caption, result);
}

// The tab is passed by reference so that the form's member is filled in here. The box's size of
// 100 by 100 does not last, since it is aligned to the whole page.
TScrollBox* MakePage(TFormVerCambios* form, TTabSheet*& tab, const char* tabName, const char* caption,
                     const char* boxName) {
  tab = new TTabSheet(form);
  tab->Name = tabName;
  tab->SetPageControl(form->PageControl1);
  tab->SetCaption(SourceText(caption));
  TScrollBox* box = MakeControl<TScrollBox>(form, tab, boxName, 0, 0, 100, 100);
  box->SetAlign(alClient);
  return box;
}

}  // namespace

TFormVerCambios::TFormVerCambios(TComponent* owner) : TForm(owner) {
  Name = "FormVerCambios";
  SetCaption("Cambios");
  HelpContext = 1065;
  SetBounds(0, 0, 800, 560);
  SetWindowState(wsMaximized);
  BuildHeader();
  BuildPages();
  // The handlers are connected after the build because FormResize uses PageControl1; the SetBounds
  // call above comes too early to reach it.
  OnShow = [this](TComponent* s) { FormShow(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnResize = [this](TComponent* s) { FormResize(s); };
  // Called directly once all controls exist. The grids it creates stay unplaced until FormShow.
  FormCreate(this);
}

TFormVerCambios::~TFormVerCambios() {
  DoDestroy();
  DestroyComponents();
}

void TFormVerCambios::BuildHeader() {
  PanelCabecera = MakeControl<TPanel>(this, this, "PanelCabecera", 0, 0, 800, HeaderHeight);
  PanelCabecera->SetAlign(alTop);
  PanelCabecera->SetBevelOuter(bvNone);
  Shape1 = MakeSwatch(this, "Shape1", 6, clAqua);
  LDestino = MakeLabel(this, "LDestino", 24, 8, 46, "Destino");
  Shape2 = MakeSwatch(this, "Shape2", 72, clLime);
  LOrigen = MakeLabel(this, "LOrigen", 90, 8, 44, "Origen");
  Shape3 = MakeSwatch(this, "Shape3", 136, clYellow);
  LOrigenyDestino = MakeLabel(this, "LOrigenyDestino", 154, 8, 100, "Origen y destino");
  LCombinaciones = MakeLabel(this, "LCombinaciones", 258, 1, 86, "Combinaciones: ");
  LNCombinaciones = MakeLabel(this, "LNCombinaciones", 346, 1, 30);
  LActual = MakeLabel(this, "LActual", 258, 15, 86, "Actual: ");
  LNActual = MakeLabel(this, "LNActual", 346, 15, 30);
  const int nav = 380;
  BPrimera = MakeButton(this, "BPrimera", nav, ButtonWidth, "&Primera", mrNone);
  BAnterior = MakeButton(this, "BAnterior", nav + ButtonWidth, ButtonWidth, "&Anterior", mrNone);
  BSiguiente = MakeButton(this, "BSiguiente", nav + 2 * ButtonWidth, ButtonWidth, "&Siguiente", mrNone);
  BUltima = MakeButton(this, "BUltima", nav + 3 * ButtonWidth, ButtonWidth, "&Última", mrNone);
  // Lies exactly over the four navigation buttons, from 380 to 604. FormActivate shows either this
  // button or those four, never both.
  BPonerDesplazadas = MakeButton(this, "BPonerDesplazadas", nav, 4 * ButtonWidth,
                                 "Poner desplazadas (&Generar)", PonerDesplazadasResult);
  BPonerDesplazadas->SetVisible(false);
  // Answers begin 6 pixels after the navigation block: 380 + 224 + 6 = 610, then 666 and 722.
  const int answers = nav + 4 * ButtonWidth + 6;
  BPoner = MakeButton(this, "BPoner", answers, ButtonWidth, "&Poner", mrOk);
  BCancel = MakeButton(this, "BCancel", answers + ButtonWidth, ButtonWidth, "&No poner", mrCancel);
  BCancel->Cancel = true;
  BAlto = MakeButton(this, "BAlto", answers + 2 * ButtonWidth, ButtonWidth, "&Alto", AltoResult);
  BPrimera->OnClick = [this](TComponent* s) { BPrimeraClick(s); };
  BAnterior->OnClick = [this](TComponent* s) { BAnteriorClick(s); };
  BSiguiente->OnClick = [this](TComponent* s) { BSiguienteClick(s); };
  BUltima->OnClick = [this](TComponent* s) { BUltimaClick(s); };
}

void TFormVerCambios::BuildPages() {
  PageControl1 = MakeControl<TPageControl>(this, this, "PageControl1", 0, HeaderHeight, 800, 500);
  ScrollBoxProfes = MakePage(this, TabProfes, "TabProfes", "Profesores", "ScrollBoxProfes");
  ScrollBoxGrupos = MakePage(this, TabGrupos, "TabGrupos", "Grupos", "ScrollBoxGrupos");
  ScrollBoxAulas = MakePage(this, TabAulas, "TabAulas", "Aulas", "ScrollBoxAulas");
  PageControl1->SetActivePage(TabProfes);
  // This grid is never shown. It only holds the drawing handler that SetUpEntityGrid copies to
  // each real grid.
  DrawGrid1 = MakeControl<TDrawGrid>(this, this, "DrawGrid1", 0, 0, 10, 10);
  DrawGrid1->SetVisible(false);
  DrawGrid1->OnDrawCell = [this](TComponent* s, int c, int r, TRect rect, TGridDrawState state) {
    DrawGridDrawCell(s, c, r, rect, state);
  };
}

// Kind is 0 for teachers, 1 for groups and anything else for rooms. The scroll boxes, Grids and
// GridCaptions use the same order.
TEntityRec* TFormVerCambios::KindArray(int kind) { return kind == 0 ? Teachers : kind == 1 ? Groups : Rooms; }

void TFormVerCambios::FormCreate(TComponent*) {
  LNCombinaciones->SetCaption(std::to_string(CombinationCount));
  Actualiza();
}

void TFormVerCambios::FormShow(TComponent* Sender) { FormResize(Sender); }

void TFormVerCambios::FormActivate(TComponent*) {
  const bool report = Tag == ReportMode;
  // With any other Tag the header stays as it was built, with the navigation visible and
  // BPonerDesplazadas hidden.
  if (!report && Tag != ReviewMode) return;
  // The numbers beside the labels mean nothing for the working record.
  for (TControl* c : std::initializer_list<TControl*>{BAlto, BAnterior, BSiguiente, BPrimera, BUltima,
                                                      LCombinaciones, LNCombinaciones, LActual, LNActual})
    c->SetVisible(!report);
  BPonerDesplazadas->SetVisible(report);
}

// The lists are emptied together with the deletion, so PlaceGrids cannot meet a pointer to a
// deleted control.
void TFormVerCambios::FreeGrids() {
  for (int k = 0; k < 3; ++k) {
    for (TDrawGrid* g : Grids[k]) delete g;
    for (TStaticText* t : GridCaptions[k]) delete t;
    Grids[k].clear();
    GridCaptions[k].clear();
  }
}

void TFormVerCambios::Actualiza() {
  TScrollBox* boxes[3] = {ScrollBoxProfes, ScrollBoxGrupos, ScrollBoxAulas};
  // The boxes are hidden during the rebuild, so the grids do not appear one by one before they are
  // placed.
  for (TScrollBox* b : boxes) b->SetVisible(false);
  FreeGrids();
  // The clamp keeps the index inside the array; WorkingCombination itself is accepted as the
  // highest slot.
  const TTouchedEntities touched =
      TouchedEntities(Combinations[std::clamp(CurrentCombination, 0, WorkingCombination)]);
  TeacherList = touched.Teachers;
  GroupList = touched.Groups;
  RoomList = touched.Rooms;
  ColWidth = 32;
  // Five days give 5 * 32 + 28 = 188: the day columns, the 18 pixels of column 0 and 10 more for
  // lines and border.
  GridWidth = DayCount * ColWidth + 28;
  RowHeight = 12;
  // Each hour takes a row of 12 and a line of 1, so six hours give 13 * 6 + 21 = 99. In half-hour
  // mode an hour is still one row, but 24 high, and the total becomes 99 + 72 = 171.
  GridHeight = 13 * HourCount + 21;
  if (HalfHourMode) {
    GridHeight += 12 * HourCount;
    RowHeight = 24;
  }
  for (int t : TeacherList) AddEntityGrid(0, t);
  for (int g : GroupList) AddEntityGrid(1, g);
  for (int r : RoomList) AddEntityGrid(2, r);
  LNCombinaciones->SetCaption(std::to_string(CombinationCount));
  LNActual->SetCaption(std::to_string(CurrentCombination + 1));
  for (TScrollBox* b : boxes) b->SetVisible(true);
}

void TFormVerCambios::AddEntityGrid(int kind, int entity) {
  TScrollBox* boxes[3] = {ScrollBoxProfes, ScrollBoxGrupos, ScrollBoxAulas};
  // The index is used unchecked, so it must be a valid row of the array for this kind.
  const TEntityRec& e = KindArray(kind)[entity];
  auto* grid = new TDrawGrid(this);
  auto* caption = new TStaticText(this);
  grid->SetParent(boxes[kind]);
  caption->SetParent(boxes[kind]);
  SetUpEntityGrid(grid, caption);
  // Packs kind and entity into one number: group 27 becomes 2027. The two can be told apart only
  // while entity numbers stay below 1000.
  grid->Tag = (kind + 1) * 1000 + entity;
  const std::string abbrev = FieldText(e.Abbrev).c_str();
  // Teachers show abbreviation and name, groups and rooms the abbreviation alone.
  caption->SetCaption(kind == 0 ? " (" + abbrev + ")-" + FieldText(e.Name).c_str() : " " + abbrev);
  Grids[kind].push_back(grid);
  GridCaptions[kind].push_back(caption);
}

void TFormVerCambios::SetUpEntityGrid(TDrawGrid* grid, TStaticText* caption) {
  grid->SetBounds(grid->Left(), grid->Top(), GridWidth, GridHeight);
  grid->SetColCount(DayCount + 1);
  grid->SetRowCount(HourCount + 1);
  grid->SetDefaultColWidth(ColWidth);
  // Column 0 and row 0 get their own sizes after the defaults, because in VCL grids setting a
  // default size resets the individual ones.
  grid->SetColWidth(0, 18);
  grid->SetDefaultRowHeight(RowHeight);
  grid->SetRowHeight(0, 16);
  grid->SetScrollBars(sbNone);
  grid->OnDrawCell = DrawGrid1->OnDrawCell;
  grid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
  // Cells are painted by the handler alone, without the grid's standard drawing.
  grid->DefaultDrawing = false;
  caption->SetBounds(caption->Left(), caption->Top(), GridWidth, CaptionHeight);
  caption->Font().SetName("Arial");
  caption->Font().SetSize(8);
  caption->Font().SetColor(clBlue);
  caption->SetBorderStyle(sbsSunken);
}

void TFormVerCambios::FormResize(TComponent*) {
  PageControl1->SetBounds(0, HeaderHeight, ClientWidth(), ClientHeight() - HeaderHeight);
  // A page 800 wide with grids of 188 holds 780 / 198 = 3 in a line.
  const int perLine = (PageControl1->Width() - 20) / (GridWidth + 10);
  // When not even one grid fits, the grids stay where they are; this also keeps PlaceGrids from
  // dividing by zero.
  if (perLine <= 0) return;
  for (int k = 0; k < 3; ++k) PlaceGrids(k, perLine);
}

void TFormVerCambios::PlaceGrids(int kind, int perLine) {
  for (size_t i = 0; i < Grids[kind].size(); ++i) {
    const int line = static_cast<int>(i) / perLine;
    const int left = static_cast<int>(i) % perLine * (GridWidth + 5) + 5;
    Grids[kind][i]->SetBounds(left, line * (GridHeight + 20) + 20, GridWidth, GridHeight);
    GridCaptions[kind][i]->SetBounds(left, line * (GridHeight + 20) + 2, GridWidth, CaptionHeight);
  }
}

// The order matters: Actualiza replaces the grids, and only FormResize gives the new ones their
// places.
void TFormVerCambios::ShowChosen() {
  Actualiza();
  FormResize(this);
}

void TFormVerCambios::BAnteriorClick(TComponent*) {
  // When StepCombination returns false nothing is rebuilt and the grids on screen stay; the other
  // three buttons work the same way.
  if (StepCombination(TCombinationStep::Previous)) ShowChosen();
}

void TFormVerCambios::BSiguienteClick(TComponent*) {
  if (StepCombination(TCombinationStep::Next)) ShowChosen();
}

void TFormVerCambios::BPrimeraClick(TComponent*) {
  if (StepCombination(TCombinationStep::First)) ShowChosen();
}

void TFormVerCambios::BUltimaClick(TComponent*) {
  if (StepCombination(TCombinationStep::Last)) ShowChosen();
}
