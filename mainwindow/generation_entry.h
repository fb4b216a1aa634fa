// The generation as the main window's commands reach it. The generation
// window's module, which sits above the main window, installs them; until
// then the commands do nothing.
#pragma once

#include <functional>
#include <memory>

class TComponent;
class TForm;

// RunGeneration with a mode name.
extern std::function<void(const char* mode)> GenerationEntry;
// The checks and regeneration of "Reorganizar sistema" (1 go on, 0 stop).
extern std::function<int()> ReorganizeEntry;
// Makes the generation wizard, owned by owner.
extern std::function<std::unique_ptr<TForm>(TComponent* owner)> GenerationWizardFactory;
// True while the incidents window of a run is the active form.
extern std::function<bool()> IncidentsWindowActive;
