// Globals the main window reads and writes whose owning modules (the
// configuration files, the project files and the checks) are not built
// yet; they move there, with these names and meanings, when they are.
#pragma once

#include <functional>
#include <string>

class TFont;

extern char DayNames[7][21];          // Monday first
extern TFont* GridFont;               // the data grids' font; made by the main window
extern unsigned char SyncWindows;     // solution window follows the data window
extern int InfoPaneWidth;             // width of PanelInfo
extern int SolutionPaneHeight;        // height of PanelSol
extern int SolutionPaneHeightSaved;   // the height to return to after the error list
extern int HasErrors;                 // the error list is open
extern int ChecksEnabled;
extern int AutoReorganize;
extern std::string CurrentDataPath;   // the project file; "" for none

// Writing the current project, installed by the project-file module;
// unset, a save fails (returns 0).
extern std::function<int()> WriteCurrentProject;
