// The components of the solution window's list pages and comments page, in
// the manner of a form resource: names, parents, places, captions and
// handlers.
#include "platform/forms/component_builder.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"

namespace {

constexpr TColor ListColour = 0xF8FDDB;
constexpr TColor ListTitleColour = 0xF0E8BD;

// The columns of a list: its own title for NUM, the fields' labels for
// the others.
std::vector<TDBGridColumn> Columns(std::initializer_list<const char*> fields) {
  std::vector<TDBGridColumn> columns = {{"NUM", SourceText("Nº")}};
  for (const char* field : fields) columns.push_back({field, "", 0});
  return columns;
}

std::vector<TDBGridColumn> SessionColumns() {
  return Columns({"ASIG", "PROF", "PROFR", "GRUP", "GRUPR", "AULA", "AULAR", "SESION", "TIPO", "CON", "CONFLEX",
                  "NIVELCON", "DIAHORA"});
}

std::vector<TDBGridColumn> TeacherColumns() {
  return Columns({"PROF", "NOMPROF", "PUESTAS", "SINPONER", "HUECOS", "PERMANEN", "HDISPEXT", "MAXMIN"});
}

// Every day and hour of the largest week; those outside the week in use
// are hidden fields.
std::vector<TDBGridColumn> FreePeriodColumns() {
  std::vector<TDBGridColumn> columns = Columns({"PROF", "NOMPROF"});
  for (const char day : std::string("LMXJVSD"))
    for (int hour = 1; hour <= 20; ++hour) columns.push_back({std::string(1, day) + std::to_string(hour), "", 3});
  return columns;
}

}  // namespace

void TMarcoSoluc::BuildListPages() {
  BuildListMenus();
  struct TList {
    TDBGrid*& grid;
    TDataSource*& source;
    TTabSheet* page;
    const char* gridName;
    const char* sourceName;
    TTable* table;
    TPopupMenu* menu;
    std::vector<TDBGridColumn> columns;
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
    l.source = new TDataSource(this);
    l.source->Name = l.sourceName;
    l.source->SetDataSet(l.table);
    l.grid = MakeControl<TDBGrid>(this, l.page, l.gridName, 0, 0, 800, 360);
    l.grid->SetAlign(alClient);
    l.grid->SetColor(ListColour);
    l.grid->TitleColor = ListTitleColour;
    l.grid->RowSelect = true;
    l.grid->TitleButtons = true;
    l.grid->SetColumns(l.columns);
    l.grid->SetDataSource(l.source);
    l.grid->SetPopupMenu(l.menu);
    l.grid->OnTitleButtonClick = [this](TComponent* s, const std::string& f) { DBGridSinColocarTitleButtonClick(s, f); };
    l.grid->OnCalcTitleAttributes = [this](TComponent* s, const std::string& f, TFont& font) {
      DBGridSinColocarCalcTitleAttributes(s, f, font);
    };
    l.page->OnShow = [this, show = l.show](TComponent* s) { (this->*show)(s); };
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
  root = PopupMenuOtrosInformes->Items();
  MCopiar2 = NewItem(this, root, "MCopiar2", SourceText("&Copiar"), copy, ShortCut('C', ssCtrl));
  MEditar1 = NewItem(this, root, "MEditar1", SourceText("&Editar"), edit, ShortCut('E', ssCtrl));
  MMoverGenerar1 = NewItem(this, root, "MMoverGenerar1", SourceText("&Mover (Generar)"),
                           [this](TComponent* s) { MMoverGenerarClick(s); }, ShortCut('G', ssCtrl));
  MAsistenteMoverGenerar = NewItem(this, root, "MAsistenteMoverGenerar", SourceText("&Asistente (Generar)"),
                                   [this](TComponent* s) { MAsistenteMoverGenerarClick(s); }, ShortCut('A', ssCtrl));
}

// The solution's comment above, the comment of the row in view below, and
// the pattern of the rows that row's comment is given to.
void TMarcoSoluc::BuildCommentsPage() {
  MakeControl<TLabel>(this, TabComent, "LabelComent", 8, 6, 400, 16, "Comentarios de la solución:");
  MemoComent = MakeControl<TMemo>(this, TabComent, "MemoComent", 8, 24, 780, 170);
  MemoComent->SetScrollBars(ssVertical);
  MakeControl<TLabel>(this, TabComent, "LabelComentIndiv", 8, 204, 400, 16, "Comentario del horario actual:");
  MemoComentIndiv = MakeControl<TMemo>(this, TabComent, "MemoComentIndiv", 8, 222, 600, 110);
  MemoComentIndiv->SetScrollBars(ssVertical);
  MakeControl<TLabel>(this, TabComent, "LabelAplicar", 624, 222, 70, 16, "Aplicar a:");
  EdAplicar = MakeControl<TEdit>(this, TabComent, "EdAplicar", 624, 240, 80, 22);
  TabComent->OnShow = [this](TComponent* s) { TabComentShow(s); };
  TabComent->OnExit = [this](TComponent* s) { TabComentExit(s); };
}
