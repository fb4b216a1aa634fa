#include "exchange/form_asistente.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "exchange/tables/exchange_tables.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/project_steps.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/system/files.h"

namespace {

// Between two reads of the hand-shake key, so that the wait does not spin.
constexpr auto ReadPause = std::chrono::milliseconds(20);

void WriteNoResult() { ProgramIni().WriteInteger(HandshakeSection, HandshakeKey, 0); }

}  // namespace

void DeleteMatib() {
  for (const char* file : {"C:\\MTEMP\\MATIB.DBF", "C:\\MTEMP\\MATIB.MDX"})
    if (FileExists(file)) DeleteFile(file);
}

TFormAsistente::TFormAsistente(TComponent* owner, const TWizardKind& kind) : TForm(owner), kind_(kind) {
  BuildComponents();
  CurrentStep = 1;
  Converter().WaitCancelled = 0;
  ShowStep();
}

TFormAsistente::~TFormAsistente() {
  DoDestroy();
  DestroyComponents();
}

void TFormAsistente::ShowStep() {
  RadioGroup1->SetVisible(false);
  LTexto11->SetVisible(false);
  if (CurrentStep == 1) {
    BAnterior->SetVisible(false);
    RadioGroup1->SetVisible(true);
    LTexto11->SetVisible(true);
    BSiguiente->SetVisible(true);
    WriteNoResult();
    return;
  }
  BSiguiente->SetVisible(false);
  BAnterior->SetVisible(true);
  RunStep2();
}

void TFormAsistente::RunStep2() {
  const int choice = RadioGroup1->ItemIndex();
  const bool chosen = choice >= 0 && choice < static_cast<int>(kind_.Items.size());
  if (kind_.ImportResult) {
    Tag = choice;
    if (choice != 0) DeleteMatib();
  }
  if (chosen && kind_.Items[choice].Action == waClose) return Close();
  if (chosen && kind_.Items[choice].Action == waMessage) {
    KernelWindow().MessageBox(LookupText("SProcesoFin", "Proceso terminado", nullptr), CaptionInformation,
                              MB_OK | MB_ICONINFORMATION);
    return Close();
  }
  if (chosen) RunChoice(kind_.Items[choice]);
  WaitForConverter();
}

void TFormAsistente::RunChoice(const TWizardItem& item) {
  if (item.Action == waStart) {
    StartConverter(item.Program);
    return;
  }
  const std::string earlier = CurrentFolder();
  SetCurrentFolder("c:\\lunavia");
  StartConverter(item.Program);
  SetCurrentFolder(earlier);
  Close();
}

int TFormAsistente::StartConverter(const std::string& program) {
  char window[16];
  std::snprintf(window, sizeof window, "%08lX", NativeHandle() & 0xFFFFFFFFul);
  Converter().Process = StartProcess(program + " " + kind_.Operation + " " + window);
  return Converter().Process ? 1 : 0;
}

// Until the converter reports a result or the close button is pressed;
// the wizard's buttons stay usable meanwhile.
void TFormAsistente::WaitForConverter() {
  TIniFile ini = ProgramIni();
  for (;;) {
    Application->ProcessMessages();
    if (Converter().WaitCancelled) break;
    if (ini.ReadInteger(HandshakeSection, HandshakeKey, 0) != 0) break;
    std::this_thread::sleep_for(ReadPause);
  }
  TerminateConverter();
  Close();
}

void TFormAsistente::TerminateConverter() {
  TerminateProcess(Converter().Process);
  Converter().Process = 0;
}

void TFormAsistente::BSiguienteClick(TComponent*) {
  if (CurrentStep != 1) return;
  CurrentStep = 2;
  ShowStep();
}

void TFormAsistente::BAnteriorClick(TComponent*) {
  if (CurrentStep <= 1) return;
  TerminateConverter();
  --CurrentStep;
  ShowStep();
}

void TFormAsistente::BCerrarClick(TComponent*) {
  if (kind_.ImportResult && Tag != 6) Tag = -1;
  TerminateConverter();
  Converter().WaitCancelled = 1;
}

void TFormAsistente::BAyudaClick(TComponent*) { Application->HelpContext(BAyuda->HelpContext); }
