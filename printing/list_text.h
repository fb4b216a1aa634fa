// Looked-up texts of the list printouts, as strings.
#pragma once

#include <string>

std::string LookedUp(const char* key, const char* spanish);

// The label without its first "~" (the grids break titles there).
std::string WithoutFirstTilde(std::string label);
