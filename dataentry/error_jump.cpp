// The error list under the pages: a double click on an error line shows
// the record and the field it names.
#include <iterator>
#include <string>

#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/checks/table_numbering.h"
#include "storage/data_entry_state.h"
#include "platform/forms/typed_texts.h"
#include "storage/error_table.h"

namespace {

void ResumeControls(TTable* table) {
  if (table && table->ControlsDisabled()) table->EnableControls();
}

// The checks number a line's items from its subject on: 0 the subject, 1
// the group, 2 the teacher, 3 the rooms, 4 the hours, 5 the sessions, 6
// the type, 8 the connection; the lines table has its numbers and slot
// before them.
const char* const LineItemFields[] = {"ASIG", "GRUP", "PROF", "AULA0", "NHORAS", "SESI", "TIPO", "", "NCON"};

std::string FaultyField(TTable* table, bool lines, int item) {
  if (lines) return item >= 0 && item < static_cast<int>(std::size(LineItemFields)) ? LineItemFields[item] : "";
  return item + 1 >= 0 && item + 1 < table->FieldCount() ? table->Fields(item + 1)->FieldName() : "";
}

}  // namespace

void TMarcoDatos::gridErroresDblClick(TComponent*) {
  if (!WriteTypedTexts()) return;  // the jump moves records
  struct TJump {
    const char* code;
    TTabSheet* page;
    TTable* table;
    TDBGrid* grid;
    TTable* also;  // whose control updates resume too
  };
  const TJump jumps[] = {
      {"NOMASG", TabNomAsg, DataMod->TablaNomAsg, DBGridNomAsg, nullptr},
      {"ASIG", TabAsig, DataMod->TablaAsig, DBGridAsig, nullptr},
      {"ASIGPROF", TabAsigProf, DataMod->TablaAsigProf, DBGridAsigDeProf, nullptr},
      {"GRUPOS", TabGrupos, DataMod->TablaGrup, nullptr, DataMod->TablaAsigEstruct},
      {"PROFES", TabProfes, DataMod->TablaProf, nullptr, DataMod->TablaAsigEstruct},
      {"AULAS", TabAulas, DataMod->TablaAula, nullptr, DataMod->TablaAsigEstruct},
      {"DEPART", TabDepart, DataMod->TablaAsigDepart, DBGridAsigDepart, DataMod->TablaDepart},
  };
  TTable* errors = DataMod->TablaErrores;
  const bool onLine = errors->Active() && !errors->IsEmpty();
  const std::string code = onLine ? ColumnText(errors, "TABLA") : "";
  const TJump* jump = nullptr;
  for (const TJump& j : jumps)
    if (code == j.code) jump = &j;
  if (jump) {
    const int line = Number(errors, "LINEA");
    const int item = Number(errors, "ITEM");
    TTable* table = jump->table;
    // The check counted the lines unfiltered, in the page's order.
    if (jump->page == TabAsig && PageControl->ActivePage() != TabAsig) {
      wwFilterDialogAsig->Clear();
      wwFilterDialogAsig->Apply();
      if (!table->Active()) table->Open();
      table->SetFiltered(false);
      SortBy(table, TabSortFields[seAssignments]);
      TDataSet* previous = CurrentDataSet;
      CurrentDataSet = table;
      RenumberLines();
      CurrentDataSet = previous;
    }
    jump->page->SetTabVisible(true);
    PageControl->SetActivePage(jump->page);
    if (table->Active()) {
      if (jump->page == TabAsig)
        GoToNumberedLine(line);
      else
        GoToPosition(table, line);
      const std::string field = FaultyField(table, jump->page == TabAsig, item);
      if (jump->grid && !field.empty()) SelectFoundColumn(jump->grid, field);
    }
    ResumeControls(table);
    ResumeControls(jump->also);
  }
  ShowPreferencesPanel();  // on the lines page, for the line jumped to
}

// The checks name an assignment line by its N, which counts every line
// whatever a filter hides: a line hidden by the page's filter brings all
// lines on show.
void TMarcoDatos::GoToNumberedLine(int line) {
  TTable* table = DataMod->TablaAsig;
  if (line < 0) return GoToPosition(table, line);
  if (table->Locate("N", {TValue(line + 1)})) return;
  if (HidesRows(table)) {
    ClearFilterBar();
    LiftAssignmentFilter();
    ShowFilterBar();
    EnableFilterCommands(!HasAssignmentErrors);
    if (table->Locate("N", {TValue(line + 1)})) return;
  }
  GoToPosition(table, line);
}

// A heading stays on the first row, a place past the end on the last.
void TMarcoDatos::GoToPosition(TDataSet* table, int line) {
  table->First();
  if (line > 0) table->MoveBy(line);
}

// Only a list with errors under its heading can be used.
void TMarcoDatos::gridErroresEnter(TComponent*) {
  TTable* errors = DataMod->TablaErrores;
  if (!HasErrors || !errors->Active() || errors->RecordCount() < 2) gridErrores->SetEnabled(false);
}

// A check that listed errors makes the list usable again.
void TMarcoDatos::ShowErrorLines() {
  TTable* errors = DataMod->TablaErrores;
  if (HasErrors && errors->Active() && errors->RecordCount() >= 2) gridErrores->SetEnabled(true);
  gridErrores->Invalidate();
}
