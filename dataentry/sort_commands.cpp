// The sort buttons of the teacher, group and room pages: one index becomes
// the order of the page's table, of its lookup and temporary copies and of
// the same table of every solution window; the model follows that order.
#include "dataentry/marco_datos.h"
#include "platform/forms/component_builder.h"
#include "storage/error_table.h"

namespace {

// An entry's place in its array decides the button's Tag, its position on the panel and whether it
// starts pressed, so reordering an array changes all three.
struct TSortButton {
  const char* name;
  const char* caption;
  const char* index;
};

constexpr TSortButton TeacherOrders[] = {
    {"BNumProf", "Número", "N"}, {"BAbrevProf", "Abrev.", "ABREV"},
    {"BNombreProf", "Nombre", "NOMBRE"}, {"BDepartProf", "Depart.", "DEPART"}};
constexpr TSortButton GroupOrders[] = {
    {"BNumGrup", "Número", "N"}, {"BAbrevGrup", "Abrev.", "ABREV"}, {"BGrupGrup", "Grupo", "TNCG"}};
constexpr TSortButton RoomOrders[] = {
    {"BNumAula", "Número", "N"}, {"BNomAula", "Nombre", "NOMBRE"},
    {"BAbrevAula", "Abrev.", "ABREV"}, {"BEdifAula", "Edificio", "EDIFICIO"}};

constexpr int ButtonWidth = 62;

// The button's Tag (1..n) picks its index; any other Tag sorts nothing.
template <std::size_t N>
const char* IndexOfButton(const TSortButton (&orders)[N], const TComponent* sender) {
  // Tags start at 1 and the array at 0: Tag 2 among TeacherOrders reads orders[1] and gives
  // "ABREV". A null sender counts as Tag 0.
  const int tag = sender ? sender->Tag : 0;
  return tag >= 1 && tag <= static_cast<int>(N) ? orders[tag - 1].index : nullptr;
}

// The page's own tables change first, then the solution windows. Their list may hold null entries,
// which are skipped.
void SortTables(std::initializer_list<TTable*> tables, TEntityKind kind, const std::string& index) {
  for (TTable* table : tables) table->SetIndexName(index);
  for (TSolutionWindow* window : ListaMarcoSoluc)
    if (window) window->SortEntityTable(kind, index);
}

// A hidden or disabled control cannot take the focus; in that case the focus stays where it was.
void FocusIfPossible(TWinControl* control) {
  if (control->CanFocus()) control->SetFocus();
}

// The row whose ABREV is "*" stands for no real record. The table must be open and hold a row
// before its field is read, hence the order of the tests.
bool OnPseudoRow(const TDataSet* table) {
  return table && table->Active() && !table->IsEmpty() && table->FieldByName("ABREV")->AsString() == "*";
}

}  // namespace

// A group of buttons of which one stays down, on the record panel.
template <std::size_t N>
static TPanel* MakeSortGroup(TMarcoDatos& w, TWinControl* parent, const char* name,
                             const TSortButton (&orders)[N], void (TMarcoDatos::*handler)(TComponent*)) {
  auto* group = MakeControl<TPanel>(&w, parent, name, 8, 110, static_cast<int>(N) * ButtonWidth + 4, 26);
  group->SetBevelOuter(bvNone);
  for (std::size_t i = 0; i < N; ++i) {
    auto* button = MakeControl<TSpeedButton>(&w, group, orders[i].name, 2 + static_cast<int>(i) * ButtonWidth, 1,
                                             ButtonWidth, 24, orders[i].caption);
    // Speed buttons with the same nonzero GroupIndex and the same parent release one another. Each
    // group has its own panel, so the number 1 can serve all three.
    button->GroupIndex = 1;
    button->Tag = static_cast<int>(i) + 1;
    button->SetDown(i == 0);
    // The handler arrives as a member pointer, which lets one builder serve the three pages.
    button->OnClick = [&w, handler](TComponent* s) { (w.*handler)(s); };
  }
  return group;
}

void TMarcoDatos::BuildSortButtons() {
  OrdenarProf = MakeSortGroup(*this, PanelProf, "OrdenarProf", TeacherOrders, &TMarcoDatos::BOrdenarProfClick);
  fcButtonGroup1 = MakeSortGroup(*this, PanelGrup, "fcButtonGroup1", GroupOrders, &TMarcoDatos::BOrdenarGruposClick);
  fcButtonGroup2 = MakeSortGroup(*this, PanelAula, "fcButtonGroup2", RoomOrders, &TMarcoDatos::BOrdenarAulasClick);
}

void TMarcoDatos::BOrdenarProfClick(TComponent* Sender) {
  const char* index = IndexOfButton(TeacherOrders, Sender);
  if (!index) return;
  // The index has to be in place before TableToTeachers runs, because the model is to take over
  // the new order of the table. The group and room handlers keep the same sequence.
  SortTables({DataMod->TablaProf, DataMod->TablaProfList, DataMod->TablaProfTemp}, ekTeacher, index);
  ResetErrorTable();
  TableToTeachers();
  AdjustPanes();
  ShowPreferencesPanel();
  // With the preferences owner on the "*" row the focus is left alone; otherwise it goes to the
  // number edit.
  if (!OnPseudoRow(PrefOwnerTable)) FocusIfPossible(wwDBEditNumProf);
}

void TMarcoDatos::BOrdenarGruposClick(TComponent* Sender) {
  const char* index = IndexOfButton(GroupOrders, Sender);
  if (!index) return;
  SortTables({DataMod->TablaGrup, DataMod->TablaGrupList, DataMod->TablaGrupTemp}, ekGroup, index);
  ResetErrorTable();
  TableToGroups();
  AdjustPanes();
  ShowPreferencesPanel();
  // Groups have no "*" test here, unlike teachers and rooms: the number edit gets the focus
  // whenever it can take it.
  FocusIfPossible(wwDBEditNumGrup);
}

void TMarcoDatos::BOrdenarAulasClick(TComponent* Sender) {
  const char* index = IndexOfButton(RoomOrders, Sender);
  if (!index) return;
  SortTables({DataMod->TablaAula, DataMod->TablaAulaList, DataMod->TablaAulaTemp}, ekRoom, index);
  ResetErrorTable();
  TableToRooms();
  AdjustPanes();
  ShowPreferencesPanel();
  if (!OnPseudoRow(PrefOwnerTable)) FocusIfPossible(wwDBEditNumAula);
}
