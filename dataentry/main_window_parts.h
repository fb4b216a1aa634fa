// What the data window switches on the main window: its tool panels, its
// menu, its commands. Each does nothing without a main window.
#pragma once

#include <initializer_list>

class TForm;
class TWinControl;

namespace MainWindowParts {

// The data tool panels and menu in place of the solution ones; the
// placing and moving commands only with a solution.
void ShowDataCommands(bool solutionExists);
// Enables or disables the main window's items and buttons of those names.
void EnableCommands(std::initializer_list<const char*> names, bool enabled);
// The print command and the font boxes, off on pages without a printout.
void ShowPrintCommands(bool shown);
void ReleaseFindButton();
// A tool window docked in the main window's information pane, borderless
// and filling it; without a main window, at the right side of host (a tool
// window standing alone would take the activation from the window it
// serves each time it shows).
void DockInInfoPane(TForm* panel, TWinControl* host);

}  // namespace MainWindowParts
