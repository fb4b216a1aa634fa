// The help viewer: a window that shows the program's HTML help pages.
#pragma once

#include <string>

// Shows the help page of a help command (3 contents, 4 help on help, 1 the
// page of context data; see platform/system/help_pages.h) in front of the
// window that asked. A context without a page shows the contents.
void ShowHelp(const std::string& file, int command, int data);
