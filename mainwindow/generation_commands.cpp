// The generation menu's commands that run a generation mode, and the
// generation wizard. Each works on what the windows hold stored first, and
// does nothing while one of them refuses a value.
#include <string>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "storage/settings.h"

std::function<void(const char* mode)> GenerationEntry;
std::function<int()> ReorganizeEntry;
std::function<bool()> IncidentsWindowActive;
std::function<std::unique_ptr<TForm>(TComponent* owner)> GenerationWizardFactory;

namespace {

void Generate(const char* mode) {
  if (GenerationEntry && StoreWindowEdits()) GenerationEntry(mode);
}

// The solution view's pop-up items open the wizard on its current session.
int WizardTag(const TComponent* sender) {
  const std::string name = sender ? sender->Name : "";
  if (name == "MAsistentePonerGenerar") return 2;
  if (name == "MAsistenteMoverGenerar" || name == "MAsistenteMoverGenerar2") return 3;
  return 1;
}

}  // namespace

void TMainForm::MPonerTodasClick(TComponent*) { Generate("PonerTodas"); }
void TMainForm::MPonerNoColocadasClick(TComponent*) { Generate("PonerNoColocadas"); }
void TMainForm::MPonerEditadaClick(TComponent*) { Generate("PonerEditada"); }
void TMainForm::MMoverNoCondicClick(TComponent*) { Generate("MoverNoCondic"); }
void TMainForm::MMoverMarcadasClick(TComponent*) { Generate("MoverMarcadas"); }
void TMainForm::MMoverEditadaClick(TComponent*) { Generate("MoverEditada"); }

void TMainForm::MReorganizarSistemaClick(TComponent*) {
  if (!ReorganizeEntry || !StoreWindowEdits()) return;
  SessionsInStep = 0;
  ReorganizeEntry();
  OpenDataWindow(0);
}

// The generation reads FromGenerationWizard while the wizard runs it.
void TMainForm::MAsistenteGenerarClick(TComponent* Sender) {
  if (!GenerationWizardFactory || !StoreWindowEdits()) return;
  std::unique_ptr<TForm> wizard = GenerationWizardFactory(this);
  wizard->Tag = WizardTag(Sender);
  TranslateForm(wizard.get());
  FromGenerationWizard = 1;
  wizard->ShowModal();
  wizard.reset();
  FromGenerationWizard = 0;
}

void TMainForm::MReorganizarAutomatClick(TComponent*) {
  MReorganizarAutomat->SetChecked(!MReorganizarAutomat->Checked());
  AutoReorganize = MReorganizarAutomat->Checked();
}
