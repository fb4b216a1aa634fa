/*
 * Builds a two-tab dialog and prepares its lookups; the modal result tells the caller which tab
 * was confirmed, and the exchange itself is not done here. The constructor creates both tabs with
 * their lookups bound to the data module's tables. Activation then opens the name tables,
 * refreshes the day limits, presets the first tab's lookups once and sets the titles of the search
 * dialogs. Rows and CurrentRow must be set between construction and the first activation, since
 * later activations no longer read them.
 */
#include "generation/window/form_intercambiar.h"

#include <cstring>
#include <string>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "platform/db/table.h"
#include "platform/forms/component_builder.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"

namespace {

constexpr int LookupHeight = 22;

// Takes a pointer to a TDataMod member, so that callers name the table and the check for a missing
// data module is made in one place. Without a module the result is null and the lookup is left
// with no table.
TTable* ModuleTable(TTable* TDataMod::*table) { return DataMod ? DataMod->*table : nullptr; }

std::string AbbrevOf(const TEntityRec& entity) {
  // The length is limited to the size of the array, so an abbreviation that fills it completely,
  // with no terminating zero, is still read correctly.
  return std::string(entity.Abbrev, strnlen(entity.Abbrev, sizeof entity.Abbrev));
}

TSpinEdit* MakeSpin(TComponent* owner, TWinControl* parent, const char* name, int left, int width,
                    int max) {
  auto* spin = MakeControl<TSpinEdit>(owner, parent, name, left, 16, width, LookupHeight);
  // Zero has to be allowed: it is the value that stands for the whole band.
  spin->SetMinValue(0);
  spin->SetMaxValue(max);
  return spin;
}

}  // namespace

TFormIntercambiar::TFormIntercambiar(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormIntercambiar", "Intercambiar", 1116, 480, 228);
  // With no border icons, the dialog is left through its OK and cancel buttons.
  SetBorderIcons(0);
  PageControl = MakeControl<TPageControl>(this, this, "PageControl", 8, 8, 464, 212);
  PageControl->HelpContext = 1029;
  BuildDaysAndHours();
  BuildTeacherLines();
  // The teachers' tab is the one shown first. It can be chosen only here, after BuildTeacherLines
  // has created it.
  PageControl->SetActivePage(TabTextoLibre);
  OnActivate = [this](TComponent* s) { FormActivate(s); };
}

TFormIntercambiar::~TFormIntercambiar() {
  DoDestroy();
  DestroyComponents();
}

TLookupComboDlg* TFormIntercambiar::MakeLookup(TWinControl* parent, const char* name, int left,
                                               int top, int width) {
  auto* lookup = MakeControl<TLookupComboDlg>(this, parent, name, left, top, width, LookupHeight);
  // The user searches by abbreviation, which is also the text that PresetEntityLookups writes into
  // these controls.
  lookup->LookupField = "ABREV";
  return lookup;
}

void TFormIntercambiar::BuildDaysAndHours() {
  TabDiasHoras = MakeControl<TTabSheet>(this, PageControl, "TabDiasHoras", 0, 0, 0, 0, "Días y horas");
  TabDiasHoras->OnEnter = [this](TComponent* s) { TabDiasHorasEnter(s); };
  TWinControl* tab = TabDiasHoras;
  LDia1 = MakeControl<TLabel>(this, tab, "LDia1", 12, 19, 28, 16, "Día:");
  // The day limit is a first value that FormActivate sets again; the hour limit of 20 is fixed and
  // does not follow the timetable's own hours.
  EdDia1 = MakeSpin(this, tab, "EdDia1", 42, 42, DayCount);
  LHora1 = MakeControl<TLabel>(this, tab, "LHora1", 96, 19, 34, 16, "Hora:");
  EdHora1 = MakeSpin(this, tab, "EdHora1", 132, 50, 20);
  LCon = MakeControl<TLabel>(this, tab, "LCon", 202, 19, 26, 16, "con");
  LDia2 = MakeControl<TLabel>(this, tab, "LDia2", 242, 19, 28, 16, "Día:");
  EdDia2 = MakeSpin(this, tab, "EdDia2", 272, 42, DayCount);
  LHora2 = MakeControl<TLabel>(this, tab, "LHora2", 326, 19, 34, 16, "Hora:");
  EdHora2 = MakeSpin(this, tab, "EdHora2", 362, 50, 20);

  LPara = MakeControl<TLabel>(this, tab, "LPara", 12, 59, 34, 16, "para:");
  LProf = MakeControl<TLabel>(this, tab, "LProf", 56, 59, 30, 16, "Prof:");
  wwDBLookupComboDlgProfes = MakeLookup(tab, "wwDBLookupComboDlgProfes", 88, 56, 84);
  wwDBLookupComboDlgProfes->LookupTable = ModuleTable(&TDataMod::TablaProfList);
  LGrupo = MakeControl<TLabel>(this, tab, "LGrupo", 184, 59, 40, 16, "Grupo:");
  wwDBLookupComboDlgGrupos = MakeLookup(tab, "wwDBLookupComboDlgGrupos", 228, 56, 84);
  wwDBLookupComboDlgGrupos->LookupTable = ModuleTable(&TDataMod::TablaGrupList);
  LAula = MakeControl<TLabel>(this, tab, "LAula", 324, 59, 32, 16, "Aula:");
  wwDBLookupComboDlgAulas = MakeLookup(tab, "wwDBLookupComboDlgAulas", 360, 56, 84);
  wwDBLookupComboDlgAulas->LookupTable = ModuleTable(&TDataMod::TablaAulaList);
  // This title is set once here, because SetLookupTitles deals only with subjects, groups and
  // teachers.
  wwDBLookupComboDlgAulas->SearchDialogCaption = "Aulas";

  LTexto = MakeControl<TLabel>(this, tab, "LTexto", 12, 100, 432, 32,
                               "Poner 0 en días o en horas para que el cambio afecte a toda la banda");
  // Automatic sizing is turned off so that the label keeps its 432 by 32 box and the long hint
  // wraps inside it.
  LTexto->SetAutoSize(false);
  LTexto->SetWordWrap(true);
  // This tab confirms with mrOk and the other with mrYes. That difference is how the caller learns
  // which set of fields to read, so the two must stay distinct.
  BOKdh = MakeModalButton<TButton>(this, tab, "BOKdh", 262, 144, 86, 26, "&OK", mrOk);
  BCancelardh = MakeModalButton<TButton>(this, tab, "BCancelardh", 358, 144, 86, 26, "&Cancelar", mrCancel);
  BCancelardh->Cancel = true;
}

void TFormIntercambiar::BuildTeacherLines() {
  TabTextoLibre = MakeControl<TTabSheet>(this, PageControl, "TabTextoLibre", 0, 0, 0, 0, "Profesores");
  TabTextoLibre->OnEnter = [this](TComponent* s) { TabTextoLibreEnter(s); };
  BuildTeacherLine(1, 16);
  LCon2 = MakeControl<TLabel>(this, TabTextoLibre, "LCon2", 12, 56, 26, 16, "con");
  BuildTeacherLine(2, 84);
  BOKProfes = MakeModalButton<TButton>(this, TabTextoLibre, "BOKProfes", 262, 144, 86, 26, "&OK", mrYes);
  // Only this OK button is made the default; BOKdh on the other tab is not.
  BOKProfes->SetDefault(true);
  BCancelarProfes =
      MakeModalButton<TButton>(this, TabTextoLibre, "BCancelarProfes", 358, 144, 86, 26, "&Cancelar", mrCancel);
  BCancelarProfes->Cancel = true;
}

// One assignment line: subject name, group and teacher lookups.
void TFormIntercambiar::BuildTeacherLine(int line, int top) {
  // Any number other than 1 fills the members of the second line, while the component names take
  // the number itself, so only 1 and 2 keep the two in step.
  const bool first = line == 1;
  const std::string n = std::to_string(line);
  TWinControl* tab = TabTextoLibre;
  // Labels sit three pixels below the top of the lookups to line up with their text: 19 for the
  // line at 16, 87 for the line at 84.
  const int labelTop = top + 3;
  // These are references to the form's pointer members, so the assignments below store each new
  // control in the form and not in a local variable.
  TLookupComboDlg*& subject = first ? wwDBLookupComboDlgNomAsg1 : wwDBLookupComboDlgNomAsg2;
  TLookupComboDlg*& group = first ? wwDBLookupComboDlgGrupos1 : wwDBLookupComboDlgGrupos2;
  TLookupComboDlg*& teacher = first ? wwDBLookupComboDlgProfes1 : wwDBLookupComboDlgProfes2;
  (first ? LAsignatura1 : LAsignatura2) =
      MakeControl<TLabel>(this, tab, ("LAsignatura" + n).c_str(), 12, labelTop, 70, 16, "Asignatura:");
  subject = MakeLookup(tab, ("wwDBLookupComboDlgNomAsg" + n).c_str(), 84, top, 84);
  subject->LookupTable = ModuleTable(&TDataMod::TablaNomAsgList);
  (first ? LGrupo1 : LGrupo2) =
      MakeControl<TLabel>(this, tab, ("LGrupo" + n).c_str(), 178, labelTop, 40, 16, "Grupo:");
  group = MakeLookup(tab, ("wwDBLookupComboDlgGrupos" + n).c_str(), 222, top, 74);
  group->LookupTable = ModuleTable(&TDataMod::TablaGrupList);
  (first ? LProfesor1 : LProfesor2) =
      MakeControl<TLabel>(this, tab, ("LProfesor" + n).c_str(), 304, labelTop, 70, 16, "de profesor:");
  teacher = MakeLookup(tab, ("wwDBLookupComboDlgProfes" + n).c_str(), 376, top, 68);
  teacher->LookupTable = ModuleTable(&TDataMod::TablaProfList);
}

void TFormIntercambiar::FormActivate(TComponent*) {
  // These are not the list tables that the lookups are bound to. Each one is skipped when there is
  // no data module.
  for (TTable* table : {ModuleTable(&TDataMod::TablaNomAsg), ModuleTable(&TDataMod::TablaProf),
                        ModuleTable(&TDataMod::TablaGrup)})
    if (table) table->Open();
  // DayCount may have changed since the constructor ran, so the limits are taken again each time
  // the form is activated.
  EdDia1->SetMaxValue(DayCount);
  EdDia2->SetMaxValue(DayCount);
  if (!preset_) {
    // The flag is raised before the preset, so an activation arriving meanwhile cannot start a
    // second one.
    preset_ = true;
    PresetEntityLookups();
  }
  SetLookupTitles();
}

void TFormIntercambiar::TabDiasHorasEnter(TComponent*) { SetLookupTitles(); }

void TFormIntercambiar::TabTextoLibreEnter(TComponent*) { SetLookupTitles(); }

// All three lookups show "*" (every one), except the one of the calling
// view's kind, which shows the current row. A row outside the array
// leaves it at "*".
void TFormIntercambiar::PresetEntityLookups() {
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgProfes, wwDBLookupComboDlgGrupos, wwDBLookupComboDlgAulas})
    lookup->SetText("*");
  // Each entry ties a kind of row to its records, their count and its lookup. At most one entry
  // matches Rows; RowArrayNone matches none, and all three lookups then keep the star.
  struct {
    TRowArray rows;
    const TEntityRec* records;
    int count;
    TLookupComboDlg* lookup;
  } const kinds[] = {{RowArrayTeachers, Teachers, TeacherCount, wwDBLookupComboDlgProfes},
                     {RowArrayGroups, Groups, GroupCount, wwDBLookupComboDlgGrupos},
                     {RowArrayRooms, Rooms, RoomCount, wwDBLookupComboDlgAulas}};
  // A row is valid from 0 to count - 1: with 12 teachers, row 11 gives its abbreviation and row 12
  // leaves the star. A null record array is skipped as well.
  for (const auto& kind : kinds)
    if (kind.rows == Rows && kind.records && CurrentRow >= 0 && CurrentRow < kind.count)
      kind.lookup->SetText(AbbrevOf(kind.records[CurrentRow]));
}

// Runs on each activation and whenever a tab is entered, so the titles are looked up afresh. The
// group and teacher titles go to the lookups of both tabs.
void TFormIntercambiar::SetLookupTitles() {
  const std::string subjects = LookupText("SListaNomAsig", "Lista de nombres de asignaturas", nullptr);
  const std::string groups = LookupText("SListaGrup", "Lista de grupos", nullptr);
  const std::string teachers = LookupText("SListaProf", "Lista de profesores", nullptr);
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgNomAsg2})
    lookup->SearchDialogCaption = subjects;
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgGrupos, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgGrupos2})
    lookup->SearchDialogCaption = groups;
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgProfes, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgProfes2})
    lookup->SearchDialogCaption = teachers;
}
