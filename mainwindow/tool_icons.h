// The icons of the main window's tool buttons, by meaning, and of the
// program's windows: names of the icon theme.
#pragma once

#include <string>

// The icon of a tool button by the button's name; empty for none.
std::string ToolIconName(const std::string& buttonName);
extern const char* const ProgramIconName;
