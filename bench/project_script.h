// The main window's project commands of the solution_script driver, run as
// the menu runs them (the file dialog answered FILE, every question No, the
// general parameters accepted as shown), then the pending events handled as
// the message loop handles them after a menu command:
//   open FILE    "Abrir datos..." on FILE
//   new          "Nuevos datos"
// Each ends with an error when a stop box was shown (its text) or when the
// windows do not show the project it made.
#pragma once

#include <string>
#include <vector>

// True when the command is one of these; ok and text say how it went.
bool RunProjectCommand(const std::vector<std::string>& args, bool& ok, std::string& text);
