// Steps shared by the commands that replace the project.
#pragma once

#include "platform/system/ini_file.h"

// "Tesselar.ini" of the start folder, where the data folder is kept.
TIniFile ProgramIni();
// The question whether to save the current project, asked only when it
// differs from its file (what the windows hold unstored included); true
// when the command may go on (nothing to ask, No, or Yes and the save
// succeeded), false when it must end (a value a window refused to store,
// Cancel, or a save that failed or was declined).
bool AskToSave(bool withCancel);
// The working tables re-made; false, after a message, when they could not
// be (the command that needs them ends).
bool RemakeTables();
// Checks off, every window closed, checks on, the working tables re-made;
// false as RemakeTables, with the project in memory shown again.
bool CloseWindowsAndTables();
// The project in memory with its windows again; with none loaded, the
// start menu and no project buttons on the tool bar.
void ShowProjectAgain();
// After a failed read: an emptied model is anonymous and not loaded (the
// start commands show); the previous project that a file which did not
// open left in place gets its windows back.
void AbandonProject();
// The windows of a project just read: data, solution (or the old solution
// file), a new solution when there is none, the caption and the focus.
void ShowReadProject();
// The general parameters dialog, shown again while it asks to be (result
// 3); its last result. A proposed number of hours (above 0) stands in its
// hours field in place of the week's.
class TComponent;
int ShowGeneralParameters(TComponent* owner, int proposedHours = 0);
