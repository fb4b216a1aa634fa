/*
 * Runs the dialog that adds a group with the subjects of a course taken from a template. Changes
 * cascade: a new template reselects the course, the course rebuilds the abbreviation, and the
 * abbreviation sets ShownGroupAbbrev and ShownCourseKey before ShowGroupSubjects runs. The move
 * buttons carry subjects between the optional list, SGOptativas, and the group's lines in
 * TablaAsigTemp. A template has to be open before the form is built, which MakeAddGroupDialog sees
 * to. The globals outlast a dialog, so the constructor resets the taken IDs.
 */
#include "dataentrytools/form_anadir_grupo.h"

#include <algorithm>
#include <vector>

#include "dataentry/table_fields.h"
#include "dataentrytools/template_folders.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "storage/data_entry_state.h"
#include "storage/settings.h"
#include "storage/data_module.h"

TFormAnadirGrupo* FormAnadirGrupo = nullptr;
std::string ShownGroupAbbrev;
std::string ShownCourseKey;
int TakenGroupIds[1000];
int TakenLineIds[10000];
int TakenSubjectNameIds[2000];
int TakenGroupCount = 0;
int TakenLineCount = 0;
int TakenSubjectNameCount = 0;

namespace {

}  // namespace

// Returns null, after a message, when there is no template, and also when the chosen one cannot be
// opened, so the caller has to test the result.
TForm* MakeAddGroupDialog(TComponent* owner) {
  const std::string chosen = ChosenTemplate(TemplateList());
  if (chosen.empty()) {
    LookupText("SSinPlantillas", "No hay ninguna plantilla en la carpeta Plantillas.", TextBuffer);
    KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  if (!OpenTemplate(chosen)) return nullptr;
  return new TFormAnadirGrupo(owner);
}

// New creation order: the components, the body, then FormCreate.
TFormAnadirGrupo::TFormAnadirGrupo(TComponent* owner) : TForm(owner) {
  BuildComponents();
  FormAnadirGrupo = this;
  const std::vector<std::string> list = TemplateList();
  for (const std::string& name : list) cbPlantillas->Items().Add(name);
  cbPlantillas->SetText(ChosenTemplate(list));
  cbPlantillasChange(cbPlantillas);
  SGOptativas->SetColWidth(0, 40);
  SGOptativas->SetColWidth(1, 180);
  std::fill(std::begin(TakenGroupIds), std::end(TakenGroupIds), NoneId);
  std::fill(std::begin(TakenLineIds), std::end(TakenLineIds), NoneId);
  std::fill(std::begin(TakenSubjectNameIds), std::end(TakenSubjectNameIds), NoneId);
  TakenGroupCount = TakenLineCount = TakenSubjectNameCount = 0;
  // Last, because it sets opened_; until then wwDBGridGruposRowChanged ignores row changes caused
  // by filling the form.
  FormCreate(this);
}

// The working tables go back to the order the data window shows them in.
TFormAnadirGrupo::~TFormAnadirGrupo() {
  opened_ = false;
  for (TTable* table : {DataMod->TablaGrup, DataMod->TablaNomAsg, DataMod->TablaAsigTemp}) table->SetIndexName("N");
  DestroyComponents();
  // A newer dialog may have taken the pointer over; it is cleared only if it is still this one.
  if (FormAnadirGrupo == this) FormAnadirGrupo = nullptr;
}

void TFormAnadirGrupo::FormCreate(TComponent*) {
  OpenTables({DataMod->TablaNivCurPl, DataMod->TablaAsigCurPl, DataMod->TablaNomAsgPl, DataMod->TablaAsigTemp,
              TablaGrup2});
  SetGridTitles();
  TTable* groups = DataMod->TablaGrup;
  if (!groups->Active()) groups->Open();
  groups->First();
  // A lone group with abbreviation 10 is removed before the dialog starts; the refresh lets
  // TablaGrup2 see the table without it.
  if (groups->RecordCount() == 1 && ColumnText(groups, "ABREV") == "10") groups->Delete();
  TablaGrup2->Refresh();
  ClearSubjectLists();
  opened_ = true;
}

void TFormAnadirGrupo::cbPlantillasChange(TComponent*) {
  const std::string name = cbPlantillas->Text();
  if (cbPlantillas->Items().IndexOf(name) < 0 || !OpenTemplate(name)) return;
  TTable* courses = DataMod->TablaNivCurPl;
  OpenTables({courses, DataMod->TablaAsigCurPl, DataMod->TablaNomAsgPl});
  courses->First();
  wwDBLookupComboNivCur->FillItems();
  wwDBLookupComboNivCur->SetText(courses->IsEmpty() ? "" : ColumnText(courses, "NIVCUR"));
  wwDBLookupComboNivCurChange(wwDBLookupComboNivCur);
  // Comes after the course handling, so the dialog is left with empty lists for the new template.
  ClearSubjectLists();
}

void TFormAnadirGrupo::wwDBLookupComboNivCurChange(TComponent*) {
  if (!wwDBLookupComboNivCur->SelectRow()) {
    lnivelcur->SetCaption("----");
    return;
  }
  lnivelcur->SetCaption(CurrentCourse("NIVEL") + " " + CurrentCourse("CURSO"));
  EdGrupoChange(EdGrupo);
}

// The level or course of the row the level/course box chose; "" before one is.
std::string TFormAnadirGrupo::CurrentCourse(const char* field) const {
  TTable* courses = DataMod->TablaNivCurPl;
  if (!courses->Active() || courses->IsEmpty() || wwDBLookupComboNivCur->Text().empty()) return "";
  return ColumnText(courses, field);
}

void TFormAnadirGrupo::EdGrupoChange(TComponent*) {
  std::string abbrev;
  // Takes the first character of each non-empty part in this order: shift D, level ESO, course 1
  // and group A give DE1A, and without a shift E1A.
  for (const std::string& part : {EdTurno->Text(), CurrentCourse("NIVEL"), CurrentCourse("CURSO"), EdGrupo->Text()})
    if (!part.empty()) abbrev += part[0];
  EdAbrev->SetText(abbrev);
  EdAbrevChange(EdAbrev);
}

void TFormAnadirGrupo::EdAbrevChange(TComponent*) {
  ShownGroupAbbrev = EdAbrev->Text();
  // Level and course joined, ESO and 1 giving ESO1, form the NIVCUR key that SBDerClick looks up.
  ShownCourseKey = CurrentCourse("NIVEL") + CurrentCourse("CURSO");
  ShowGroupSubjects();
}

void TFormAnadirGrupo::ClearSubjectLists() {
  TTable* lines = DataMod->TablaAsigTemp;
  lines->DisableControls();
  if (!lines->Active()) lines->Open();
  // Each Delete makes another line current, so the loop needs no Next; controls are disabled
  // meanwhile to keep the grid from following every deletion.
  for (lines->First(); !lines->IsEmpty();) lines->Delete();
  for (int row = 0; row < OptionalRows; ++row)
    for (int col = 0; col < 2; ++col) SGOptativas->SetCell(col, row, "");
  lines->EnableControls();
}

void TFormAnadirGrupo::SetGridTitles() {
  const std::pair<const char*, std::pair<const char*, const char*>> lines[] = {
      {"ASIG", {"SAsig", "Asig."}},
      {"PROF", {"SProf", "Prof."}},
      {"NHORAS", {"SNHor", "Nº~Hor"}},
      {"SESI", {"SSesiones", "Sesiones"}}};
  for (const auto& [field, text] : lines)
    DBGridAsigGrup->SetColumnTitle(field, LookupText(text.first, text.second, nullptr));
  const std::pair<const char*, std::pair<const char*, const char*>> groups[] = {
      {"ABREV", {"SAbrev", "Abrev"}},
      {"NIVEL", {"SNivel", "Nivel"}},
      {"CURSO", {"SCurso", "Curso"}},
      {"GRUPO", {"SGrupo", "Grupo"}}};
  for (const auto& [field, text] : groups)
    wwDBGridGrupos->SetColumnTitle(field, LookupText(text.first, text.second, nullptr));
}

int TFormAnadirGrupo::FreeOptionalRow() const {
  int row = 0;
  while (row < OptionalRows && !SGOptativas->Cells(0, row).empty()) ++row;
  return row;
}

// Column 0 the abbreviation, column 1 its name in the template when it has one.
void TFormAnadirGrupo::OfferSubject(int row, const std::string& abbrev) {
  if (row >= OptionalRows) return;
  SGOptativas->SetCell(0, row, abbrev);
  const TValue name = DataMod->TablaNomAsgPl->Lookup("ABREV", {TValue(abbrev)}, "NOMBRE");
  if (!name.IsNull()) SGOptativas->SetCell(1, row, name.AsString());
}

void TFormAnadirGrupo::SBDerClick(TComponent*) {
  const int selected = SGOptativas->Row();
  const std::string abbrev = SGOptativas->Cells(0, selected);
  if (abbrev.empty()) return;
  TTable* course = DataMod->TablaAsigCurPl;
  const TValue hours = course->Lookup("NIVCUR;ABREV", {TValue(ShownCourseKey), TValue(abbrev)}, "NHORAS");
  // A subject the course does not have stays in the list, as there are no hours to give its line.
  if (hours.IsNull()) return;
  TTable* lines = DataMod->TablaAsigTemp;
  lines->Append();
  lines->FieldByName("ASIG")->SetAsString(abbrev);
  lines->FieldByName("NHORAS")->SetAsString(hours.AsString());
  lines->FieldByName("SESI")->SetAsString(
      course->Lookup("NIVCUR;ABREV", {TValue(ShownCourseKey), TValue(abbrev)}, "SESIONES").AsString());
  lines->Post();
  // The rows below move up one, because FreeOptionalRow takes the first empty row as the end of
  // the list.
  for (int row = selected; row < OptionalRows - 1; ++row)
    for (int col = 0; col < 2; ++col) SGOptativas->SetCell(col, row, SGOptativas->Cells(col, row + 1));
}

void TFormAnadirGrupo::SBDerTodoClick(TComponent*) {
  for (int i = 0; i < OptionalRows; ++i) {
    // Row 0 each time: after a move the next subject has shifted up into it.
    SGOptativas->SetRow(0);
    SBDerClick(SBDerTodo);
  }
}

// A full list takes nothing back: the line stays.
void TFormAnadirGrupo::SBIzqClick(TComponent*) {
  TTable* lines = DataMod->TablaAsigTemp;
  OpenTables({DataMod->TablaNomAsg});
  if (!lines->Active() || lines->IsEmpty()) return;
  const std::string abbrev = ColumnText(lines, "ASIG");
  const int row = FreeOptionalRow();
  // Tested before the list or the line changes, so a refused line stays and the count
  // SIzqTodoClick watches is the same.
  if (abbrev.empty() || row >= OptionalRows) return;
  SGOptativas->SetCell(0, row, abbrev);
  // The template's name wins; the working table is asked only for a subject the template does not
  // know. Hours and sessions are not kept, as SBDerClick reads them from the course again.
  TValue name = DataMod->TablaNomAsgPl->Lookup("ABREV", {TValue(abbrev)}, "NOMBRE");
  if (name.IsNull()) name = DataMod->TablaNomAsg->Lookup("ABREV", {TValue(abbrev)}, "NOMBRE");
  if (!name.IsNull()) SGOptativas->SetCell(1, row, name.AsString());
  lines->Delete();
}

// Each line once: one without a subject, or a full list, ends the moves.
void TFormAnadirGrupo::SIzqTodoClick(TComponent*) {
  TTable* lines = DataMod->TablaAsigTemp;
  lines->First();
  while (!lines->IsEmpty()) {
    const int before = lines->RecordCount();
    SBIzqClick(SIzqTodo);
    // An unchanged count means the line could not be moved, and without this exit the loop would
    // never end.
    if (lines->RecordCount() == before) break;
  }
}

void TFormAnadirGrupo::wwDBGridGruposRowChanged(TComponent*) {
  if (!opened_ || !TablaGrup2->Active() || TablaGrup2->IsEmpty()) return;
  ShownGroupAbbrev = ColumnText(TablaGrup2, "ABREV");
  ShownCourseKey = ColumnText(TablaGrup2, "NIVEL") + ColumnText(TablaGrup2, "CURSO");
  ShowGroupSubjects();
  // Each box that changes runs its own change handling.
  const std::string shift = ColumnText(TablaGrup2, "TURNO");
  const std::string letter = ColumnText(TablaGrup2, "GRUPO");
  const std::string abbrev = ColumnText(TablaGrup2, "ABREV");
  // All three values are read before the first box changes, and EdAbrev is set last so that the
  // stored abbreviation replaces the one EdGrupoChange composes.
  EdTurno->SetText(shift);
  EdGrupo->SetText(letter);
  EdAbrev->SetText(abbrev);
}

// The group goes with its lines, without a question of its own (the
// navigator has asked); a refusal comes before anything is deleted.
void TFormAnadirGrupo::TablaGrup2BeforeDelete(TDataSet* DataSet) {
  // Abort raises an exception that cancels the deletion while names are locked.
  if (LockNames) Abort();
  const std::string abbrev = ColumnText(DataSet, "ABREV");
  if (abbrev.empty()) return;
  const int id = DataSet->FieldByName("ID")->AsInteger();
  std::replace(std::begin(TakenGroupIds), std::end(TakenGroupIds), id, static_cast<int>(NoneId));
  TTable* lines = DataMod->TablaAsig;
  if (!lines->Active()) lines->Open();
  lines->SetIndexName("GRUP");
  // The range works on the current index, so GRUP has to be set first; it limits the deletes to
  // this group's lines.
  lines->SetRange({TValue(abbrev)}, {TValue(abbrev)});
  while (!lines->IsEmpty()) lines->Delete();
  lines->CancelRange();
  DataMod->ForgetGroupRow(DataSet);
}

void TFormAnadirGrupo::wwDBEditSesionesKeyPress(TComponent*, char& Key) {
  // Key is passed by reference, so the box receives 0xBD in place of a typed double quote.
  if (Key == '"') Key = '\xBD';
}
