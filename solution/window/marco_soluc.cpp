// The solution window's life: creation, activation, the choice of view,
// the row lists of the overviews and the following of the teacher, group
// and room tables.
#include "solution/window/marco_soluc.h"

#include "kernel/checks/regeneration.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/application.h"
#include "solution/selection.h"
#include "solution/session_list_rows.h"
#include "solution/window/form_conf_celda.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/window_command.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

// CellLayouts index of view kinds 1..6.
constexpr int LayoutOfKind[7] = {2, 2, 0, 4, 3, 1, 5};

// "MarcoSoluc" for the first window, then "MarcoSoluc_1", ...: one name
// per window among the owner's components.
std::string FreeWindowName(const TComponent* owner) {
  std::string name = "MarcoSoluc";
  for (int n = 1; owner && owner->FindComponent(name); ++n) name = "MarcoSoluc_" + std::to_string(n);
  return name;
}

std::string Abbrev(TTable& table) { return table.FieldByName("ABREV")->AsString(); }

void ShowControl(const char* name, bool visible) {
  if (auto* c = dynamic_cast<TControl*>(MainForm->FindComponent(name))) c->SetVisible(visible);
}

void Enable(const char* name, bool enabled) {
  TComponent* c = MainForm->FindComponent(name);
  if (auto* item = dynamic_cast<TMenuItem*>(c)) item->SetEnabled(enabled);
  if (auto* control = dynamic_cast<TControl*>(c)) control->SetEnabled(enabled);
}

bool SlotInUse(int slot) { return MainForm && slot >= 0 && slot < 10 && MainForm->SolutionSlotInUse[slot]; }

// A view waiting to be painted may be painted in the middle of the rebuild
// (a status line repainted at once paints its whole window) with the
// timetable half built: every view is painted again after it.
void RebuildWhenOutOfStep() {
  const bool due = SessionsInStep == 0;
  RegenerateWhenOutOfStep();
  if (due) InvalidateSolutionWindows();
}

}  // namespace

TMarcoSoluc::TMarcoSoluc(TComponent* owner) : TSolutionWindow(owner) {
  Name = FreeWindowName(owner);
  BuildComponents();
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnDeactivate = [this](TComponent* s) { FormDeactivate(s); };
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
  OnDestroy = [this](TComponent* s) { FormDestroy(s); };
  // Floating, the window takes no key or press while the panel keeps its
  // lesson, as the docked one takes none (its press leaves the panel). An
  // activation a command put off is taken at the first one.
  OnRefuseInput = [this] {
    if (SessionPanelKeepsItsLesson()) return true;
    if (activationDue_) FormActivate(this);
    return false;
  };
  DoCreate();  // the old creation order: before the constructor's body
  ListName.clear();
  ListFilling = 0;
}

TMarcoSoluc::~TMarcoSoluc() {
  DoDestroy();
  DestroyComponents();
}

void TMarcoSoluc::FormCreate(TComponent*) {
  ActiveGrid = nullptr;
  for (TTable* table : {TablaProf, TablaGrup, TablaAula, DataMod->TablaProfList, DataMod->TablaGrupList,
                        DataMod->TablaAulaList, DataMod->TablaTextosCelda})
    if (!table->Active()) table->Open();
  wwSearchDialogProf->ShadowTable = DataMod->TablaProfList;
  wwSearchDialogGrup->ShadowTable = DataMod->TablaGrupList;
  wwSearchDialogAula->ShadowTable = DataMod->TablaAulaList;
  ViewKind = 2;
  GridLayout(DrawGridGrup, CellLayouts[LayoutOfKind[2]]);
  ViewKind = 3;
  GridLayout(DrawGridAula, CellLayouts[LayoutOfKind[3]]);
  ViewKind = 1;
  GridLayout(DrawGridProf, CellLayouts[LayoutOfKind[1]]);
  PageControl->SetActivePage(TabProfe);
  Layout = &CellLayouts[LayoutOfKind[1]];
  TablaProf->First();
  ActiveGrid = DrawGridProf;
  FollowTable(*TablaProf, Teachers, TeacherCount, true);
  ClearPermutationList();
  SessionToPlace = -1;
  PanelSession = -1;
  SelectedSession = -1;
  SelectSession(-1);
  for (TDBGrid* grid : {DBGridSinColocar, DBGridColocadas, DBGridFijas, DBGridMarcadas, DBGridReasig,
                        DBGridNoProhib, DBGridNoPref, DBGridNoAlter}) {
    if (!GridFont) break;
    grid->SetFont(*GridFont);
    grid->TitleFont.Assign(*GridFont);
  }
  TranslateForm(this);
  TranslateSolutionWindow();
}

// A command's dialogs give the activation back to its window, and the
// window system may hand it to another one as they close: such an
// activation selects nothing. Another window takes its activation at the
// user's first key or press in it.
void TMarcoSoluc::FormActivate(TComponent*) {
  if (ActivationFromCommand()) {
    activationDue_ = this != CommandWindow();
    return;
  }
  activationDue_ = false;
  RebuildWhenOutOfStep();
  ActivationSteps();
}

// Steps 2 to 7 of the activation, also run when the focus enters the
// docked window's tabs (a docked form is never activated).
void TMarcoSoluc::ActivationSteps() {
  if (SlotInUse(Tag)) MarcoSoluc = ListaMarcoSoluc[Tag];
  SetMainWindowForSolutions();
  if (MainForm) MainForm->HideFindDialog();
  DragState = 0;
  PageControlChange(PageControl);
  SelectSession(SelectedSession);
}

void TMarcoSoluc::SetMainWindowForSolutions() {
  TMainForm* main = MainForm;
  if (!main) return;
  main->PanelSBGuardar->Show();
  main->PanelSBDatos->Hide();
  main->PanelSBSoluc->Show();
  main->SetMenu(main->MenuDatos);
  if (auto* item = dynamic_cast<TMenuItem*>(main->FindComponent("MEditar"))) item->SetVisible(false);
  for (const char* name : {"MMover", "MPonerNoColocadas", "MPonerEditada", "MMoverNoCondic", "MMoverMarcadas",
                           "MMoverEditada", "MReorganizarSistema", "MPonerActual"})
    Enable(name, true);
}

void TMarcoSoluc::FormDeactivate(TComponent*) {
  activationDue_ = false;
  Invalidate();
  if (MainForm) MainForm->UpdateCaption();
}

void TMarcoSoluc::PageControlEnter(TComponent*) {
  if (CommandRunning()) return;
  if (HasErrors) {
    if (MarcoDatos) {
      MarcoDatos->SetFocus();
      MarcoDatos->PageEnter();
    }
    return;
  }
  for (TTable* table : {DataMod->TablaProf, DataMod->TablaGrup, DataMod->TablaAula})
    if (table->Active()) table->FlushBuffers();
  TablaProf->SetIndexName(DataMod->TablaProf->IndexName());
  TablaGrup->SetIndexName(DataMod->TablaGrup->IndexName());
  TablaAula->SetIndexName(DataMod->TablaAula->IndexName());
  RebuildWhenOutOfStep();
  ActivationSteps();
  if (const int kind = PageViewKind(PageControl->ActivePage()); kind > 0 && ViewGrid(kind)->CanFocus())
    ViewGrid(kind)->SetFocus();
  if (IsSessionListName(ListName)) ListGrid(ListName)->Invalidate();
}

void TMarcoSoluc::PageControlExit(TComponent*) { Invalidate(); }

void TMarcoSoluc::PageControlOtrosChange(TComponent*) { HideDockedTools(); }

void HideDockedTools() {
  for (TForm* panel : {FormDistriConex, FormColorNomAsg, FormInfoSesion, FormPref})
    if (panel) panel->Hide();
}

void TMarcoSoluc::PageControlChange(TComponent*) {
  if (PageControl->CanFocus()) PageControl->SetFocus();
  if (MainForm) {
    MainForm->HideFindDialog();
    MainForm->UpdateCaption();
  }
  const int kind = PageViewKind(PageControl->ActivePage());
  if (kind > 0) ShowView(kind);
  ShowSessionPanel(-1, -1);
  if (!MainForm) return;
  for (const char* name : {"SpeedButtonQuitar", "SpeedButtonPoner", "SpeedButtonFijar", "SpeedButtonfijartodo",
                           "SpeedButtonFijarhorario", "SpeedButtonMarcar", "SpeedButtonMarcartodo",
                           "SpeedButtonPermutar", "SpeedButtonIntercambiar", "SpeedButtonConfCelda",
                           "SpeedButtonCopiaClip"})
    ShowControl(name, kind > 0);
  const bool comments = PageControl->ActivePage() == TabComent;
  ShowControl("SpeedButtonEditar", !comments);
  ShowControl("SpeedButtonCopiar", !comments);
  Enable("SpeedButton9", !comments);
  Enable("MImprimir", !comments);
}

// The view of kind 1..6 becomes the window's; an overview first builds the
// row list that every window shares, so the other overviews shown repaint
// from it.
void TMarcoSoluc::ShowView(int kind) {
  TEntityRec* const arrays[3] = {Teachers, Groups, Rooms};
  const int counts[3] = {TeacherCount, GroupCount, RoomCount};
  const int entity = (kind - 1) % 3;
  TTable* table = ViewTable(kind);
  if (kind >= 4) {
    BuildRowList(*table, entity != 1);
    Rows = arrays[entity];
    if (CurrentRow >= counts[entity]) CurrentRow = 0;
  }
  Layout = &CellLayouts[LayoutOfKind[kind]];
  ActiveGrid = ViewGrid(kind);
  ViewKind = kind;
  GridLayout(ActiveGrid, *Layout);
  if (kind >= 4) InvalidateSolutionWindows(this);
  table->Refresh();
  FollowTable(*table, arrays[entity], counts[entity], entity != 1);
}

void TMarcoSoluc::BuildRowList(TTable& table, bool skipPlaceholder) {
  for (int& entry : RowList) entry = -1;
  RowListCount = 0;
  if (!table.Active()) return;
  const TBookmark mark = table.GetBookmark();
  table.DisableControls();
  for (table.First(); !table.Eof() && RowListCount < RowListSize; table.Next()) {
    if (skipPlaceholder && Abbrev(table) == "*") continue;
    const int id = table.FieldByName("ID")->AsInteger();
    if (id >= 0 && id < RowListSize) RowList[RowListCount++] = id;
  }
  if (table.BookmarkValid(mark)) table.GotoBookmark(mark);
  table.EnableControls();
}

// The current record of a view's table sets the row shown: the first
// entity of its abbreviation, 0 when none has it. The "*" placeholder row
// stands for no one: the next (else the prior) record is taken instead.
// A row being edited, or a change of one field, moves nothing.
void TMarcoSoluc::FollowTable(TTable& table, TEntityRec* rows, int count, bool skipPlaceholder) {
  if (leavingPlaceholder_ || table.State() != dsBrowse || ViewTable(ViewKind) != &table) return;
  if (skipPlaceholder && table.RecordCount() > 1 && Abbrev(table) == "*") {
    leavingPlaceholder_ = true;  // the moves' own notices are not followed
    const TBookmark placeholder = table.GetBookmark();
    table.Next();
    if (table.Eof() || Abbrev(table) == "*") {
      table.GotoBookmark(placeholder);
      table.Prior();
    }
    leavingPlaceholder_ = false;
  }
  Rows = rows;
  CurrentRow = 0;
  const std::string abbrev = Abbrev(table);
  for (int i = 0; rows && i < count; ++i)
    if (abbrev == rows[i].Abbrev) {
      CurrentRow = i;
      break;
    }
  UpdateSummaryLine();
  if (DataMod->Syncing || !ActiveGrid) return;
  if (ActiveGrid->CanFocus()) ActiveGrid->SetFocus();
  // The panel stays on the hour chosen, in the row now shown: what is put
  // from it goes to that row.
  const TFormInfoSesion* panel = SessionPanel();
  if (!panel || !panel->Visible() || !Layout || ViewKind < 1 || ViewKind > 3) return;
  Layout->CurrentRow = CurrentRow;
  ShowCursorCell();
}

void TMarcoSoluc::DataSourceProfDataChange(TComponent*, TField* Field) {
  if (!Field) FollowTable(*TablaProf, Teachers, TeacherCount, true);
}

void TMarcoSoluc::DataSourceGrupDataChange(TComponent*, TField* Field) {
  if (!Field) FollowTable(*TablaGrup, Groups, GroupCount, false);
}

void TMarcoSoluc::DataSourceAulaDataChange(TComponent*, TField* Field) {
  if (!Field) FollowTable(*TablaAula, Rooms, RoomCount, true);
}

// The slot is freed here and its entry forgotten; MarcoSoluc then names
// the docked window, else the lowest slot in use, never a freed window.
void TMarcoSoluc::FormClose(TComponent*, TCloseAction& Action) {
  Action = caFree;
  if (SlotInUse(Tag) && ListaMarcoSoluc[Tag] == this) {
    MainForm->SolutionSlotInUse[Tag] = 0;
    ListaMarcoSoluc[Tag] = nullptr;
  }
  SelectSession(-1);
  if (MarcoSoluc != this && MarcoSoluc != nullptr) return;
  MarcoSoluc = nullptr;
  for (int slot = 0; slot < 10 && !MarcoSoluc; ++slot)
    if (SlotInUse(slot)) MarcoSoluc = ListaMarcoSoluc[slot];
}

void TMarcoSoluc::FormDestroy(TComponent*) {
  for (TTable* table : {TablaProf, TablaGrup, TablaAula}) table->Close();
  if (DataMod) DataMod->TablaTextosCelda->Close();
  if (MarcoSoluc == this) MarcoSoluc = nullptr;
}

std::string TMarcoSoluc::ActivePageName() const {
  TTabSheet* page = PageControl->ActivePage();
  return page ? page->Name : "";
}

std::string TMarcoSoluc::OtherPageName() const {
  TTabSheet* page = PageControlOtros->ActivePage();
  return page ? page->Name : "";
}

void TMarcoSoluc::FollowEntity(TEntityKind kind, const std::string& abbrev) {
  TTable* table = kind == ekTeacher ? TablaProf : kind == ekGroup ? TablaGrup : TablaAula;
  if (!table->Active()) return;
  DataMod->Syncing = 1;
  table->Locate("ABREV", {TValue(abbrev)});
  DataMod->Syncing = 0;
}

// The window's pages list and step through the entities in this order.
void TMarcoSoluc::SortEntityTable(TEntityKind kind, const std::string& indexName) {
  TTable* table = kind == ekTeacher ? TablaProf : kind == ekGroup ? TablaGrup : TablaAula;
  table->SetIndexName(indexName);
  Invalidate();
}

TTabSheet* TMarcoSoluc::ViewPage(int kind) const {
  TTabSheet* const pages[6] = {TabProfe, TabGrupo, TabAula, TabProfes, TabGrupos, TabAulas};
  return kind >= 1 && kind <= 6 ? pages[kind - 1] : nullptr;
}

TDrawGrid* TMarcoSoluc::ViewGrid(int kind) const {
  TDrawGrid* const grids[6] = {DrawGridProf, DrawGridGrup, DrawGridAula, DrawGridProfes, DrawGridGrupos,
                               DrawGridAulas};
  return kind >= 1 && kind <= 6 ? grids[kind - 1] : nullptr;
}

TTable* TMarcoSoluc::ViewTable(int kind) const {
  TTable* const tables[3] = {TablaProf, TablaGrup, TablaAula};
  return kind >= 1 && kind <= 6 ? tables[(kind - 1) % 3] : nullptr;
}

int TMarcoSoluc::PageViewKind(const TTabSheet* page) const {
  for (int kind = 1; kind <= 6; ++kind)
    if (page && ViewPage(kind) == page) return kind;
  return 0;
}

void TMarcoSoluc::MConfCeldaClick(TComponent*) { EditCellLayout(); }

// The editor writes Layout; the grid is laid out again from it.
void TMarcoSoluc::EditCellLayout() {
  const TWindowCommand command(this);
  {
    TFormConfCelda form(this);
    FormConfCelda = &form;
    TranslateForm(&form);
    form.ShowModal();
    FormConfCelda = nullptr;
  }
  if (ActiveGrid && Layout) GridLayout(ActiveGrid, *Layout);
}

void TMarcoSoluc::MAsistenteMoverGenerarClick(TComponent* Sender) {
  if (MainForm) MainForm->MAsistenteGenerarClick(Sender);
}

TMarcoSoluc* ActiveSolutionWindow() { return dynamic_cast<TMarcoSoluc*>(MarcoSoluc); }

void RegisterSolutionWindow() {
  SolutionWindowFactory = [](TComponent* owner) -> TSolutionWindow* { return new TMarcoSoluc(owner); };
}
