// The filter bar of the assignment page, the filter commands, and what
// the checks ask of the window after their runs.
#include "dataentry/filter_terms.h"
#include "dataentry/marco_datos.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
#include "storage/data_entry_state.h"

namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

void TMarcoDatos::ShowTeacherAssignmentPage() {
  if (!PagesHeld && !TabAsigProf->TabVisible()) TabAsigProf->SetTabVisible(true);
}

// With a faulty line every line must be on show to be found, so every
// filter of the assignment table goes, and the bar shows none. It stays
// usable: its next change checks again.
void TMarcoDatos::AfterAssignmentChecks(bool lineErrors) {
  EnableFilterCommands(true);
  if (!lineErrors) return;
  Draw3D8->SetVisible(true);  // no filter of the dialog is left to give way to
  ClearFilterBar();
  TTable* lines = DataMod->TablaAsig;
  if (CurrentDataSet == lines && (lines->Filtered() || wwFilterDialogAsig->ConditionCount() > 0)) {
    LiftAssignmentFilter();
    RenumberLines();
  } else if (CurrentDataSet == DataMod->TablaAsigEstruct) {
    LiftAssignmentFilter();
  }
}

// The window's MFiltro and the main window's filter button and item.
void TMarcoDatos::EnableFilterCommands(bool enabled) {
  MFiltro->SetEnabled(enabled);
  if (!MainForm) return;
  MainForm->SpeedButtonFiltro->SetEnabled(enabled);
  MainForm->MFiltro->SetEnabled(enabled);
}

void TMarcoDatos::ClearFilterBar() {
  for (TComboBox* box : {CBAsigFiltro, CBProfFiltro, CBGrupFiltro, CBAulaFiltro, CBConexFiltro}) box->SetText("");
}

void TMarcoDatos::LiftAssignmentFilter() {
  wwFilterDialogAsig->Clear();
  wwFilterDialogAsig->Apply();
  DataMod->TablaAsig->SetFiltered(false);
  EnableFilterCommands(false);
}

// The filter bar gives way to the filter dialog's conditions alone. While
// a line is faulty it stays in its place and usable: a change checks the
// lines again and filters only once they are sound.
void TMarcoDatos::ShowFilterBar() { Draw3D8->SetVisible(wwFilterDialogAsig->ConditionCount() == 0); }

// The filter bar's boxes become the filter of the assignment lines, and
// the filter dialog is never active together with them. A connection that
// is not a number is refused and leaves the filter as it was.
bool TMarcoDatos::BuildAssignmentFilter() {
  TDataSet* table = CurrentDataSet;
  if (!table || !table->Active()) return true;
  const std::string connection = Trimmed(CBConexFiltro->Text());
  int number = 0;
  if (!connection.empty() && !ConnectionFilterNumber(connection, number)) return false;
  const std::string e = FilterBarExpression(CBAsigFiltro->Text(), CBProfFiltro->Text(), CBGrupFiltro->Text(),
                                            CBAulaFiltro->Text(), CBConexFiltro->Text());
  table->SetFiltered(false);
  if (e.empty()) return true;
  wwFilterDialogAsig->Clear();
  wwFilterDialogAsig->Apply();
  EnableFilterCommands(false);
  table->SetFilter(e);
  table->SetFiltered(true);
  return true;
}

// While a line is faulty the bar does not filter, and says so.
void TMarcoDatos::CBFiltroChange(TComponent*) {
  if (CurrentDataSet != DataMod->TablaAsig || !RecheckActivePage()) return;
  if (HasAssignmentErrors) {
    KernelWindow().SetStatusText(
        LookupText("SFiltroErrores", "Filtro sin aplicar: hay errores en las líneas de asignaturas", nullptr));
    return;
  }
  if (!BuildAssignmentFilter()) return;
  SortBy(CurrentDataSet, TabSortFields[seAssignments]);
  RenumberLines();
  if (DataMod->TablaAsig->Filtered()) EnableFilterCommands(false);
}

// The filter dialog's conditions replace the filter bar's while they hold.
// Cancelled, it changed nothing and says nothing.
void TMarcoDatos::FilterAssignments() {
  if (CurrentGrid != DBGridAsig) return;
  wwFilterDialogAsig->Caption = LookupText("SFiltrarAsig", "Filtrar asignaturas", TextBuffer);
  if (!wwFilterDialogAsig->Execute()) return;
  const bool active = wwFilterDialogAsig->ConditionCount() > 0;
  const std::string text = active ? LookupText("SFiltAct", "Filtro activado", TextBuffer)
                                  : LookupText("SFiltDesAct", "Filtro desactivado", TextBuffer);
  TSpeedButton* button = DBGridAsig->IndicatorButton();
  button->SetHint(text);
  button->SetEnabled(active);
  if (active) DataMod->TablaAsig->SetFiltered(false);
  ShowFilterBar();
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
  RenumberLines();
}
