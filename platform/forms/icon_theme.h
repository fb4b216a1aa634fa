// Icons of the free icon theme the program uses (Debian's
// breeze-icon-theme, found in the system's icon folders).
#pragma once

#include <string>

class TBitmap;

// True when the theme is on this system.
bool IconThemeInstalled();
// The theme's icon of that name drawn into bitmap at size x size pixels;
// false, with the bitmap untouched, when the theme lacks it.
bool LoadThemeIcon(const std::string& name, int size, TBitmap& bitmap);
// The icon of every window of the program; false when the theme lacks it.
bool SetApplicationIcon(const std::string& name);
bool HasApplicationIcon();
// Points Qt at the theme; InitApplication calls it.
void UseIconTheme();
