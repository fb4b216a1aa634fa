#include "storage/autosave.h"

#include <filesystem>
#include <string>

#include "kernel/model.h"
#include "platform/core/clock.h"
#include "storage/project_file.h"
#include "storage/settings.h"

bool (*GenerationWindowExists)() = nullptr;

namespace {

long long NowSeconds() { return ClockMilliseconds() / 1000; }

}  // namespace

void StartAutosaveClock(TAutosaveClock& clock) { clock.LastTick = clock.LastBackup = NowSeconds(); }

// The clock moves on before the write: a backup that cannot be written is
// tried again one interval later, not on every idle tick.
void AutosaveTick(TAutosaveClock& clock) {
  const long long now = NowSeconds();
  if (now == clock.LastTick) return;
  clock.LastTick = now;
  if (!DataLoaded) return;
  if (now - clock.LastBackup <= static_cast<long long>(AutosaveInterval * 60)) return;
  clock.LastBackup = now;
  if (GenerationWindowExists && GenerationWindowExists()) return;
  const std::string path = std::filesystem::current_path().string() + "/" + AutosaveName + ".DAT";
  WriteDataFile(path.c_str());
}
