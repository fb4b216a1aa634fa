// The tool windows docked beside the data window: one at a time, made on
// first need, owned by the main window.
#include "dataentry/connection_panel.h"
#include "dataentry/colour_settings.h"
#include "dataentry/form_color_nom_asg.h"
#include "dataentry/form_pref.h"
#include "dataentry/main_window_parts.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "mainwindow/translate_form.h"
#include "platform/text/numbers.h"

// Makes the connection panel on the first visit to its page. While it is empty,
// ShowConnectionPanel docks nothing but still sets the LFlex caption.
std::function<TConnectionPanel*(TComponent* owner)> ConnectionPanelFactory;

namespace {

// Null entries are accepted because a panel that has not been needed yet has no form.
void HidePanels(std::initializer_list<TForm*> panels) {
  for (TForm* panel : panels)
    if (panel) panel->Hide();
}

}  // namespace

void TMarcoDatos::ShowPreferencesPanel() {
  if (leaving_) return;
  HidePanels({FormDistriConex, FormColorNomAsg, FormInfoSesion});
  TTabSheet* page = PageControl->ActivePage();
  if (page != TabProfes && page != TabGrupos && page != TabAulas && page != TabAsig && page != TabPGA) {
    HidePanels({FormPref});
    return;
  }
  // The cast gives null while FormPref is null, so the first visit makes the panel and later
  // visits dock the same one again.
  auto* panel = dynamic_cast<TFormPref*>(FormPref);
  if (!panel) {
    panel = new TFormPref(Owner());
    // The panel asks through the window at each call, so it gets the PrefOwnerTable of that moment
    // and not the one at its creation.
    panel->MasterTable = [this] { return PrefOwnerTable; };
    FormPref = panel;
  }
  MainWindowParts::DockInInfoPane(panel, PanelPaginas);
  TranslateForm(panel);
  panel->Show();
  // Comes after Show, because ShowLinePreferences returns at once for a panel that is not visible.
  ShowLinePreferences();
}

void TMarcoDatos::ShowLinePreferences() {
  // A refresh asked for during filling or checking is dropped, not queued; the panel keeps its
  // content until the next call.
  if (DataMod->Filling || DataMod->Checking) return;
  auto* panel = dynamic_cast<TFormPref*>(FormPref);
  if (!panel || !panel->Visible()) return;
  CollectLinePreferences();
  panel->LoadOwnerPreferences();
}

// The subject names reread on another page (after a group is added from
// a template, say) leave that page's panel on show.
void TMarcoDatos::ShowSubjectColourPanel() {
  if (leaving_) return;
  if (PageControl->ActivePage() != TabNomAsg) {
    HidePanels({FormColorNomAsg});
    return;
  }
  HidePanels({FormPref, FormDistriConex, FormInfoSesion});
  auto* panel = dynamic_cast<TFormColorNomAsg*>(FormColorNomAsg);
  if (!panel) {
    panel = new TFormColorNomAsg(Owner());
    panel->CurrentDataSet = [this] { return CurrentDataSet; };
    FormColorNomAsg = panel;
  }
  MainWindowParts::DockInInfoPane(panel, PanelPaginas);
  panel->Show();
  TTable* table = DataMod->TablaNomAsg;
  // With no current record the panel is still shown, but its samples are left as they were.
  if (table->Active() && !table->IsEmpty())
    ShowRecordColours(table, panel->ShapeMuestra, panel->ShapeMuestraSolido, panel->LabelMuestra,
                      panel->LabelMuestraSolido);
}

void TMarcoDatos::ShowConnectionPanel() {
  if (leaving_) return;
  if (PageControl->ActivePage() != TabConex) {
    HidePanels({FormDistriConex});
    return;
  }
  HidePanels({FormPref, FormColorNomAsg, FormInfoSesion});
  auto* panel = dynamic_cast<TConnectionPanel*>(FormDistriConex);
  if (!panel && ConnectionPanelFactory) {
    panel = ConnectionPanelFactory(Owner());
    FormDistriConex = panel;
    TranslateForm(panel);
  }
  if (panel) {
    MainWindowParts::DockInInfoPane(panel, PanelPaginas);
    panel->Show();
  }
  // Cleared before the early return below, so the caption of a flexible connection does not stay
  // beside a line that has no valid number.
  LFlex->SetCaption("");
  TTable* table = DataMod->TablaConex;
  int n = 0;
  // A number the model has no connection for leaves the panel empty.
  if (!table->Active() || table->IsEmpty() || !ParseInt(ColumnText(table, "ABREV"), n) || n < 1 || n > 999)
    return;
  // The index is within 1..999 here, thanks to the test above. Without a connection table the line
  // counts as not flexible.
  const bool flexible = Connections && Connections[n].Kind != 0;
  if (flexible) LFlex->SetCaption(LookupText("SFlexible", "Flexible", nullptr));
  // The caption has to be right even without a panel, so this test comes only after it is set.
  if (!panel) return;
  panel->ShowCommands(flexible);
  // A panel may lack some of its samples; the colours are then skipped, while the connection is
  // still loaded.
  if (panel->ShapeMuestraConex && panel->ShapeMuestraSolidoConex && panel->LMuestraConex && panel->LMuestraSolidoConex)
    ShowRecordColours(table, panel->ShapeMuestraConex, panel->ShapeMuestraSolidoConex, panel->LMuestraConex,
                      panel->LMuestraSolidoConex);
  panel->LoadConnection(n);
}
