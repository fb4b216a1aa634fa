// "Crear Asignaturas": the marked lines of the department shown become
// assignment lines, all of them or, when a line has an error, none.
#include <string>

#include "dataentry/department_assignments.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/checks/checks.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "mainwindow/child_windows.h"
#include "storage/data_entry_state.h"
#include "storage/error_table.h"

// Reads the table into the model first, since the checks work on the model alone, then clears the
// error table and HasErrors before building. Nothing is stored until the whole department has
// passed.
void TMarcoDatos::BCrearAsignaturasClick(TComponent*) {
  TableToDepartmentLines();
  TTable* departments = DataMod->TablaDepart;
  const std::string department =
      departments->Active() && !departments->IsEmpty() ? ColumnText(departments, "DEP") : std::string();
  ResetErrorTable();
  DataMod->Checking = 1;
  HasErrors = 0;
  // Added before the checks so that this heading comes ahead of their findings; the -1 values tie
  // it to no row or column.
  AddError(LookupText("SErrDepart", "EN DEPARTAMENTOS", nullptr), "DEPART", -1, -1);
  const std::vector<TAssignmentRec> created = BuildDepartmentAssignments(department);
  DataMod->Checking = 0;
  if (HasErrors) {
    AddError(LookupText("SHayErrorDepart", "Hay errores. No se han creado las asignaturas.", nullptr), "DEPART",
             -1, -1);
    AdjustPanes();
    return;
  }
  AdjustPanes();
  // With nothing created the model is unchanged, so the data is not flagged as modified and no
  // message appears.
  if (created.empty()) return;
  // Adds up the assignment lines and the teacher rows that found no slot, so one undetermined
  // planning line can count in both.
  const int dropped = StoreCreatedAssignments(created) + StoreUndeterminedTeacherRows(department);
  DataModified = 1;
  LinesChanged = EditsUnchecked = 1;
  AssignmentsToTable();
  TeacherAssignmentsToTable();
  const std::string text =
      dropped == 0 ? std::string(LookupText("SProcesoFin", "Proceso terminado", nullptr))
                   : FormatText(LookupFormat("SProcesoFinNoCaben",
                                             "Proceso terminado. %d líneas no se han creado: no caben.")
                                    .c_str(),
                                dropped);
  KernelWindow().MessageBox(text.c_str(), CaptionInformation, MB_OK | MB_ICONINFORMATION);
}
