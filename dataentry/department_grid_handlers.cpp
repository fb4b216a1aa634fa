// The grid of department lines: entering and leaving it, a typed line into
// the model, the one teacher editor over ten columns, marking every line
// of the department; and the connections navigator's search.
#include <string>

#include "dataentry/main_window_parts.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "storage/data_entry_state.h"

namespace {

// Counting the indicator as column 0, PRk is column 13 + 3(k-1).
constexpr int FirstTeacherColumn = 13;
constexpr int TeacherColumns = 10;

}  // namespace

void TMarcoDatos::DBGridAsigDepartEnter(TComponent*) {
  DisableEditCommands();
  if (CurrentDataSet && CurrentDataSet->Active() && CurrentDataSet->IsEmpty()) CurrentDataSet->Edit();
  MSuprimirLinea->SetEnabled(true);
  MainWindowParts::EnableCommands({"MSuprimirLinea"}, true);
}

// Leaving it clears the selection and the commands that work on it, as on
// the other line grids.
void TMarcoDatos::DBGridAsigDepartExit(TComponent* Sender) { DBGridAsigEstructExit(Sender); }

// Every typed field reaches the model while the line is still being edited.
void TMarcoDatos::DataSourceAsigDepartDataChange(TComponent*, TField*) {
  TTable* lines = DataMod->TablaAsigDepart;
  if (DataMod->Filling || DataMod->Checking || DataMod->NewRecordId >= 0 || CurrentGrid != DBGridAsigDepart) return;
  if (!lines->Active() || !lines->Modified()) return;
  DataModified = 1;
  LinesChanged = EditsUnchecked = 1;
  DepartmentLineRecordToModel(Number(lines, "ID"));
  // Typed into, a new line is one: posted, and still in edit for the user.
  if (lines->State() == dsInsert) {
    lines->Post();
    lines->Edit();
  }
}

// On the groups page the same handler serves the tutor, whose table has no
// teacher columns: it acts on the department lines only.
void TMarcoDatos::wwDBLookupComboDlgProfes3Enter(TComponent*) {
  if (!CurrentGrid || CurrentGrid != DBGridAsigDepart) return;
  const int column = CurrentGrid->Col() - FirstTeacherColumn;
  if (column < 0 || column % 3 != 0 || column / 3 >= TeacherColumns) return;
  // The grid has already put the typed text into the editor.
  const std::string typed = wwDBLookupComboDlgProfes3->Text();
  wwDBLookupComboDlgProfes3->SetDataField("PR" + std::to_string(column / 3 + 1));
  wwDBLookupComboDlgProfes3->SetText(typed);
}

void TMarcoDatos::BMarcarDepartClick(TComponent*) { MarkDepartmentLines(true); }
void TMarcoDatos::BDesmarcarDepartClick(TComponent*) { MarkDepartmentLines(false); }

// The table shows the department's lines only; each post reaches the model
// through the line's change handler.
void TMarcoDatos::MarkDepartmentLines(bool marked) {
  TTable* lines = DataMod->TablaAsigDepart;
  if (!lines->Active()) return;
  VisitRows(lines, [&] {
    lines->Edit();
    lines->FieldByName("MARCA")->SetAsBoolean(marked);
    lines->Post();
  });
}

void TMarcoDatos::wwNavButton42Click(TComponent*) {
  if (CurrentGrid) CurrentGrid->SetSelectedField("EDIFICIO");
}
