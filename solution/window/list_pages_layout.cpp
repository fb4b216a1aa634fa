// The components of the solution window's list pages and comments page, in
// the manner of a form resource: names, parents, places, captions and
// handlers.
#include "platform/forms/component_builder.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"

namespace {

// BuildListPages is the way in: it makes the two popup menus, then runs one loop over a table of
// ten lists, giving each a data source, a grid and its handlers, and finally builds the comments
// page. The menus must come first because the table copies their pointers. Eight lists show
// sessions and share one set of columns and the editing handlers; the two about teachers have
// their own columns and stop short of those handlers. The components are created with the window
// as owner and kept in its members where other code needs them.
constexpr TColor ListColour = 0xF8FDDB;
constexpr TColor ListTitleColour = 0xF0E8BD;

// The columns of a list: its own title for NUM, the fields' labels for
// the others; widths in characters, wide enough for the titles (0: the
// field's, wide enough for every value).
std::vector<TDBGridColumn> Columns(std::initializer_list<std::pair<const char*, int>> fields) {
  // NUM leads every list, so the callers name only the columns that follow it.
  std::vector<TDBGridColumn> columns = {{"NUM", SourceText("Nº"), 4}};
  for (const auto& [field, width] : fields) columns.push_back({field, "", width});
  return columns;
}

// Shared by the eight session lists, so a column added here appears in all of them and their
// tables must have the field.
std::vector<TDBGridColumn> SessionColumns() {
  return Columns({{"ASIG", 6}, {"PROF", 6}, {"PROFR", 7}, {"GRUP", 6}, {"GRUPR", 7}, {"AULA", 6}, {"AULAR", 7},
                  {"SESION", 9}, {"TIPO", 5}, {"CON", 9}, {"CONFLEX", 9}, {"NIVELCON", 9}, {"DIAHORA", 0}});
}

std::vector<TDBGridColumn> TeacherColumns() {
  return Columns({{"PROF", 6}, {"NOMPROF", 30}, {"PUESTAS", 8}, {"SINPONER", 9}, {"HUECOS", 8}, {"PERMANEN", 12},
                  {"HDISPEXT", 17}, {"MAXMIN", 23}});
}

// Every day and hour of the largest week; those outside the week in use
// are hidden fields.
std::vector<TDBGridColumn> FreePeriodColumns() {
  // Field names are the day's letter and the hour without padding, from L1 to D20. Seven days of
  // 20 hours make 140 columns, 143 with NUM, PROF and NOMPROF.
  std::vector<TDBGridColumn> columns = Columns({{"PROF", 6}, {"NOMPROF", 30}});
  for (const char day : std::string("LMXJVSD"))
    for (int hour = 1; hour <= 20; ++hour) columns.push_back({std::string(1, day) + std::to_string(hour), "", 3});
  return columns;
}

}  // namespace

// DataMod and the tab pages must exist before this runs: both are used without a check.
void TMarcoSoluc::BuildListPages() {
  BuildListMenus();
  struct TList {
    // References to the window's own members, so the loop's assignments fill DBGridSinColocar and
    // the rest. The page, table and menu are plain copies and must be ready when the table is
    // built.
    TDBGrid*& grid;
    TDataSource*& source;
    TTabSheet* page;
    const char* gridName;
    const char* sourceName;
    TTable* table;
    TPopupMenu* menu;
    std::vector<TDBGridColumn> columns;
    // The page's own handler, called through a member pointer so that one loop can serve every
    // list.
    void (TMarcoSoluc::*show)(TComponent*);
  };
  TList lists[] = {
      {DBGridSinColocar, DataSourceSinColocar, TabSinColocar, "DBGridSinColocar", "DataSourceSinColocar",
       DataMod->TablaSinColocar, PopupMenuSinColocar, SessionColumns(), &TMarcoSoluc::TabSinColocarShow},
      {DBGridColocadas, DataSourceColocadas, TabColocadas, "DBGridColocadas", "DataSourceColocadas",
       DataMod->TablaColocadas, PopupMenuOtrosInformes, SessionColumns(), &TMarcoSoluc::TabColocadasShow},
      {DBGridFijas, DataSourceFijas, TabFijas, "DBGridFijas", "DataSourceFijas", DataMod->TablaFijas,
       PopupMenuOtrosInformes, SessionColumns(), &TMarcoSoluc::TabFijasShow},
      {DBGridMarcadas, DataSourceMarcadas, TabMarcadas, "DBGridMarcadas", "DataSourceMarcadas",
       DataMod->TablaMarcadas, PopupMenuOtrosInformes, SessionColumns(), &TMarcoSoluc::TabMarcadasShow},
      {DBGridReasig, DataSourceReasig, TabLibres, "DBGridReasig", "DataSourceReasig", DataMod->TablaReasig,
       PopupMenuOtrosInformes, SessionColumns(), &TMarcoSoluc::TabLibresShow},
      {DBGridNoProhib, DataSourceNoProhib, TabNoProhib, "DBGridNoProhib", "DataSourceNoProhib",
       DataMod->TablaNoProhib, PopupMenuOtrosInformes, SessionColumns(), &TMarcoSoluc::TabNoProhibShow},
      {DBGridNoPref, DataSourceNoPref, TabNoPrefer, "DBGridNoPref", "DataSourceNoPref", DataMod->TablaNoPref,
       PopupMenuOtrosInformes, SessionColumns(), &TMarcoSoluc::TabNoPreferShow},
      {DBGridNoAlter, DataSourceNoAlter, TabNoAlter, "DBGridNoAlter", "DataSourceNoAlter", DataMod->TablaNoAlter,
       PopupMenuOtrosInformes, SessionColumns(), &TMarcoSoluc::TabNoAlterShow},
      {DBGridInfoProf, DataSourceInfoProf, TabInfHorProf, "DBGridInfoProf", "DataSourceInfoProf",
       DataMod->TablaInfoProf, nullptr, TeacherColumns(), &TMarcoSoluc::TabInfHorProfShow},
      {DBGridProfDisp, DataSourceProfDisp, TabProfDisp, "DBGridProfDisp", "DataSourceProfDisp",
       DataMod->TablaProfDisp, PopupMenuOtrosInformes, FreePeriodColumns(), &TMarcoSoluc::TabProfDispShow}};
  for (TList& l : lists) {
    // Name, data set and grid are joined before OnDataChange is set further down, so attaching the
    // table here can't run that handler.
    l.source = new TDataSource(this);
    l.source->Name = l.sourceName;
    l.source->SetDataSet(l.table);
    l.grid = MakeControl<TDBGrid>(this, l.page, l.gridName, 0, 0, 800, 360);
    // The grid fills its page, so the 800 by 360 it is made with is only a starting size.
    l.grid->SetAlign(alClient);
    l.grid->SetColor(ListColour);
    l.grid->TitleColor = ListTitleColour;
    l.grid->RowSelect = true;
    l.grid->TitleButtons = true;
    l.grid->SetColumns(l.columns);
    l.grid->SetDataSource(l.source);
    l.grid->SetPopupMenu(l.menu);
    // The handlers named after the first list serve all ten; the sender passed on tells them which
    // grid was clicked.
    l.grid->OnTitleButtonClick = [this](TComponent* s, const std::string& f) { DBGridSinColocarTitleButtonClick(s, f); };
    l.grid->OnCalcTitleAttributes = [this](TComponent* s, const std::string& f, TFont& font) {
      DBGridSinColocarCalcTitleAttributes(s, f, font);
    };
    // The member pointer is captured by value because the table is local and gone by the time the
    // page is shown; a reference to l would dangle.
    l.page->OnShow = [this, show = l.show](TComponent* s) { (this->*show)(s); };
    // The rows of these two lists are teachers, not sessions, so entering, double-clicking and
    // moving between rows get no session handlers. The comparison works because l.grid has already
    // filled the member.
    if (l.grid == DBGridInfoProf || l.grid == DBGridProfDisp) continue;
    l.grid->OnEnter = [this](TComponent* s) { DBGridInformesEnter(s); };
    l.grid->OnDblClick = [this](TComponent* s) { MEditar2Click(s); };
    l.source->OnDataChange = [this](TComponent* s, TField* f) { DataSourceInformesDataChange(s, f); };
  }
  BuildCommentsPage();
}

void TMarcoSoluc::BuildListMenus() {
  PopupMenuSinColocar = new TPopupMenu(this);
  PopupMenuSinColocar->Name = "PopupMenuSinColocar";
  PopupMenuSinColocar->OnPopup = [this](TComponent* s) { PopupMenuSinColocarPopup(s); };
  TMenuItem* root = PopupMenuSinColocar->Items();
  // Both menus use these two, so copying and editing act the same in every list that has a menu; a
  // double click calls the same edit handler.
  const auto copy = [this](TComponent* s) { MCopiar1Click(s); };
  const auto edit = [this](TComponent* s) { MEditar2Click(s); };
  MCopiar1 = NewItem(this, root, "MCopiar1", SourceText("&Copiar"), copy, ShortCut('C', ssCtrl));
  MEditar2 = NewItem(this, root, "MEditar2", SourceText("&Editar"), edit, ShortCut('E', ssCtrl));
  MPonerGenerar = NewItem(this, root, "MPonerGenerar", SourceText("&Poner (Generar)"),
                          [this](TComponent* s) { MPonerGenerarClick(s); }, ShortCut('G', ssCtrl));
  MAsistentePonerGenerar = NewItem(this, root, "MAsistentePonerGenerar", SourceText("&Asistente (Generar)"),
                                   [this](TComponent* s) { MAsistentePonerGenerarClick(s); }, ShortCut('A', ssCtrl));
  PopupMenuOtrosInformes = new TPopupMenu(this);
  PopupMenuOtrosInformes->Name = "PopupMenuOtrosInformes";
  PopupMenuOtrosInformes->OnPopup = [this](TComponent* s) { PopupMenuOtrosInformesPopup(s); };
  // From here on root is the second menu. Its items repeat the shortcuts of the first, but Ctrl+G
  // and Ctrl+A now move a session instead of placing one, so each list must keep the menu that
  // suits its rows.
  root = PopupMenuOtrosInformes->Items();
  MCopiar2 = NewItem(this, root, "MCopiar2", SourceText("&Copiar"), copy, ShortCut('C', ssCtrl));
  MEditar1 = NewItem(this, root, "MEditar1", SourceText("&Editar"), edit, ShortCut('E', ssCtrl));
  MMoverGenerar1 = NewItem(this, root, "MMoverGenerar1", SourceText("&Mover (Generar)"),
                           [this](TComponent* s) { MMoverGenerarClick(s); }, ShortCut('G', ssCtrl));
  MAsistenteMoverGenerar = NewItem(this, root, "MAsistenteMoverGenerar", SourceText("&Asistente (Generar)"),
                                   [this](TComponent* s) { MAsistenteMoverGenerarClick(s); }, ShortCut('A', ssCtrl));
}

// The solution's comment above, the comment of the row in view below, and
// the pattern of the rows that row's comment is given to beside its title.
void TMarcoSoluc::BuildCommentsPage() {
  // The bands are stacked from the top, each starting where the last one ends: the title takes 0
  // to 22, the memo 170 more to 192, the row 32 more to 224, and the second memo the rest.
  // Changing one height means moving those below it.
  MakeControl<TLabel>(this, TabComent, "LabelComent", 0, 0, 800, 22, "  Comentarios de la solución:")
      ->SetAlign(alTop);
  MemoComent = MakeControl<TMemo>(this, TabComent, "MemoComent", 0, 22, 800, 170);
  MemoComent->SetAlign(alTop);
  MemoComent->SetScrollBars(ssVertical);
  // A panel of its own keeps the two labels and the edit field side by side in one band; their
  // positions are relative to it, not to the page.
  auto* row = MakeControl<TPanel>(this, TabComent, "PanelComentIndiv", 0, 192, 800, 32);
  row->SetAlign(alTop);
  row->SetBevelOuter(bvNone);
  MakeControl<TLabel>(this, row, "LabelComentIndiv", 6, 10, 200, 16, "Comentario del horario actual:");
  MakeControl<TLabel>(this, row, "LabelAplicar", 230, 10, 64, 16, "Aplicar a:");
  EdAplicar = MakeControl<TEdit>(this, row, "EdAplicar", 296, 5, 80, 22);
  // Takes whatever height the bands above leave, so it is the part that grows and shrinks with the
  // window.
  MemoComentIndiv = MakeControl<TMemo>(this, TabComent, "MemoComentIndiv", 0, 224, 800, 110);
  MemoComentIndiv->SetAlign(alClient);
  MemoComentIndiv->SetScrollBars(ssVertical);
  // Both ends of a visit are hooked: one handler runs when the page appears and the other when the
  // focus leaves it.
  TabComent->OnShow = [this](TComponent* s) { TabComentShow(s); };
  TabComent->OnExit = [this](TComponent* s) { TabComentExit(s); };
}
