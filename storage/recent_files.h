// The recent-files list (RecentFiles, slot 4 the newest; slot 5 is kept in
// the file and never shown) and the history items of the main window.
#pragma once

#include <string>

// After reading the global configuration: the list moves one place toward
// slot 0 and loses the entries equal to slot 5 and duplicates.
void TidyRecentFiles();
// Enters CurrentDataPath as the newest entry unless it is already (then
// the entry takes its spelling), shows the list in the history menus,
// renews DataFolder and writes the global configuration file.
void UpdateHistory();
// A recent file's path with the file's name spelled as on disk: a list
// written by an older version holds names in lower case.
std::string RecentFileOnDisk(const std::string& path);
// Shows the list in the history menus again (a translation of the main
// window puts the items' design captions back).
void ShowRecentFiles();
// Drive and folder of a file's path without the trailing separator (a
// root folder keeps it); empty for a bare name.
std::string FolderOfFile(const std::string& path);
