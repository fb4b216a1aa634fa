// The departments page: the department shown with its teacher count and
// hours, the navigator over the departments, the page's commands, the
// department's teachers and the grid of its planning lines.
#include <algorithm>
#include <string>
#include <vector>

#include "dataentry/marco_datos.h"
#include "platform/forms/component_builder.h"
#include "platform/text/cp1252.h"

namespace {

// Builds the departments page, arranges its top panel to the width available and connects its
// events. BuildDepartmentPage creates the controls and calls BuildDepartmentEditors for the grid's
// own editors; BindDepartmentPage comes later, because it uses controls made elsewhere. The
// command buttons are created without a real position: ArrangeDepartmentPanel gives them one, once
// during the build and again at each resize.
constexpr int PanelHeight = 97;
constexpr int Gap = 6;
constexpr int ButtonWidth = 170;
constexpr int ButtonHeight = 25;
constexpr int ButtonsWidth = 2 * ButtonWidth + Gap;
// The preferred left edge of the commands; they move further left when the teacher list needs the
// room.
constexpr int ButtonsLeft = 400;
constexpr int ValueWidth = 260;
constexpr int InfoWidth = 240;  // the navigator and some of the values
constexpr int TeachersWidth = 300;
// Used only to decide whether everything fits in one band; the list itself is never held to this
// width.
constexpr int TeachersMinWidth = 150;

TLabel* MakeCaption(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return MakeControl<TLabel>(owner, parent, name, 8, top, 110, 16, caption);
}

TLabel* MakeValue(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* label = MakeControl<TLabel>(owner, parent, name, 120, top, ValueWidth, 16);
  label->SetAutoSize(false);
  // The bounds are set again once auto sizing is off, since it may have changed them. The centred
  // caption needs the full width to be centred in.
  label->SetBounds(120, top, ValueWidth, 16);
  label->SetAlignment(taCenter);
  label->SetCaption(caption);
  label->Font().SetStyle(fsBold);
  return label;
}

// The page's commands in two columns from (left, top), narrower when the
// room is: the exchange first, then the lines'. Returns their bottom.
int PlaceButtons(TMarcoDatos& w, int left, int top, int room) {
  const struct {
    TButton* button;
    int column, row;
  } places[] = {{w.BExportarDepart, 0, 0}, {w.BImportarDepart, 1, 0}, {w.BCrearAsignaturas, 0, 1},
                {w.BMarcarDepart, 0, 2},   {w.BDesmarcarDepart, 1, 2}};
  // A room of 346 gives the full 170 for each button and a room of 200 gives 97. Below the gap the
  // width stops at 0 instead of turning negative.
  const int width = std::clamp((room - Gap) / 2, 0, ButtonWidth);
  for (const auto& place : places)
    place.button->SetBounds(left + place.column * (width + Gap), top + Gap + place.row * (ButtonHeight + Gap), width,
                            ButtonHeight);
  // Three rows of 25 + 6 make 93, which is also where the last row ends: 6 + 2 * 31 + 25. From a
  // top of 0 the commands thus fit within PanelHeight.
  return top + 3 * (ButtonHeight + Gap);
}

// The department's figures and navigator at the left, its teachers at the
// right and the commands between them; when the pane is too narrow for
// the three, the commands move to a band of their own below, so that
// every one stays on show at any width.
void ArrangeDepartmentPanel(TMarcoDatos& w) {
  TPanel* panel = w.PanelDepart;
  const int width = panel->Width();
  // The limit is 240 + 346 + 150 + 18 = 754.
  const bool oneBand = width >= InfoWidth + ButtonsWidth + TeachersMinWidth + 3 * Gap;
  // At a width of 754 the list gets 754 - 240 - 6 - 352 = 156. At 753 the commands leave the band,
  // 507 remain, and the list returns to its full 300.
  const int room = width - InfoWidth - Gap - (oneBand ? ButtonsWidth + Gap : 0);
  const int grid = std::clamp(room, 0, TeachersWidth);
  w.DBGridProfesDepart->SetBounds(width - grid, 0, grid, PanelHeight);
  int infoRight = width - grid - Gap;
  int height = PanelHeight;
  if (oneBand) {
    // At a width of 1000 the list takes 300 and the commands start at 348; from 1052 on they stay
    // at 400. At the limit of 754 they start at 246, one gap to the right of the navigator's area,
    // so they never cover it.
    const int buttons = std::min(ButtonsLeft, width - grid - Gap - ButtonsWidth);
    PlaceButtons(w, buttons, 0, ButtonsWidth);
    infoRight = buttons - Gap;
  } else {
    // The second band starts below the first, and the panel grows to 97 + 93 + 6 = 196.
    height = PlaceButtons(w, Gap, PanelHeight, width - 2 * Gap) + Gap;
  }
  // The values give way to what stands at their right: when it begins at 246, infoRight is 240 and
  // a value starting at 120 keeps 120 of its 260.
  for (TLabel* value : {w.LDepartDepart2, w.LNumProfDepart2, w.LTotalHorasDepart2})
    value->SetWidth(std::clamp(infoRight - value->Left(), 0, ValueWidth));
  // Setting the height can raise OnResize and so call this function again. The height depends on
  // the width alone, so the second call finds it unchanged and the calls end.
  if (panel->Height() != height) panel->SetHeight(height);
}

// A number over each group of teacher columns, as its first title line.
std::vector<TDBGridColumn> DepartmentLineColumns() {
  // A "~" starts a new title line. The titles "~NGr" and "~Grupos" leave their first line empty,
  // so they stand level with "Prof." under the number.
  std::vector<TDBGridColumn> columns = {{"N", SourceText("Nº"), 3},
                                        {"MARCA", "Ac~tiva", 2},
                                        {"ASIG", "Asig.", 5},
                                        {"NIVEL", "Nivel", 5},
                                        {"CURSO", "Cur", 3},
                                        {"NHORAS", "Num~Horas", 2},
                                        {"SESI", "Sesiones", 8},
                                        {"TIPO", "Tip", 4},
                                        {"NGRUPOS", "Num~grupos", 2},
                                        {"THORAS", "Total~horas", 4},
                                        {"GRUPOS", "Grupos~(separados por comas)", 20},
                                        {"PROFINDET", "Prof~indet", 2}};
  // Twelve columns come before these, so with the indicator as column 0, PR1 is column 13 and PR2
  // column 16. wwDBLookupComboDlgProfes3Enter works out the teacher's number from that position: a
  // column added, removed or moved before or within the groups means changing its constants too.
  for (int k = 1; k <= 10; ++k) {
    const std::string n = std::to_string(k);
    columns.push_back({"PR" + n, n + "~Prof.", 5});
    columns.push_back({"NGR" + n, "~NGr", 2});
    columns.push_back({"GR" + n, "~Grupos", 8});
  }
  return columns;
}

}  // namespace

void TMarcoDatos::BuildDepartmentPage() {
  PanelDepart = MakeControl<TPanel>(this, TabDepart, "PanelDepart", 0, 0, 0, PanelHeight);
  PanelDepart->SetAlign(alTop);
  MakeCaption(this, PanelDepart, "LDepartDepart", "Departamento:", 8);
  MakeCaption(this, PanelDepart, "LNumProfDepart", "Nº de profesores:", 28);
  MakeCaption(this, PanelDepart, "LTotalHorasDepart", "Total horas:", 48);
  LDepartDepart2 = MakeValue(this, PanelDepart, "LDepartDepart2", "", 8);
  LNumProfDepart2 = MakeValue(this, PanelDepart, "LNumProfDepart2", "0", 28);
  LTotalHorasDepart2 = MakeValue(this, PanelDepart, "LTotalHorasDepart2", "0", 48);
  wwDBNavigator4 = MakeNavigator(PanelDepart, "wwDBNavigator4", DataSourceDepart, nullptr, nullptr);
  wwDBNavigator4->SetVisibleButtons(NavMoveButtons | NavButton(nbPriorPage) | NavButton(nbNextPage) |
                                    NavButton(nbSaveBookmark) | NavButton(nbRestoreBookmark) | NavButton(nbSearch));
  wwDBNavigator4->SetBounds(8, 68, 225, 24);
  // Has to come before ArrangeDepartmentPanel, which also places the export and import buttons.
  BuildDepartmentExchangeButtons(PanelDepart);
  BCrearAsignaturas = MakeControl<TButton>(this, PanelDepart, "BCrearAsignaturas", 0, 0, ButtonWidth, ButtonHeight,
                                           "Crear Asignaturas");
  BMarcarDepart = MakeControl<TButton>(this, PanelDepart, "BMarcarDepart", 0, 0, ButtonWidth, ButtonHeight,
                                       "Activar todas");
  BDesmarcarDepart = MakeControl<TButton>(this, PanelDepart, "BDesmarcarDepart", 0, 0, ButtonWidth, ButtonHeight,
                                          "Desactivar todas");
  DBGridProfesDepart = MakeGrid(PanelDepart, "DBGridProfesDepart", DataSourceProfList);
  // ArrangeDepartmentPanel sets this grid's bounds itself, so no alignment may compete with it.
  DBGridProfesDepart->SetAlign(alNone);
  DBGridProfesDepart->SetColumns({{"NOMBRE", "Profesor", 40}});
  DBGridProfesDepart->StretchLastColumn = true;
  // Attached only now that the buttons, values and teacher list exist, since the arrangement
  // reaches through all of their pointers. The direct call that follows gives the first layout
  // without waiting for a resize.
  PanelDepart->OnResize = [this](TComponent*) { ArrangeDepartmentPanel(*this); };
  ArrangeDepartmentPanel(*this);
  DBGridAsigDepart = MakeAssignmentGrid(TabDepart, "DBGridAsigDepart", DataSourceAsigDepart);
  DBGridAsigDepart->SetColumns(DepartmentLineColumns());
  // ComputeDepartmentTotals writes this column as groups times hours, so a typed value would be
  // overwritten.
  DBGridAsigDepart->SetColumnReadOnly("THORAS");
  for (const char* flag : {"MARCA", "PROFINDET"}) DBGridAsigDepart->SetColumnCheckBox(flag);
  BuildDepartmentEditors();
}

void TMarcoDatos::BuildDepartmentEditors() {
  wwDBLookupComboDlgProfes3 = MakeControl<TLookupComboDlg>(this, TabDepart, "wwDBLookupComboDlgProfes3", 0, 0, 121, 21);
  wwDBLookupComboDlgProfes3->Hide();
  wwDBLookupComboDlgProfes3->SearchDialogCaption = "Lista de profesores";
  // FilterOnDepartment filters this same table, so the editor offers the teachers of the
  // department shown.
  wwDBLookupComboDlgProfes3->LookupTable = DataMod->TablaProfList;
  wwDBLookupComboDlgProfes3->LookupField = "ABREV";
  wwDBLookupComboDlgProfes3->SetDataSource(DataSourceAsigDepart);
  // Only a starting value: one editor serves all ten PR columns, and its OnEnter handler points it
  // at the column being entered.
  wwDBLookupComboDlgProfes3->SetDataField("PR1");
  for (int k = 1; k <= 10; ++k) DBGridAsigDepart->SetColumnEditor("PR" + std::to_string(k), wwDBLookupComboDlgProfes3);
  wwDBComboBoxTipoHora3 = MakeControl<TComboBox>(this, TabDepart, "wwDBComboBoxTipoHora3", 0, 0, 60, 21);
  wwDBComboBoxTipoHora3->Hide();
  for (const char* item : {" ", "G", "B"}) wwDBComboBoxTipoHora3->Items().Add(item);
  DBGridAsigDepart->SetColumnEditor("TIPO", wwDBComboBoxTipoHora3);
}

// After the list editors and the search dialogs exist.
void TMarcoDatos::BindDepartmentPage() {
  DBGridAsigDepart->SetColumnEditor("ASIG", wwDBLookupComboDlgNomAsg2);
  wwDBNavigator4->SearchDialog = wwSearchDialogDepart;
  wwDBNavigatorConex->SetButtonName(nbSearch, "wwNavButton42");
  // The handler already there is kept and called first, since the assignment would otherwise drop
  // it. Binding twice would chain this one onto itself and run the search step twice.
  auto connectionClick = wwDBNavigatorConex->OnNavClick;
  wwDBNavigatorConex->OnNavClick = [this, connectionClick](TComponent* s, TNavigateBtn b) {
    if (connectionClick) connectionClick(s, b);
    if (b == nbSearch) wwNavButton42Click(s);
  };
  // Shares the handler of the department's teacher editor, which returns at once unless the
  // department grid is the current one.
  wwDBLookupComboDlgProfes4->OnEnter = [this](TComponent* s) { wwDBLookupComboDlgProfes3Enter(s); };
  // From here on, moving to another department filters the lines and teachers again, and typing in
  // a line reaches the model.
  DataSourceDepart->OnDataChange = [this](TComponent* s, TField* f) { DataSourceDepartDataChange(s, f); };
  DataSourceAsigDepart->OnDataChange = [this](TComponent* s, TField* f) { DataSourceAsigDepartDataChange(s, f); };
  BCrearAsignaturas->OnClick = [this](TComponent* s) { BCrearAsignaturasClick(s); };
  BMarcarDepart->OnClick = [this](TComponent* s) { BMarcarDepartClick(s); };
  BDesmarcarDepart->OnClick = [this](TComponent* s) { BDesmarcarDepartClick(s); };
  DBGridAsigDepart->OnEnter = [this](TComponent* s) { DBGridAsigDepartEnter(s); };
  DBGridAsigDepart->OnExit = [this](TComponent* s) { DBGridAsigDepartExit(s); };
  DBGridAsigDepart->OnCellChanged = [this](TComponent* s) { DBGridAsigDepartCellChanged(s); };
  wwDBLookupComboDlgProfes3->OnEnter = [this](TComponent* s) { wwDBLookupComboDlgProfes3Enter(s); };
}
