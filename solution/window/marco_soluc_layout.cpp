// The components of the solution window, in the manner of a form resource:
// names, parents, places, captions and handlers.
#include "platform/forms/component_builder.h"
#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"

namespace {

// A TColor keeps blue in its high byte and red in its low one, so 0xF8FDDB is red 0xDB, green
// 0xFD, blue 0xF8: a pale blue-green. Read as red-green-blue it would look like a pale yellow.
constexpr TColor GridColour = 0xF8FDDB;
constexpr TColor FixedColour = 0xF0E8BD;
constexpr TColor HeadingColour = 0xE0D5BC;
constexpr TColor HeadingTextColour = 0xFF0000;  // blue

// The window owns the page, and the page control it is given decides where the page appears. Pages
// follow each other in the order of the calls. The name is what ActivePageName and OtherPageName
// hand to callers, so changing it affects code that compares names, while the caption is only
// display text.
TTabSheet* NewPage(TComponent* owner, TPageControl* control, const char* name, const char* caption) {
  auto* page = new TTabSheet(owner);
  page->Name = name;
  page->SetPageControl(control);
  page->SetCaption(SourceText(caption));
  return page;
}

// The label takes its name from its panel and field: substr(5) drops the "Panel" of "PanelProf",
// and with field ABREV the result is "DBTextProfABREV". The panel part keeps names apart, since
// ABREV appears in all three headings. A panel name shorter than five characters would make substr
// throw.
TDBText* NewHeadingLabel(TComponent* owner, TPanel* panel, TDataSource* source, const char* field,
                         int left, int width) {
  auto* label = MakeControl<TDBText>(owner, panel, "", left, 6, width, 18);
  label->Name = std::string("DBText") + panel->Name.substr(5) + field;
  label->SetDataSource(source);
  label->SetDataField(field);
  label->Font().SetName("Arial");
  label->Font().SetSize(10);
  label->Font().SetStyle(fsBold);
  label->Font().SetColor(HeadingTextColour);
  return label;
}

struct TNavigatorTexts {
  const char* hints[9];
};

// The hints of the navigator's buttons, left to right.
void SetNavigatorHints(TDBNavigator* navigator, const TNavigatorTexts& texts) {
  // Hints are matched to buttons by position alone: index 4 gives nbNextPage the text "Avanzar 10
  // profesores". A change of order here needs the same change in the three hint tables below.
  const TNavigateBtn order[9] = {nbFirst, nbPriorPage, nbPrior, nbNext, nbNextPage,
                                 nbLast, nbSaveBookmark, nbRestoreBookmark, nbSearch};
  for (int i = 0; i < 9; ++i) navigator->SetButtonHint(order[i], SourceText(texts.hints[i]));
}

// Each table needs all nine texts, in the order SetNavigatorHints uses. A text left out would
// still compile and leave a null pointer at the end.
const TNavigatorTexts TeacherHints = {{"Primer profesor", "Retroceder 10 profesores", "Profesor anterior",
                                       "Profesor siguiente", "Avanzar 10 profesores", "Último profesor",
                                       "Marcar profesor", "Ir a profesor marcado", "Buscar profesor"}};
const TNavigatorTexts GroupHints = {{"Primer grupo", "Retroceder 10 grupos", "Grupo anterior",
                                     "Grupos siguiente", "Avanzar 10 grupos", "Último grupo",
                                     "Marcar grupo", "Ir a grupo marcado", "Buscar grupo"}};
const TNavigatorTexts RoomHints = {{"Primer aula", "Retroceder 10 aulas", "Aula anterior",
                                    "Aula siguiente", "Avanzar 10 aulas", "Úlatima aula",
                                    "Marcar aula", "Ir a aula marcada", "Buscar aula"}};

}  // namespace

// The order of the steps matters. Tables come first because the headings take their data sources
// and search dialogs, the pop-up menu precedes the pages because BuildGrid attaches it to each
// grid, and the pages precede the headings because they create the panels. The constructor runs
// all this before DoCreate, so FormCreate finds every table and grid it uses.
void TMarcoSoluc::BuildComponents() {
  SetCaption("Soluciones");
  HelpContext = 6001;
  SetBounds(40, 80, 820, 420);
  SetColor(FixedColour);
  BuildTables();
  BuildPopupMenu();
  BuildPages();
  BuildHeadings();
  BuildListPages();
}

// Builds two levels of tabs: the main pages, and the further reports nested inside TabOtros. The
// sizes given to the page controls are only starting values, as alClient stretches both to their
// parents.
void TMarcoSoluc::BuildPages() {
  PageControl = MakeControl<TPageControl>(this, this, "PageControl", 0, 0, 820, 420);
  PageControl->SetAlign(alClient);
  PageControl->OnChange = [this](TComponent* s) { PageControlChange(s); };
  // Entering the tabs does the work of an activation: PageControlEnter takes over the data
  // module's sort orders, rebuilds the timetable if it is out of step and runs ActivationSteps.
  PageControl->OnEnter = [this](TComponent* s) { PageControlEnter(s); };
  PageControl->OnExit = [this](TComponent* s) { PageControlExit(s); };
  // The first six pages are the timetable views of kinds 1 to 6. PageViewKind finds the kind by
  // comparing page pointers through ViewPage, not by tab position, so that mapping must be kept in
  // step when a view page is added.
  TabProfe = NewPage(this, PageControl, "TabProfe", "Prof.");
  TabGrupo = NewPage(this, PageControl, "TabGrupo", "Grupo");
  TabAula = NewPage(this, PageControl, "TabAula", "Aula");
  TabProfes = NewPage(this, PageControl, "TabProfes", "Profes.");
  TabGrupos = NewPage(this, PageControl, "TabGrupos", "Grupos");
  TabAulas = NewPage(this, PageControl, "TabAulas", "Aulas");
  TabSinColocar = NewPage(this, PageControl, "TabSinColocar", "Sin colocar");
  TabColocadas = NewPage(this, PageControl, "TabColocadas", "Colocadas");
  TabOtros = NewPage(this, PageControl, "TabOtros", "Otros informes");
  TabComent = NewPage(this, PageControl, "TabComent", "Comentarios");
  PageControlOtros = MakeControl<TPageControl>(this, TabOtros, "PageControlOtros", 0, 0, 800, 380);
  PageControlOtros->SetAlign(alClient);
  PageControlOtros->OnChange = [this](TComponent* s) { PageControlOtrosChange(s); };
  TabFijas = NewPage(this, PageControlOtros, "TabFijas", "Fijas");
  TabMarcadas = NewPage(this, PageControlOtros, "TabMarcadas", "Marcadas");
  // The page's name and its caption differ: OtherPageName returns "TabLibres" for the tab the user
  // sees as "Reasignadas".
  TabLibres = NewPage(this, PageControlOtros, "TabLibres", "Reasignadas");
  TabNoProhib = NewPage(this, PageControlOtros, "TabNoProhib", "No cumplen prohib.");
  TabNoPrefer = NewPage(this, PageControlOtros, "TabNoPrefer", "No cumplen prefer.");
  TabNoAlter = NewPage(this, PageControlOtros, "TabNoAlter", "No cumplen alter.");
  TabInfHorProf = NewPage(this, PageControlOtros, "TabInfHorProf", "Info. prof");
  TabProfDisp = NewPage(this, PageControlOtros, "TabProfDisp", "Prof. disp");
  PageControlOtros->SetActivePage(TabFijas);
  // Only the single views get a heading. On these pages the panel takes the top 32 pixels and the
  // grid the rest; on the overview pages the grid fills the whole page.
  PanelProf = BuildHeading(TabProfe, "PanelProf");
  PanelGrup = BuildHeading(TabGrupo, "PanelGrup");
  PanelAula = BuildHeading(TabAula, "PanelAula");
  DrawGridProf = BuildGrid(TabProfe, "DrawGridProf");
  DrawGridGrup = BuildGrid(TabGrupo, "DrawGridGrup");
  DrawGridAula = BuildGrid(TabAula, "DrawGridAula");
  DrawGridProfes = BuildGrid(TabProfes, "DrawGridProfes");
  DrawGridGrupos = BuildGrid(TabGrupos, "DrawGridGrupos");
  DrawGridAulas = BuildGrid(TabAulas, "DrawGridAulas");
  PageControl->SetActivePage(TabProfe);
}

// Makes an empty strip that BuildHeadings fills later. The name has to begin with "Panel", since
// NewHeadingLabel cuts off those five characters.
TPanel* TMarcoSoluc::BuildHeading(TTabSheet* page, const char* name) {
  TPanel* panel = MakeControl<TPanel>(this, page, name, 0, 0, 800, 32);
  panel->SetAlign(alTop);
  panel->SetColor(HeadingColour);
  panel->SetBevelOuter(bvNone);
  return panel;
}

// All six grids share the same handlers and pop-up menu, so a handler has to learn from Sender or
// from the window's current view which grid it serves. PopupMenuSol must already exist here.
TDrawGrid* TMarcoSoluc::BuildGrid(TTabSheet* page, const char* name) {
  TDrawGrid* grid = MakeControl<TDrawGrid>(this, page, name, 0, 32, 800, 340);
  grid->SetAlign(alClient);
  grid->SetColor(GridColour);
  grid->FixedColor = FixedColour;
  // With default drawing off the grid paints neither the cell's background nor its focus for us,
  // so DrawGridDrawCell must paint the whole cell.
  grid->DefaultDrawing = false;
  grid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSizing |
                   goColSizing | goTabs);
  grid->SetPopupMenu(PopupMenuSol);
  grid->OnDrawCell = [this](TComponent* s, int c, int r, TRect rect, TGridDrawState state) {
    DrawGridDrawCell(s, c, r, rect, state);
  };
  grid->OnMouseDown = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    DrawGridMouseDown(s, b, sh, x, y);
  };
  grid->OnMouseUp = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    DrawGridMouseUp(s, b, sh, x, y);
  };
  // The key travels by reference, so a handler that changes it changes what the grid goes on to
  // process.
  grid->OnKeyDown = [this](TComponent* s, int& key, TShiftState sh) { DrawGridKeyDown(s, key, sh); };
  grid->OnKeyUp = [this](TComponent* s, int& key, TShiftState sh) { DrawGridKeyUp(s, key, sh); };
  grid->OnDblClick = [this](TComponent* s) { DrawGridDblClick(s); };
  return grid;
}

// The heading of each single view: the row's identifying fields from the
// window's own table, and the navigator over that table.
void TMarcoSoluc::BuildHeadings() {
  NewHeadingLabel(this, PanelProf, DataSourceProf, "ABREV", 8, 70);
  NewHeadingLabel(this, PanelProf, DataSourceProf, "NOMBRE", 84, 300);
  const char* groupFields[] = {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"};
  // Lefts, widths and field names are parallel arrays. Each label ends 4 pixels before the next
  // begins: 8 + 66 = 74, then 78. The last ends at 278, well short of the navigator at 400.
  const int groupLefts[] = {8, 78, 118, 188, 238};
  const int groupWidths[] = {66, 36, 66, 46, 40};
  for (int i = 0; i < 5; ++i)
    NewHeadingLabel(this, PanelGrup, DataSourceGrup, groupFields[i], groupLefts[i], groupWidths[i]);
  NewHeadingLabel(this, PanelAula, DataSourceAula, "ABREV", 8, 70);
  NewHeadingLabel(this, PanelAula, DataSourceAula, "NOMBRE", 84, 300);
  // The navigator member is a reference to the window's own pointer, so the assignment in the loop
  // sets wwDBNavigatorProf and its siblings even though the array is const.
  struct TNav {
    TDBNavigator*& navigator;
    TPanel* panel;
    const char* name;
    TDataSource* source;
    TSearchDialog* search;
    const TNavigatorTexts& hints;
  };
  // The panels, data sources and search dialogs are copied as pointers at this moment, so
  // BuildTables and BuildPages must have run.
  const TNav navs[] = {
      {wwDBNavigatorProf, PanelProf, "wwDBNavigatorProf", DataSourceProf, wwSearchDialogProf, TeacherHints},
      {wwDBNavigatorGrup, PanelGrup, "wwDBNavigatorGrup", DataSourceGrup, wwSearchDialogGrup, GroupHints},
      {wwDBNavigatorAula, PanelAula, "wwDBNavigatorAula", DataSourceAula, wwSearchDialogAula, RoomHints}};
  for (const TNav& n : navs) {
    n.navigator = MakeControl<TDBNavigator>(this, n.panel, n.name, 400, 4, 234, 24);
    n.navigator->SetVisibleButtons(NavMoveButtons | NavButton(nbPriorPage) | NavButton(nbNextPage) |
                                   NavButton(nbSaveBookmark) | NavButton(nbRestoreBookmark) |
                                   NavButton(nbSearch));
    n.navigator->RepeatDelay = 500;
    n.navigator->RepeatInterval = 100;
    n.navigator->SearchDialog = n.search;
    // A navigator button moves the window's own table. The data source then reports the change,
    // and FollowTable turns the view to the new record's row.
    n.navigator->SetDataSource(n.source);
    SetNavigatorHints(n.navigator, n.hints);
  }
}

// Every window gets its own three tables, so each keeps its own current record and sort order.
// They are left closed here; FormCreate opens them and gives the search dialogs their shadow
// tables.
void TMarcoSoluc::BuildTables() {
  // The first three members are references to the window's pointers, which are still unset when
  // the array is built. The loop fills them in, so nothing may read them through the array
  // earlier.
  struct TOwn {
    TTable*& table;
    TDataSource*& source;
    TSearchDialog*& search;
    const char* name;
    const char* file;
    const char* sourceName;
    const char* searchName;
    std::vector<std::string> fields;
  };
  TOwn own[] = {
      {TablaProf, DataSourceProf, wwSearchDialogProf, "TablaProf", "prof.dbf", "DataSourceProf",
       "wwSearchDialogProf", {"ABREV", "NOMBRE"}},
      {TablaGrup, DataSourceGrup, wwSearchDialogGrup, "TablaGrup", "grup.DBF", "DataSourceGrup",
       "wwSearchDialogGrup", {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}},
      {TablaAula, DataSourceAula, wwSearchDialogAula, "TablaAula", "aula.DBF", "DataSourceAula",
       "wwSearchDialogAula", {"ABREV", "NOMBRE"}}};
  for (TOwn& o : own) {
    o.table = new TTable(this);
    o.table->Name = o.name;
    o.table->SetDatabaseName("Mirtal");
    o.table->SetTableName(o.file);
    o.source = new TDataSource(this);
    o.source->Name = o.sourceName;
    o.source->SetDataSet(o.table);
    o.search = new TSearchDialog(this);
    o.search->Name = o.searchName;
    o.search->DataSource = o.source;
    o.search->SearchFields = o.fields;
    o.search->KeyFields = "ABREV";
    o.search->MaxHeight = 400;
  }
  // The handlers act only when the field is null, that is, when the record as a whole may have
  // changed. FollowTable then ignores a table that does not belong to the current view, so moving
  // the group table leaves a teacher view alone.
  DataSourceProf->OnDataChange = [this](TComponent* s, TField* f) { DataSourceProfDataChange(s, f); };
  DataSourceGrup->OnDataChange = [this](TComponent* s, TField* f) { DataSourceGrupDataChange(s, f); };
  DataSourceAula->OnDataChange = [this](TComponent* s, TField* f) { DataSourceAulaDataChange(s, f); };
}

// Items created with an empty handler do nothing yet when clicked; the two Bind calls at the end
// come after all the items exist. Each item has its own Ctrl letter, which a new item must not
// reuse.
void TMarcoSoluc::BuildPopupMenu() {
  PopupMenuSol = new TPopupMenu(this);
  PopupMenuSol->Name = "PopupMenuSol";
  PopupMenuSol->OnPopup = [this](TComponent* s) { PopupMenuSolPopup(s); };
  TMenuItem* root = PopupMenuSol->Items();
  MCopiar = NewItem(this, root, "MCopiar", SourceText("C&opiar"), {}, ShortCut('C', ssCtrl));
  MQuitar = NewItem(this, root, "MQuitar", SourceText("&Cortar (Quitar)"), {}, ShortCut('X', ssCtrl));
  MPoner = NewItem(this, root, "MPoner", SourceText("&Pegar (Poner)"), {}, ShortCut('V', ssCtrl));
  MEditar = NewItem(this, root, "MEditar", SourceText("&Editar"), {}, ShortCut('E', ssCtrl));
  MFijar = NewItem(this, root, "MFijar", SourceText("&Fijar"), {}, ShortCut('F', ssCtrl));
  MFijarTodo = NewItem(this, root, "MFijarTodo", SourceText("Fijar &todo"), {}, ShortCut('T', ssCtrl));
  MFijarHorario = NewItem(this, root, "MFijarHorario", SourceText("Fijar &horario"), {}, ShortCut('H', ssCtrl));
  MMarcar = NewItem(this, root, "MMarcar", SourceText("&Marcar"), {}, ShortCut('M', ssCtrl));
  MMarcarTodo = NewItem(this, root, "MMarcarTodo", SourceText("Marcar t&odo"), {}, ShortCut('O', ssCtrl));
  MPermutar = NewItem(this, root, "MPermutar", SourceText("Perm&utar"), {}, ShortCut('U', ssCtrl));
  MIntercambiar = NewItem(this, root, "MIntercambiar", SourceText("&Intercambiar"), {}, ShortCut('I', ssCtrl));
  // This item and the next two are given their handlers right here. MConfCeldaClick opens the cell
  // layout editor, and MAsistenteMoverGenerarClick passes the click on to the main window.
  MConfigurarcelda = NewItem(this, root, "MConfigurarcelda", SourceText("Conf. &celda"),
                             [this](TComponent* s) { MConfCeldaClick(s); }, ShortCut('D', ssCtrl));
  MMoverGenerar = NewItem(this, root, "MMoverGenerar", SourceText("Mover (&Generar)"),
                          [this](TComponent* s) { MMoverGenerarClick(s); }, ShortCut('G', ssCtrl));
  MAsistenteMoverGenerar2 =
      NewItem(this, root, "MAsistenteMoverGenerar2", SourceText("&Asistente (Generar)"),
              [this](TComponent* s) { MAsistenteMoverGenerarClick(s); }, ShortCut('A', ssCtrl));
  BindCellCommands();
  BindExchangeCommands();
}
