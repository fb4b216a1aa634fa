// The add-group dialog's components, in the manner of a form resource.
#include "dataentrytools/form_anadir_grupo.h"
#include "platform/forms/component_builder.h"
#include "storage/data_module.h"

namespace {

constexpr int HelpContextAddGroup = 4003;
constexpr TColor HeadColour = clNavy;
// Both data grids take this title colour, the group's lines and the groups created, so the two
// tables look alike.
constexpr TColor TitleColour = 15788221;

// Makes the bold heading over one of the three lists, always 200 by 16 pixels, so a caption has to
// fit that width.
TLabel* Head(TComponent* owner, TWinControl* parent, const char* name, int left, int top, const char* caption) {
  TLabel* label = MakeControl<TLabel>(owner, parent, name, left, top, 200, 16, caption);
  label->Font().SetColor(HeadColour);
  label->Font().SetStyle(fsBold);
  return label;
}

// The length caps what can be typed: 1 character for the shift and for the group, 4 for the
// abbreviation.
TEdit* Edit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int length) {
  TEdit* edit = MakeControl<TEdit>(owner, parent, name, left, top, width, 22);
  edit->SetMaxLength(length);
  return edit;
}

// Right-aligned at right, 25 pixels a button.
TDBNavigator* Navigator(TComponent* owner, TWinControl* parent, const char* name, int right, int top,
                        TDataSource* source, TNavButtonSet buttons, int count) {
  // The left edge is worked back from the right one: right 622 with 6 buttons gives left 472 and
  // width 150. The count is not derived from the set, so adding or removing a button in a caller
  // means changing its count too.
  auto* navigator = MakeControl<TDBNavigator>(owner, parent, name, right - 25 * count, top, 25 * count, 24);
  navigator->SetVisibleButtons(buttons);
  navigator->SetDataSource(source);
  return navigator;
}

}  // namespace

// The data sources and the groups table are made first, because BuildLists and BuildGroupsGrid
// hand those pointers to their navigators and grids. DataMod and its tables must exist before this
// runs.
void TFormAnadirGrupo::BuildComponents() {
  Name = "FormAnadirGrupo";
  SetCaption(SourceText("Añadir grupo"));
  HelpContext = HelpContextAddGroup;
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 900, 560);
  DataSourceAsigTemp = new TDataSource(this);
  DataSourceAsigTemp->Name = "DataSourceAsigTemp";
  DataSourceAsigTemp->SetDataSet(DataMod->TablaAsigTemp);
  DataSourceAsigTemp->AutoEdit = false;  // lines already listed change through the move buttons only
  // The dialog has a table component of its own on the groups file, so its current row, index
  // order and delete handler belong to this dialog alone. It is only set up here, not opened.
  TablaGrup2 = new TTable(this);
  TablaGrup2->Name = "TablaGrup2";
  TablaGrup2->SetDatabaseName("Mirtal");
  TablaGrup2->SetTableName("grup.DBF");
  TablaGrup2->SetTableType(ttDBase);
  TablaGrup2->SetIndexName("N");
  // A delete from the groups navigator passes through here while the row can still be read, which
  // is the moment to deal with whatever depends on that group.
  TablaGrup2->BeforeDelete = [this](TDataSet* d) { TablaGrup2BeforeDelete(d); };
  DataSourceGrup2 = new TDataSource(this);
  DataSourceGrup2->Name = "DataSourceGrup2";
  DataSourceGrup2->SetDataSet(TablaGrup2);
  // A null field means that the record as a whole changed, as on a move to another row; a change
  // in one field brings that field and is passed over.
  DataSourceGrup2->OnDataChange = [this](TComponent* s, TField* f) {
    if (!f) wwDBGridGruposRowChanged(s);
  };

  LExplica = MakeControl<TLabel>(this, this, "LExplica", 10, 8, 640, 48,
                                 "1-Seleccione plantilla y Nivel/Curso      2-Escriba turno(opcional) grupo y abrev. "
                                 "Se mostrarán las asig optativas a la izquierda y las comunes a la derecha. Ahora "
                                 "puede añadir las asig. optativas. 3-Pulse crear grupo");
  // With automatic sizing off the label keeps its 640 by 48 box, and the long instructions wrap
  // inside it instead of running under the buttons.
  LExplica->SetAutoSize(false);
  LExplica->SetWordWrap(true);
  BCrearGrupo = MakeControl<TButton>(this, this, "BCrearGrupo", 670, 12, 120, 30, "3 - Crear grupo");
  BCrearGrupo->OnClick = [this](TComponent* s) { BCrearGrupoClick(s); };
  // This button has no click handler: its modal result mrOk is what ends the dialog.
  BSalir = MakeModalButton<TButton>(this, this, "BSalir", 800, 12, 88, 30, "&Salir", mrOk);

  PanelDatos = MakeControl<TPanel>(this, this, "PanelDatos", 10, 60, 878, 40);
  PanelDatos->SetBevelOuter(bvNone);
  LPlantilla = MakeControl<TLabel>(this, PanelDatos, "LPlantilla", 8, 12, 96, 16, "Plantilla actual:");
  cbPlantillas = MakeControl<TComboBox>(this, PanelDatos, "cbPlantillas", 104, 8, 150, 24);
  cbPlantillas->OnChange = [this](TComponent* s) { cbPlantillasChange(s); };
  LNivelCurso = MakeControl<TLabel>(this, PanelDatos, "LNivelCurso", 266, 12, 76, 16, "Nivel/Curso:");
  wwDBLookupComboNivCur = MakeControl<TDBLookupCombo>(this, PanelDatos, "wwDBLookupComboNivCur", 342, 8, 90, 24);
  wwDBLookupComboNivCur->LookupTable = DataMod->TablaNivCurPl;
  wwDBLookupComboNivCur->LookupField = "NIVCUR";
  wwDBLookupComboNivCur->Columns = {"NIVEL", "CURSO"};
  wwDBLookupComboNivCur->ColumnTitles = {"Nivel/Curso", "NIVEL", "CURSO"};
  wwDBLookupComboNivCur->OnChange = [this](TComponent* s) { wwDBLookupComboNivCurChange(s); };
  lnivelcur = MakeControl<TLabel>(this, PanelDatos, "lnivelcur", 440, 12, 80, 16, "----");
  LTurno = MakeControl<TLabel>(this, PanelDatos, "LTurno", 530, 12, 40, 16, "Turno:");
  EdTurno = Edit(this, PanelDatos, "EdTurno", 572, 8, 30, 1);
  LGrupo = MakeControl<TLabel>(this, PanelDatos, "LGrupo", 614, 12, 44, 16, "Grupo:");
  EdGrupo = Edit(this, PanelDatos, "EdGrupo", 658, 8, 30, 1);
  LAbrev = MakeControl<TLabel>(this, PanelDatos, "LAbrev", 700, 12, 80, 16, "Abreviatura:");
  EdAbrev = Edit(this, PanelDatos, "EdAbrev", 782, 8, 60, 4);
  // Shift and group share one handler while the abbreviation has its own. All three are attached
  // after the boxes are made, so building them sets off no handler.
  EdTurno->OnChange = [this](TComponent* s) { EdGrupoChange(s); };
  EdGrupo->OnChange = [this](TComponent* s) { EdGrupoChange(s); };
  EdAbrev->OnChange = [this](TComponent* s) { EdAbrevChange(s); };
  BuildLists();
  BuildGroupsGrid();
}

// Lays out the left and middle of the window: optional subjects from 10 to 250, move buttons from
// 256 to 286, the group's lines from 292 to 622. Widening one of them means shifting its
// neighbours.
void TFormAnadirGrupo::BuildLists() {
  LOptativas = Head(this, this, "LOptativas", 10, 110, "Optativas");
  SGOptativas = MakeControl<TStringGrid>(this, this, "SGOptativas", 10, 130, 240, 420);
  SGOptativas->SetColCount(2);
  // All 100 rows exist from the start, so OptionalRows is also the limit on subjects that can be
  // offered. With no fixed rows or columns, row 0 and column 0 are ordinary cells.
  SGOptativas->SetRowCount(OptionalRows);
  SGOptativas->SetFixedCols(0);
  SGOptativas->SetFixedRows(0);
  SGOptativas->SetDefaultRowHeight(16);
  // Each pair holds the address of a member and its component name, and the loop stores the new
  // button through that address. The captions must keep the same order; the tops come out at 200,
  // 236, 272 and 308.
  const std::pair<TButton**, const char*> moves[] = {
      {&SBDer, "SBDer"}, {&SBDerTodo, "SBDerTodo"}, {&SBIzq, "SBIzq"}, {&SIzqTodo, "SIzqTodo"}};
  const char* captions[] = {">", ">>", "<", "<<"};
  for (int i = 0; i < 4; ++i)
    *moves[i].first = MakeControl<TButton>(this, this, moves[i].second, 256, 200 + 36 * i, 30, 28, captions[i]);
  SBDer->OnClick = [this](TComponent* s) { SBDerClick(s); };
  SBDerTodo->OnClick = [this](TComponent* s) { SBDerTodoClick(s); };
  SBIzq->OnClick = [this](TComponent* s) { SBIzqClick(s); };
  SIzqTodo->OnClick = [this](TComponent* s) { SIzqTodoClick(s); };

  LAsigGrupo = Head(this, this, "LAsigGrupo", 292, 110, "Asignaturas del grupo");
  wwDBNavigatorAsig = Navigator(this, this, "wwDBNavigatorAsig", 622, 104, DataSourceAsigTemp,
                                NavMoveButtons | NavButton(nbInsert) | NavButton(nbDelete), 6);
  DBGridAsigGrup = MakeControl<TDBGrid>(this, this, "DBGridAsigGrup", 292, 130, 330, 420);
  DBGridAsigGrup->SetDataSource(DataSourceAsigTemp);
  // The grid accepts typing, but with AutoEdit off a listed line does not go into edit by itself.
  // A line started with the navigator's insert button can be filled in.
  DBGridAsigGrup->ReadOnly = false;
  DBGridAsigGrup->TitleColor = TitleColour;
  DBGridAsigGrup->SetColumns({{"ASIG", "Asig.", 6}, {"PROF", "Prof.", 6}, {"NHORAS", SourceText("Nº~Hor"), 5},
                              {"SESI", "Sesiones", 14}});
  DBGridAsigGrup->SetRowLines(1);
  // The hook is on the whole grid, not on the sessions column, so the handler has to tell for
  // itself which column is being typed in.
  DBGridAsigGrup->OnKeyPress = [this](TComponent* s, char& k) { wwDBEditSesionesKeyPress(s, k); };
  const std::tuple<TLookupComboDlg**, const char*, const char*, TTable*, const char*> lookups[] = {
      {&wwDBLookupComboDlgAsig, "wwDBLookupComboDlgAsig", "ASIG", DataMod->TablaNomAsgList, "Nombres de asignaturas"},
      {&wwDBLookupComboDlgProf, "wwDBLookupComboDlgProf", "PROF", DataMod->TablaProfList, "Profesores"}};
  for (const auto& [member, name, field, table, caption] : lookups) {
    auto* lookup = MakeControl<TLookupComboDlg>(this, this, name, 0, 0, 60, 22);
    // The lookup starts hidden because it serves as the editor of a grid column and has no place
    // of its own in the window.
    lookup->Hide();
    lookup->LookupTable = table;
    // Both lists are searched by ABREV, and the value chosen goes into the line's ASIG or PROF.
    // The field must also name a column set on the grid above, since the editor is attached by
    // that name.
    lookup->LookupField = "ABREV";
    lookup->SearchDialogCaption = caption;
    lookup->SetDataSource(DataSourceAsigTemp);
    lookup->SetDataField(field);
    DBGridAsigGrup->SetColumnEditor(field, lookup);
    *member = lookup;
  }
}

void TFormAnadirGrupo::BuildGroupsGrid() {
  LGruposCreados = Head(this, this, "LGruposCreados", 632, 110, "Grupos creados");
  // There is no insert button here, as groups are made with BCrearGrupo. Five buttons ending at
  // 888 put the left edge at 763.
  wwDBNavigatorGrupos = Navigator(this, this, "wwDBNavigatorGrupos", 888, 104, DataSourceGrup2,
                                  NavMoveButtons | NavButton(nbDelete), 5);
  wwDBGridGrupos = MakeControl<TDBGrid>(this, this, "wwDBGridGrupos", 632, 130, 256, 420);
  // Grid and navigator share one data source, so a move made with either reaches
  // wwDBGridGruposRowChanged.
  wwDBGridGrupos->SetDataSource(DataSourceGrup2);
  wwDBGridGrupos->TitleColor = TitleColour;
  wwDBGridGrupos->SetColumns(
      {{"ABREV", "Abrev", 5}, {"TURNO", "T", 2}, {"NIVEL", "Nivel", 5}, {"CURSO", "Curso", 5}, {"GRUPO", "Grupo", 5}});
}
