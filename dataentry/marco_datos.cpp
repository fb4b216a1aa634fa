// The data window: its components, its life and the copies that run when
// it is created, committed and closed.
#include "dataentry/marco_datos.h"

#include <cstring>
#include <exception>

#include "kernel/checks/checks.h"
#include "dataentry/table_fields.h"
#include "kernel/busy_status.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "storage/error_table.h"

namespace {

constexpr int CommentLength = 1190;  // of DataComment's 1200 bytes

template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name) {
  auto* control = new T(owner);
  control->Name = name;
  if (parent) control->SetParent(parent);
  return control;
}

}  // namespace

// Old creation order: the components, FormCreate, then the body.
TMarcoDatos::TMarcoDatos(TComponent* owner) : TDataWindow(owner) {
  Name = "MarcoDatos";
  SetCaption("Datos");
  HelpContext = 1030;
  BuildComponents();
  InstallChecks();
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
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

void TMarcoDatos::BuildComponents() {
  SplitErrores = Make<TPanel>(this, this, "SplitErrores");
  SplitErrores->SetAlign(alClient);
  PageControl = Make<TPageControl>(this, SplitErrores, "PageControl");
  PageControl->SetAlign(alClient);
  PageControl->HelpContext = 1032;
  BuildPages();
  BuildFilterBar();
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  MFiltro = new TMenuItem(this);
  MFiltro->Name = "MFiltro";
  MFiltro->SetCaption("&Filtro");
  PopupMenu1->Items()->Add(MFiltro);
  DataSourceAsig = new TDataSource(this);
  DataSourceAsig->Name = "DataSourceAsig";
  DataSourceAsig->SetDataSet(DataMod->TablaAsig);
  wwFilterDialogAsig = new TFilterDialog(this);
  wwFilterDialogAsig->Name = "wwFilterDialogAsig";
  wwFilterDialogAsig->DataSource = DataSourceAsig;
  wwFilterDialogAsig->DefaultField = "ASIG";
  wwFilterDialogAsig->Caption = "Filtrar asignaturas";
}

void TMarcoDatos::BuildPages() {
  struct TPage {
    TTabSheet* TMarcoDatos::*member;
    const char* name;
    const char* caption;
  };
  static const TPage pages[] = {
      {&TMarcoDatos::TabNomAsg, "TabNomAsg", "Nombres de asig"},
      {&TMarcoDatos::TabProfes, "TabProfes", "Profes."},
      {&TMarcoDatos::TabGrupos, "TabGrupos", "Grupos"},
      {&TMarcoDatos::TabAulas, "TabAulas", "Aulas"},
      {&TMarcoDatos::TabDepart, "TabDepart", "Depart."},
      {&TMarcoDatos::TabPGA, "TabPGA", "Pr/Gr/As"},
      {&TMarcoDatos::TabAsig, "TabAsig", "Asignaturas"},
      {&TMarcoDatos::TabAsigProf, "TabAsigProf", "Asig. de prof."},
      {&TMarcoDatos::TabConex, "TabConex", "Conex."},
      {&TMarcoDatos::TabResPref, "TabResPref", "Resumen de pref."},
      {&TMarcoDatos::TabComent, "TabComent", "Coment."},
  };
  for (const TPage& p : pages) {
    TTabSheet* sheet = Make<TTabSheet>(this, nullptr, p.name);
    sheet->SetPageControl(PageControl);
    sheet->SetCaption(p.caption);
    this->*p.member = sheet;
  }
  LFlex = Make<TLabel>(this, TabConex, "LFlex");
  LFlex->SetBounds(8, 8, 80, 16);
  MemoComent = Make<TMemo>(this, TabComent, "MemoComent");
  MemoComent->SetAlign(alClient);
  MemoComent->MaxLength = CommentLength;
}

void TMarcoDatos::BuildFilterBar() {
  Draw3D8 = Make<TPanel>(this, TabAsig, "Draw3D8");
  Draw3D8->SetAlign(alTop);
  Draw3D8->SetHeight(28);
  TComboBox* TMarcoDatos::*const boxes[] = {&TMarcoDatos::CBAsigFiltro, &TMarcoDatos::CBGrupFiltro,
                                            &TMarcoDatos::CBProfFiltro, &TMarcoDatos::CBAulaFiltro,
                                            &TMarcoDatos::CBConexFiltro};
  const char* names[] = {"CBAsigFiltro", "CBGrupFiltro", "CBProfFiltro", "CBAulaFiltro", "CBConexFiltro"};
  for (int i = 0; i < 5; ++i) {
    this->*boxes[i] = Make<TComboBox>(this, Draw3D8, names[i]);
    (this->*boxes[i])->SetBounds(4 + i * 84, 3, 80, 21);
  }
}

void TMarcoDatos::FormCreate(TComponent*) {
  DataMod->Filling = DataMod->Checking = DataMod->Syncing = 0;
  CurrentDataSet = nullptr;
  ShowBusyStatus(WorkingStatus);
  DataMod->TablaAsigProf->Open();
  DataMod->TablaConex->Open();
  DataMod->TablaDepart->Open();
  EditsUnchecked = LinesChanged = 1;
  DataMod->TablaAsig->Open();
  DataMod->TablaAsig->SetFiltered(false);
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
  CurrentDataSet = DataMod->TablaNomAsg;
  PrefOwnerTable = nullptr;
  ChecksEnabled = 1;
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

void TMarcoDatos::FormClose(TComponent*, TCloseAction&) {
  ResetErrorTable();
  CommitActivePage();
  AdjustPanes();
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

// The preferences panel comes with the window's layout.
void TMarcoDatos::ShowLinePreferences() {}

void TMarcoDatos::CheckAllData() {
  ShowBusyStatus(WorkingStatus);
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
    DataModified = 1;
  }
  EndBusyStatus();
}

TMarcoDatos* DataEntryWindow() { return dynamic_cast<TMarcoDatos*>(MarcoDatos); }

void RegisterDataWindow() {
  DataWindowFactory = [](TComponent* owner) -> TDataWindow* { return new TMarcoDatos(owner); };
}
