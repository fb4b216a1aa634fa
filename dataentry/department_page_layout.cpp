// The departments page: the department shown with its teacher count and
// hours, the navigator over the departments, the page's commands, the
// department's teachers and the grid of its planning lines.
#include <string>
#include <vector>

#include "dataentry/marco_datos.h"
#include "platform/forms/component_builder.h"
#include "platform/text/cp1252.h"

namespace {

constexpr int PanelHeight = 97;
constexpr int ButtonWidth = 170;
constexpr int ButtonHeight = 25;
constexpr int ButtonsLeft = 400;

TLabel* MakeCaption(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return MakeControl<TLabel>(owner, parent, name, 8, top, 110, 16, caption);
}

TLabel* MakeValue(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* label = MakeControl<TLabel>(owner, parent, name, 120, top, 260, 16);
  label->SetAutoSize(false);
  label->SetBounds(120, top, 260, 16);
  label->SetAlignment(taCenter);
  label->SetCaption(caption);
  label->Font().SetStyle(fsBold);
  return label;
}

// The page's commands in two columns: the exchange first, then the lines'.
void PlaceButton(TButton* button, int column, int row) {
  button->SetBounds(ButtonsLeft + column * (ButtonWidth + 6), 6 + row * (ButtonHeight + 6), ButtonWidth,
                    ButtonHeight);
}

TButton* MakeButton(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int column,
                    int row) {
  auto* button = MakeControl<TButton>(owner, parent, name, 0, 0, ButtonWidth, ButtonHeight, caption);
  PlaceButton(button, column, row);
  return button;
}

// A number over each group of teacher columns, as its first title line.
std::vector<TDBGridColumn> DepartmentLineColumns() {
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
  BuildDepartmentExchangeButtons(PanelDepart);
  PlaceButton(BExportarDepart, 0, 0);
  PlaceButton(BImportarDepart, 1, 0);
  BCrearAsignaturas = MakeButton(this, PanelDepart, "BCrearAsignaturas", "Crear Asignaturas", 0, 1);
  BMarcarDepart = MakeButton(this, PanelDepart, "BMarcarDepart", "Activar todas", 0, 2);
  BDesmarcarDepart = MakeButton(this, PanelDepart, "BDesmarcarDepart", "Desactivar todas", 1, 2);
  DBGridProfesDepart = MakeGrid(PanelDepart, "DBGridProfesDepart", DataSourceProfList);
  DBGridProfesDepart->SetAlign(alRight);
  DBGridProfesDepart->SetWidth(300);
  DBGridProfesDepart->SetColumns({{"NOMBRE", "Profesor", 40}});
  DBGridProfesDepart->StretchLastColumn = true;
  DBGridAsigDepart = MakeAssignmentGrid(TabDepart, "DBGridAsigDepart", DataSourceAsigDepart);
  DBGridAsigDepart->FitTitles = true;
  DBGridAsigDepart->SetColumns(DepartmentLineColumns());
  DBGridAsigDepart->SetColumnReadOnly("THORAS");
  for (const char* flag : {"MARCA", "PROFINDET"}) DBGridAsigDepart->SetColumnCheckBox(flag);
  BuildDepartmentEditors();
}

void TMarcoDatos::BuildDepartmentEditors() {
  wwDBLookupComboDlgProfes3 = MakeControl<TLookupComboDlg>(this, TabDepart, "wwDBLookupComboDlgProfes3", 0, 0, 121, 21);
  wwDBLookupComboDlgProfes3->Hide();
  wwDBLookupComboDlgProfes3->SearchDialogCaption = "Lista de profesores";
  wwDBLookupComboDlgProfes3->LookupTable = DataMod->TablaProfList;
  wwDBLookupComboDlgProfes3->LookupField = "ABREV";
  wwDBLookupComboDlgProfes3->SetDataSource(DataSourceAsigDepart);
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
  auto connectionClick = wwDBNavigatorConex->OnNavClick;
  wwDBNavigatorConex->OnNavClick = [this, connectionClick](TComponent* s, TNavigateBtn b) {
    if (connectionClick) connectionClick(s, b);
    if (b == nbSearch) wwNavButton42Click(s);
  };
  wwDBLookupComboDlgProfes4->OnEnter = [this](TComponent* s) { wwDBLookupComboDlgProfes3Enter(s); };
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
