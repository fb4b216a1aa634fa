// The data window's components, as its form resource would hold them:
// the pages with their record panels and grids, the filter bar, the error
// list under its splitter, the data sources, the in-grid editors and the
// pop-up menus.
#include "dataentry/marco_datos.h"
#include "platform/forms/icon_theme.h"
#include "platform/text/cp1252.h"

namespace {

// Shared by the teacher, group and room panels. Their lowest row, with the navigator and the
// template button, starts at 82 and is 24 high, so it ends at 106 and leaves 34 pixels above the
// grid.
constexpr int PanelHeight = 140;
constexpr TColor TitleColour = 15788221;
constexpr TColor GridColour = 15466238;
constexpr TColor AlternateColour = 12972798;

// Builds a control that belongs to owner and, unless parent is null, sits inside parent.
// BuildPages passes null for its tab sheets, which join the window through SetPageControl instead.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name) {
  auto* control = new T(owner);
  control->Name = name;
  if (parent) control->SetParent(parent);
  return control;
}

// The label gets no Name. It is 16 high and sits 3 below the top of its row, which centres it on
// an edit 21 high. Its width of 96 ends 4 pixels short of the control that callers put at left +
// 100. The caption goes through SourceText here, so callers pass the bare literal.
TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* caption, int left, int top) {
  auto* label = new TLabel(owner);
  label->SetParent(parent);
  label->SetCaption(SourceText(caption));
  label->SetBounds(left, top + 3, 96, 16);
  return label;
}

// The columns of every grid of assignment lines. The lines of one record
// count 1..k by their place; N numbers every line of asig.dbf, up to the
// 10000 the model holds.
std::vector<TDBGridColumn> AssignmentColumns(bool assignmentPage) {
  // Titles count the rooms from 1 but the fields count from 0, so AULA0 is shown as Aula1 and
  // AULA4 as Aula5. BuildLookupEditors attaches its editors by the field names ASIG, GRUP, PROF
  // and AULA0 to AULA4, so a field renamed here has to be renamed there too.
  return {{"N", assignmentPage ? "N" : SourceText("Nº"), 5, !assignmentPage},
          {"ASIG", "Asig.", 5},
          {"GRUP", "Grupo", 5},
          {"PROF", "Prof.", 5},
          {"AULA0", "Aula1", 5},
          {"AULA1", "Aula2", 5},
          {"AULA2", "Aula3", 5},
          {"AULA3", "Aula4", 5},
          {"AULA4", "Aula5", 5},
          {"ACTIV", "Activ.", 5},
          {"EDIFICIO", "Edif", 4},
          {"NALUM", SourceText("Nº~Alum"), 4},
          {"NHORAS", SourceText("Nº~Hor"), 4},
          {"SESI", "Sesiones", 12},
          {"TIPO", assignmentPage ? "Tipo~Hora" : "Tip", 4},
          {"NCON", SourceText(assignmentPage ? "Nº~Con" : "Nº~Conex"), 4},
          {"SESICON", SourceText("Sesiones~Conexión"), 12},
          {"NCONFLEX", SourceText("Nº~CFlex"), 5},
          {"NIVELCON", "Nivel~CFlex", 5}};
}

std::vector<TDBGridColumn> TeacherAssignmentColumns() {
  std::vector<TDBGridColumn> columns = {
      {"N", SourceText("Nº"), 4}, {"ASIG", "Asig", 5}, {"NIVEL", "Nivel", 6}, {"CURSO", "Cur", 4}};
  // Both ends are included and the numbers have no leading zero: the pairs run from PR1, NGR1 to
  // PR10, NGR10, which with the four columns above makes 24.
  for (int k = 1; k <= 10; ++k) {
    columns.push_back({"PR" + std::to_string(k), "Prof", 5});
    columns.push_back({"NGR" + std::to_string(k), "NGr", 3});
  }
  return columns;
}

}  // namespace

// The order of the steps matters. The data sources come first because grids, edits and the filter
// dialog are handed their pointers. The menus precede the pages because MakeAssignmentGrid gives
// each grid PopupMenu1. The lookup editors follow the pages because they are attached to five
// finished grids, and BuildSearchDialogs follows because it changes the navigators and hooks the
// template buttons that the page builders made. DataMod must already exist, since its tables are
// read from the first step on.
void TMarcoDatos::BuildComponents() {
  BuildDataSources();
  PanelPaginas = Make<TPanel>(this, this, "PanelPaginas");
  PanelPaginas->SetBevelOuter(bvNone);
  PanelPaginas->SetAlign(alTop);
  PanelPaginas->SetHeight(333);
  SplitErrores = Make<TSplitter>(this, this, "SplitErrores");
  SplitErrores->SetAlign(alTop);
  // Panel and splitter are both aligned to the top, so their positions decide which comes first:
  // 334 lies just below the panel's height of 333 and keeps the splitter under it.
  SplitErrores->SetTop(334);
  SplitErrores->SetHeight(4);
  SplitErrores->MinSize = 0;
  SplitErrores->OnMoved = [this](TComponent* s) { SplitErroresResize(s); };
  gridErrores = MakeGrid(this, "gridErrores", DataMod->DataSourceErrores);
  // Takes what the panel and the splitter leave, so moving the splitter gives height to the pages
  // or to the error list at the other's cost.
  gridErrores->SetAlign(alClient);
  gridErrores->SetColumns({{"TEXTO", "", 122}});
  gridErrores->StretchLastColumn = true;
  PageControl = Make<TPageControl>(this, PanelPaginas, "PageControl");
  PageControl->SetAlign(alClient);
  PageControl->HelpContext = 1032;
  PageControl->OnChanging = [this](TComponent* s, bool& allow) { PageControlChanging(s, allow); };
  PageControl->OnChange = [this](TComponent* s) { PageControlChange(s); };
  BuildMenus();
  BuildPages();
  BuildLookupEditors();
  BuildListEditors();
  BuildSortButtons();
  BuildSearchDialogs();
  BindPageHandlers();
  wwFilterDialogAsig = new TFilterDialog(this);
  wwFilterDialogAsig->Name = "wwFilterDialogAsig";
  wwFilterDialogAsig->DataSource = DataSourceAsig;
  wwFilterDialogAsig->DefaultField = "ASIG";
  wwFilterDialogAsig->Caption = "Filtrar asignaturas";
}

// Works in two passes. The first creates each source, ties it to its table and stores it in the
// window through a member pointer; the second hooks the events. No handler is set while SetDataSet
// runs, so tying a table cannot call into a window whose controls do not exist yet.
void TMarcoDatos::BuildDataSources() {
  struct TSource {
    TDataSource* TMarcoDatos::*member;
    const char* name;
    TTable* TDataMod::*table;
  };
  static const TSource sources[] = {
      {&TMarcoDatos::DataSourceNomAsg, "DataSourceNomAsg", &TDataMod::TablaNomAsg},
      {&TMarcoDatos::DataSourceProf, "DataSourceProf", &TDataMod::TablaProf},
      {&TMarcoDatos::DataSourceGrup, "DataSourceGrup", &TDataMod::TablaGrup},
      {&TMarcoDatos::DataSourceAula, "DataSourceAula", &TDataMod::TablaAula},
      {&TMarcoDatos::DataSourceAsig, "DataSourceAsig", &TDataMod::TablaAsig},
      {&TMarcoDatos::DataSourceAsigEstruct, "DataSourceAsigEstruct", &TDataMod::TablaAsigEstruct},
      {&TMarcoDatos::DataSourceAsigProf, "DataSourceAsigProf", &TDataMod::TablaAsigProf},
      {&TMarcoDatos::DataSourceConex, "DataSourceConex", &TDataMod::TablaConex},
      {&TMarcoDatos::DataSourceDepart, "DataSourceDepart", &TDataMod::TablaDepart},
      {&TMarcoDatos::DataSourceAsigDepart, "DataSourceAsigDepart", &TDataMod::TablaAsigDepart},
      {&TMarcoDatos::DataSourceNomAsgList, "DataSourceNomAsgList", &TDataMod::TablaNomAsgList},
      {&TMarcoDatos::DataSourceProfList, "DataSourceProfList", &TDataMod::TablaProfList},
  };
  for (const TSource& s : sources) {
    auto* source = new TDataSource(this);
    source->Name = s.name;
    source->SetDataSet(DataMod->*s.table);
    this->*s.member = source;
  }
  using TChange = void (TMarcoDatos::*)(TComponent*, TField*);
  // Eight of the twelve sources get a change handler here. The entries read the members that the
  // loop above has just filled, so the array must come after that loop and be built afresh for
  // each window, unlike the static table of sources.
  const std::pair<TDataSource*, TChange> changes[] = {
      {DataSourceNomAsg, &TMarcoDatos::DataSourceNomAsgDataChange},
      {DataSourceProf, &TMarcoDatos::DataSourceProfDataChange},
      {DataSourceGrup, &TMarcoDatos::DataSourceGrupDataChange},
      {DataSourceAula, &TMarcoDatos::DataSourceAulaDataChange},
      {DataSourceAsig, &TMarcoDatos::DataSourceAsigDataChange},
      {DataSourceAsigEstruct, &TMarcoDatos::DataSourceAsigEstructDataChange},
      {DataSourceAsigProf, &TMarcoDatos::DataSourceAsigProfDataChange},
      {DataSourceConex, &TMarcoDatos::DataSourceConexDataChange},
  };
  for (const auto& [source, handler] : changes) {
    // The handler is captured with an initialiser because a structured binding cannot be captured
    // by its bare name before C++20. The closure holds the window and a copy of the method
    // pointer, so it does not depend on the local array, which is gone when the event fires.
    source->OnDataChange = [this, handler = handler](TComponent* s, TField* f) { (this->*handler)(s, f); };
    // Connections get no update handler, in keeping with their navigator, which has neither
    // insert, delete nor post buttons.
    if (source != DataSourceConex)
      source->OnUpdateData = [this](TComponent* s) { DataSourcesUpdateData(s); };
  }
  // Departments have an update handler of their own and no change handler here, which is why they
  // stay out of the loop above.
  DataSourceDepart->OnUpdateData = [this](TComponent* s) { DataSourceEstructUpdateData(s); };
}

// Creates the sheets first, in the order of the table, then fills them, since the builders use the
// sheet members as parents. BuildAssignmentPage has to follow the teacher, group and room builders
// because it hooks the enter and exit events of their grids.
void TMarcoDatos::BuildPages() {
  struct TPage {
    TTabSheet* TMarcoDatos::*member;
    const char* name;
    const char* caption;
    int helpContext;
  };
  static const TPage pages[] = {
      {&TMarcoDatos::TabNomAsg, "TabNomAsg", "Nombres de asig", 1032},
      {&TMarcoDatos::TabProfes, "TabProfes", "Profes.", 1033},
      {&TMarcoDatos::TabGrupos, "TabGrupos", "Grupos", 1034},
      {&TMarcoDatos::TabAulas, "TabAulas", "Aulas", 1035},
      {&TMarcoDatos::TabDepart, "TabDepart", "Depart.", 6014},
      {&TMarcoDatos::TabPGA, "TabPGA", "Pr/Gr/As", 1037},
      {&TMarcoDatos::TabAsig, "TabAsig", "Asignaturas", 1038},
      {&TMarcoDatos::TabAsigProf, "TabAsigProf", "Asig. de prof.", 1039},
      {&TMarcoDatos::TabConex, "TabConex", "Conex.", 1040},
      {&TMarcoDatos::TabResPref, "TabResPref", "Resumen de pref.", 1041},
      {&TMarcoDatos::TabComent, "TabComent", "Coment.", 1042},
  };
  for (const TPage& p : pages) {
    TTabSheet* sheet = Make<TTabSheet>(this, nullptr, p.name);
    sheet->SetPageControl(PageControl);
    sheet->SetCaption(p.caption);
    sheet->HelpContext = p.helpContext;
    this->*p.member = sheet;
  }
  BuildSubjectPage();
  BuildTeacherPage();
  BuildGroupPage();
  BuildRoomPage();
  BuildAssignmentPage();
  BuildConnectionPage();
  BuildCommentPage();
  BuildSummaryPage();
  BuildDepartmentPage();
  BuildCrossTablePage(TabPGA);
  // These handlers are set after the builders have run, so a sheet shown during the build cannot
  // reach a handler whose controls are still missing. TabNomAsg is the one sheet hooked here for
  // leaving as well as for showing.
  TabNomAsg->OnShow = [this](TComponent* s) { TabNomAsgShow(s); };
  TabNomAsg->OnHide = [this](TComponent* s) { TabNomAsgExit(s); };
  TabProfes->OnShow = [this](TComponent* s) { TabProfesShow(s); };
  TabGrupos->OnShow = [this](TComponent* s) { TabGruposShow(s); };
  TabAulas->OnShow = [this](TComponent* s) { TabAulasShow(s); };
  TabAsig->OnShow = [this](TComponent* s) { TabAsigShow(s); };
  TabAsigProf->OnShow = [this](TComponent* s) { TabAsigProfShow(s); };
  TabConex->OnShow = [this](TComponent* s) { TabConexShow(s); };
  TabComent->OnShow = [this](TComponent* s) { TabComentShow(s); };
}

// The grid fills whatever the parent's other aligned controls leave free. On the record pages that
// is the area under the panel; for the error list the parent is the window itself.
TDBGrid* TMarcoDatos::MakeGrid(TWinControl* parent, const char* name, TDataSource* source) {
  auto* grid = Make<TDBGrid>(this, parent, name);
  grid->SetAlign(alClient);
  grid->SetDataSource(source);
  return grid;
}

// The editing grids share their look and their handlers.
TDBGrid* TMarcoDatos::MakeAssignmentGrid(TWinControl* parent, const char* name, TDataSource* source) {
  TDBGrid* grid = MakeGrid(parent, name, source);
  grid->ReadOnly = false;
  grid->TitleButtons = true;
  grid->FitTitles = true;  // a title in another language shows whole too
  grid->TitleColor = TitleColour;
  grid->SetColor(GridColour);
  grid->AlternateColor = AlternateColour;
  // N comes first in the column lists of this file, so the one fixed column keeps the line number
  // in view when the grid is scrolled sideways.
  grid->SetFixedDataCols(1);
  grid->SetPopupMenu(PopupMenu1);
  grid->OnCalcTitleAttributes = [this](TComponent* s, const std::string& f, TFont& font) {
    DBGridCalcTitleAttributes(s, f, font);
  };
  grid->OnTitleButtonClick = [this](TComponent* s, const std::string& f) { DBGridTitleButtonClick(s, f); };
  // The grid of subject names stops here: it keeps the title handlers but gets none for the mouse,
  // the keys or the cell colours. The test compares pointers, so DataSourceNomAsg must have been
  // set before the grid is made.
  if (source == DataSourceNomAsg) return grid;
  grid->OnMouseDown = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    DBGridMouseDown(s, b, sh, x, y);
  };
  grid->OnKeyUp = [this](TComponent* s, int& k, TShiftState sh) { DBGridKeyUp(s, k, sh); };
  grid->OnCalcCellColors = [this](TComponent* s, const std::string& f, const std::string& t, TCellColors& c) {
    DBGridCalcCellColors(s, f, t, c);
  };
  grid->OnKeyPress = [this](TComponent* s, char& k) { wwDBEditSesionesKeyPress(s, k); };
  return grid;
}

// Shows the move, insert, delete, post and cancel buttons. A null insertName or deleteName leaves
// that button's name as it was. BuildSearchDialogs later adds page and search buttons to the set
// chosen here, so a button dropped here stays hidden there unless it is one of those.
TDBNavigator* TMarcoDatos::MakeNavigator(TWinControl* parent, const char* name, TDataSource* source,
                                         const char* insertName, const char* deleteName) {
  auto* navigator = Make<TDBNavigator>(this, parent, name);
  navigator->SetVisibleButtons(NavMoveButtons | NavButton(nbInsert) | NavButton(nbDelete) | NavButton(nbPost) |
                               NavButton(nbCancel));
  if (insertName) navigator->SetButtonName(nbInsert, insertName);
  if (deleteName) navigator->SetButtonName(nbDelete, deleteName);
  navigator->SetDataSource(source);
  return navigator;
}

// Puts the label at left and the edit 100 further right: left 320 and width 40 give an edit from
// 420 to 460. The panels space their rows 24 apart, at 6, 30 and 54, which leaves 3 pixels between
// edits 21 high.
TDBEdit* TMarcoDatos::MakeEdit(TWinControl* parent, const char* name, const char* label, const char* field,
                               TDataSource* source, int left, int top, int width) {
  TLabel* caption = MakeLabel(this, parent, label, left, top);
  auto* edit = Make<TDBEdit>(this, parent, name);
  caption->FocusControl = edit;  // names the field in the messages of the edit
  edit->SetBounds(left + 100, top, width, 21);
  edit->SetDataSource(source);
  edit->SetDataField(field);
  return edit;
}

// This page has no record panel: names are edited straight in the grid, which fills the sheet.
// BuildLookupEditors leaves this grid out, as none of its fields is picked from a list there.
void TMarcoDatos::BuildSubjectPage() {
  DBGridNomAsg = MakeAssignmentGrid(TabNomAsg, "DBGridNomAsg", DataSourceNomAsg);
  DBGridNomAsg->SetColumns({{"N", SourceText("Nº"), 4},
                            {"ABREV", "Abrev.", 5},
                            {"ABREV8", "Abrev. larga", 9},
                            {"NOMBRE", "Nombre", 40},
                            {"POND", "Pond.", 5},
                            {"ACTIV", "Activ.", 5}});
}

void TMarcoDatos::BuildTeacherPage() {
  PanelProf = Make<TPanel>(this, TabProfes, "PanelProf");
  PanelProf->SetAlign(alTop);
  PanelProf->SetHeight(PanelHeight);
  wwDBEditAbrevProf = MakeEdit(PanelProf, "wwDBEditAbrevProf", "Abreviatura:", "ABREV", DataSourceProf, 8, 6, 50);
  wwDBEditNumProf = MakeEdit(PanelProf, "wwDBEditNumProf", "Número:", "N", DataSourceProf, 8, 30, 50);
  wwDBEditNomProf = MakeEdit(PanelProf, "wwDBEditNomProf", "Nombre:", "NOMBRE", DataSourceProf, 8, 54, 200);
  wwDBEditMaxHProf = MakeEdit(PanelProf, "wwDBEditMaxHProf", "Max. horas día:", "MAXHDIA", DataSourceProf, 320, 6, 40);
  wwDBEditMinHProf = MakeEdit(PanelProf, "wwDBEditMinHProf", "Min. horas día:", "MINHDIA", DataSourceProf, 320, 30, 40);
  // MakeEdit makes plain edits only, so label and lookup are put together by hand with the same
  // spacing, 320 and 420. The lookup works on DEP in TablaDepart and is bound to DEPART in the
  // teacher's record.
  TLabel* department = MakeLabel(this, PanelProf, "Departamento:", 320, 54);
  wwDBLookupDepartProf = Make<TDBLookupCombo>(this, PanelProf, "wwDBLookupDepartProf");
  department->FocusControl = wwDBLookupDepartProf;
  wwDBLookupDepartProf->SetBounds(420, 54, 120, 21);
  wwDBLookupDepartProf->LookupTable = DataMod->TablaDepart;
  wwDBLookupDepartProf->LookupField = "DEP";
  wwDBLookupDepartProf->SetDataSource(DataSourceProf);
  wwDBLookupDepartProf->SetDataField("DEPART");
  LBAsigProf = Make<TListBox>(this, PanelProf, "LBAsigProf");
  // Starts at 560, clear of the department lookup that ends at 540, and ends at 78, just above the
  // button row at 82.
  LBAsigProf->SetBounds(560, 6, 230, 72);
  wwDBNavigator1 = MakeNavigator(PanelProf, "wwDBNavigator1", DataSourceProf, "wwDBNavigator1Insert",
                                 "wwDBNavigator1Delete");
  wwDBNavigator1->SetBounds(8, 82, 220, 24);
  // No click handler is set here: BuildSearchDialogs hooks this button together with the ones for
  // rooms and groups.
  BAnadirProfes = Make<TButton>(this, PanelProf, "BAnadirProfes");
  BAnadirProfes->SetCaption(SourceText("Añadir profesores (desde plantilla)"));
  BAnadirProfes->SetBounds(320, 82, 220, 24);
  // The teacher, group, room and connection grids all show DataSourceAsigEstruct, hence one and
  // the same table. Its rows have to match the page in view, and a change to that table's filter,
  // order or position reaches all four grids.
  DBGridAsigProf = MakeAssignmentGrid(TabProfes, "DBGridAsigProf", DataSourceAsigEstruct);
  DBGridAsigProf->SetColumns(AssignmentColumns(false));
}

// Three columns of fields start at 8, 200 and 380. The widest edit of the middle column ends at
// 200 + 100 + 60 = 360, which leaves 20 pixels before the third, so a wider field there means
// moving the third column.
void TMarcoDatos::BuildGroupPage() {
  PanelGrup = Make<TPanel>(this, TabGrupos, "PanelGrup");
  PanelGrup->SetAlign(alTop);
  PanelGrup->SetHeight(PanelHeight);
  wwDBEditAbrevGrup = MakeEdit(PanelGrup, "wwDBEditAbrevGrup", "Abreviatura:", "ABREV", DataSourceGrup, 8, 6, 50);
  wwDBEditNumGrup = MakeEdit(PanelGrup, "wwDBEditNumGrup", "Número:", "N", DataSourceGrup, 8, 30, 50);
  wwDBEditTurnoGrup = MakeEdit(PanelGrup, "wwDBEditTurnoGrup", "Turno:", "TURNO", DataSourceGrup, 8, 54, 30);
  wwDBEditAlumGrup = MakeEdit(PanelGrup, "wwDBEditAlumGrup", "Nº de alumnos:", "MAXALUM", DataSourceGrup, 200, 6, 40);
  wwDBEditNivelGrup = MakeEdit(PanelGrup, "wwDBEditNivelGrup", "Nivel:", "NIVEL", DataSourceGrup, 200, 30, 60);
  wwDBEditCursoGrup = MakeEdit(PanelGrup, "wwDBEditCursoGrup", "Curso:", "CURSO", DataSourceGrup, 200, 54, 40);
  wwDBEditLetraGrup = MakeEdit(PanelGrup, "wwDBEditLetraGrup", "Grupo:", "GRUPO", DataSourceGrup, 380, 6, 30);
  wwDBEditDescGrup = MakeEdit(PanelGrup, "wwDBEditDescGrup", "Descripción:", "DESCRIP", DataSourceGrup, 380, 30, 180);
  TLabel* tutor = MakeLabel(this, PanelGrup, "Tutor:", 380, 54);
  // The tutor is looked up by ABREV in TablaProfList and not in TablaProf, whose current record is
  // the one the teacher page edits.
  wwDBLookupComboDlgProfes4 = Make<TLookupComboDlg>(this, PanelGrup, "wwDBLookupComboDlgProfes4");
  tutor->FocusControl = wwDBLookupComboDlgProfes4;
  wwDBLookupComboDlgProfes4->SetBounds(480, 54, 120, 21);
  wwDBLookupComboDlgProfes4->LookupTable = DataMod->TablaProfList;
  wwDBLookupComboDlgProfes4->LookupField = "ABREV";
  wwDBLookupComboDlgProfes4->SetDataSource(DataSourceGrup);
  wwDBLookupComboDlgProfes4->SetDataField("TUTOR");
  // The two names go to the insert and delete buttons. An insert on this navigator ends up in
  // wwNavButton7Click, through the handler set in BuildSearchDialogs.
  wwDBNavigator2 = MakeNavigator(PanelGrup, "wwDBNavigator2", DataSourceGrup, "wwNavButton7", "wwNavButton8");
  wwDBNavigator2->SetBounds(8, 82, 220, 24);
  BAnadirGrupo = Make<TButton>(this, PanelGrup, "BAnadirGrupo");
  BAnadirGrupo->SetCaption(SourceText("Añadir Grupo (desde plantilla)"));
  BAnadirGrupo->SetBounds(380, 82, 220, 24);
  DBGridAsigGrup = MakeAssignmentGrid(TabGrupos, "DBGridAsigGrup", DataSourceAsigEstruct);
  DBGridAsigGrup->SetColumns(AssignmentColumns(false));
}

// Arranged like the teacher page, with fields at 8 and 320, the navigator and template button in
// the row at 82 and the grid below. All five fields are plain edits, so MakeEdit makes each of
// them with its label.
void TMarcoDatos::BuildRoomPage() {
  PanelAula = Make<TPanel>(this, TabAulas, "PanelAula");
  PanelAula->SetAlign(alTop);
  PanelAula->SetHeight(PanelHeight);
  wwDBEditAbrevAula = MakeEdit(PanelAula, "wwDBEditAbrevAula", "Abreviatura:", "ABREV", DataSourceAula, 8, 6, 50);
  wwDBEditNumAula = MakeEdit(PanelAula, "wwDBEditNumAula", "Número:", "N", DataSourceAula, 8, 30, 50);
  wwDBEditNomAula = MakeEdit(PanelAula, "wwDBEditNomAula", "Nombre:", "NOMBRE", DataSourceAula, 8, 54, 200);
  wwDBEditMaxAAula = MakeEdit(PanelAula, "wwDBEditMaxAAula", "Max. alumnos", "MAXALUM", DataSourceAula, 320, 6, 40);
  wwDBEditEdif = MakeEdit(PanelAula, "wwDBEditEdif", "Edificio:", "EDIFICIO", DataSourceAula, 320, 30, 30);
  wwDBNavigator3 = MakeNavigator(PanelAula, "wwDBNavigator3", DataSourceAula, "wwNavButton21", "wwNavButton22");
  wwDBNavigator3->SetBounds(8, 82, 220, 24);
  BAnadirAulas = Make<TButton>(this, PanelAula, "BAnadirAulas");
  BAnadirAulas->SetCaption(SourceText("Añadir aulas (desde plantilla)"));
  BAnadirAulas->SetBounds(320, 82, 220, 24);
  DBGridAsigAula = MakeAssignmentGrid(TabAulas, "DBGridAsigAula", DataSourceAsigEstruct);
  DBGridAsigAula->SetColumns(AssignmentColumns(false));
}

void TMarcoDatos::BuildAssignmentPage() {
  BuildFilterBar();
  DBGridAsig = MakeAssignmentGrid(TabAsig, "DBGridAsig", DataSourceAsig);
  DBGridAsig->SetColumns(AssignmentColumns(true));
  DBGridAsig->OnEnter = [this](TComponent* s) { DBGridAsigEnter(s); };
  DBGridAsig->OnExit = [this](TComponent* s) { DBGridAsigExit(s); };
  TSpeedButton* filterButton = DBGridAsig->MakeIndicatorButton("DBGridAsigIButton");
  // The click handler below calls FilterAssignments without a test of its own, so the disabled
  // state is what holds the command back until something enables the button.
  filterButton->SetEnabled(false);
  // Drawn only when shown: the page may never be opened.
  filterButton->SetGlyphSource([] {
    TBitmap glyph;
    LoadThemeIcon("view-filter", 12, glyph);
    return glyph;
  });
  filterButton->OnClick = [this](TComponent*) { FilterAssignments(); };
  DBGridAsigDeProf = MakeAssignmentGrid(TabAsigProf, "DBGridAsigDeProf", DataSourceAsigProf);
  DBGridAsigDeProf->SetColumns(TeacherAssignmentColumns());
  // These three grids were made by the page builders that ran earlier. DBGridConex shares the same
  // two handlers but is made later, so BuildConnectionPage hooks it itself.
  for (TDBGrid* grid : {DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula}) {
    grid->OnEnter = [this](TComponent* s) { DBGridAsigEstructEnter(s); };
    grid->OnExit = [this](TComponent* s) { DBGridAsigEstructExit(s); };
  }
}

// Lays the five filter boxes out in one row and sends their changes to one handler,
// CBFiltroChange, which gets the box as its sender. A further filter needs a table entry and a
// window member, and no new layout code.
void TMarcoDatos::BuildFilterBar() {
  Draw3D8 = Make<TPanel>(this, TabAsig, "Draw3D8");
  Draw3D8->SetAlign(alTop);
  Draw3D8->SetHeight(28);
  struct TBox {
    TComboBox* TMarcoDatos::*member;
    const char* name;
    const char* label;
    const char* labelName;
  };
  static const TBox boxes[] = {
      {&TMarcoDatos::CBAsigFiltro, "CBAsigFiltro", "Asig:", "LAsigFiltro"},
      {&TMarcoDatos::CBGrupFiltro, "CBGrupFiltro", "Grupo:", "LGrupoFiltro"},
      {&TMarcoDatos::CBProfFiltro, "CBProfFiltro", "Prof:", "LProfFiltro"},
      {&TMarcoDatos::CBAulaFiltro, "CBAulaFiltro", "Aula:", "LAulaFiltro"},
      {&TMarcoDatos::CBConexFiltro, "CBConexFiltro", "Conex:", "LConexFiltro"},
  };
  int left = 6;
  for (const TBox& b : boxes) {
    auto* label = Make<TLabel>(this, Draw3D8, b.labelName);
    label->SetCaption(b.label);
    label->Font().SetColor(clRed);
    label->SetBounds(left, 7, 40, 16);
    TComboBox* box = Make<TComboBox>(this, Draw3D8, b.name);
    box->SetBounds(left + 42, 3, 60, 21);
    box->OnChange = [this](TComponent* s) { CBFiltroChange(s); };
    this->*b.member = box;
    // A label of 40, a gap of 2 and a box of 60 take 102 pixels, and 10 more separate the pairs.
    // The boxes therefore start at 48, 160, 272, 384 and 496.
    left += 112;
  }
}

void TMarcoDatos::BuildConnectionPage() {
  PanelConex = Make<TPanel>(this, TabConex, "PanelConex");
  PanelConex->SetAlign(alTop);
  PanelConex->SetHeight(34);
  wwDBNavigatorConex = MakeNavigator(PanelConex, "wwDBNavigatorConex", DataSourceConex, nullptr, nullptr);
  // Replaces the set from MakeNavigator with the moves alone, so connections can be browsed but
  // not added or deleted here. That is also why no button names are passed. BuildSearchDialogs
  // adds the search button afterwards.
  wwDBNavigatorConex->SetVisibleButtons(NavMoveButtons);
  wwDBNavigatorConex->SetBounds(8, 5, 120, 24);
  LFlex = Make<TLabel>(this, PanelConex, "LFlex");
  LFlex->SetBounds(140, 10, 300, 16);
  DBGridConex = MakeAssignmentGrid(TabConex, "DBGridConex", DataSourceAsigEstruct);
  DBGridConex->SetColumns(AssignmentColumns(false));
  DBGridConex->OnEnter = [this](TComponent* s) { DBGridAsigEstructEnter(s); };
  DBGridConex->OnExit = [this](TComponent* s) { DBGridAsigEstructExit(s); };
}

void TMarcoDatos::BuildCommentPage() {
  LComent = Make<TLabel>(this, TabComent, "LComent");
  LComent->SetAlign(alTop);
  LComent->SetHeight(20);
  LComent->SetCaption("Comentarios generales privados a este archivo de datos");
  MemoComent = Make<TMemo>(this, TabComent, "MemoComent");
  MemoComent->SetAlign(alClient);
  MemoComent->MaxLength = 1190;
  // The text is handed over when the memo loses the focus, not at each key, so code that needs the
  // current comment while the memo is still being edited must call MemoToComment first.
  MemoComent->OnExit = [this](TComponent*) { MemoToComment(); };
}

// The subject, group, teacher and room columns of the assignment grids are
// edited through lookups of their lists.
void TMarcoDatos::BuildLookupEditors() {
  struct TLookup {
    const char* name;
    const char* field;
    TTable* TDataMod::*table;
  };
  const TLookup lookups[] = {
      {"wwDBLookupComboDlgNomAsg", "ASIG", &TDataMod::TablaNomAsgList},
      {"wwDBLookupComboDlgGrupos", "GRUP", &TDataMod::TablaGrupList},
      {"wwDBLookupComboDlgProfes", "PROF", &TDataMod::TablaProfList},
      {"wwDBLookupComboDlgAulas00", "AULA0", &TDataMod::TablaAulaList},
      {"wwDBLookupComboDlgAulas01", "AULA1", &TDataMod::TablaAulaList},
      {"wwDBLookupComboDlgAulas02", "AULA2", &TDataMod::TablaAulaList},
      {"wwDBLookupComboDlgAulas03", "AULA3", &TDataMod::TablaAulaList},
      {"wwDBLookupComboDlgAulas04", "AULA4", &TDataMod::TablaAulaList},
  };
  // The size, the loop limit and the table above must agree. Entries 0 to 2 are subject, group and
  // teacher, and 3 to 7 are the five rooms, an order that the assignments after the loop rely on.
  TLookupComboDlg* made[8];
  for (int i = 0; i < 8; ++i) {
    auto* lookup = Make<TLookupComboDlg>(this, TabAsig, lookups[i].name);
    // The lookups are children of the assignments page, so they are hidden at once; otherwise they
    // would show there as loose controls outside any cell. Each one then serves the same column in
    // all five grids.
    lookup->Hide();
    lookup->LookupTable = DataMod->*lookups[i].table;
    lookup->LookupField = "ABREV";
    lookup->SetDataSource(DataSourceAsig);
    lookup->SetDataField(lookups[i].field);
    made[i] = lookup;
    for (TDBGrid* grid : {DBGridAsig, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridConex})
      grid->SetColumnEditor(lookups[i].field, lookup);
  }
  wwDBLookupComboDlgNomAsg = made[0];
  wwDBLookupComboDlgGrupos = made[1];
  wwDBLookupComboDlgProfes = made[2];
  // Room i comes from entry 3 + i: index 0 is the editor of AULA0 and index 4, taken from made[7],
  // the editor of AULA4.
  for (int i = 0; i < 5; ++i) wwDBLookupComboDlgAulas[i] = made[3 + i];
}

// Fills both pop-up menus from tables and stores each item in its window member. BindEditCommands
// comes last because it needs those members set.
void TMarcoDatos::BuildMenus() {
  struct TItem {
    TMenuItem* TMarcoDatos::*member;
    const char* name;
    const char* caption;
  };
  static const TItem first[] = {
      {&TMarcoDatos::MCortar, "MCortar", "Cor&tar"},
      {&TMarcoDatos::MCopiar, "MCopiar", "&Copiar"},
      {&TMarcoDatos::MPegar, "MPegar", "&Pegar"},
      {&TMarcoDatos::MBorrar, "MBorrar", "&Borrar"},
      {&TMarcoDatos::MInsertar, "MInsertar", "&Insertar línea"},
      {&TMarcoDatos::MSuprimirLinea, "MSuprimirLinea", "&Suprimir línea"},
      {&TMarcoDatos::MRecuperarLinea, "MRecuperarLinea", "&Recuperar línea"},
      {&TMarcoDatos::MFiltro, "MFiltro", "&Filtro"},
      {&TMarcoDatos::MBuscar, "MBuscar", "B&uscar"},
  };
  // These captions repeat the first four of the other menu, but the names end in 0: all items have
  // the window as owner, so their names must differ.
  static const TItem second[] = {
      {&TMarcoDatos::MCortar0, "MCortar0", "Cor&tar"},
      {&TMarcoDatos::MCopiar0, "MCopiar0", "&Copiar"},
      {&TMarcoDatos::MPegar0, "MPegar0", "&Pegar"},
      {&TMarcoDatos::MBorrar0, "MBorrar0", "&Borrar"},
  };
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->Name = "PopupMenu2";
  // An array put into a tuple decays to a pointer and loses its length, so the count travels
  // beside it: 9 for the first menu and 4 for the second. The decay also gives both tuples one
  // type, which the braced list needs.
  for (auto [menu, items, count] : {std::tuple{PopupMenu1, first, std::size(first)},
                                    std::tuple{PopupMenu2, second, std::size(second)}}) {
    for (std::size_t i = 0; i < count; ++i) {
      auto* item = new TMenuItem(this);
      item->Name = items[i].name;
      item->SetCaption(SourceText(items[i].caption));
      // Items start disabled, so no command can be chosen before some later code has found that it
      // applies.
      item->SetEnabled(false);
      menu->Items()->Add(item);
      this->*items[i].member = item;
    }
  }
  BindEditCommands();
}
