// The generation as the main window's commands reach it. The generation
// window's module, which sits above the main window, installs both; until
// then the commands do nothing.
#pragma once

#include <functional>

// RunGeneration with a mode name.
extern std::function<void(const char* mode)> GenerationEntry;
// The checks and regeneration of "Reorganizar sistema" (1 go on, 0 stop).
extern std::function<int()> ReorganizeEntry;
