// The clipboard copies and the cell layout editor in solution_script:
// clip, layout.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// Runs one of the two commands on w. False when args is neither; else ok
// and text say how it went.
bool RunLayoutCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
