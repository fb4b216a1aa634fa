// What the in-grid lookups list when they are entered: the teacher of the
// teacher-assignment column being edited, the activity subjects, and the
// subjects of the line's level and course when the exchange folder holds
// a subject list. Also the check that keeps a used activity an activity.
#include "dataentry/filter_terms.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"

namespace {

constexpr const char* ActivitiesOnly = "ACTIV='1'";

void FilterOn(TTable* table, const std::string& filter) {
  table->SetFiltered(false);
  table->SetFilter(filter);
  table->SetFiltered(true);
}

std::string CurrentText(TDataSet* table, const char* field) {
  return table && table->Active() && !table->IsEmpty() ? ColumnText(table, field) : "";
}

}  // namespace

void TMarcoDatos::BuildListEditors() {
  struct TEditor {
    TLookupComboDlg* TMarcoDatos::*member;
    const char* name;
    const char* caption;
    TTable* TDataMod::*table;
    TDataSource* TMarcoDatos::*source;
    const char* field;
  };
  const TEditor editors[] = {
      {&TMarcoDatos::wwDBLookupComboDlgProfes2, "wwDBLookupComboDlgProfes2", "Profesores", &TDataMod::TablaProfList,
       &TMarcoDatos::DataSourceAsigProf, "PR1"},
      {&TMarcoDatos::wwDBLookupComboDlgNomActiv, "wwDBLookupComboDlgNomActiv", "Nombres de asignaturas",
       &TDataMod::TablaNomAsgList, &TMarcoDatos::DataSourceAsig, "ACTIV"},
      {&TMarcoDatos::wwDBLookupComboDlgNomAsg2, "wwDBLookupComboDlgNomAsg2", "Nombres de asignaturas",
       &TDataMod::TablaNomAsgList, &TMarcoDatos::DataSourceAsigDepart, "ASIG"},
  };
  for (const TEditor& e : editors) {
    auto* lookup = new TLookupComboDlg(this);
    lookup->Name = e.name;
    lookup->SetParent(TabAsig);
    lookup->Hide();
    lookup->SearchDialogCaption = e.caption;
    lookup->LookupTable = DataMod->*e.table;
    lookup->LookupField = "ABREV";
    lookup->SetDataSource(this->*e.source);
    lookup->SetDataField(e.field);
    this->*e.member = lookup;
  }
  for (int k = 1; k <= 10; ++k) DBGridAsigDeProf->SetColumnEditor("PR" + std::to_string(k), wwDBLookupComboDlgProfes2);
  for (TDBGrid* grid : {DBGridAsig, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridConex})
    grid->SetColumnEditor("ACTIV", wwDBLookupComboDlgNomActiv);
}

// The editor serves the teacher column PR1..PR10 under the cursor.
void TMarcoDatos::wwDBLookupComboDlgProfes2Enter(TComponent*) {
  if (!CurrentGrid) return;
  const std::string field = CurrentGrid->SelectedFieldName();
  if (field.size() > 2 && field.compare(0, 2, "PR") == 0) wwDBLookupComboDlgProfes2->SetDataField(field);
}

void TMarcoDatos::wwDBLookupComboDlgNomActivEnter(TComponent*) {
  FilterOn(DataMod->TablaNomAsgList, ActivitiesOnly);
}

// With the exchange folder's subject list, a line whose level and course
// are known is offered the subjects of that level and course; any other
// line only the activities. Without the list, every subject name.
void TMarcoDatos::wwDBLookupComboDlgNomAsgEnter(TComponent*) {
  if (!UseExchangeSubjects(wwDBLookupComboDlgNomAsg)) return;
  std::string group, level, course;
  TTabSheet* page = PageControl->ActivePage();
  if (page == TabGrupos) {
    group = wwDBEditAbrevGrup->Text();
  } else if (page == TabProfes || page == TabAulas || page == TabAsig) {
    group = CurrentText(CurrentDataSet, "GRUP");
  } else if (page == TabAsigProf) {
    level = CurrentText(DataMod->TablaAsigProf, "NIVEL");
    course = CurrentText(DataMod->TablaAsigProf, "CURSO");
  }
  if ((level.empty() || course.empty()) && DataMod->TablaGrupList->Active()) {
    TTable* groups = DataMod->TablaGrupList;
    level = groups->Lookup("ABREV", {TValue(group)}, "NIVEL").AsString();
    course = groups->Lookup("ABREV", {TValue(group)}, "CURSO").AsString();
  }
  OfferSubjectsOf(wwDBLookupComboDlgNomAsg, level, course);
}

// The subject of a department line: its own level and course.
void TMarcoDatos::wwDBLookupComboDlgNomAsg2Enter(TComponent*) {
  if (!UseExchangeSubjects(wwDBLookupComboDlgNomAsg2)) return;
  OfferSubjectsOf(wwDBLookupComboDlgNomAsg2, CurrentText(DataMod->TablaAsigDepart, "NIVEL"),
                  CurrentText(DataMod->TablaAsigDepart, "CURSO"));
}

// The editor lists every subject name; true when the exchange folder's
// subject list is there to choose from instead.
bool TMarcoDatos::UseExchangeSubjects(TLookupComboDlg* editor) {
  editor->LookupTable = DataMod->TablaNomAsgList;
  DataMod->TablaNomAsgList->SetFiltered(false);
  if (!FileExists(ResolvePath("\\MTEMP\\MATIB.DBF")) || !ExchangeSubjectTable || !ExchangeSubjectTable->Active())
    return false;
  ExchangeSubjectTable->SetFiltered(false);
  return !ExchangeSubjectTable->IsEmpty();
}

void TMarcoDatos::OfferSubjectsOf(TLookupComboDlg* editor, const std::string& level, const std::string& course) {
  if (!level.empty() && !course.empty()) {
    FilterOn(ExchangeSubjectTable, LevelCourseFilter(level, course));
    editor->LookupTable = ExchangeSubjectTable;
  } else {
    FilterOn(DataMod->TablaNomAsgList, ActivitiesOnly);
  }
}

void TMarcoDatos::DBGridNomAsgFieldChanged(TComponent*, TField* Field) {
  if (!Field || Field->FieldName() != "ACTIV" || Field->AsInteger() != 0) return;
  const int id = Number(DataMod->TablaNomAsg, "ID");
  for (int i = 0; i < AssignmentCount; ++i)
    if (Assignments[i].Activity == id) {
      Field->SetAsInteger(1);
      Application->MessageBox("Actividad usada, no se puede desactivar", CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
}
