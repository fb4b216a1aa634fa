/*
 * Leads the user through three pages, with Step as the one record of where the wizard stands. The
 * buttons change Step and call ShowStep, which shows the page and then runs its work, so entering
 * step 2 or 3 starts the check or the merge at once. The file paths live in the captions of
 * LHorario11 and LHorario12, and the starts and hours in the TFileMerge base, from which the
 * labels are filled.
 */
#include "exchange/merge_wizard.h"

#include <charconv>

#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/system/paths.h"
#include "storage/settings.h"

namespace {

// A whole number and nothing else.
bool ReadInteger(const std::string& text, int& value) {
  // The whole text must be used up: "12" passes, "" and "12a" do not. For "12a" value is already
  // 12, so callers must test the result first.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

std::string FileNameOf(const std::string& path) {
  const TPathParts parts = SplitPath(path);
  return parts.Name + parts.Extension;
}

}  // namespace

TFormAsistenteFundirHorarios::TFormAsistenteFundirHorarios(TComponent* owner) : TForm(owner) {
  // Creates every control, so it comes before any caption is set or page shown.
  BuildComponents();
  Step = 1;
  LHorario11->SetCaption("");
  LHorario12->SetCaption("");
  ShowStep();
}

void TFormAsistenteFundirHorarios::ShowStep() {
  TGradientPanel* const pages[] = {Draw3D1, Draw3D2, Draw3D3};
  for (int i = 0; i < 3; ++i) {
    const bool current = i + 1 == Step;
    pages[i]->SetAlign(current ? alClient : alNone);
    pages[i]->SetVisible(current);
  }
  // Coming back to step 2 from page 1 checks both files again, so a newly chosen file is read.
  if (Step == 2) RunStep2();
  if (Step == 3) RunStep3();
}

void TFormAsistenteFundirHorarios::BAnteriorClick(TComponent*) {
  if (Step <= 1) return;
  --Step;
  ShowStep();
}

void TFormAsistenteFundirHorarios::BSiguienteClick(TComponent*) {
  if (Step >= 3) return;
  ++Step;
  ShowStep();
}

// Both file buttons share this handler, and the sender's name picks the label; renaming a button
// breaks the choice.
void TFormAsistenteFundirHorarios::BHorario1Click(TComponent* Sender) {
  OpenDialog1->InitialDir = DataFolder;
  if (!OpenDialog1->Execute()) return;
  if (Sender->Name == "BHorario1") LHorario11->SetCaption(OpenDialog1->FileName);
  if (Sender->Name == "BHorario2") LHorario12->SetCaption(OpenDialog1->FileName);
}

// Text that is no whole number, such as an emptied box, leaves the start as it was while the user
// types. Zero or a negative number puts the last good start back.
void TFormAsistenteFundirHorarios::EdComChange(TComponent*) {
  int value = 0;
  if (ReadInteger(EdCom1->Text(), value)) {
    if (value > 0) Start1 = value;
    else EdCom1->SetText(std::to_string(Start1));
  }
  if (ReadInteger(EdCom2->Text(), value)) {
    if (value > 0) Start2 = value;
    else EdCom2->SetText(std::to_string(Start2));
  }
  UpdateCombined();
  LComHor->SetCaption(std::to_string(CombinedStart));
  LFinHor->SetCaption(std::to_string(CombinedEnd));
}

void TFormAsistenteFundirHorarios::BCerrarClick(TComponent*) { Close(); }

void TFormAsistenteFundirHorarios::BAyudaClick(TComponent*) { Application->HelpContext(BAyuda->HelpContext); }

void TFormAsistenteFundirHorarios::RunStep2() {
  LHorario21->SetCaption(FileNameOf(LHorario11->Caption()));
  LHorario22->SetCaption(FileNameOf(LHorario12->Caption()));
  const bool checked = CheckFiles(LHorario11->Caption(), LHorario12->Caption());
  LnHoras1->SetCaption(std::to_string(Hours1));
  LnHoras2->SetCaption(std::to_string(Hours2));
  EdCom1->SetText(std::to_string(Start1));
  EdCom2->SetText(std::to_string(Start2));
  LComHor->SetCaption(std::to_string(CombinedStart));
  LFinHor->SetCaption(std::to_string(CombinedEnd));
  if (!checked) Close();
}

void TFormAsistenteFundirHorarios::RunStep3() {
  Screen->SetCursor(crHourGlass);
  // The merge runs without returning to the message loop, so the page is drawn now.
  Draw3D3->Repaint();
  Tag = MergeFiles(LHorario11->Caption(), LHorario12->Caption());
  Screen->SetCursor(crDefault);
  // A failed merge has emptied the model, so the main window must not go on offering its data.
  if (Tag == 0) ShowStartMenu();
  Close();
}

// The data and solution panels of the main window go, and its start menu
// comes back.
void TFormAsistenteFundirHorarios::ShowStartMenu() {
  auto* main = dynamic_cast<TMainForm*>(Owner());
  if (!main) return;
  main->PanelSBGuardar->SetVisible(false);
  main->PanelSBDatos->SetVisible(false);
  main->PanelSBSoluc->SetVisible(false);
  main->SetMenu(main->MenuInicio);
}
