// The template editor's components, in the manner of a form resource.
#include "dataentrytools/marco_planti.h"
#include "platform/forms/component_builder.h"
#include "storage/data_module.h"

namespace {

// The form and each tab sheet carry their own help number, so the topic can follow the tab in use.
constexpr int HelpContextEditor = 4020;
constexpr int HelpContextNames = 1032;
constexpr int HelpContextCourses = 1034;
constexpr TColor TitleColour = 15788221;
constexpr TColor GridColour = 15466238;
constexpr TShortCut ShortCutIns = 0x2D;
// The key code sits in the low bits and 0x4000 marks Ctrl, so 'S' (0x53) gives 0x4053; Ins above
// has no modifier and stays plain 0x2D.
constexpr TShortCut ShortCutCtrlS = 0x4000 | 'S';

// Serves controls that take no bounds at creation, because they are aligned afterwards or act as
// cell editors of a grid. parent may be null: the tab sheets pass nullptr and are attached with
// SetPageControl instead.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name) {
  auto* control = new T(owner);
  control->Name = name;
  if (parent) control->SetParent(parent);
  return control;
}

// Binds the source to its table before any OnDataChange handler is assigned, so the binding itself
// cannot call into a form that is still half built. DataMod and its tables must exist by then.
TDataSource* Source(TComponent* owner, const char* name, TTable* table) {
  auto* source = new TDataSource(owner);
  source->Name = name;
  source->SetDataSet(table);
  return source;
}

// A sample square 80 wide and 50 high. With left 12 and 116 the two squares cover 12..92 and
// 116..196, which fits the sample panel's width of 210.
TShape* Square(TComponent* owner, TWinControl* parent, const char* name, int left) {
  TShape* shape = MakeControl<TShape>(owner, parent, name, left, 16, 80, 50);
  shape->SetBrush({clWhite, bsSolid});
  return shape;
}

// Takes the same left as its square and lies inside it: for left 12 the text spans 36..76 across
// and 32..48 down, within 12..92 and 16..66. It is transparent so that the square's colour stays
// visible behind the letters.
TLabel* SampleText(TComponent* owner, TWinControl* parent, const char* name, int left) {
  TLabel* label = MakeControl<TLabel>(owner, parent, name, left + 24, 32, 40, 16, "Texto");
  label->SetTransparent(true);
  return label;
}

}  // namespace

// The order of the steps matters: the data sources come first because the grids and edits bind to
// them, then the page control that receives the tab sheets, then the menu, which MakeTemplateGrid
// hands to each grid, and the tabs last.
void TMarcoPlanti::BuildComponents() {
  Name = "MarcoPlanti";
  SetCaption(SourceText("Configuración de plantillas"));
  HelpContext = HelpContextEditor;
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 780, 520);
  DataSourceNomAsgPl = Source(this, "DataSourceNomAsgPl", DataMod->TablaNomAsgPl);
  DatSourceNivCurPl = Source(this, "DatSourceNivCurPl", DataMod->TablaNivCurPl);
  DataSourceAsigCurPl = Source(this, "DataSourceAsigCurPl", DataMod->TablaAsigCurPl);
  // Only the subject names and the levels and courses report data changes to the form; the source
  // of the course subjects gets no handler here.
  DataSourceNomAsgPl->OnDataChange = [this](TComponent* s, TField* f) { DataSourceNomAsgPlDataChange(s, f); };
  DatSourceNivCurPl->OnDataChange = [this](TComponent* s, TField* f) { DatSourceNivCurPlDataChange(s, f); };

  PanelPlantilla = Make<TPanel>(this, this, "PanelPlantilla");
  PanelPlantilla->SetAlign(alTop);
  PanelPlantilla->SetHeight(40);
  LPlantilla = MakeControl<TLabel>(this, PanelPlantilla, "LPlantilla", 10, 12, 100, 16, "Plantilla actual:");
  cbPlantillas = MakeControl<TComboBox>(this, PanelPlantilla, "cbPlantillas", 112, 8, 220, 24);
  cbPlantillas->OnChange = [this](TComponent* s) { cbPlantillasChange(s); };
  BCrearPlantilla = MakeControl<TButton>(this, PanelPlantilla, "BCrearPlantilla", 350, 7, 120, 26, "&Crear Plantilla");
  BCrearPlantilla->OnClick = [this](TComponent* s) { BCrearPlantillaClick(s); };
  // Has no click handler: the button ends the dialog through its modal result, mrCancel.
  BSalir = MakeModalButton<TButton>(this, PanelPlantilla, "BSalir", 680, 7, 90, 26, "&Salir", mrCancel);

  PageControl = Make<TPageControl>(this, this, "PageControl");
  // Fills whatever the top panel leaves free, so the tabs follow the form's size.
  PageControl->SetAlign(alClient);
  BuildMenu();
  BuildNamesTab();
  BuildCoursesTab();
}

// One menu serves both grids, so its commands cannot tell from the menu item which grid is meant;
// they rely on CurrentTemplateTable having been set to the table in use.
void TMarcoPlanti::BuildMenu() {
  PopupMenuPl = new TPopupMenu(this);
  PopupMenuPl->Name = "PopupMenuPl";
  MInsertar = new TMenuItem(this);
  MInsertar->Name = "MInsertar";
  MInsertar->SetCaption(SourceText("&Insertar línea"));
  MInsertar->SetShortCut(ShortCutIns);
  MInsertar->OnClick = [this](TComponent* s) { MInsertarClick(s); };
  MSuprimirLinea = new TMenuItem(this);
  MSuprimirLinea->Name = "MSuprimirLinea";
  MSuprimirLinea->SetCaption(SourceText("&Suprimir línea"));
  MSuprimirLinea->SetShortCut(ShortCutCtrlS);
  MSuprimirLinea->OnClick = [this](TComponent* s) { MSuprimirLineaClick(s); };
  PopupMenuPl->Items()->Add(MInsertar);
  PopupMenuPl->Items()->Add(MSuprimirLinea);
}

// Gives both grids the same look, menu and handlers. Since the handlers are shared and both grids
// have columns such as N and ABREV, the component name passed here is what keeps their titles
// apart in TemplateSortColumn. Call it only after BuildMenu, or the grid gets a PopupMenuPl that
// is not yet set.
TDBGrid* TMarcoPlanti::MakeTemplateGrid(TWinControl* parent, const char* name, TDataSource* source) {
  auto* grid = Make<TDBGrid>(this, parent, name);
  grid->SetDataSource(source);
  grid->ReadOnly = false;
  grid->TitleButtons = true;
  grid->TitleColor = TitleColour;
  grid->SetColor(GridColour);
  // The first data column stays fixed, which is why N must remain first in the column lists of
  // both tabs.
  grid->SetFixedDataCols(1);
  grid->SetRowLines(1);
  grid->SetPopupMenu(PopupMenuPl);
  grid->OnTitleButtonClick = [this](TComponent* s, const std::string& f) { DBGridPlTitleButtonClick(s, f); };
  grid->OnCalcTitleAttributes = [this](TComponent* s, const std::string& f, TFont& font) {
    DBGridPlCalcTitleAttributes(s, f, font);
  };
  grid->OnCellChanged = [this](TComponent* s) { DBGridPlCellChanged(s); };
  return grid;
}

// Lays out the subject grid on the left, a splitter, and the colour panel in the remaining space.
void TMarcoPlanti::BuildNamesTab() {
  TabNomAsg = Make<TTabSheet>(this, nullptr, "TabNomAsg");
  TabNomAsg->SetPageControl(PageControl);
  TabNomAsg->SetCaption("Nombres de asignaturas");
  TabNomAsg->HelpContext = HelpContextNames;
  TabNomAsg->OnShow = [this](TComponent* s) { TabNomAsgShow(s); };
  TabNomAsg->OnEnter = [this](TComponent* s) { TabNomAsgEnter(s); };
  DBGridNomAsgPl = MakeTemplateGrid(TabNomAsg, "DBGridNomAsgPl", DataSourceNomAsgPl);
  DBGridNomAsgPl->SetAlign(alLeft);
  DBGridNomAsgPl->SetWidth(450);
  // Each entry gives the table field, the title shown and the column width; the field name is also
  // what the title handlers receive.
  DBGridNomAsgPl->SetColumns({{"N", SourceText("Nº"), 4},
                              {"ABREV", "Abrev.", 6},
                              {"ABREV8", "Abrev. larga", 10},
                              {"NOMBRE", "Nombre", 38},
                              {"POND", "Pond.", 5}});
  SplitNomAsgPl = Make<TSplitter>(this, TabNomAsg, "SplitNomAsgPl");
  SplitNomAsgPl->SetAlign(alLeft);
  // One past the grid's width of 450: controls aligned to the same side are ordered by their Left,
  // so this puts the splitter to the right of the grid. The courses tab does the same with 541
  // after a grid of 540.
  SplitNomAsgPl->SetLeft(451);
  SplitNomAsgPl->SetWidth(4);
  PanelColor = Make<TPanel>(this, TabNomAsg, "PanelColor");
  PanelColor->SetAlign(alClient);
  PanelColor->SetBevelOuter(bvNone);
  BColorAsig = MakeControl<TButton>(this, PanelColor, "BColorAsig", 16, 16, 90, 26, "Color");
  BColorAsig->OnClick = [this](TComponent* s) { BColorAsigClick(s); };
  PanelMuestra = MakeControl<TPanel>(this, PanelColor, "PanelMuestra", 16, 56, 210, 84);
  PanelMuestra->SetColor(clWhite);
  // The squares are created before the labels so that the sample texts come later in the panel's
  // order and are drawn over them.
  ShapeMuestra = Square(this, PanelMuestra, "ShapeMuestra", 12);
  ShapeMuestraSolido = Square(this, PanelMuestra, "ShapeMuestraSolido", 116);
  LabelMuestra = SampleText(this, PanelMuestra, "LabelMuestra", 12);
  LabelMuestraSolido = SampleText(this, PanelMuestra, "LabelMuestraSolido", 116);
}

// The upper panel moves through and edits the level and course records, and the grid below edits
// the subjects. The cell editors are made after the grid because SetColumnEditor needs both.
void TMarcoPlanti::BuildCoursesTab() {
  TabCursos = Make<TTabSheet>(this, nullptr, "TabCursos");
  TabCursos->SetPageControl(PageControl);
  TabCursos->SetCaption("Cursos");
  TabCursos->HelpContext = HelpContextCourses;
  TabCursos->OnShow = [this](TComponent* s) { TabCursosShow(s); };
  TabCursos->OnEnter = [this](TComponent* s) { TabCursosEnter(s); };
  PanelCursos = Make<TPanel>(this, TabCursos, "PanelCursos");
  PanelCursos->SetAlign(alTop);
  PanelCursos->SetHeight(70);
  wwDBNavigatorNivCur = MakeControl<TDBNavigator>(this, PanelCursos, "wwDBNavigatorNivCur", 8, 6, 330, 25);
  wwDBNavigatorNivCur->SetVisibleButtons(NavMoveButtons | NavButton(nbPriorPage) | NavButton(nbNextPage) |
                                         NavButton(nbInsert) | NavButton(nbDelete) | NavButton(nbSaveBookmark) |
                                         NavButton(nbRestoreBookmark) | NavButton(nbSearch));
  wwDBNavigatorNivCur->SetDataSource(DatSourceNivCurPl);
  // Only these seven buttons get a hint here; the move buttons keep what the navigator gives them.
  const std::pair<TNavigateBtn, const char*> hints[] = {
      {nbPriorPage, "Retroceder 10 "}, {nbNextPage, "Avanzar 10 "}, {nbInsert, "Insertar nuevo"},
      {nbDelete, "Borrar"},           {nbSaveBookmark, "Marcar"},  {nbRestoreBookmark, "Ir a marca"},
      {nbSearch, "Buscar"}};
  for (const auto& [button, hint] : hints) wwDBNavigatorNivCur->SetButtonHint(button, SourceText(hint));
  wwSearchDialogNivCur = new TSearchDialog(this);
  wwSearchDialogNivCur->Name = "wwSearchDialogNivCur";
  // The search reads a separate list table, so that looking through it need not move the record
  // the form is showing; NIVCUR is the key that identifies the record found.
  wwSearchDialogNivCur->ShadowTable = DataMod->TablaNivCurPlList;
  wwSearchDialogNivCur->DataSource = DatSourceNivCurPl;
  wwSearchDialogNivCur->SearchFields = {"NIVCUR", "NIVEL", "CURSO"};
  wwSearchDialogNivCur->KeyFields = "NIVCUR";
  wwDBNavigatorNivCur->SearchDialog = wwSearchDialogNivCur;
  LNivel = MakeControl<TLabel>(this, PanelCursos, "LNivel", 8, 42, 40, 16, "Nivel:");
  EditNivel = MakeControl<TDBEdit>(this, PanelCursos, "EditNivel", 52, 39, 70, 21);
  EditNivel->SetDataSource(DatSourceNivCurPl);
  EditNivel->SetDataField("NIVEL");
  // The edit already has a change handler of its own. The capture copies it before the assignment
  // replaces it, and the new handler runs it first, so EditNivelChange comes after the control's
  // own reaction. Assigning EditNivelChange alone would drop that reaction.
  EditNivel->OnChange = [this, typed = EditNivel->OnChange](TComponent* s) {
    typed(s);
    EditNivelChange(s);
  };
  LCurso = MakeControl<TLabel>(this, PanelCursos, "LCurso", 140, 42, 40, 16, "Curso:");
  EditCurso = MakeControl<TDBEdit>(this, PanelCursos, "EditCurso", 184, 39, 50, 21);
  EditCurso->SetDataSource(DatSourceNivCurPl);
  EditCurso->SetDataField("CURSO");

  DBGridAsigCurPl = MakeTemplateGrid(TabCursos, "DBGridAsigCurPl", DataSourceAsigCurPl);
  DBGridAsigCurPl->SetAlign(alLeft);
  DBGridAsigCurPl->SetWidth(540);
  DBGridAsigCurPl->SetRowLines(1);
  DBGridAsigCurPl->SetColumns({{"N", SourceText("Nº"), 4},
                               {"ABREV", "Asig.", 6},
                               {"NOMBRE", "Nombre", 40},
                               {"BLOQUE", "Com~Opt", 4},
                               {"NHORAS", SourceText("Nº~Hor"), 4},
                               {"SESIONES", "Sesiones", 16}});
  DBGridAsigCurPl->OnEnter = [this](TComponent* s) { DBGridAsigCurPlEnter(s); };
  // Attached to the grid and not to the sessions editor, so the handler is not tied to the
  // SESIONES column by this connection.
  DBGridAsigCurPl->OnKeyPress = [this](TComponent* s, char& k) { wwDBEditSesionesKeyPress(s, k); };
  SplitCursosPl = Make<TSplitter>(this, TabCursos, "SplitCursosPl");
  SplitCursosPl->SetAlign(alLeft);
  SplitCursosPl->SetLeft(541);
  SplitCursosPl->SetWidth(4);
  PanelAsigCur = Make<TPanel>(this, TabCursos, "PanelAsigCur");
  PanelAsigCur->SetAlign(alClient);
  PanelAsigCur->SetBevelOuter(bvNone);

  // Offers the template's subjects by ABREV, with NOMBRE beside it, and is bound to the ABREV
  // field of the course subjects. The choices come from the list table, so browsing them leaves
  // the names grid's own table alone. It starts hidden because the grid uses it as the editor of
  // that column.
  wwDBLookupComboDlgAsig = Make<TLookupComboDlg>(this, TabCursos, "wwDBLookupComboDlgAsig");
  wwDBLookupComboDlgAsig->Hide();
  wwDBLookupComboDlgAsig->LookupTable = DataMod->TablaNomAsgPlList;
  wwDBLookupComboDlgAsig->LookupField = "ABREV";
  wwDBLookupComboDlgAsig->Columns = {"NOMBRE"};
  wwDBLookupComboDlgAsig->SetDataSource(DataSourceAsigCurPl);
  wwDBLookupComboDlgAsig->SetDataField("ABREV");
  DBGridAsigCurPl->SetColumnEditor("ABREV", wwDBLookupComboDlgAsig);
  // Offers C and O for BLOQUE. Unlike the subject lookup, this editor and the sessions editor get
  // no data source here, so carrying the value to and from the record is left to the grid.
  wwDBComboBoxBloque = Make<TComboBox>(this, TabCursos, "wwDBComboBoxBloque");
  wwDBComboBoxBloque->Hide();
  wwDBComboBoxBloque->Items().Add("C");
  wwDBComboBoxBloque->Items().Add("O");
  DBGridAsigCurPl->SetColumnEditor("BLOQUE", wwDBComboBoxBloque);
  wwDBEditSesiones = Make<TEdit>(this, TabCursos, "wwDBEditSesiones");
  wwDBEditSesiones->Hide();
  DBGridAsigCurPl->SetColumnEditor("SESIONES", wwDBEditSesiones);
}
