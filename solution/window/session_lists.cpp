// The list pages of the solution window: each fills its table of the data
// module from the model when it is shown (a snapshot), sorts by a click on
// a column title, and hands the session of its current row to the panel,
// the editor, the selection and the generator.
#include <functional>

#include "generation/window/run_generation.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "solution/selection.h"
#include "solution/session_list_rows.h"
#include "solution/window/cell_work.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/window_command.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

// The table name joined to the field name of the title last sorted by. All lists share this one
// value, so sorting one list unmarks the title of another.
std::string SortKey;

namespace {

struct TListOf {
  const char* name;
  TTable* TDataMod::*table;
  TDBGrid* TMarcoSoluc::*grid;
};

// FillList's callers and CurrentListSession repeat these names as plain strings, so an entry
// renamed here has to be renamed there too.
constexpr TListOf Lists[] = {
    {"sincolocar", &TDataMod::TablaSinColocar, &TMarcoSoluc::DBGridSinColocar},
    {"colocadas", &TDataMod::TablaColocadas, &TMarcoSoluc::DBGridColocadas},
    {"fijas", &TDataMod::TablaFijas, &TMarcoSoluc::DBGridFijas},
    {"libres", &TDataMod::TablaReasig, &TMarcoSoluc::DBGridReasig},
    {"marcadas", &TDataMod::TablaMarcadas, &TMarcoSoluc::DBGridMarcadas},
    {"nopref", &TDataMod::TablaNoPref, &TMarcoSoluc::DBGridNoPref},
    {"noprohib", &TDataMod::TablaNoProhib, &TMarcoSoluc::DBGridNoProhib},
    {"noalter", &TDataMod::TablaNoAlter, &TMarcoSoluc::DBGridNoAlter},
    {"infoprof", &TDataMod::TablaInfoProf, &TMarcoSoluc::DBGridInfoProf},
    {"profdisp", &TDataMod::TablaProfDisp, &TMarcoSoluc::DBGridProfDisp},
};

const TListOf* FindList(const std::string& listName) {
  for (const TListOf& list : Lists)
    if (listName == list.name) return &list;
  return nullptr;
}

bool Editable() { return SolutionExists && HasErrors == 0; }

// Set while a list behind the window in front is filled again: its rows do
// not go to the session panel.
bool QuietRefill = false;

// A list page's show hides the docked tools, unless its list is filled
// again behind the window in front.
void HideToolsUnlessQuiet() {
  if (!QuietRefill) HideDockedTools();
}

// A teacher's row begun: its number and names.
void AppendTeacher(TTable& table, int teacher) {
  // The row is left open for the caller to add its own fields and Post it. NUM is the teacher's
  // index plus one, so the numbers have gaps where teachers are skipped.
  table.Append();
  table.FieldByName("NUM")->SetAsInteger(teacher + 1);
  table.FieldByName("PROF")->SetAsString(FieldText(Teachers[teacher].Abbrev).c_str());
  table.FieldByName("NOMPROF")->SetAsString(FieldText(Teachers[teacher].Name).c_str());
}

}  // namespace

TTable* TMarcoSoluc::ListTable(const std::string& listName) const {
  const TListOf* list = FindList(listName);
  return list && DataMod ? DataMod->*(list->table) : nullptr;
}

TDBGrid* TMarcoSoluc::ListGrid(const std::string& listName) const {
  const TListOf* list = FindList(listName);
  return list ? this->*(list->grid) : nullptr;
}

// The table of the list emptied, filled by appendRows on index NUM with its
// controls quiet, and shown again with the list titles. A failure leaves
// the table's controls and the list flag as they were before.
void TMarcoSoluc::FillList(const char* listName, const std::function<void(TTable&)>& appendRows) {
  Screen->SetCursor(crHourGlass);
  // ListName stays set after the filling: sorting, title colours and the repaint after a selection
  // find their table or grid through it.
  ListName = listName;
  // Dereferenced at once, so the name has to be in Lists and the data module has to exist.
  TTable& table = *ListTable(ListName);
  table.DisableControls();
  try {
    table.Close();
    DataMod->EmptyTable(&table);
    table.SetIndexName("NUM");
    table.Open();
    appendRows(table);
    table.Close();
  } catch (...) {
    table.EnableControls();
    // An exception passes over the reset in FillSessionList, so the flag is cleared here; left
    // set, it would keep rows from reaching the panel.
    ListFilling = 0;
    Screen->SetCursor(crDefault);
    throw;
  }
  table.EnableControls();
  table.Open();
  TranslateSolutionWindow();
  Screen->SetCursor(crDefault);
}

void TMarcoSoluc::FillSessionList(const char* listName) {
  // While the flag is set the data change handler stays silent, so the rows passing by do not each
  // go to the panel. The handler is then called once by hand for the row the table ends up on.
  ListFilling = 1;
  FillList(listName, [this](TTable&) {
    // k advances only for sessions that meet the criterion, so NUM runs without gaps: if sessions
    // 2 and 7 are the first to meet it, they get 1 and 2.
    for (int i = 0, k = 0; i <= LastSession && i < SessionCapacity; ++i)
      if (MeetsListCriterion(ListName, i)) AppendSessionRow(i, k++);
  });
  ListFilling = 0;
  DataSourceInformesDataChange(nullptr, nullptr);
}

void TMarcoSoluc::AppendSessionRow(int session, int k) {
  // Relies on FillList having set ListName and opened its table.
  if (!IsSessionListName(ListName)) return;
  TTable* table = ListTable(ListName);
  table->Append();
  table->FieldByName("NUM")->SetAsInteger(k + 1);
  for (const auto& [field, text] : SessionListFields(session)) table->FieldByName(field)->SetAsString(text);
  table->Post();
}

void TMarcoSoluc::TabSinColocarShow(TComponent*) { FillSessionList("sincolocar"); }
void TMarcoSoluc::TabColocadasShow(TComponent*) { FillSessionList("colocadas"); }
void TMarcoSoluc::TabFijasShow(TComponent*) { FillSessionList("fijas"); }
void TMarcoSoluc::TabMarcadasShow(TComponent*) { FillSessionList("marcadas"); }
void TMarcoSoluc::TabLibresShow(TComponent*) { FillSessionList("libres"); }
void TMarcoSoluc::TabNoPreferShow(TComponent*) { FillSessionList("nopref"); }
void TMarcoSoluc::TabNoAlterShow(TComponent*) { FillSessionList("noalter"); }

// Of the session lists only this one hides the docked tools itself, as the two teacher reports do.
void TMarcoSoluc::TabNoProhibShow(TComponent*) {
  HideToolsUnlessQuiet();
  FillSessionList("noprohib");
}

void TMarcoSoluc::TabProfDispShow(TComponent*) {
  HideToolsUnlessQuiet();
  FillList("profdisp", [](TTable& table) {
    for (int i = 0; i < TeacherCount && i < TeacherCapacity; ++i) {
      if (Teachers[i].Id == NoneId) continue;
      AppendTeacher(table, i);
      // At most 7 days of 20 hours are written, whatever the model holds; a free period is marked
      // D and the others are blanked.
      for (int d = 0; d < DayCount && d < 7; ++d)
        for (int h = 0; h < HourCount && h < 20; ++h)
          table.FieldByName(FreePeriodField(d, h))->SetAsString(TeacherFreeAt(i, d, h) ? "D" : "");
      table.Post();
    }
  });
}

void TMarcoSoluc::TabInfHorProfShow(TComponent*) {
  HideToolsUnlessQuiet();
  FillList("infoprof", [](TTable& table) {
    TTeacherFigures figures;
    for (int i = 0; i < TeacherCount; ++i) {
      // A teacher without figures gets no row. The record is reused, so it is read only after a
      // successful call.
      if (!TeacherFigures(i, figures)) continue;
      AppendTeacher(table, i);
      table.FieldByName("PUESTAS")->SetAsFloat(figures.Placed);
      table.FieldByName("SINPONER")->SetAsFloat(figures.Unplaced);
      table.FieldByName("HUECOS")->SetAsFloat(figures.Gaps);
      table.FieldByName("PERMANEN")->SetAsFloat(figures.TimeAtSchool);
      table.FieldByName("HDISPEXT")->SetAsFloat(figures.FreeOutside);
      table.FieldByName("MAXMIN")->SetAsString(figures.MaxMin);
      table.Post();
    }
  });
}

// The index into Sessions held by the current row, or -1 for a timetable, a teacher report, and a
// closed or empty table. It goes by the visible page and not by ListName.
int TMarcoSoluc::CurrentListSession() const {
  TTabSheet* page = PageControl->ActivePage();
  const char* name = page == TabSinColocar ? "sincolocar" : page == TabColocadas ? "colocadas" : nullptr;
  if (page == TabOtros) {
    const std::pair<TTabSheet*, const char*> inner[] = {{TabFijas, "fijas"},       {TabLibres, "libres"},
                                                        {TabMarcadas, "marcadas"}, {TabNoProhib, "noprohib"},
                                                        {TabNoPrefer, "nopref"},   {TabNoAlter, "noalter"}};
    for (const auto& [sheet, list] : inner)
      if (PageControlOtros->ActivePage() == sheet) name = list;
  }
  TTable* table = name ? ListTable(name) : nullptr;
  if (!table || !table->Active() || table->IsEmpty()) return -1;
  return table->FieldByName("POSICION")->AsInteger();
}

void TMarcoSoluc::MEditar2Click(TComponent*) {
  const TWindowCommand command(this);
  const int session = CurrentListSession();
  if (session < 0) return;
  SelectedSession = session;
  SelectedFreeText = -1;
  // The selection is set before the editor opens; MCopiar1Click then reads the current row afresh,
  // since it may have changed while the editor was open.
  OpenSessionEditor(CurrentRow, 0, 0);
  MCopiar1Click(nullptr);
}

void TMarcoSoluc::MCopiar1Click(TComponent*) {
  const TWindowCommand command(this);
  const int session = CurrentListSession();
  if (session < 0) return;
  SelectedSession = session;
  SelectedFreeText = -1;
  SelectSession(session);
  if (TDBGrid* grid = ListGrid(ListName)) grid->Invalidate();
}

void TMarcoSoluc::MPonerGenerarClick(TComponent*) {
  const TWindowCommand command(this);
  // Only the list of unplaced sessions can ask for a placement; from another page the command does
  // nothing.
  const int session = PageControl->ActivePage() == TabSinColocar ? CurrentListSession() : -1;
  if (session < 0) return;
  SelectedSession = session;
  SelectSession(session);
  RunGeneration("PonerEditada");
}

// From a placed list the session of its current row; from a timetable,
// and from the teachers' reports of "Otros informes", the session of the
// timetable's current cell.
void TMarcoSoluc::MMoverGenerarClick(TComponent*) {
  const TWindowCommand command(this);
  TTabSheet* page = PageControl->ActivePage();
  TTabSheet* inner = PageControlOtros->ActivePage();
  // The rows of these reports stand for teachers, not sessions, so the cell under the timetable
  // grid's cursor is used for them.
  const bool teacherReport = page == TabOtros && (inner == TabInfHorProf || inner == TabProfDisp);
  int session = -1;
  if ((page == TabColocadas || page == TabOtros) && !teacherReport) {
    session = CurrentListSession();
    if (session < 0) return;
  } else {
    int day = 0, half = 0, row = 0;
    if (!(teacherReport ? GridCursorCell(day, half, row) : CurrentCell(day, half, row))) return;
    // With HourCount 8, day 1 and half 5 look up slot 21.
    session = OccupancyAt(Rows, row, day * HourCount * 2 + half);
  }
  // Assigned before the test, so an empty cell also drops the former selection.
  SelectedSession = session;
  if (session < 0) return;
  SelectSession(session);
  RunGeneration("MoverEditada");
}

void TMarcoSoluc::MAsistentePonerGenerarClick(TComponent* Sender) {
  if (MainForm) MainForm->MAsistenteGenerarClick(Sender);
}

void TMarcoSoluc::PopupMenuSinColocarPopup(TComponent*) {
  MEditar2->SetEnabled(Editable());
  MPonerGenerar->SetEnabled(Editable());
}

void TMarcoSoluc::PopupMenuOtrosInformesPopup(TComponent*) {
  MEditar1->SetEnabled(Editable());
  MMoverGenerar1->SetEnabled(Editable());
}

// Only the fields with an index tag sort (the hours of the availability
// list past the eighth and of the weekend have none).
void TMarcoSoluc::DBGridSinColocarTitleButtonClick(TComponent*, const std::string& FieldName) {
  TTable* table = ListTable(ListName);
  if (!table || !table->Active() || !table->IndexDefs.Find(FieldName)) return;
  table->SetIndexName(FieldName);
  SortKey = table->Name + FieldName;
}

void TMarcoSoluc::DBGridSinColocarCalcTitleAttributes(TComponent*, const std::string& FieldName, TFont& Font) {
  TTable* table = ListTable(ListName);
  if (!table) return;
  // The key must be composed as in the click handler, table name then field name, or no title
  // turns red.
  Font.SetColor(SameName(table->Name + FieldName, SortKey) ? clRed : clBlack);
}

void TMarcoSoluc::DataSourceInformesDataChange(TComponent*, TField*) {
  if (!ListFilling && !QuietRefill) ShowListRowInPanel();
}

// Runs the visible page's own show handler again, then restores what the refill loses: the sort
// index and the current row. Timetables, TabComent and pages without a handler are skipped.
void TMarcoSoluc::RefillShownList(bool handToPanel) {
  TTabSheet* page = PageControl->ActivePage();
  if (page == TabOtros) page = PageControlOtros->ActivePage();
  if (!page || page == TabComent || page == TabOtros || PageViewKind(page) != 0 || !page->OnShow) return;
  TTable* table = ListTable(ListName);
  std::string index, key;
  int row = 0, value = 0;
  if (table && table->Active() && !table->IsEmpty()) {
    index = table->IndexName();
    // Session rows are found again by POSICION, because their NUM is dealt out anew with each
    // filling. Tables without that field use NUM, which in the teacher reports follows the
    // teacher's index.
    key = table->FindField("POSICION") ? "POSICION" : "NUM";
    value = table->FieldByName(key)->AsInteger();
    row = table->RecNo();
  }
  QuietRefill = !handToPanel;
  try {
    page->OnShow(page);
    // The handler has set ListName, possibly to another list, so the table is looked up again. An
    // empty key means there was no row to return to.
    table = ListTable(ListName);
    if (table && table->Active() && !key.empty()) {
      if (index != "NUM" && table->IndexDefs.Find(index)) table->SetIndexName(index);
      // When the record is gone from the list, the cursor goes to the old position instead: from
      // row 1 back to row 5 is MoveBy(4).
      if (!table->Locate(key, {TValue(value)})) table->MoveBy(row - table->RecNo());
    }
  } catch (...) {
    // Left set, the flag would silence the panel for later row changes.
    QuietRefill = false;
    throw;
  }
  QuietRefill = false;
}

void TMarcoSoluc::DBGridInformesEnter(TComponent*) { ShowListRowInPanel(); }

void TMarcoSoluc::ShowListRowInPanel() {
  // Cleared even when the row has no session, so nothing of the former row stays in the caption.
  if (TFormInfoSesion* panel = SessionPanel()) panel->labHoras->SetCaption("");
  const int session = CurrentListSession();
  if (session >= 0) ShowSessionPanel(session, -1);
}
