// File and folder helpers. Every path goes through ResolvePath, so Windows
// paths and names spelled in another case work as on the original system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

bool FileExists(std::string_view path);  // a file, not a folder
bool FolderExists(std::string_view path);
// Size in bytes; -1 when there is no such file.
long long FileSize(std::string_view path);
bool DeleteFile(std::string_view path);
// Fails when the target exists already (as on Windows), unless it is the
// file itself under another spelling.
bool RenameFile(std::string_view from, std::string_view to);
// Overwrites the target.
bool CopyFile(std::string_view from, std::string_view to);
// Fails when the target exists already (as on Windows with fail-if-exists).
bool CopyNewFile(std::string_view from, std::string_view to);
// Both paths name one file or folder on disk, whatever their spelling,
// case or links; false when either does not exist.
bool SamePlace(std::string_view a, std::string_view b);
// The name with its ASCII letters in lower case.
std::string LowerCaseName(std::string name);
// The names of the files of a folder, its sub-folders left out, sorted.
std::vector<std::string> FileNamesIn(std::string_view folder);
// Deletes the folder with everything in it; true when it is gone.
bool DeleteFolder(std::string_view path);
// Creates the folder and the missing folders above it; true when it exists
// afterwards.
bool ForceFolders(std::string_view path);
