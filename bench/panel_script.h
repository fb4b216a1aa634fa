// The session information panel in solution_script: click, panel,
// reassign, split, freetext.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// Runs one panel command on w's view. False when args is no panel command;
// else ok and text say how it went.
bool RunPanelCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
