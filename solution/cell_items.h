// The texts of the items of a timetable cell, shared by the grid's painting
// and the clipboard copy.
#pragma once

#include <string>

#include "kernel/model_records.h"

// The text of an entity item of a session: code in lower case, one of "as4"
// "as8" "as40" "pr4" "pr40" "dep" "gr" "tur" "niv" "cur" "gru" "au4" "au40"
// "edif" "con" "nai" "dg". With `joined` (a teacher view that joins the
// groups) "gru" and "nai" take every ring member with a group and the same
// teacher. Empty for a missing entity and for any other code.
std::string SessionItemText(const std::string& code, int session, bool joined);
