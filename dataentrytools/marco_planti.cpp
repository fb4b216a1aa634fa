/*
 * Edits the tables of a template: subject names, courses and the subjects of each course.
 * CurrentTemplateTable is the state the handlers share: entering a tab sets it, and inserting,
 * deleting, sorting, renumbering and colouring act on it. A template has to be opened before its
 * tables, and the course subjects follow the current course through both a master link and a
 * filter. Tab entries, title clicks and course changes end in RenumberTemplateTable, which writes
 * N in the order shown. On closing, the grid widths are kept and the course link is undone,
 * because the tables belong to DataMod and are used elsewhere.
 */
#include "dataentrytools/marco_planti.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "dataentry/colour_settings.h"
#include "dataentry/form_color.h"
#include "dataentrytools/template_folders.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/files.h"
#include "storage/data_module.h"
#include "storage/file_io.h"
#include "storage/settings.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"

TMarcoPlanti* MarcoPlanti = nullptr;
// Borrowed from DataMod, and null until the first editor is created, which is why handlers test
// it.
TTable* CurrentTemplateTable = nullptr;
// The table's name followed directly by the column's, as in TablaNomAsgPlABREV.
std::string TemplateSortColumn;

namespace {

// A stored width below this is replaced by a default, not raised to the minimum.
constexpr int MinSplitter = 200;
constexpr TColor SortedTitle = 255;

bool Editing(TDataSet* table) { return table->State() == dsEdit || table->State() == dsInsert; }

// Gives 0 for a closed or empty table, where there is no field value to read.
int RowNumber(TDataSet* table) {
  return table->Active() && !table->IsEmpty() ? table->FieldByName("N")->AsInteger() : 0;
}

// The casts matter: tolower is undefined for negative values, which accented letters can have
// where char is signed.
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void Warn(const std::string& text) {
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

// Returns null when there is no template or the chosen one does not open, so the caller must test
// the result. Both are checked before the form is built.
std::unique_ptr<TForm> MakeTemplateEditor(TComponent* owner) {
  const std::string chosen = ChosenTemplate(TemplateList());
  if (chosen.empty()) {
    Warn(LookupText("SSinPlantillas", "No hay ninguna plantilla en la carpeta Plantillas.", nullptr));
    return nullptr;
  }
  if (!OpenTemplate(chosen)) return nullptr;
  return std::make_unique<TMarcoPlanti>(owner);
}

// New creation order: the components, the body, then FormCreate.
TMarcoPlanti::TMarcoPlanti(TComponent* owner) : TForm(owner) {
  BuildComponents();
  MarcoPlanti = this;
  const std::vector<std::string> list = TemplateList();
  for (const std::string& name : list) cbPlantillas->Items().Add(name);
  const std::string chosen = ChosenTemplate(list);
  if (OpenTemplate(chosen)) cbPlantillas->SetText(chosen);
  OpenTemplateTables();
  FormCreate(this);
}

// The order is fixed: FormDestroy reads the grids' widths, and the subjects table must let go of
// DatSourceNivCurPl before the components are destroyed.
TMarcoPlanti::~TMarcoPlanti() {
  FormDestroy(this);
  UnlinkCourseSubjects();
  DestroyComponents();
  if (MarcoPlanti == this) MarcoPlanti = nullptr;
}

void TMarcoPlanti::OpenTemplateTables() {
  // The link is taken off while the tables open and put back once the courses, its master, are
  // open.
  DataMod->TablaAsigCurPl->SetMasterSource(nullptr);
  // The index starts with NIVCUR because the master link works on it; N then orders the subjects
  // within a course.
  DataMod->TablaAsigCurPl->SetIndexFieldNames("NIVCUR;N");
  OpenTables({DataMod->TablaNomAsgPl, DataMod->TablaNomAsgPlList, DataMod->TablaNivCurPl,
              DataMod->TablaNivCurPlList, DataMod->TablaAsigCurPl});
  DataMod->TablaAsigCurPl->SetMasterFields("NIVCUR");
  DataMod->TablaAsigCurPl->SetMasterSource(DatSourceNivCurPl);
}

// Leaves the subjects table showing all courses again. The group dialog walks this table and picks
// rows by NIVCUR, so a filter left on would hide the other courses from it.
void TMarcoPlanti::UnlinkCourseSubjects() {
  TTable* subjects = DataMod->TablaAsigCurPl;
  subjects->SetMasterSource(nullptr);
  subjects->SetMasterFields("");
  subjects->SetFiltered(false);
  subjects->SetFilter("");
  subjects->SetIndexName("NIVCUR");
}

void TMarcoPlanti::FormCreate(TComponent*) {
  PageControl->SetActivePage(TabNomAsg);
  // Must be set before the call at the end, which paints the colour sample just when the names
  // table is current.
  CurrentTemplateTable = DataMod->TablaNomAsgPl;
  const int names = TemplateSplitterPositions[0];
  const int courses = TemplateSplitterPositions[1];
  // A stored 180 gives 450, while a stored 320 is used as it is.
  DBGridNomAsgPl->SetWidth(names < MinSplitter ? 450 : names);
  DBGridAsigCurPl->SetWidth(courses < MinSplitter ? 540 : courses);
  DataSourceNomAsgPlDataChange(DataSourceNomAsgPl, nullptr);
}

void TMarcoPlanti::FormDestroy(TComponent*) {
  TemplateSplitterPositions[0] = DBGridNomAsgPl->Width();
  TemplateSplitterPositions[1] = DBGridAsigCurPl->Width();
  DataMod->DatabasePlanti->Close();
}

void TMarcoPlanti::cbPlantillasChange(TComponent*) {
  const std::string name = cbPlantillas->Text();
  // Text that is not in the list, such as a name half typed, opens nothing.
  if (cbPlantillas->Items().IndexOf(name) < 0) return;
  if (!OpenTemplate(name)) return;
  OpenTemplateTables();
  // The name is remembered once the template has opened, so a failed change keeps the previous
  // one.
  CopyField(TemplateName, sizeof TemplateName, name.c_str());
  PageControl->SetActivePage(TabNomAsg);
  // Called by hand so that the names table becomes current and is renumbered even if its tab was
  // already showing.
  TabNomAsgEnter(TabNomAsg);
}

// Makes a folder for the new template, copies into it the table and index files lying directly in
// the templates folder, and then selects it as if picked in the combo.
void TMarcoPlanti::BCrearPlantillaClick(TComponent*) {
  const std::string name = InputBox(LookupText("SNombre", "Nombre", nullptr), "", "");
  if (name.empty()) return;
  const std::string problem = TemplateNameProblem(name);
  if (!problem.empty()) return Warn(problem);
  const std::string folder = TemplatesRoot() + "/" + name;
  if (!ForceFolders(folder)) return;
  // With an error code passed, a folder that cannot be opened gives no entries instead of
  // throwing.
  std::error_code error;
  for (const char* extension : {".dbf", ".mdx"})
    for (const auto& entry : std::filesystem::directory_iterator(TemplatesRoot(), error)) {
      const std::string file = entry.path().filename().string();
      // Skips the other templates' folders and accepts extensions in capitals, such as .DBF.
      if (!entry.is_regular_file() || !SameText(entry.path().extension().string(), extension)) continue;
      // A file already in the folder is kept, so an existing folder does not lose its data.
      if (!FileExists(folder + "/" + file)) CopyFileBytes(folder + "/" + file, entry.path().string());
    }
  // Added first, because cbPlantillasChange ignores names that are not in the list.
  cbPlantillas->Items().Add(name);
  cbPlantillas->SetText(name);
  cbPlantillasChange(cbPlantillas);
}

void TMarcoPlanti::SetTemplateTitles() {
  auto text = [](const char* key, const char* fallback) { return std::string(LookupText(key, fallback, nullptr)); };
  wwSearchDialogNivCur->Caption = text("SCurso", "Ccurso");
  wwDBLookupComboDlgAsig->SearchDialogCaption = text("SListaNomAsig", "Lista de nombres de asignaturas");
  DBGridNomAsgPl->SetColumnTitle("N", text("SNum", "Nº"));
  DBGridNomAsgPl->SetColumnTitle("ABREV", text("SAbrev", "Abrev"));
  DBGridNomAsgPl->SetColumnTitle("ABREV8", text("SAbrevLarga", "Abrev.larga"));
  DBGridNomAsgPl->SetColumnTitle("NOMBRE", text("SNombre", "Nombre"));
  DBGridNomAsgPl->SetColumnTitle("POND", text("SPond", "Pond."));
  DBGridAsigCurPl->SetColumnTitle("NOMBRE", text("SNombre", "Nombre"));
  DBGridAsigCurPl->SetColumnTitle("ABREV", text("SAsig", "Asig."));
  DBGridAsigCurPl->SetColumnTitle("NHORAS", text("SNHor", "Nº~Hor"));
  DBGridAsigCurPl->SetColumnTitle("SESIONES", text("SSesiones", "Sesiones"));
  // FindField gives null for a missing column, which is then passed over.
  for (const char* field : {"ABREV", "NOMBRE"})
    if (TField* shown = DataMod->TablaNomAsgPlList->FindField(field))
      shown->SetDisplayLabel(std::string(field) == "ABREV" ? text("SAbrev", "Abrev") : text("SNombre", "Nombre"));
}

// As the courses tab, the names tab shown is the one the line commands act
// on, whether or not the focus has entered it yet.
void TMarcoPlanti::TabNomAsgShow(TComponent*) {
  SetTemplateTitles();
  TabNomAsgEnter(TabNomAsg);
}

void TMarcoPlanti::TabCursosShow(TComponent*) {
  SetTemplateTitles();
  TabCursosEnter(TabCursos);
}

void TMarcoPlanti::TabNomAsgEnter(TComponent*) {
  CurrentTemplateTable = DataMod->TablaNomAsgPl;
  RenumberTemplateTable();
}

void TMarcoPlanti::TabCursosEnter(TComponent*) {
  TTable* names = DataMod->TablaNomAsgPl;
  // The names are made current for a moment so that they are renumbered before the tab moves on to
  // the course subjects.
  CurrentTemplateTable = names;
  RenumberTemplateTable();
  // A pending name is posted before the list is refreshed, so that the refresh can pick it up.
  if (names->Active() && Editing(names)) names->Post();
  if (DataMod->TablaNomAsgPlList->Active()) DataMod->TablaNomAsgPlList->Refresh();
  CurrentTemplateTable = DataMod->TablaAsigCurPl;
  // Filtering comes before renumbering, so that just the current course's subjects are numbered,
  // from 1.
  FilterCourseSubjects();
  RenumberTemplateTable();
}

void TMarcoPlanti::FilterCourseSubjects() {
  TTable* courses = DataMod->TablaNivCurPl;
  TTable* subjects = DataMod->TablaAsigCurPl;
  if (!courses->Active() || !subjects->Active()) return;
  std::string key = courses->IsEmpty() ? "" : courses->FieldByName("NIVCUR")->AsString();
  // A quote inside the key would end the quoted value of the filter too early.
  key.erase(std::remove(key.begin(), key.end(), '\''), key.end());
  subjects->SetFilter("NIVCUR = '" + key + "'");
  subjects->SetFiltered(true);
}

void TMarcoPlanti::DatSourceNivCurPlDataChange(TComponent*, TField*) {
  // The courses are opened before their subjects, so a change can arrive while the subjects are
  // still closed.
  if (!DataMod->TablaNivCurPl->Active() || !DataMod->TablaAsigCurPl->Active()) return;
  FilterCourseSubjects();
  RenumberTemplateTable();
}

// Writes N = 1, 2, ... in the order shown; a row being edited is left to
// its editor.
void TMarcoPlanti::RenumberTemplateTable() {
  TTable* table = CurrentTemplateTable;
  if (!table || !table->Active() || Editing(table)) return;
  const TBookmark current = table->GetBookmark();
  table->DisableControls();
  Screen->SetCursor(crHourGlass);
  // Bookmarks are collected first because, with the table sorted by N, writing N could move a row
  // during the walk and have it skipped or met twice.
  std::vector<TBookmark> rows;
  for (table->First(); !table->Eof(); table->Next()) rows.push_back(table->GetBookmark());
  int n = 0;
  for (const TBookmark& row : rows) {
    table->GotoBookmark(row);
    // The count advances here even when the row is left alone. Rows numbered 1, 3, 4 become 1, 2,
    // 3, and the first is not written.
    if (table->FieldByName("N")->AsInteger() == ++n) continue;
    table->Edit();
    table->FieldByName("N")->SetAsInteger(n);
    table->Post();
  }
  if (table->BookmarkValid(current)) table->GotoBookmark(current);
  // N now holds the order shown, so going back to the index on N keeps the rows where they are,
  // even after a sort by another column.
  if (table == DataMod->TablaAsigCurPl)
    table->SetIndexFieldNames("NIVCUR;N");
  else
    table->SetIndexName("N");
  table->EnableControls();
  Screen->SetCursor(crDefault);
}

// Sorting by a title changes the stored numbers: the column's index sets the order and renumbering
// fixes it in N. With MAT as 1 and FIS as 2, a click on ABREV leaves FIS as 1 and MAT as 2.
void TMarcoPlanti::DBGridPlTitleButtonClick(TComponent*, const std::string& FieldName) {
  TTable* table = CurrentTemplateTable;
  if (FieldName == "N" || !table) return;
  TemplateSortColumn = table->Name + FieldName;
  if (table == DataMod->TablaAsigCurPl) {
    // NIVCUR has to stay in front for the link to the current course to hold.
    if (FieldName == "ABREV") table->SetIndexFieldNames("NIVCUR;ABREV");
  } else if (FieldName == "ABREV" || FieldName == "ABREV8" || FieldName == "NOMBRE") {
    table->SetIndexName(FieldName);
  }
  RenumberTemplateTable();
}

void TMarcoPlanti::DBGridPlCalcTitleAttributes(TComponent* Sender, const std::string& FieldName, TFont& Font) {
  auto* grid = static_cast<TDBGrid*>(Sender);
  const std::string table = grid->DataSet() ? grid->DataSet()->Name : "";
  Font.SetColor(SameText(table + FieldName, TemplateSortColumn) ? SortedTitle : clBlack);
}

// A row being inserted has no number yet: the one it takes stays.
void TMarcoPlanti::DBGridPlCellChanged(TComponent* Sender) {
  TDataSet* table = static_cast<TDBGrid*>(Sender)->DataSet();
  if (table && table->State() != dsInsert) DataMod->NewRecordNumber = RowNumber(table);
}

void TMarcoPlanti::MInsertarClick(TComponent*) {
  if (!CurrentTemplateTable || !CurrentTemplateTable->Active()) return;
  // Read before Insert, which moves to a new row that has no number yet.
  DataMod->NewRecordNumber = RowNumber(CurrentTemplateTable);
  CurrentTemplateTable->Insert();
}

void TMarcoPlanti::MSuprimirLineaClick(TComponent*) {
  if (CurrentTemplateTable && CurrentTemplateTable->Active() && !CurrentTemplateTable->IsEmpty())
    CurrentTemplateTable->Delete();
}

void TMarcoPlanti::DataSourceNomAsgPlDataChange(TComponent*, TField*) {
  // Changes that arrive while the course subjects are current leave the sample alone.
  if (CurrentTemplateTable && CurrentTemplateTable->Name == "TablaNomAsgPl") ShowColourSample();
}

void TMarcoPlanti::ShowColourSample() {
  TTable* names = DataMod->TablaNomAsgPl;
  // With no names to show, the sample stays as it was last painted.
  if (names->Active() && !names->IsEmpty())
    ShowRecordColours(names, ShapeMuestra, ShapeMuestraSolido, LabelMuestra, LabelMuestraSolido);
}

// Writing the colours posts the row, whose change paints the sample.
void TMarcoPlanti::BColorAsigClick(TComponent*) {
  TTable* table = CurrentTemplateTable;
  // A table without a COLORFONDO column has no colours to edit.
  if (!table || !table->Active() || table->IsEmpty() || !table->FindField("COLORFONDO")) return;
  TColourSettings values;
  ReadColourColumns(table, values);
  // The dialog works on the copy in values, so the row is not touched unless the colours are
  // accepted.
  if (EditColours(this, LookupText("SColorAsigHor", "Color de la asignatura en el horario", nullptr), values))
    WriteColourColumns(table, values);
}

// Subjects can be entered once the course has both level and course filled in; otherwise the focus
// goes to the first empty one. The course row is posted first, so that its subjects hang from a
// stored record.
void TMarcoPlanti::DBGridAsigCurPlEnter(TComponent*) {
  if (EditNivel->Text().empty()) return EditNivel->SetFocus();
  if (EditCurso->Text().empty()) return EditCurso->SetFocus();
  if (Editing(DataMod->TablaNivCurPl)) DataMod->TablaNivCurPl->Post();
}

void TMarcoPlanti::wwDBEditSesionesKeyPress(TComponent*, char& Key) {
  // Key is a reference, so the edit receives the replacement instead of the quote typed.
  if (Key == '"') Key = '\xBD';
}

void TMarcoPlanti::EditNivelChange(TComponent*) {}
