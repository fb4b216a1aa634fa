// Globals the main window reads and writes whose owning modules (the
// configuration files, the project files and the checks) are not built
// yet; they move there, with these names and meanings, when they are.
#pragma once

#include <functional>

#include "storage/data_entry_state.h"
#include "storage/settings.h"

extern int SolutionPaneHeightSaved;   // the height to return to after the error list

// Writing the current project: the project-file writer unless a test puts
// another in; unset, a save fails (returns 0).
extern std::function<int()> WriteCurrentProject;
