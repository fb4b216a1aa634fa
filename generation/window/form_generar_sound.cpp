// The looping sounds of a run, played from the current folder.
#include "generation/window/form_generar.h"
#include "platform/system/sound.h"

void TFormGenerar::PlayLoopingSound(const char* file) {
  if (file) PlaySoundLoop(file);
}

void TFormGenerar::StopSound() { ::StopSound(); }
