// The list pages of the solution window in solution_script: list, sort.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;
class TTabSheet;

// The page of that component name shown as the user shows it (its tab,
// under "Otros informes" when it lies there); null when w has none.
TTabSheet* ShowListPage(TMarcoSoluc& w, const std::string& name);

// Runs one list command on w. False when args is no list command; else ok
// and text say how it went.
bool RunListCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
