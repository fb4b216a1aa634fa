// The Editar menu and the tool buttons pass their commands on: the edit
// commands to the data window while its tool panel shows (so a key meant
// for a solution window never edits the data), the solution buttons to the
// active solution window; the edit and lesson commands after what is typed
// is written. Without the window they do nothing.
#include <string>

#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "storage/config_file.h"

namespace {

// The commands move and rewrite the table's rows: what is typed anywhere
// is written first, and a value refused stops them.
TDataWindow* DataWindowShown(const TMainForm& main) {
  return main.PanelSBDatos->Visible() && StoreWindowEdits() ? MarcoDatos : nullptr;
}

// The lesson commands read and change what the windows hold (the session
// panel's boxes among it): what is typed is written first, and a value
// refused (a name of nobody) stops them, as it stops a click elsewhere.
TSolutionWindow* LessonWindow() { return MarcoSoluc && StoreWindowEdits() ? MarcoSoluc : nullptr; }

bool OnTimetablePage(const TSolutionWindow& window) {
  const std::string page = window.ActivePageName();
  for (const char* name : {"TabProfe", "TabProfes", "TabGrupo", "TabGrupos", "TabAula", "TabAulas"})
    if (page == name) return true;
  return false;
}

}  // namespace

void TMainForm::EditCut(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->CutSelection();
}
void TMainForm::EditCopy(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->CopySelection();
}
void TMainForm::EditPaste(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->PasteSelection();
}
void TMainForm::MBorrarClick(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->DeleteSelection();
}
void TMainForm::MInsertarClick(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->InsertLine();
}
void TMainForm::MSuprimirLineaClick(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->DeleteLine();
}
void TMainForm::MRecuperarLineaClick(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->RecoverLine();
}
void TMainForm::MFiltroClick(TComponent*) {
  if (TDataWindow* w = DataWindowShown(*this)) w->FilterAssignments();
}
void TMainForm::MBuscarClick(TComponent* Sender) {
  if (TDataWindow* w = DataWindowShown(*this)) w->MBuscarClick(Sender);
}

void TMainForm::SpeedButtonEditarClick(TComponent* Sender) {
  TSolutionWindow* w = LessonWindow();
  if (!w) return;
  if (OnTimetablePage(*w))
    w->MEditarClick(Sender);
  else
    w->MEditar2Click(Sender);
}

void TMainForm::SpeedButtonCopiarClick(TComponent* Sender) {
  TSolutionWindow* w = LessonWindow();
  if (!w) return;
  if (OnTimetablePage(*w))
    w->MCopiarClick(Sender);
  else
    w->MCopiar1Click(Sender);
}

void TMainForm::SpeedButtonQuitarClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MQuitarClick(Sender);
}
void TMainForm::SpeedButtonPonerClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MPonerClick(Sender);
}
void TMainForm::SpeedButtonFijarClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MFijarClick(Sender);
}
void TMainForm::SpeedButtonfijartodoClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MFijartodoClick(Sender);
}
void TMainForm::SpeedButtonFijarhorarioClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MFijarhorarioClick(Sender);
}
void TMainForm::SpeedButtonMarcarClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MMarcarClick(Sender);
}
void TMainForm::SpeedButtonMarcartodoClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MMarcartodoClick(Sender);
}
void TMainForm::SpeedButtonPermutarClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MPermutarClick(Sender);
}
void TMainForm::SpeedButtonIntercambiarClick(TComponent* Sender) {
  if (TSolutionWindow* w = LessonWindow()) w->MIntercambiarClick(Sender);
}

// The layout editor may have changed the fonts: they are applied and kept
// in the project's configuration file.
void TMainForm::ConfigurarceldaClick(TComponent*) {
  if (!MarcoSoluc) return;
  MarcoSoluc->EditCellLayout();
  ApplyGridFont();
  WriteConfig(2);
}

void TMainForm::SpeedButtonCopiaClipClick(TComponent*) {
  if (!MarcoSoluc) return;
  const int kind = MarcoSoluc->CurrentViewKind();
  if (kind >= 1 && kind <= 3)
    MarcoSoluc->CopyTimetablesToClipboard();
  else if (kind >= 4 && kind <= 6)
    MarcoSoluc->CopyOverviewToClipboard();
}

void TMainForm::MPonerActualClick(TComponent* Sender) {
  if (MarcoSoluc && StoreWindowEdits()) MarcoSoluc->MPonerGenerarClick(Sender);
}
void TMainForm::MMoverActualClick(TComponent* Sender) {
  if (MarcoSoluc && StoreWindowEdits()) MarcoSoluc->MMoverGenerarClick(Sender);
}
