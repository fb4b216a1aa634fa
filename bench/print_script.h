// The print commands in solution_script: print KIND [ABBREV|-] FILE,
// print PAGE FILE (a list page of the solution window) and dataprint TAB
// FILE ANSWER (a page of the data window).
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// Runs one print command (on w, or on the data window for dataprint).
// False when args is no print command; else ok and text say how it went.
bool RunPrintCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
