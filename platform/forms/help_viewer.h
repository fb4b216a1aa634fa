// The help viewer: a window that shows the program's HTML help pages.
#pragma once

#include <string>

// Shows the help of file for a help command (3 contents, 4 help on help,
// 1 the topic of context data). The help file's name with the extension
// ".html" is the contents page; topics are "<context>.html" beside it.
void ShowHelp(const std::string& file, int command, int data);
