// Paths as the program builds them, Windows style ("C:\DATOS\x.dat",
// "\MTEMP", "sub\y.dbf"), and their place on Linux. The drive root is the
// folder named by the environment variable MIRTAL_DRIVE, or the user's home
// folder when it is unset: "C:\X" and "\X" both mean X under it. Paths
// that begin with '/' are Linux paths already; relative paths stay
// relative to the current folder.
#pragma once

#include <string>
#include <string_view>

// The parts in the fnsplit convention: Drive "C:", Folder with its trailing
// separator ("\DATOS\"), Name, Extension with its dot (".dat").
struct TPathParts {
  std::string Drive;
  std::string Folder;
  std::string Name;
  std::string Extension;
};

TPathParts SplitPath(std::string_view path);
// Adds the separator after a folder and the dot before an extension when
// they are missing.
std::string MergePath(const TPathParts& parts);

// A name inside a folder, joined by the folder's own separator: '/' on
// this platform, '\' for a folder written Windows style (a drive letter or
// a backslash, which ToLinuxPath maps).
std::string JoinPath(std::string_view folder, std::string_view name);

std::string DriveRoot();

// Drive and root mapped, backslashes turned into '/'. Each name that is not
// valid UTF-8 is taken as CP1252 (the model's text) and converted, since
// names on disk are UTF-8.
std::string ToLinuxPath(std::string_view path);

// ToLinuxPath, then each part of the path that does not exist as spelled is
// matched without regard to case against the names in its folder
// ("castellano.idi" finds "Castellano.IDI"). From the first part that
// matches nothing on, the rest is kept as given, so a file to be created
// gets the spelling asked for inside the folders that exist.
std::string ResolvePath(std::string_view path);
