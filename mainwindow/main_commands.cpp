// The commands of the main window. Commands of modules not built yet do
// nothing and say nothing; they fill in as those modules arrive.
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/pending_globals.h"
#include "mainwindow/translate_form.h"
#include "mainwindow/wizard_entries.h"
#include "platform/forms/application.h"

void TMainForm::MAsistenteEntrarDatos1Click(TComponent*) {
  FileNew(this);
  ShowDataEntryGuide();
}

void TMainForm::MAsistenteEntrarDatos2Click(TComponent*) { ShowDataEntryGuide(); }

void TMainForm::ShowDataEntryGuide() {
  if (!DataEntryGuideFactory) return;
  TForm* guide = DataEntryGuideFactory(this).release();
  if (!guide) return;
  ::TranslateForm(guide);
  guide->Show();
}
void TMainForm::MGenerarClick(TComponent*) {}

void TMainForm::HelpContents(TComponent*) { Application->HelpCommand(3, 0); }
void TMainForm::HelpHowToUse(TComponent*) { Application->HelpCommand(4, 0); }

void TMainForm::HideFindDialog() {
  if (MarcoDatos) MarcoDatos->HideFindDialog();
}

void TMainForm::MMarcoDatosClick(TComponent*) { LayoutClick(SBLayout2); }
// A new solution window is made from the model.
void TMainForm::MMarcoSolucionesClick(TComponent*) {
  if (StoreWindowEdits()) OpenSolutionWindow();
}

void TMainForm::LayoutClick(TComponent* Sender) {
  InfoPaneWidth = Width() - 700;
  PanelInfo->SetWidth(InfoPaneWidth);
  const std::string name = Sender ? Sender->Name : "";
  const int free = Height() - PanelSBAbrir->Height();
  if (name == "SBLayout1") {
    SolutionPaneHeight = SolutionPaneHeightSaved = static_cast<int>(free * 0.5);
  } else if (name == "SBLayout2") {
    SolutionPaneHeight = SolutionPaneHeightSaved = 0;
  } else if (name == "SBLayout3") {
    if (HasErrors) return;
    SolutionPaneHeight = SolutionPaneHeightSaved = free - 80;
  }
  PanelSol->SetHeight(SolutionPaneHeight);
  PanelSol->Repaint();
}

void TMainForm::SplitHorMoved(TComponent*) {
  SolutionPaneHeight = PanelSol->Height();
  if (!HasErrors) SolutionPaneHeightSaved = SolutionPaneHeight;
}

void TMainForm::SplitVertMoved(TComponent*) { InfoPaneWidth = PanelInfo->Width(); }

void TMainForm::PanelSolEnter(TComponent*) {
  if (MarcoDatos) MarcoDatos->CheckAllData();
}

// The check box's own click has changed its mark already; the flag and the
// menu item follow it.
void TMainForm::CBSincroClick(TComponent*) {
  SyncEnabled = !SyncEnabled;
  MSincro->SetChecked(SyncEnabled);
  SyncSolutionToData();
}

void TMainForm::MSincroClick(TComponent*) {
  SyncEnabled = !SyncEnabled;
  const TNotifyEvent handler = CBSincro->OnClick;
  CBSincro->OnClick = nullptr;  // setting the mark from code is not a click
  CBSincro->SetChecked(SyncEnabled);
  CBSincro->OnClick = handler;
  MSincro->SetChecked(SyncEnabled);
  SyncSolutionToData();
}
