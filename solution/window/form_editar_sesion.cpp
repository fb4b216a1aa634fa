// The session editor's components, its texts and its life.
#include "solution/window/form_editar_sesion.h"

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "platform/forms/component_builder.h"
#include "solution/cell_texts.h"
#include "storage/data_module.h"

// Set at the end of the constructor, and cleared by the destructor only if it still points to the
// editor being destroyed.
TFormEditarSesion1* FormEditarSesion1 = nullptr;
uint8_t EditorLoading = 0;

namespace {

constexpr int FieldHeight = 22;
// Side of a connection grid cell; the constructor makes the first row lower.
constexpr int CellSize = 9;
constexpr TColor AlternateRows = 8840957;

// Takes a pointer to member, so callers can name a table without checking DataMod themselves. The
// result is null when there is no data module, so code that uses the table directly has to test it
// first.
TTable* ModuleTable(TTable* TDataMod::*table) { return DataMod ? DataMod->*table : nullptr; }

TLabel* ValueLabel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  return MakeValueLabel(owner, parent, name, left, top, width, clWindowText);
}

// The lists of the editor's teacher and room fields show the name beside
// the abbreviation.
void NameColumns(TLookupComboDlg* teacher, TLookupComboDlg* room) { teacher->Columns = room->Columns = {"NOMBRE"}; }

// A grid title: its key's text, or "" for a column that is not shown.
std::string Title(const char* key, const char* text) { return LookupText(key, text, nullptr); }

}  // namespace

TFormEditarSesion1::TFormEditarSesion1(TComponent* owner) : TForm(owner) {
  BuildComponents();
  // Must follow BuildComponents, since it writes handlers into the buttons, grids and fields made
  // there.
  BindHandlers();
  DoCreate();  // the old creation order: before the constructor's body
  // Overrides the default height for row 0 alone, so it has to come after BuildSessionTab has set
  // that default.
  DGConex->SetRowHeight(0, 3);
  // The ID field is defined but kept out of view.
  if (TTable* lines = ModuleTable(&TDataMod::TablaAsigEditSes)) lines->DefineField("ID")->SetVisible(false);
  // Assigned last, so while the form is being built the global still holds its earlier value.
  FormEditarSesion1 = this;
}

// The teardown runs here and not in the base class, while this class's members are still alive,
// because the handlers capture `this` and use them. The global is compared first, since a later
// editor may have replaced this one in it.
TFormEditarSesion1::~TFormEditarSesion1() {
  DoDestroy();
  DestroyComponents();
  if (FormEditarSesion1 == this) FormEditarSesion1 = nullptr;
}

// The two tab sheets are made before their contents, because the build steps use them as parents.
void TFormEditarSesion1::BuildComponents() {
  Name = "FormEditarSesion1";
  SetCaption("Editar");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu | biHelp);
  SetPosition(poScreenCenter);
  SetClientWidth(724);
  SetClientHeight(353);
  HelpContext = 1115;
  PageControl = MakeControl<TPageControl>(this, this, "PageControl", 0, 0, 724, 353);
  PageControl->SetAlign(alClient);
  TabSesion = MakeControl<TTabSheet>(this, PageControl, "TabSesion", 0, 0, 716, 325, "Sesión");
  TabTextoLibre = MakeControl<TTabSheet>(this, PageControl, "TabTextoLibre", 0, 0, 716, 325, "Texto libre");
  BuildSessionTab();
  BuildFreeTextTab();
}

// Places the description at the top left, the reassign panel and buttons under it, and the two
// grids on the right from x = 240. The click and draw handlers are attached later, in
// BindHandlers.
void TFormEditarSesion1::BuildSessionTab() {
  TWinControl* tab = TabSesion;
  BuildDescription(this, tab, {8, 8, 20, 56, 60, 120, 100, 0, clWindowText});
  LSesion = MakeControl<TLabel>(this, tab, "LSesion", 8, 88, 44, 16, "Sesión:");
  labSesion = ValueLabel(this, tab, "labSesion", 56, 88, 50);
  LTipo = MakeControl<TLabel>(this, tab, "LTipo", 120, 88, 36, 16, "Tipo:");
  labTipo = ValueLabel(this, tab, "labTipo", 160, 88, 40);
  labses = MakeStaticText(this, tab, "labses", 8, 110, 222);
  labdh = MakeStaticText(this, tab, "labdh", 8, 128, 222);
  BuildReassignPanel();
  BuildSessionButtons();
  BuildAssignmentGrid();
  LDistribucion =
      MakeControl<TLabel>(this, tab, "LDistribucion", 240, 208, 300, 16, "Distribución de las sesiones");
  DGConex = MakeControl<TDrawGrid>(this, tab, "DGConex", 240, 226, 468, 92);
  // With no fixed rows or columns, all ten by ten cells are ordinary cells, and DGConexDrawCell is
  // hooked up to paint them.
  DGConex->SetFixedCols(0);
  DGConex->SetFixedRows(0);
  DGConex->SetColCount(10);
  DGConex->SetRowCount(10);
  DGConex->SetDefaultColWidth(CellSize);
  DGConex->SetDefaultRowHeight(CellSize);
  DGConex->SetGridLineWidth(2);
  // Turns every grid option flag off.
  DGConex->SetOptions(0);
}

void TFormEditarSesion1::BuildReassignPanel() {
  Panel1 = MakeControl<TPanel>(this, TabSesion, "Panel1", 8, 150, 222, 56);
  BuildReassignFields(this, Panel1, {6, 5, 120, 26, 68, 72});
  // NameColumns writes through both pointers, so BuildReassignFields has to come first.
  NameColumns(wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgAulasLib);
}

void TFormEditarSesion1::BuildSessionButtons() {
  TWinControl* tab = TabSesion;
  BOtraSesion = MakeControl<TShapeButton>(this, tab, "BOtraSesion", 8, 216, 70, 40, "&Otra\nSesión");
  BLimpiar = MakeControl<TShapeButton>(this, tab, "BLimpiar", 84, 216, 70, 40, "&Limpiar\nSesión");
  BBuscaSesion = MakeControl<TShapeButton>(this, tab, "BBuscaSesion", 160, 216, 70, 40, "&Buscar\nSesión");
  BDisgregar = MakeControl<TShapeButton>(this, tab, "BDisgregar", 8, 264, 70, 40, "&Disgregar\nSesiónes");
  BAyuda = MakeControl<TShapeButton>(this, tab, "BAyuda", 84, 264, 70, 40, "&Ayuda");
  BCerrar = MakeControl<TShapeButton>(this, tab, "BCerrar", 160, 264, 70, 40, "&Cerrar");
  // Closing with this button gives the same modal result as cancelling.
  BCerrar->ModalResult = mrCancel;
}

void TFormEditarSesion1::BuildAssignmentGrid() {
  DataSourceAsigEditSes = new TDataSource(this);
  DataSourceAsigEditSes->Name = "DataSourceAsigEditSes";
  // The table is null without a data module; the data source is then left with no data set.
  DataSourceAsigEditSes->SetDataSet(ModuleTable(&TDataMod::TablaAsigEditSes));
  DBGridAsig = MakeControl<TDBGrid>(this, TabSesion, "DBGridAsig", 240, 8, 468, 192);
  DBGridAsig->RowSelect = true;
  DBGridAsig->AlternateColor = AlternateRows;
  // The titles are left empty here and filled by SetEditorTexts, which finds each column by its
  // field name. A column renamed or added here needs the same name there.
  DBGridAsig->SetColumns({{"ASIG", "", 6},
                          {"GRUP", "", 6},
                          {"PROF", "", 6},
                          {"AULA0", "", 6},
                          {"EDIFICIO", "", 3},
                          {"NALUM", "", 4},
                          {"NHORAS", "", 4},
                          {"SESI", "", 11},
                          {"TIPO", "", 4},
                          {"NCON", "", 5},
                          {"SESICON", "", 11},
                          {"NCONFLEX", "", 6},
                          {"NIVELCON", "", 6}});
  DBGridAsig->SetDataSource(DataSourceAsigEditSes);
}

void TFormEditarSesion1::BuildFreeTextTab() {
  TWinControl* tab = TabTextoLibre;
  static const char* const numbers[5] = {"1", "2", "3", "4", "5"};
  static const char* const labelNames[5] = {"L1", "L2", "L3", "L4", "L5"};
  static const char* const fieldNames[5] = {"wwDBLookupComboDlgTexto1", "wwDBLookupComboDlgTexto2",
                                            "wwDBLookupComboDlgTexto3", "wwDBLookupComboDlgTexto4",
                                            "wwDBLookupComboDlgTexto5"};
  // Rows are 32 apart: for i = 4 the field is at 152 and its label at 155. The 3 pixels centre a
  // label 16 high on a field 22 high.
  for (int i = 0; i < 5; ++i) {
    LTexto[i] = MakeControl<TLabel>(this, tab, labelNames[i], 16, 27 + 32 * i, 12, 16, numbers[i]);
    wwDBLookupComboDlgTexto[i] = MakeLookup(tab, fieldNames[i], 34, 24 + 32 * i, 250);
    wwDBLookupComboDlgTexto[i]->LookupTable = ModuleTable(&TDataMod::TablaTextosCelda);
    // Replaces the "ABREV" that MakeLookup sets, because these fields look up whole texts.
    wwDBLookupComboDlgTexto[i]->LookupField = "TEXTO";
    // Limits typed text as well, since a line need not come from the list.
    wwDBLookupComboDlgTexto[i]->Edit()->SetMaxLength(FreeTextLineLength);
  }
  BuildTextTargets(this, tab, {320, 27, 56, 32, 64, 390, 90});
  // Needs the teacher and room fields to exist, so it follows BuildTextTargets.
  NameColumns(wwDBLookupComboDlgProfesTexto, wwDBLookupComboDlgAulasTexto);
  BOKTextos = MakeControl<TBitBtn>(this, tab, "BOKTextos", 320, 184, 90, 28);
  BOKTextos->SetKind(bkOK);
  // Set after the kind, because the kind of a VCL bit button brings its own caption.
  BOKTextos->SetCaption("&OK");
  BCancelarTextos = MakeControl<TBitBtn>(this, tab, "BCancelarTextos", 420, 184, 90, 28);
  BCancelarTextos->SetKind(bkCancel);
  BCancelarTextos->SetCaption("&Cancelar");
}

// Makes a field of the common height that looks up by abbreviation; a caller that needs another
// column changes LookupField afterwards.
TLookupComboDlg* TFormEditarSesion1::MakeLookup(TWinControl* parent, const char* name, int left, int top,
                                                int width) {
  auto* lookup = MakeControl<TLookupComboDlg>(this, parent, name, left, top, width, FieldHeight);
  lookup->LookupField = "ABREV";
  return lookup;
}

void TFormEditarSesion1::BindHandlers() {
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnDestroy = [this](TComponent* s) { FormDestroy(s); };
  // Attached only after the grid and its data source are joined, so building them does not call
  // the handler on a half-made form.
  DataSourceAsigEditSes->OnDataChange = [this](TComponent* s, TField* f) { DataSourceAsigEditSesDataChange(s, f); };
  DBGridAsig->OnCalcCellColors = [this](TComponent* s, const std::string& field, const std::string& text,
                                        TCellColors& colors) { DBGridAsigCalcCellColors(s, field, text, colors); };
  BOtraSesion->OnClick = [this](TComponent* s) { BOtraSesionClick(s); };
  BLimpiar->OnClick = [this](TComponent* s) { BLimpiarClick(s); };
  // The search button runs BOtraAsigClick, in spite of the different name.
  BBuscaSesion->OnClick = [this](TComponent* s) { BOtraAsigClick(s); };
  BCerrar->OnClick = [this](TComponent* s) { BCerrarClick(s); };
  // Only records that a button began the closing; the closing itself comes from the button's
  // bkCancel kind.
  BCancelarTextos->OnClick = [this](TComponent*) { closedByButton_ = true; };
  OnCloseQuery = [this](TComponent* s, bool& canClose) { FormCloseQuery(s, canClose); };
  BDisgregar->OnClick = [this](TComponent* s) { BDisgregarClick(s); };
  BAyuda->OnClick = [this](TComponent* s) { BAyudaClick(s); };
  DGConex->OnDrawCell = [this](TComponent* s, int c, int r, TRect rect, TGridDrawState state) {
    DGConexDrawCell(s, c, r, rect, state);
  };
  // All five lines share one handler, which is passed the sender.
  for (TLookupComboDlg* field : wwDBLookupComboDlgTexto) field->OnExit = [this](TComponent* s) { TextFieldExit(s); };
  BOKTextos->OnClick = [this](TComponent* s) { BOKTextosClick(s); };
}

// The editor loads when it opens. A list dialog of one of its fields
// closing activates it again: loading then would throw away what was
// typed into the other fields. The search loads it itself.
void TFormEditarSesion1::FormActivate(TComponent*) {
  if (!loaded_) LoadEditor();
  // Runs on every activation, outside the loaded_ test, because it sets only captions and titles
  // and leaves the typed fields alone.
  SetEditorTexts();
}

void TFormEditarSesion1::FormDestroy(TComponent*) {
  // Closes the table behind the assignment grid. The test covers an editor destroyed when there is
  // no data module.
  if (TTable* lines = ModuleTable(&TDataMod::TablaAsigEditSes)) lines->Close();
}

// Sets the texts that depend on lookup keys: the search captions of the lists and the grid titles.
// Words used in several titles are looked up once and joined with "~", as in "Sesiones~Conexión".
void TFormEditarSesion1::SetEditorTexts() {
  SetEntityListCaptions();
  const std::string text = LookupText("STexto", "Texto", nullptr);
  for (TLookupComboDlg* field : wwDBLookupComboDlgTexto) field->SearchDialogCaption = text;
  const std::string sessions = Title("SSesiones", "Sesiones");
  const std::string flex = Title("SFlex", "Flex");
  const std::string connection = Title("SConex", "Conex");
  DBGridAsig->SetColumnTitle("ASIG", Title("SAsig", "Asig."));
  DBGridAsig->SetColumnTitle("GRUP", Title("SGrupo", "Grupo"));
  DBGridAsig->SetColumnTitle("PROF", Title("SProf", "Prof."));
  DBGridAsig->SetColumnTitle("AULA0", Title("SAula", "Aula"));
  DBGridAsig->SetColumnTitle("EDIFICIO", Title("SEdif", "Edif"));
  DBGridAsig->SetColumnTitle("NALUM", Title("SNalum", "Nº~Alum"));
  DBGridAsig->SetColumnTitle("NHORAS", Title("SNHor", "Nº~Hor"));
  DBGridAsig->SetColumnTitle("SESI", sessions);
  DBGridAsig->SetColumnTitle("TIPO", Title("STipo", "Tipo"));
  DBGridAsig->SetColumnTitle("NCON", connection);
  DBGridAsig->SetColumnTitle("SESICON", sessions + "~" + Title("SConexion", "Conexión"));
  // Without flexible connections both titles are empty, which keeps the two columns from being
  // shown. With them, the Spanish words give "Conex~Flex" and "Nivel~ConFlex".
  const bool flexible = HasFlexibleConnections != 0;
  DBGridAsig->SetColumnTitle("NCONFLEX", flexible ? connection + "~" + flex : "");
  DBGridAsig->SetColumnTitle("NIVELCON",
                             flexible ? Title("SNivel", "Nivel") + "~" + Title("SCon", "Con") + flex : "");
}
