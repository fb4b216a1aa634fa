// The print command in solution_script: print KIND [ABBREV|-] FILE.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// Runs one print command on w. False when args is no print command; else
// ok and text say how it went.
bool RunPrintCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
