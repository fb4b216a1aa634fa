// The cell commands of solution_script: fix, mark, fixrow, markrow,
// fixall, copy, cut and paste on a cell of a single view.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// COMMAND KIND ABBREV DAY HOUR [ANSWER], run on w as the pop-up menu runs
// it on that cell (a paste's report answers ANSWER, 1 when not given).
// False when args is no cell command; else ok and text say how it went.
bool RunCellCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);

// The single view of KIND ABBREV (args 1 and 2) with its cursor on DAY
// HOUR (args 3 and 4; "3.5" for a second half); an error text when there
// is none.
std::string GoToCell(TMarcoSoluc& w, const std::vector<std::string>& args);
