// The pages of the data window: what showing each one sets up, leaving
// and entering them, and the titles of the code columns.
#include <cstring>

#include "dataentry/edit_commands.h"
#include "dataentry/filter_terms.h"
#include "dataentry/main_window_parts.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/flexible_arrangements.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "platform/forms/typed_texts.h"
#include "storage/error_table.h"
#include "storage/seams.h"

namespace {

// Lets HideDockedPanels go through its whole list even when some of the panels are null.
void HideIfThere(TForm* panel) {
  if (panel) panel->Hide();
}

}  // namespace

// The result is null for a page not listed, such as the comment page, so a caller has to test it
// before use.
TDBGrid* TMarcoDatos::PageGrid(const TTabSheet* page) const {
  if (page == TabNomAsg) return DBGridNomAsg;
  if (page == TabProfes) return DBGridAsigProf;
  if (page == TabGrupos) return DBGridAsigGrup;
  if (page == TabAulas) return DBGridAsigAula;
  if (page == TabAsig) return DBGridAsig;
  if (page == TabAsigProf) return DBGridAsigDeProf;
  if (page == TabConex) return DBGridConex;
  if (page == TabDepart) return DBGridAsigDepart;
  return nullptr;
}

// A page without an entry of its own, TabAsig among them, falls back to seAssignments. The result
// can therefore index TabSortFields for whatever page is active, as CommitActivePage does before
// it looks at the page's name.
TSortEntry TMarcoDatos::PageSortEntry(const TTabSheet* page) const {
  if (page == TabNomAsg) return seSubjects;
  if (page == TabAsigProf) return seTeacherAssignments;
  if (page == TabProfes) return seTeachers;
  if (page == TabGrupos) return seGroups;
  if (page == TabAulas) return seRooms;
  if (page == TabConex) return seConnections;
  if (page == TabDepart) return seDepartments;
  return seAssignments;
}

void TMarcoDatos::SortBy(TDataSet* table, const std::string& field) { SortByField(table, field); }

void TMarcoDatos::HideDockedPanels() {
  for (TForm* panel : {FormDistriConex, FormColorNomAsg, FormInfoSesion, FormPref}) HideIfThere(panel);
}

// Call it after DisableEditCommands, as the show handlers do. The window's own menu items and the
// main window's commands are switched together so that they agree.
static void EnableFindAndDeleteLine(TMarcoDatos& w) {
  w.MBuscar->SetEnabled(true);
  w.MSuprimirLinea->SetEnabled(true);
  MainWindowParts::EnableCommands({"MBuscar", "SpeedButtonBusca", "MSuprimirLinea"}, true);
}

void TMarcoDatos::TabNomAsgShow(TComponent*) {
  CurrentDataSet = DataMod->TablaNomAsg;
  PrefOwnerTable = nullptr;
  CurrentGrid = DBGridNomAsg;
  DisableEditCommands();
  EnableFindAndDeleteLine(*this);
  // With no subjects at all the page opens on a new row ready for typing. The table is then in
  // insert state, so the sort and the numbering below are passed over.
  if (SubjectNameCount == 0 && DataMod->TablaNomAsg->IsEmpty()) DataMod->TablaNomAsg->Append();
  DataSourceNomAsgDataChange(DataSourceNomAsg, nullptr);
  // Numbering flushes the table and edits every row, which would post or disturb a row still being
  // typed. It waits for browse state.
  if (DataMod->TablaNomAsg->State() == dsBrowse) {
    SortBy(CurrentDataSet, TabSortFields[seSubjects]);
    RenumberLines();
  }
}

void TMarcoDatos::TabNomAsgExit(TComponent*) {
  // The flush comes first so that the refreshed list already holds the row just typed.
  DataMod->TablaNomAsg->FlushBuffers();
  if (DataMod->TablaNomAsgList->Active()) DataMod->TablaNomAsgList->Refresh();
}

// Teachers (1), groups (2) and rooms (3): the record panel over the lines
// of the current record.
void TMarcoDatos::ShowEntityPage(int kind) {
  // The arrays are indexed by kind directly, with a filler at 0: kind 2 takes DBGridAsigGrup,
  // TablaGrup, Groups and seGroups. A kind outside 1 to 3 must not be passed.
  TDBGrid* grids[] = {nullptr, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula};
  TTable* owners[] = {nullptr, DataMod->TablaProf, DataMod->TablaGrup, DataMod->TablaAula};
  TEntityRec* entities[] = {nullptr, Teachers, Groups, Rooms};
  const TSortEntry entries[] = {seAssignments, seTeachers, seGroups, seRooms};
  // Showing the page again while its grid is current changes nothing. Code that takes the view
  // away from a page has to change CurrentGrid, or that page will not set itself up again.
  if (CurrentGrid == grids[kind]) return;
  DisableEditCommands();
  TTable* view = DataMod->TablaAsigEstruct;
  view->Open();
  view->FieldByName("PREF")->SetVisible(false);
  CurrentDataSet = view;
  // One view serves four pages. The tag tells which one has it: 1 to 3 from here, 4 from
  // TabConexShow.
  view->Tag = kind;
  PrefOwnerTable = owners[kind];
  if (!PrefOwnerTable->Active()) PrefOwnerTable->Open();
  HideUnusedAssignmentColumns();
  view->SetFiltered(false);
  // An empty table gives an empty abbreviation, and the filter functions are told of the emptiness
  // separately, so having no record is not confused with a record whose abbreviation is blank.
  const std::string abbrev = PrefOwnerTable->IsEmpty() ? "" : ColumnText(PrefOwnerTable, "ABREV");
  const std::string filter = kind == 1   ? TeacherFilter(abbrev, PrefOwnerTable->IsEmpty())
                             : kind == 2 ? GroupFilter(abbrev, PrefOwnerTable->IsEmpty())
                                         : RoomFilter(abbrev, PrefOwnerTable->IsEmpty(), "AULA0");
  view->SetFilter(filter);
  view->SetFiltered(true);
  SortBy(view, TabSortFields[entries[kind]]);
  if (!view->IsEmpty()) RenumberLines();
  // Set only after the tables are open and filtered. If one of those steps throws, the test at the
  // top does not take the page for ready next time.
  CurrentGrid = grids[kind];
  // The lookups are shared with the "Asignaturas" page, which points them at DataSourceAsig.
  // Without this they would go on working on that page's table.
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgNomAsg, wwDBLookupComboDlgGrupos, wwDBLookupComboDlgProfes})
    lookup->SetDataSource(DataSourceAsigEstruct);
  for (TLookupComboDlg* lookup : wwDBLookupComboDlgAulas) lookup->SetDataSource(DataSourceAsigEstruct);
  CurrentEntities = entities[kind];
  if (kind != 3) CurrentGrid->SetSelectedField("EDIFICIO");
}

void TMarcoDatos::TabProfesShow(TComponent*) { ShowEntityPage(1); }
void TMarcoDatos::TabGruposShow(TComponent*) { ShowEntityPage(2); }
void TMarcoDatos::TabAulasShow(TComponent*) { ShowEntityPage(3); }

void TMarcoDatos::TabAsigShow(TComponent*) {
  if (CurrentGrid == DBGridAsig) return;
  TComboBox* boxes[] = {CBAsigFiltro, CBProfFiltro, CBGrupFiltro, CBAulaFiltro, CBConexFiltro};
  std::string kept[5];
  // The texts are taken before the lists are cleared and put back once they are filled, so the
  // filter the user chose outlives the rebuilding.
  for (int i = 0; i < 5; ++i) kept[i] = boxes[i]->Text();
  // Both tables are views of the same lines. This one stays closed until ShowEntityPage or
  // TabConexShow opens it again, or a commit does.
  DataMod->TablaAsigEstruct->Close();
  DataMod->TablaAsig->Close();
  PrefOwnerTable = nullptr;
  CurrentDataSet = DataMod->TablaAsig;
  DataMod->TablaAsig->SetIndexName("N");
  DataMod->TablaAsig->Open();
  HideUnusedAssignmentColumns();
  CurrentGrid = DBGridAsig;
  DisableEditCommands();
  EnableFindAndDeleteLine(*this);
  DBGridAsig->IndicatorButton()->SetEnabled(wwFilterDialogAsig->ConditionCount() > 0);
  // A project without lines starts on a new one. As on the subjects page, the insert state then
  // keeps the filter, sort and numbering below from running.
  if (AssignmentCount == 0 && DataMod->TablaAsig->IsEmpty()) {
    DataMod->TablaAsig->Append();
    DBGridAsig->SetSelectedField("EDIFICIO");
  }
  for (TComboBox* box : boxes) {
    box->Items().Clear();
    box->Items().Add("");
  }
  for (int i = 0; i < SubjectNameCount; ++i)
    if (SubjectNames[i].Id != NoneId) CBAsigFiltro->Items().Add(FieldString(SubjectNames[i].Abbrev, 5));
  const std::pair<TComboBox*, std::pair<TEntityRec*, int>> lists[] = {
      {CBProfFiltro, {Teachers, TeacherCount}}, {CBGrupFiltro, {Groups, GroupCount}}, {CBAulaFiltro, {Rooms, RoomCount}}};
  // Each box is paired with its array and count. The entry with NoneId stands for no record and is
  // left out, as it is for the subjects above.
  for (const auto& [box, list] : lists)
    for (int i = 0; i < list.second; ++i)
      if (list.first[i].Id != NoneId) box->Items().Add(FieldString(list.first[i].Abbrev, 5));
  // Numbers 0 to 999 are tried in turn, so the list comes out in number order without gaps: if
  // only 3 and 12 exist, it gets the text of 3 and then that of 12.
  for (int c = 0; c < 1000; ++c)
    if (ConnectionExists(c)) CBConexFiltro->Items().Add(ConnectionText(c));
  // Must come before BuildAssignmentFilter, which works from the texts in these boxes.
  for (int i = 0; i < 5; ++i) boxes[i]->SetText(kept[i]);
  if (DataMod->TablaAsig->State() == dsBrowse) {
    if (!HasAssignmentErrors) BuildAssignmentFilter();  // the bar's texts wait for sound lines
    SortBy(CurrentDataSet, TabSortFields[seAssignments]);
    RenumberLines();
  }
  HideDockedPanels();
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgNomAsg, wwDBLookupComboDlgGrupos, wwDBLookupComboDlgProfes})
    lookup->SetDataSource(DataSourceAsig);
  for (TLookupComboDlg* lookup : wwDBLookupComboDlgAulas) lookup->SetDataSource(DataSourceAsig);
  DBGridAsig->SetSelectedField("EDIFICIO");
}

// A grid entered again, also on coming back to the window, stays in the
// cell it was left in; the page's show handler put it in Edif first.
void TMarcoDatos::EnterGridColumn(TDBGrid* grid) {
  if (grid->SelectedFieldName().empty()) grid->SetSelectedField("EDIFICIO");
}

void TMarcoDatos::DBGridAsigEnter(TComponent*) {
  EnterGridColumn(DBGridAsig);
  // The commands are offered only while the lines are free of errors and no filter is on yet.
  // PageControlChange applies the same test.
  EnableFilterCommands(!HasAssignmentErrors && !DataMod->TablaAsig->Filtered());
  ShowFilterBar();
}

void TMarcoDatos::DBGridAsigExit(TComponent*) {
  DropUntouchedLine();
  EnableFilterCommands(false);
}

void TMarcoDatos::DBGridAsigEstructEnter(TComponent*) {
  DisableEditCommands();
  // An empty view gets a first line to type into. The state is tested because a view with an
  // insert already open can also count as empty, and a second insert would disturb it.
  if (CurrentDataSet && CurrentDataSet->Active() && CurrentDataSet->IsEmpty() &&
      CurrentDataSet->State() == dsBrowse)
    CurrentDataSet->Insert();
  // CurrentGrid is null when the connections page was shown without any connection.
  if (CurrentGrid) EnterGridColumn(CurrentGrid);
  MSuprimirLinea->SetEnabled(true);
  MainWindowParts::EnableCommands({"MSuprimirLinea"}, true);
}

void TMarcoDatos::DBGridAsigEstructExit(TComponent*) {
  // Done ahead of the test for a current grid, so an untouched row goes even when there is none.
  DropUntouchedLine();
  if (!CurrentGrid) return;
  CurrentGrid->UnselectAll();
  EnableEditCommands(*this, {ecPaste, ecCut, ecCopy, ecRecover}, false);
}

// The first typed cell posts a new line; one still open was not typed in.
void TMarcoDatos::DropUntouchedLine() {
  for (TTable* lines : {DataMod->TablaAsig, DataMod->TablaAsigEstruct, DataMod->TablaAsigDepart})
    if (lines->Active()) lines->DropUntouchedRow();
}

void TMarcoDatos::TabAsigProfShow(TComponent*) {
  if (CurrentGrid == DBGridAsigDeProf) return;
  HideDockedPanels();
  // The table is filled from the model before it becomes current and is sorted. The rows are not
  // renumbered here; CommitActivePage does that.
  TeacherAssignmentsToTable();
  CurrentDataSet = DataMod->TablaAsigProf;
  PrefOwnerTable = nullptr;
  CurrentGrid = DBGridAsigDeProf;
  DisableEditCommands();
  EnableFindAndDeleteLine(*this);
  SortBy(CurrentDataSet, TabSortFields[seTeacherAssignments]);
}

void TMarcoDatos::TabConexShow(TComponent*) {
  if (CurrentGrid == DBGridConex) return;
  std::memset(ShiftState, 0, sizeof ShiftState);
  DisableEditCommands();
  TTable* view = DataMod->TablaAsigEstruct;
  view->Open();
  view->FieldByName("PREF")->SetVisible(false);
  CurrentDataSet = view;
  view->Tag = 4;
  PrefOwnerTable = DataMod->TablaConex;
  HideUnusedAssignmentColumns();
  if (DataMod->TablaConex->IsEmpty()) {
    DBGridConex->SetEnabled(false);
    // RemoveUntouchedLine does nothing while Filling is set, so it must not stay set on this early
    // way out.
    DataMod->Filling = 0;
    // The data set is taken: no page's grid stays current, so the page
    // shown next sets itself up again.
    CurrentGrid = nullptr;
    return;
  }
  // Undoes the disabling above, which an earlier showing without connections may have left behind.
  DBGridConex->SetEnabled(true);
  // The lines are narrowed to the current connection first and put in order afterwards.
  FilterConnectionLines(ColumnText(DataMod->TablaConex, "ABREV"));
  ListConnectionLinesInOrder();
  CurrentGrid = DBGridConex;
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgNomAsg, wwDBLookupComboDlgGrupos, wwDBLookupComboDlgProfes})
    lookup->SetDataSource(DataSourceAsigEstruct);
  for (TLookupComboDlg* lookup : wwDBLookupComboDlgAulas) lookup->SetDataSource(DataSourceAsigEstruct);
  DBGridConex->SetSelectedField("EDIFICIO");
}

// The comment is a memo, not a table. With the current data set and grid null, the handlers that
// test them do nothing, and the next page finds its grid not current and sets itself up.
// MemoToComment stores the text at the commit.
void TMarcoDatos::TabComentShow(TComponent*) {
  CurrentDataSet = nullptr;
  PrefOwnerTable = nullptr;
  CurrentGrid = nullptr;
  DisableEditCommands();
  HideDockedPanels();
  MainWindowParts::ShowPrintCommands(false);
  CommentToMemo();
}

// A page is left only with what was typed on it stored: a refused value
// keeps the page, its text and its tables as they were.
void TMarcoDatos::PageControlChanging(TComponent*, bool& AllowChange) {
  if (!WriteTypedTexts()) {
    AllowChange = false;
    return;
  }
  // TabComentShow switched these off; every page left turns them on again.
  MainWindowParts::ShowPrintCommands(true);
  for (TTable* t : {DataMod->TablaNomAsgList, DataMod->TablaProfList, DataMod->TablaGrupList, DataMod->TablaAulaList})
    if (t->Active()) t->Refresh();
  HideFindDialog();
  KeepActivePageLine();  // as the user saw it, before the commit sorts the table
  // Emptied before the commit, whose checks fill it again; the other way round their findings
  // would be lost.
  ResetErrorTable();
  CommitActivePage();
  // CommitActivePage adjusts the panes only if HasErrors changed while it ran. A change made
  // earlier, when the error table was reset, would escape it, so they are adjusted here in any
  // case.
  AdjustPanes();
  MainWindowParts::EnableCommands({"SBLayout3"}, HasErrors == 0);
}

void TMarcoDatos::PageControlChange(TComponent*) {
  TTabSheet* page = PageControl->ActivePage();
  // Teacher assignments need both subjects and teachers. The missing one decides where the user is
  // sent, subjects first: with neither present he lands on TabNomAsg. The local page is changed
  // along with the active one, so the rest of the method serves the page really shown.
  if (page == TabAsigProf && SubjectNameCount == 0) {
    PageControl->SetActivePage(TabNomAsg);
    page = TabNomAsg;
  } else if (page == TabAsigProf && TeacherCount == 0) {
    PageControl->SetActivePage(TabProfes);
    page = TabProfes;
  }
  ResolveAssignmentKeys();
  // Counterpart of KeepActivePageLine in PageControlChanging. It waits until the page's show
  // handler has set up its table and the keys are resolved.
  ReturnToKeptLine(page);
  if (page == TabNomAsg) ShowSubjectColourPanel();
  if (page == TabProfes || page == TabGrupos || page == TabAulas || page == TabAsig || page == TabPGA)
    ShowPreferencesPanel();
  if (page == TabConex) ShowConnectionPanel();
  if (CurrentEntities == Teachers) ShowTeacherAssignmentRows();
  // Called by hand with no field, so that what depends on the current record is brought up to date
  // although no record has moved.
  if (page == TabNomAsg) DataSourceNomAsgDataChange(DataSourceNomAsg, nullptr);
  if (page == TabConex) DataSourceConexDataChange(DataSourceConex, nullptr);
  if (page == TabAsig) {
    EnableFilterCommands(!HasAssignmentErrors && !DataMod->TablaAsig->Filtered());
    ShowFilterBar();
  }
  // Only the grids over the two views of the lines have the code columns that SetCodeTitles
  // renames.
  if (CurrentGrid && (CurrentDataSet == DataMod->TablaAsig || CurrentDataSet == DataMod->TablaAsigEstruct))
    SetCodeTitles(CurrentGrid, TabSortFields[PageSortEntry(page)]);
  // The department page is the one page that may keep a filter on the teacher list; on the others
  // the list is whole again.
  if (page != TabDepart && DataMod->TablaProfList->Active()) DataMod->TablaProfList->SetFiltered(false);
  StorageWindow().UpdateCaption();
  // A page turned by the arrows on the focused tabs leaves them the focus.
  if (CurrentGrid && CurrentGrid->CanFocus() && !PageControl->TurningByArrows()) CurrentGrid->SetFocus();
  SyncSolutionToData();
}

// The titles of the code columns say whether they sort by abbreviation or
// by number.
void TMarcoDatos::SetCodeTitles(TDBGrid* grid, const std::string& sortField) {
  // Each row ties the column that shows the abbreviation to the number column that can sort in its
  // place. Only the first has its title changed, whichever of the two sorts.
  struct TCode {
    const char* field;
    const char* numberField;
    const char* key;
    const char* text;
  };
  const TCode codes[] = {{"PROF", "PROFN", "SProf", "Prof."},
                         {"GRUP", "GRUPN", "SGrupo", "Grupo"},
                         {"AULA0", "AULAN", "SAula", "Aula"}};
  for (const TCode& c : codes) {
    // The title is built afresh every time, so a mark left by an earlier sort order goes. With
    // room lists and the sort on AULAN, a looked-up "Aula" becomes "Aula1~(num)"; the 1 sets it
    // apart from the further room columns.
    std::string title = LookupText(c.key, c.text, nullptr);
    if (std::strcmp(c.field, "AULA0") == 0 && HasRoomLists) title += "1";
    if (sortField == c.field) title += "~(abr)";
    if (sortField == c.numberField) title += "~(num)";
    grid->SetColumnTitle(c.field, title);
  }
}

// A typed double quote is the half-hour sign.
void TMarcoDatos::wwDBEditSesionesKeyPress(TComponent*, char& Key) {
  // Key is passed by reference, so the edit receives the replacement instead of the quote. The
  // value is the one-half sign as a single byte in Windows-1252.
  if (Key == '"') Key = '\xBD';
}
