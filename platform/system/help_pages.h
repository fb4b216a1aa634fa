// Where the help pages lie. The help of "X/tesselarp10.chm" is a folder of
// HTML pages, "X/ayuda": index.html the contents, como_usar.html the help
// on help, <context>.html the page of a help context. A help file with a
// single page beside it, "X/YEDRA.chm" with "X/YEDRA.html", shows that page
// for every command.
#pragma once

#include <string>

// The page of a help command (3 contents, 4 help on help, 1 context data),
// or "" when it is not there.
std::string HelpPagePath(const std::string& helpFile, int command, int data);
