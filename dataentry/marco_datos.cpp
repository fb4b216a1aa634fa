// The data window: its life and the copies that run when it is created,
// activated, committed and closed.
#include "dataentry/marco_datos.h"

#include <cstring>
#include <exception>

#include "dataentry/main_window_parts.h"
#include "dataentry/table_fields.h"
#include "kernel/busy_status.h"
#include "kernel/checks/checks.h"
#include "kernel/data_digest.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "mainwindow/pending_globals.h"
#include "platform/db/kept_place.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "mainwindow/translate_form.h"
#include "storage/error_table.h"
#include "storage/seams.h"

namespace {

constexpr int CommentLength = 1190;  // of DataComment's 1200 bytes

}  // namespace

std::string TabSortFields[seCount] = {"ABREV", "ASIG", "ASIG", "ASIG", "ASIG", "ASIG", "ASIG", "ASIG"};

// Old creation order: the components, FormCreate, then the body.
TMarcoDatos::TMarcoDatos(TComponent* owner) : TDataWindow(owner) {
  Name = "MarcoDatos";
  SetCaption("Datos");
  HelpContext = 1030;
  SetBorderStyle(bsNone);
  SetBounds(0, 0, 800, 520);
  BuildComponents();
  InstallChecks();
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnDeactivate = [this](TComponent* s) { FormDeactivate(s); };
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
  OnDestroy = [this](TComponent* s) { FormDestroy(s); };
  OnResize = [this](TComponent* s) { FormResize(s); };
  SetDataEntryLink(this);
  DoCreate();
  WasActivated = 0;
}

TMarcoDatos::~TMarcoDatos() {
  UninstallChecks();
  if (DataEntryLink() == this) SetDataEntryLink(nullptr);
  DoDestroy();
  DestroyComponents();
}

void TMarcoDatos::FormCreate(TComponent*) {
  DataMod->Filling = DataMod->Checking = DataMod->Syncing = 0;
  ForgetRefreshedRecords();  // a new project's first record refreshes
  CurrentDataSet = nullptr;
  ShowBusyStatus(WorkingStatus);
  DataMod->TablaAsigProf->Open();
  DataMod->TablaConex->Open();
  DataMod->TablaDepart->Open();
  EditsUnchecked = LinesChanged = 1;
  DataMod->TablaAsig->Open();
  DataMod->TablaAsig->SetFiltered(false);
  wwFilterDialogAsig->Clear();
  wwFilterDialogAsig->Apply();
  DataMod->TablaAsig->Close();
  if (Owner() && Owner()->Tag != 0)
    CopyTablesIntoModel();
  else
    CopyModelIntoTables();
  // The memo holds the comment from the start, so that a load of every
  // table before the comment page was ever shown keeps it.
  CommentToMemo();
  ResetErrorTable();
  AdjustPanes();
  EndBusyStatus();
  PageControl->SetActivePage(TabNomAsg);
  CurrentGrid = DBGridNomAsg;
  CurrentDataSet = DataMod->TablaNomAsg;
  PrefOwnerTable = nullptr;
  if (GridFont) {
    for (TDBGrid* grid : {DBGridNomAsg, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig, DBGridAsigDeProf,
                          DBGridConex}) {
      grid->SetFont(*GridFont);
      grid->TitleFont.Assign(*GridFont);
      grid->Reload();
    }
    MemoComent->SetFont(*GridFont);
  }
  MainWindowParts::ReleaseFindButton();
  FormBuscar = nullptr;
  FormPref = nullptr;
  CurrentGrid->Invalidate();
  ChecksEnabled = 1;
  TranslateDataWindow();
  StorageWindow().UpdateCaption();
  const std::string exchange = ResolvePath("\\MTEMP\\MATIB.DBF");
  if (FileExists(exchange)) {
    ExchangeSubjectTable = new TTable(Owner());
    ExchangeSubjectTable->SetDatabaseName(ResolvePath("C:\\MTEMP"));
    ExchangeSubjectTable->SetTableName("MatIB.dbf");
    ExchangeSubjectTable->SetIndexName("ABREV");
    try {
      ExchangeSubjectTable->Open();
    } catch (const std::exception&) {  // an outside file we cannot read: no list
      delete ExchangeSubjectTable;
      ExchangeSubjectTable = nullptr;
    }
  }
}

// The tables were filled whole (by an import): they hold the data now.
void TMarcoDatos::CopyTablesIntoModel() {
  TablesInStep = 1;
  for (TTable* t : {DataMod->TablaNomAsg, DataMod->TablaNomAsgList, DataMod->TablaProf,
                    DataMod->TablaProfList, DataMod->TablaGrup, DataMod->TablaGrupList,
                    DataMod->TablaAula, DataMod->TablaAulaList, DataMod->TablaAsig})
    t->Open();
  ChecksEnabled = 0;
  TableToSubjects();
  TableToTeachers();
  TableToGroups();
  TableToRooms();
  TableToAssignments();
  ResolveAssignmentKeys();
  TableToSubjects();  // now the activities of the lines are known
  TableToAssignments();
  ResolveAssignmentKeys();
  AssignmentsToTable();
}

// A copy that fails leaves the model as it is; the tables it did not fill
// are never read back into it (TablesInStep).
void TMarcoDatos::CopyModelIntoTables() {
  try {
    SubjectsToTable();
    TeachersToTable();
    GroupsToTable();
    RoomsToTable();
    ConnectionsToTable();
    AssignmentsToTable();
    TeacherAssignmentsToTable();
    DepartmentLinesToTable();
    TablesInStep = 1;
  } catch (const std::exception& error) {
    TablesInStep = 0;
    ShowTableError(LookupText("SCopiaTablas",
                              "No se han podido copiar los datos a las tablas de trabajo. Los datos del "
                              "proyecto no se han modificado, pero la ventana de datos no los muestra todos.",
                              nullptr),
                   error);
  }
}

void TMarcoDatos::FormActivate(TComponent*) {
  CurrentEntities = Teachers;
  if (WasActivated == 0) {
    TranslateForm(this);
    TranslateDataWindow();
    WasActivated = 1;
  }
  MainWindowParts::ShowDataCommands(SolutionExists != 0);
  TTabSheet* page = PageControl->ActivePage();
  if (page == TabProfes || page == TabGrupos || page == TabAulas || page == TabAsig) {
    {
      // The show handler sets the page up again; its grid stays on the
      // line and in the column the user left, scrolled as it was.
      TDBGrid* grid = PageGrid(page);
      TKeptPlace kept(grid->DataSet());
      const std::string column = grid->SelectedFieldName();
      CurrentGrid = nullptr;
      if (page->OnShow) page->OnShow(page);
      if (!column.empty()) grid->SetSelectedField(column);
    }
    ShowPreferencesPanel();  // for the record the page stands on now
  } else if (page == TabPGA || page == TabDepart) {
    ShowPreferencesPanel();
  }
  AdjustPanes();
  // A click on a control of the window leaves the focus there, not on the
  // grid (entering an empty lines grid starts a line).
  if (CurrentGrid && CurrentGrid->CanFocus() && !FocusWithin()) CurrentGrid->SetFocus();
}


void TMarcoDatos::TakeFocus() {
  Activate();
  if (CurrentGrid && CurrentGrid->CanFocus()) CurrentGrid->SetFocus();
}

void TMarcoDatos::FormDeactivate(TComponent*) {
  struct TLeft {
    bool& leaving;
    ~TLeft() { leaving = false; }
  } left{leaving_};
  leaving_ = true;
  RecheckActivePage();
  CurrentEntities = nullptr;
}

void TMarcoDatos::FormClose(TComponent*, TCloseAction&) {
  ResetErrorTable();
  CommitActivePage();
  AdjustPanes();
}

// The docked panels live only as long as the data window.
void TMarcoDatos::FormDestroy(TComponent*) {
  for (TForm** panel : {&FormBuscar, &FormPref, &FormColorNomAsg, &FormDistriConex, &FormInfoSesion}) {
    delete *panel;
    *panel = nullptr;
  }
  if (ExchangeSubjectTable) {
    ExchangeSubjectTable->Close();
    delete ExchangeSubjectTable;
    ExchangeSubjectTable = nullptr;
  }
}

int TMarcoDatos::ErrorSplitterTop() const { return PanelPaginas->Height(); }

void TMarcoDatos::SetErrorSplitterTop(int top) { PanelPaginas->SetHeight(std::max(0, top)); }

// The error list gets 150 pixels while there are errors, none otherwise.
void TMarcoDatos::FormResize(TComponent*) {
  if (HasErrors) {
    if (ErrorSplitterTop() > Height() - 50) SetErrorSplitterTop(Height() - 150);
  } else {
    SetErrorSplitterTop(Height());
  }
}

void TMarcoDatos::SplitErroresResize(TComponent*) {
  if (HasErrors && ErrorSplitterTop() > Height() - 50) SetErrorSplitterTop(Height() - 150);
}

void TMarcoDatos::LoadAllTables() {
  ShowBusyStatus(WorkingStatus);
  TableToSubjects();
  TableToTeachers();
  TableToGroups();
  TableToRooms();
  TableToAssignments();
  TableToTeacherAssignments();
  TableToDepartmentLines();
  MemoToComment();
  EndBusyStatus();
}

void TMarcoDatos::CommentToMemo() {
  std::string text = DataComment ? std::string(DataComment, strnlen(DataComment, CommentLength)) : "";
  MemoComent->SetText(text);
}

void TMarcoDatos::MemoToComment() {
  if (!DataComment) return;
  std::string text = MemoComent->Text();
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  std::memset(DataComment, 0, 1200);
  std::memcpy(DataComment, text.data(), std::min<std::size_t>(text.size(), CommentLength));
}

std::string TMarcoDatos::ActivePageName() const {
  const TTabSheet* page = PageControl->ActivePage();
  return page ? page->Name : "";
}

bool TMarcoDatos::ErrorGridFocused() const { return gridErrores->Focused(); }

std::string TMarcoDatos::FilterText(TAssignmentFilter box) const {
  switch (box) {
    case TAssignmentFilter::Subject: return CBAsigFiltro->Text();
    case TAssignmentFilter::Teacher: return CBProfFiltro->Text();
    case TAssignmentFilter::Group: return CBGrupFiltro->Text();
    case TAssignmentFilter::Room: return CBAulaFiltro->Text();
    case TAssignmentFilter::Connection: return CBConexFiltro->Text();
  }
  return "";
}

std::string TMarcoDatos::CurrentAbbrev(TEntityKind kind) const {
  TTable* table = kind == ekTeacher ? DataMod->TablaProf
                  : kind == ekGroup ? DataMod->TablaGrup
                                    : DataMod->TablaAula;
  return table->Active() && !table->IsEmpty() ? ColumnText(table, "ABREV") : "";
}

void TMarcoDatos::CheckAllData() {
  ShowBusyStatus(WorkingStatus);
  const std::uint64_t before = DataDigest();
  ResetErrorTable();
  int found = 0;
  CheckSubjectNames();
  found += HasErrors;
  for (const char* kind : {"Prof", "Grup", "Aula"}) {
    CheckEntities(kind, -1);
    found += HasErrors;
  }
  CheckAssignments();
  found += HasErrors;
  ResolveAssignmentKeys();
  AddUndeterminedTeacherRows();
  CheckTeacherAssignments();
  found += HasErrors;
  if (found) {
    HasErrors = 1;
    AdjustPanes();
  } else {
    EditsUnchecked = 0;
  }
  if (DataDigest() != before) DataModified = 1;
  ShowErrorLines();
  EndBusyStatus();
}

TMarcoDatos* DataEntryWindow() { return dynamic_cast<TMarcoDatos*>(MarcoDatos); }

void RegisterDataWindow() {
  DataWindowFactory = [](TComponent* owner) -> TDataWindow* { return new TMarcoDatos(owner); };
}
