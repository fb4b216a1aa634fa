// "Parámetros generales" of the data menu.
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/project_steps.h"
#include "platform/forms/form.h"

// Accepted parameters may have reshaped the week: the windows are made
// again from the model, so what they hold is stored before the dialog. A
// dialog given up leaves them as they are.
void TMainForm::MParametrosGeneralesClick(TComponent*) {
  if (!StoreWindowEdits() || ShowGeneralParameters(this) != mrOk) return;
  if (CloseWindowsAndTables()) OpenSolutionWindow();
}
