// The list pages of the solution window in solution_script: list, sort.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// Runs one list command on w. False when args is no list command; else ok
// and text say how it went.
bool RunListCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
