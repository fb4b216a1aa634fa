// The permutation and exchange commands of solution_script.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// permute DAY HOUR ... ANSWER, exchange-cells D1 H1 D2 H2 TEACHER GROUP ROOM
// ANSWER, exchange-teachers SUBJECT GROUP TEACHER SUBJECT GROUP TEACHER
// ANSWER, on the view in w. False when args is none of them; else ok and
// text say how it went.
bool RunExchangeCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
