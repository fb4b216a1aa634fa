// The automatic backup: every AutosaveInterval minutes of idle time the
// whole project is written to AutosaveName with the extension ".DAT" in
// the current folder. Times are whole seconds of the program's clock.
#pragma once

struct TAutosaveClock {
  long long LastTick = 0;
  long long LastBackup = 0;
};

// Whether the generation window (FormGenerar) exists, installed by the
// generation module; while it does no backup is written. Unset: it never
// exists.
extern bool (*GenerationWindowExists)();

void StartAutosaveClock(TAutosaveClock& clock);
// One idle step: at most once per new second, and a backup only when a
// project is loaded and more than the interval has passed.
void AutosaveTick(TAutosaveClock& clock);
