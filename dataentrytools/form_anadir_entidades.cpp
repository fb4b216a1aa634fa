/*
 * Runs two add-many dialogs from one base class, with a TEntityTables constant supplying each
 * one's tables, fields and texts. Opening a dialog copies the main table into a temporary one,
 * where blocks and typed rows collect until OK. OK compares the temporary rows with the stored
 * records, asks before replacing any, then edits existing records or appends new ones with a free
 * slot as ID. It only adds and replaces: a row deleted in the grid leaves its stored record in
 * place. The derived constructors call CopyMainRows, since new rows go through the virtual
 * FillNewRow.
 */
#include "dataentrytools/form_anadir_entidades.h"

#include <algorithm>
#include <set>
#include <vector>

#include "kernel/model.h"
#include "platform/core/abort.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/forms/component_builder.h"
#include "storage/data_module.h"

TFormAnadirProfes* FormAnadirProfes = nullptr;
TFormAnadirAulas* FormAnadirAulas = nullptr;

// What tells the twins apart: their tables and their names and texts.
struct TEntityTables {
  const char* formName;
  const char* caption;
  int helpContext;
  const char* explanation;
  const char* countLabel;  // name, caption
  const char* countCaption;
  const char* abbrevLabel;
  const char* nameLabel;
  const char* gridName;
  const char* sourceName;
  // Members of TDataMod rather than tables, so they can be constants and are resolved through
  // DataMod when used.
  TTable* TDataMod::*main;
  TTable* TDataMod::*temp;
  const char* mainFile;
  const char* tempFile;
  int* capacity;
  TEntityRec** records;
  std::vector<const char*> copied;  // the fields a row takes over, ABREV first
  const char* dashedField;          // stored as "-" when written empty
  const char* abbrevPrefix;
};

namespace {

constexpr std::size_t AbbrevWidth = 4;
constexpr int HelpContextTeachers = 4005;
constexpr int HelpContextRooms = 4001;
constexpr TColor PanelColour = 14013696;
// One dot for each of 200 positions; TempNewRecord writes it to both CUAD1 and CUAD2.
const std::string Available(200, '.');

// The values follow the member order of TEntityTables, and ABREV has to stay first in the field
// list because rows are looked up by row[0].
const TEntityTables TeacherTables = {"FormAnadirProfes", "Añadir profesores", HelpContextTeachers,
                                     "Se pueden añadir bloques de profesores utilizando el esquema de la izquierda "
                                     "o escribir los profesores uno a uno.",
                                     "LNumProf", "Número de profesores:", "LAbrevProf", "LNombreProf",
                                     "DBGridProfes", "DataSourceProfTemp", &TDataMod::TablaProf, &TDataMod::TablaProfTemp, "PROF.DBF", "PROFTEMP.DBF",
                                     &TeacherCapacity, &Teachers,
                                     {"ABREV", "NOMBRE", "DEPART", "MAXHDIA", "MINHDIA", "PREF", "CUAD1", "CUAD2"},
                                     "DEPART", "Pr"};
const TEntityTables RoomTables = {"FormAnadirAulas", "Añadir aulas", HelpContextRooms,
                                  "Se pueden añadir bloques de aulas utilizando el esquema de la izquierda o "
                                  "escribir las aulas una a una.",
                                  "LNumAulas", "Número de aulas:", "LAbrevAula", "LNombreAula", "DBGridAulas",
                                  "DataSourceAulaTemp", &TDataMod::TablaAula, &TDataMod::TablaAulaTemp, "AULA.DBF", "AULATEMP.DBF",
                                  &RoomCapacity, &Rooms,
                                  {"ABREV", "NOMBRE", "EDIFICIO", "MAXALUM", "PREF", "CUAD1", "CUAD2"}, nullptr, "Au"};

// Opens a cursor of its own on the file, ordered by ABREV, so FindKey searches by abbreviation and
// the table shown in the grid keeps its row and order.
std::unique_ptr<TTable> ByAbbreviation(const char* file) {
  auto table = std::make_unique<TTable>(nullptr);
  table->SetDatabaseName("Mirtal");
  table->SetTableName(file);
  table->SetTableType(ttDBase);
  table->SetIndexName("ABREV");
  table->Open();
  return table;
}

void CopyFields(TDataSet& from, TDataSet& to, const std::vector<const char*>& fields) {
  for (const char* field : fields) to.FieldByName(field)->SetAsString(from.FieldByName(field)->AsString());
}

std::vector<std::string> ValuesOf(TDataSet& table, const std::vector<const char*>& fields) {
  std::vector<std::string> values;
  for (const char* field : fields) values.push_back(table.FieldByName(field)->AsString());
  return values;
}

// "-" stands for no department, as everywhere else in the data.
std::string DepartmentOrDash(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos ? "-" : text;
}

void Warn(const std::string& text) {
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

std::string Number(int k) { return std::to_string(k); }

}  // namespace

TFormAnadirEntidades::TFormAnadirEntidades(TComponent* owner, const TEntityTables& tables)
    : TForm(owner), tables_(tables) {
  // The components come first because the derived constructors place their own controls on
  // Draw3D2. The handler captures this, which is why the destructor takes it off the table again.
  BuildComponents();
  (DataMod->*tables_.temp)->OnNewRecord = [this](TDataSet* d) { TempNewRecord(d); };
}

TFormAnadirEntidades::~TFormAnadirEntidades() {
  if (DataMod) (DataMod->*tables_.temp)->OnNewRecord = nullptr;
}

// Every new row, a block's or one typed into the grid, starts available
// everywhere with what its kind adds (a teacher's daily hours): a row
// typed one by one is no poorer than a block's.
void TFormAnadirEntidades::TempNewRecord(TDataSet* temp) {
  temp->FieldByName("CUAD1")->SetAsString(Available);
  temp->FieldByName("CUAD2")->SetAsString(Available);
  // Runs last, so a kind can override the common values. During CopyMainRows and block making, the
  // fields set after Append then replace these defaults.
  FillNewRow(*temp);
}

void TFormAnadirEntidades::BuildComponents() {
  Name = tables_.formName;
  SetCaption(SourceText(tables_.caption));
  HelpContext = tables_.helpContext;
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 640, 460);
  DataSourceTemp = new TDataSource(this);
  DataSourceTemp->Name = tables_.sourceName;
  DataSourceTemp->SetDataSet(DataMod->*tables_.temp);
  Draw3D1 = MakeControl<TGradientPanel>(this, this, "Draw3D1", 0, 0, 640, 121);
  Draw3D1->SetAlign(alTop);
  Draw3D1->StartColor = PanelColour;
  Draw3D2 = MakeControl<TPanel>(this, Draw3D1, "Draw3D2", 8, 8, 330, 105);
  LExplica = MakeControl<TLabel>(this, Draw3D1, "LExplica", 348, 8, 280, 48, tables_.explanation);
  LExplica->SetAutoSize(false);
  LExplica->SetWordWrap(true);
  BAnadirBloque = MakeControl<TButton>(this, Draw3D1, "BAnadirBloque", 348, 60, 140, 25, "Añadir este bloque");
  BAnadirBloque->OnClick = [this](TComponent* s) { BAnadirBloqueClick(s); };
  BOK = MakeModalButton<TButton>(this, Draw3D1, "BOK", 500, 60, 60, 25, "&OK", mrOk);
  // BOKClick can set the modal result back to mrNone, which keeps the dialog open although the
  // button carries mrOk.
  BOK->OnClick = [this](TComponent* s) { BOKClick(s); };
  BCancelar = MakeModalButton<TButton>(this, Draw3D1, "BCancelar", 566, 60, 66, 25, "&Cancelar", mrCancel);
  BCancelar->Cancel = true;
  wwDBNavigator1 = MakeControl<TDBNavigator>(this, Draw3D1, "wwDBNavigator1", 348, 90, 150, 24);
  wwDBNavigator1->SetVisibleButtons(NavMoveButtons | NavButton(nbInsert) | NavButton(nbDelete));
  wwDBNavigator1->SetDataSource(DataSourceTemp);
  wwDBNavigator1->OnNavClick = [this](TComponent* s, TNavigateBtn b) { wwDBNavigator1Click(s, b); };
  LNum = MakeControl<TLabel>(this, Draw3D2, tables_.countLabel, 8, 8, 170, 16, tables_.countCaption);
  EdNumProf = MakeControl<TSpinEdit>(this, Draw3D2, "EdNumProf", 180, 4, 60, 22);
  EdNumProf->SetMinValue(1);
  EdNumProf->SetMaxValue(99);
  EdNumProf->SetValue(5);
  LAbrev = MakeControl<TLabel>(this, Draw3D2, tables_.abbrevLabel, 8, 32, 170, 16, "Abreviatura empieza con:");
  EdAbrevEmpieza = MakeControl<TEdit>(this, Draw3D2, "EdAbrevEmpieza", 180, 28, 40, 22);
  EdAbrevEmpieza->SetMaxLength(2);
  LNombre = MakeControl<TLabel>(this, Draw3D2, tables_.nameLabel, 8, 56, 170, 16, "Nombre empieza con:");
  EdNombreEmpieza = MakeControl<TEdit>(this, Draw3D2, "EdNombreEmpieza", 180, 52, 140, 22);
  EdNombreEmpieza->SetMaxLength(15);
  DBGrid = MakeControl<TDBGrid>(this, this, tables_.gridName, 0, 121, 640, 339);
  DBGrid->SetAlign(alClient);
  DBGrid->SetDataSource(DataSourceTemp);
  DBGrid->ReadOnly = false;
  DBGrid->SetRowLines(1);
}

// The row "+" makes is typed at once, from its first cell.
void TFormAnadirEntidades::wwDBNavigator1Click(TComponent*, TNavigateBtn button) {
  if (button != nbInsert || !DBGrid->CanFocus()) return;
  DBGrid->SetFocus();
  DBGrid->SetCol(1);
}

// Opens the tables and copies the main table's rows into the temporary one.
void TFormAnadirEntidades::CopyMainRows() {
  TTable* main = DataMod->*tables_.main;
  TTable* temp = DataMod->*tables_.temp;
  if (!main->Active()) main->Open();
  main->First();
  // A lone record without a name is removed rather than copied. When the delete is aborted the
  // record stays and is copied like the rest.
  if (main->RecordCount() == 1 && main->FieldByName("NOMBRE")->AsString().empty()) {
    try {
      main->Delete();
    } catch (const EAbort&) {  // the data module keeps a locked or "*" row
    }
  }
  temp->Close();
  // Emptied each time, so rows from an earlier use of the dialog do not return.
  DataMod->EmptyTable(temp);
  temp->Open();
  // Copying stops at the capacity, so a fuller main table is copied only in part; FreeAbbreviation
  // therefore searches both tables.
  for (main->First(); !main->Eof() && temp->RecordCount() < *tables_.capacity; main->Next()) {
    temp->Append();
    CopyFields(*main, *temp, tables_.copied);
    // N is copied apart because it is outside the list of fields, so OK leaves the N of a replaced
    // record alone.
    temp->FieldByName("N")->SetAsString(main->FieldByName("N")->AsString());
    temp->Post();
  }
  temp->First();
}

// The abbreviation as stored (4 characters) of the lowest number from k on
// that neither table holds; "" when the prefix has no free one left.
std::string TFormAnadirEntidades::FreeAbbreviation(TTable& main, TTable& temp, int& k) {
  const std::string prefix = EdAbrevEmpieza->Text();
  // With prefix "Pr" the numbers run from Pr01 to Pr99: 100 needs 3 + 2 = 5 characters and ends
  // the loop. With "P" they reach P999. The caller gets the number back through k.
  for (; Number(k).size() + prefix.size() <= AbbrevWidth; ++k) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", k);
    const std::string abbrev = (prefix + digits).substr(0, AbbrevWidth);
    if (!main.FindKey({TValue(abbrev)}) && !temp.FindKey({TValue(abbrev)})) return abbrev;
  }
  return "";
}

void TFormAnadirEntidades::BAnadirBloqueClick(TComponent*) {
  if (EdNumProf->IntValue() < 1) return;
  auto main = ByAbbreviation(tables_.mainFile);
  auto temp = ByAbbreviation(tables_.tempFile);
  TTable* shown = DataMod->*tables_.temp;
  for (int row = 0; row < EdNumProf->IntValue(); ++row) {
    // Starting again at 1 fills gaps: with Pr01 and Pr03 taken, the first new row gets Pr02 and
    // the next, which finds Pr02 posted, gets Pr04.
    int k = 1;
    const std::string abbrev = FreeAbbreviation(*main, *temp, k);
    // Rows added before the numbers ran out stay in the grid.
    if (abbrev.empty()) {
      const std::string format = LookupFormat("SSinAbrevLibre", "No quedan abreviaturas libres que empiecen por %s.");
      return Warn(FormatText(format.c_str(), EdAbrevEmpieza->Text().c_str()));
    }
    shown->Append();
    shown->FieldByName("ABREV")->SetAsString(abbrev);
    // The name takes the number without padding, so Pr07 goes with a name ending in 7.
    shown->FieldByName("NOMBRE")->SetAsString(EdNombreEmpieza->Text() + " " + Number(k));
    FillBlockRow(*shown);
    shown->Post();
  }
}

// The cell and row being typed belong to the rows OK writes, a row "+"
// started and left untouched does not; a cell that refuses its text (and
// says so) keeps the dialog open.
bool TFormAnadirEntidades::PostTypedRow() {
  if (!DBGrid->CommitCellEdit()) return false;
  TTable* temp = DataMod->*tables_.temp;
  // Works only while the defaults from TempNewRecord do not count as a modification; otherwise an
  // untouched row would be posted.
  if (temp->State() == dsInsert && !temp->Modified())
    temp->Cancel();
  else if (temp->State() == dsEdit || temp->State() == dsInsert)
    temp->Post();
  return true;
}

// The grid's columns decide what OK compares and what it overwrites in a stored record, so adding
// a column widens both.
bool TFormAnadirEntidades::Shown(const std::string& field) const {
  for (int c = 0; c < DBGrid->ColumnCount(); ++c)
    if (DBGrid->ColumnField(c) == field) return true;
  return false;
}

// A copied field's value as the main table takes it.
std::string TFormAnadirEntidades::Written(std::size_t field, const std::string& value) const {
  // RepeatsStored passes both sides through here, so a blank department and a stored "-" count as
  // equal.
  const bool dashed = tables_.dashedField && std::string(tables_.dashedField) == tables_.copied[field];
  return dashed ? DepartmentOrDash(value) : value;
}

// True when every field the grid shows reads as in the stored record
// (main's current row).
bool TFormAnadirEntidades::RepeatsStored(const TRowValues& row, TTable& main) const {
  // Needs main to stand on the record with this abbreviation; fields outside the grid are not
  // compared, so a difference there alone does not make a row one to write.
  for (std::size_t i = 0; i < row.size(); ++i)
    if (Shown(tables_.copied[i]) &&
        Written(i, row[i]) != Written(i, main.FieldByName(tables_.copied[i])->AsString()))
      return false;
  return true;
}

// The rows OK writes, in abbreviation order. A row that only repeats its
// stored record is left out, so that it cannot undo another row's change
// of that record.
std::vector<TFormAnadirEntidades::TRowValues> TFormAnadirEntidades::RowsToWrite(TTable& main) {
  TTable* temp = DataMod->*tables_.temp;
  const TBookmark shown = temp->GetBookmark();  // where the planner is, should the dialog stay
  std::vector<TRowValues> rows;
  for (temp->First(); !temp->Eof(); temp->Next()) {
    TRowValues row = ValuesOf(*temp, tables_.copied);
    // The order of the tests matters: RepeatsStored reads the record that FindKey has just found.
    // For example, when a new row for Pr01 brings another name and the copied Pr01 row is
    // unchanged, only the new one is kept.
    if (!main.FindKey({TValue(row[0])}) || !RepeatsStored(row, main)) rows.push_back(std::move(row));
  }
  if (temp->BookmarkValid(shown)) temp->GotoBookmark(shown);
  return rows;
}

// Abbreviations whose stored record, or whose earlier row, a row replaces.
std::vector<std::string> TFormAnadirEntidades::Replaced(const std::vector<TRowValues>& rows, TTable& main) {
  std::vector<std::string> replaced;
  std::set<std::string> seen;
  for (const TRowValues& row : rows) {
    const std::string& abbrev = row[0];
    // insert reports false for an abbreviation already seen, so rows A, B, A report A even when
    // the main table lacks it, and the search of the list keeps it to one mention.
    const bool twice = !seen.insert(abbrev).second;
    if ((twice || main.FindKey({TValue(abbrev)})) &&
        std::find(replaced.begin(), replaced.end(), abbrev) == replaced.end())
      replaced.push_back(abbrev);
  }
  return replaced;
}

bool TFormAnadirEntidades::ConfirmReplace(const std::vector<std::string>& abbrevs) {
  // Nothing to replace means no question. An answer other than Yes counts as a refusal.
  if (abbrevs.empty()) return true;
  std::string list;
  for (const std::string& abbrev : abbrevs) list += (list.empty() ? "" : ", ") + abbrev;
  const std::string format = LookupFormat(
      "SSustituirAbrev",
      "Estas abreviaturas ya existen: %s. Sus datos se sustituirán por los de la tabla. ¿Desea sustituirlos?");
  return KernelWindow().MessageBox(FormatText(format.c_str(), list.c_str()), CaptionWarning,
                                   MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// No fixed list of the slots given: each new row gets one of its own, and
// rows that find no room are counted in the message. Replacing a record
// is asked first; "No" keeps the dialog open with nothing written.
void TFormAnadirEntidades::BOKClick(TComponent*) {
  // Comes before the rows are collected, since RowsToWrite reads only the table and would miss
  // text still in a cell.
  if (!PostTypedRow()) return SetModalResult(mrNone);
  auto main = ByAbbreviation(tables_.mainFile);
  const std::vector<TRowValues> rows = RowsToWrite(*main);
  if (!ConfirmReplace(Replaced(rows, *main))) return SetModalResult(mrNone);
  // The loop writes the table and not the model, so a slot just used still looks empty there; this
  // set keeps it from being given twice.
  std::set<int> given;
  std::size_t written = 0;
  for (; written < rows.size(); ++written) {
    if (main->RecordCount() >= *tables_.capacity) break;
    // Looked up afresh for each row: the second of two rows with one abbreviation finds the record
    // the first has just written and edits it.
    const bool replacing = main->FindKey({TValue(rows[written][0])});
    if (replacing) {
      main->Edit();
    } else {
      int slot = 0;
      while (slot < *tables_.capacity && ((*tables_.records)[slot].Id != NoneId || given.count(slot))) ++slot;
      if (slot >= *tables_.capacity) break;
      given.insert(slot);
      // Counted before Append: with 3 records the new N is 10 * 3 + 10 = 40.
      const int count = main->RecordCount();
      main->Append();
      main->FieldByName("N")->SetAsInteger(10 * count + 10);
      main->FieldByName("ID")->SetAsInteger(slot);
    }
    PutValues(rows[written], *main, replacing);
    main->Post();
  }
  // Non-zero when the loop stopped early, at a full table or without a free slot; the rows already
  // written stay.
  if (const int left = static_cast<int>(rows.size() - written)) {
    const std::string format = LookupFormat("SFilasNoEscritas", "No caben más: %d filas no se han añadido.");
    Warn(FormatText(format.c_str(), left));
  }
}

// A replaced record takes only what the grid shows: its availability and
// conditions, which the dialog cannot show, stay as they were.
void TFormAnadirEntidades::PutValues(const TRowValues& row, TTable& main, bool replacing) {
  // A new record takes every copied field, including CUAD1 and CUAD2, which TempNewRecord filled.
  for (std::size_t i = 0; i < row.size(); ++i)
    if (!replacing || Shown(tables_.copied[i]))
      main.FieldByName(tables_.copied[i])->SetAsString(Written(i, row[i]));
}

TFormAnadirProfes::TFormAnadirProfes(TComponent* owner) : TFormAnadirEntidades(owner, TeacherTables) {
  FormAnadirProfes = this;
  LDeparProf = MakeControl<TLabel>(this, Draw3D2, "LDeparProf", 8, 80, 170, 16, "Departamento:");
  wwDBLookupDepartProf = MakeControl<TDBLookupCombo>(this, Draw3D2, "wwDBLookupDepartProf", 180, 76, 140, 22);
  wwDBLookupDepartProf->LookupTable = DataMod->TablaDepart;
  wwDBLookupDepartProf->LookupField = "DEP";
  wwDBLookupDepartProf->OnChange = [this](TComponent* s) { wwDBLookupDepartProfChange(s); };
  // PREF, CUAD1 and CUAD2 are copied but have no column, so replacing a teacher leaves them
  // unchanged.
  DBGrid->SetColumns({{"ABREV", "Abrev.", 6},
                      {"NOMBRE", "Nombre", 30},
                      {"DEPART", "Departamento", 20},
                      {"MAXHDIA", SourceText("Max~Horas Día"), 9},
                      {"MINHDIA", SourceText("Min~Horas Día"), 9}});
  DBGrid->SetRowLines(1);
  DataSourceTemp->OnUpdateData = [this](TComponent* s) { DataSourceProfTempUpdateData(s); };
  EdAbrevEmpieza->SetText(tables_.abbrevPrefix);
  EdNombreEmpieza->SetText(LookupText("SProfe", "Profesor", nullptr));
  if (!DataMod->TablaDepart->Active()) DataMod->TablaDepart->Open();
  wwDBLookupDepartProf->FillItems();
  // Called here and not in the base constructor, where a virtual call would still reach the empty
  // base version of FillNewRow.
  CopyMainRows();
}

void TFormAnadirProfes::FillBlockRow(TTable& temp) {
  temp.FieldByName("DEPART")->SetAsString(DepartmentOrDash(wwDBLookupDepartProf->Text()));
}

// The project's daily hours, as a new teacher of the data window gets.
void TFormAnadirProfes::FillNewRow(TDataSet& temp) {
  temp.FieldByName("MAXHDIA")->SetAsInteger(DefaultMaxPerDay);
  temp.FieldByName("MINHDIA")->SetAsInteger(DefaultMinPerDay);
}

void TFormAnadirProfes::wwDBLookupDepartProfChange(TComponent*) {
  // Choosing "Lengua" gives the prefix "Le" and a name start ending in "Lengua"; text typed before
  // in either box is lost.
  const std::string department = wwDBLookupDepartProf->Text();
  EdAbrevEmpieza->SetText(department.substr(0, 2));
  EdNombreEmpieza->SetText(std::string(LookupText("SProfe", "Profesor", nullptr)) + " " + department);
}

void TFormAnadirProfes::DataSourceProfTempUpdateData(TComponent*) {
  TTable* departments = DataMod->TablaDepart;
  const std::string department = DepartmentOrDash(wwDBLookupDepartProf->Text());
  // A department missing from the list is added to it, with a blank one stored as "-"; a closed
  // table or a known department changes nothing.
  if (!departments->Active() || departments->Locate("DEP", {TValue(department)})) return;
  departments->Append();
  departments->FieldByName("DEP")->SetAsString(department);
  departments->Post();
}

TFormAnadirAulas::TFormAnadirAulas(TComponent* owner) : TFormAnadirEntidades(owner, RoomTables) {
  FormAnadirAulas = this;
  LEdificio = MakeControl<TLabel>(this, Draw3D2, "LEdificio", 8, 80, 60, 16, "Edificio:");
  EdEdificio = MakeControl<TEdit>(this, Draw3D2, "EdEdificio", 70, 76, 30, 22);
  EdEdificio->SetMaxLength(2);
  LMaxAlumAula = MakeControl<TLabel>(this, Draw3D2, "LMaxAlumAula", 110, 80, 160, 16, "Máximo de alumnos por aula: ");
  EdMaxAlumAula = MakeControl<TSpinEdit>(this, Draw3D2, "EdMaxAlumAula", 270, 76, 55, 22);
  EdMaxAlumAula->SetMaxValue(500);
  EdMaxAlumAula->SetValue(40);
  // The two empty titles are filled by SetGridTitles at the end of the constructor. PREF and the
  // CUAD fields have no column, so replacing a room keeps them.
  DBGrid->SetColumns({{"ABREV", "Abrev", 6}, {"NOMBRE", "Nombre", 30}, {"MAXALUM", "", 6}, {"EDIFICIO", "", 5}});
  EdAbrevEmpieza->SetText(tables_.abbrevPrefix);
  EdNombreEmpieza->SetText(LookupText("SAula", "Aula", nullptr));
  CopyMainRows();
  SetGridTitles();
}

void TFormAnadirAulas::FillBlockRow(TTable& temp) {
  temp.FieldByName("EDIFICIO")->SetAsString(EdEdificio->Text());
  temp.FieldByName("MAXALUM")->SetAsInteger(EdMaxAlumAula->IntValue());
}

void TFormAnadirAulas::SetGridTitles() {
  DBGrid->SetColumnTitle("ABREV", LookupText("SAbrev", "Abrev", nullptr));
  DBGrid->SetColumnTitle("NOMBRE", LookupText("SNombre", "Nombre", nullptr));
  DBGrid->SetColumnTitle("MAXALUM", LookupText("SNalum", "Nº~Alum", nullptr));
  DBGrid->SetColumnTitle("EDIFICIO", LookupText("SEdif", "Edif", nullptr));
}
