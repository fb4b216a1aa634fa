#include "bench/generation_driver.h"

#include "generation/run_control.h"
#include "generation/window/form_generar.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"

void DriveGenerationWindow(TForm& form) {
  if (form.Name != "FormGenerar") return;
  FormGenerar->BGenerar->Click();
  for (int restarts = 0; restarts <= LastSession && StopStamp != 0 && StoppedByUser == 0; ++restarts) {
    StopStamp = 0;
    GenerationState = RunStop;
    FormGenerar->BGenerarClick(FormGenerar);
  }
}

void RunDrivenGeneration(std::uint32_t seed) {
  FixedGenerationSeed = seed;
  Application->OnModalShow = DriveGenerationWindow;
  Application->MessageBoxAnswers = {IDNO};
  RunGeneration("PonerTodas");
  Application->OnModalShow = nullptr;
}
