// What the checks ask of the window after their runs: the filter bar and
// the filter commands of the assignment page, and the teacher-assignment
// page.
#include "dataentry/marco_datos.h"
#include "mainwindow/main_form.h"

void TMarcoDatos::ShowTeacherAssignmentPage() {
  if (!TabAsigProf->TabVisible()) TabAsigProf->SetTabVisible(true);
}

// With a faulty line the list's line numbers must match the rows shown,
// so every filter of the assignment table goes and the lines are numbered
// in subject order.
void TMarcoDatos::AfterAssignmentChecks(bool lineErrors) {
  Draw3D8->Show();
  EnableFilterCommands(true);
  if (!lineErrors) return;
  for (TComboBox* box : {CBAsigFiltro, CBGrupFiltro, CBProfFiltro, CBAulaFiltro, CBConexFiltro})
    box->SetText("");
  Draw3D8->Hide();
  TTable* lines = DataMod->TablaAsig;
  if (CurrentDataSet == lines && lines->Filtered()) {
    LiftAssignmentFilter();
    lines->SetIndexName("ASIG");
    RenumberLines();
  } else if (CurrentDataSet == DataMod->TablaAsigEstruct) {
    LiftAssignmentFilter();
    TDataSet* previous = CurrentDataSet;
    CurrentDataSet = lines;
    lines->SetIndexName("ASIG");
    RenumberLines();
    CurrentDataSet = previous;
  }
}

// The window's MFiltro and the main window's filter button and item.
void TMarcoDatos::EnableFilterCommands(bool enabled) {
  MFiltro->SetEnabled(enabled);
  if (!MainForm) return;
  MainForm->SpeedButtonFiltro->SetEnabled(enabled);
  MainForm->MFiltro->SetEnabled(enabled);
}

void TMarcoDatos::LiftAssignmentFilter() {
  wwFilterDialogAsig->Clear();
  wwFilterDialogAsig->Apply();
  DataMod->TablaAsig->SetFiltered(false);
  EnableFilterCommands(false);
  Draw3D8->Hide();
}
