// The data window's commands of the solution_script driver:
//   datatab TAB FILE          the page TAB (e.g. TabProfes) shown; its grid's
//                             rows written to FILE as CSV in the grid's order
//   datatype TAB ROW FIELD TEXT
//                             TEXT (the rest of the line) typed into that
//                             cell of row ROW (from 1), then the row left so
//                             that it posts through the change handlers
//   dataclick BUTTON          the data window's button of that name pressed
#pragma once

#include <string>
#include <vector>

// True when the command is one of these; ok and text say how it went.
bool RunDataCommand(const std::vector<std::string>& args, bool& ok, std::string& text);
