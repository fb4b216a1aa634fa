// The configuration files: the global one, "TESSELAR.CFG" in StartFolder
// (mode 1, with the recent files), and one beside each project file with
// the extension "CFG" (mode 2). Both hold the cell layouts and their fonts,
// the backup settings, a copy of the week shape, the printed words and
// labels, the language, the template, the pane sizes and the weights.
#pragma once

#include <string>

constexpr int ProjectConfigBytes = 12698;
constexpr int GlobalConfigBytes = 14258;
// A shorter file, or one whose first 9 characters are not "MIRTAL-VM", is
// deleted when it is found.
constexpr int MinimumConfigBytes = 12000;

// Sets the defaults and reads the file of the mode when it is valid; then
// shows the sync flag and applies the pane sizes. Mode 2 changes nothing
// when the project has no valid file.
void ReadConfig(int mode);
// Writes the file of the mode; one that cannot be written is skipped.
void WriteConfig(int mode);
// The file of the mode: the global one, or the project's.
std::string ConfigPath(int mode);
// Every setting the configuration files keep, at its default; mode 1 also
// the language and the recent files.
void SetConfigDefaults(int mode);
